// The base window of the program: the extension object `S`, refusal to open
// when the level is denied, help on F1, message boxes that show the normal
// cursor, an hourglass switch, recall of the geometry in the settings and
// four hidden Ctrl+Alt key sequences for diagnosis.
#pragma once

#include "Extensions.h"
#include "MessageDlg.h"

#include <QDialog>
#include <QPixmap>
#include <functional>
#include <vector>

class TADOConnectionZV;
namespace corvane {
class SqlDataset;
}

enum TRecalledProperty { rpPosition = 1, rpSize = 2, rpState = 4 };
using TRecalledProperties = int;

class TFormZv : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QString WorkingMode READ WorkingMode WRITE setWorkingMode)
public:
    explicit TFormZv(QWidget* owner = nullptr);
    ~TFormZv() override;

    TExtensions* S() const { return s_; }
    void setS(const TExtensions& s) { s_->Assign(s); }

    // Selects the sections of the help texts.
    const QString& WorkingMode() const { return mode_; }
    void setWorkingMode(const QString& m) { mode_ = m; }
    const QString& Caption2Language() const { return caption2_; }
    void setCaption2Language(const QString& c) { caption2_ = c; }
    bool RereadTablesOnCreate() const { return rereadTables_; }
    void setRereadTablesOnCreate(bool b) { rereadTables_ = b; }
    // Stored upper-cased; an empty style makes the capture result true.
    const QString& CaptureStyle() const { return captureStyle_; }
    void setCaptureStyle(const QString& s);
    bool CaptureResult() const { return captureResult_; }
    int HelpContext() const { return helpContext_; }
    void setHelpContext(int c) { helpContext_ = c; }

    // Which geometry the settings keep; a fixed-size window keeps none.
    TRecalledProperties RecalledProperties() const { return recalled_; }
    void setRecalledProperties(TRecalledProperties p);
    // Prefix of the settings group for the recalled geometry ("\" appended).
    static void SetPropertiesKey(const QString& key);
    static QString PropertiesKey();
    // Reads (false) or writes (true) the geometry; the window's objectName
    // names its group.
    void RecallProperties(bool write);

    // Raises "Usuário atual não tem privilégios para acesso a esta tela" when
    // the access level is denied; otherwise shows the window modally. A
    // window closed by its close box or Escape returns mrCancel.
    virtual int ShowModal();

    // Question and error boxes: the normal cursor is shown for the box and
    // the hourglass comes back after it.
    static int MessageDlg(const QString& msg, TMsgDlgType type, TMsgDlgButtons buttons, int helpCtx = 0);
    static int MessageDlg(const QString& msg, TMsgDlgType type, TMsgDlgButtons buttons, int helpCtx, int defaultButton);
    static void ShowMessage(const QString& msg);
    // The hourglass cursor (nested calls balance).
    void HourGlass(bool on);
    static void HourGlass(QWidget* window, bool on);

    // Datasets of the window: SetConnection gives each the connection.
    void OwnDataSet(corvane::SqlDataset* ds) { dataSets_.push_back(ds); }
    void SetConnection(TADOConnectionZV* connection);
    // Raise "BDE desabilitado".
    void PostAllFormTables();
    void CancelAllFormTables();
    void RereadFormTables();

    static QPixmap GetBitmapFromWinControl(QWidget* control);
    QPixmap GetWindowImage() { return GetBitmapFromWinControl(this); }

    // Help of the window (the help button and F1 when help popups are off).
    virtual void CallHelp();
    std::function<void(TFormZv*)> VCallHelp;
    // The window's help event: (command, context, callHelp); leaving
    // callHelp false shows the control's text popup.
    std::function<void(int command, int context, bool& callHelp)> OnHelp;
    std::function<void(TFormZv*)> OnShow;
    std::function<void(TFormZv*)> OnClose;

    // Registers every control whose extension names a shared level source
    // with that source and refreshes each source once (done at the first
    // show; windows built in code may call it earlier).
    void RegisterSecurityControls();

    // Progress of the four hidden sequences (indexes 1..4).
    int Estado(int i) const { return estado_[i - 1]; }

    // Before it shows, a window takes the size its layout asks for (or the
    // size its code gave, when larger), as far as the screen allows.
    void setVisible(bool visible) override;

    // A window that edits records: Escape closes it as its close box does,
    // so its close handling (what was typed, questions, a running job) has
    // its say. Otherwise Escape rejects the dialog.
    bool EscapeCloses() const { return escapeCloses_; }
    void setEscapeCloses(bool on) { escapeCloses_ = on; }

public slots:
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

    // F1: the help text of the control under the request.
    void helpRequest();
    // The window's own help, then its context in the help file.
    void callHelpFile();
    void runSequence(int index);

private:
    TExtensions* s_;
    QString mode_;
    QString caption2_;
    QString captureStyle_;
    bool captureResult_ = true;
    bool rereadTables_ = false;
    TRecalledProperties recalled_ = 0;
    bool recalledRead_ = false;
    bool securityRegistered_ = false;
    int helpContext_ = 0;
    int estado_[4] = {0, 0, 0, 0};
    std::vector<corvane::SqlDataset*> dataSets_;
    bool escapeCloses_ = false;
    bool closing_ = false; // inside the close handling
};
