// Residence time and boom volumes: the table and the map data file (a
// decimal point in any number format), the top of the scale, one map per
// region with one colour scale, and the volumes retained by a boom.
#include "NuvemFixture.h"

#include "ComposicaoMapa.h"
#include "ContourLayer.h"
#include "DelphiFormat.h"
#include "DialogoIsolinhaML.h"
#include "MapProgram.h"
#include "MapViewer.h"
#include "MessageDlg.h"
#include "PaginaBarreiraML.h"
#include "PlotDocument.h"
#include "TempoResidenciaML.h"
#include "TfrmDriftan.h"

#include <QCheckBox>
#include <QRadioButton>

namespace drifttest {
namespace {

// Runs the window's residence and boom results against a map server held in the test's own
// process, so that drawn maps can be inspected as objects. SetUp connects a TAppSurfer to that
// server, hands it to the module and routes message boxes into a list; TearDown undoes this before
// the base fixture goes. Tests write the engine's result files themselves, then either call the
// reading functions directly or press the window's buttons.
class Residencia : public NuvemTest {
protected:
    void SetUp() override
    {
        NuvemTest::SetUp();
        auto s = std::make_unique<TAppSurfer>(corvane::MapServerFactory{nullptr, nullptr, [this] { return servidor; }});
        s->Connect(true, false);
        DefineSurferDoModulo(std::move(s));
        // Each box is answered with OK at once, so that none waits for a user; its text is kept
        // for the checks.
        corvane::setMessageBoxHook([this](const corvane::MessageRequest& r) {
            caixas << r.text;
            return int(mrOk);
        });
    }
    void TearDown() override
    {
        // The hook and the connection's factory both capture this fixture, so they must be dropped
        // before it is destroyed.
        corvane::setMessageBoxHook({});
        DefineSurferDoModulo(nullptr);
        delete corvane::MapViewer::forApplication(servidor); // the viewer the connection opened
        NuvemTest::TearDown();
    }
    // Records (region, x, y, seconds).
    void escreveResidencia(const std::vector<std::tuple<int, double, double, double>>& rs)
    {
        // The setters below address fields by position, so the order of the definitions must stay
        // region, x, y, time.
        corvane::ClientDataSet ds;
        ds.addFieldDef(QStringLiteral("REGIAO"), corvane::FieldType::Integer);
        for (const char* c : {"POSICAOX", "POSICAOY", "TEMPORESIDENCIA"})
            ds.addFieldDef(QString::fromLatin1(c), corvane::FieldType::Double);
        ds.createDataSet();
        // The rows must exist before their values can be set by index.
        ds.appendRows(rs.size());
        for (std::size_t r = 0; r < rs.size(); ++r) {
            ds.setIntegerAt(r, 0, std::get<0>(rs[r]));
            ds.setFloatAt(r, 1, std::get<1>(rs[r]));
            ds.setFloatAt(r, 2, std::get<2>(rs[r]));
            ds.setFloatAt(r, 3, std::get<3>(rs[r]));
        }
        ds.saveToFile(nuvem.resultados + QStringLiteral("/TEMPORESIDENCIA.CDS"));
    }
    // A 5 x 5 patch of points of region `regiao` from (x0, 0), times up to `t`.
    static void patch(std::vector<std::tuple<int, double, double, double>>& rs, int regiao, double x0, double t)
    {
        // Times rise along the diagonal from t/9 at the first corner to t at the opposite one,
        // where i + j + 1 = 9. With t = 7200 they go from 800 to 7200 s. The patch spans 8 units
        // in x, so patches starting at 0 and 20 do not overlap.
        for (int i = 0; i < 5; ++i)
            for (int j = 0; j < 5; ++j)
                rs.emplace_back(regiao, x0 + 2.0 * i, 2.0 * j, t * (i + j + 1) / 9);
    }
    // One server for the whole test: the factory returns this same object at each connection, so a
    // reconnection still finds the documents drawn before.
    std::shared_ptr<corvane::MapApplication> servidor = std::make_shared<corvane::MapApplication>();
    QStringList caixas;
};

TEST(TopoEscalaResidencia, TheLongestTimePlusAHalfRoundedToEven)
{
    // Half a unit is added and the sum rounded, ties going to the even number: 2.5 gives 3.0 and
    // stays 3, 2.2 gives 2.7 and so 3, 2.0 gives 2.5 and so 2, 3.0 gives 3.5 and so 4. A longest
    // time of exactly 2 thus gets no margin above it.
    for (const auto& [horas, topo] : {std::pair{2.5, 3.0}, {2.2, 3.0}, {2.0, 2.0}, {3.0, 4.0}})
        EXPECT_EQ(TopoEscalaResidencia(horas * 3600, true), topo) << horas;
    // The second argument picks the unit, hours when true and days when false; the time itself
    // comes in seconds.
    EXPECT_EQ(TopoEscalaResidencia(2.0 * 86400, false), 2.0);
}

TEST_F(Residencia, TableAndMapFile)
{
    // Region 1 has two records with another region's between them, so its limits must be gathered
    // across the file and not from a contiguous block.
    escreveResidencia({{1, -1.5, 2, 7200}, {2, 10, 20, 86400}, {1, 3, -4, 3600}});
    const QString tabela = rascunho() + QStringLiteral("/result.cds");
    TTempoResidencia r = LeTempoResidencia(nuvem.resultados, tabela, 2, false, false);
    EXPECT_EQ(r.registros, 3);
    // The maximum stays in seconds even though the table's times are converted.
    EXPECT_EQ(r.tempoMaximo, 86400);
    // The limits are indexed from 0 while regions count from 1: index 0 is region 1, with x from
    // -1.5 to 3 out of the first and third records.
    EXPECT_EQ(r.xMin[0], -1.5);
    EXPECT_EQ(r.xMax[0], 3);
    EXPECT_EQ(r.yMin[0], -4);
    EXPECT_EQ(r.yMax[1], 20);
    corvane::ClientDataSet ds;
    ds.loadFromFile(tabela);
    ASSERT_EQ(ds.rowCount(), 3u);
    // REG numbers the records from 1; the third one belongs to region 1, so the two columns cannot
    // be confused here.
    EXPECT_EQ(ds.integerAt(2, ds.fieldIndex("REG")), 3);
    EXPECT_DOUBLE_EQ(ds.floatAt(1, ds.fieldIndex("TEMPORESIDENCIA")), 1.0) << "days";
    EXPECT_EQ(ds.floatAt(1, ds.fieldIndex("REGIAO")), 2);
    // The map data file keeps a point under a decimal comma.
    TFormatSettings& usuario = FormatSettings();
    // The separator is shared by the whole program, so it is put back right after the call, before
    // any check can leave the test.
    const QChar antes = usuario.DecimalSeparator;
    usuario.DecimalSeparator = QLatin1Char(',');
    const QString texto = rascunho() + QStringLiteral("/Tempo de Residência.TXT");
    LeTempoResidencia(nuvem.resultados, texto, 2, true, true);
    usuario.DecimalSeparator = antes;
    const QStringList l = linhas(texto);
    ASSERT_EQ(l.size(), 4);
    EXPECT_EQ(l[0], QString::fromUtf8("Posição_X         Posição_Y         Tempo de Residência       Região"));
    // The 7200 s of the first record are written as 2 hours.
    EXPECT_EQ(l[1], QStringLiteral("   -1.500000000E+00    2.000000000E+00      2.0000E+00     1"));
}

TEST_F(Residencia, BoomVolumes)
{
    corvane::ClientDataSet ds;
    for (const char* c : {"TEMPO", "VOLUME", "PARADA"})
        ds.addFieldDef(QString::fromLatin1(c), corvane::FieldType::Double);
    ds.createDataSet();
    // Columns are time, volume and stop mark. The 5 of the first record stays in the total, and
    // each later volume replaces the one before it: 5 + 3 = 8, 5 + 4 = 9, 5 + 6 = 11. Adding them
    // all up would give 12 and 18 for the last two.
    const double rs[][3] = {{1000, 5, 2}, {2000, 3, 0}, {3000, 4, 0}, {4000, 6, 1}};
    ds.appendRows(4);
    for (std::size_t r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c)
            ds.setFloatAt(r, c, rs[r][c]);
    const QString recolha = nuvem.resultados + QStringLiteral("/RECOLHA7.CDS");
    ds.saveToFile(recolha);
    const QString tabela = rascunho() + QStringLiteral("/result.cds");
    ASSERT_EQ(TabelaContencao(recolha, tabela), 4);
    corvane::ClientDataSet t;
    t.loadFromFile(tabela);
    const int vt = t.fieldIndex("VTRCL");
    EXPECT_EQ(t.floatAt(0, t.fieldIndex("TEMPO")), 1);
    EXPECT_EQ(t.floatAt(0, vt), 5) << "a first record already stopped: its volume in the total, 0 current";
    EXPECT_EQ(t.floatAt(1, vt), 8);
    EXPECT_EQ(t.floatAt(2, vt), 9);
    EXPECT_EQ(t.floatAt(3, vt), 11);
    EXPECT_EQ(t.floatAt(3, t.fieldIndex("VRCL")), 6);

    // Through the containment page: a boom without its file only warns.
    exec(QStringLiteral("INSERT INTO CONTENCAODRIFTAN (CTTID, MTLID, CTTEQUIPAMENTO) VALUES (8, 101, 'b')"));
    TfrmDriftan& w = abre();
    std::vector<std::pair<QString, int>> mostrados;
    // Takes the place of showing the table, so that the test can tell a result shown from a mere
    // warning.
    w.aoMostrarResultado = [&](const QString& titulo, int tipo) { mostrados.emplace_back(titulo, tipo); };
    auto* p = w.paginaDe<TPaginaContencaoML>();
    ASSERT_TRUE(p);
    p->btnVeResultContencaoClick();
    EXPECT_TRUE(mostrados.empty());
    ASSERT_EQ(caixas.size(), 1);
    EXPECT_TRUE(caixas[0].endsWith(QStringLiteral("RECOLHA8.CDS não foi encontrado"))) << caixas[0].toStdString();
    // Boom 7 has the file written above, so the same window now shows its result.
    w.mostraContencao(7);
    ASSERT_EQ(mostrados.size(), 1u);
    EXPECT_EQ(mostrados[0], std::pair(QStringLiteral("Valores retidos pelo contentor"), 24));
}

// The group is there for a model with initial regions, not while it runs,
// and not for a model without regions.
TEST_F(Residencia, TheGroupOnlyForAModelWithRegions)
{
    TfrmDriftan& w = abre();
    EXPECT_FALSE(w.grpTempoResidencia->isHidden()) << "one region";
    exec(QStringLiteral("UPDATE MODELOLAGRANGEANO SET MTLESTADOEXECUCAO='EX' WHERE MTLID=101"));
    // The state was changed by SQL, which the window does not notice: the table is read again and
    // the scroll handler called by hand to refresh the group.
    w.tblModelo().Requery();
    w.tblLagrangeanoAfterScroll();
    EXPECT_TRUE(w.grpTempoResidencia->isHidden()) << "running";
    // Back to a finished state, so that the missing region is the only reason left for hiding the
    // group.
    exec(QStringLiteral("UPDATE MODELOLAGRANGEANO SET MTLESTADOEXECUCAO='OK' WHERE MTLID=101"));
    exec(QStringLiteral("DELETE FROM REGIAODRIFTAN"));
    w.tblModelo().Requery();
    w.tblLagrangeanoAfterScroll();
    EXPECT_TRUE(w.grpTempoResidencia->isHidden()) << "no region";
}

// One map per region with the colour scale on the last; a single region
// draws one map even with "Por Região".
TEST_F(Residencia, OneMapPerRegion)
{
    exec(QStringLiteral("INSERT INTO REGIAODRIFTAN (REGID, MTLID, REGNUMERO) VALUES (22, 101, 2)"));
    std::vector<std::tuple<int, double, double, double>> rs;
    patch(rs, 1, 0, 7200);
    patch(rs, 2, 20, 9000);
    escreveResidencia(rs);
    TfrmDriftan& w = abre();
    // Accepts the dialog without showing it, and leaves the base map out of the drawing.
    w.executaDialogoIsolinha = [](TDialogoIsolinhaML& d) {
        d.chkDesenhaMapaBase->setChecked(false);
        return true;
    };
    // Gathers the contour layers of the active plot, whose items count from 1. With no plot active
    // the list is empty, so a drawing that never happened fails on the count.
    const auto contornos = [&] {
        std::vector<std::shared_ptr<corvane::ContourLayer>> cs;
        const auto plot = std::dynamic_pointer_cast<corvane::PlotDocument>(servidor->ActiveDocument());
        for (int k = 1; plot && k <= plot->Count(); ++k)
            if (auto f = std::dynamic_pointer_cast<corvane::MapFrame>(plot->Item(k)))
                for (const auto& l : f->Overlays)
                    if (auto c = std::dynamic_pointer_cast<corvane::ContourLayer>(l))
                        cs.push_back(c);
        return cs;
    };
    SurferDoModulo().Connect(true, false);
    w.btnTempoResidenciaSurferClick();
    auto cs = contornos();
    ASSERT_EQ(cs.size(), 2u);
    int escalas = 0;
    for (const auto& c : cs)
        if (c->ShowColorScale()) {
            ++escalas;
            double x0, x1, y0, y1;
            ASSERT_TRUE(c->extent(x0, x1, y0, y1));
            // Region 1 ends at x = 8 and region 2 begins at 20, so the limits tell which map
            // carries the scale.
            EXPECT_GE(x0, 20) << "the scale comes with the last region";
        }
    EXPECT_EQ(escalas, 1);
    // Closes the first drawing, so that the final count sees only the second.
    servidor->CloseAll(2);
    // The data file still holds the records of region 2; the single map follows from the regions
    // left in the database.
    exec(QStringLiteral("DELETE FROM REGIAODRIFTAN WHERE REGID=22"));
    SurferDoModulo().Connect(true, false);
    w.btnTempoResidenciaSurferClick();
    EXPECT_EQ(contornos().size(), 1u);
}

} // namespace
} // namespace drifttest
