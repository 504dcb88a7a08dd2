/*
 * Owns the single working state of the transport step and controls its memory. allocateState sizes
 * everything for a mesh and returns at once when the arrays already fit, so values carry over
 * between steps. releaseState empties the arrays and marks the state unallocated, which makes the
 * next allocateState build it anew.
 */
#include "state.h"

#include "sparse/gmres.h"

#include <algorithm>
#include <array>

namespace corvane::brisol {

namespace {

BrisolState g_state;

// Zeroes every entry even if the vector already had that size.
template <class T>
void create(std::vector<T>& v, std::size_t n)
{
    v.assign(n, T{});
}
template <class T>
void drop(std::vector<T>& v)
{
    // Swapping with an empty vector gives the memory back, which clear() would not do.
    std::vector<T>().swap(v);
}

// Factor capacity per row of the incomplete factorisations.
constexpr int kFactorSlotsPerRow = 150;
// Must equal the Krylov size in the solve driver, because the size of w is computed from it.
constexpr int kKrylov = 10;

// releaseState frees the nodal arrays through this list, while allocateState names them itself, so
// a new array belongs in both.
std::array<std::vector<double>*, 18> nodalArrays(BrisolState& s)
{
    return {&s.TINITERRA, &s.CINITERRA, &s.PROFNOVA,  &s.PROFVELHA,  &s.CEXTRAP,    &s.DIFXX,
            &s.DIFYY,     &s.DIFXY,     &s.COEFDECAI, &s.FLUXEROSAO, &s.DZLEITO,    &s.TERMOFONTE,
            &s.COEFFONTE, &s.VNNOVA,    &s.VNVELHA,   &s.FATORFONTE, &s.SOMAFILTRO, &s.SMOOTHW};
}

} // namespace

BrisolState& state()
{
    return g_state;
}

void SolverWork::allocate(int n)
{
    const std::size_t nn = static_cast<std::size_t>(n);
    capacity = kFactorSlotsPerRow * n;
    create(alu, static_cast<std::size_t>(capacity));
    create(jlu, static_cast<std::size_t>(capacity));
    create(levs, static_cast<std::size_t>(capacity));
    create(ju, nn);
    create(jw, 3 * nn);
    create(iperm, 2 * nn);
    // Shared by the factorisation and GMRES, so it takes the larger of the two needs.
    create(w, std::max<std::size_t>(static_cast<std::size_t>(sparse::gmres_work_size(n, kKrylov)), nn + 1));
    create(vv, nn);
    create(permuted, nn);
}

void SolverWork::release()
{
    for (auto* v : {&alu, &w, &vv, &permuted})
        drop(*v);
    for (auto* v : {&jlu, &ju, &levs, &jw, &iperm})
        drop(*v);
    capacity = 0;
}

void allocateState(BrisolState& s, int NN, int NE, int method, const int32_t* Elementos)
{
    const bool direct = method == 1;
    // Only direct or not direct counts here: going from method 2 to 3 keeps the arrays. Elementos
    // is not compared, so a new mesh of equal size needs releaseState first.
    if (s.allocated && s.NN == NN && s.NE == NE && (s.method == 1) == direct)
        return;
    releaseState(s);
    const std::size_t nn = static_cast<std::size_t>(NN), ne = static_cast<std::size_t>(NE);
    s.tables.allocate(NE, direct);
    s.coef.allocate(NN);
    s.rows.allocate(NN, transport::coupledWidth(NN, NE, Elementos));
    s.solver.allocate(NN);
    for (auto* v : {&s.TINITERRA, &s.CINITERRA, &s.PROFNOVA, &s.PROFVELHA, &s.CEXTRAP, &s.DIFXX, &s.DIFYY, &s.DIFXY,
                    &s.COEFDECAI, &s.FLUXEROSAO, &s.DZLEITO, &s.TERMOFONTE, &s.COEFFONTE, &s.VNNOVA, &s.VNVELHA,
                    &s.FATORFONTE, &s.SOMAFILTRO, &s.SMOOTHW})
        create(*v, nn);
    create(s.UMEDTERRA, ne);
    create(s.VMEDTERRA, ne);
    create(s.ELEMNO, nn);
    create(s.CODNO, nn);
    create(s.CODNO0, nn);
    create(s.ELEMTERRA, ne);
    create(s.CFONTETERRA, nn);
    s.NN = NN;
    s.NE = NE;
    s.method = method;
    // Set last, so if an allocation throws, the next call builds everything again.
    s.allocated = true;
}

void releaseState(BrisolState& s)
{
    s.tables.release();
    s.coef.release();
    s.rows.release();
    s.solver.release();
    for (auto* v : nodalArrays(s))
        drop(*v);
    drop(s.UMEDTERRA);
    drop(s.VMEDTERRA);
    drop(s.ELEMNO);
    drop(s.CODNO);
    drop(s.CODNO0);
    drop(s.ELEMTERRA);
    drop(s.CFONTETERRA);
    // The random generator is left alone too, so its sequence continues in the next run.
    s.NN = s.NE = s.method = 0;
    s.allocated = false;
}

} // namespace corvane::brisol
