// The one list of output columns per kind: the station and section headers,
// the graph's column of each value type, the sums and the water age.
#include "ColunasSaidaTransp1D.h"

#include <gtest/gtest.h>
#include <QStringList>

#include <cmath>

namespace {

using S = TTipoSubstancia;

QStringList nomes(const TColunasSaida1D& c)
{
    QStringList r;
    for (const TColunaSaida1D& x : c)
        r << x.nome;
    return r;
}

TEST(ColunasSaidaTransp1D, HeadersFollowTheKindAndTheComputedConstituents)
{
    struct Caso {
        TSaidaTransp1D saida;
        TOpcoesSaida1D o;
        const char* nome;
        const char* cabecalho;
    };
    const Caso casos[] = {
        // The generic kind keeps blanks in the station name; with water age a second column.
        {TSaidaTransp1D::TextoEstacoes, {0, 0, 0, false}, "Ponte A", ",CONC_ESTPonte A"},
        {TSaidaTransp1D::TextoEstacoes, {0, 0, 0, true}, "Ponte A", ",CONC_ESTPonte A,IDADAGUA_EST_Ponte A"},
        // Kind 5 without computed salinity: no salinity column in the station text...
        {TSaidaTransp1D::TextoEstacoes, {5, 0, 1, false}, "Ponte A", ",Temperatura_EST_Ponte_A"},
        // ...but the section text keeps it.
        {TSaidaTransp1D::TextoSecoes, {5, 0, 1, false}, "S 1", ",Conc_Salinidade_S 1,Conc_Temperatura_S 1"},
        {TSaidaTransp1D::TextoSecoes, {0, 0, 0, true}, "S1", ",CONCENTRACAO_S1,IDADEAGUA_S1"},
        {TSaidaTransp1D::TextoEstacoes, {9, 0, 0, false}, "E", ",OD_EST_E,Carbono_Orgânico_Dissolvido_EST_E"},
        {TSaidaTransp1D::TextoSecoes, {9, 0, 0, false}, "S", ",Conc_OD_S,Conc_COD_S,Conc_OD_ODSat_S"},
    };
    for (const Caso& c : casos) {
        const auto cols = ColunasSaidaTransp1D(c.saida, c.o);
        EXPECT_EQ(CabecalhoSaida1D(c.saida, c.o, cols, QString::fromUtf8(c.nome)), QString::fromUtf8(c.cabecalho))
            << "kind " << c.o.tipo;
    }
}

TEST(ColunasSaidaTransp1D, TablesHoldTheirFieldsInLayoutOrder)
{
    EXPECT_EQ(nomes(ColunasSaidaTransp1D(TSaidaTransp1D::TabelaResultado, {1, 1, 1})),
              QStringList({"CS", "CT", "CA", "CN", "CZ", "CNO", "CC", "NT", "NK", "CFI", "CFO", "FT", "COD", "CDBO",
                           "COD_ODsat"}));
    EXPECT_EQ(nomes(ColunasSaidaTransp1D(TSaidaTransp1D::TabelaEstacao, {1, 1, 1})),
              QStringList({"CS", "CT", "CA", "CN", "CZ", "CNO", "CC", "NK", "NT", "CFI", "CFO", "FT", "COD", "CDBO"}));
    // Kind 9: no DBO of its own; its organic carbon last.
    const auto k9 = ColunasSaidaTransp1D(TSaidaTransp1D::TabelaResultado, {9, 1, 1});
    EXPECT_EQ(nomes(k9), QStringList({"CS", "CT", "COD", "CDBO", "COD_ODsat", "CCOD"}));
    EXPECT_TRUE(k9[3].semValor);
    EXPECT_FALSE(k9[5].semValor);
    EXPECT_EQ(nomes(ColunasSaidaTransp1D(TSaidaTransp1D::TabelaEstacao, {0, 0, 0, true})), QStringList({"CS"}));
}

TEST(ColunasSaidaTransp1D, GraphColumnsComeFromTheSameList)
{
    // Kind 1, all computed: fifteen values per station in the data order.
    const auto k1 = ColunasSaidaTransp1D(TSaidaTransp1D::TextoEstacoes, {1, 1, 1});
    ASSERT_EQ(k1.size(), 15u);
    EXPECT_EQ(ColunaGraficoSaida1D(k1, 1, S::Sal), 5);
    EXPECT_EQ(ColunaGraficoSaida1D(k1, 1, S::ODSat), 9);
    EXPECT_EQ(ColunaGraficoSaida1D(k1, 2, S::Clorofila), 5 + 15 + 14);
    // Kind 8 lists chlorophyll before zooplankton; the file writes zooplankton first.
    const auto k8 = ColunasSaidaTransp1D(TSaidaTransp1D::TextoEstacoes, {8, 0, 0});
    EXPECT_EQ(ColunaGraficoSaida1D(k8, 1, S::Zooplancton) + 1, ColunaGraficoSaida1D(k8, 1, S::Clorofila));
    EXPECT_EQ(k8[static_cast<std::size_t>(ColunaGraficoSaida1D(k8, 1, S::Zooplancton) - 5)].fator, 1000);
    // Kind 5 without computed salinity: temperature of station i on 5 + (i − 1), salinity nowhere.
    const auto k5 = ColunasSaidaTransp1D(TSaidaTransp1D::TextoEstacoes, {5, 0, 1});
    EXPECT_EQ(ColunaGraficoSaida1D(k5, 1, S::Temp), 5);
    EXPECT_EQ(ColunaGraficoSaida1D(k5, 3, S::Temp), 7);
    EXPECT_EQ(ColunaGraficoSaida1D(k5, 1, S::Sal), 0);
    // ...while the section text keeps both: temperature of section 2 on column 8.
    const auto s5 = ColunasSaidaTransp1D(TSaidaTransp1D::TextoSecoes, {5, 0, 1});
    EXPECT_EQ(ColunaGraficoSaida1D(s5, 2, S::Temp), 8);
    // The generic kind with water age: concentration and age per station.
    const auto k0 = ColunasSaidaTransp1D(TSaidaTransp1D::TextoEstacoes, {0, 0, 0, true});
    EXPECT_EQ(ColunaGraficoSaida1D(k0, 2, S::Euleriano), 7);
    EXPECT_EQ(ColunaGraficoSaida1D(k0, 2, S::Euleriano, true), 8);
}

TEST(ColunasSaidaTransp1D, ValueTypesSumsAndWaterAge)
{
    EXPECT_EQ(SubstanciaItemTransp1D(9, QLatin1Char('D')), S::CarbonoOrganico);
    EXPECT_EQ(SubstanciaItemTransp1D(1, QLatin1Char('D')), S::DBO);
    EXPECT_EQ(SubstanciaItemTransp1D(1, QLatin1Char('X')), S::ODSat);
    EXPECT_THROW(SubstanciaItemTransp1D(1, QLatin1Char('Q')), std::out_of_range);

    const double partes[] = {1.5, 0.25, 2.0};
    EXPECT_DOUBLE_EQ(ValorFonte1D(FonteValor1D(S::NitrogenioKjeldahl), partes, 0), 1.75);
    EXPECT_DOUBLE_EQ(ValorFonte1D(FonteValor1D(S::NitrogenioTotal), partes, 0), 3.75);
    EXPECT_DOUBLE_EQ(ValorFonte1D(FonteValor1D(S::Amonia), partes, 0), 1.5);
    // OD minus saturation: about 9.1 mg/L saturate fresh water at 20 °C; altitude lowers it.
    const double od[] = {8.0, 20.0, 0.0};
    const double deficit = ValorFonte1D(FonteValor1D(S::ODSat), od, 0);
    EXPECT_NEAR(deficit, 8.0 - 9.09, 0.05);
    EXPECT_GT(ValorFonte1D(FonteValor1D(S::ODSat), od, 1000), deficit);
    EXPECT_EQ(CampoResultadoTransp1D(S::Euleriano), QStringLiteral("CONC"));
    EXPECT_EQ(CampoResultadoTransp1D(S::CarbonoOrganico), QStringLiteral("CONC_CARBORG"));
    EXPECT_THROW(CampoResultadoTransp1D(S::FosforoTotal), std::out_of_range);

    // One decade of decay is one T90; nothing left is three.
    EXPECT_NEAR(IdadeAgua1D(0.1, 3600), 3600, 1e-3);
    EXPECT_DOUBLE_EQ(IdadeAgua1D(0, 3600), 3 * 3600.0);
    EXPECT_DOUBLE_EQ(IdadeAgua1D(-1e-9, 100), 300);
    EXPECT_LT(IdadeAgua1D(2.0, 100), 0);
}

} // namespace
