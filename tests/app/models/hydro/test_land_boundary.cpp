// The land boundary loaded from a project base: storage order of a closed
// contour and of one with open nodes, hydrographs added to the constants and
// matched to their nodes, series coverage, and a contour that cannot be a
// land boundary.
#include "../ModelTestSupport.h"
#include "../ProjectFixture.h"
#include "DatabaseError.h"
#include "SharedRoutines.h"
#include "TFronteiraTerraMH.h"

#include <gtest/gtest.h>

using namespace modeltest;

namespace {

// Runs TFronteiraTerraMH against a small project base with two contours, from loading, through
// values in time, to the checks and the angles written back. SetUp stores the rows of model 3; a
// test adds its own, calls open() and then builds the boundary, so rows meant for the constructor
// have to be in place first. Results are read by storage position and not by node number, so
// expected indexes follow the order of NBV2. Error codes and questions are read from the shared
// model and window.
class LandBoundary : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        exec(QStringLiteral("INSERT OR IGNORE INTO ESTUDO (ESTID) VALUES (1)"));
        exec(QStringLiteral("INSERT OR IGNORE INTO MALHA (MALID) VALUES (1)"));
        exec(QStringLiteral("INSERT INTO MODELOHIDRODINAMICO (MDHID, MALID, ESTID) VALUES (3, 1, 1)"));
        for (int n = 1; n <= 11; ++n) {
            exec(
                QStringLiteral("INSERT INTO [NO] (MALID, NONUMERO, NOCOORDENADAX, NOCOORDENADAY) VALUES (1, %1, %1, 0)")
                    .arg(n));
            exec(QStringLiteral("INSERT INTO FRONTEIRA (MALID, NONUMERO, FROPERTENCEBACIAEXTERNA) VALUES (1, %1, 'F')")
                     .arg(n));
        }
        exec(
            QStringLiteral("INSERT INTO CONTORNO (CONID, MALID, CONTITULO, CONTIPOCONTORNO) VALUES "
                           "(1, 1, 'A', 'CT'), (2, 1, 'B', 'CT')"));
        // Closed contour 1: nodes 1..4. Contour 2: land 5, transitions 6 and 7
        // around open node 9, land 8.
        node(1, 1, 1, "TE", 0.0);
        node(2, 1, 2, "TE", 0.0);
        node(3, 1, 3, "TE", 0.0);
        node(4, 1, 4, "TE", 0.0);
        node(5, 2, 1, "TE", 0.0);
        node(6, 2, 2, "TA", 0.0);
        node(9, 2, 3, "AG", 0.0);
        node(7, 2, 4, "TA", 0.0);
        node(8, 2, 5, "TE", 0.5);
    }
    // The normal angle is stored as ten times the node number, so a value read back tells its
    // node: 70 is node 7.
    void node(int no, int conid, int pos, const char* kind, double vazao)
    {
        exec(QStringLiteral("INSERT INTO CONDICOESFRONTEIRA (MDHID, MALID, NONUMERO, CONID, CFRPOSICAO, CFRTIPONO, "
                            "CFRANGNORMALX, CFRDECLIVIDADE, CFRVAZAO, CFRCOTAALAGAMENTO, CFRTIPOFRONTEIRA) VALUES "
                            "(3, 1, %1, %2, %3, '0', %4, 0.01, %5, 2.0, '%6')")
                 .arg(no)
                 .arg(conid)
                 .arg(pos)
                 .arg(no * 10)
                 .arg(vazao)
                 .arg(QString::fromLatin1(kind)));
    }
    // Row k + 1 holds values[k]. With the 600 s interval of load(), the first value stands for
    // time 0 and the n-th for (n - 1) * 600 s.
    void series(int no, const std::vector<double>& values)
    {
        for (size_t k = 0; k < values.size(); ++k)
            exec(QStringLiteral("INSERT INTO VALORFRONTEIRATERRA (MDHID, MALID, NONUMERO, VFRPASSOTEMPO, VFRVALOR) "
                                "VALUES (3, 1, %1, %2, %3)")
                     .arg(no)
                     .arg(k + 1)
                     .arg(values[k]));
    }
    std::unique_ptr<TFronteiraTerraMH> load(int tipo, double intervalo = 600)
    {
        ParamFronteiraTerra p;
        p.tipo = tipo;
        p.intervaloTempo = intervalo;
        return std::make_unique<TFronteiraTerraMH>(model, 3, 1, std::map<QString, int32_t>{{QStringLiteral("2"), 1}},
                                                   0.0, p);
    }
    RecordingWindow window;
    // Holds a pointer to window and so is declared after it: members are destroyed in reverse
    // order, and the window outlives the model.
    FakeModel model{&window};
};

