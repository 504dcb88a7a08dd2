#include "LayoutCheck.h"

#include "CelulasCortadas.h"

#include <algorithm>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFocusFrame>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMargins>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRubberBand>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSizeGrip>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

namespace testsupport {
namespace {

// A pixel of slack for rounding in the styles' own sums.
constexpr int kSlack = 1;

// A page shown asks its parents for room, one layout request at a time up
// the tree: a few rounds of events let every level answer.
void settle()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

QString describe(const QWidget* w)
{
    QString name = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty())
        name += QLatin1Char('#') + w->objectName();
    QString text;
    if (auto* l = qobject_cast<const QLabel*>(w))
        text = l->text();
    else if (auto* b = qobject_cast<const QAbstractButton*>(w))
        text = b->text();
    else if (auto* g = qobject_cast<const QGroupBox*>(w))
        text = g->title();
    if (!text.isEmpty())
        name += QStringLiteral(" \"%1\"").arg(text.left(40));
    return name;
}

QString withoutMnemonic(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

int widestLine(const QFontMetrics& fm, const QString& text)
{
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, fm.horizontalAdvance(line));
    return widest;
}

// Controls that Qt's composite widgets build inside themselves (the edit of a
// spin box, the scroll bars of a view, the extension button of a tool bar):
// their parent lays them out, and they are not the window's controls.
bool isInternal(const QWidget* w, const QWidget* window)
{
    if (qobject_cast<const QSizeGrip*>(w))
        return true;
    const QWidget* child = w;
    for (const QWidget* p = w->parentWidget(); p && p != window; child = p, p = p->parentWidget()) {
        if (qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QComboBox*>(p) ||
            qobject_cast<const QTabBar*>(p) || qobject_cast<const QToolBar*>(p) || qobject_cast<const QMenuBar*>(p) ||
            qobject_cast<const QLineEdit*>(p))
            return true;
        if (auto* area = qobject_cast<const QAbstractScrollArea*>(p)) {
            auto* scroll = qobject_cast<const QScrollArea*>(area);
            if (!scroll || child != area->viewport())
                return true;
        }
    }
    return false;
}

// The size below which Qt's layouts never shrink `w`.
QSize smallestSize(const QWidget* w)
{
    const QSizePolicy policy = w->sizePolicy();
    const QSize hint = w->sizeHint();
    const QSize minHint = w->minimumSizeHint();
    auto along = [](QSizePolicy::Policy p, int h, int mh) {
        if (p == QSizePolicy::Ignored)
            return 0;
        return (p & QSizePolicy::ShrinkFlag) ? mh : std::max(h, mh);
    };
    QSize s(along(policy.horizontalPolicy(), hint.width(), minHint.width()),
            along(policy.verticalPolicy(), hint.height(), minHint.height()));
    // A push button's hint asks a width of the style's liking; its text
    // decides whether it is cut (checked on its own).
    if (qobject_cast<const QPushButton*>(w) || qobject_cast<const QToolButton*>(w))
        s.setWidth(0);
    if (w->minimumWidth() > 0)
        s.setWidth(w->minimumWidth());
    if (w->minimumHeight() > 0)
        s.setHeight(w->minimumHeight());
    return s.boundedTo(w->maximumSize());
}

bool isInsideScrollViewport(const QWidget* w)
{
    const QWidget* p = w->parentWidget();
    return p && p->parentWidget() && qobject_cast<const QAbstractScrollArea*>(p->parentWidget()) &&
           static_cast<const QAbstractScrollArea*>(p->parentWidget())->viewport() == p;
}

class Checker {
public:
    Checker(QWidget* window, bool scrollBars) : window_(window), scrollBars_(scrollBars) {}

    void checkWindow()
    {
        opened_ = window_->geometry();
        const QScreen* screen = window_->screen() ? window_->screen() : QGuiApplication::primaryScreen();
        const QRect available = screen->availableGeometry();
        QSize minimum = window_->minimumSize();
        if (window_->layout())
            minimum = minimum.expandedTo(window_->layout()->totalMinimumSize());
        if (minimum.width() > available.width() || minimum.height() > available.height())
            add(QStringLiteral("window minimum %1x%2 is larger than the screen %3x%4")
                    .arg(minimum.width())
                    .arg(minimum.height())
                    .arg(available.width())
                    .arg(available.height()));
        checkFrame(available);
        checkReachable();
        if (scrollBars_ || isDialogOnLargeScreen(screen))
            checkScrolling();
        checkTree(window_);
    }

