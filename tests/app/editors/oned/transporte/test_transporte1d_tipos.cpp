// The kind rules of the 1D transport models: the entries of the two
// constituent selectors per kind and calculation choice, tagged with their
// substance, and the pages and defaults a kind gives.
#include "TiposTransporte1D.h"

#include <gtest/gtest.h>

namespace {

using S = TTipoSubstancia;

// Reduces the entries to their substances and keeps their order, so the comparisons below check
// the order of the selector as well as its contents.
std::vector<S> tags(TSeletorTransp1D s, int tipo, int sal, int temp)
{
    std::vector<S> r;
    for (const TEntradaSeletor1D& e : EntradasSeletor1D(s, tipo, sal, temp))
        r.push_back(e.tag);
    return r;
}

TEST(TiposTransporte1D, SelectorEntriesPerKindWithTheirDefaultCalculations)
{
    const auto F = TSeletorTransp1D::Fronteira;
    const auto C = TSeletorTransp1D::CondInicial;
    const std::vector<S> todos = {S::Sal,    S::Temp,      S::OD,      S::DBO,         S::Amonia,   S::Nitrato,
                                  S::NitOrg, S::FosfInorg, S::FosfOrg, S::Zooplancton, S::Clorofila};
    const std::vector<S> nitrogenio = {S::Amonia,  S::Nitrato,     S::NitOrg,   S::FosfInorg,
                                       S::FosfOrg, S::Zooplancton, S::Clorofila};
    struct Caso {
        int tipo;
        std::vector<S> fronteira, condInicial;
    };
    // The default choices: salinity computed for kinds 1, 4, 5, temperature
    // for 1, 5, 6; fixed otherwise, so only the initial condition lists them.
    const Caso casos[] = {
        {1, todos, todos},
        {2, {S::OD, S::DBO}, {S::Sal, S::Temp, S::OD, S::DBO, S::Amonia, S::Nitrato, S::Zooplancton, S::Clorofila}},
        {3, nitrogenio,
         [&] {
             // The two fixed quantities come before the seven of the boundary list, which makes
             // nine entries.
             std::vector<S> v{S::Sal, S::Temp};
             v.insert(v.end(), nitrogenio.begin(), nitrogenio.end());
             return v;
         }()},
        {4, {S::Sal}, {S::Sal, S::Temp}},
        {7, {S::FosfInorg, S::FosfOrg}, {S::Sal, S::Temp, S::FosfInorg, S::FosfOrg, S::Zooplancton, S::Clorofila}},
        {9, {}, {S::Sal, S::Temp, S::Amonia, S::Nitrato, S::Zooplancton, S::Clorofila}},
    };
    for (const Caso& c : casos) {
        const auto valores = ValoresNovoModeloTransp1D(c.tipo);
        // The value -1 is none of the choices 0, 1 and 2 used in these tests; it remains only if
        // the kind's defaults leave the column out.
        int sal = -1, temp = -1;
        for (const auto& [coluna, valor] : valores) {
            // The column names are plain character pointers, so they are wrapped to compare their
            // text and not their addresses.
            if (QLatin1String(coluna) == QLatin1String("MT1TIPOCALCSALINIDADE"))
                sal = valor.toInt();
            if (QLatin1String(coluna) == QLatin1String("MT1TIPOCALCTEMPERATURA"))
                temp = valor.toInt();
        }
        EXPECT_EQ(tags(F, c.tipo, sal, temp), c.fronteira) << "boundary selector, kind " << c.tipo;
        EXPECT_EQ(tags(C, c.tipo, sal, temp), c.condInicial) << "initial-condition selector, kind " << c.tipo;
    }
}

TEST(TiposTransporte1D, CalculationChoicesDecideSalinityAndTemperature)
{
    const auto F = TSeletorTransp1D::Fronteira;
    const auto C = TSeletorTransp1D::CondInicial;
    // Taken from the coupled model: neither selector; fixed: the initial
    // condition only; computed: both.
    EXPECT_EQ(tags(F, 5, 2, 1), std::vector<S>({S::Temp}));
    // Salinity with choice 2 is dropped from both selectors, while the computed temperature stays
    // in both.
    EXPECT_EQ(tags(C, 5, 2, 1), std::vector<S>({S::Temp}));
    EXPECT_EQ(tags(F, 5, 0, 0), std::vector<S>());
    // Here salinity is fixed and stays in the initial condition, while temperature comes from the
    // coupled model and drops out.
    EXPECT_EQ(tags(C, 5, 0, 2), std::vector<S>({S::Sal}));
    const auto entradas = EntradasSeletor1D(C, 3, 0, 0);
    // Both quantities are fixed, so Sal and Temp come before the seven substances of kind 3: 2 + 7
    // = 9. Index 3 is therefore Nitrato, after Sal, Temp and Amonia.
    ASSERT_EQ(entradas.size(), 9u);
    EXPECT_EQ(entradas[3].tag, S::Nitrato);
    // The ampersand belongs to the caption: Qt turns it into the keyboard shortcut of the button
    // or label.
    EXPECT_STREQ(entradas[3].legenda, "&Nitrato (mg/L)");
}

TEST(TiposTransporte1D, PagesOfEachKind)
{
    EXPECT_FALSE(PaginasTipo1D(0).reacoesCineticas);
    EXPECT_FALSE(PaginasTipo1D(4).reacoesCineticas);
    EXPECT_TRUE(PaginasTipo1D(2).reacoesCineticas);
    // The two flags are independent: kind 7 locks the salinity but leaves the temperature open.
    EXPECT_FALSE(PaginasTipo1D(7).salinidadeEditavel);
    EXPECT_TRUE(PaginasTipo1D(7).temperaturaEditavel);
    EXPECT_TRUE(PaginasTipo1D(1).salinidadeEditavel);
}

} // namespace

namespace {

TEST(TiposTransporte1D, LimitSubPagesOfEachKindAndCalculationChoice)
{
    using S = TTipoSubstancia;
    struct Caso {
        int tipo, sal, temp;
        std::vector<S> esperado;
    };
    // Only choice 1, computed, gives salinity or temperature a limit page; 0 and 2 both hide it,
    // as kind 5 with 2 and 0 shows by having none. Kind 0 has its single page whatever the choices
    // are. The order matters and is not that of the selectors: FosfOrg precedes FosfInorg, and OD
    // and DBO come last.
    const Caso casos[] = {
        {0, 1, 1, {S::Euleriano}},
        {1,
         1,
         0,
         {S::Sal, S::Amonia, S::Nitrato, S::NitOrg, S::Clorofila, S::Zooplancton, S::FosfOrg, S::FosfInorg, S::OD,
          S::DBO}},
        {2, 0, 1, {S::Temp, S::OD, S::DBO}},
        {5, 1, 1, {S::Sal, S::Temp}},
        {5, 2, 0, {}},
        {7, 0, 0, {S::FosfOrg, S::FosfInorg}},
        {9, 0, 0, {S::OD, S::DBO}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(LimitesVisiveis1D(c.tipo, c.sal, c.temp), c.esperado) << "kind " << c.tipo;
}

} // namespace
