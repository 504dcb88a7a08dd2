// The porous-layer wetting and drying: corrected depth and roughness in each
// branch, the permeability that sends a node to the engine, the parameters
// read from a model row and their checks.
#include "../ModelTestSupport.h"
#include "../ProjectFixture.h"
#include "DatabaseError.h"
#include "TParamAlagaSeca.h"

#include <gtest/gtest.h>

using namespace modeltest;

namespace {

// Records the engine's porous-layer calls and answers a fixed total column.
struct EngineTotalDepth {
    // Static because the engine table holds a plain function pointer, which carries no object. The
    // values outlive a test, so SetUp resets them.
    static inline int calls = 0;
    static inline double total = 0;
    static double call(double, double, double, double, double, double, double, double* htot)
    {
        ++calls;
        *htot = total;
        return total;
    }
};

class WettingDrying : public ::testing::Test {
protected:
    void SetUp() override
    {
        engines.kelvra.TOTALDEPTH = &EngineTotalDepth::call;
        setModelEngines(&engines);
        EngineTotalDepth::calls = 0;
        EngineTotalDepth::total = 7.5;
    }
    // The installed table is a member of this fixture, so the pointer is cleared before the member
    // is destroyed.
    void TearDown() override { setModelEngines(nullptr); }
    corvane::EngineBindings engines;
};

// The arguments that vary for ProfundidadeTotal, followed by the corrected depth and roughness
// expected from it.
struct Case {
    const char* what;
    double p, E, f, H, R, zeta;
    double depth, rough;
};

TEST_F(WettingDrying, LinearLayerAndNoLayerBranches)
{
    const double E = 0.4, f = 2.0, R = 0.05;
    // The water column is H + zeta, compared with the layer thickness E = 0.4. Inside the layer it
    // is 3 - 2.8 = 0.2, half of E, so the depth becomes 0.4 + 2.8 = 3.2 and the roughness lies
    // halfway between f * E = 0.8 and R = 0.05, at 0.425. Below the bed the column is -1, but the
    // roughness stays at 0.8 and is not extrapolated.
    const Case cases[] = {
        {"no layer, dry level", 1.0, E, f, 3.0, R, -10.0, 3.0, R},
        {"level on the bed", 0.99, E, f, 3.0, R, -3.0, E + 3.0, f * E},
        {"column equal to the layer", 0.99, E, f, 3.0, R, E - 3.0, 3.0, R},
        {"column above the layer", 0.99, E, f, 3.0, R, 0.5, 3.0, R},
        {"level below the bed", 0.99, E, f, 3.0, R, -4.0, E + 4.0, f * E},
        {"inside the layer", 0.95, E, f, 3.0, R, -2.8, E + 2.8, f * E + (R - f * E) * 0.2 / E},
    };
    for (const Case& c : cases) {
        // Started at -1, which no case expects, so an output left unwritten shows up.
        double depth = -1, rough = -1;
        ProfundidadeTotal(c.p, c.E, 0.1, 0.5, c.f, c.H, c.R, c.zeta, depth, rough);
        EXPECT_NEAR(depth, c.depth, 1e-12) << c.what;
        EXPECT_NEAR(rough, c.rough, 1e-12) << c.what;
        // Without a layer (p = 1) the depth is left as it is even when the level is dry, so that
        // case is excluded.
        if (c.p != 1.0 && c.H + c.zeta <= c.E) {
            EXPECT_NEAR(depth + c.zeta, c.E, 1e-12) << c.what << ": a node keeps the layer's column";
        }
    }
    // The lowest permeability in the table, 0.95, still counts as linear. The next test uses
    // 0.9499, which goes to the engine.
    EXPECT_EQ(EngineTotalDepth::calls, 0);
}

TEST_F(WettingDrying, PermeabilityBelowTheLinearRangeAsksTheEngine)
{
    double depth = 0, rough = 0;
    ProfundidadeTotal(0.9499, 0.4, 0.1, 0.5, 2.0, 3.0, 0.05, 1.5, depth, rough);
    EXPECT_EQ(EngineTotalDepth::calls, 1);
    // The engine returns the whole column, and the level is taken off to get the depth: 7.5 - 1.5
    // = 6.
    EXPECT_DOUBLE_EQ(depth, 7.5 - 1.5);
    // The roughness grows by the ratio of the engine's column to the real one, 3 + 1.5 = 4.5,
    // giving about 0.083.
    EXPECT_DOUBLE_EQ(rough, 0.05 * 7.5 / 4.5);
    // A column thinner than the roughness divides by the roughness instead.
    ProfundidadeTotal(0.5, 0.4, 0.1, 0.5, 2.0, 0.01, 0.05, 0.0, depth, rough);
    // The column is 0.01, below the roughness 0.05, so the result is 0.05 * 7.5 / 0.05 = 7.5.
    EXPECT_DOUBLE_EQ(rough, 7.5);
}

TEST_F(WettingDrying, CorrectsEveryNodeAndAnEmptyMeshStaysEmpty)
{
    TParamAlagaSeca::Colunas c;
    c.metodo = 3;
    c.espessura = 9; // ignored by the rough layer
    c.espessuraRugoso = 0.4;
    c.fatorRugosidade = 2;
    const TParamAlagaSeca pas(c);
    // Starts with three entries so that both calls must resize it, first to none and then to two.
    std::vector<double> hp{1, 2, 3};
    pas.CorrigeColunaDagua({}, {}, {}, hp);
    EXPECT_TRUE(hp.empty());
    pas.CorrigeColunaDagua({3.0, 3.0}, {0.05, 0.05}, {1.0, -3.0}, hp);
    ASSERT_EQ(hp.size(), 2u);
    EXPECT_DOUBLE_EQ(hp[0], 3.0);
    // This node's column is 3 - 3 = 0, so the depth is raised to the 0.4 layer plus 3. The first
    // node's column of 4 is above the layer and its depth stays 3.
    EXPECT_DOUBLE_EQ(hp[1], 3.4);
}

class WettingDryingRow : public ProjectFixture {};

TEST_F(WettingDryingRow, MethodReplacesPermeabilityAndThickness)
{
    // Rows 7 to 9 share permeability 0.5 and thicknesses 0.2 and 0.8, so the differences expected
    // below come from the method alone. Row 10 holds NULL in the layer columns.
    exec(QStringLiteral(
        "INSERT INTO MODELOHIDRODINAMICO (MDHID, MALID, ESTID, MDHPERMEABILIDMEIOPOROSO, MDHTIPOALAGASECA, "
        "MDHFATORRUGOSIDADE, MDHESPESSURAMEIOPOROSO, MDHESPESSURAZONATRANSICAO, MDHASSIMETRIATRANSICAO, "
        "MDHVELNULAMEIOPOROSORUG, MDHESPESSURAMEIOPOROSORUGOSO) VALUES "
        "(7, 1, 1, 0.5, 1, 1.5, 0.2, 0.3, 0.6, 1, 0.8), (8, 1, 1, 0.5, 2, 1.5, 0.2, 0.3, 0.6, 0, 0.8), "
        "(9, 1, 1, 0.5, 3, 1.5, 0.2, 0.3, 0.6, 0, 0.8), (10, 1, 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL)"));
    open();
    // Method 1 keeps the stored permeability and thickness. Method 2 sets the permeability to 1
    // and keeps the thickness. Method 3 sets it to 0.99 and takes the rough layer's 0.8. The NULL
    // row reads as zeros.
    struct Row {
        int mdhid;
        double p, E;
    } const rows[] = {{7, 0.5, 0.2}, {8, 1.0, 0.2}, {9, 0.99, 0.8}, {10, 0, 0}};
    for (const Row& r : rows) {
        const TParamAlagaSeca pas(r.mdhid);
        EXPECT_DOUBLE_EQ(pas.fPermeabilidadeMeioPoroso, r.p) << r.mdhid;
        EXPECT_DOUBLE_EQ(pas.fEspessuraMeioPoroso, r.E) << r.mdhid;
    }
    const TParamAlagaSeca first(7);
    EXPECT_DOUBLE_EQ(first.fFatorRugosidade, 1.5);
    EXPECT_DOUBLE_EQ(first.fEspessuraZonaTrans, 0.3);
    EXPECT_DOUBLE_EQ(first.fAssimetriaTransicao, 0.6);
    EXPECT_EQ(first.fVelNulasMeioPorosoRugoso, 1);
    EXPECT_EQ(first.fMetodoAlagaSeca, 1);
}

struct CheckCase {
    int metodo;
    double p, f, E;
    int code;          // recorded code, 0 none
    std::intptr_t ctl; // control of the message, -1 when none came
    int message;       // number of the message, 0 when none came
};

TEST(WettingDryingChecks, CodesControlsAndBoundaries)
{
    // The limits themselves pass: permeability 1, roughness factors 0.001 and 3.165, and thickness
    // 1. A permeability of 1.5 is accepted for methods 2 and 3, which replace it with their own
    // value.
    const CheckCase cases[] = {
        {1, 1.0000001, 1.0, 0.5, 47, 32, ModelMessage::Erro},
        {1, 1.0, 1.0, 0.5, 0, -1, 0},
        {2, 1.5, 1.0, 0.5, 0, -1, 0},
        {3, 1.5, 3.165, 1.0, 0, -1, 0},
        {3, 0.5, 0.001, 0.5, 0, -1, 0},
        {3, 0.5, 3.1651, 0.5, 44, 50, ModelMessage::Erro},
        {3, 0.5, 0.0009, 0.5, 44, 50, ModelMessage::Erro},
        {3, 0.5, 1.0, 1.01, 10000, 33, ModelMessage::Pergunta}, // refused question
        {1, 0.5, 9.0, 5.0, 0, -1, 0},                           // rough-layer checks only for method 3
    };
    for (const CheckCase& c : cases) {
        TParamAlagaSeca::Colunas col;
        col.metodo = c.metodo;
        col.permeabilidade = c.p;
        col.fatorRugosidade = c.f;
        // The same value goes to both thickness columns, so the last case shows that method 1
        // accepts even 5.0.
        col.espessura = c.E;
        col.espessuraRugoso = c.E;
        // A new window and model for each case keep the message count and the error code from
        // carrying over. The window's answer is left at its default, which refuses the question.
        RecordingWindow window;
        FakeModel m(&window);
        try {
            TParamAlagaSeca(col).verifica(m);
        } catch (const corvane::EAbort&) {
        }
        const std::string what = "method " + std::to_string(c.metodo) + " p " + std::to_string(c.p) + " f " +
                                 std::to_string(c.f) + " E " + std::to_string(c.E);
        EXPECT_EQ(m.codErro(), c.code) << what;
        // Fatal on purpose: received[0] below may be read only when a message has arrived.
        ASSERT_EQ(window.received.size(), c.message ? 1u : 0u) << what;
        if (c.message) {
            EXPECT_EQ(window.received[0].number, c.message) << what;
            EXPECT_EQ(window.received[0].lParam, c.ctl) << what;
        }
    }
}

TEST(WettingDryingChecks, AcceptedQuestionGoesOn)
{
    TParamAlagaSeca::Colunas col;
    col.metodo = 3;
    col.fatorRugosidade = 1;
    col.espessuraRugoso = 2;
    RecordingWindow window;
    window.answerYes = true;
    FakeModel m(&window);
    // There is no try here: an accepted question must return normally, and an EAbort would fail
    // the test. The thickness of 2 is above the limit of 1, so exactly one question is expected.
    TParamAlagaSeca(col).verifica(m);
    EXPECT_EQ(m.codErro(), 0);
    ASSERT_EQ(window.received.size(), 1u);
    EXPECT_EQ(window.received[0].number, ModelMessage::Pergunta);
}

} // namespace
