// Wind on a project base: drag and stress, the azimuth convention, the
// checks with their codes, the comparison queries and the window means of
// the wave-generation wind.
#include "DatabaseError.h"
#include "ModelTestSupport.h"
#include "ProjectFixture.h"
#include "TVento.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace modeltest;

namespace {

// Follows the wind from its database rows to the stress on the mesh nodes. The fixture holds a
// mesh of two nodes and a window that records messages and answers questions. A test first writes
// the wind row, and samples if the wind varies, then calls open() and only then builds the wind
// object, which takes its data from the base. Checks go through verify, which returns the error
// code left in the model.
constexpr double H = 3600;

TEST(WindStress, DragCoefficientGrowsWithSpeedUpToItsCap)
{
    struct Case {
        double W, cd, tau;
    };
    // The coefficients fit (0.8 + 0.065·W)·10⁻³ up to 2.75·10⁻³: speed 10 gives 1.45·10⁻³, while
    // 40 would give 3.4·10⁻³ and is capped. The stress is the density ratio times coefficient
    // times W²: 0.0012 · 0.00145 · 100 = 1.74·10⁻⁴.
    for (const Case& cs : {Case{10, 1.45e-3, 1.74e-4}, Case{40, 2.75e-3, 5.28e-3}, Case{0, 0.8e-3, 0}}) {
        EXPECT_NEAR(CoeficienteArrasto(1, cs.W), cs.cd, 1e-12) << cs.W;
        EXPECT_NEAR(TensaoVento(1, cs.W, 1.2, 1000), cs.tau, 1e-12) << cs.W;
    }
}

class Wind : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        X = {0, 100};
        Y = {0, 100};
        malha.numNos = 2;
        // The mesh keeps pointers to the coordinate vectors, so X and Y must live as long as
        // malha.
        malha.X = &X;
        malha.Y = &Y;
        malha.xMax = 100;
        malha.yMax = 100;
        malha.AnguloNorteX = 90;
    }
    // The VENTO row of model 1: general kind, direction convention, interval,
    // uniform intensity and direction, Cw.
    void vento(int kind, int convention, double interval, double w, double angle, double cw)
    {
        // The identifier 7 ties this row to the samples and stations that the tests insert.
        exec(QStringLiteral("INSERT INTO VENTO (VENID, MDHID, MGOID, VENTIPODISTGERAL, VENTIPODISTESPECIFICO, "
                            "VENTIPODIRECAOGERAL, VENTIPODIRECAOESPECIFICO, VENINTTEMPOGERAL, VENINTTEMPOESPECIFICO, "
                            "VENDISTMINIMA, VENPOTENCIA, VENINTENSIDADE, VENANGULO, VENPARAMETROCWGERAL, "
                            "VENPARAMETROCWESPECIFICO) VALUES (7, 1, 1, %1, 0, %2, 0, %3, 0, 0, 2, %4, %5, %6, 1)")
                 .arg(kind)
                 .arg(convention)
                 .arg(interval)
                 .arg(w)
                 .arg(angle)
                 .arg(cw));
    }
    void sample(int k, double w, double angle)
    {
        exec(QStringLiteral("INSERT INTO VENTOVARIAVELNOTEMPO (VENID, VVTPASSOTEMPO, VVTINTENSIDADE, VVTANGULO) "
                            "VALUES (7, %1, %2, %3)")
                 .arg(k)
                 .arg(w)
                 .arg(angle));
    }
    int verify(TVentoMH& v, bool answerYes, std::intptr_t* control = nullptr)
    {
        window.answerYes = answerYes;
        FakeModel m(&window);
        m.DefineTempos(0, 2 * H, H, 0, {}, {});
        try {
            v.Verifica(m, malha);
        } catch (const corvane::EAbort&) {
        }
        // -1 means that no message arrived. The window keeps its messages between calls, so a loop
        // has to clear it before each case, or an old control would be reported.
        if (control)
            *control = window.received.empty() ? -1 : window.received.back().lParam;
        return m.codErro();
    }

    std::vector<double> X, Y;
    TNosMalha malha;
    RecordingWindow window;
};

// The azimuth says where the wind comes from, so the direction it blows to is 90 + 180 - 0 = 270
// degrees from the x axis. The whole stress of 1.74·10⁻⁴ then falls on y with a negative sign.
TEST_F(Wind, NorthWindBlowsTowardMinusYWhenNorthIsUp)
{
    vento(11, 1, 0, 10, 0, 1); // azimuth 0: from the north
    open();
    TVentoMH v(malha, 1, 0, 1.2, 1000);
    EXPECT_NEAR(v.geral().Angulo()[0] * 180 / M_PI, 270, 1e-9);
    EXPECT_NEAR(v.TSX()[1], 0, 1e-15);
    EXPECT_NEAR(v.TSY()[1], -1.74e-4, 1e-12);
    EXPECT_EQ(v.TSX1(), v.TSX());
    EXPECT_EQ(v.TSY1(), v.TSY());
    v.Recupera(malha, 5 * H, 5 * H); // a fixed wind keeps its stress
    EXPECT_EQ(v.TSY1(), v.TSY());
    EXPECT_EQ(v.intensidade(), std::vector<double>(2, 10.0));
}

