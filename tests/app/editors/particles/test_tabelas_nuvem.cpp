// The cloud tables of the results page: the particles of the focused time
// with the absorbed ones, the extent per origin, the settled mass per cell,
// the refusals without a focused time and the time unit of the grid.
#include "NuvemFixture.h"

#include "GrupoProbabilidadeML.h"
#include "ResultDataSource.h"
#include "TabelasNuvemML.h"
#include "TfrmDriftan.h"

#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>

namespace drifttest {
namespace {

// Runs the window's cloud handlers over a small set of written particles and compares what they
// produce. SetUp stores the clouds, the absorbed particles and the settled mass; janela() then
// opens the window and hooks its show callback, so each table shown leaves its title and number in
// `mostrados`, while its rows are loaded back from result.cds. The handlers work on the row
// focused in vieNuvem, so a test selects one before it clicks. The limits are also checked without
// the window, straight from the result folder.
class TabelasNuvem : public NuvemTest {
protected:
    void modelos() override
    {
        NuvemTest::modelos();
        // Ten divisions over 100 to 200 and five over 0 to 50 make every cell 10 by 10; the
        // settled-cell test depends on these figures.
        exec(
            QStringLiteral("UPDATE MODELOLAGRANGEANO SET MTLGRADESEDMINX=100, MTLGRADESEDMAXX=200, "
                           "MTLGRADESEDMINY=0, MTLGRADESEDMAXY=50, MTLGRADESEDNUMDIVX=10, MTLGRADESEDNUMDIVY=5"));
    }
    void SetUp() override
    {
        NuvemTest::SetUp();
        // A second time, so that the listing has two rows and 600 s is row 1, not the default
        // first one.
        escreveNuvem(0, {{11, -3, 1, 1, 0}});
        // Id 11 comes back after 12, so a reader has to merge separate runs of one id, and 999
        // belongs to no known source. The last figure is the lifetime in seconds.
        escreveNuvem(
            600,
            {{11, -1, 1, 1, 600}, {11, -2, 4, 1, 600}, {12, 5, -7, 2, 300}, {11, -9, 2, 1, 1200}, {999, 0, 0, 1, 0}});
        // The last figure is the moment of absorption in milliseconds: 600000 is just within 600 s
        // and 600001 just past it, so only the first may join the table of that time.
        escreveFora({{12, 1, 2, 3, 7200, 600000}, {11, 4, 5, 6, 7200, 600001}});
        escreveSed(600, {{1, 1, 3}});
    }
    TfrmDriftan& janela()
    {
        TfrmDriftan& w = abre();
        w.aoMostrarResultado = [this](const QString& t, int tipo) { mostrados.emplace_back(t, tipo); };
        return w;
    }
    static corvane::ClientDataSet* tabela(corvane::ClientDataSet& ds, const QString& arquivo)
    {
        ds.loadFromFile(arquivo);
        return &ds;
    }
    // The cloud table and the settled grid are both read from this one file, so load it right
    // after the click being checked.
    QString resultado() const { return rascunho() + QStringLiteral("/result.cds"); }
    std::vector<std::pair<QString, int>> mostrados;
};

TEST_F(TabelasNuvem, LimitsPerStoredIdInFirstSeenOrder)
{
    const std::vector<TLimiteNuvem> l = LimitesNuvemPorFonte(nuvem.resultados, 600);
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0].fonte, 11) << "the stored id, not the source's number";
    EXPECT_EQ(l[0].minx, -9) << "the second run of 11 extends the first record";
    // Bounds started at zero would give 0 here and for the y of 12; they must start from a
    // particle's own coordinates.
    EXPECT_EQ(l[0].maxx, -1) << "a cloud at negative x";
    EXPECT_EQ(l[0].miny, 1);
    EXPECT_EQ(l[0].maxy, 4);
    EXPECT_EQ(l[1].fonte, 12);
    EXPECT_EQ(l[1].maxy, -7);
    EXPECT_EQ(l[2].fonte, 999);
}