TEST_F(LandBoundary, StorageOrderAndNodeArrays)
{
    open();
    const auto ft = load(1);
    EXPECT_EQ(ft->NN2, 8);
    EXPECT_EQ(ft->nn2c, (std::vector<int32_t>{4, 4}));
    EXPECT_EQ(ft->nn1c, (std::vector<int32_t>{0, 1}));
    // The land rows of contour 2 are 5, 6, 7, 8, with open node 9 between 6 and 7. Storage starts
    // at the transition after the open node and wraps around: 7, 8, 5, 6. Only the first NN2
    // entries are compared because the array is longer.
    EXPECT_EQ(std::vector<int32_t>(ft->NBV2.begin(), ft->NBV2.begin() + 8),
              (std::vector<int32_t>{1, 2, 3, 4, 7, 8, 5, 6}));
    EXPECT_EQ(ft->NBV2.size(), 16u);
    EXPECT_DOUBLE_EQ(ft->anx2[4], 70);
    EXPECT_DOUBLE_EQ(ft->ZALAGA[0], 2.0);
    EXPECT_EQ(ft->BuscaPosicaoNo(8), 5);
    EXPECT_EQ(ft->BuscaPosicaoNo(9), -1);
    ft->Recupera(1e6);
    EXPECT_EQ(ft->BV2, ft->cbv2) << "constant values only";
    EXPECT_DOUBLE_EQ(ft->BV2[5], 0.5);
}

TEST_F(LandBoundary, HydrographsAddToConstantsMatchedByNode)
{
    series(8, {1, 2, 3, 4, 5});
    series(2, {10, 10, 10});
    open();
    const auto ft = load(2);
    EXPECT_EQ(ft->NumMaxInf, 5);
    // 900 s lies halfway between steps 2 and 3 (600 and 1200 s), so node 8, at position 5, gets
    // 2.5 from its series plus its constant 0.5.
    ft->Recupera(900);
    EXPECT_NEAR(ft->BV2[5], 2.5 + 0.5, 1e-12);
    EXPECT_NEAR(ft->BV2[1], 10, 1e-12);
    EXPECT_DOUBLE_EQ(ft->BV2[0], 0) << "nodes without a series keep their constant";
    ft->Recupera(2400); // two series steps in one call, the last samples
    EXPECT_NEAR(ft->BV2[5], 5 + 0.5, 1e-12);
    EXPECT_NEAR(ft->BV2[1], 10, 1e-12) << "a shorter series keeps its own last value";
    int32_t no = 0;
    // Five values at 600 s last until 5 * 600 = 3000 s, that instant excluded. The three values of
    // node 2 do not shorten this.
    EXPECT_TRUE(ft->PossuiValoresSuficientes(2999, no));
    EXPECT_FALSE(ft->PossuiValoresSuficientes(3000, no));
    EXPECT_EQ(no, 8);
}

