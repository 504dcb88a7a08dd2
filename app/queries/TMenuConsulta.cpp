/*
 * Creates the submenu on first use; QPointer turns null if its parent frees it before the
 * destructor does.
 */
#include "TMenuConsulta.h"

#include <QMenu>

TMenuConsulta::TMenuConsulta(const QString& caption, QObject* owner) : QAction(caption, owner)
{
}

TMenuConsulta::~TMenuConsulta()
{
    delete sub_;
}

QMenu* TMenuConsulta::subMenu(QWidget* parent)
{
    if (!sub_) {
        sub_ = new QMenu(text(), parent);
        setMenu(sub_);
    }
    return sub_;
}
