#include "TrancaEntradas.h"

#include "Extensions.h"
#include "PapelControle.h"
#include "SecurityZV.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QChildEvent>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QMetaProperty>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTabBar>
#include <QTextEdit>

#include <algorithm>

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

bool deslizante(const QWidget* w)
{
    return qobject_cast<const QAbstractSlider*>(w) && !qobject_cast<const QScrollBar*>(w);
}

// The kinds of control that take what the user gives: clicked, ticked,
// picked, typed, slid or edited in its cells.
bool tipoDeEntrada(const QWidget* w)
{
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
           qobject_cast<const QAbstractItemView*>(w) || deslizante(w);
}

// A control whose children are parts of it (its edit, its buttons, its
// scroll bars, the editor of a cell), not controls of the page.
bool composto(const QWidget* w)
{
    return tipoDeEntrada(w) || qobject_cast<const QTabBar*>(w) || qobject_cast<const QAbstractSlider*>(w);
}

} // namespace

TTrancaEntradas::Posicao TTrancaEntradas::posicao(const QWidget* w) const
{
    bool parte = false;
    for (const QWidget* p = w; p; p = p->parentWidget()) {
        for (const QWidget* r : raizes_)
            if (p == r)
                return p == w ? Posicao::Fora : parte ? Posicao::Parte : Posicao::Dentro;
        if (p->isWindow() || MarcadoLeitura(p))
            return Posicao::Fora;
        if (const TExtensions* s = TExtensions::GetExtensions(p); s && !s->ParentLevel())
            return Posicao::Fora;
        parte = parte || (p != w && composto(p));
    }
    return Posicao::Fora;
}

bool TTrancaEntradas::desabilitaNaTrava(const QWidget* w)
{
    // A button that changes something, a box, a list or a slider disabled;
    // a button that only reads usable.
    const QVariant acao = w->property("ActionType");
    if (acao.isValid())
        return acao.toInt() == atChange;
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QComboBox*>(w) || deslizante(w) ||
           w->property("enabledOnlyAtFull").toBool();
}

bool TTrancaEntradas::alcanca(const QWidget* w) const
{
    return w && (tipoDeEntrada(w) || TExtensions::GetExtensions(w)) && posicao(w) == Posicao::Dentro;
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
    QList<QWidget*> arvore = raiz->findChildren<QWidget*>();
    arvore.prepend(raiz);
    for (QWidget* w : arvore) {
        const bool dentro = posicao(w) == Posicao::Dentro;
        // Followed so that the controls a page builds later are held too.
        if (dentro || std::find(raizes_.begin(), raizes_.end(), w) != raizes_.end())
            segue(w);
        if (dentro && alcanca(w))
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
        // A library field's look follows its flag by itself; a plain one's
        // colours are kept to be given back.
        if (!TExtensions::GetExtensions(w) && !p.cores)
            p.cores = w->palette();
        w->setProperty("readOnly", true);
        corvane::MostraSoLeitura(w);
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
        if (p.soLeitura.value_or(false))
            corvane::MostraSoLeitura(w);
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
    case QEvent::ChildPolished:
        // A control a page built while the model is locked, held once the
        // page's code that built it (and said what it is) is done.
        if (auto* novo = qobject_cast<QWidget*>(static_cast<QChildEvent*>(e)->child()); novo && !seguidos_.count(novo))
            QMetaObject::invokeMethod(
                this,
                [this, novo = QPointer<QWidget>(novo)] {
                    if (novo && travada_ && !seguidos_.count(novo))
                        seguraArvore(novo);
                },
                Qt::QueuedConnection);
        break;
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
