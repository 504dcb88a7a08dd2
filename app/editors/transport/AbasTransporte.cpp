/*
 * Supplies the one description of the transport editor's tabs and page objects. Each row names a
 * tab, its caption, the row it sits under and its position there, and some rows add factories that
 * build page objects for a given window. The table is created on the first call and shared by
 * reference afterwards, so nothing specific to one window can live in it; the factories receive
 * the window as their argument instead.
 */
#include "AbasTransporte.h"
#include "PaginaRadiacaoTransporte.h"

#include "PaginaCineticaTransporte.h"
#include "PaginaCondicoesInternasTransporte.h"
#include "PaginaDadosHidroTransporte.h"
#include "PaginaEstacoesTransporte.h"
#include "PaginaFiltrosTransporte.h"
#include "PaginaFontesTransporte.h"
#include "PaginaInfiltracaoTransporte.h"
#include "PaginaInterfaceTransporte.h"
#include "PaginaMalhaTransporte.h"
#include "PaginaParametrosTransporte.h"
#include "PaginaT90Transporte.h"
#include "PaginasEntradaTransporte.h"

namespace {

// Gives every page class the same plain function signature, so that the table can store the makers
// of different pages side by side. P must derive from TPaginaModelo and be constructible from the
// window; the caller owns the object, which is destroyed through the base class.
template <class P>
std::unique_ptr<TPaginaModelo> cria(TJanelaModelo& j)
{
    return std::make_unique<P>(j);
}

} // namespace

