#include "TrancaEntradas.h"

#include "Extensions.h"
#include "SecurityZV.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QMetaProperty>
#include <QRadioButton>

namespace {

// The writable read-only flag of a control, when it has one.
bool temSoLeitura(const QWidget* w)
{
    const int i = w->metaObject()->indexOfProperty("readOnly");
    return i >= 0 && w->metaObject()->property(i).isWritable();
}

// The view a widget is the viewport of, or the widget's own view.
QAbstractItemView* visaoDe(QWidget* w)
{
    if (auto* v = qobject_cast<QAbstractItemView*>(w))
        return v;
    if (auto* v = qobject_cast<QAbstractItemView*>(w ? w->parentWidget() : nullptr); v && v->viewport() == w)
        return v;
    return nullptr;
}

const char* const kEntradaModelo = "entradaModelo";
const char* const kForaDaTrava = "foraDaTrava";

} // namespace

void MarcaEntradaModelo(QWidget* w)
{
    w->setProperty(kEntradaModelo, true);
}

void ForaDaTrava(QWidget* w)
{
    w->setProperty(kForaDaTrava, true);
}

bool TTrancaEntradas::desabilitaNaTrava(const QWidget* w)
{
    // As the read-only level leaves a control: a button that changes
    // something, a radio or check box, a list that picks a value disabled;
    // a button that only reads usable.
    const QVariant acao = w->property("ActionType");
    if (acao.isValid())
        return acao.toInt() == atChange;
    return qobject_cast<const QRadioButton*>(w) || qobject_cast<const QCheckBox*>(w) ||
           qobject_cast<const QComboBox*>(w) || w->property("enabledOnlyAtFull").toBool();
}

bool TTrancaEntradas::alcanca(const QWidget* w) const
{
    if (!w || (!TExtensions::GetExtensions(w) && !w->property(kEntradaModelo).toBool()))
        return false;
    for (const QWidget* p = w; p; p = p->parentWidget()) {
        for (const QWidget* r : raizes_)
            if (p == r)
                return p != w;
        if (p->isWindow())
            return false;
        if (const TExtensions* s = TExtensions::GetExtensions(p);
            (s && !s->ParentLevel()) || p->property(kForaDaTrava).toBool())
            return false;
    }
    return false;
}

void TTrancaEntradas::aplica(bool travada)
{
    if (!travada) {
        if (travada_) {
            travada_ = false;
            devolve();
        }
        return;
    }
    travada_ = true;
    for (QWidget* r : raizes_)
        seguraArvore(r);
}

void TTrancaEntradas::seguraArvore(QWidget* raiz)
{
    for (QWidget* w : raiz->findChildren<QWidget*>())
        if (alcanca(w)) {
            segue(w);
            segura(w);
        }
}

void TTrancaEntradas::segue(QWidget* w)
{
    if (seguidos_.count(w))
        return;
    seguidos_[w] = true;
    w->installEventFilter(this);
    if (QAbstractItemView* v = qobject_cast<QAbstractItemView*>(w))
        v->viewport()->installEventFilter(this);
    connect(w, &QObject::destroyed, this, [this](QObject* o) {
        seguidos_.erase(o);
        pedidos_.erase(o);
    });
}

void TTrancaEntradas::segura(QWidget* w)
{
    struct Aplicando {
        bool& b;
        ~Aplicando() { b = false; }
    } aplicando{aplicando_ = true};
    // What the control's own code asked for is what it shows now, wherever
    // the lock has to change it.
    if (desabilitaNaTrava(w) && !w->testAttribute(Qt::WA_ForceDisabled)) {
        pedidos_[w].habilitado = true;
        w->setEnabled(false);
    }
    if (temSoLeitura(w) && !w->property("readOnly").toBool()) {
        Pedido& p = pedidos_[w];
        p.soLeitura = false;
        w->setProperty("readOnly", true);
        if (corvane::isEditTypeControl(w) && !p.cores) {
            p.cores = w->palette();
            QPalette cores = w->palette();
            cores.setColor(QPalette::Base, QApplication::palette().color(QPalette::Button));
            w->setPalette(cores);
        }
    }
    if (auto* v = qobject_cast<QAbstractItemView*>(w); v && v->editTriggers() != QAbstractItemView::NoEditTriggers) {
        pedidos_[w].edicao = v->editTriggers();
        v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }
}

void TTrancaEntradas::devolve()
{
    struct Aplicando {
        bool& b;
        ~Aplicando() { b = false; }
    } aplicando{aplicando_ = true};
    for (auto& [o, p] : pedidos_) {
        auto* w = static_cast<QWidget*>(o);
        if (p.habilitado)
            w->setEnabled(*p.habilitado);
        if (p.soLeitura)
            w->setProperty("readOnly", *p.soLeitura);
        if (p.cores)
            w->setPalette(*p.cores);
        if (p.edicao)
            if (auto* v = qobject_cast<QAbstractItemView*>(w))
                v->setEditTriggers(*p.edicao);
    }
    pedidos_.clear();
}

bool TTrancaEntradas::eventFilter(QObject* alvo, QEvent* e)
{
    if (!travada_ || aplicando_)
        return false;
    auto* w = qobject_cast<QWidget*>(alvo);
    if (!w)
        return false;
    // A control its window took out of the lock since (a text of its own
    // that stays editable on a model that ran) is its window's again.
    const auto foraAgora = [this](QWidget* c) {
        if (alcanca(c))
            return false;
        pedidos_.erase(c);
        return true;
    };
    switch (e->type()) {
    case QEvent::EnabledChange:
        // The control's own code enabled it (or disabled it, which is kept
        // for when the lock goes).
        if (desabilitaNaTrava(w) && !foraAgora(w)) {
            if (w->testAttribute(Qt::WA_ForceDisabled))
                pedidos_[w].habilitado = false;
            else
                segura(w);
        }
        break;
    case QEvent::ReadOnlyChange:
        if (temSoLeitura(w) && !foraAgora(w)) {
            if (w->property("readOnly").toBool())
                pedidos_[w].soLeitura = true;
            else
                segura(w);
        }
        break;
    case QEvent::FocusIn:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
        // A grid given its editing again edits nothing while locked.
        if (QAbstractItemView* v = visaoDe(w); v && seguidos_.count(v) && !foraAgora(v))
            segura(v);
        break;
    default:
        break;
    }
    return false;
}