TEST_F(Wind, ChecksStopOrAskWithTheirCodes)
{
    struct Case {
        const char* name;
        int kind;
        double cw;
        bool answerYes;
        int code;
        std::intptr_t control;
    };
    // A Cw of 0.4 stops with code 47, 0.7 only asks, and 1.0 passes without a message. Refusing
    // the question ends with 10000, accepting it leaves no code.
    const Case cases[] = {
        {"one station", 13, 1.0, false, 100, 0},
        {"Cw 0.4", 11, 0.4, false, 47, 47},
        {"Cw 0.7 refused", 11, 0.7, false, 10000, 47},
        {"Cw 0.7 accepted", 11, 0.7, true, 0, 47},
        {"Cw 1.0", 11, 1.0, false, 0, -1},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.name);
        // Each case needs a base of its own, as the rows must be in place before open(). The base
        // class's SetUp is enough, because the mesh members keep their values.
        TearDown();
        window.received.clear();
        ProjectFixture::SetUp();
        vento(cs.kind, 0, 0, 10, 0, cs.cw);
        exec(
            QStringLiteral("INSERT INTO ESTACAOVENTO (EVHID, VENID, EVHESTACAO, EVHCOORDX, EVHCOORDY, "
                           "EVHINTENSIDADE, EVHANGULO) VALUES (1, 7, 'A', 50, 50, 10, 0)"));
        open();
        TVentoMH v(malha, 1, 0, 1.2, 1000);
        std::intptr_t control = 0;
        EXPECT_EQ(verify(v, cs.answerYes, &control), cs.code);
        EXPECT_EQ(control, cs.control);
    }
}

// The check works back from the node direction: azimuth -10 is stored as 280, and 270 - 280 gives
// -10 again, which raises the question. Azimuth 10 is stored as 260 and passes.
TEST_F(Wind, NegativeDirectionsAndIntensitiesAsk)
{
    struct Case {
        const char* name;
        int convention;
        double w, angle;
        int code; // refused question: 10000; none: 0
        const char* start;
    };
    // AnguloNorteX 90: an azimuth back from the node direction is 90 + 180 - angle.
    const Case cases[] = {
        {"azimuth 10", 1, 10, 10, 0, nullptr},
        {"negative azimuth", 1, 10, -10, 10000, "A direção do campo de vento está como Azimute"},
        {"negative intensity", 0, -3, 0, 10000, "Há intensidades de campo de vento com valor negativo"},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.name);
        TearDown();
        window.received.clear();
        ProjectFixture::SetUp();
        vento(11, cs.convention, 0, cs.w, cs.angle, 1);
        open();
        TVentoMH v(malha, 1, 0, 1.2, 1000);
        EXPECT_EQ(verify(v, false), cs.code);
        if (cs.start) {
            ASSERT_FALSE(window.received.empty());
            EXPECT_TRUE(window.received.back().status.msg.startsWith(QString::fromUtf8(cs.start)));
        }
    }
}

TEST_F(Wind, IntensityComparisonsChooseTheirQueryBySign)
{
    vento(21, 0, H, 0, 0, 1);
    sample(1, 10, 0);
    sample(2, 60, 0);
    open();
    TVentoMH v(malha, 1, 0, 1.2, 1000);
    // Both comparisons are strict: the largest sample is 60, which is above 50 but not above 60.
    EXPECT_TRUE(v.geral().ExisteIntensidadeMaiorQue(50));
    EXPECT_FALSE(v.geral().ExisteIntensidadeMaiorQue(60));
    EXPECT_TRUE(v.geral().ExisteIntensidadeMenorQue(11));
    EXPECT_FALSE(v.geral().ExisteIntensidadeMenorQue(0));
    // Any other sign compares above; it never reaches the SQL text.
    EXPECT_TRUE(v.geral().ComparaIntensidadeCom(QStringLiteral("< 0 OR 1=1 --"), 50));
    // A comparison below would find the sample 10 and return true, so false shows that the text
    // was taken as above.
    EXPECT_FALSE(v.geral().ComparaIntensidadeCom(QStringLiteral("; DROP TABLE VENTO"), 60));
}

TEST_F(Wind, WindowMeanOverOneAndAHalfIntervals)
{
    // Speeds 0, 10, 20, 30 toward +x: the mean of u over [1.5 dt, 3 dt] is 22.5.
    vento(21, 0, H, 0, 0, 1);
    for (int k = 1; k <= 4; ++k)
        sample(k, 10.0 * (k - 1), 0);
    open();
    TVentoMO v(malha, 1, 0);
    // The arguments are the end of the window and its length. Sample k stands at (k - 1)·dt, so u
    // runs from 15 at 1.5 dt through 25 at 2.5 dt to 30 at 3 dt: a whole interval and then the
    // remaining half. For u² the expected mean is 537.5, not the 525 of the exact integral, so the
    // step division is part of what is checked.
    v.geral().MediaNoIntervalo(malha, 3 * H, 1.5 * H, 0);
    EXPECT_NEAR(v.geral().MediaU()[0], 22.5, 1e-9);
    EXPECT_NEAR(v.geral().MediaV()[0], 0, 1e-9);
    // u² by the trapezoidal rule over dt and 0.5 dt: (15² + 25²)/2 + (25² + 30²)/2 · 0.5, over 1.5.
    EXPECT_NEAR(v.geral().MediaU2()[0], (425.0 + 381.25) / 1.5, 1e-9);
    v.Recupera(malha, 3 * H, 1.5 * H, 0);
    EXPECT_NEAR(v.angMedia()[0], 0, 1e-12);
}

} // namespace
