// The readers of stored water-quality, sediment and 1D runs, on generated
// files: the column each one delivers, the sediment depth change of single
// and layered beds, readers without a source, and the coupled 1D read.
#include "LeitoresTransporte.h"
#include "ModelTestSupport.h"
#include "ResultFileFixture.h"
#include "ShellTestSupport.h"

#include <gtest/gtest.h>

#include <limits>

using namespace modeltest;

namespace {

// Writes small result files into a scratch study and checks what each reader brings back. Folder
// supplies the source row and its result directory, writeResultFile stores a record there with one
// row per node, and a reader built on the row is asked through Recupera for time 0 and a step of
// H. Consumer plays the model that asks, with a clock from 0 to ten steps. Failed reads are judged
// by their full message, and the 1D reader is also fed from a running model.
constexpr double H = 3600;

// dir() is built from the same base and model name that the readers receive in linha, so a file
// written there is the one they look for.
struct Folder {
    shelltest::ScratchDir scratch;
    TLinhaFonte linha;
    explicit Folder(int n)
    {
        linha.diretorioBase = scratch.path(QStringLiteral("estudo"));
        linha.diretorioModelo = QStringLiteral("fonte");
        linha.tempoFinal = 10 * H;
        linha.intResultEspacial = H;
        linha.numNos = n;
    }
    QString dir() const { return linha.diretorioBase + QStringLiteral("/Resultados/fonte"); }
};

struct Consumer {
    FakeModel m;
    Consumer() { m.DefineTempos(0, 10 * H, H, 0, 0, 10 * H); }
};

TEST(TransportReaders, EachReaderDeliversItsColumn)
{
    Folder f(2);
    // Each inner list is one node with its values in column order, so the readers must return
    // columns: salinity 35 and 30, temperature 20 and 18.
    writeResultFile(f.dir(), QStringLiteral("CON"), 0, CamposConcentracaoQualidade(), {{35, 20, 1}, {30, 18, 2}});
    // A cohesive run's file: CONCENTRACAO, HCORR, HLIM.
    Folder g(2);
    // Both files are CON at time 0 and would share one name, so the cohesive run gets its own
    // folder.
    writeResultFile(g.dir(), QStringLiteral("CON"), 0, CamposConcentracaoCoesivo(), {{5, -0.01, 1}, {6, 0.02, 1}});
    Consumer c;
    QString msg;
    TSalinidade s(f.linha, 2, false, 0, 0);
    TTemperatura t(f.linha, 2, false, 0, 0);
    TSedimentacaoCoesiva coes(g.linha, false, 0, 0);
    for (TResultModelo* r : std::initializer_list<TResultModelo*>{&s, &t, &coes})
        ASSERT_TRUE(r->Recupera(c.m, 0, H, msg)) << msg.toStdString();
    EXPECT_EQ(s.Valor(0), (std::vector<double>{35, 30}));
    EXPECT_EQ(t.Valor(0), (std::vector<double>{20, 18}));
    EXPECT_EQ(coes.Valor(0), (std::vector<double>{-0.01, 0.02}));
}

// A read without a source still succeeds, also over half a step. Salinity and the 1D sections
// answer zeros for the count they were given; the cohesive reader was given none, so it has no
// value to index and NumValores must be asked first.
TEST(TransportReaders, WithoutASourceSalinityIsZeroAndSedimentHoldsNothing)
{
    Consumer c;
    QString msg;
    TSalinidade s(std::nullopt, 4, false, 0, 0);
    EXPECT_TRUE(s.Recupera(c.m, 0, H / 2, msg));
    EXPECT_EQ(s.Valor(0), std::vector<double>(4, 0.0));
    TSedimentacaoCoesiva coes(std::nullopt, false, 0, 0);
    EXPECT_TRUE(coes.Recupera(c.m, 0, H / 2, msg));
    EXPECT_EQ(coes.NumValores(), 0);
    TResultKelvra1D k(std::nullopt, 3, false, 0, 0);
    EXPECT_TRUE(k.Recupera(c.m, 0, H, msg));
    EXPECT_EQ(k.RH(), std::vector<double>(3, 0.0));
}

TEST(TransportReaders, SedimentDepthChangeOfSingleAndLayeredBeds)
{
    struct Case {
        const char* name;
        TCamposArquivo campos;
        std::vector<std::vector<double>> rows;
        int tipoModelo, formula;
        // By node: the height carried over from the earlier run, the limit of the depth change and
        // the fixed-bed marks. An empty list of marks holds no node.
        TFundoCamadas camadas;
        std::vector<double> expected;
    };
    const double semLimite = std::numeric_limits<double>::infinity();
    // One row per node and four columns per class, DSEm being the third of each group. The first
    // node sums to -0.006; times 10 and negated that is 0.06, which the limit 0.05 cuts. The
    // second sums to 0.003 and gives -0.03, under its limit of 1.
    const std::vector<std::vector<double>> duasClasses{{0, 0, -0.002, 0.5, 0, 0, -0.004, 0.5},
                                                       {0, 0, 0.001, 0.5, 0, 0, 0.002, 0.5}};
    const Case cases[] = {
        // formulas 2 (EH) and 5 (MP): the reader of formula 5 takes HCORR_MP
        {"single layer",
         CamposSedimento(false, {2, 5}, 0),
         {{0.1, 0, 0, 0.3, 0, 0}, {0.2, 0, 0, -0.4, 0, 0}},
         1,
         5,
         {},
         {0.3, -0.4}},
        // two classes, fam 10, nothing carried: Min(-(DSEm1 + DSEm2)·10, limit)
        {"layered bed", CamposSedimento(true, {1}, 2), duasClasses, 0, 1, {{0, 0}, {0.05, 1.0}, {}}, {0.05, -0.03}},
        // a continued run: the classes' DSEm start from the carried height s,
        // which the morphological factor does not scale; node 1 has no limit
        // row and is not capped: -(s + 10·(ΣDSEm − s))
        {"layered bed continued",
         CamposSedimento(true, {1}, 2),
         duasClasses,
         0,
         1,
         {{-0.001, 0.001}, {semLimite, 1.0}, {}},
         {0.051, -0.021}},
        // the same with node 1 on a fixed-bed boundary: held at 0
        {"layered bed continued, fixed bed",
         CamposSedimento(true, {1}, 2),
         duasClasses,
         0,
         1,
         {{-0.001, 0.001}, {semLimite, 1.0}, {1, 0}},
         {0.0, -0.021}},
    };
    for (const Case& cs : cases) {
        Folder f(2);
        writeResultFile(f.dir(), QStringLiteral("MSD"), 0, cs.campos, cs.rows);
        // The factor 10 goes to the single-layer case too, yet its 0.3 is expected back unscaled:
        // only the layered sums are multiplied.
        TFonteSedimento fs{f.linha, cs.tipoModelo, cs.formula, 10, cs.camadas};
        TSedimentacao r(fs, false, 0, 0);
        Consumer c;
        QString msg;
        ASSERT_TRUE(r.Recupera(c.m, 0, H, msg)) << cs.name << msg.toStdString();
        EXPECT_NEAR(r.Valor(0)[0], cs.expected[0], 1e-12) << cs.name;
        EXPECT_NEAR(r.Valor(0)[1], cs.expected[1], 1e-12) << cs.name;
    }
}

// The file exists but holds only the columns of formula 2, so asking for formula 5 gives the
// could-not-open message and not the one for a missing file.
TEST(TransportReaders, SedimentFileWithoutTheFormulaFailsAsUnreadable)
{
    Folder f(1);
    writeResultFile(f.dir(), QStringLiteral("MSD"), 0, CamposSedimento(false, {2}, 0), {{0.1, 0, 0}});
    TSedimentacao r(TFonteSedimento{f.linha, 1, 5, 1, {}}, false, 0, 0);
    Consumer c;
    QString msg;
    EXPECT_FALSE(r.Recupera(c.m, 0, H, msg));
    EXPECT_EQ(msg, QStringLiteral("Não consegui abrir o arquivo %1/MSD00000000m000.CDS.").arg(f.dir()));
}

TEST(TransportReaders, MissingFilesNameTheProducingModel)
{
    struct Case {
        std::function<std::unique_ptr<TResultModelo>(const TLinhaFonte&)> make;
        const char* file;
        const char* model;
    };
    const Case cases[] = {
        {[](const TLinhaFonte& l) { return std::make_unique<TSalinidade>(l, 1, false, 0, 0); }, "CON",
         "Modelo de Qualidade de Água"},
        {[](const TLinhaFonte& l) { return std::make_unique<TSedimentacaoCoesiva>(l, false, 0, 0); }, "CON",
         "Modelo Sedimento Coesivo"},
        {[](const TLinhaFonte& l) {
             return std::make_unique<TSedimentacao>(TFonteSedimento{l, 1, 1, 1, {}}, false, 0, 0);
         },
         "MSD", "Modelo Sedimento Não Coesivo"},
        {[](const TLinhaFonte& l) { return std::make_unique<TResultKelvra1D>(l, 1, false, 0, 0); }, "M1D",
         "Modelo Hidrodinâmico 1D"},
    };
    for (const Case& cs : cases) {
        // Nothing is written into this folder, so each reader has to fail on its first file and
        // name the model that produces it.
        Folder f(1);
        auto r = cs.make(f.linha);
        Consumer c;
        QString msg;
        EXPECT_FALSE(r->Recupera(c.m, 0, H, msg));
        EXPECT_EQ(msg, QStringLiteral("O arquivo %1/%2%3, gerado pelo %4, não foi encontrado.")
                           .arg(f.dir(), QString::fromLatin1(cs.file), QStringLiteral("00000000m000.CDS"),
                                QString::fromUtf8(cs.model)));
    }
}

// The ten values all differ, so a quantity copied into the wrong place shows up in the comparison.
class Fake1D : public TKelvra1DVista {
public:
    std::vector<double> e{1, 2}, u{3, 4}, q{5, 6}, a{7, 8}, rh{9, 10};
    const std::vector<double>& EF() const override { return e; }
    const std::vector<double>& UF() const override { return u; }
    const std::vector<double>& VAZFIL() const override { return q; }
    const std::vector<double>& AHF() const override { return a; }
    const std::vector<double>& RH() const override { return rh; }
};

TEST(TransportReaders, OneDimensionalSectionsFromFilesAndFromTheRunningModel)
{
    Folder f(99); // the sections of the 1D mesh count, not the row's count
    writeResultFile(f.dir(), QStringLiteral("M1D"), 0,
                    doubleColumns({"ELEVACAO", "VELOCIDADE", "VAZAO", "AREA", "RAIOHIDRAULICO"}),
                    {{1.5, 0.5, 20, 40, 2}, {1.4, 0.6, 20, 33, 1.8}});
    TResultKelvra1D r(f.linha, 2, false, 0, 0);
    Consumer c;
    QString msg;
    ASSERT_TRUE(r.Recupera(c.m, 0, H, msg)) << msg.toStdString();
    EXPECT_EQ(r.E(), (std::vector<double>{1.5, 1.4}));
    EXPECT_EQ(r.a(), (std::vector<double>{40, 33}));
    Fake1D k;
    // Overwrites what came from the file: E goes from 1.5 and 1.4 to 1 and 2.
    r.AbsorveDados(k);
    EXPECT_EQ(r.E(), k.e);
    EXPECT_EQ(r.u(), k.u);
    EXPECT_EQ(r.q(), k.q);
    EXPECT_EQ(r.RH(), k.rh);
}

} // namespace