TEST_F(LandBoundary, ContourWithTwoLandNodesStopsWithCode100)
{
    exec(QStringLiteral(
        "INSERT INTO CONTORNO (CONID, MALID, CONTITULO, CONTIPOCONTORNO) VALUES (3, 1, 'Ilha C', 'CT')"));
    node(10, 3, 1, "TE", 0);
    node(11, 3, 2, "TE", 0);
    open();
    EXPECT_THROW(load(1), corvane::EAbort);
    EXPECT_EQ(model.codErro(), 100);
    ASSERT_FALSE(window.received.empty());
    EXPECT_EQ(window.received.back().number, ModelMessage::Erro);
    EXPECT_EQ(window.received.back().status.msg, QStringLiteral("Verifique o contorno Ilha C."));
}

TEST_F(LandBoundary, AnglesAndSlopesWrittenBackExceptUserGivenOnes)
{
    // The node kind decides what the write-back may replace: '2' keeps the stored angle, '8' the
    // stored slope and '9' both, while '0' keeps neither. The calculated angle has its own column
    // and is written for all of them.
    exec(QStringLiteral("UPDATE CONDICOESFRONTEIRA SET CFRTIPONO='2' WHERE NONUMERO=2"));
    exec(QStringLiteral("UPDATE CONDICOESFRONTEIRA SET CFRTIPONO='8' WHERE NONUMERO=3"));
    exec(QStringLiteral("UPDATE CONDICOESFRONTEIRA SET CFRTIPONO='9' WHERE NONUMERO=4"));
    open();
    ParamFronteiraTerra p;
    p.TaludeMaximo = 0.25;
    TFronteiraTerraMH ft(model, 3, 1, {{QStringLiteral("2"), 1}}, 0.0, p);
    for (size_t i = 0; i < ft.anx2.size(); ++i)
        ft.anx2[i] = 100.5 + i;
    // Indexed by node number minus one, unlike anx2, which goes by storage position: node 8 is
    // hn[7] but anx2[5], hence 105.5 in the table. A zero entry gives the slope TaludeMaximo,
    // 0.25. Node 1 gets 1 / 0.5 = 2, so that parameter does not cap the slope here.
    std::vector<double> hn(11, 0.0);
    hn[0] = -0.5; // node 1: slope 2
    ft.GravaAngulosNormais(hn, [](const QString& sql) { ExecutaSQL(sql); });
    struct Row {
        int no;
        double calc, angulo, declive;
    } const rows[] = {
        {1, 100.5, 100.5, 2.0}, {2, 101.5, 20, 0.25},    {3, 102.5, 102.5, 0.01},
        {4, 103.5, 40, 0.01},   {8, 105.5, 105.5, 0.25},
    };
    for (const Row& r : rows) {
        const auto valor = [&](const char* col) {
            return ConsultaValor(QStringLiteral("SELECT %1 FROM CONDICOESFRONTEIRA WHERE MDHID=3 AND NONUMERO=%2")
                                     .arg(QString::fromLatin1(col))
                                     .arg(r.no))
                .toDouble();
        };
        EXPECT_DOUBLE_EQ(valor("CFRANGNORMALXCALCTERRA"), r.calc) << r.no;
        EXPECT_DOUBLE_EQ(valor("CFRANGNORMALX"), r.angulo) << r.no;
        EXPECT_DOUBLE_EQ(valor("CFRDECLIVIDADE"), r.declive) << r.no;
    }
    ft.GravaAngulosNormais({}, [](const QString& sql) { ExecutaSQL(sql); });
    EXPECT_DOUBLE_EQ(
        ConsultaValor(QStringLiteral("SELECT CFRDECLIVIDADE FROM CONDICOESFRONTEIRA WHERE NONUMERO=1")).toDouble(),
        0.25);
}