TEST_F(TabelasNuvem, CloudTableWithAbsorbedParticlesThroughTheWindow)
{
    TfrmDriftan& w = janela();
    ASSERT_EQ(w.fonteNuvem->RecordCount(), 2);
    // The probability group follows the cloud results.
    EXPECT_FALSE(w.grpModProbabilistico->testAttribute(Qt::WA_ForceDisabled));
    // Qt sets this attribute on a widget that was itself disabled, not on one greyed through its
    // parent, so the check is about the group alone.
    w.HabilitaResultadosNuvem(false);
    EXPECT_TRUE(w.grpModProbabilistico->testAttribute(Qt::WA_ForceDisabled));
    w.HabilitaResultadosNuvem(true);
    w.vieNuvem->selectRow(1);
    w.btnveNUvemClick();
    ASSERT_EQ(mostrados.size(), 1u);
    EXPECT_EQ(mostrados[0].second, 9);
    EXPECT_TRUE(mostrados[0].first.startsWith(QStringLiteral("Resultado do tempo 600")));
    corvane::ClientDataSet ds;
    ds.loadFromFile(resultado());
    ASSERT_EQ(ds.rowCount(), 6u) << "five particles and one absorbed by 600 s";
    const int reg = ds.fieldIndex("REG"), fonte = ds.fieldIndex("FONTE"), vida = ds.fieldIndex("TEMPO_VIDA"),
              abs = ds.fieldIndex("ABSORVIDA");
    EXPECT_EQ(ds.integerAt(0, reg), 1);
    // This table turns the stored id 11 into source number 7, and 12 into 8 further down, unlike
    // the limits, which keep the ids.
    EXPECT_EQ(ds.integerAt(0, fonte), 7);
    // Row 3 is the later run of id 11: 1200 s become a third of an hour.
    EXPECT_EQ(ds.floatAt(3, vida), 1200.0 / 3600);
    EXPECT_EQ(ds.integerAt(4, reg), 5);
    EXPECT_EQ(ds.integerAt(4, fonte), 999) << "an unknown id keeps its number";
    // Null and 0 mean different things here: a particle of the cloud stores 0, the absorbed row
    // leaves the field null, so both are checked.
    EXPECT_FALSE(ds.isNullAt(4, abs));
    EXPECT_EQ(ds.integerAt(4, abs), 0);
    EXPECT_EQ(ds.integerAt(5, reg), 0);
    EXPECT_EQ(ds.integerAt(5, fonte), 8);
    EXPECT_EQ(ds.floatAt(5, vida), 2.0);
    EXPECT_TRUE(ds.isNullAt(5, abs));

    // The limits dialog of the same time.
    QStringList linhas;
    // Stands in for running the dialog, so the handler returns without waiting for a user; column
    // 2 holds the largest x, -1 for id 11.
    w.executaDialogoLimites = [&](QDialog& d) {
        linhas << d.windowTitle();
        auto* g = d.findChild<QTableWidget*>(QStringLiteral("vieLimiteNuvem"));
        for (int r = 0; r < g->rowCount(); ++r)
            linhas << g->item(r, 0)->text() + QLatin1Char(' ') + g->item(r, 2)->text();
    };
    w.btnLimitesNuvemClick();
    EXPECT_EQ(linhas,
              (QStringList{QStringLiteral("Limites das nuvens por fonte de origem, no tempo 600."),
                           QStringLiteral("11 -1.0000"), QStringLiteral("12 5.0000"), QStringLiteral("999 0.0000")}));
}

TEST_F(TabelasNuvem, SettledCellsAtTheCentresOfTheModelGrid)
{
    TfrmDriftan& w = janela();
    w.vieNuvem->selectRow(1);
    w.btmMostraGradeClick();
    ASSERT_EQ(mostrados.size(), 1u);
    EXPECT_EQ(mostrados[0].second, 28);
    corvane::ClientDataSet ds;
    ds.loadFromFile(resultado());
    ASSERT_EQ(ds.rowCount(), 1u);
    // Cell (1, 1) counts from one: 100 + 10 / 2 = 105 and 0 + 10 / 2 = 5.
    EXPECT_EQ(ds.floatAt(0, ds.fieldIndex("PX")), 105);
    EXPECT_EQ(ds.floatAt(0, ds.fieldIndex("PY")), 5);
    EXPECT_EQ(ds.floatAt(0, ds.fieldIndex("MASSA")), 3);
}

TEST_F(TabelasNuvem, WithoutAFocusedTimeEachTableRefuses)
{
    TfrmDriftan& w = janela();
    w.ZeraGradesResultado();
    // Gives the refusal's text, or an empty string when nothing is thrown, so a handler that goes
    // on fails the comparison. Every return must be a QString for the lambda's type to be deduced.
    const auto recusa = [](auto&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return QString();
    };
    EXPECT_EQ(recusa([&] { w.btnveNUvemClick(); }), QStringLiteral("Selecione um tempo para mostrar a tabela."));
    EXPECT_EQ(recusa([&] { w.btnLimitesNuvemClick(); }), QStringLiteral("Selecione um tempo para mostrar a tabela."));
    EXPECT_EQ(recusa([&] { w.btmMostraGradeClick(); }),
              QStringLiteral("Selecione um tempo para mostrar a grade de sedimentação."));
    // The refusal has to come before the show callback, not after it.
    EXPECT_TRUE(mostrados.empty());
}

TEST_F(TabelasNuvem, ListingShowsOneTimeColumn)
{
    TfrmDriftan& w = janela();
    EXPECT_FALSE(w.vieNuvem->isColumnHidden(0));
    for (int c = 1; c < 4; ++c)
        EXPECT_TRUE(w.vieNuvem->isColumnHidden(c)) << c;
    // setChecked emits toggled but not clicked, so the column switch must follow the toggled
    // state.
    w.findChild<QRadioButton*>(QStringLiteral("rgrDiasNuvem"))->setChecked(true);
    EXPECT_TRUE(w.vieNuvem->isColumnHidden(0));
    EXPECT_FALSE(w.vieNuvem->isColumnHidden(2));
}

} // namespace
} // namespace drifttest
