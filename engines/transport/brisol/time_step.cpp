/*
 * Advances the concentration field by one time step on an engine state that persists between
 * calls. The first step checks the mesh, builds the element tables and records the node codes;
 * later steps reuse them and are refused if the mesh size or formulation no longer matches. Each
 * accepted step derives depths and an extrapolated concentration, works out bed exchange and nodal
 * coefficients, and assembles the matrix rows element by element. It then solves into conc, bounds
 * the result and optionally filters it. The order matters, because the stages communicate through
 * arrays in the state and in StepArgs.
 */
#include "time_step.h"

#include "bed_exchange.h"
#include "element_terms.h"
#include "land_boundary.h"
#include "solve_driver.h"
#include "sources_boundaries.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace corvane::brisol {

namespace {

constexpr double kLn10 = 2.302585092994046;
constexpr int32_t kSolveMethod = 5;

using Clock = std::chrono::steady_clock;
// One copy serves the whole process, so steps run on different states overwrite each other's
// figures. A step refused at validation leaves the previous figures in place.
StepTimings g_timings;

double seconds(Clock::time_point a, Clock::time_point b)
{
    return std::chrono::duration<double>(b - a).count();
}

// First step: filter widths, module arrays, element tables, node codes and
// the land-boundary marks.
void firstStep(BrisolState& s, const StepArgs& a)
{
    *a.fCSFWX = *a.fCSFWX * *a.fCSFWX / 12.0;
    *a.fCSFWY = *a.fCSFWY * *a.fCSFWY / 12.0;
    *a.fCSFWT = *a.fCSFWT * *a.fCSFWT / 12.0;
    // The filter widths above have just been replaced in the caller's variables by width squared
    // over 12 (6 becomes 36 / 12 = 3). A second pass through this function would convert them
    // again. Allocation has to come before the geometry routines, which write straight into the
    // tables.
    allocateState(s, a.numNos, a.NumElementos, a.fMetodoSolucao, a.Elementos);
    s.random.seed();
    if (a.fMetodoSolucao == 0)
        transport::GEOMELEM(s.tables, a.NumElementos, a.Elementos, a.ModoIntegracao, a.X, a.Y);
    else
        transport::GEOMNOS(s.tables, a.NumElementos, a.Elementos, a.X, a.Y);
    for (auto* v : {&s.VNNOVA, &s.VNVELHA, &s.TINITERRA})
        std::fill(v->begin(), v->end(), 0.0);
    std::fill(s.ELEMTERRA.begin(), s.ELEMTERRA.end(), int16_t{0});
    std::fill(s.ELEMNO.begin(), s.ELEMNO.end(), 0);
    std::fill(s.FATORFONTE.begin(), s.FATORFONTE.end(), 1.0);
    // 8 is the code of a node that is not on the land list; the loop below overwrites it for
    // listed nodes.
    std::fill(s.CODNO.begin(), s.CODNO.end(), int16_t{8});
    for (int e = 1; e <= a.NumElementos; ++e)
        for (int c = 1; c <= 8; ++c) {
            // Columns 1 to 8 cover corners and mid-sides, and a triangle's empty columns hold 0
            // and are skipped. When several elements share a land node, ELEMNO keeps the
            // highest-numbered one, since later elements overwrite earlier ones.
            const int32_t n = a.node(e, c);
            if (n <= 0)
                continue;
            for (int k = 1; k <= a.NN2; ++k)
                if (a.landNode(k) == n) {
                    const int32_t code = a.landCode(k);
                    // A land code of 12 is stored as 2, while 3 stays 3.
                    s.ELEMTERRA[e - 1] = 1;
                    // Codes of 10 or more mark a node next to an open boundary.
                    s.CODNO[n - 1] = static_cast<int16_t>(code >= 10 ? code - 10 : code);
                    s.ELEMNO[n - 1] = e;
                }
        }
    // Taken once the land codes are in, because later steps restore CODNO from this copy.
    s.CODNO0 = s.CODNO;
}

bool inRange(int32_t n, int32_t NN)
{
    return n >= 1 && n <= NN;
}

// Every node number the step will index lies in 1..NN (the element table is
// checked on the first step, the lists on every step).
bool nodeNumbersValid(const StepArgs& a, bool withElements)
{
    const int32_t NN = a.numNos;
    if (withElements)
        for (int e = 1; e <= a.NumElementos; ++e)
            for (int c = 1; c <= 9; ++c) {
                // A zero is accepted in columns 7 to 9 if column 7 is zero too, which is how a
                // triangle is written. A quadrilateral with a missing eighth or ninth node is
                // therefore rejected.
                const int32_t n = a.node(e, c);
                if (!(inRange(n, NN) || (n == 0 && c >= 7 && a.node(e, 7) == 0)))
                    return false;
            }
    auto all = [&](const int32_t* list, int count) {
        for (int k = 0; k < count; ++k)
            if (!inRange(list[k], NN))
                return false;
        return true;
    };
    if (!all(a.NBV1, a.NN1) || !all(a.NBV2, a.NN2) || (a.fComAbsorcao > 0 && !all(a.LISTA, a.NumNosAbsorcao)) ||
        (a.fCOMCINT == 1 && !all(a.NCI, 3 * a.NumNosCond)))
        return false;
    // Source rows are checked just for types 0 to 4. The node number is stored as a floating value
    // in column 1 and truncated before the test.
    const bool sources = a.TipoFonte >= 0 && a.TipoFonte <= 4;
    for (int i = 1; sources && i <= a.NF; ++i)
        if (!inRange(static_cast<int32_t>(a.source(i, 1)), NN))
            return false;
    return true;
}

void depthsAndPredictor(BrisolState& s, const StepArgs& a)
{
    for (int k = 0; k < a.numNos; ++k) {
        // The 0.01 floor keeps later divisions by depth finite. The optional limit fESP is applied
        // after the floor, so it has the last word.
        double h1 = std::max(a.Elevacao[k] + a.fhp[k], 0.01), h0 = std::max(a.fEleOld[k] + a.fhp[k], 0.01);
        if (a.fUsaEsp == 1) {
            h1 = std::min(a.fESP, h1);
            h0 = std::min(a.fESP, h0);
        }
        s.PROFNOVA[k] = h1;
        s.PROFVELHA[k] = h0;
        const double c = a.conc[k];
        // The weights add up to 1, so a constant history is reproduced. With c = 4, C1 = 2 and C2
        // = 1 the prediction is 5 + 1 - 0.75 = 5.25, and a negative prediction becomes 0.
        s.CEXTRAP[k] = std::max(0.0, 1.25 * c + 0.5 * a.C1[k] - 0.75 * a.C2[k]);
        // C2 must be updated before C1 because it needs the old C1: the same numbers give C2 = 1 +
        // 1.25 = 2.25, then C1 = 4. After conc is cleared, the concentration on entry survives in
        // C1.
        a.C2[k] = 0.5 * a.C1[k] + 0.25 * (c + a.C2[k]);
        a.C1[k] = c;
        a.conc[k] = 0.0;
    }
}

void nodalCoefficients(BrisolState& s, const StepArgs& a, double ctOnEntry)
{
    // The initialiser is positional and must follow the member order of CoefelemInput. Many
    // neighbours share a type, so two swapped entries would still compile.
    const transport::CoefelemInput in{a.numNos,
                                      a.NumElementos,
                                      a.fISFI,
                                      a.fITFI,
                                      a.dt,
                                      *a.fCSFWX,
                                      *a.fCSFWY,
                                      ctOnEntry,
                                      a.fPEC,
                                      a.Elementos,
                                      a.NODREP,
                                      a.X,
                                      a.Y,
                                      a.fUOld,
                                      a.fVOld,
                                      a.U,
                                      a.V,
                                      a.AREA,
                                      s.DIFXX.data(),
                                      s.DIFXY.data(),
                                      s.DIFYY.data(),
                                      s.PROFNOVA.data()};
    transport::COEFELEM(s.coef, s.tables, in);
}

void bound(const StepArgs& a)
{
    // If the limits ever cross, the upper one wins because it is applied last.
    for (int k = 0; k < a.numNos; ++k)
        a.conc[k] = std::min(std::max(a.conc[k], a.fAMINC), a.fAMAXC);
}

int32_t solve(BrisolState& s, const StepArgs& a)
{
    // The rows are packed and converted before the raw pointers are taken, so A describes the
    // final arrays. The solver receives the drop tolerance and fill count by address, hence the
    // local copies. conc goes in as the vector and is read back as the solution.
    const int32_t nnz = s.rows.pack(a.numNos);
    transport::CONVCSR(s.rows, a.numNos, nnz, 1);
    const CsrMatrix A{s.rows.VALORES.data(), s.rows.COLUNAS.data(), s.rows.LINHAS.data()};
    double droptol = a.tolPermExec;
    int32_t lfil = a.numTermosExec;
    return SOLVEMETODO(s.solver, A, a.conc, a.tolConvExec, &droptol, &lfil, a.numNos, kSolveMethod, a.fcodErro);
}

} // namespace

