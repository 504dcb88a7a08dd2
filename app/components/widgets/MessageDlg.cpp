/*
 * Shows the program's message boxes and returns the button pressed as an mr result. The overloads
 * and helpers fill a MessageRequest and end in showMessageBox(request), which hands it to the
 * installed hook or, without one, to a real QMessageBox. showException goes the same way, so a
 * hook also receives error messages. The hook is shared by the whole process and stays until it is
 * replaced.
 */
#include "MessageDlg.h"

#include "DatabaseError.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QStyle>
#include <QWidget>

namespace corvane {
namespace {

MessageBoxHook& hookSlot()
{
    // Built at the first call, so a hook can be set even during static initialisation, whatever
    // the order of the source files.
    static MessageBoxHook hook;
    return hook;
}

struct ButtonMap {
    int flag;
    QMessageBox::StandardButton button;
    int result;
};

// Read in both directions: request flags choose the Qt buttons, and the clicked Qt button gives
// the result. A new button needs its row here, or it is neither shown nor reported.
constexpr ButtonMap kButtons[] = {
    {mbYes, QMessageBox::Yes, mrYes},
    {mbNo, QMessageBox::No, mrNo},
    {mbOK, QMessageBox::Ok, mrOk},
    {mbCancel, QMessageBox::Cancel, mrCancel},
    {mbAbort, QMessageBox::Abort, mrAbort},
    {mbRetry, QMessageBox::Retry, mrRetry},
    {mbIgnore, QMessageBox::Ignore, mrIgnore},
    {mbAll, QMessageBox::YesToAll, mrAll},
};

// A short message would make the box narrower than its title bar needs: the
// window manager then cuts the caption ("Err..."). The box keeps room for
// the caption in a bold title font beside the frame's icon and buttons.
void keepRoomForCaption(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    // An empty row of fixed height 0 across all columns: it adds no height of its own but forces
    // the minimum width. The title must already be set, as the width is measured from it.
    grid->addItem(new QSpacerItem(messageBoxCaptionRoom(box), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

int realMessageBox(const MessageRequest& r)
{
    QMessageBox box(r.parent);
    switch (r.type) {
    case mtWarning:
        box.setIcon(QMessageBox::Warning);
        break;
    case mtError:
        box.setIcon(QMessageBox::Critical);
        break;
    case mtInformation:
        box.setIcon(QMessageBox::Information);
        break;
    case mtConfirmation:
        box.setIcon(QMessageBox::Question);
        break;
    case mtCustom:
        break;
    }
    box.setWindowTitle(messageCaption(r.type));
    box.setText(r.text);
    QMessageBox::StandardButtons buttons;
    for (const auto& b : kButtons)
        if (r.buttons & b.flag)
            buttons |= b.button;
    // A request without a known flag still gets a button to close the box with.
    if (!buttons)
        buttons = QMessageBox::Ok;
    box.setStandardButtons(buttons);
    if (QAbstractButton* todos = box.button(QMessageBox::YesToAll))
        todos->setText(QStringLiteral("&All"));
    // Compares for equality, not by bit: defaultButton must hold a single flag, and a combination
    // selects nothing.
    for (const auto& b : kButtons)
        if (r.defaultButton == b.flag)
            box.setDefaultButton(b.button);
    keepRoomForCaption(box);
    // One negative coordinate is enough to leave the placement to Qt.
    if (r.position.x() >= 0 && r.position.y() >= 0)
        box.move(r.position);
    box.exec();
    const auto clicked = box.standardButton(box.clickedButton());
    for (const auto& b : kButtons)
        if (clicked == b.button)
            return b.result;
    // Reached when the clicked button matches no row of the table, so an unclear answer counts as
    // a cancel.
    return mrCancel;
}

} // namespace

int messageBoxCaptionRoom(const QWidget& box)
{
    QFont bold = box.font();
    bold.setBold(true);
    // The frame's icon and its minimise, maximise and close buttons, with
    // the padding around the caption.
    constexpr int kTitleBarCells = 5;
    // With a title bar 24 pixels high, the caption gets its bold width plus 120.
    return QFontMetrics(bold).horizontalAdvance(box.windowTitle()) +
           kTitleBarCells * box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
}

QString messageCaption(TMsgDlgType type)
{
    switch (type) {
    case mtWarning:
        return QCoreApplication::translate("Corvane", "Aviso");
    case mtError:
        return QCoreApplication::translate("Corvane", "Erro");
    case mtInformation:
        return QCoreApplication::translate("Corvane", "Informação");
    case mtConfirmation:
        return QCoreApplication::translate("Corvane", "Confirmação");
    case mtCustom:
        break;
    }
    return QApplication::applicationName();
}

void setMessageBoxHook(MessageBoxHook hook)
{
    hookSlot() = std::move(hook);
}

int showMessageBox(const MessageRequest& request)
{
    // An empty hook tests false, so setting one brings the real box back.
    if (hookSlot())
        return hookSlot()(request);
    return realMessageBox(request);
}

int showMessageBox(QWidget* parent, TMsgDlgType type, const QString& text, TMsgDlgButtons buttons)
{
    MessageRequest r;
    r.parent = parent;
    r.type = type;
    r.text = text;
    r.buttons = buttons;
    return showMessageBox(r);
}

int askWithArrowCursor(const MessageRequest& request)
{
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    // The destructor takes the cursor off the override stack after the answer is in, also when
    // showing the box throws.
    struct Restore {
        ~Restore() { QApplication::restoreOverrideCursor(); }
    } restore;
    return showMessageBox(request);
}

bool askYesNoCentred(QWidget* window, const QString& text)
{
    MessageRequest r;
    r.parent = window;
    r.type = mtConfirmation;
    r.buttons = mbYes | mbNo;
    r.text = text;
    // Must come before the request is shown; with a null window it leaves the request's default
    // position untouched.
    PosicaoCentroJanela(window, r.position.rx(), r.position.ry());
    return showMessageBox(r) == mrYes;
}

void showException(QWidget* parent, const std::exception& e)
{
    // A silent stop was already explained by whoever raised it (or needs no
    // word): its internal text is never shown.
    if (dynamic_cast<const EAbort*>(&e))
        return;
    showMessageBox(parent, mtError, QString::fromUtf8(e.what()));
}

} // namespace corvane

void PosicaoCentroJanela(const QWidget* janela, int& X, int& Y)
{
    if (!janela)
        return;
    // Half of an assumed 200x100 box is taken off the centre: a frame at (100, 50) of 800x600
    // gives X = 400 and Y = 300.
    const QRect r = janela->frameGeometry();
    X = r.left() + r.width() / 2 - 100;
    Y = r.top() + r.height() / 2 - 50;
}
