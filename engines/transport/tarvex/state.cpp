/*
 * Holds the one process-wide working state and sizes it for a run. ALOCAMQA returns at once when
 * sizedFor finds matching arrays, and otherwise releases everything and creates it again
 * zero-filled; LIBERAMQA leaves an empty state. A matching call therefore keeps the contents of
 * the earlier run, and the caller must reset whatever may not carry over.
 */
#include "state.h"

#include "sparse/gmres.h"

#include <algorithm>

namespace corvane::tarvex {

namespace {

TarvexState g_state;

template <class T>
void create(std::vector<T>& v, std::size_t n)
{
    v.assign(n, T{});
}
// Swapping with an empty vector gives the memory back, whereas clear() would keep the capacity.
template <class T>
void drop(std::vector<T>& v)
{
    std::vector<T>().swap(v);
}

constexpr int kFactorSlotsPerRow = 150;
constexpr int kKrylov = 10;

// One list serves both creation and release, so an array with one value per node is added here for
// both.
template <class F>
void forNodalArrays(TarvexState& s, F f)
{
    for (auto* v :
         {&s.TRAMPA, &s.HT,     &s.HTOLD,  &s.QN,    &s.QNOLD, &s.SCIN, &s.KCIN, &s.SFON,  &s.KFON,  &s.DIFXX0,
          &s.DIFXY0, &s.DIFYY0, &s.FCRESC, &s.RNCHL, &s.RPCHL, &s.FUPN, &s.FUPP, &s.ODFON, &s.ODREL, &s.CFILT})
        f(*v);
}

} // namespace

TarvexState& state()
{
    return g_state;
}

void SolverWork::allocate(int n)
{
    const std::size_t nn = static_cast<std::size_t>(n);
    capacity = kFactorSlotsPerRow * n;
    create(alu, static_cast<std::size_t>(capacity));
    create(jlu, static_cast<std::size_t>(capacity));
    create(ju, nn);
    create(jw, 3 * nn);
    create(w, std::max<std::size_t>(static_cast<std::size_t>(sparse::gmres_work_size(n, kKrylov)), nn + 1));
    create(sol, nn);
    factorKept = false;
}

void SolverWork::release()
{
    for (auto* v : {&alu, &w, &sol})
        drop(*v);
    for (auto* v : {&jlu, &ju, &jw})
        drop(*v);
    capacity = 0;
    factorKept = false;
}

bool sizedFor(const TarvexState& s, int NN, int NE, int NS, int method)
{
    return s.allocated && s.NN == NN && s.NE == NE && s.NS == NS && (s.method == 1) == (method == 1);
}

void ALOCAMQA(TarvexState& s, int NN, int NE, int NS, int method, const int32_t* ELEMENTOS)
{
    if (sizedFor(s, NN, NE, NS, method))
        return;
    LIBERAMQA(s);
    // Negative counts become 0 before the cast, since -1 as size_t would ask for a huge array.
    const std::size_t nn = static_cast<std::size_t>(std::max(NN, 0)), ne = static_cast<std::size_t>(std::max(NE, 0)),
                      ns = static_cast<std::size_t>(std::max(NS, 0));
    s.tables.allocate(NE, method == 1);
    s.coef.allocate(NN);
    s.rows.allocate(NN, transport::coupledWidth(NN, NE, ELEMENTOS));
    s.solver.allocate(NN);
    create(s.CRAMPA, nn * ns);
    create(s.TIPONO, nn * ns);
    create(s.TIPONO0, nn * ns);
    create(s.CFONREG, nn * ns);
    create(s.ELFRONT, ne);
    forNodalArrays(s, [&](std::vector<double>& v) { create(v, nn); });
    create(s.CPRED, 3 * nn);
    s.NN = NN;
    s.NE = NE;
    s.NS = NS;
    s.method = method;
    // Set last: if a creation throws, the state still counts as unsized and the next call starts
    // by releasing what was made.
    s.allocated = true;
}

void LIBERAMQA(TarvexState& s)
{
    s.tables.release();
    s.coef.release();
    s.rows.release();
    s.solver.release();
    drop(s.CRAMPA);
    drop(s.TIPONO);
    drop(s.TIPONO0);
    drop(s.CFONREG);
    drop(s.ELFRONT);
    forNodalArrays(s, [](std::vector<double>& v) { drop(v); });
    drop(s.CPRED);
    s.NN = s.NE = s.NS = s.method = 0;
    s.allocated = false;
}

} // namespace corvane::tarvex
