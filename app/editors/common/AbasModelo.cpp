/*
 * Builds a tree of nested tabs from a flat table and later shows or hides single tabs without
 * losing their order. monta fills three maps keyed by tab name: the page widget, its place (owning
 * control, title, order) and the tab control inside it. mostra and mostrada work from those maps,
 * so monta must run first. CriaPaginas then runs the page factories listed in the same table.
 */
#include "AbasModelo.h"

#include "PaginaModelo.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QTabWidget>

#include <algorithm>
#include <stdexcept>

void TAbasModelo::monta(QTabWidget* raiz, const std::vector<AbaModelo>& tabela)
{
    monta(raiz, QString(), tabela);
    // The recursion reaches a row only through a parent that has a tab control, so a row still
    // absent from the map has a wrong or plain parent.
    for (const AbaModelo& a : tabela)
        if (!abas_.contains(QString::fromLatin1(a.nome)))
            throw std::logic_error("tab " + std::string(a.nome) + ": parent " + a.pai + " has no page control");
}

void TAbasModelo::monta(QTabWidget* dono, const QString& pai, const std::vector<AbaModelo>& tabela)
{
    std::vector<const AbaModelo*> filhas;
    for (const AbaModelo& a : tabela)
        if (QString::fromLatin1(a.pai) == pai)
            filhas.push_back(&a);
    // The stable sort keeps table order between rows of equal position.
    std::stable_sort(filhas.begin(), filhas.end(),
                     [](const AbaModelo* a, const AbaModelo* b) { return a->posicao < b->posicao; });
    int ordem = 0;
    for (const AbaModelo* a : filhas) {
        const QString nome = QString::fromLatin1(a->nome);
        // Names key all three maps, so a second tab of the same name would overwrite the first.
        if (abas_.contains(nome))
            throw std::logic_error("tab " + std::string(a->nome) + " declared twice");
        auto* w = new QWidget(dono);
        w->setObjectName(nome);
        const QString titulo = QCoreApplication::translate("Corvane", a->titulo);
        if (a->condicional)
            w->hide();
        else
            dono->addTab(w, titulo);
        abas_.insert(nome, w);
        // Hidden conditional tabs take an order number too, which lets mostra find their place
        // later.
        lugares_.insert(nome, Lugar{dono, titulo, ordem++});
        if (a->controle) {
            auto* c = new QTabWidget(w);
            c->setObjectName(QString::fromLatin1(a->controle));
            controles_.insert(nome, c);
            // The tab's own name becomes the parent to look for one level down.
            monta(c, nome, tabela);
        }
    }
}

QWidget* TAbasModelo::aba(const QString& nome) const
{
    return abas_.value(nome);
}

QTabWidget* TAbasModelo::controle(const QString& nome) const
{
    return controles_.value(nome);
}

void TAbasModelo::mostra(const QString& nome, bool visivel)
{
    QWidget* w = abas_.value(nome);
    if (!w)
        return;
    const Lugar lugar = lugares_.value(nome);
    const int indice = lugar.dono->indexOf(w);
    if (!visivel) {
        if (indice >= 0)
            lugar.dono->removeTab(indice);
        return;
    }
    if (indice >= 0)
        return;
    // After every tab of the same control built before it and shown now.
    int antes = 0;
    // With orders 0, 1 and 2 and tab 1 hidden, showing tab 2 counts one tab before it and inserts
    // it at index 1.
    for (auto i = lugares_.cbegin(); i != lugares_.cend(); ++i)
        if (i->dono == lugar.dono && i->ordem < lugar.ordem && lugar.dono->indexOf(abas_.value(i.key())) >= 0)
            ++antes;
    lugar.dono->insertTab(antes, w, lugar.titulo);
}

bool TAbasModelo::mostrada(const QString& nome) const
{
    QWidget* w = abas_.value(nome);
    return w && lugares_.value(nome).dono->indexOf(w) >= 0;
}

std::vector<std::unique_ptr<TPaginaModelo>> CriaPaginas(TJanelaModelo& janela, const std::vector<AbaModelo>& tabela)
{
    std::vector<std::unique_ptr<TPaginaModelo>> paginas;
    // The pages built so far, for the later ones' constructors; cleared on
    // every way out.
    struct EmConstrucao {
        TJanelaModelo& janela;
        // Runs on a normal return and when a factory throws, so the window never keeps a pointer
        // to the local vector.
        ~EmConstrucao() { janela.paginasEmConstrucao = nullptr; }
    } emConstrucao{janela};
    janela.paginasEmConstrucao = &paginas;
    for (const AbaModelo& a : tabela)
        for (FabricaPagina f : a.paginas)
            paginas.push_back(f(janela));
    return paginas;
}

// Adds the control to the layout of its parent widget, making a vertical one if there is none. A
// control without a parent, or already in the layout, is returned as it is.
QTabWidget* ColocaNaAba(QTabWidget* abas, int esticamento)
{
    QWidget* aba = abas->parentWidget();
    if (!aba)
        return abas;
    auto* lay = qobject_cast<QBoxLayout*>(aba->layout());
    if (lay && lay->indexOf(abas) >= 0)
        return abas;
    if (!lay && !aba->layout())
        lay = new QVBoxLayout(aba);
    if (lay)
        lay->addWidget(abas, esticamento);
    return abas;
}

void SegueSubpaginaAtual(QTabWidget* abas)
{
    const auto segue = [abas] {
        for (int i = 0; i < abas->count(); ++i) {
            // An Ignored size policy keeps the other pages' size hints out of the stack's own, so
            // the control asks only for what the current page needs.
            const auto p = i == abas->currentIndex() ? QSizePolicy::Preferred : QSizePolicy::Ignored;
            abas->widget(i)->setSizePolicy(p, p);
        }
        abas->updateGeometry();
    };
    QObject::connect(abas, &QTabWidget::currentChanged, abas, segue);
    // currentChanged reports later switches only; this call sets the policies for the page already
    // current.
    segue();
}
