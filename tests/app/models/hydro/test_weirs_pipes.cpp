// Weirs and pipes read from a project base: the back-to-back pair lists,
// the section shape and head losses of pipes, the radius question and its
// cap, the gate codes, and the drawing over a map image with the shared
// palette.
#include "../ModelTestSupport.h"
#include "../ProjectFixture.h"
#include "DatabaseError.h"
#include "PaletaSeries.h"
#include "TDutosMH.h"
#include "TSoleirasMH.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace modeltest;

namespace {

// Rows have to be inserted with weir() and pipe() before open(), because the tests build
// TSoleirasMH and TDutosMH from the project base. The rows belong to model 3 on mesh 1.
class WeirsPipes : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        // OR IGNORE keeps a row that already has this key, so the set-up works whether or not
        // study 1 and mesh 1 exist by then.
        exec(QStringLiteral("INSERT OR IGNORE INTO ESTUDO (ESTID) VALUES (1)"));
        exec(QStringLiteral("INSERT OR IGNORE INTO MALHA (MALID) VALUES (1)"));
        exec(QStringLiteral("INSERT INTO MODELOHIDRODINAMICO (MDHID, MALID, ESTID) VALUES (3, 1, 1)"));
    }
    // Writes one weir row and one NOSSOLEIRAMH row per pair, in the order given. Gate height 0.5
    // and transition time 600 are fixed, so the tests can expect them for any weir. An empty pair
    // list gives a weir with no pair rows.
    void weir(int solid, double crista, double coef, const char* porta, int noA, int noB,
              const std::vector<std::pair<int, int>>& pares)
    {
        // QString::arg replaces each occurrence of the lowest marker, so the first call fills both
        // the id and the name: solid 10 gives 10 and 'S10'. The later calls must follow the marker
        // numbers, which is why the gate code comes last.
        exec(QStringLiteral("INSERT INTO SOLEIRAMH (MDHID, SOLID, SOLNOME, SOLCOTACRISTA, SOLCOEFFLUXO, SOLNIVELNOA, "
                            "SOLNIVELNOB, SOLPORTABASCULANTE, SOLALTURACOMPORTA, SOLTEMPOTRANSICAO) VALUES "
                            "(3, %1, 'S%1', %2, %3, %4, %5, '%6', 0.5, 600)")
                 .arg(solid)
                 .arg(crista)
                 .arg(coef)
                 .arg(noA)
                 .arg(noB)
                 .arg(QLatin1String(porta)));
        for (auto [a, b] : pares)
            exec(QStringLiteral("INSERT INTO NOSSOLEIRAMH (SOLID, NSLNOA, NSLNOB, MALID) VALUES (%1, %2, %3, 1)")
                     .arg(solid)
                     .arg(a)
                     .arg(b));
    }
    void pipe(int dutid, double area, double raio, double rug, const char* porta, int noA, int noB,
              const std::vector<std::pair<int, int>>& pares)
    {
        // Area and radius are written with 17 significant digits so that a double survives the
        // trip through SQL text. The default six digits would spoil pi / 4, and with it the
        // comparison that recognises a circle. The three loss columns are fixed at 0.5, 1.0 and
        // 0.25.
        exec(QStringLiteral("INSERT INTO DUTOMH (MDHID, DUTID, DUTCOMPRIMENTO, DUTAREAHIDRAULICA, DUTRAIOHIDRAULICO, "
                            "DUTNOME, DUTRUGOSIDADE, DUTPERDACARGANOA, DUTPERDACARGANOB, DUTOUTRASPERDASCARGA, "
                            "DUTNIVELNOA, DUTNIVELNOB, DUTPORTABASCULANTE, DUTTEMPOTRANSICAO) VALUES "
                            "(3, %1, 40, %2, %3, 'D%1', %4, 0.5, 1.0, 0.25, %5, %6, '%7', 300)")
                 .arg(dutid)
                 .arg(area, 0, 'g', 17)
                 .arg(raio, 0, 'g', 17)
                 .arg(rug)
                 .arg(noA)
                 .arg(noB)
                 .arg(QLatin1String(porta)));
        for (auto [a, b] : pares)
            exec(QStringLiteral("INSERT INTO NOSDUTOMH (DUTID, NDTNOA, NDTNOB, MALID, NDTFATORDISTNOA, "
                                "NDTFATORDISTNOB) VALUES (%1, %2, %3, 1, 0.25, 0.75)")
                     .arg(dutid)
                     .arg(a)
                     .arg(b));
    }
    RecordingWindow window;
    // Declared after window, so the window it points to is built first and destroyed last.
    FakeModel model{&window};
};

