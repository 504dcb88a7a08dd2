/*
 * Gives tool windows a shared frame and lets them take turns with the main window. Function-local
 * statics hold the main window, its saved place, the study name and the set of living windows.
 * showEvent saves the main window's place and hides it; hideEvent and the destructor both go
 * through restoreMainWindow, which brings it back once no other window in the set is visible. The
 * study name is read at show time, so it must be set before a window is shown to appear there.
 */
#include "formCorvane.h"

#include "DataPrograma.h"
#include "DatabaseError.h"
#include "DelphiFormat.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLayout>
#include <QResizeEvent>
#include <optional>
#include <set>
#include <utility>

namespace {

// A QPointer turns null when the main window is destroyed, so callers test it before each use.
QPointer<QWidget>& mainWindowRef()
{
    static QPointer<QWidget> w;
    return w;
}

QString& studyName()
{
    static QString name;
    return name;
}

// Holds raw pointers: the constructor inserts and the destructor erases, which keeps destroyed
// windows out of the scan in restoreMainWindow.
std::set<TformCorvane*>& instances()
{
    static std::set<TformCorvane*> s;
    return s;
}

// Where the main window stood (its frame's top left) when one of these
// windows hid it: shown again without a place of its own, a window manager
// places it anew (at the screen's left edge).
std::optional<QPoint>& mainWindowPlace()
{
    static std::optional<QPoint> p;
    return p;
}

} // namespace

TformCorvane::TformCorvane(const QString& caption, QWidget* owner) : TFormZv(owner)
{
    // Both version checks come before any child widget is made. Only the first dotted part counts:
    // "7.2.1" gives major 7.
    const QString version = QCoreApplication::applicationVersion();
    if (version.isEmpty())
        throw corvane::ComponentError(QStringLiteral("Não foi possível obter informações de versão."));
    bool ok = false;
    const int major = version.section(QLatin1Char('.'), 0, 0).toInt(&ok);
    if (!ok)
        throw corvane::ComponentError(QStringLiteral("Não foi possível obter a versão do arquivo."));
    QString product = QCoreApplication::applicationName();
    if (product.isEmpty())
        product = QStringLiteral("Desconhecido");
    // Qt::Window makes this a top-level window even when it has an owner; the owner still deletes
    // it as its child.
    setWindowFlags(Qt::Window);
    // Escape closes the window as its close box does.
    setEscapeCloses(true);
    setWindowIcon(QApplication::windowIcon());
    setWindowTitle(Format(QStringLiteral("%s %d %s"), {product, major, caption}));

    statusBar_ = new QStatusBar(this);
    statusBar_->setSizeGripEnabled(false);
    for (auto& p : panels_) {
        p = new QLabel(statusBar_);
        p->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    }
    panels_[0]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    panels_[1]->setAlignment(Qt::AlignCenter);
    panels_[2]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    panels_[2]->setText(TextoDataPrograma(QDateTime::currentDateTime(), true));
    // Centres on the main window: with its centre at (500,400) and a size of 640x480 here, the
    // window goes to (180,160).
    if (QWidget* main = mainWindowRef())
        move(main->geometry().center() - QPoint(width() / 2, height() / 2));
    instances().insert(this);
    layoutStatusBar();
}

TformCorvane::~TformCorvane()
{
    // A window destroyed while shown gets no hide event: the main window it
    // hid comes back all the same.
    const bool mostrada = isVisible();
    instances().erase(this);
    if (mostrada)
        restoreMainWindow();
}

void TformCorvane::setMainWindow(QWidget* w)
{
    mainWindowRef() = w;
    // The saved place belonged to the former main window and must not be applied to the new one.
    mainWindowPlace().reset();
}

QWidget* TformCorvane::mainWindow()
{
    return mainWindowRef();
}

void TformCorvane::setActiveStudyName(const QString& name)
{
    studyName() = name;
}

// The bar is placed by hand, so this must run again after a resize or a change of panel text. The
// outer panels fit their text plus 10 pixels and the middle one takes the rest: width 600 with
// outer panels of 90 and 150 leaves 360. In a narrow window the middle width stops at 0.
void TformCorvane::layoutStatusBar()
{
    const int h = statusBar_->sizeHint().height();
    statusBar_->setGeometry(0, height() - h, width(), h);
    const QFontMetrics fm(panels_[0]->font());
    const int w0 = fm.horizontalAdvance(panels_[0]->text()) + 10;
    const int w2 = fm.horizontalAdvance(panels_[2]->text()) + 10;
    panels_[0]->setGeometry(0, 0, w0, h);
    panels_[1]->setGeometry(w0, 0, std::max(0, width() - w0 - w2), h);
    panels_[2]->setGeometry(width() - w2, 0, w2, h);
}

void TformCorvane::setVisible(bool visible)
{
    // Before the first show sizes the window from its layout.
    if (visible)
        reserveStatusBar();
    TFormZv::setVisible(visible);
}

// Adds the bar's height to the layout's bottom margin once: 9 with a bar of 22 becomes 31. Without
// a layout the flag stays false, so a later show tries again; a bar that is itself in the layout
// needs no margin.
void TformCorvane::reserveStatusBar()
{
    QLayout* l = layout();
    if (statusBarReserved_ || !l || l->indexOf(statusBar_) >= 0)
        return;
    statusBarReserved_ = true;
    QMargins m = l->contentsMargins();
    m.setBottom(m.bottom() + statusBar_->sizeHint().height());
    l->setContentsMargins(m);
}

