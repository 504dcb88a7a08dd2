// A small dialog kept inside its window: its controls lie on a hidden panel
// of the window; Execute builds a real dialog window around them, shows it
// and moves the controls back when it closes, so the window's code reaches
// them as ordinary members before, during and after the dialog.
#pragma once

#include "FormZv.h"

#include <QPointer>
#include <QWidget>
#include <functional>

class TDialogZv : public QWidget {
    Q_OBJECT
public:
    explicit TDialogZv(QWidget* owner);
    ~TDialogZv() override;

    TExtensions* S() const { return s_; }
    void setS(const TExtensions& s) { s_->Assign(s); }

    bool AllowDeactivate() const { return allowDeactivate_; }
    void setAllowDeactivate(bool b) { allowDeactivate_ = b; }
    bool AllwaysOnTop() const { return alwaysOnTop_; }
    void setAllwaysOnTop(bool b) { alwaysOnTop_ = b; }
    bool WithoutSystemMenu() const { return withoutSystemMenu_; }
    void setWithoutSystemMenu(bool b) { withoutSystemMenu_ = b; }
    const QString& Caption() const { return caption_; }
    void setCaption(const QString& c) { caption_ = c; }
    const QString& CaptionSecondLanguage() const { return caption2_; }
    void setCaptionSecondLanguage(const QString& c) { caption2_ = c; }

    // A dialog window exists and is visible.
    bool Visible() const { return form_ && form_->isVisible(); }
    TFormZv* FormInstance() const { return form_; }

    // Raises "This method cannot be called directly, use execute instead".
    void Show();
    // Shows the dialog modally; 0 when a dialog window already exists.
    TModalResult Execute();
    // Shows the dialog without blocking; nothing when one already exists.
    void ExecuteModeless();
    // Ends a modal Execute with the given result.
    void Close(TModalResult mode);
    void CloseModeless();
    void BringToFront();

    std::function<void(TFormZv*)> OnExecute;
    std::function<void(TFormZv*)> OnShow;
    std::function<void(TFormZv*)> OnClose;
    std::function<void(TFormZv*)> OnCallHelp;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The window's title: the second-language caption when it is on and set.
    const QString& captionInUse() const;
    void buildForm();
    void moveControls(QWidget* from, QWidget* to);
    void releaseForm();

    TExtensions* s_;
    bool allowDeactivate_ = false;
    bool alwaysOnTop_ = false;
    bool withoutSystemMenu_ = false;
    bool watchDeactivate_ = false;
    QString caption_;
    QString caption2_;
    QPointer<TFormZv> form_;
};
