// The tabs of the hydrodynamic model window and the page objects that fill
// them. A new page: declare its factory in the block of its tab below and add
// it to its tab's row of AbasHidro (blocks keep merges apart); a new tab: a
// row of its own.
#include "PaginasHidro.h"

#include <QtGlobal>

// tabParametros
std::unique_ptr<TPaginaModelo> CriaPaginaParametros(TJanelaModelo& janela);
// These factories are declared here instead of in the pages' headers, so the compiler cannot
// compare them with their definitions: one defined with other parameters compiles and fails only
// at linking.
std::unique_ptr<TPaginaModelo> CriaPaginaMalha(TJanelaModelo& janela);
std::unique_ptr<TPaginaModelo> CriaPaginaInterfaces(TJanelaModelo& janela);
// Pages of nested tabs are listed here too. tabOndas, tabSwelkin and tabNosAcoplados have no
// factories in their own rows; the factories all sit in the row of the top tab, tabParametros.
std::unique_ptr<TPaginaModelo> CriaPaginaModelosAcoplados(TJanelaModelo& janela);
std::unique_ptr<TPaginaModelo> CriaPaginaRoteiroOndas(TJanelaModelo& janela);
std::unique_ptr<TPaginaModelo> CriaPaginaNosAcoplados(TJanelaModelo& janela);
std::unique_ptr<TPaginaModelo> CriaPaginaAcoplamento1D(TJanelaModelo& janela);

// tabFronteira
std::unique_ptr<TPaginaModelo> CriaPaginaFronteira(TJanelaModelo& janela);
// As above, the nested tabs of tabFronteira carry no factories, and the five of this block sit
// together in its row.
std::unique_ptr<TPaginaModelo> CriaPaginaNivelMedio(TJanelaModelo& janela);
std::unique_ptr<TPaginaModelo> CriaPaginaCondicaoInterna(TJanelaModelo& janela);
std::unique_ptr<TPaginaModelo> CriaPaginaDutos(TJanelaModelo& janela);
std::unique_ptr<TPaginaModelo> CriaPaginaSoleiras(TJanelaModelo& janela);

// tabInfiltracaoEViscosidade
std::unique_ptr<TPaginaModelo> CriaPaginaViscosidade(TJanelaModelo& janela);
// Shares its tab with the viscosity page, which adds its group to the tab's layout if there is one
// and creates the layout otherwise. A page added to this tab has to allow for a layout that
// already exists.
std::unique_ptr<TPaginaModelo> CriaPaginaFluxos(TJanelaModelo& janela);

// tabVariaveisMeteorologicas
std::unique_ptr<TPaginaModelo> CriaPaginaVento(TJanelaModelo& janela);

// tabCondicaoInicial
std::unique_ptr<TPaginaModelo> CriaPaginaCondicaoInicial(TJanelaModelo& janela);

// tabAbsorcao
std::unique_ptr<TPaginaModelo> CriaPaginaAbsorcao(TJanelaModelo& janela);

// tabEstruturas
std::unique_ptr<TPaginaModelo> CriaPaginaEstruturas(TJanelaModelo& janela);

// tabObservacao

// tabResultado
std::unique_ptr<TPaginaModelo> CriaPaginaEstacoes(TJanelaModelo& janela);
std::unique_ptr<TPaginaModelo> CriaPaginaTemposResultado(TJanelaModelo& janela);
std::unique_ptr<TPaginaModelo> CriaPaginaSerieNodal(TJanelaModelo& janela);
std::unique_ptr<TPaginaModelo> CriaPaginaCamposResultado(TJanelaModelo& janela);
// The Liga functions are not factories and do not belong in the table. They take the finished
// list: being const, it cannot gain or lose pages, but the pages it points to can still be
// changed.
void LigaClausulasMapas(const std::vector<std::unique_ptr<TPaginaModelo>>& paginas);
void LigaTemposResultado(const std::vector<std::unique_ptr<TPaginaModelo>>& paginas);
std::unique_ptr<TPaginaModelo> CriaPaginaMapasResultado(TJanelaModelo& janela);
std::unique_ptr<TPaginaModelo> CriaPaginaResultados3D(TJanelaModelo& janela);
// The order of these declarations has no effect; the order in the tab's row counts, and there this
// page comes last.
std::unique_ptr<TPaginaModelo> CriaPaginaSerieVetores2D(TJanelaModelo& janela);
std::unique_ptr<TPaginaModelo> CriaPaginaTabelas3D(TJanelaModelo& janela);
std::unique_ptr<TPaginaModelo> CriaPaginaEstacoesGrafico(TJanelaModelo& janela);
// A new linking function needs two entries, its declaration here and its call in CriaPaginasHidro.
void LigaTabelas3D(const std::vector<std::unique_ptr<TPaginaModelo>>& paginas);
void LigaEstacoesGrafico(const std::vector<std::unique_ptr<TPaginaModelo>>& paginas);
void LigaSerieNodal3D(const std::vector<std::unique_ptr<TPaginaModelo>>& paginas);

