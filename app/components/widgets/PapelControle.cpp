/*
 * Marks widgets as reading through a dynamic Qt property, and colours edit fields by their
 * read-only state. The two jobs are independent: the mark plays no part in choosing the colour.
 */
#include "PapelControle.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QVariant>
#include <QWidget>

namespace {
const char* const kLeitura = "controleLeitura";
} // namespace

void MarcaLeitura(QWidget* w)
{
    w->setProperty(kLeitura, true);
}

bool MarcadoLeitura(const QWidget* w)
{
    // A widget that was never marked gives an invalid QVariant, which reads as false.
    return w->property(kLeitura).toBool();
}

namespace corvane {

void MostraSoLeitura(QWidget* w)
{
    bool soLeitura = false;
    if (auto* e = qobject_cast<QLineEdit*>(w))
        soLeitura = e->isReadOnly();
    else if (auto* t = qobject_cast<QPlainTextEdit*>(w))
        soLeitura = t->isReadOnly();
    else if (auto* x = qobject_cast<QTextEdit*>(w))
        soLeitura = x->isReadOnly();
    else if (auto* s = qobject_cast<QAbstractSpinBox*>(w))
        soLeitura = s->isReadOnly();
    else
        return;
    const QColor cor = soLeitura ? QApplication::palette().color(QPalette::Button) : QColor(Qt::white);
    // A disabled field keeps the look of one that takes nothing.
    const QColor desabilitado = QApplication::palette().color(QPalette::Disabled, QPalette::Base);
    const QPalette& atual = w->palette();
    // Setting a palette sends a change event and repaints, so a field that already has all three
    // colours is left alone and repeated calls cost little.
    if (atual.color(QPalette::Active, QPalette::Base) == cor &&
        atual.color(QPalette::Inactive, QPalette::Base) == cor &&
        atual.color(QPalette::Disabled, QPalette::Base) == desabilitado)
        return;
    // Working on a copy keeps the field's other colour roles; only the Base role changes.
    QPalette cores = atual;
    cores.setColor(QPalette::Active, QPalette::Base, cor);
    cores.setColor(QPalette::Inactive, QPalette::Base, cor);
    cores.setColor(QPalette::Disabled, QPalette::Base, desabilitado);
    w->setPalette(cores);
}

} // namespace corvane
