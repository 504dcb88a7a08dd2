// The transport editor's tables without a window: the substance tabs each
// kind shows, the concentration-type vocabularies and their substances, the
// values of a new row, the folder names a model may take and the places the
// error codes point to.
#include "AbasSubstancia.h"
#include "RotasErroTransporte.h"
#include "SubstanciaTipoConc.h"
#include "TiposModeloTransporte.h"
#include "ValoresPadraoTransporte.h"

#include <QTabBar>

#include <gtest/gtest.h>

namespace {

// The visible tabs of a tab row as a string of indexes ("0 1 4").
QString visiveis(const QTabBar& t)
{
    QStringList l;
    // A hidden tab keeps its index in a QTabBar, so the string gives positions in the full row,
    // not ranks among the visible tabs. With no tab visible it is empty.
    for (int i = 0; i < t.count(); ++i)
        if (t.isTabVisible(i))
            l << QString::number(i);
    return l.join(QLatin1Char(' '));
}

// Scans the column/value pairs in order and returns the first whose name matches without regard to
// case. An absent column yields an invalid QVariant, which reads as an empty string and so fails
// the comparisons with text below.
QVariant valor(const std::vector<std::pair<QString, QVariant>>& v, const char* coluna)
{
    for (const auto& [c, x] : v)
        if (c.compare(QLatin1String(coluna), Qt::CaseInsensitive) == 0)
            return x;
    return {};
}

} // namespace

