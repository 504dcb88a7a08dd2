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
    if (w->palette().color(QPalette::Active, QPalette::Base) == cor)
        return;
    QPalette cores = w->palette();
    cores.setColor(QPalette::Base, cor);
    w->setPalette(cores);
}

} // namespace corvane
