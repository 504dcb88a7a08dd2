/*
 * Turns the kind of a 1D transport model into the choices the window's pages depend on. The
 * functions keep no state: each answer follows from the arguments alone, mostly by testing the
 * kind against short lists of numbers. The salinity and temperature choices are the exception,
 * because the selectors and the limit values take them from the caller, who passes the record's
 * current values. A new kind therefore has to be weighed in every list, since a number found in
 * none of them just falls to the default branch.
 */
#include "TiposTransporte1D.h"

#include "SchemaColumns.h"

#include <QCoreApplication>

#include <algorithm>
#include <initializer_list>

namespace {

bool em(int tipo, std::initializer_list<int> tipos)
{
    return std::find(tipos.begin(), tipos.end(), tipo) != tipos.end();
}

} // namespace

QString PrefixoPastaTransp1D(int tipo)
{
    return tipo == 0 ? QStringLiteral("ME1D") : QStringLiteral("SORVEL");
}

// Just two values depend on the kind, the salinity and temperature choices: kind 4 starts with 1
// and 0, kind 6 with 0 and 1, kinds 1 and 5 with both at 1, the others with both at 0.
std::vector<std::pair<const char*, QVariant>> ValoresNovoModeloTransp1D(int tipo)
{
    namespace C = col::MODTRANSP1D;
    // clang-format off
    return {
        {C::MT1MODODIFUSAOLONGITUDINAL, 1}, {C::MT1TIPEQUACAODIFUSIDADE, 1}, {C::MT1CTEDIFUSIVIDADEALFA, 1.0},
        {C::MT1MODOFILTRO, QStringLiteral("N")}, {C::MT1TERMOFILTRO, 1}, {C::MT1FORCAFILTRO, 0.5},
        {C::MT1TIPOCALCSALINIDADE, em(tipo, {1, 4, 5}) ? 1 : 0},
        {C::MT1TIPOCALCTEMPERATURA, em(tipo, {1, 5, 6}) ? 1 : 0},
        {C::MT1NUMPECLETMAX, 10.0}, {C::MT1VALORT90, 0.0},
        // The kinetics.
        {C::MT1ENERGIAESP, 1000.0}, {C::MT1KDBO, 0.5}, {C::MT1CALIBRATAXAREAERACAO, 1.0},
        {C::MT1FRACAODBODISSOLVIDO, 0.5}, {C::MT1DEMANDAO2SEDIMENTO, 1.0}, {C::MT1COEFDESOXIGENACAO, 0.2},
        {C::MT1TAXAREAERACAO, 0.0}, {C::MT1COEFMINERALINITROGENIO, 0.08}, {C::MT1FRACAONORGDISSOLV, 1.0},
        {C::MT1FRACAOMORTERESPFITONITORG, 0.5}, {C::MT1VELPRECIPFOSFOROINORG, 0.4},
        {C::MT1FRACMORTERESPFITOPRFOSORG, 0.5}, {C::MT1FRACAOPORGDISSOLVIDO, 0.85}, {C::MT1COEFMINERALIFOSFORO, 0.2},
        {C::MT1VELSEDFITO, 0.15}, {C::MT1TAXADESNITRIFICACAO, 0.09}, {C::MT1TAXANITRIFICACAO, 0.1},
        {C::MT1KNP, 2.0}, {C::MT1VELDEPSUBSTORG, 0.01}, {C::MT1OTIMOLUZ, 145.0},
        {C::MT1TAXAMEIASATPREFAMONIA, 50.0}, {C::MT1QTDOXIGENIOCONSUMIDA, 2.67}, {C::MT1CONSTMEIASATN, 25.0},
        {C::MT1CONSTMEIASATP, 20.0}, {C::MT1CONSTMEIASATCONSFOSF, 0.05}, {C::MT1CONSTMEIASATCONSFOSFINORG, 0.05},
        {C::MT1TAXAPERDAFITOPORRESPEXCRE, 0.2}, {C::MT1TAXACRESFITO, 2.0}, {C::MT1RELCARBONOCLORFILA, 10.0},
        {C::MT1TAXAPREDACAOZOOSOBREFITO, 10.0}, {C::MT1EFICPREDZOOSOBREFITO, 0.5}, {C::MT1TAXAPREDFITO, 0.5},
        {C::MT1RAZAONITCLOROFILAMAX, 12.0}, {C::MT1RAZAONITCLOROFILAMIN, 3.0},
        {C::MT1RAZAOFOSFOROCLOROFILAMAX, 5.0}, {C::MT1RAZAOFOSFOROCLOROFILAMIN, 0.5},
        {C::MT1TAXAPERDAZOOPORRESPEXCRE, 0.03}, {C::MT1PERDAZOOPORPREDACAO, 0.05},
        {C::MT1TXMORTENPREDFITO, 0.1}, {C::MT1TXMORTENPREDZOO, 0.01},
    };
    // clang-format on
}

