/*
 * Advances one constituent by one time step, solving in place: its column of CONC serves as
 * right-hand side and then as solution. runStep checks the node numbers, zeroes the source terms
 * and matrix rows, builds the system from kinetics, point sources, elements and boundaries, solves
 * it and tidies the result. In each step the leader must be called before the other constituents,
 * because it alone does the shared work kept in the state, and on the first step it also creates
 * the arrays.
 */
#include "stages.h"

#include "rows.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace corvane::tarvex {

namespace {

constexpr double kPi = 3.141592653589793;

using Clock = std::chrono::steady_clock;
StepTimings g_timings;

double seconds(Clock::time_point a, Clock::time_point b)
{
    return std::chrono::duration<double>(b - a).count();
}

bool inRange(int32_t n, int32_t NN)
{
    return n >= 1 && n <= NN;
}

// Every node number the step will index lies in 1..NN (the element table is
// checked on the first step, the lists on every call).
bool nodeNumbersValid(const StepArgs& a)
{
    if (a.first())
        for (int e = 1; e <= a.NE; ++e)
            for (int c = 1; c <= 9; ++c) {
                const int32_t n = a.node(e, c);
                // A zero passes only in columns 7 to 9 and only when column 7 is itself zero, the
                // mark of a six-node element. A row with 5 in column 7 and 0 in column 9 fails.
                if (!(inRange(n, a.NN) || (n == 0 && c >= 7 && a.node(e, 7) == 0)))
                    return false;
            }
    auto all = [&](const int32_t* list, int count) {
        for (int k = 0; k < count; ++k)
            if (!inRange(list[k], a.NN))
                return false;
        return true;
    };
    if (!all(a.NBV1, a.NN1) || !all(a.NBV2, a.NN2) || (a.COMABSORCAO > 0 && !all(a.LISTA, a.NNABS)) ||
        (a.COMCINT == 1 && !all(a.NCI, 3 * a.NNOSCOND)))
        return false;
    const bool sources = a.TIPOFONTE >= 0 && a.TIPOFONTE <= 4;
    for (int j = 1; sources && j <= a.NNFONTE; ++j)
        if (!inRange(static_cast<int32_t>(a.source(j, 1)), a.NN))
            return false;
    if (a.ISUB < 1 || a.ISUB > 12)
        return false;
    for (int k = 0; k < a.NSUBATIVAS; ++k)
        if (a.ISUBST[k] < 1 || a.ISUBST[k] > 12)
            return false;
    return a.p >= 1;
}

// First call of the run: dissipation coefficients, working arrays, geometry.
void firstCall(TarvexState& s, const StepArgs& a)
{
    // Overwrites the caller's values, so it must happen once per run: 0.6 becomes 0.03, and a
    // second pass would square that again.
    for (double* c : {a.CSFWX, a.CSFWY, a.CSFWT})
        *c = *c * *c / 12.0;
    // With matching sizes this returns early and keeps the previous run's arrays and factor flag,
    // hence the explicit reset that follows.
    ALOCAMQA(s, a.NN, a.NE, a.NSUBATIVAS, a.METODOSOLUCAO, a.ELEMENTOS);
    s.solver.factorKept = false; // a new run factors its own first matrix
    if (a.METODOSOLUCAO == 0)
        transport::GEOMELEM(s.tables, a.NE, a.ELEMENTOS, a.MODOINT, a.X, a.Y);
    else
        transport::GEOMNOS(s.tables, a.NE, a.ELEMENTOS, a.X, a.Y);
}

// Work of the step shared by every constituent, done by the first.
void sharedWork(TarvexState& s, const StepArgs& a)
{
    std::fill(s.ODFON.begin(), s.ODFON.end(), 0.0);
    if (a.first()) {
        std::fill(s.ODREL.begin(), s.ODREL.end(), 1.0);
        for (auto* v : {&s.QN, &s.QNOLD, &s.TRAMPA})
            std::fill(v->begin(), v->end(), 0.0);
    }
    depthsAndDiffusivities(s, a);
    normalVelocities(s, a);
    elementCoefficients(s, a);
    historyLevels(a);
    const bool salinityOnly = a.NSUBATIVAS == 1 && a.ISUBST[0] == kSalinity;
    if (!salinityOnly) {
        advanceClock(s.clock, a);
        meteorology(s.clock, a);
        algalFactors(s, a);
    }
    if (a.CONFIL != 0.0)
        filterCounter(s, a);
}

void assemble(TarvexState& s, const StepArgs& a)
{
    double* b = a.b();
    for (int e = 1; e <= a.NE; ++e) {
        CONTVAZAO(s, a, e);
        if (a.METODOSOLUCAO != 0)
            MONTANOS(s, a, e, b);
        else
            MONTAGAUSS(s, a, e, b);
    }
    CONTTERRA(s, a, b);
    CONTABERTA(s, a, kPi, b);
    if (a.COMABSORCAO > 0)
        ABSORVE(s, a, b);
}

void clip(const StepArgs& a)
{
    double* c = a.b();
    for (int i = 0; i < a.NN; ++i)
        c[i] = std::min(std::max(c[i], a.AMINC), a.AMAXC);
}

// Open-boundary junction nodes take the value of their neighbour along the
// boundary list.
void junctionCopy(const StepArgs& a)
{
    double* c = a.b();
    const int32_t* L = a.NBV1;
    // Works in place and in ascending order, preferring the next node and falling back to the
    // previous one when the next is a junction too. With NN1 = 7 and junctions at 3, 4 and 5,
    // entry 3 takes 2, entry 4 takes the value just copied into 3, and entry 5 takes 6.
    for (int j = 1; j <= a.NN1 && a.NN1 >= 2; ++j) {
        if (a.NODREP[L[j - 1] - 1] <= 100)
            continue;
        int from = j + 1;
        if (j == 1)
            from = 2;
        else if (j == a.NN1)
            from = a.NN1 - 1;
        else if (a.NODREP[L[j] - 1] > 100)
            from = j - 1;
        c[L[j - 1] - 1] = c[L[from - 1] - 1];
    }
}

} // namespace