// The returned reference stays valid until the program ends, and pointers to rows hold too because
// the vector is const.
const std::vector<AbaModelo>& AbasTransporte()
{
    // The third entry is the name of the parent row, empty at the top level, and the fourth counts
    // from 0 among rows with the same parent: tabConcSal is 0 under tabInterfaceConcentracao,
    // itself 0 under tabInterface, which is 1 under tabParamHidro. Parents are listed before their
    // children and the numbers have no gaps, so inserting a tab means renumbering the siblings
    // after it, and renaming a parent means changing its children too. A row may hold several
    // factories, as tabParametros does with three, or none. In captions, && shows one ampersand.
    static const std::vector<AbaModelo> tabela = {
        {"tabParametros",
         "&Parâmetros",
         "",
         0,
         "bokParametros",
         {cria<TPaginaParametrosTransporte>, cria<TPaginaEspessuraTransporte>, cria<TPaginaMalhaTransporte>}},
        {"tabParamHidro", "&Hidrodinâmicos", "tabParametros", 0, "bokDados", {cria<TPaginaDadosHidroTransporte>}},
        {"tabParamReacaoCinetica",
         "&Reações Cinéticas",
         "tabParametros",
         1,
         "bokReacoesCineticas",
         {cria<TPaginaCineticaTransporte>}},
        {"tabDifusao", "Dispersão Turbulenta", "tabParamHidro", 0},
        {"tabInterface",
         "Interface dissipativa",
         "tabParamHidro",
         1,
         "bokInterface",
         {cria<TPaginaInterfaceTransporte>, cria<TPaginaFiltrosTransporte>}},
        {"tabReacoes", "Reações", "tabParamHidro", 2, nullptr, {cria<TPaginaT90Transporte>}},
        {"tabAcoplamento1D", "Acoplamento1D", "tabParamHidro", 3},
        {"tabInterfaceConcentracao", "Concentração", "tabInterface", 0, "bokConcentracao"},
        {"tabInterfaceDeltaH", "Delta h", "tabInterface", 1},
        {"tabConcSal", "Salinidade", "tabInterfaceConcentracao", 0},
        {"tabConcTemp", "Temperatura", "tabInterfaceConcentracao", 1},
        {"tabConcAmonia", "Amônio", "tabInterfaceConcentracao", 2},
        {"tabConcNitrato", "Nitrato", "tabInterfaceConcentracao", 3},
        {"tabConcZooplancton", "Zooplâncton", "tabInterfaceConcentracao", 4},
        {"tabConcNitOrg", "Nitrogênio Orgânico", "tabInterfaceConcentracao", 5},
        {"tabConcFosfInorg", "Fósforo Inorgânico", "tabInterfaceConcentracao", 6},
        {"tabConcFosfOrg", "Fósforo Orgânico", "tabInterfaceConcentracao", 7},
        {"tabConcOD", "OD", "tabInterfaceConcentracao", 8},
        {"tabConcDBO", "DBO", "tabInterfaceConcentracao", 9},
        {"tabConcClorofila", "Clorofila", "tabInterfaceConcentracao", 10},
        {"tabConcCarbInorg", "Carbono Inorgânico", "tabInterfaceConcentracao", 11},
        {"tabConcDetrito", "Detrito", "tabInterfaceConcentracao", 12},
        {"tabRC_Temp", "&Temperatura", "tabParamReacaoCinetica", 0, nullptr, {cria<TPaginaRadiacaoTransporte>}},
        {"TabRC_OD_DBO", "&OD && DBO", "tabParamReacaoCinetica", 1},
        {"tabRC_Nitrogenio_Bio", "&Nitrogênio", "tabParamReacaoCinetica", 2},
        {"tabFosforo", "Fósforo", "tabParamReacaoCinetica", 3},
        {"tabFitoplancton", "Clorofila", "tabParamReacaoCinetica", 4},
        {"tabParamComum", "Parâmetros Comuns", "tabParamReacaoCinetica", 5},
        {"tabFronteira", "&Fronteiras", "", 1, "bokFront", {cria<TPaginaFronteirasTransporte>}},
        {"tabFronteiraTerra", "&Terrestres", "tabFronteira", 0},
        {"tabFronteiraAberta", "&Abertas", "tabFronteira", 1},
        {"tabFonte", "Fo&ntes", "", 2, "bokFonte", {cria<TPaginaFontesTransporte>}},
        {"tabFontePermanente", "Permanentes", "tabFonte", 0},
        {"tabFonteVariavel", "Variáveis", "tabFonte", 1},
        {"tabFonteInexistente", "Inexistente", "tabFonte", 2},
        {"tabFonteLimites", "Limites diários", "tabFonte", 3},
        {"tabFonteSemVazao", "Sem vazão líquida", "tabFonte", 4},
        {"tabCondicaoInicial", "&Condição Inicial", "", 3, nullptr, {cria<TPaginaCondicaoInicialTransporte>}},
        {"tabCondicaoInterna", "Condições &Internas", "", 4, nullptr, {cria<TPaginaCondicoesInternasTransporte>}},
        {"tabFluxo", "Infiltração", "", 5, "bokFluxo", {cria<TPaginaInfiltracaoTransporte>}},
        {"tabFluxoGeral", "Valores", "tabFluxo", 0},
        {"tabFluxoEsp", "Nós Específicos", "tabFluxo", 1},
        {"tabAbsorcao", "Absorção", "", 6, nullptr, {cria<TPaginaAbsorcaoTransporte>}},
        {"tabSedimentosFinos", "&Sedimentos Finos", "", 7, "bokSedimentos", {cria<TPaginaSedimentosFinos>}},
        {"tabParametrosFundo", "Parâmetros", "tabSedimentosFinos", 0},
        {"tabLeito", "Leito", "tabSedimentosFinos", 1},
        {"tabResultados", "&Resultados", "", 8, "pgcResultados", {cria<TPaginaResultadosTransporte>}},
        // The 3D sheet of a water-quality model coupled to a 3D hydrodynamic run.
        {"tab2d", "2DH", "tabResultados", 0},
        {"tab3d", "3D", "tabResultados", 1, nullptr, {}, true},
        {"tabEstacao", "Es&tações", "", 9, nullptr, {cria<TPaginaEstacoesTransporte>}},
        {"tabObservacao", "Observações", "", 10},
    };
    return tabela;
}
