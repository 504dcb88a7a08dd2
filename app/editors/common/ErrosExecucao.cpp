/*
 * Leads from an error code to the control concerned. The code selects a table row, the row names a
 * page, and inside that page the control is sought by object name, then by data column. Showing it
 * turns the enclosing pages first and sets the focus last.
 */
#include "ErrosExecucao.h"

#include "DataSource.h"

#include <QStackedWidget>
#include <QTabWidget>
#include <QWidget>

namespace {

QWidget* porColuna(const QWidget& pagina, const char* coluna)
{
    for (QWidget* w : pagina.findChildren<QWidget*>())
        if (auto* dc = dynamic_cast<TDataControl*>(w); dc && dc->DataField() == QLatin1String(coluna))
            return w;
    return nullptr;
}

} // namespace

const TControleErro* TTabelaErros::linha(int codigo) const
{
    for (const TControleErro& l : linhas_)
        if (l.codigo == codigo)
            return &l;
    return nullptr;
}

QWidget* TTabelaErros::controle(const QWidget& janela, int codigo) const
{
    const TControleErro* l = linha(codigo);
    if (!l)
        return nullptr;
    const QWidget* pagina = janela.findChild<QWidget*>(QString::fromLatin1(l->pagina));
    if (!pagina)
        return nullptr;
    // A name that finds nothing is not final: the column, if given, is tried next.
    if (l->controle)
        if (auto* w = pagina->findChild<QWidget*>(QString::fromLatin1(l->controle)))
            return w;
    return l->coluna ? porColuna(*pagina, l->coluna) : nullptr;
}

bool TTabelaErros::mostra(QWidget& janela, int codigo) const
{
    QWidget* c = controle(janela, codigo);
    if (!c)
        return false;
    MostraPaginasDe(janela, c);
    // A disabled control gets no focus, but its page is shown and the result is still true.
    if (c->isEnabled())
        c->setFocus();
    return true;
}

void MostraPaginasDe(QWidget& janela, QWidget* controle)
{
    // Climbs from the control to the window, so nested tabs are all turned.
    for (QWidget* w = controle; w && w != &janela; w = w->parentWidget()) {
        auto* pilha = qobject_cast<QStackedWidget*>(w->parentWidget());
        if (!pilha)
            continue;
        // A QTabWidget keeps its pages in an inner stack; going through the tab widget keeps the
        // tab bar in step.
        if (auto* abas = qobject_cast<QTabWidget*>(pilha->parentWidget()))
            abas->setCurrentWidget(w);
        else
            pilha->setCurrentWidget(w);
    }
}