const StepTimings& lastStepTimings()
{
    return g_timings;
}

void runStep(TarvexState& s, const StepArgs& a)
{
    *a.CODERRO = 0;
    if (!nodeNumbersValid(a)) {
        *a.CODERRO = TARVEX_INTERNAL_FAILURE;
        return;
    }
    if (a.first() && a.leader)
        firstCall(s, a);
    // Stops a constituent that is called before the leader has created the arrays, or with sizes
    // other than those of the run.
    if (!sizedFor(s, a.NN, a.NE, a.NSUBATIVAS, a.METODOSOLUCAO)) {
        *a.CODERRO = TARVEX_INTERNAL_FAILURE;
        return;
    }
    // These arrays are shared by the constituents and still hold the previous one's terms. A run
    // with salinity alone skips kinetics, so there the zeros stand.
    std::fill(s.SCIN.begin(), s.SCIN.end(), 0.0);
    std::fill(s.KCIN.begin(), s.KCIN.end(), 0.0);
    s.rows.clear();
    if (a.first()) {
        nodeKinds(s, a);
    } else {
        // Every step starts from the kinds of the run's first step, so that a
        // level-controlled internal condition holds only while its test does.
        const auto first = static_cast<std::ptrdiff_t>(s.at(1, a.p));
        std::copy_n(s.TIPONO0.begin() + first, a.NN, s.TIPONO.begin() + first);
    }
    if (a.leader)
        sharedWork(s, a);
    const auto t0 = Clock::now();
    if (!(a.NSUBATIVAS == 1 && a.ISUBST[0] == kSalinity))
        kinetics(s, a);
    const auto t1 = Clock::now();
    // Must precede assembly, because it saves the predicted column in CPRED and clears it for the
    // right-hand side.
    pointSources(s, a);
    if (a.COMCINT == 1)
        internalConditionsBefore(s, a);
    assemble(s, a);
    const auto t2 = Clock::now();
    const int32_t nnz = s.rows.pack(a.NN);
    transport::CONVCSR(s.rows, a.NN, nnz, 1);
    SOLVEMQA(s, a.b(), a.TOLCONV, a.TOLPERM, a.NTERMOS, a.NN, a.CODERRO, a.NUMITER);
    g_timings = {seconds(t0, t1), seconds(t1, t2), seconds(t2, Clock::now())};
    if (a.COMCINT == 1)
        internalConditionsAfter(a);
    if (*a.CODERRO != 0)
        return;
    junctionCopy(a);
    clip(a);
    if (a.CONFIL != 0.0)
        smoothingFilter(s, a);
    // The filter changes the column after the first clip, so the bounds are applied again. The
    // loop below then zeroes tiny and negative values, whatever AMINC is.
    clip(a);
    double* c = a.b();
    for (int i = 0; i < a.NN; ++i)
        if (c[i] < 1e-20)
            c[i] = 0.0;
}

} // namespace corvane::tarvex
