// The recovery from an engine step's error code: which codes clear, which
// go down the step table and how far, which stop the run and with what
// message, and how the solver is widened and tightened.
#include "ModelTestSupport.h"
#include "TrataErroSolver.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace modeltest;

namespace {

// Makes protected members of TModelo public, so that a test can set the step index, the Courant
// number, the iterations and the solver's parameters directly before it calls TrataErroSolver.
class ErrorModel : public FakeModel {
public:
    using FakeModel::FakeModel;
    using TModelo::fCourantMaximo;
    using TModelo::findPassoTempo;
    using TModelo::fNumIteracoes;
    using TModelo::fParamGMRES;
};

// One call and what it must leave behind. The codes come back by reference: 0 means the step
// stands, an unchanged code means that it does not. The Courant number decides between a fast
// flow, 2.0 in the table, and a slow one, 0.5.
struct ErrorCase {
    const char* what;
    int32_t codigo;
    int32_t ind;
    double courant;
    bool yes;             // the answer to a question
    int32_t codigoDepois; // code on return
    int32_t indDepois;    // step index on return
    bool continua;        // running flag on return
    const char* erro;     // text of the 1026 sent, "" for none
    bool pergunta;        // a 1035 was asked
};

// Codes 4 and 8 go two indices down, from 3 to 1, and are held at 0, so index 1 gives 0 and not
// -1. At index 0 there is nowhere lower to go and the code is cleared. Code 10 asks first: a
// refusal stops the run, and an acceptance goes one down only with a fast flow.
const ErrorCase casos[] = {
    {"4 at index 0 stands", 4, 0, 2.0, false, 0, 0, true, "", false},
    {"4 with a slow flow stands", 4, 3, 0.5, false, 0, 3, true, "", false},
    {"8 at index 0 stands", 8, 0, 2.0, false, 0, 0, true, "", false},
    {"4 higher up goes two down", 4, 3, 2.0, false, 4, 1, true, "", false},
    {"8 higher up goes two down, not below 0", 8, 1, 2.0, false, 8, 0, true, "", false},
    {"10 refused stops without a text", 10, 3, 2.0, false, 10, 3, false, "", true},
    {"10 accepted with a fast flow goes one down", 10, 3, 2.0, true, 10, 2, true, "", true},
    {"10 accepted with a slow flow stays", 10, 3, 0.5, true, 10, 3, true, "", true},
    {"7 is fatal with its text", 7, 3, 2.0, false, 7, 3, false, "Erro no pré-condicionador.", false},
    {"2 is fatal with its case", 2, 3, 2.0, false, 2, 3, false, "Profundidade negativa no meio poroso. Caso 2.", false},
    {"5 is fatal without a text", 5, 3, 2.0, false, 5, 3, false, "", false},
    {"12 is fatal without a text", 12, 3, 2.0, false, 12, 3, false, "", false},
};

TEST(SolverError, CodesClearGoDownOrStop)
{
    for (const ErrorCase& c : casos) {
        RecordingWindow w;
        // Set before the call, because the window answers the question while TrataErroSolver is
        // still running.
        w.answerYes = c.yes;
        ErrorModel m(&w);
        // Started as running, so a false flag afterwards was set by the error treatment.
        m.Setexecutando(true);
        m.findPassoTempo = c.ind;
        m.fCourantMaximo = c.courant;
        // Few enough iterations to leave the solver's parameters alone; the cases in ajustes begin
        // to change them at four.
        m.fNumIteracoes = 2;
        int32_t codigo = c.codigo;
        QString msg = QStringLiteral("antes");
        TrataErroSolver(m, codigo, 3, 300, QStringLiteral("MH"), msg);
        EXPECT_EQ(codigo, c.codigoDepois) << c.what;
        EXPECT_EQ(m.indPassoTempo(), c.indDepois) << c.what;
        EXPECT_EQ(m.executando(), c.continua) << c.what;
        const std::vector<int> n = w.numbers();
        EXPECT_EQ(std::count(n.begin(), n.end(), 1035), c.pergunta ? 1 : 0) << c.what;
        // When no 1026 was sent the comparison uses a null QString, which Qt holds equal to the
        // empty text of the table.
        const auto erro =
            std::find_if(w.received.begin(), w.received.end(), [](const Received& r) { return r.number == 1026; });
        EXPECT_EQ(erro == w.received.end() ? QString() : erro->status.msg, QString::fromUtf8(c.erro)) << c.what;
        EXPECT_NE(msg, QStringLiteral("antes")) << c.what << ": the text is emptied first";
    }
}

// Code 9 goes one index down only on its second occurrence at one model
// time, and only with a fast flow.
TEST(SolverError, NineGoesDownOnlyTheSecondTimeAtOneTime)
{
    ErrorModel m;
    m.Setexecutando(true);
    m.findPassoTempo = 4;
    m.fCourantMaximo = 1.5;
    m.fNumIteracoes = 2;
    QString msg;
    // All calls go to the same model, so the step index and what is remembered of the last time
    // carry over from one to the next. The code stays 9 each time, whether or not the index moves.
    const auto nove = [&](double t) {
        m.fTempo = t;
        int32_t codigo = 9;
        TrataErroSolver(m, codigo, 3, 300, QStringLiteral("MH"), msg);
        EXPECT_EQ(codigo, 9);
        return m.indPassoTempo();
    };
    EXPECT_EQ(nove(180), 4);
    EXPECT_EQ(msg, QStringLiteral("Executando MH"));
    // The time differs from the 180 of the call before, so this counts as a first occurrence
    // again; only the repeat at 120 goes from 4 to 3.
    EXPECT_EQ(nove(120), 4) << "another time";
    EXPECT_EQ(nove(120), 3) << "the same time again";
    // A Courant number of 0.9 already counts as slow, so another repeat at 120 leaves the index at
    // 3.
    m.fCourantMaximo = 0.9;
    EXPECT_EQ(nove(120), 3) << "the same time, slow flow";
}

// Code 8 names the dry nodes in the log and tells the wetting-drying method.
TEST(SolverError, EightTellsTheWettingDryingMethod)
{
    // One flag for each node; here only the second is dry. The struct built from it below takes
    // the count 3 apart from the array, so the two must agree.
    const int32_t secos[] = {0, 1, 0};
    const std::pair<int32_t, const char*> metodos[] = {
        {1, "Executando MH com áreas secas - meio poroso."},
        {2, "Executando MH com áreas secas - filme superficial."},
        {3, "Executando MH com áreas secas - meio poroso-rugoso."},
    };
    for (const auto& [metodo, texto] : metodos) {
        ErrorModel m;
        m.Setexecutando(true);
        // At index 0 code 8 stands, so the code comes back as 0 and the text tells of a run that
        // goes on with dry areas.
        m.findPassoTempo = 0;
        const NosSecosModelo s{secos, 3, metodo};
        int32_t codigo = 8;
        QString msg;
        TrataErroSolver(m, codigo, 3, 300, QStringLiteral("MH"), msg, &s);
        EXPECT_EQ(codigo, 0);
        EXPECT_EQ(msg, QString::fromUtf8(texto));
    }
}

// The solver's parameters before the call and, in the fields ending in Depois, after it.
struct SolverCase {
    const char* what;
    int32_t iteracoes;
    double tolConv;
    int32_t termos, minimo;
    double tolConvDepois;
    int32_t termosDepois, minimoDepois;
};

// Code 4 going down (index 3, fast flow), increment 3, at most 300 terms.
const SolverCase ajustes[] = {
    {"three iterations change nothing", 3, 1e-6, 20, 10, 1e-6, 20, 10},
    {"four widen the terms only", 4, 1e-6, 20, 10, 1e-6, 23, 18},
    {"six tighten the tolerance too", 6, 1e-6, 20, 10, 1e-7, 23, 18},
    {"the tolerance stops at 1e-8", 6, 3e-8, 20, 10, 1e-8, 23, 18},
    {"the terms stop at 300", 6, 1e-6, 299, 10, 1e-7, 300, 157},
    {"a minimum above 300 carries them on", 6, 1e-6, 300, 400, 1e-7, 403, 403},
};

// The expected minimum fits the middle between the old minimum plus 3 and the new number of terms:
// (13 + 23) / 2 = 18, and (13 + 300) / 2 = 156.5, taken as 157. In the last case 400 + 3 = 403 is
// above the limit of 300 and the terms follow it. The tolerance is divided by ten: 3e-8 would
// become 3e-9 and is held at 1e-8.
TEST(SolverError, HardStepsWidenAndTightenTheSolverWithinBounds)
{
    for (const SolverCase& c : ajustes) {
        ErrorModel m;
        m.Setexecutando(true);
        m.findPassoTempo = 3;
        // A fast flow at index 3 makes code 4 go down the table; with a slow flow the step would
        // stand.
        m.fCourantMaximo = 2;
        m.fNumIteracoes = c.iteracoes;
        m.fParamGMRES.tolConvExec = c.tolConv;
        m.fParamGMRES.numTermosExec = c.termos;
        m.fParamGMRES.numTermosMin = c.minimo;
        int32_t codigo = 4;
        QString msg;
        TrataErroSolver(m, codigo, 3, 300, QStringLiteral("MH"), msg);
        EXPECT_DOUBLE_EQ(m.fParamGMRES.tolConvExec, c.tolConvDepois) << c.what;
        // EXPECT_DOUBLE_EQ allows a few units in the last place, so the lower bound is checked
        // strictly on its own.
        EXPECT_GE(m.fParamGMRES.tolConvExec, 1e-8) << c.what;
        EXPECT_EQ(m.fParamGMRES.numTermosExec, c.termosDepois) << c.what;
        EXPECT_EQ(m.fParamGMRES.numTermosMin, c.minimoDepois) << c.what;
    }
}

} // namespace