    QStringList problems;

private:
    void add(const QString& problem)
    {
        if (!problems.contains(problem))
            problems << problem;
    }

    // The frame around the window as the user sees it: the one the platform
    // reports, and where it reports less (before the window manager frames
    // the window, and offscreen) the style's: a title bar over a border
    // above, a border on the other sides.
    QMargins frameMargins() const
    {
        const QStyle* style = window_->style();
        const int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
        const int title = style->pixelMetric(QStyle::PM_TitleBarHeight) + border;
        const QRect inner = window_->geometry(), outer = window_->frameGeometry();
        return QMargins(std::max(border, inner.left() - outer.left()), std::max(title, inner.top() - outer.top()),
                        std::max(border, outer.right() - inner.right()),
                        std::max(border, outer.bottom() - inner.bottom()));
    }

    // The window opens with its frame on the screen, title bar and borders
    // included: no larger than the available screen with it, and none of it
    // past the screen's bottom, left or right edge. A window the program
    // placed (a window manager places the others) has its title bar below
    // the screen's top too.
    void checkFrame(const QRect& available)
    {
        const QRect outer = window_->geometry().marginsAdded(frameMargins());
        const auto where = [&] {
            return QStringLiteral("window's frame %1x%2 at (%3,%4)")
                .arg(outer.width())
                .arg(outer.height())
                .arg(outer.x())
                .arg(outer.y());
        };
        if (outer.height() > available.height())
            add(QStringLiteral("window %1 high with its title bar is taller than the screen %2x%3")
                    .arg(outer.height())
                    .arg(available.width())
                    .arg(available.height()));
        else if (outer.bottom() > available.bottom())
            add(QStringLiteral("%1 reaches %2 px below the screen's bottom at y=%3")
                    .arg(where())
                    .arg(outer.bottom() - available.bottom())
                    .arg(available.bottom() + 1));
        else if (window_->testAttribute(Qt::WA_Moved) && outer.top() < available.top())
            add(QStringLiteral("window's title bar at y=%1 lies above the screen's top at y=%2")
                    .arg(outer.top())
                    .arg(available.top()));
        if (outer.width() > available.width())
            add(QStringLiteral("window %1 wide with its frame is wider than the screen %2x%3")
                    .arg(outer.width())
                    .arg(available.width())
                    .arg(available.height()));
        else if (outer.left() < available.left() || outer.right() > available.right())
            add(QStringLiteral("%1 reaches %2 px past the screen's %3 edge")
                    .arg(where())
                    .arg(outer.left() < available.left() ? available.left() - outer.left()
                                                         : outer.right() - available.right())
                    .arg(outer.left() < available.left() ? QStringLiteral("left") : QStringLiteral("right")));
    }