// Describes the tab tree as flat rows: object name, caption, parent tab (empty for a top tab),
// position among its siblings, the name of the tab control it holds, if any, and its page
// factories. For example, tabRoteiro sits in tabSwelkin, that in tabOndas, and that in
// tabParametros. Each parent comes before its children, and positions count from 0 under each
// parent, so a tab inserted in the middle shifts the numbers after it. QT_TRANSLATE_NOOP only
// marks a caption for translation, so the table holds the source text. The table is built on the
// first call and the reference stays valid afterwards.
const std::vector<AbaModelo>& AbasHidro()
{
    // clang-format off
    static const std::vector<AbaModelo> tabela = {
        {"tabParametros", QT_TRANSLATE_NOOP("Corvane", "&Parâmetros"), "", 0, "bokDados",
         {CriaPaginaParametros, CriaPaginaMalha, CriaPaginaInterfaces, CriaPaginaModelosAcoplados,
          CriaPaginaRoteiroOndas, CriaPaginaNosAcoplados, CriaPaginaAcoplamento1D}},
        {"tabTermos", QT_TRANSLATE_NOOP("Corvane", "Termos das Equações"), "tabParametros", 0},
        {"tabFiltragem", QT_TRANSLATE_NOOP("Corvane", "&Interfaces Dissipativas"), "tabParametros", 1},
        {"tabAlagaSeca", QT_TRANSLATE_NOOP("Corvane", "Alaga && Seca"), "tabParametros", 2},
        {"tabOndas", QT_TRANSLATE_NOOP("Corvane", "Ondas"), "tabParametros", 3, "bokModeloOndas"},
        {"tabModGeracaoOndas", QT_TRANSLATE_NOOP("Corvane", "Modelo de Geração de Onda"), "tabOndas", 0},
        {"tabSwelkin", QT_TRANSLATE_NOOP("Corvane", "Modelo de Propagação de Onda"), "tabOndas", 1, "bokModeloPropagOndas"},
        {"tabRoteiro", QT_TRANSLATE_NOOP("Corvane", "Modelos"), "tabSwelkin", 0},
        {"tabNosAcoplados", QT_TRANSLATE_NOOP("Corvane", "Nós Acoplados"), "tabSwelkin", 1},
        {"tabAcoplamento1D", QT_TRANSLATE_NOOP("Corvane", "Acoplamento 1D"), "tabParametros", 4},

        {"tabFronteira", QT_TRANSLATE_NOOP("Corvane", "&Fronteiras"), "", 1, "bokFronteira",
         {CriaPaginaFronteira, CriaPaginaNivelMedio, CriaPaginaCondicaoInterna, CriaPaginaDutos, CriaPaginaSoleiras}},
        {"tabParametro", QT_TRANSLATE_NOOP("Corvane", "&Config."), "tabFronteira", 0},
        {"tabContorno", QT_TRANSLATE_NOOP("Corvane", "&Contornos"), "tabFronteira", 1, "bokContorno"},
        {"tabFronteiraAberta", QT_TRANSLATE_NOOP("Corvane", "&Abertos"), "tabContorno", 0},
        {"tabFronteiraTerra", QT_TRANSLATE_NOOP("Corvane", "&Terrestres"), "tabContorno", 1},
        {"tabCondInterna", QT_TRANSLATE_NOOP("Corvane", "&Condição Interna"), "tabFronteira", 2, "bokCondicaoInterna"},
        {"tabCIElevacao", QT_TRANSLATE_NOOP("Corvane", "Elevação"), "tabCondInterna", 0},
        {"tabCIVelocidade", QT_TRANSLATE_NOOP("Corvane", "Velocidade"), "tabCondInterna", 1},
        {"tabDutos", QT_TRANSLATE_NOOP("Corvane", "&Dutos ou Galerias"), "tabFronteira", 3},
        {"tabSoleiras", QT_TRANSLATE_NOOP("Corvane", "&Soleiras ou Recifes"), "tabFronteira", 4},
        {"tabNivelMedioVariavel", QT_TRANSLATE_NOOP("Corvane", "Nível Médio Variável"), "tabFronteira", 5},
        {"tabNMDVariavel", QT_TRANSLATE_NOOP("Corvane", "Nível Médio Diferencial"), "tabFronteira", 6},

        {"tabInfiltracaoEViscosidade", QT_TRANSLATE_NOOP("Corvane", "Infiltração && Viscosidade"), "", 2, nullptr,
         {CriaPaginaViscosidade, CriaPaginaFluxos}},

        {"tabVariaveisMeteorologicas", QT_TRANSLATE_NOOP("Corvane", "Dados Meteorológicos"), "", 3,
         "bokVariaveisMeteorologicas", {CriaPaginaVento}},
        {"tabVento", QT_TRANSLATE_NOOP("Corvane", "&Vento"), "tabVariaveisMeteorologicas", 0},
        {"tabEvaporacao", QT_TRANSLATE_NOOP("Corvane", "&Evaporação"), "tabVariaveisMeteorologicas", 1},
        {"tabPrecipitacao", QT_TRANSLATE_NOOP("Corvane", "&Precipitação"), "tabVariaveisMeteorologicas", 2},

        {"tabCondicaoInicial", QT_TRANSLATE_NOOP("Corvane", "Condições &Iniciais"), "", 4, nullptr,
         {CriaPaginaCondicaoInicial}},

        {"tabAbsorcao", QT_TRANSLATE_NOOP("Corvane", "&Absorção"), "", 5, nullptr, {CriaPaginaAbsorcao}},

        {"tabEstruturas", QT_TRANSLATE_NOOP("Corvane", "Estruturas"), "", 6, "bokEstrutura", {CriaPaginaEstruturas}},
        {"tabEstruturaFundo", QT_TRANSLATE_NOOP("Corvane", "Fundo"), "tabEstruturas", 0},
        {"tabEstruturaSuperficie", QT_TRANSLATE_NOOP("Corvane", "Superfície"), "tabEstruturas", 1},

        // The notes memo is the window's own.
        {"tabObservacao", QT_TRANSLATE_NOOP("Corvane", "&Observações"), "", 7},

        // The 2DH map button of the vector series joins grpPerfil: its page
        // comes after the station graphs.
        {"tabResultado", QT_TRANSLATE_NOOP("Corvane", "&Resultados"), "", 8, "bokResultados",
         {CriaPaginaEstacoes, CriaPaginaTemposResultado, CriaPaginaSerieNodal, CriaPaginaCamposResultado,
          CriaPaginaMapasResultado, CriaPaginaResultados3D, CriaPaginaTabelas3D, CriaPaginaEstacoesGrafico,
          CriaPaginaSerieVetores2D}},
        {"tabconfiguracao", QT_TRANSLATE_NOOP("Corvane", "Configuração"), "tabResultado", 0},
        {"tab2d", "2DH", "tabResultado", 1},
        {"tab3d", "3D", "tabResultado", 2},
    };
    // clang-format on
    return tabela;
}

// Works in two passes, because a page may need another that is created after it: first all the
// pages are made, then the linking functions receive the whole list.
std::vector<std::unique_ptr<TPaginaModelo>> CriaPaginasHidro(TJanelaModelo& janela)
{
    // The pages come out in the order of the table, so moving a factory within AbasHidro also
    // changes the order in which the pages are built.
    std::vector<std::unique_ptr<TPaginaModelo>> paginas = CriaPaginas(janela, AbasHidro());
    // Pages that work together, linked once all exist.
    LigaClausulasMapas(paginas);
    // This call and the ones after it need the complete list, so none of them can move above
    // CriaPaginas.
    LigaTemposResultado(paginas);
    LigaTabelas3D(paginas);
    LigaEstacoesGrafico(paginas);
    LigaSerieNodal3D(paginas);
    // Ownership of the pages passes to the caller. The links were made between the page objects
    // themselves, which stay at the same addresses when the vector is moved.
    return paginas;
}
