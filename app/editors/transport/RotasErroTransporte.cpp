/*
 * Maps an error code to the place in the editor where the value is entered: a page, a substance
 * tab where there is one, up to three nested sheets and a control. The builder functions append
 * their rows to one shared table in any order, and monta sorts it by code. The sorted table is
 * built once and then searched by halving, so both the order and the uniqueness of the codes
 * matter.
 */
#include "RotasErroTransporte.h"

#include "AbasSubstancia.h"
#include "ControlesSubstancia.h"
#include "SubstanceList.h"

#include <algorithm>
#include <initializer_list>

namespace {

using T = TTipoSubstancia;
using Folhas = std::array<const char*, 3>;

// The tab of a substance in the substance tab controls.
int abaDe(T s)
{
    // A substance missing from the array yields the array's size, which is no valid tab, so each
    // substance routed below needs its place there.
    const auto it = std::find(AbaParaSubstancia.begin(), AbaParaSubstancia.end(), s);
    return static_cast<int>(it - AbaParaSubstancia.begin());
}

// The substance order of the initial-condition and infiltration codes, and
// of the source codes (the boundary codes follow the models' families).
constexpr T kCondicaoInicial[] = {T::Sal,       T::Temp,    T::Amonia, T::Nitrato, T::Zooplancton, T::NitOrg,
                                  T::FosfInorg, T::FosfOrg, T::DBO,    T::OD,      T::Clorofila};
// The position gives the code, so the order is fixed: OD precedes DBO here but follows it in
// kCondicaoInicial, and the two lists cannot be merged.
constexpr T kFontes[] = {T::Sal,    T::Temp,      T::Amonia,  T::Nitrato, T::Zooplancton,
                         T::NitOrg, T::FosfInorg, T::FosfOrg, T::OD,      T::DBO};

// Repeated codes are not detected. Each must be added once, because the sort does not keep the
// order of equal codes and the search returns just one of them.
class Tabela {
public:
    void um(int codigo, const char* pagina, Folhas folhas, const char* controle)
    {
        linhas.push_back({codigo, pagina, nullptr, -1, folhas, controle});
    }
    // Consecutive codes from `primeiro`, one control each.
    void serie(int primeiro, const char* pagina, Folhas folhas, std::initializer_list<const char*> controles)
    {
        int c = primeiro;
        for (const char* ctl : controles)
            um(c++, pagina, folhas, ctl);
    }
    // A code per substance of `ordem`, from `primeiro`, the substance's tab
    // selected in `abas`; one control for all, or one per substance.
    template <size_t N>
    void porSubstancia(int primeiro, const char* pagina, const char* abas, const T (&ordem)[N], Folhas folhas,
                       std::initializer_list<const char*> controles)
    {
        // The pointer advances only when several controls are given; a single one serves all
        // substances. With several, there must be at least N, or the pointer runs past the list.
        const auto* ctl = controles.begin();
        for (size_t i = 0; i < N; ++i) {
            linhas.push_back({primeiro + static_cast<int>(i), pagina, abas, abaDe(ordem[i]), folhas, *ctl});
            if (controles.size() > 1)
                ++ctl;
        }
    }
    std::vector<TRotaErro> linhas;
};

constexpr const char* kParametros = "tabParametros";
constexpr Folhas kNada = {nullptr, nullptr, nullptr};

void parametros(Tabela& t)
{
    // Codes 1 to 8. Two codes may lead to the same box, as 5 and 7 do with txtInstanteFinal.
    t.serie(1, kParametros, kNada,
            {"cmbMDHID", "txtPassotempoKelvra", "txtInicioCiclo", "txtFimCiclo", "txtInstanteFinal",
             "txtInstanteInicial", "txtInstanteFinal", "cmbProfundidade"});
    // The dissipative-interface limits: minimum (odd) and maximum (even) of
    // each substance on its own sheet.
    const std::pair<const char*, std::pair<const char*, const char*>> limites[] = {
        {"tabConcSal", {"txtConcMinSal", "txtConcMaxSal"}},
        {"tabConcTemp", {"txtConcMinTemp", "txtConcMaxTemp"}},
        {"tabConcAmonia", {"txtConcMinAmonia", "txtConcMaxAmonia"}},
        {"tabConcNitrato", {"txtConcMinNitrato", "txtConcMaxNitrato"}},
        {"tabConcZooplancton", {"txtConcMinZooplancton", "txtConcMaxZooplancton"}},
        {"tabConcNitOrg", {"txtConcMinNitOrg", "txtConcMaxNitOrg"}},
        {"tabConcFosfInorg", {"txtConcMinFosfInorg", "txtConcMaxFosfInorg"}},
        {"tabConcFosfOrg", {"txtConcMinFosfOrg", "txtConcMaxFosfOrg"}},
        {"tabConcOD", {"txtConcMinOD", "txtConcMaxOd"}},
        {"tabConcDBO", {"txtConcMinDbo", "txtConcMaxDBO"}},
    };
    // Ten pairs take codes 9 to 28: salinity 9 and 10, DBO 27 and 28. The next block starts at 29,
    // so a further pair cannot simply be added to this list.
    int c = 9;
    for (const auto& [folha, par] : limites) {
        t.um(c++, kParametros, {"tabParamHidro", "tabInterface", folha}, par.first);
        t.um(c++, kParametros, {"tabParamHidro", "tabInterface", folha}, par.second);
    }
    t.serie(29, kParametros, {"tabParamHidro", "tabInterface", nullptr},
            {"txtForcaFiltro", "txtEscalaFiltroEspacialX", "txtEscalaFiltroEspacialY", "txtEscalaFiltrotemporal"});
    t.serie(
        33, kParametros, {"tabParamHidro", "tabDifusao", nullptr},
        {"txtParX", "txtParTransversal", "txtParY", "txtEscalaDifusaoLongitudinal", "txtEscalaDifusaoLongitudinal"});
    t.um(38, kParametros, kNada, "txtNumPeclet");
}

void cinetica(Tabela& t)
{
    const auto folha = [](const char* f) { return Folhas{"tabParamReacaoCinetica", f, nullptr}; };
    t.um(63, kParametros, folha("tabParamComum"), "txtEta1");
    t.serie(64, kParametros, folha("tabFosforo"), {"txtCont6", "txtCont8"});
    t.um(66, kParametros, folha("tabParamComum"), "txtCont12");
    t.serie(67, kParametros, folha("tabRC_Nitrogenio_Bio"), {"txtCont3", "txtCont5"});
    t.serie(69, kParametros, folha("TabRC_OD_DBO"), {"txtCont11", "txtCont10"});
    t.um(72, kParametros, folha("tabFitoplancton"), "txtCont7");
    t.um(73, kParametros, folha("tabParamComum"), "txtEta6");
    // The chlorophyll limits have codes away from the other pairs, and their route stops at the
    // interface sheet.
    t.serie(74, kParametros, {"tabParamHidro", "tabInterface", nullptr},
            {"txtConcMinClorofila", "txtConcMaxClorofila"});
    t.serie(76, kParametros, folha("tabParamComum"),
            {"txtBeta6", "txtRIS", "txtEta5", "txtEta3", "txtEta4", "txtCont14"});
    t.um(82, kParametros, folha("tabRC_Temp"), "chkLeituraDadosMedidos");
    t.um(83, kParametros, folha("tabRC_Nitrogenio_Bio"), "txtFon");
    t.um(84, kParametros, folha("TabRC_OD_DBO"), "txtFop");
    t.serie(
        85, kParametros, folha("tabParamComum"),
        {"txtAKSN", "txtAKSP", "txtCont15Max", "txtCont15Min", "txtCont17Max", "txtCont17Min", "txtAKUN", "txtAKUP"});
    t.um(93, kParametros, kNada, "chkUsaEspessura");
}

// The boundary codes are the transport models' own: the control of a
// substance slot's land and open series intervals (one box on each side,
// bound to the interval of the tab's substance).
void fronteiras(Tabela& t)
{
    // A slot with a negative family has no boundary codes of its own and is passed over.
    for (int slot = 0; slot < kNumTiposSubstancia; ++slot) {
        // The generic substance shares the salinity family (and its codes).
        if (static_cast<T>(slot) == T::Euleriano || FamiliaSubstancia(slot) < 0)
            continue;
        const int aba = abaDe(static_cast<T>(slot));
        t.linhas.push_back({ControleFronteiraTerra(slot),
                            "tabFronteira",
                            "tbcFronteira",
                            aba,
                            {"tabFronteiraTerra", nullptr, nullptr},
                            "txtIntTempoFrontTerra"});
        t.linhas.push_back({ControleFronteiraAberta(slot),
                            "tabFronteira",
                            "tbcFronteira",
                            aba,
                            {"tabFronteiraAberta", nullptr, nullptr},
                            "txtIntervalodeTempoFA"});
    }
}

void entradas(Tabela& t)
{
    fronteiras(t);
    // Codes 49 to 58 in the order of kFontes, so OD is 57 and DBO 58.
    t.porSubstancia(49, "tabFonte", "tbcFonte", kFontes, {"tabFonteVariavel", nullptr, nullptr},
                    {"txtIntervaloTempoTE"});
    t.serie(
        59, "tabResultados", kNada,
        {"txtPassoTempoResultado", "txtTempoResultadoTemporal", "txtPassoTempoResultado", "txtTempoResultadoTemporal"});
    t.um(94, "tabCondicaoInterna", kNada, "grdCondInterna");
    t.um(100, kParametros, {"tabParamHidro", "tabAcoplamento1D", nullptr}, "grdAcoplamento1D");
    // Codes 101 to 111 in the order of kCondicaoInicial: DBO is 109, OD 110 and chlorophyll 111.
    t.porSubstancia(101, "tabCondicaoInicial", "tbcCondicaoInicial", kCondicaoInicial, kNada, {"grdCondicaoInicial"});
    t.um(120, kParametros, {"tabParamHidro", "tabReacoes", nullptr}, "txtFatorRessuspensao");
    t.serie(121, kParametros, {"tabParamHidro", "tabInterface", "tabInterfaceDeltaH"},
            {"txtPesoPondDH", "txtPesoPondDHAcum"});
    const Folhas parametrosFundo = {"tabParametrosFundo", nullptr, nullptr};
    const Folhas leito = {"tabLeito", nullptr, nullptr};
    // Codes 130 to 136 alternate between two sheets, which is why the run is split into four
    // calls.
    t.serie(130, "tabSedimentosFinos", parametrosFundo, {"txtMassaEspecifica", "txtTensaoCriticaDeposicao"});
    t.um(132, "tabSedimentosFinos", leito, "grdEstratos");
    t.serie(133, "tabSedimentosFinos", parametrosFundo, {"txtVelocidadeErosao", "txtMassaEspAgua", "txtNumeroPrandtl"});
    t.um(136, "tabSedimentosFinos", leito, "grdRegiao");
    t.um(140, kParametros, kNada, "rgrTipoEscoamento");
    const Folhas valores = {"tabFluxoGeral", nullptr, nullptr};
    // The five infiltration blocks start 20 codes apart and use 11 each, so a substance keeps its
    // offset: OD is 159, 179, 199, 219 and 239.
    t.porSubstancia(150, "tabFluxo", "tbcInfiltracao", kCondicaoInicial, valores, {"txtIntTempo"});
    t.porSubstancia(170, "tabFluxo", "tbcInfiltracao", kCondicaoInicial, valores, {"txtIntervaloTempo"});
    t.porSubstancia(190, "tabFluxo", "tbcInfiltracao", kCondicaoInicial, valores, {"txtPotencia"});
    t.porSubstancia(210, "tabFluxo", "tbcInfiltracao", kCondicaoInicial, valores, {"txtPotenciaVariavel"});
    t.porSubstancia(230, "tabFluxo", "tbcInfiltracao", kCondicaoInicial, {"tabFluxoEsp", nullptr, nullptr},
                    {"grdEstacaoPermEsp"});
    t.um(260, kParametros, kNada, "txtsubDiretorio");
}

std::vector<TRotaErro> monta()
{
    Tabela t;
    parametros(t);
    cinetica(t);
    entradas(t);
    // Needed by the binary search: entradas adds codes from 49 on after cinetica has reached 93.
    std::sort(t.linhas.begin(), t.linhas.end(),
              [](const TRotaErro& a, const TRotaErro& b) { return a.codigo < b.codigo; });
    // linhas is a member and not a local variable, so without the move the return would copy the
    // vector.
    return std::move(t.linhas);
}

} // namespace

const std::vector<TRotaErro>& RotasErroTransporte()
{
    // Built on the first call and not changed afterwards, so the pointers RotaErro hands out stay
    // good while the program runs.
    static const std::vector<TRotaErro> tabela = monta();
    return tabela;
}

const TRotaErro* RotaErro(int codigo)
{
    const auto& t = RotasErroTransporte();
    const auto it =
        std::lower_bound(t.begin(), t.end(), codigo, [](const TRotaErro& r, int c) { return r.codigo < c; });
    // lower_bound stops at the first code not below the one sought, which for a code without a
    // route is the next higher one or the end; hence both tests before a row is returned.
    return it != t.end() && it->codigo == codigo ? &*it : nullptr;
}
