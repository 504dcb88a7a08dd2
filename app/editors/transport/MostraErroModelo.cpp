// An error or warning of a transport model routed to the control its code
// names (RotasErroTransporte), through the window's SetCtrlFocus forms.
#include "TfrmModeloEuleriano.h"

#include "ErrosExecucao.h"
#include "RotasErroTransporte.h"

#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>

#include <vector>

namespace {

// The page control a sheet lies in.
QTabWidget* controleDe(QWidget* folha)
{
    QWidget* pilha = folha ? folha->parentWidget() : nullptr;
    return pilha ? qobject_cast<QTabWidget*>(pilha->parentWidget()) : nullptr;
}

// The control itself, or its first child that takes the focus (a group of
// radio buttons).
void foca(QWidget* c)
{
    c->setFocus();
    if (c->hasFocus() || c->focusPolicy() != Qt::NoFocus)
        return;
    for (QWidget* filho : c->findChildren<QWidget*>())
        if (filho->focusPolicy() != Qt::NoFocus && filho->isEnabled() && filho->isVisible()) {
            filho->setFocus();
            return;
        }
}

// The routes as the framework's error table: the page and the control of
// each code (the substance tab and the sheets are MostraErroModelo's).
std::vector<TControleErro> linhasTabela()
{
    std::vector<TControleErro> linhas;
    for (const TRotaErro& r : RotasErroTransporte())
        linhas.push_back({r.codigo, r.pagina, r.controle, nullptr});
    return linhas;
}

} // namespace

const TTabelaErros* TfrmModeloEuleriano::tabelaErros() const
{
    static const std::vector<TControleErro> linhas = linhasTabela();
    static const TTabelaErros tabela{linhas};
    return &tabela;
}

void TfrmModeloEuleriano::MostraErroModelo(const QString& mensagemModelo, int codigo)
{
    const TRotaErro* r = codigo > 0 ? RotaErro(codigo) : nullptr;
    if (r) {
        QWidget* pagina = abas.aba(QString::fromLatin1(r->pagina));
        QWidget* f[3] = {};
        int n = 0;
        for (const char* nome : r->folhas)
            if (nome)
                f[n++] = abas.aba(QString::fromLatin1(nome));
        if (r->abas) {
            auto* tbc = findChild<QTabBar*>(QString::fromLatin1(r->abas));
            if (n == 0)
                SetCtrlFocus(bokMain, pagina, tbc, r->aba, nullptr);
            else
                SetCtrlFocus(bokMain, pagina, tbc, r->aba, controleDe(f[0]), f[0], nullptr);
        } else if (n == 0) {
            SetCtrlFocus(bokMain, pagina, nullptr);
        } else if (n == 1) {
            SetCtrlFocus(bokMain, pagina, controleDe(f[0]), f[0], nullptr);
        } else if (n == 2) {
            SetCtrlFocus(bokMain, pagina, controleDe(f[0]), f[0], controleDe(f[1]), f[1], nullptr);
        } else {
            SetCtrlFocus(bokMain, pagina, controleDe(f[0]), f[0], controleDe(f[1]), f[1], controleDe(f[2]), f[2],
                         nullptr);
        }
        QWidget* controle = pagina ? pagina->findChild<QWidget*>(QString::fromLatin1(r->controle)) : nullptr;
        if (controle) {
            // A sheet between those named (the concentration sheet of the
            // interface's limits) comes forward too.
            MostraPaginasDe(*this, controle);
            if (controle->isEnabled() && controle->isVisibleTo(this))
                foca(controle);
        }
    }
    mensagem(mensagemModelo, mtError);
}
