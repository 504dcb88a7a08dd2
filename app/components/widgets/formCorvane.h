// Base of the model editors and larger tool windows: an independent window
// titled with the product name and major version, with a three-panel status
// bar, that hides the main window while any of them is shown and places its
// message boxes near its centre.
#pragma once

#include "FormZv.h"

#include <QDateTime>
#include <QLabel>
#include <QPointer>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>

class TformCorvane : public TFormZv {
    Q_OBJECT
public:
    // Raises "Não foi possível obter informações de versão." when the
    // program carries no version and "Não foi possível obter a versão do
    // arquivo." when its version cannot be read.
    explicit TformCorvane(const QString& caption = QString(), QWidget* owner = nullptr);
    ~TformCorvane() override;

    // The main window that these windows hide while shown.
    static void setMainWindow(QWidget* w);
    static QWidget* mainWindow();
    // The active study's name shown in the status bar.
    static void setActiveStudyName(const QString& name);

    QStatusBar* statusBar() const { return statusBar_; }
    QLabel* panel(int i) const { return panels_[i]; }
    QWidget* FirstControl() const { return firstControl_; }

    // Message boxes placed with their top-left corner near the window's centre.
    int MessageDlg(const QString& msg, TMsgDlgType type, TMsgDlgButtons buttons, int helpCtx = 0);
    int MessageDlg(const QString& msg, TMsgDlgType type, TMsgDlgButtons buttons, int helpCtx, int defaultButton);
    int XScrCenter() const { return x() + width() / 2 - 100; }
    int YScrCenter() const { return y() + height() / 2 - 50; }

    // Show the pages that hold ctrl, then focus it when it is enabled.
    static void SetCtrlFocus(QTabWidget* bokMain, QWidget* tabMain, QWidget* ctrl);
    static void SetCtrlFocus(QTabWidget* bokMain, QWidget* tabMain, QTabWidget* bokFiltro, QWidget* tabFiltro,
                             QWidget* ctrl);
    static void SetCtrlFocus(QTabWidget* bokMain, QWidget* tabMain, QTabWidget* bokFiltro1, QWidget* tabFiltro1,
                             QTabWidget* bokFiltro2, QWidget* tabFiltro2, QWidget* ctrl);
    static void SetCtrlFocus(QTabWidget* bokMain, QWidget* tabMain, QTabWidget* bokFiltro1, QWidget* tabFiltro1,
                             QTabWidget* bokFiltro2, QWidget* tabFiltro2, QTabWidget* bokFiltro3, QWidget* tabFiltro3,
                             QWidget* ctrl);
    static void SetCtrlFocus(QTabWidget* bokMain, QWidget* tabMain, QTabBar* tbcFiltro, int index, QWidget* ctrl);
    static void SetCtrlFocus(QTabWidget* bokMain, QWidget* tabMain, QTabBar* tbcFiltro, int index,
                             QTabWidget* bokFiltro1, QWidget* tabFiltro1, QWidget* ctrl);

public slots:
    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // The main window shown again when no other of these windows is shown.
    void restoreMainWindow();
    void layoutStatusBar();
    // The window's layout keeps the status bar's height free at its bottom,
    // so its last row (a button row) never lies under the bar.
    void reserveStatusBar();
    bool statusBarReserved_ = false;
    QStatusBar* statusBar_;
    QLabel* panels_[3];
    QPointer<QWidget> firstControl_;
};