const StepTimings& lastStepTimings()
{
    return g_timings;
}

int32_t runTimeStep(BrisolState& s, const StepArgs& a)
{
    // Read before firstStep converts *a.fCSFWT, so the first step uses the width as given and
    // later steps use the converted one. The x and y widths are read after the conversion on every
    // step.
    const double ctOnEntry = a.dt * a.dt * *a.fCSFWT;
    // Runs before anything is indexed or changed, so a refused step leaves the state and the
    // concentrations as they were.
    if (!nodeNumbersValid(a, a.first())) {
        *a.fcodErro = BRISOL_INTERNAL_FAILURE;
        return 0;
    }
    if (a.first()) {
        firstStep(s, a);
    } else if (!s.allocated || s.NN != a.numNos || s.NE != a.NumElementos ||
               (s.method == 1) != (a.fMetodoSolucao == 1)) {
        *a.fcodErro = BRISOL_INTERNAL_FAILURE;
        return 0;
    } else {
        // Every step starts from the codes of the run's first step, so that a
        // level-controlled internal condition holds only while its test does.
        std::copy(s.CODNO0.begin(), s.CODNO0.end(), s.CODNO.begin());
    }
    // The element, source and boundary routines build on these arrays and rows, so the previous
    // step's content has to go first.
    std::fill(s.TERMOFONTE.begin(), s.TERMOFONTE.end(), 0.0);
    std::fill(s.COEFFONTE.begin(), s.COEFFONTE.end(), 0.0);
    s.rows.clear();
    depthsAndPredictor(s, a);
    if (a.ehCoesivo == 1)
        landElementVelocities(s, a);
    std::fill(s.FLUXEROSAO.begin(), s.FLUXEROSAO.end(), 0.0);
    std::fill(s.DZLEITO.begin(), s.DZLEITO.end(), 0.0);
    bedExchangeLoop(s, a);
    if (a.ehCoesivo == 1)
        updateBed(s, a);
    // T90 is the time for a tenfold decline, so the first-order rate is ln 10 / T90; a T90 of 10
    // adds 0.2303 per time unit. Zero switches this decay off and avoids the division.
    if (a.valorT90 != 0.0)
        for (auto& k : s.COEFDECAI)
            k += kLn10 / a.valorT90;
    normalVelocities(s, a);
    nodalCoefficients(s, a, ctOnEntry);
    pointSources(s, a);
    if (a.fCOMCINT == 1)
        internalConditionsBefore(s, a);
    const auto t0 = Clock::now();
    for (int e = 1; e <= a.NumElementos; ++e) {
        ENTRATERRA(s, a, e);
        if (a.fMetodoSolucao == 1)
            ELEMDIRETO(s, a, e);
        else
            ELEMRESPOND(s, a, e);
    }
    CONTTERRA(s, a);
    openBoundaryInflow(s, a);
    if (a.fComAbsorcao > 0 && a.NumNosAbsorcao > 0)
        absorption(s, a);
    const auto t1 = Clock::now();
    const int32_t products = solve(s, a);
    // The assembly figure covers the element loop, land and open boundaries and absorption, but
    // not the bed or coefficient work before t0. The solve figure includes packing the rows.
    g_timings = {seconds(t0, t1), seconds(t1, Clock::now()), products};
    bound(a);
    if (a.fCOMCINT == 1)
        internalConditionsAfter(a);
    // On a solver error the corner copy and the filter are skipped; conc has been bounded by then.
    if (*a.fcodErro != 0)
        return products;
    openBoundaryCornerCopy(a);
    if (a.fConfil != 0)
        nodalFilter(s, a);
    // Needed a second time because the corner copy and the filter change values after the first
    // bounding.
    bound(a);
    // Besides clearing tiny values, this sets to zero the negatives that a negative fAMINC would
    // let through.
    for (int k = 0; k < a.numNos; ++k)
        if (a.conc[k] < 1e-20)
            a.conc[k] = 0.0;
    return products;
}

} // namespace corvane::brisol
