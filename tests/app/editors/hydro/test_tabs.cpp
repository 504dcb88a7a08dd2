// The tabs of the hydrodynamic window: every page control of the model pages
// holds its tabs in the order, with the names and captions, the users know,
// whatever order the pages that fill them are made in.
#include "HydroFixture.h"
#include "TfrmModeloHidrodinamico.h"

#include <QTabWidget>

namespace {

// One expected tab: the object name of its page control, its position there, its own object name
// and its caption. The names are compared as Latin-1 and the caption as UTF-8, because captions
// carry accents.
struct AbaEsperada {
    const char* controle;
    int indice;
    const char* nome;
    const char* titulo;
};

// Captions are held as tabText returns them: a single "&" marks the shortcut letter and "&&"
// stands for a visible ampersand. Positions start at 0 in each control. For the controls whose
// size is checked at the end, a new tab needs a row here too.
const AbaEsperada kAbas[] = {
    {"bokModelo", 0, "tabParametros", "&Parâmetros"},
    {"bokModelo", 1, "tabFronteira", "&Fronteiras"},
    {"bokModelo", 2, "tabInfiltracaoEViscosidade", "Infiltração && Viscosidade"},
    {"bokModelo", 3, "tabVariaveisMeteorologicas", "Dados Meteorológicos"},
    {"bokModelo", 4, "tabCondicaoInicial", "Condições &Iniciais"},
    {"bokModelo", 5, "tabAbsorcao", "&Absorção"},
    {"bokModelo", 6, "tabEstruturas", "Estruturas"},
    {"bokModelo", 7, "tabObservacao", "&Observações"},
    {"bokModelo", 8, "tabResultado", "&Resultados"},
    {"bokResultados", 0, "tabconfiguracao", "Configuração"},
    {"bokResultados", 1, "tab2d", "2DH"},
    {"bokResultados", 2, "tab3d", "3D"},
    {"bokEstrutura", 0, "tabEstruturaFundo", "Fundo"},
    {"bokEstrutura", 1, "tabEstruturaSuperficie", "Superfície"},
    {"bokVariaveisMeteorologicas", 0, "tabVento", "&Vento"},
    {"bokVariaveisMeteorologicas", 1, "tabEvaporacao", "&Evaporação"},
    {"bokVariaveisMeteorologicas", 2, "tabPrecipitacao", "&Precipitação"},
    {"bokFronteira", 0, "tabParametro", "&Config."},
    {"bokFronteira", 1, "tabContorno", "&Contornos"},
    {"bokFronteira", 2, "tabCondInterna", "&Condição Interna"},
    {"bokFronteira", 3, "tabDutos", "&Dutos ou Galerias"},
    {"bokFronteira", 4, "tabSoleiras", "&Soleiras ou Recifes"},
    {"bokFronteira", 5, "tabNivelMedioVariavel", "Nível Médio Variável"},
    {"bokFronteira", 6, "tabNMDVariavel", "Nível Médio Diferencial"},
    {"bokCondicaoInterna", 0, "tabCIElevacao", "Elevação"},
    {"bokCondicaoInterna", 1, "tabCIVelocidade", "Velocidade"},
    {"bokContorno", 0, "tabFronteiraAberta", "&Abertos"},
    {"bokContorno", 1, "tabFronteiraTerra", "&Terrestres"},
    {"bokDados", 0, "tabTermos", "Termos das Equações"},
    {"bokDados", 1, "tabFiltragem", "&Interfaces Dissipativas"},
    {"bokDados", 2, "tabAlagaSeca", "Alaga && Seca"},
    {"bokDados", 3, "tabOndas", "Ondas"},
    {"bokDados", 4, "tabAcoplamento1D", "Acoplamento 1D"},
    {"bokModeloOndas", 0, "tabModGeracaoOndas", "Modelo de Geração de Onda"},
    {"bokModeloOndas", 1, "tabSwelkin", "Modelo de Propagação de Onda"},
    {"bokModeloPropagOndas", 0, "tabRoteiro", "Modelos"},
    {"bokModeloPropagOndas", 1, "tabNosAcoplados", "Nós Acoplados"},
};

class HydroTabs : public hydrotest::HydroProject {};

TEST_F(HydroTabs, EveryPageControlHoldsItsTabsInOrder)
{
    // The whole window is built once, and no tab has to be selected first: findChild searches the
    // full tree of children, so controls nested inside other tabs are found as well.
    TfrmModeloHidrodinamico w;
    w.show();
    for (const AbaEsperada& e : kAbas) {
        SCOPED_TRACE(e.nome);
        auto* c = w.findChild<QTabWidget*>(QString::fromLatin1(e.controle));
        // These two checks stop the test instead of letting it go on, since the lines after them
        // dereference the control and the widget at that position, which is null when the index is
        // out of range.
        ASSERT_NE(c, nullptr) << e.controle;
        ASSERT_LT(e.indice, c->count());
        EXPECT_EQ(c->widget(e.indice)->objectName(), QString::fromLatin1(e.nome));
        EXPECT_EQ(c->tabText(e.indice), QString::fromUtf8(e.titulo));
        // The window's own lookup by name must give the very widget the control holds, not just
        // one with an equal name.
        EXPECT_EQ(w.abas.aba(QString::fromLatin1(e.nome)), c->widget(e.indice));
    }
    // No page adds a tab of its own to a control the table declares.
    for (const char* controle :
         {"bokModelo", "bokDados", "bokFronteira", "bokResultados", "bokVariaveisMeteorologicas"}) {
        int declaradas = 0;
        // Each comparison adds 0 or 1, so the sum is the number of rows for that control: 3 for
        // bokResultados, which must then hold exactly three tabs. QLatin1String compares the
        // characters, where a bare == would compare pointers.
        for (const AbaEsperada& e : kAbas)
            declaradas += QLatin1String(e.controle) == QLatin1String(controle);
        EXPECT_EQ(w.findChild<QTabWidget*>(QString::fromLatin1(controle))->count(), declaradas) << controle;
    }
}

} // namespace
