#include "PlainContainers.h"

#include "globalzv.h"

#include <algorithm>

#include <QCoreApplication>
#include <QScrollBar>

void TGroupBoxZv::Loaded()
{
    if (SecondLanguage && !caption2_.isEmpty())
        setTitle(caption2_);
}

void TNotebookZv::setPageIndex(int i)
{
    setCurrentIndex(i);
    if (tabSet_)
        tabSet_->setCurrentIndex(i);
}

void TPageControlZV::setAsNotebook(bool b)
{
    asNotebook_ = b;
    tabBar()->setVisible(!b);
}

void TPageControlZV::Loaded()
{
    setAsNotebook(asNotebook_);
    if (!asNotebook_ && SecondLanguage)
        for (int i = 0; i < count() && i < captions2_.size(); ++i)
            setTabText(i, captions2_[i]);
}

QSize TScrollBoxZv::sizeHint() const
{
    QWidget* w = widget();
    if (!w)
        return QScrollArea::sizeHint();
    const int f = 2 * frameWidth();
    const QSize content = widgetResizable() ? w->sizeHint().expandedTo(w->minimumSizeHint()) : w->size();
    const QMargins m = viewportMargins();
    // Room for a vertical scroll bar, so that a screen too short for the
    // content never also takes its width away.
    const int barra = verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff ? 0 : verticalScrollBar()->sizeHint().width();
    return content + QSize(f + m.left() + m.right() + barra, f + m.top() + m.bottom());
}

bool TScrollBoxZv::eventFilter(QObject* o, QEvent* e)
{
    if (o == widget() && e->type() == QEvent::LayoutRequest)
        QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
    return QScrollArea::eventFilter(o, e);
}

void TPageControlZV::setSizeFollowsCurrentPage(bool on)
{
    if (followsCurrent_ == on)
        return;
    followsCurrent_ = on;
    if (on)
        connect(this, &QTabWidget::currentChanged, this, [this] {
            followPolicies();
            updateGeometry();
            // The layouts up to the scrolling box around the pages (a page
            // control on a page of another one included) forget the room they
            // gave, and the box lays them out again at once, not one level at
            // each turn of the event loop.
            for (QWidget* p = parentWidget(); p; p = p->parentWidget()) {
                if (auto* area = qobject_cast<QScrollArea*>(p)) {
                    QCoreApplication::postEvent(area, new QEvent(QEvent::LayoutRequest));
                    break;
                }
                if (p->layout())
                    p->layout()->invalidate();
                p->updateGeometry();
            }
        });
    followPolicies();
    updateGeometry();
}

void TPageControlZV::tabInserted(int index)
{
    QTabWidget::tabInserted(index);
    if (followsCurrent_)
        followPolicies();
}

void TPageControlZV::followPolicies()
{
    for (int i = 0; i < count(); ++i) {
        const auto p = i == currentIndex() ? QSizePolicy::Preferred : QSizePolicy::Ignored;
        widget(i)->setSizePolicy(p, p);
    }
}

QSize TPageControlZV::sizeHint() const
{
    // Qt's hint takes every page's own hint; the minimum already follows the
    // pages' size policies (the pages not shown ask for nothing).
    const QSize full = QTabWidget::sizeHint();
    const QWidget* current = currentWidget();
    if (!followsCurrent_ || !current)
        return full;
    int tallest = 0;
    for (int i = 0; i < count(); ++i)
        if (isTabVisible(i))
            tallest = std::max(tallest, widget(i)->sizeHint().height());
    return QSize(full.width(), full.height() - tallest + current->sizeHint().height());
}
