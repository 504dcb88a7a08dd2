// Plain container wrappers: group box, panel, notebook, page and tab controls.
#pragma once

#include "ZvCommon.h"

#include <QFrame>
#include <QGroupBox>
#include <QPointer>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>

class TGroupBoxZv : public QGroupBox {
    Q_OBJECT
    CORVANE_EXTENSIONS
public:
    explicit TGroupBoxZv(QWidget* parent = nullptr) : QGroupBox(parent) {}
    const QString& CaptionSecondLanguage() const { return caption2_; }
    void setCaptionSecondLanguage(const QString& c) { caption2_ = c; }
    void Loaded();

private:
    QString caption2_;
};

class TPanelZv : public QFrame {
    Q_OBJECT
    CORVANE_EXTENSIONS
public:
    explicit TPanelZv(QWidget* parent = nullptr) : QFrame(parent) { setFrameShape(QFrame::StyledPanel); }
};

// Pages without tabs; PageIndex also moves the synchronised tab set.
class TNotebookZv : public QStackedWidget {
    Q_OBJECT
    CORVANE_EXTENSIONS
public:
    explicit TNotebookZv(QWidget* parent = nullptr) : QStackedWidget(parent) {}
    int PageIndex() const { return currentIndex(); }
    void setPageIndex(int i);
    QTabBar* SynchroTabSet() const { return tabSet_; }
    void setSynchroTabSet(QTabBar* t) { tabSet_ = t; }

private:
    QPointer<QTabBar> tabSet_;
};

class TPageControlZV : public QTabWidget {
    Q_OBJECT
    CORVANE_EXTENSIONS
public:
    explicit TPageControlZV(QWidget* parent = nullptr) : QTabWidget(parent) {}
    // True hides every tab: pages are switched from code only.
    bool AsNotebook() const { return asNotebook_; }
    void setAsNotebook(bool b);
    QStringList& CaptionsIOfTabSheet() { return captions2_; }
    void Loaded();
    // True: the pages not shown ask for no minimum room, and the window keeps
    // its size and place while its pages change. The window opens with room
    // for the tallest page whose tab is shown (within the screen, Qt's hint);
    // inside a scrolling box, only a page taller than the box scrolls, and
    // only while it is shown.
    void setSizeFollowsCurrentPage(bool on);

protected:
    void tabInserted(int index) override;

private:
    // Pages not shown ask for no room (their stack then sizes to the shown one).
    void followPolicies();
    bool followsCurrent_ = false;
    bool asNotebook_ = false;
    QStringList captions2_;
};

using TPageControlcxZV = TPageControlZV;

// A scrolling box around a window's pages or a dialog's settings: the window
// opens at the size its content asks for, with no scroll bars, and scrolls
// only when the screen is smaller than that (Qt's own box asks for a fixed
// share of the font size whatever its content, and Qt's first size of a
// window stops at two thirds of the screen: the box sizes its window to the
// content as the window opens, whatever window holds it).
//
// Focus: a grid taken by the mouse leaves the page where it is (the user
// clicked what he sees); the keyboard's focus brings a control out of sight
// into view by the least scroll, and a control already partly in sight that
// is larger than the view (a grid) leaves the page where it is.
class TScrollBoxZv : public QScrollArea {
    Q_OBJECT
public:
    explicit TScrollBoxZv(QWidget* parent = nullptr);
    QSize sizeHint() const override;
    // A content that asks for another size (another page shown) is laid out
    // again at once, scroll bars included; a press on one of its grids is
    // watched (see above).
    bool eventFilter(QObject* o, QEvent* e) override;
    // Scrolls the least that shows the control (its top-left part when it is
    // larger than the view); nothing when it is whole in sight, or partly in
    // sight and larger than the view.
    void mostraControle(QWidget* controle);

protected:
    bool focusNextPrevChild(bool next) override;
    void showEvent(QShowEvent* e) override;

private:
    void pressaoDoMouse(QObject* alvo);
    bool restauracaoPendente_ = false;
};

class TcxTabControlZV : public QTabBar {
    Q_OBJECT
    CORVANE_EXTENSIONS
public:
    explicit TcxTabControlZV(QWidget* parent = nullptr) : QTabBar(parent) {}
};
