// Message boxes of the component library. Every box goes through one hook,
// so that a test can answer it without a modal dialog.
#pragma once

#include <QPoint>
#include <QString>
#include <exception>
#include <functional>

class QWidget;

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

// Buttons of a box (a set of flags) and the results of a box or a window.
enum TMsgDlgBtn { mbYes = 1, mbNo = 2, mbOK = 4, mbCancel = 8, mbAbort = 16, mbRetry = 32, mbIgnore = 64, mbAll = 128 };
using TMsgDlgButtons = int;

enum TModalResultValue {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
    mrAll = 8
};
using TModalResult = int;

namespace corvane {

struct MessageRequest {
    QWidget* parent = nullptr;
    TMsgDlgType type = mtInformation;
    QString text;
    TMsgDlgButtons buttons = mbOK;
    int defaultButton = 0;   // a TMsgDlgBtn, 0 = the box's own choice
    QPoint position{-1, -1}; // top-left corner on the screen; (-1,-1) = centred
};

// The title of a box of `type`, in the program's language.
QString messageCaption(TMsgDlgType type);
// The least width a message box keeps so that the window manager shows its
// whole caption: the caption's width and room for the frame's buttons.
int messageBoxCaptionRoom(const QWidget& box);

// Returns the modal result of the box (mrYes, mrOk, ...).
using MessageBoxHook = std::function<int(const MessageRequest&)>;

// Replaces the hook; an empty hook restores the real message box.
void setMessageBoxHook(MessageBoxHook hook);
int showMessageBox(const MessageRequest& request);
// The common case: a box of `type` with `text`, over `parent`.
int showMessageBox(QWidget* parent, TMsgDlgType type, const QString& text, TMsgDlgButtons buttons = mbOK);
// A box asked while the wait cursor may be up: the arrow shows over the box
// and the cursor before it comes back afterwards, also when the box throws.
int askWithArrowCursor(const MessageRequest& request);
// A confirmation with Yes and No over `window`, its box placed at
// PosicaoCentroJanela of the window (centred on the screen without one);
// true on Yes.
bool askYesNoCentred(QWidget* window, const QString& text);

// The application's handler for an exception that reaches an event of a
// window: an error box with the exception's text.
void showException(QWidget* parent, const std::exception& e);

} // namespace corvane

// The top-left corner of a 200 x 100 box centred on `janela`'s frame; X and Y
// are left as they are without a window.
void PosicaoCentroJanela(const QWidget* janela, int& X, int& Y);