std::vector<TEntradaSeletor1D> EntradasSeletor1D(TSeletorTransp1D seletor, int tipo, int calcSalinidade,
                                                 int calcTemperatura)
{
    using S = TTipoSubstancia;
    const bool ci = seletor == TSeletorTransp1D::CondInicial;
    // A constituent the model computes has its boundary values; one it holds
    // fixed (or takes from the coupled model) only its initial values.
    const auto calculo = [ci](int escolha) { return ci ? escolha != 2 : escolha == 1; };
    std::vector<TEntradaSeletor1D> r;
    // Entries keep the order of the calls below, which is the order the selector shows. Captions
    // are stored as marked source text, so translation is left to the reader of the entry.
    const auto poe = [&r](bool regra, S tag, const char* legenda) {
        if (regra)
            r.push_back({tag, legenda});
    };
    // By the test above, choice 0 is offered for the initial condition alone, choice 1 in both
    // selectors and choice 2 in neither.
    poe(calculo(calcSalinidade), S::Sal, QT_TRANSLATE_NOOP("Corvane", "&Salinidade (ups)"));
    poe(calculo(calcTemperatura), S::Temp, QT_TRANSLATE_NOOP("Corvane", "&Temperatura (°C)"));
    const bool odDbo = em(tipo, {1, 2});
    poe(odDbo, S::OD, QT_TRANSLATE_NOOP("Corvane", "&OD (mg/L)"));
    poe(odDbo, S::DBO, QT_TRANSLATE_NOOP("Corvane", "&DBO (mg/L)"));
    // The initial condition covers more kinds than the boundary: kind 2 offers ammonium and
    // nitrate there, but not at the boundary. Organic nitrogen below has one list for both.
    const bool nitrogenio = ci ? em(tipo, {1, 2, 3, 8, 9}) : em(tipo, {1, 3, 8});
    poe(nitrogenio, S::Amonia, QT_TRANSLATE_NOOP("Corvane", "&Amônio (mg/L)"));
    poe(nitrogenio, S::Nitrato, QT_TRANSLATE_NOOP("Corvane", "&Nitrato (mg/L)"));
    poe(em(tipo, {1, 3, 8}), S::NitOrg, QT_TRANSLATE_NOOP("Corvane", "Nitro&gênio Orgânico (mg/L)"));
    const bool fosforo = em(tipo, {1, 3, 7, 8});
    poe(fosforo, S::FosfInorg, QT_TRANSLATE_NOOP("Corvane", "Fósforo &Inorgânico (mg/L)"));
    poe(fosforo, S::FosfOrg, QT_TRANSLATE_NOOP("Corvane", "&Fósforo Orgânico (mg/L)"));
    // Kinds 2, 7 and 9 have plankton as an initial value without a boundary entry.
    const bool plancton = ci ? em(tipo, {1, 2, 3, 7, 8, 9}) : em(tipo, {1, 3, 8});
    poe(plancton, S::Zooplancton, QT_TRANSLATE_NOOP("Corvane", "&Zooplâncton (mg/L)"));
    poe(plancton, S::Clorofila, QT_TRANSLATE_NOOP("Corvane", "&Clorofila (μg/L)"));
    return r;
}

std::vector<TTipoSubstancia> LimitesVisiveis1D(int tipo, int calcSalinidade, int calcTemperatura)
{
    using S = TTipoSubstancia;
    // The generic tracer stands alone, so the two calculation choices are ignored for kind 0.
    if (tipo == 0)
        return {S::Euleriano};
    std::vector<S> r;
    const auto poe = [&r](bool regra, std::initializer_list<S> ts) {
        if (regra)
            for (S t : ts)
                r.push_back(t);
    };
    // Groups are appended in a fixed order and may combine. Kind 7 with salinity computed and
    // temperature fixed gives Sal, FosfOrg, FosfInorg; kind 9 with neither computed gives OD, DBO.
    poe(calcSalinidade == 1, {S::Sal});
    poe(calcTemperatura == 1, {S::Temp});
    poe(em(tipo, {1, 3, 8}), {S::Amonia, S::Nitrato, S::NitOrg, S::Clorofila, S::Zooplancton});
    poe(em(tipo, {1, 7, 8}), {S::FosfOrg, S::FosfInorg});
    poe(em(tipo, {1, 2, 9}), {S::OD, S::DBO});
    return r;
}

TPaginasTipo1D PaginasTipo1D(int tipo)
{
    // Filled by position, so the order must follow the struct: kinetics, salinity, temperature.
    // Kind 7 gives true, false, true, and kind 0 gives false, true, true.
    return {!em(tipo, {0, 4}), !em(tipo, {4, 5, 6, 7}), !em(tipo, {4, 5, 6})};
}
