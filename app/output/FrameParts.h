// Small builders the settings frames share: a named control, a named label
// with a translated caption.
#pragma once

#include "PlainButtons.h"

#include <QCoreApplication>
#include <QString>

namespace frameparts {

inline QString tr(const char* text)
{
    return QCoreApplication::translate("Corvane", text);
}

template <class W>
W* named(W* w, const char* name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

inline TLabelZv* label(QWidget* parent, const char* name, const char* text)
{
    auto* l = named(new TLabelZv(parent), name);
    l->setText(tr(text));
    return l;
}

} // namespace frameparts