TEST_F(WeirsPipes, WeirPairsLieBackToBack)
{
    // The four weirs have 3, 1, 1 and 0 pairs, so uneven lists and an empty one are packed
    // together.
    weir(10, 1.5, 0.4, "S", 1, 2, {{3, 4}, {5, 6}, {7, 8}});
    weir(11, -0.5, 0.6, "A", 9, 10, {{11, 12}});
    weir(12, 0.0, 0.6, "B", 9, 10, {{13, 14}});
    weir(13, 0.0, 0.6, "X", 9, 10, {});
    open();
    const TSoleirasMH s(3, 9.8);
    ASSERT_EQ(s.nSoleira, 4);
    EXPECT_EQ(s.ndimnosol, 10);
    EXPECT_EQ(s.NOSOL, (std::vector<int32_t>{3, 4, 5, 6, 7, 8, 11, 12, 13, 14}));
    // Each entry is the running end of that weir's nodes in NOSOL: 3 pairs give 6, then 8, then
    // 10. The weir without pairs repeats the previous end, so its range is empty.
    EXPECT_EQ(s.IFNOSOL, (std::vector<int32_t>{6, 8, 10, 10}));
    EXPECT_EQ(s.NONIVELASOL[0], 1);
    EXPECT_EQ(s.NONIVELBSOL[1], 10);
    // The stored coefficient is multiplied by sqrt(2g), with g from the constructor: 0.4 *
    // sqrt(19.6) is about 1.771.
    EXPECT_DOUBLE_EQ(s.QSOL[0], 0.4 * std::sqrt(2 * 9.8));
    EXPECT_DOUBLE_EQ(s.CTCRISTA[1], -0.5);
    EXPECT_DOUBLE_EQ(s.AltBas[0], 0.5);
    EXPECT_DOUBLE_EQ(s.TempoTransicaoSol[0], 600);
    // S gives 0 and A gives 1, while both B and the unlisted code X give 2.
    EXPECT_EQ(s.PortaBasculanteSol, (std::vector<int32_t>{0, 1, 2, 2}));
}

TEST_F(WeirsPipes, PipeShapeLossesAndGate)
{
    const double pi = std::numbers::pi;
    pipe(20, pi * 0.25, 0.25, 0.02, "A", 1, 2, {{3, 4}, {5, 6}}); // full circle of diameter 1
    pipe(21, 2.0, 0.3, 0.0, "S", 7, 8, {{9, 10}});                // smooth: no local losses
    open();
    TDutosMH d(3);
    ASSERT_EQ(d.nDuto, 2);
    EXPECT_EQ(d.ndimNo, 6);
    EXPECT_EQ(d.NODUTO, (std::vector<int32_t>{3, 4, 5, 6, 9, 10}));
    EXPECT_EQ(d.fvduto, (std::vector<double>{0.25, 0.75, 0.25, 0.75, 0.25, 0.75}));
    // The ends count nodes, not pairs: two pairs end at 4 and the third pair at 6. fvduto runs
    // parallel to NODUTO, one factor per node.
    EXPECT_EQ(d.IFNODUTO, (std::vector<int32_t>{4, 6}));
    // A full circle has hydraulic radius sqrt(area / (4 pi)). Here that is sqrt(0.0625) = 0.25,
    // the stored radius, so the pipe is typed as a circle.
    EXPECT_EQ(d.TipoDuto[0], 1);
    // The sum of the three stored losses, 0.5 + 1.0 + 0.25. The next pipe stores the same losses
    // but has zero roughness, which drops the sum to 0.
    EXPECT_DOUBLE_EQ(d.CargaDuto[0], 1.75);
    EXPECT_DOUBLE_EQ(d.CargaDuto[1], 0.0);
    EXPECT_EQ(d.PortaBasculanteDuto, (std::vector<int32_t>{1, 0}));
    EXPECT_EQ(d.nomeDuto[1], QStringLiteral("D21"));
    EXPECT_DOUBLE_EQ(d.compDuto[0], 40);
    EXPECT_DOUBLE_EQ(d.TempoTransicao[1], 300);
    d.Verifica(model);
    EXPECT_TRUE(window.received.empty()) << "a circle and a small radius ask nothing";
    // The cap leaves both radii alone. The first equals its circle's radius, and the second, 0.3,
    // is below sqrt(2 / (4 pi)), about 0.399.
    d.LimitaRaioHidraulico();
    EXPECT_DOUBLE_EQ(d.RHDuto[0], 0.25);
    EXPECT_DOUBLE_EQ(d.RHDuto[1], 0.3);
}

// One answer to the radius question, with the message numbers it should produce in order and the
// error code left in the model.
struct RadiusCase {
    bool sim;
    std::vector<int> mensagens;
    int codigo;
};

class PipeRadiusQuestion : public WeirsPipes, public ::testing::WithParamInterface<RadiusCase> {};