TEST(AbasSubstancia, EachKindShowsItsTabsAndSelectsTheFirstShown)
{
    // Value-initialized: the flag is false and both strings are null. The other two records set
    // the flag and give both strings the same code, so these cases do not tell one string from the
    // other.
    const TCalculoSubstancias semLinha{};
    const TCalculoSubstancias mqaAcoplado{true, QStringLiteral("2"), QStringLiteral("2")};
    const TCalculoSubstancias constantes{true, QStringLiteral("0"), QStringLiteral("0")};
    const struct {
        int tipo;
        // Points at the records above, which must stay alive for as long as the table is used.
        const TCalculoSubstancias* calculo;
        const char* contorno;
        const char* fluxo;
    } casos[] = {
        {1, &semLinha, "0 1 2 3 4 5 6 7 8 9 10", "0 1 2 3 4 5 6 7 8 9 10"},
        {2, &semLinha, "0 1 2 3 4 5 9 10", "2 3"},
        {3, &semLinha, "0 1 2 4 5 6 9 10", "4 5 6 9 10"},
        {4, &semLinha, "0", "0"},
        {5, &semLinha, "0 1", "0 1"},
        {6, &semLinha, "0 1", "1"},
        {7, &semLinha, "1 7 8 9 10", "7 8"},
        {8, &semLinha, "0 1 2 4 5 6 7 8 9 10", "4 5 6 7 8 9 10"},
        {9, &semLinha, "0 1 2 4 5 9 10 11", "2 11"},
        // (s) and (t): the boundaries drop salinity and temperature taken
        // from the coupled quality model ("2"); the fluxes keep them only
        // when computed by the model ("1").
        {1, &mqaAcoplado, "2 3 4 5 6 7 8 9 10", "2 3 4 5 6 7 8 9 10"},
        {5, &constantes, "0 1", ""},
        {9, &mqaAcoplado, "2 4 5 9 10 11", "2 11"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        // New tab rows for each case, so that tabs hidden for one kind cannot affect the next.
        QTabBar contorno, fluxo;
        // The row must be built before it is adjusted, since the adjusting calls work on tabs that
        // already exist. True means that the kind has a tab row to show; kinds 0 and 20, tested
        // below, return false.
        ASSERT_TRUE(MontaAbasSubstancia(&contorno, c.tipo));
        MontaAbasSubstancia(&fluxo, c.tipo);
        AjustaAbasContorno(&contorno, c.tipo, *c.calculo);
        AjustaAbasFluxo(&fluxo, c.tipo, *c.calculo);
        EXPECT_EQ(visiveis(contorno), QString::fromLatin1(c.contorno));
        EXPECT_EQ(visiveis(fluxo), QString::fromLatin1(c.fluxo));
        // The first index in the expected list is the tab that must be current: "1 7 8 9 10" gives
        // 1 and "2 3 4 5 6 7 8 9 10" gives 2. No boundary list in the table is empty, so there is
        // a number to read.
        const QString primeira = QString::fromLatin1(c.contorno).section(QLatin1Char(' '), 0, 0);
        EXPECT_EQ(contorno.currentIndex(), primeira.toInt());
    }
    // None of the first eleven shown: the last one is selected.
    QTabBar t;
    MontaAbasSubstancia(&t, 5);
    AjustaAbasFluxo(&t, 5, constantes);
    // The table's case for kind 5 with these constants expects no visible flux tab at all, so the
    // current tab here, 11, is itself a hidden one.
    EXPECT_EQ(t.currentIndex(), 11);
}

TEST(AbasSubstancia, KindsZeroAndTwentyCarryOneUncaptionedTabWithoutTheTabRow)
{
    for (int tipo : {0, 20}) {
        QTabBar t;
        EXPECT_FALSE(MontaAbasSubstancia(&t, tipo));
        ASSERT_EQ(t.count(), 1);
        EXPECT_TRUE(t.tabText(0).isEmpty());
        EXPECT_TRUE(t.isHidden());
        // Adjusting must also cope with the one-tab row of these kinds, leaving tab 0 current.
        AjustaAbasContorno(&t, tipo, {});
        EXPECT_EQ(t.currentIndex(), 0);
    }
    QTabBar t;
    MontaAbasSubstancia(&t, 3);
    ASSERT_EQ(t.count(), 12);
    EXPECT_EQ(t.tabText(10), QString::fromUtf8("&Zooplâncton (mg/L)"));
    EXPECT_EQ(t.tabText(11), QStringLiteral("&COD (mg/L)"));
    // The substance table is indexed by tab position: entry 11 belongs to the COD tab checked
    // above. Entry 12 lies past the twelve tabs (0 to 11) and holds the Eulerian substance.
    EXPECT_EQ(AbaParaSubstancia[11], TTipoSubstancia::CarbonoOrganico);
    EXPECT_EQ(AbaParaSubstancia[12], TTipoSubstancia::Euleriano);
}

TEST(TiposConc, VocabulariesByKindAndTheSubstanceOfEachEntry)
{
    const struct {
        int tipo;
        const char *sal, *temp;
        // Compared as a whole list, so order counts: the salinity/temperature vocabulary comes
        // before the kind's own group. For kind 3, "1" and "0" give TPSAL and then TPNIT_BIO; for
        // kind 9, two "0" leave just TPOD_COD.
        QStringList tipos;
    } casos[] = {
        {1, "1", "1", {"TPTODOS"}}, // kind 1 has no salinity/temperature pre-list
        {2, "1", "1", {"TPSAL_TEMP", "TPOD_DBO"}},
        {3, "1", "0", {"TPSAL", "TPNIT_BIO"}},
        {8, "0", "1", {"TPTEMP", "TPFOS_NIT"}},
        {9, "0", "0", {"TPOD_COD"}},
        {5, "1", "1", {"TPSAL_TEMP"}}, // kinds 4 to 7: their groups are not editable
        {10, "0", "0", {"TPTODOS"}},   // kind 10 lists every constituent
        {0, "1", "1", {}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(VocabulariosTipoConc(c.tipo, QLatin1String(c.sal), QLatin1String(c.temp)), c.tipos) << c.tipo;

    // Each row is a description followed by its code. The third row's code, Q, matches no
    // substance.
    const std::vector<TLinhaTipoConc> linhas = {{QStringLiteral("OD"), QStringLiteral("O")},
                                                {QStringLiteral("COD"), QStringLiteral("DO")},
                                                {QStringLiteral("?"), QStringLiteral("Q")},
                                                {QStringLiteral("Fósforo Total"), QStringLiteral("FT")}};
    // The two result lists run in parallel, so a dropped row must leave both: four rows go in, and
    // three descriptions and three substances come out.
    const TTiposConc kind9 = MontaTiposConc(9, linhas);
    EXPECT_EQ(kind9.descricoes, (QStringList{"OD", "COD", QString::fromUtf8("Fósforo Total")}))
        << "a code whose letter names no substance is left out";
    EXPECT_EQ(kind9.substancias, (std::vector<TTipoSubstancia>{TTipoSubstancia::OD, TTipoSubstancia::CarbonoOrganico,
                                                               TTipoSubstancia::FosfOrg}));
    // The code alone does not decide the substance: "DO" is organic carbon for kind 9 but BOD for
    // kind 2. Index 1 is that row only while the OD row before it is kept.
    EXPECT_EQ(MontaTiposConc(2, linhas).substancias[1], TTipoSubstancia::DBO) << "kind 2 reads D as BOD";
    // These kinds ignore the rows passed in: the same four rows give a single Eulerian entry.
    for (int tipo : {0, 20}) {
        const TTiposConc t = MontaTiposConc(tipo, linhas);
        EXPECT_EQ(t.descricoes, QStringList{QStringLiteral("Euleriano")});
        EXPECT_EQ(t.substancias, std::vector<TTipoSubstancia>{TTipoSubstancia::Euleriano});
    }
}

TEST(ValoresPadrao, ANewRowTakesTheValuesOfItsKind)
{
    // Among these kinds, only 4 starts with a Peclet limit of 1 instead of 50. The salinity and
    // temperature flags cover all four combinations: kind 5 sets both, kind 2 neither, kind 6
    // temperature alone, and the rest salinity alone.
    const struct {
        int tipo;
        double peclet;
        const char *sal, *temp;
    } casos[] = {{0, 50, "1", "0"}, {4, 1, "1", "0"},   {6, 50, "0", "1"},
                 {5, 50, "1", "1"}, {20, 50, "1", "0"}, {2, 50, "0", "0"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        // The second argument is the study, which must come back in ESTID.
        const auto v = ValoresPadraoTransporte(c.tipo, 7);
        EXPECT_DOUBLE_EQ(valor(v, "MT2NUMPECLETMAX").toDouble(), c.peclet);
        EXPECT_EQ(valor(v, "MT2TIPOCALCSALINIDADE").toString(), QLatin1String(c.sal));
        EXPECT_EQ(valor(v, "MT2TIPOCALCTEMPERATURA").toString(), QLatin1String(c.temp));
        EXPECT_EQ(valor(v, "MT2TIPOMODELO").toInt(), c.tipo);
        EXPECT_EQ(valor(v, "ESTID").toInt(), 7);
        // A new row starts as not verified, the state that a failed verification also leaves.
        EXPECT_EQ(valor(v, "MT2ESTADOEXECUCAO").toString(), QStringLiteral("NT"));
        EXPECT_DOUBLE_EQ(valor(v, "MT2VELEROSAO").toDouble(), 5e-7);
        EXPECT_EQ(valor(v, "MT2CICLOVELOCIDADE").toString(), QStringLiteral("F"));
    }
}

TEST(Tipos, CaptionRunningLabelHelpAndFolderPrefixOfEachKind)
{
    EXPECT_EQ(TituloJanelaTransporte(0), QStringLiteral("Corvane 12 ME - Modelos de Transporte Euleriano"));
    EXPECT_EQ(TituloJanelaTransporte(7), QString::fromUtf8("Corvane 12 MQA - Modelos de Qualidade de Água"));
    EXPECT_EQ(TituloJanelaTransporte(20),
              QStringLiteral("Corvane 12 MSC - Modelos de Transporte Sedimentos Coesivos ou SST"));
    EXPECT_EQ(RotuloExecutandoTransporte(20), QStringLiteral("Executando Modelo de Transporte de Sedimentos Coesivos"));
    EXPECT_EQ(RotuloExecutandoTransporte(10), QString::fromUtf8("Executando Modelo de Qualidade de Água"));
    EXPECT_EQ(RotuloExecutandoTransporte(0), QStringLiteral("Executando Modelo de Transporte Euleriano"));
    EXPECT_EQ(ContextoAjudaTransporte(20), 6);
    EXPECT_EQ(ContextoAjudaTransporte(3), 4);
    // The prefix goes before the model's number in the results folder, as in MTE23 for model 23.
    EXPECT_EQ(PrefixoDiretorio(0), QStringLiteral("MTE"));
    EXPECT_EQ(PrefixoDiretorio(20), QStringLiteral("MSC"));
    EXPECT_EQ(PrefixoDiretorio(10), QStringLiteral("MQA"));
    // The names are C strings, so their text is compared and not their addresses. Kinds 0 and 20
    // share one window class.
    EXPECT_STREQ(ClasseJanelaTransporte(0), "TfrmModelotransporte2dh");
    EXPECT_STREQ(ClasseJanelaTransporte(20), "TfrmModelotransporte2dh");
    EXPECT_STREQ(ClasseJanelaTransporte(9), "TfrmModeloEuleriano");
}

TEST(RotasErro, TheTableHasEveryCodeOnceAndTheBoundaryFamiliesOfTheModels)
{
    const auto& t = RotasErroTransporte();
    EXPECT_EQ(t.size(), 182u);
    // Comparing neighbours is enough: if each code is strictly below the next, the whole table is
    // sorted and no code can repeat.
    for (size_t i = 1; i < t.size(); ++i)
        EXPECT_LT(t[i - 1].codigo, t[i].codigo) << "code " << t[i].codigo << " twice or out of order";
    // The boundary families list zooplankton before nitrate and oxygen
    // before BOD; the initial-condition and infiltration families the reverse.
    const struct {
        // The tab cannot be worked out from the code by an offset: codes 42 and 43 lead to tabs 10
        // and 5. A null tab row goes with tab -1, for controls that are on no substance tab.
        int codigo;
        const char* abas;
        int aba;
        const char* controle;
    } casos[] = {
        {42, "tbcFronteira", 10, "txtIntTempoFrontTerra"},
        {43, "tbcFronteira", 5, "txtIntTempoFrontTerra"},
        {47, "tbcFronteira", 2, "txtIntTempoFrontTerra"},
        {253, "tbcFronteira", 10, "txtIntervalodeTempoFA"},
        {259, "tbcFronteira", 3, "txtIntervalodeTempoFA"},
        {52, "tbcFonte", 5, "txtIntervaloTempoTE"},
        {104, "tbcCondicaoInicial", 5, "grdCondicaoInicial"},
        {109, "tbcCondicaoInicial", 3, "grdCondicaoInicial"},
        {235, "tbcInfiltracao", 6, "grdEstacaoPermEsp"},
        {11, nullptr, -1, "txtConcMinTemp"},
        {260, nullptr, -1, "txtsubDiretorio"},
    };
    for (const auto& c : casos) {
        const TRotaErro* r = RotaErro(c.codigo);
        // Stops the test on a missing route, because the checks after it dereference the pointer.
        ASSERT_NE(r, nullptr) << c.codigo;
        EXPECT_STREQ(r->controle, c.controle) << c.codigo;
        EXPECT_EQ(r->aba, c.aba) << c.codigo;
        if (c.abas)
            EXPECT_STREQ(r->abas, c.abas) << c.codigo;
        else
            EXPECT_EQ(r->abas, nullptr) << c.codigo;
    }
    // The loop has already shown that 235 has a route, so it can be dereferenced here. Besides its
    // substance tab, this route names a page to open.
    EXPECT_STREQ(RotaErro(235)->folhas[0], "tabFluxoEsp");
    // Codes without a route must give null and not a neighbour's entry. The list takes in zero, a
    // negative code, gaps inside the range, 261 just after the routed 260, and a code far beyond.
    for (int semRota : {0,   -3,  71,  95,  99,  112, 119, 123, 129, 137, 139, 141, 149,
                        161, 169, 181, 189, 201, 209, 221, 229, 241, 249, 261, 1000})
        EXPECT_EQ(RotaErro(semRota), nullptr) << semRota;
}
