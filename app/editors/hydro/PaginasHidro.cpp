// The page objects of the hydrodynamic model window, in page order. A new
// page: declare its factory in the block of its tab below and add the call
// to the same block of CriaPaginasHidro (blocks keep merges apart).
#include "PaginasHidro.h"

// tabParametros
std::unique_ptr<TPaginaModelo> CriaPaginaParametros(TJanelaModelo& janela);
std::unique_ptr<TPaginaModelo> CriaPaginaMalha(TJanelaModelo& janela);
std::unique_ptr<TPaginaModelo> CriaPaginaInterfaces(TJanelaModelo& janela);
std::unique_ptr<TPaginaModelo> CriaPaginaModelosAcoplados(TJanelaModelo& janela);
std::unique_ptr<TPaginaModelo> CriaPaginaRoteiroOndas(TJanelaModelo& janela);
std::unique_ptr<TPaginaModelo> CriaPaginaNosAcoplados(TJanelaModelo& janela);
std::unique_ptr<TPaginaModelo> CriaPaginaAcoplamento1D(TJanelaModelo& janela);

// tabFronteira
std::unique_ptr<TPaginaModelo> CriaPaginaFronteira(TJanelaModelo& janela);
std::unique_ptr<TPaginaModelo> CriaPaginaNivelMedio(TJanelaModelo& janela);
std::unique_ptr<TPaginaModelo> CriaPaginaCondicaoInterna(TJanelaModelo& janela);
std::unique_ptr<TPaginaModelo> CriaPaginaDutos(TJanelaModelo& janela);
std::unique_ptr<TPaginaModelo> CriaPaginaSoleiras(TJanelaModelo& janela);

// tabInfiltracaoEViscosidade
std::unique_ptr<TPaginaModelo> CriaPaginaViscosidade(TJanelaModelo& janela);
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
void LigaClausulasMapas(const std::vector<std::unique_ptr<TPaginaModelo>>& paginas);
void LigaTemposResultado(const std::vector<std::unique_ptr<TPaginaModelo>>& paginas);
std::unique_ptr<TPaginaModelo> CriaPaginaMapasResultado(TJanelaModelo& janela);
std::unique_ptr<TPaginaModelo> CriaPaginaResultados3D(TJanelaModelo& janela);
std::unique_ptr<TPaginaModelo> CriaPaginaSerieVetores2D(TJanelaModelo& janela);
std::unique_ptr<TPaginaModelo> CriaPaginaTabelas3D(TJanelaModelo& janela);
std::unique_ptr<TPaginaModelo> CriaPaginaEstacoesGrafico(TJanelaModelo& janela);
void LigaTabelas3D(const std::vector<std::unique_ptr<TPaginaModelo>>& paginas);
void LigaEstacoesGrafico(const std::vector<std::unique_ptr<TPaginaModelo>>& paginas);

std::vector<std::unique_ptr<TPaginaModelo>> CriaPaginasHidro(TJanelaModelo& janela)
{
    std::vector<std::unique_ptr<TPaginaModelo>> paginas;

    // tabParametros
    paginas.push_back(CriaPaginaParametros(janela));
    paginas.push_back(CriaPaginaMalha(janela));
    paginas.push_back(CriaPaginaInterfaces(janela));
    paginas.push_back(CriaPaginaModelosAcoplados(janela));
    paginas.push_back(CriaPaginaRoteiroOndas(janela));
    paginas.push_back(CriaPaginaNosAcoplados(janela));
    paginas.push_back(CriaPaginaAcoplamento1D(janela));

    // tabFronteira
    paginas.push_back(CriaPaginaFronteira(janela));
    paginas.push_back(CriaPaginaNivelMedio(janela));
    paginas.push_back(CriaPaginaCondicaoInterna(janela));
    paginas.push_back(CriaPaginaDutos(janela));
    paginas.push_back(CriaPaginaSoleiras(janela));

    // tabInfiltracaoEViscosidade
    paginas.push_back(CriaPaginaViscosidade(janela));
    paginas.push_back(CriaPaginaFluxos(janela));

    // tabVariaveisMeteorologicas
    paginas.push_back(CriaPaginaVento(janela));

    // tabCondicaoInicial
    paginas.push_back(CriaPaginaCondicaoInicial(janela));

    // tabAbsorcao
    paginas.push_back(CriaPaginaAbsorcao(janela));

    // tabEstruturas
    paginas.push_back(CriaPaginaEstruturas(janela));

    // tabObservacao

    // tabResultado
    paginas.push_back(CriaPaginaEstacoes(janela));
    paginas.push_back(CriaPaginaTemposResultado(janela));
    paginas.push_back(CriaPaginaSerieNodal(janela));
    paginas.push_back(CriaPaginaCamposResultado(janela));
    paginas.push_back(CriaPaginaMapasResultado(janela));
    paginas.push_back(CriaPaginaResultados3D(janela));
    paginas.push_back(CriaPaginaTabelas3D(janela));
    paginas.push_back(CriaPaginaEstacoesGrafico(janela));
    paginas.push_back(CriaPaginaSerieVetores2D(janela)); // its map button joins grpPerfil
    LigaClausulasMapas(paginas);
    LigaTemposResultado(paginas);
    LigaTabelas3D(paginas);
    LigaEstacoesGrafico(paginas);

    return paginas;
}