    // The window takes the user's clicks: no modal window open over it that
    // it is no part of (a window opened from a modal one and left behind it,
    // where no click reaches it).
    void checkReachable()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == window_ || !modal->isVisible())
            return;
        for (const QWidget* p = window_; p; p = p->parentWidget())
            if (p == modal)
                return;
        if (modal->windowModality() == Qt::WindowModal && !window_->isAncestorOf(modal))
            return;
        add(QStringLiteral("window lies behind the modal window %1, which takes its clicks").arg(describe(modal)));
    }

    // A field that takes no typing looks so, focused or not: the button face
    // the program gives it, never the white of a field that takes typing.
    void checkReadOnlyLook(QWidget* w)
    {
        const bool campo = qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
                           qobject_cast<QTextEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w);
        if (!campo || !w->property("readOnly").toBool() || !w->isEnabled())
            return;
        for (const QWidget* p = w->parentWidget(); p && p != window_; p = p->parentWidget())
            if (qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QComboBox*>(p) ||
                qobject_cast<const QAbstractItemView*>(p))
                return; // a part of another control
        const QColor face = QApplication::palette().color(QPalette::Button);
        for (const QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
            if (w->palette().color(g, QPalette::Base) != face) {
                add(QStringLiteral("%1 takes no typing and looks as if it took some%2")
                        .arg(describe(w), g == QPalette::Active ? QString() : QStringLiteral(" (unfocused)")));
                return;
            }
    }

    // A dialog on a screen of 1920x1080 or more has room for all it holds:
    // there it opens with no scrolling box showing scroll bars, whatever the
    // caller asked for.
    bool isDialogOnLargeScreen(const QScreen* screen) const
    {
        const QSize large(1920, 1080);
        const QSize size = screen->geometry().size();
        return qobject_cast<const QDialog*>(window_) && size.width() >= large.width() &&
               size.height() >= large.height();
    }

    // At the size it opens at, a window shows its pages and settings whole:
    // a scrolling box around them shows no scroll bar (lists and grids scroll
    // their rows as they should).
    void checkScrolling()
    {
        for (QScrollArea* area : window_->findChildren<QScrollArea*>()) {
            if (!area->isVisible() || isInternal(area, window_))
                continue;
            const bool across = area->horizontalScrollBar()->isVisible();
            const bool down = area->verticalScrollBar()->isVisible();
            if (across || down)
                add(QStringLiteral("%1 opens with %2 scroll bar(s) in a window of %3x%4")
                        .arg(describe(area))
                        .arg(across && down ? QStringLiteral("both")
                             : across       ? QStringLiteral("a horizontal")
                                            : QStringLiteral("a vertical"))
                        .arg(window_->width())
                        .arg(window_->height()));
        }
    }

    void checkTree(QWidget* root)
    {
        const auto children = root->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (QWidget* w : children) {
            if (w->isWindow() || !w->isVisible() || isInternal(w, window_))
                continue;
            checkControl(w);
            if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
                checkTabs(tabs);
                continue;
            }
            checkTree(w);
        }
        checkOverlaps(children);
        if (root->layout())
            checkFormRows(root->layout());
    }

    // A form's caption is shown only with its field: a field hidden alone
    // leaves a caption that names nothing.
    void checkFormRows(QLayout* layout)
    {
        if (auto* form = qobject_cast<QFormLayout*>(layout))
            for (int row = 0; row < form->rowCount(); ++row) {
                QLayoutItem* label = form->itemAt(row, QFormLayout::LabelRole);
                QLayoutItem* field = form->itemAt(row, QFormLayout::FieldRole);
                if (label && label->widget() && field && field->widget() && label->widget()->isVisible() &&
                    !field->widget()->isVisible())
                    add(QStringLiteral("%1 is shown without its field %2")
                            .arg(describe(label->widget()), describe(field->widget())));
            }
        for (int i = 0; i < layout->count(); ++i)
            if (QLayout* inner = layout->itemAt(i)->layout())
                checkFormRows(inner);
    }

    // Every page of the tab widget, each in turn the current one.
    void checkTabs(QTabWidget* tabs)
    {
        checkTabTexts(tabs->tabBar());
        const int current = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            if (!tabs->isTabEnabled(i) || !tabs->isTabVisible(i))
                continue;
            tabs->setCurrentIndex(i);
            settle();
            checkKeptInPlace(tabs, i);
            checkTree(tabs);
        }
        tabs->setCurrentIndex(current);
        settle();
    }

    // A window keeps its size and place while its pages change: the next
    // click lands where the user aims it. The first page that moves or
    // resizes the window is named.
    void checkKeptInPlace(const QTabWidget* tabs, int page)
    {
        const QRect now = window_->geometry();
        if (moved_ || now == opened_)
            return;
        moved_ = true;
        add(QStringLiteral("window %1x%2 at (%3,%4) becomes %5x%6 at (%7,%8) when page \"%9\" of %10 is shown")
                .arg(opened_.width())
                .arg(opened_.height())
                .arg(opened_.x())
                .arg(opened_.y())
                .arg(now.width())
                .arg(now.height())
                .arg(now.x())
                .arg(now.y())
                .arg(withoutMnemonic(tabs->tabText(page)), describe(tabs)));
    }

    // A tab bar that shows every tab whole needs no room for its scroll
    // buttons, which its minimum counts (a single short tab).
    static bool showsEveryTab(const QWidget* w)
    {
        auto* bar = qobject_cast<const QTabBar*>(w);
        if (!bar)
            return false;
        for (int i = 0; i < bar->count(); ++i)
            if (bar->isTabVisible(i) && !bar->rect().contains(bar->tabRect(i)))
                return false;
        return true;
    }

    void checkControl(QWidget* w)
    {
        const QSize smallest = smallestSize(w);
        if ((w->width() + kSlack < smallest.width() && !showsEveryTab(w)) || w->height() + kSlack < smallest.height())
            add(QStringLiteral("%1 is %2x%3, below its minimum %4x%5")
                    .arg(describe(w))
                    .arg(w->width())
                    .arg(w->height())
                    .arg(smallest.width())
                    .arg(smallest.height()));
        if (!isInsideScrollViewport(w)) {
            const QRect inParent = w->parentWidget()->rect().adjusted(-kSlack, -kSlack, kSlack, kSlack);
            if (!inParent.contains(w->geometry()))
                add(QStringLiteral("%1 at (%2,%3) %4x%5 lies outside %6")
                        .arg(describe(w))
                        .arg(w->x())
                        .arg(w->y())
                        .arg(w->width())
                        .arg(w->height())
                        .arg(describe(w->parentWidget())));
        }
        checkText(w);
        checkCaption(w);
        checkReadOnlyLook(w);
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            checkEditWidth(edit);
        if (auto* box = qobject_cast<QDialogButtonBox*>(w))
            checkButtonBox(box);
        if (auto* table = qobject_cast<QTableView*>(w)) {
            checkHeader(table->horizontalHeader());
            checkColumns(table);
        }
    }

    // An edit shows at least a few digits of what is typed in it (one
    // squeezed to a sliver by its neighbours has a minimum of a character).
    void checkEditWidth(QLineEdit* e)
    {
        static const QString digits = QStringLiteral("0000");
        QStyleOptionFrame o;
        o.initFrom(e);
        o.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, e) : 0;
        const QMargins m = e->textMargins();
        // The edit keeps two pixels of its own on each side of the text.
        const int room =
            e->style()->subElementRect(QStyle::SE_LineEditContents, &o, e).width() - m.left() - m.right() - 4;
        const int needed = std::min(e->fontMetrics().horizontalAdvance(digits),
                                    e->fontMetrics().horizontalAdvance(QString(e->maxLength(), QLatin1Char('0'))));
        if (room + kSlack < needed)
            add(QStringLiteral("%1 shows %2 px of text, less than the %3 px of \"%4\"")
                    .arg(describe(e))
                    .arg(room)
                    .arg(needed)
                    .arg(digits.left(std::min<qsizetype>(digits.size(), e->maxLength()))));
    }

    // A number or a date in a grid shows whole: no cell holding one is
    // painted elided (texts may be cut; digits, signs, exponents and times
    // not).
    void checkColumns(QTableView* table)
    {
        static const QRegularExpression numero(
            QStringLiteral("^([-+]?[0-9][0-9.,]*([eE][-+]?[0-9]+)?|[0-9]{2}[./-][0-9]{2}[./-][0-9]{4}( "
                           "[0-9]{2}:[0-9]{2}(:[0-9]{2})?)?)$"));
        if (!table->model())
            return;
        std::vector<int> vistas;
        for (const CelulaCortada& c : celulasCortadas(table, 2000)) {
            if (!numero.match(c.texto.trimmed()).hasMatch() ||
                std::find(vistas.begin(), vistas.end(), c.coluna) != vistas.end())
                continue;
            vistas.push_back(c.coluna);
            add(QStringLiteral("%1 column %2 shows \"%3\" cut (%4 wide, painted \"%5\")")
                    .arg(describe(table))
                    .arg(table->model()->headerData(c.coluna, Qt::Horizontal).toString())
                    .arg(c.texto)
                    .arg(table->columnWidth(c.coluna))
                    .arg(c.pintado));
        }
    }

    void checkText(QWidget* w)
    {
        const QFontMetrics fm(w->font());
        if (auto* label = qobject_cast<QLabel*>(w)) {
            QString text = label->text();
            if (text.isEmpty() || label->wordWrap() || Qt::mightBeRichText(text) || label->pixmap().isNull() == false)
                return;
            if (label->buddy())
                text = withoutMnemonic(text);
            const int room = label->contentsRect().width() - 2 * label->margin() - std::max(0, label->indent());
            const int lines = static_cast<int>(text.count(QLatin1Char('\n'))) + 1;
            if (widestLine(fm, text) > room + kSlack || lines * fm.height() > label->contentsRect().height() + 2)
                add(QStringLiteral("%1 shows its text cut").arg(describe(w)));
        } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
            auto* b = static_cast<QAbstractButton*>(w);
            if (!b->text().isEmpty() && b->width() + kSlack < b->sizeHint().width())
                add(QStringLiteral("%1 shows its text cut").arg(describe(w)));
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            const QString text = withoutMnemonic(b->text());
            if (text.isEmpty())
                return;
            auto* tool = qobject_cast<QToolButton*>(b);
            if (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !b->icon().isNull())
                return;
            int need = widestLine(fm, text) + 4;
            if (!b->icon().isNull())
                need += b->iconSize().width();
            if (b->width() < need)
                add(QStringLiteral("%1 shows its text cut").arg(describe(w)));
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            if (g->title().isEmpty())
                return;
            QFont font = g->font();
            int need = QFontMetrics(font).horizontalAdvance(withoutMnemonic(g->title())) + 8;
            if (g->isCheckable())
                need += g->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, g) + 4;
            if (g->width() < need)
                add(QStringLiteral("%1 shows its title cut").arg(describe(w)));
        }
    }

    // A button the user can see says what it does: a caption or a glyph.
    void checkCaption(QWidget* w)
    {
        auto* b = qobject_cast<QAbstractButton*>(w);
        if (!b || !(qobject_cast<QPushButton*>(w) || qobject_cast<QToolButton*>(w)))
            return;
        auto* tool = qobject_cast<QToolButton*>(w);
        if (b->text().trimmed().isEmpty() && b->icon().isNull() && !(tool && tool->arrowType() != Qt::NoArrow))
            add(QStringLiteral("%1 has neither caption nor glyph").arg(describe(w)));
    }

    void checkTabTexts(QTabBar* bar)
    {
        const QFontMetrics fm(bar->font());
        for (int i = 0; i < bar->count(); ++i) {
            if (!bar->isTabVisible(i))
                continue;
            const QString text = withoutMnemonic(bar->tabText(i));
            if (!text.isEmpty() && bar->tabRect(i).width() < fm.horizontalAdvance(text) + 4)
                add(QStringLiteral("tab \"%1\" shows its text cut").arg(text));
        }
    }

    void checkHeader(QHeaderView* header)
    {
        if (!header || !header->isVisible() || !header->model())
            return;
        const QFontMetrics fm(header->font());
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int i = 0; i < header->count(); ++i) {
            if (header->isSectionHidden(i))
                continue;
            const QString text = header->model()->headerData(i, header->orientation()).toString();
            if (!text.isEmpty() && header->sectionSize(i) < widestLine(fm, text) + margin)
                add(QStringLiteral("%1 column \"%2\" shows its header cut")
                        .arg(describe(header->parentWidget()), text));
        }
    }

    void checkButtonBox(QDialogButtonBox* box)
    {
        const QRect inWindow(box->mapTo(window_, QPoint(0, 0)), box->size());
        if (!window_->rect().adjusted(-kSlack, -kSlack, kSlack, kSlack).contains(inWindow))
            add(QStringLiteral("%1 is cut off by the window").arg(describe(box)));
        for (QAbstractButton* b : box->buttons())
            if (!b->isVisible() && !b->isHidden())
                add(QStringLiteral("%1 in the button box is not shown").arg(describe(b)));
    }

    // No control is painted over another: sibling controls (labels,
    // buttons, edits, groups, lists, frames and panels alike) that show, each
    // where the user sees it, share no more than a pixel or two of a border.
    // The pages of a stack show one at a time and a hidden page takes no
    // room; what Qt's composite controls lay out inside themselves is theirs.
    void checkOverlaps(const QList<QWidget*>& siblings)
    {
        QList<QWidget*> controls;
        for (QWidget* w : siblings)
            if (!w->isWindow() && w->isVisible() && !w->geometry().isEmpty() && !isInternal(w, window_) &&
                !qobject_cast<QRubberBand*>(w) && !qobject_cast<QFocusFrame*>(w))
                controls << w;
        for (int i = 0; i < controls.size(); ++i)
            for (int j = i + 1; j < controls.size(); ++j) {
                const QRect common = controls[i]->geometry().intersected(controls[j]->geometry());
                if (common.width() > 2 && common.height() > 2)
                    add(QStringLiteral("%1 overlaps %2").arg(describe(controls[i]), describe(controls[j])));
            }
    }

    QWidget* window_;
    bool scrollBars_;
    QRect opened_;       // the window's geometry as the check began
    bool moved_ = false; // a page shown has moved or resized it
};

} // namespace

QStringList layoutProblems(QWidget* window, bool scrollBars)
{
    Checker checker(window, scrollBars);
    checker.checkWindow();
    return checker.problems;
}

QStringList showAndCheckLayout(QWidget* window, bool scrollBars)
{
    if (!window->isVisible())
        window->show();
    settle();
    return layoutProblems(window, scrollBars);
}

} // namespace testsupport
