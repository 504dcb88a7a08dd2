#include "PlainContainers.h"

#include "globalzv.h"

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
    return content + QSize(f + m.left() + m.right(), f + m.top() + m.bottom());
}