TEST_P(PipeRadiusQuestion, AsksThenCaps)
{
    const RadiusCase& c = GetParam();
    // Two equal pipes show whether the question is put per pipe. With area 1 the limit is sqrt(1 /
    // (4 pi)), about 0.2821, so a radius of 0.3 is too large for both.
    pipe(30, 1.0, 0.3, 0.02, "S", 1, 2, {{3, 4}});
    pipe(31, 1.0, 0.3, 0.02, "S", 1, 2, {{5, 6}});
    open();
    TDutosMH d(3);
    ASSERT_EQ(d.TipoDuto[0], 0);
    window.answerYes = c.sim;
    // A refusal may leave Verifica through EAbort. It is swallowed here because the checks below
    // look at the recorded messages and the code, not at the exception.
    try {
        d.Verifica(model);
    } catch (const corvane::EAbort&) {
    }
    EXPECT_EQ(window.numbers(), c.mensagens);
    EXPECT_EQ(model.codErro(), c.codigo);
    ASSERT_FALSE(window.received.empty());
    EXPECT_EQ(window.received[0].status.msg,
              QStringLiteral("O Raio hidráulico do duto D30 parece errado pois devia ser menor que 0.2821. Continua?"));
    if (c.sim) {
        EXPECT_EQ(window.received[1].status.msg, QStringLiteral("O raio hidráulico será ajustado para 0.2821."));
        d.LimitaRaioHidraulico();
        // The cap is the limit rounded to four decimals, as in the message. The unrounded 0.282095
        // would fail this comparison.
        EXPECT_DOUBLE_EQ(d.RHDuto[0], 0.2821);
        EXPECT_DOUBLE_EQ(d.RHDuto[1], 0.2821);
    }
}

// A yes gives question and notice for each pipe and leaves code 0. A no stops at the first pipe's
// question with code 10000.
INSTANTIATE_TEST_SUITE_P(Answers, PipeRadiusQuestion,
                         ::testing::Values(RadiusCase{true, {1035, 1028, 1035, 1028}, 0},
                                           RadiusCase{false, {1035}, 10000}));

// Identity map: mesh metres are pixels.
class MapaPixels : public TImageMapDesenho {
public:
    // The white background lets the test tell an undrawn pixel from a black line.
    MapaPixels(int w, int h) : img(w, h, QImage::Format_RGB32) { img.fill(Qt::white); }
    QImage& Imagem() override { return img; }
    QPoint RealToWindow(double x, double y) const override
    {
        return QPoint(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
    }
    QImage img;
};

// Item i in column 20 i + 10: level A at y 10, level B at 40, its pair at 70, 100.
TNosDesenho NosEmColunas(int itens)
{
    // Nodes are pushed item by item, so item i owns the 1-based node numbers 4i + 1 to 4i + 4,
    // from top to bottom. The weirs and pipes of the drawing test use the same numbering.
    TNosDesenho nos;
    for (int i = 0; i < itens; ++i)
        for (double y : {10.0, 40.0, 70.0, 100.0})
            nos.push_back({20.0 * i + 10, y});
    return nos;
}

TEST_F(WeirsPipes, DrawingWrapsThePalette)
{
    // The colours repeat after 52 weirs: black, then palette entries 1 to 51. Index 52 is the
    // first to wrap, so 53 weirs are the fewest that show it.
    const int n = 53;
    for (int i = 0; i < n; ++i)
        weir(100 + i, 0.25, 0.5, "S", 4 * i + 1, 4 * i + 2, {{4 * i + 3, 4 * i + 4}});
    pipe(20, 1.0, 0.1, 0.0, "S", 1, 2, {{3, 4}});
    pipe(21, 1.0, 0.1, 0.0, "S", 5, 6, {{7, 8}});
    open();
    const TSoleirasMH s(3, 9.81);
    ASSERT_EQ(s.nSoleira, n);
    // The last column is at x = 20 * 52 + 10 = 1050, inside the width of 1080.
    MapaPixels mapa(20 * n + 20, 120);
    const TNosDesenho nos = NosEmColunas(n);
    s.Desenha(mapa, nos);
    auto cor = [&](int item, int y) { return mapa.img.pixelColor(20 * item + 10, y); };
    EXPECT_EQ(cor(1, 10), CorPaletaSeries(1)) << "the second weir takes the first entry";
    EXPECT_EQ(cor(51, 40), CorPaletaSeries(51)) << "the 52nd weir takes the 51st";
    EXPECT_EQ(cor(52, 100), QColor(Qt::black)) << "the 53rd starts again before the first entry";
    EXPECT_EQ(cor(7, 55), CorPaletaSeries(7)) << "the line from the pair to level node B";
    // y 85 lies between the pair's nodes at 70 and 100, so this checks the line joining the pair,
    // in the first weir's black.
    EXPECT_EQ(cor(0, 85), QColor(Qt::black));
    EXPECT_EQ(mapa.img.pixelColor(20, 85), QColor(Qt::white)) << "nothing between the columns";

    MapaPixels dutos(60, 120);
    TDutosMH(3).Desenha(dutos, nos);
    // The first two pipes take entries 20 and 21, where the first two weirs take black and entry
    // 1.
    EXPECT_EQ(dutos.img.pixelColor(10, 10), CorPaletaSeries(20));
    EXPECT_EQ(dutos.img.pixelColor(30, 100), CorPaletaSeries(21));
}

} // namespace