TEST_F(LandBoundary, ConditionCodesOfLandNodes)
{
    series(8, {1, 2, 3});
    exec(QStringLiteral("UPDATE CONDICOESFRONTEIRA SET CFRVAZAO=-1, CFRTIPONO='3' WHERE NONUMERO=2"));
    open();
    // The letter is V for the node with series rows and P for those without, the digit is
    // CFRTIPONO, and a minus marks the negative constant of node 2. The method is static and takes
    // the model id, so no boundary is loaded.
    EXPECT_EQ(TFronteiraTerraMH::CodigoCondicaoNo(3, 8), QStringLiteral("V0"));
    EXPECT_EQ(TFronteiraTerraMH::CodigoCondicaoNo(3, 2), QStringLiteral("P3-"));
    EXPECT_EQ(TFronteiraTerraMH::CodigoCondicaoNo(3, 1), QStringLiteral("P0"));
    EXPECT_EQ(TFronteiraTerraMH::CodigoCondicaoNo(3, 9), QString()) << "an open node";
}

// Runs the checks with nodes on the x axis (node n at (n, 0)); the code.
int verify(TFronteiraTerraMH& ft, TModelo& model, double total)
{
    // EAbort is swallowed because the outcome is read from the model: 0 means the checks ran to
    // their end.
    try {
        ft.Verifica(
            total,
            [](int32_t n, double& x, double& y) {
                x = n;
                y = 0;
            },
            [](size_t, int32_t) { return false; });
    } catch (const corvane::EAbort&) {
    }
    return model.codErro();
}

TEST_F(LandBoundary, SeriesChecksStopWithTheirCodes)
{
    open();
    auto ft = load(2, 0);
    EXPECT_EQ(verify(*ft, model, 1000), 19);
    EXPECT_EQ(window.received.back().lParam, 14);
    EXPECT_TRUE(window.received.back().status.msg.contains(QStringLiteral("valores de Velocidade da fronteira")));
}

TEST_F(LandBoundary, SeriesOfFewerThanThreeValuesIsRefused)
{
    series(8, {1, 2});
    open();
    auto ft = load(2);
    // Two values last 2 * 600 = 1200 s, beyond the 600 s asked for, so the count alone leads to
    // code 20.
    EXPECT_EQ(verify(*ft, model, 600), 20) << "two values cover the time but cannot start a window";
    EXPECT_TRUE(window.received.back().status.msg.endsWith(QStringLiteral("Verifique o nó número 8.")));
}

TEST_F(LandBoundary, QuestionsInOrderAndRefusalShowsTheNodes)
{
    series(8, {1, 2, 3, 4, 5});
    open();
    window.answerYes = true;
    auto ft = load(2);
    EXPECT_EQ(verify(*ft, model, 2000), 0);
    std::vector<QString> texts;
    for (const Received& r : window.received)
        texts.push_back(r.status.msg);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_TRUE(texts[0].startsWith(QStringLiteral("Recomenda-se que o(s) nó(s) número 8,  sejam")));
    EXPECT_TRUE(texts[1].contains(QStringLiteral("Os 4 nós de contornos terrestres")));
    // With every node on one line, a corner is a node where the contour doubles back. Contour 1 is
    // tested in the order 2, 3, 4, 1 and turns at 4 and 1. Contour 2 is stored as 7, 8, 5, 6; its
    // ends are not tested, and it turns at 8 and 5.
    EXPECT_TRUE(texts[1].contains(QStringLiteral("Terrestres. 4, 1, 8, 5. Dica")));
    EXPECT_TRUE(texts[2].startsWith(QStringLiteral("O(s) nó(s) 8 terá(ão)")));

    // A separate window and model keep the first run's messages and code out of this one.
    // answerYes stays at its default, so the first question is refused and the checks end there
    // with 10000.
    RecordingWindow w2;
    FakeModel m2(&w2);
    ParamFronteiraTerra p;
    TFronteiraTerraMH ft2(m2, 3, 1, {{QStringLiteral("2"), 1}}, 0.0, p);
    EXPECT_EQ(verify(ft2, m2, 2000), 10000);
    ASSERT_EQ(w2.numbers(), (std::vector<int>{ModelMessage::Pergunta, ModelMessage::ListaNos}));
    EXPECT_EQ(w2.received[1].lParam, 1);
}

} // namespace
