// Small pieces the mesh view's dialogs share: a labelled numeric field, a
// check box, a button placed on a dialog's panel, and the reading of a
// numeric field whose empty text means "not given".
#pragma once

#include "EditNum.h"
#include "MeshViewNodeEdits.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

namespace meshview {

inline QString textoDialogo(const char* t)
{
    return QCoreApplication::translate("Corvane", t);
}

// A numeric field with its caption above it; decimals < 0 keep the default.
inline TEditNumKqz* campoNumerico(QWidget* pai, const char* nome, const char* rotulo, const QRect& g, int decimais)
{
    if (rotulo) {
        auto* l = new QLabel(textoDialogo(rotulo), pai);
        l->setGeometry(g.x(), g.y() - 18, std::max(g.width(), 160), 18);
    }
    auto* e = new TEditNumKqz(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setNegativeAccepted(true);
    if (decimais >= 0)
        e->setDecimalPlaces(decimais);
    e->setGeometry(g);
    return e;
}

inline QCheckBox* caixaMarcacao(QWidget* pai, const char* nome, const char* texto, const QRect& g)
{
    auto* c = new QCheckBox(textoDialogo(texto), pai);
    c->setObjectName(QString::fromLatin1(nome));
    c->setGeometry(g);
    return c;
}

inline QPushButton* botaoDialogo(QWidget* pai, const char* nome, const char* texto, const QRect& g)
{
    auto* b = new QPushButton(textoDialogo(texto), pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setGeometry(g);
    return b;
}

// The field's value; nothing when its text is empty.
inline TCampo valorCampo(const TEditNum* e)
{
    if (e->text().trimmed().isEmpty())
        return std::nullopt;
    return e->Value();
}

// Shows a value, or empties the field.
inline void mostraCampo(TEditNum* e, const TCampo& v)
{
    if (v)
        e->setValue(*v);
    else
        e->setText(QString());
}

} // namespace meshview
