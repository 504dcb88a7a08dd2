// The current-field reader: which file and filter each band reads, the
// level and wave values of the "M" file, the roughness-layer zeroing, the
// wave direction across the ±180° cut and the coupled reads of a running
// hydrodynamic model, on generated M, N and P files.
#include "DatabaseError.h"
#include "ModelTestSupport.h"
#include "ResultFileFixture.h"
#include "ShellTestSupport.h"
#include "TCampoVelocidade.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace modeltest;

namespace {

// Generates a hydrodynamic run whose velocities are a known function of node, band and record, so
// that a wrong file, filter, row or time shows in the number read. HydroSource writes the M, N and
// P files in its constructor. A test then sets posicao in fonte, builds the reader from it, and
// calls RecuperaCV to read the files or AbsorveDados to take the values from FakeHidro. posicao
// has to be set before the reader is built, since the source is handed over there. Results lie
// band after band, node e of band b being at e + kNos·b.
constexpr double H = 3600;
constexpr int kNos = 2;
// Levels count down from the surface: with 11 points, level 0 is point 10 at the top and level 5
// is point 5.
const std::vector<int32_t> kNiveis{0, 3, 5};
// Positive values are depths below the surface, negative ones heights above the bed. Single
// precision matters here: 0.7f is slightly less than 0.7, which moves its label from 70000 to
// 69999.
const std::vector<float> kProfundidades{-0.5f, 0.7f, 2.5f};

// U of node e at band label x and record k; V is its negative.
double uOf(int e, double x, double k)
{
    // Node 1 at level 3 of record 0 gives 13. The expression is linear in k, so the value half-way
    // between two records is the one for a fractional k, which the interpolation check relies on.
    return 100 * k + 10 * e + x;
}

struct HydroSource {
    shelltest::ScratchDir scratch;
    TFonteCampoVelocidade fonte;
    // One direction in degrees per record. writeRecord indexes this by k, so a run with waves can
    // have three records at most.
    std::vector<double> dpoDeg{179, -179, -177};

    explicit HydroSource(bool comOndas = false, int records = 3)
    {
        TLinhaFonte l;
        l.diretorioBase = scratch.path(QStringLiteral("estudo"));
        l.diretorioModelo = QStringLiteral("mh");
        l.tempoFinal = (records - 1) * H;
        l.intResultEspacial = H;
        l.numNos = kNos;
        l.incluiEfeitoOndas = comOndas ? 1 : 0;
        l.numColunas = 9;
        fonte.linha = l;
        fonte.numPontosVertical = 11;
        fonte.planos = kNiveis;
        fonte.profundidades = kProfundidades;
        for (int k = 0; k < records; ++k)
            writeRecord(k, comOndas);
    }
    QString folder() const { return fonte.linha->diretorioBase + QStringLiteral("/Resultados/mh"); }

    void writeRecord(int k, bool comOndas)
    {
        std::vector<std::vector<double>> m;
        for (int e = 0; e < kNos; ++e) {
            // The mean velocity carries the label 0.5, which is no stored level or depth, so a
            // value from the M file cannot pass for one from N or P.
            std::vector<double> row{-0.1 * k - e, uOf(e, 0.5, k), -uOf(e, 0.5, k)};
            if (comOndas)
                row.insert(row.end(), {0.2, dpoDeg[k] * M_PI / 180, 8, 1, 1.5});
            m.push_back(row);
        }
        writeResultFile(folder(), QStringLiteral("M"), k * H, CamposHidro(comOndas), m);
        writeVertical(
            QStringLiteral("N"), k, CamposNiveis3D(), [](int j) { return double(kNiveis[j]); }, int(kNiveis.size()),
            true);
        writeVertical(
            QStringLiteral("P"), k, CamposProfundidades3D(), [](int j) { return double(kProfundidades[j]); },
            int(kProfundidades.size()), false);
    }