void TformCorvane::resizeEvent(QResizeEvent* e)
{
    TFormZv::resizeEvent(e);
    layoutStatusBar();
}

void TformCorvane::showEvent(QShowEvent* e)
{
    HourGlass(true);
    TFormZv::showEvent(e);
    // When a second window opens, the main window is already hidden, so the place saved by the
    // first one is kept. pos() includes the frame, as move() expects on the way back.
    if (QWidget* main = mainWindowRef(); main && main != this && main->isVisible()) {
        mainWindowPlace() = main->pos();
        main->hide();
    }
    HourGlass(false);
    // The focus widget found at the first show is remembered, and later shows return to it. If it
    // has been destroyed, the QPointer is null and the current focus widget is taken instead.
    if (!firstControl_ && focusWidget())
        firstControl_ = focusWidget();
    if (firstControl_)
        firstControl_->setFocus();
    panels_[1]->setText(QStringLiteral("  Projeto: ") + studyName());
    panels_[0]->setText(QStringLiteral("  Início: ") + QTime::currentTime().toString(QStringLiteral("hh:mm")));
    // The panel widths depend on the texts just set.
    layoutStatusBar();
}

void TformCorvane::hideEvent(QHideEvent* e)
{
    HourGlass(true);
    TFormZv::hideEvent(e);
    HourGlass(false);
    restoreMainWindow();
}

void TformCorvane::restoreMainWindow()
{
    QWidget* main = mainWindowRef();
    if (!main || main->isVisible())
        return;
    // The main window may itself be in the set, so it is left out along with this window; any
    // other visible one keeps the main window hidden.
    for (TformCorvane* w : instances())
        if (w != this && w != main && w->isVisible())
            return;
    // exchange empties the saved place as it reads it, so one saved place serves one restore.
    if (const std::optional<QPoint> p = std::exchange(mainWindowPlace(), std::nullopt))
        main->move(*p);
    main->show();
}

int TformCorvane::MessageDlg(const QString& msg, TMsgDlgType type, TMsgDlgButtons buttons, int helpCtx)
{
    return MessageDlg(msg, type, buttons, helpCtx, 0);
}

// The help context is accepted but not used. A window at (100,100) sized 800x600 puts the box at
// (400,350).
int TformCorvane::MessageDlg(const QString& msg, TMsgDlgType type, TMsgDlgButtons buttons, int, int defaultButton)
{
    corvane::MessageRequest r;
    r.parent = this;
    r.type = type;
    r.text = msg;
    r.buttons = buttons;
    r.defaultButton = defaultButton;
    r.position = QPoint(XScrCenter(), YScrCenter());
    return corvane::showMessageBox(r);
}

namespace {
void showPage(QTabWidget* book, QWidget* page)
{
    if (book && page)
        book->setCurrentWidget(page);
}
void focusIfEnabled(QWidget* ctrl)
{
    if (ctrl && ctrl->isEnabled())
        ctrl->setFocus();
}
} // namespace

void TformCorvane::SetCtrlFocus(QTabWidget* bokMain, QWidget* tabMain, QWidget* ctrl)
{
    showPage(bokMain, tabMain);
    focusIfEnabled(ctrl);
}

void TformCorvane::SetCtrlFocus(QTabWidget* bokMain, QWidget* tabMain, QTabWidget* bokFiltro, QWidget* tabFiltro,
                                QWidget* ctrl)
{
    showPage(bokMain, tabMain);
    showPage(bokFiltro, tabFiltro);
    focusIfEnabled(ctrl);
}

void TformCorvane::SetCtrlFocus(QTabWidget* bokMain, QWidget* tabMain, QTabWidget* bokFiltro1, QWidget* tabFiltro1,
                                QTabWidget* bokFiltro2, QWidget* tabFiltro2, QWidget* ctrl)
{
    showPage(bokMain, tabMain);
    showPage(bokFiltro1, tabFiltro1);
    showPage(bokFiltro2, tabFiltro2);
    focusIfEnabled(ctrl);
}

// Pages are switched from the outermost book inwards; a null book or page skips its step. Focus
// comes last because switching a page can itself move the focus.
void TformCorvane::SetCtrlFocus(QTabWidget* bokMain, QWidget* tabMain, QTabWidget* bokFiltro1, QWidget* tabFiltro1,
                                QTabWidget* bokFiltro2, QWidget* tabFiltro2, QTabWidget* bokFiltro3,
                                QWidget* tabFiltro3, QWidget* ctrl)
{
    showPage(bokMain, tabMain);
    showPage(bokFiltro1, tabFiltro1);
    showPage(bokFiltro2, tabFiltro2);
    showPage(bokFiltro3, tabFiltro3);
    focusIfEnabled(ctrl);
}

void TformCorvane::SetCtrlFocus(QTabWidget* bokMain, QWidget* tabMain, QTabBar* tbcFiltro, int index, QWidget* ctrl)
{
    showPage(bokMain, tabMain);
    if (tbcFiltro)
        tbcFiltro->setCurrentIndex(index);
    focusIfEnabled(ctrl);
}

void TformCorvane::SetCtrlFocus(QTabWidget* bokMain, QWidget* tabMain, QTabBar* tbcFiltro, int index,
                                QTabWidget* bokFiltro1, QWidget* tabFiltro1, QWidget* ctrl)
{
    showPage(bokMain, tabMain);
    if (tbcFiltro)
        tbcFiltro->setCurrentIndex(index);
    showPage(bokFiltro1, tabFiltro1);
    focusIfEnabled(ctrl);
}
