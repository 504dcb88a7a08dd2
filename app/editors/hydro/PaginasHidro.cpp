// The page objects of the hydrodynamic model window, in page order. A new
// page: declare its factory in the block of its tab below and add the call
// to the same block of CriaPaginasHidro (blocks keep merges apart).
#include "PaginaHidro.h"

// tabParametros
std::unique_ptr<TPaginaHidro> CriaPaginaParametros(TJanelaHidro& janela);
std::unique_ptr<TPaginaHidro> CriaPaginaMalha(TJanelaHidro& janela);
std::unique_ptr<TPaginaHidro> CriaPaginaInterfaces(TJanelaHidro& janela);
std::unique_ptr<TPaginaHidro> CriaPaginaModelosAcoplados(TJanelaHidro& janela);
std::unique_ptr<TPaginaHidro> CriaPaginaRoteiroOndas(TJanelaHidro& janela);
std::unique_ptr<TPaginaHidro> CriaPaginaNosAcoplados(TJanelaHidro& janela);
std::unique_ptr<TPaginaHidro> CriaPaginaAcoplamento1D(TJanelaHidro& janela);

// tabFronteira
std::unique_ptr<TPaginaHidro> CriaPaginaFronteira(TJanelaHidro& janela);
std::unique_ptr<TPaginaHidro> CriaPaginaNivelMedio(TJanelaHidro& janela);
std::unique_ptr<TPaginaHidro> CriaPaginaCondicaoInterna(TJanelaHidro& janela);
std::unique_ptr<TPaginaHidro> CriaPaginaDutos(TJanelaHidro& janela);
std::unique_ptr<TPaginaHidro> CriaPaginaSoleiras(TJanelaHidro& janela);

// tabInfiltracaoEViscosidade
std::unique_ptr<TPaginaHidro> CriaPaginaViscosidade(TJanelaHidro& janela);
std::unique_ptr<TPaginaHidro> CriaPaginaFluxos(TJanelaHidro& janela);

// tabVariaveisMeteorologicas
std::unique_ptr<TPaginaHidro> CriaPaginaVento(TJanelaHidro& janela);

// tabCondicaoInicial
std::unique_ptr<TPaginaHidro> CriaPaginaCondicaoInicial(TJanelaHidro& janela);

// tabAbsorcao
std::unique_ptr<TPaginaHidro> CriaPaginaAbsorcao(TJanelaHidro& janela);

// tabEstruturas
std::unique_ptr<TPaginaHidro> CriaPaginaEstruturas(TJanelaHidro& janela);

// tabObservacao

// tabResultado
std::unique_ptr<TPaginaHidro> CriaPaginaEstacoes(TJanelaHidro& janela);
std::unique_ptr<TPaginaHidro> CriaPaginaTemposResultado(TJanelaHidro& janela);
std::unique_ptr<TPaginaHidro> CriaPaginaSerieNodal(TJanelaHidro& janela);
std::unique_ptr<TPaginaHidro> CriaPaginaCamposResultado(TJanelaHidro& janela);
void LigaClausulasMapas(const std::vector<std::unique_ptr<TPaginaHidro>>& paginas);
void LigaTemposResultado(const std::vector<std::unique_ptr<TPaginaHidro>>& paginas);
std::unique_ptr<TPaginaHidro> CriaPaginaMapasResultado(TJanelaHidro& janela);
std::unique_ptr<TPaginaHidro> CriaPaginaResultados3D(TJanelaHidro& janela);
std::unique_ptr<TPaginaHidro> CriaPaginaSerieVetores2D(TJanelaHidro& janela);
std::unique_ptr<TPaginaHidro> CriaPaginaTabelas3D(TJanelaHidro& janela);
std::unique_ptr<TPaginaHidro> CriaPaginaEstacoesGrafico(TJanelaHidro& janela);
void LigaTabelas3D(const std::vector<std::unique_ptr<TPaginaHidro>>& paginas);
void LigaEstacoesGrafico(const std::vector<std::unique_ptr<TPaginaHidro>>& paginas);

std::vector<std::unique_ptr<TPaginaHidro>> CriaPaginasHidro(TJanelaHidro& janela)
{
    std::vector<std::unique_ptr<TPaginaHidro>> paginas;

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