    // The N and P files differ only in how they are created and labelled. No row is appended here:
    // creation must already have made one for each node and position, and LinhaVertical finds it.
    void writeVertical(const QString& prefix, int k, const TCamposArquivo& campos,
                       const std::function<double(int)>& label, int count, bool niveis)
    {
        corvane::ClientDataSet ds;
        if (niveis)
            CriaArquivoNiveis(ds, campos, kNos, kNiveis);
        else
            CriaArquivoProfundidades(ds, campos, kNos, kProfundidades);
        // V is written to the field right after U, so the file layout must keep the two side by
        // side.
        const int cu = ds.fieldIndex(QStringLiteral("U"));
        for (int e = 0; e < kNos; ++e)
            for (int j = 0; j < count; ++j) {
                ds.setFloatAt(LinhaVertical(e, j, count), cu, uOf(e, label(j), k));
                ds.setFloatAt(LinhaVertical(e, j, count), cu + 1, -uOf(e, label(j), k));
            }
        ds.saveToFile(folder() + QLatin1Char('/') + NomeArquivoResultado(prefix, k * H));
    }
};

struct Consumer {
    FakeModel m;
    explicit Consumer(double tf = 2 * H) { m.DefineTempos(0, tf, H, 0, 0, tf); }
};

const std::vector<double> kH(kNos, 10.0), kRH(kNos, 0.0);

TEST(VelocityReader, EachBandReadsItsFileAndFilter)
{
    struct Case {
        TTipoFaixa tipo;
        std::optional<double> posicao;
        std::vector<QString> filtros;
        std::vector<double> labels; // band label of the value read
    };
    // A depth filter carries the depth times 100000, cut to an integer: 2.5 becomes 250000. The
    // combined kind lists the depths first and then the levels, and the expected labels follow
    // that order.
    const Case cases[] = {
        {FaixaMedia, {}, {QString()}, {0.5}},
        {FaixaNivel, 3, {QStringLiteral("NIVEL = 3")}, {3}},
        {FaixaProfundidade, 2.5, {QStringLiteral("PLANO = 250000")}, {2.5}},
        // A depth stored in single precision as 0.7 is labelled 69999.
        {FaixaProfundidade, double(0.7f), {QStringLiteral("PLANO = 69999")}, {double(0.7f)}},
        {FaixaNiveis,
         {},
         {QStringLiteral("NIVEL = 0"), QStringLiteral("NIVEL = 3"), QStringLiteral("NIVEL = 5")},
         {0, 3, 5}},
        {FaixaProfundidadesNiveis,
         {},
         {QStringLiteral("PLANO = -50000"), QStringLiteral("PLANO = 69999"), QStringLiteral("PLANO = 250000"),
          QStringLiteral("NIVEL = 0"), QStringLiteral("NIVEL = 3"), QStringLiteral("NIVEL = 5")},
         {-0.5, double(0.7f), 2.5, 0, 3, 5}},
    };
    for (const Case& cs : cases) {
        HydroSource s;
        s.fonte.posicao = cs.posicao;
        TCampoVelocidade cv(s.fonte, false, 0, 0, cs.tipo, false);
        ASSERT_EQ(cv.NumFaixas(), int(cs.filtros.size())) << int(cs.tipo);
        for (int b = 0; b < cv.NumFaixas(); ++b)
            EXPECT_EQ(cv.FiltroFaixa(b), cs.filtros[b]) << int(cs.tipo) << " band " << b;
        Consumer c;
        QString msg;
        ASSERT_TRUE(cv.RecuperaCV(c.m, 0, H, true, false, kH, kRH, msg)) << msg.toStdString();
        for (int b = 0; b < cv.NumFaixas(); ++b)
            for (int e = 0; e < kNos; ++e) {
                EXPECT_NEAR(cv.u()[e + kNos * b], uOf(e, cs.labels[b], 0), 1e-5) << int(cs.tipo) << " " << b;
                EXPECT_NEAR(cv.v()[e + kNos * b], -uOf(e, cs.labels[b], 0), 1e-5);
            }
        EXPECT_DOUBLE_EQ(cv.elev()[1], -1.0) << "the level comes from the M file";
    }
}

// The N file is there, but none of its rows has level 4. The read must fail instead of leaving
// nodes without a value, and the message must carry both the file and the filter.
TEST(VelocityReader, FilteredReadWithoutOneRowPerNodeFailsNamingFileAndFilter)
{
    HydroSource s;
    s.fonte.posicao = 4; // a level the run did not store
    TCampoVelocidade cv(s.fonte, false, 0, 0, FaixaNivel, false);
    Consumer c;
    QString msg;
    EXPECT_FALSE(cv.RecuperaCV(c.m, 0, H, true, false, kH, kRH, msg));
    EXPECT_TRUE(msg.contains(s.folder() + QStringLiteral("/N00000000m000.CDS"))) << msg.toStdString();
    EXPECT_TRUE(msg.contains(QStringLiteral("NIVEL = 4"))) << msg.toStdString();
}

TEST(VelocityReader, MissingBandFileNamesTheHydrodynamicModel)
{
    HydroSource s;
    // The M file stays in place, so the failure can only come from the band's own file.
    QFile::remove(s.folder() + QStringLiteral("/P00000000m000.CDS"));
    s.fonte.posicao = 2.5;
    TCampoVelocidade cv(s.fonte, false, 0, 0, FaixaProfundidade, false);
    Consumer c;
    QString msg;
    EXPECT_FALSE(cv.RecuperaCV(c.m, 0, H, true, false, kH, kRH, msg));
    EXPECT_EQ(msg, QStringLiteral("O arquivo %1/P00000000m000.CDS, gerado pelo Modelo Hidrodinâmico, não foi "
                                  "encontrado.")
                       .arg(s.folder()));
}

// A level equal to the top of the layer counts as inside, so -1.15 also gives zero unless
// advection in the porous layer is on. The second node, at level 0, keeps its velocity in each
// case: the zeroing goes node by node.
TEST(VelocityReader, WaterWithinTheRoughnessLayerHasNoVelocity)
{
    struct Case {
        double level;
        bool porousAdvection;
        bool keeps;
    };
    // depth 1.2, roughness 0.05: the layer's top is at -1.15
    const Case cases[] = {{-1.0, false, true}, {-1.2, false, false}, {-1.2, true, true}, {-1.15, false, false}};
    for (const Case& cs : cases) {
        HydroSource s(false, 1);
        // Replaces the M file that the constructor wrote for record 0.
        writeResultFile(s.folder(), QStringLiteral("M"), 0, CamposHidro(false), {{cs.level, 1, 2}, {0, 3, 4}});
        TCampoVelocidade cv(s.fonte, false, 0, 0, FaixaMedia, false);
        Consumer c;
        QString msg;
        ASSERT_TRUE(cv.RecuperaCV(c.m, 0, H, cs.porousAdvection, false, {1.2, 1.2}, {0.05, 0.05}, msg));
        EXPECT_EQ(cv.u()[0], cs.keeps ? 1.0 : 0.0) << cs.level;
        EXPECT_EQ(cv.v()[0], cs.keeps ? 2.0 : 0.0) << cs.level;
        EXPECT_EQ(cv.u()[1], 3.0);
    }
}

TEST(VelocityReader, WaveDirectionTurnsAcrossTheCut)
{
    HydroSource s(true);
    TCampoVelocidade cv(s.fonte, false, 0, 0, FaixaMedia, true);
    ASSERT_EQ(cv.InicComFaixas(), 6);
    Consumer c(3 * H);
    QString msg;
    // The first half step yields the values at time 0, the second those at H/2, half-way between
    // records 0 and 1. A plain mean of 179 and -179 would be 0, the opposite direction. The check
    // takes the absolute value because π and -π are the same direction.
    ASSERT_TRUE(cv.RecuperaCV(c.m, 0, H / 2, true, false, kH, kRH, msg)) << msg.toStdString();
    ASSERT_TRUE(cv.RecuperaCV(c.m, H / 2, H / 2, true, false, kH, kRH, msg));
    // Half-way from 179° to -179°: 180°, never near 0°.
    EXPECT_NEAR(std::fabs(cv.DPO()[0]), M_PI, 1e-3);
    EXPECT_NEAR(cv.UBM()[0], 0.2, 1e-12);
    EXPECT_NEAR(cv.tp()[0], 8, 1e-12);
    EXPECT_EQ(cv.arrebentou()[0], 1);
    EXPECT_NEAR(cv.u()[0], uOf(0, 0.5, 0.5), 1e-9);
}

// A running hydrodynamic model with 11 vertical points: U at point k of node
// i is 1000·i + k, V its negative.
class FakeHidro : public THidroVista {
public:
    int P = 11;
    std::vector<double> g, u0, v0, h;
    FakeHidro()
    {
        for (int i = 0; i < kNos; ++i) {
            // Three values per node: the level, the mean U and the mean V.
            g.insert(g.end(), {0.0, 7.0 + i, -7.0 - i});
            h.push_back(10.0);
        }
        u0.resize(kNos * P);
        v0.resize(kNos * P);
        for (int k = 0; k < P; ++k)
            for (int i = 0; i < kNos; ++i) {
                // The nodes of one point lie together: point 3 of node 1 sits at 1 + 3·2 = 7 and
                // holds 1003.
                u0[i + k * kNos] = 1000 * i + k;
                v0[i + k * kNos] = -(1000 * i + k);
            }
    }
    const std::vector<double>& fGRHS() const override { return g; }
    const std::vector<double>& fU0() const override { return u0; }
    const std::vector<double>& fV0() const override { return v0; }
    const std::vector<double>& fH() const override { return h; }
    int32_t fNumPontosVertical() const override { return P; }
};

// Level bands are picked from the point arrays by index, without interpolation: level 3 of 11
// points is 11 - 3 - 1 = 7. The mean band takes its values from fGRHS instead, hence 7 + i.
TEST(VelocityReader, CoupledReadTakesTheStoredLevelsVerticalPoints)
{
    FakeHidro k;
    struct Case {
        TTipoFaixa tipo;
        std::optional<double> posicao;
        std::vector<double> pontos; // vertical point of each band
    };
    // level m is point P - m - 1, in files and coupled reads alike
    const Case cases[] = {{FaixaMedia, {}, {}}, {FaixaNivel, 3, {7}}, {FaixaNiveis, {}, {10, 7, 5}}};
    for (const Case& cs : cases) {
        HydroSource s;
        s.fonte.posicao = cs.posicao;
        TCampoVelocidade cv(s.fonte, false, 0, 0, cs.tipo, false);
        cv.AbsorveDados(k, k.h, true, true);
        for (int i = 0; i < kNos; ++i) {
            if (cs.pontos.empty()) {
                EXPECT_EQ(cv.u()[i], 7.0 + i);
            }
            for (std::size_t b = 0; b < cs.pontos.size(); ++b) {
                EXPECT_EQ(cv.u()[i + kNos * b], 1000 * i + cs.pontos[b]) << int(cs.tipo) << " band " << b;
                EXPECT_EQ(cv.v()[i + kNos * b], -(1000 * i + cs.pontos[b]));
            }
        }
        EXPECT_EQ(cv.u3d(), k.u0);
    }
}

// Eleven points over a depth of 10 stand 1 apart, and U at node 0 equals the point number, so the
// result can be read as a height above the bed: 7.5 for the first position, 2 for the second. A
// dry node has no spacing between its points and must give 0.
TEST(VelocityReader, CoupledDepthInterpolatesBetweenPointsAndKeepsDryNodes)
{
    FakeHidro k;
    k.h = {10.0, 0.0}; // node 1 is dry
    HydroSource s;
    s.fonte.posicao = 2.5; // 2.5 m below the surface: height 7.5, between points 7 and 8
    TCampoVelocidade cv(s.fonte, false, 0, 0, FaixaProfundidade, false);
    cv.AbsorveDados(k, k.h, true, false);
    EXPECT_NEAR(cv.u()[0], 7.5, 1e-9);
    EXPECT_EQ(cv.u()[1], 0.0);
    s.fonte.posicao = -2.0; // 2 m above the bed: point 2
    TCampoVelocidade up(s.fonte, false, 0, 0, FaixaProfundidade, false);
    up.AbsorveDados(k, k.h, true, false);
    EXPECT_NEAR(up.u()[0], 2.0, 1e-9);
}

// Level kinds need their level, either from posicao or from the stored planos, and a run with
// enough vertical points: level 2 is refused with 4 points and accepted with 11. The mean band
// needs none of this and passes with a single point.
TEST(VelocityReader, ChecksReportMissingPositionsAndTwoDimensionalRuns)
{
    struct Case {
        TTipoFaixa tipo;
        std::optional<double> posicao;
        int pontos;
        bool semNiveis;
        int code; // expected first code, 0 none
    };
    const Case cases[] = {
        {FaixaMedia, {}, 1, false, 0}, {FaixaNivel, {}, 11, false, 61}, {FaixaNiveis, {}, 11, true, 61},
        {FaixaNivel, 2, 4, false, 61}, {FaixaNivel, 2, 11, false, 0},
    };
    for (const Case& cs : cases) {
        HydroSource s;
        s.fonte.posicao = cs.posicao;
        s.fonte.numPontosVertical = cs.pontos;
        if (cs.semNiveis)
            s.fonte.planos.clear();
        TCampoVelocidade cv(s.fonte, false, 0, 0, cs.tipo, false);
        FakeModel m;
        try {
            // The 61 passed in is the code expected back. A reported error may leave by EAbort, so
            // the exception is swallowed and the code is then read from the model.
            cv.Verifica(m, 0, 61);
        } catch (const corvane::EAbort&) {
        }
        EXPECT_EQ(m.codErro(), cs.code) << int(cs.tipo) << " " << cs.pontos;
    }
}

} // namespace
