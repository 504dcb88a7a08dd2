/*
 * Owns the engine's single set of working arrays and creates, fills and frees them. allocateState
 * comes first, since it sizes SYSIA and records the shape that allocateIterative reads;
 * buildPattern also needs the neighbour lists filled. Arrays are created in groups, and a group
 * that exists is left as it is until releaseState drops everything.
 */
#include "state.h"

#include <algorithm>

namespace corvane::kelvra {

namespace {

HydroState g_state;

template <class T>
void create(Array<T>& v, std::size_t n)
{
    v.assign(n, T{});
}

template <class T>
void drop(Array<T>& v)
{
    // Swapping with an empty temporary gives the storage back when the temporary dies; clearing
    // alone could keep the capacity.
    Array<T>().swap(v);
}

} // namespace

HydroState& state()
{
    return g_state;
}

void allocateState(const RunShape& r)
{
    HydroState& s = g_state;
    const std::size_t nn = static_cast<std::size_t>(r.NN), ne = static_cast<std::size_t>(r.NE),
                      neq = static_cast<std::size_t>(r.NEQ), npv = static_cast<std::size_t>(r.NPV);
    s.run = r;
    // One array stands for its whole group here and below. An existing group keeps its contents
    // and its old size, so new sizes take effect only after releaseState.
    if (s.EKU.empty()) {
        create(s.EKU, ne * 81);
        create(s.EKV, ne * 81);
        create(s.FABC, static_cast<std::size_t>(r.NN1 > 0 ? r.NN1 : 0));
    }
    if (r.MetodoSolucao != 0) {
        if (s.EM1.empty())
            for (auto* t : {&s.EM1, &s.EM2, &s.EM3, &s.EM4})
                create(*t, ne * 81);
    } else if (s.EP1.empty()) {
        for (auto* t : {&s.EP1, &s.EP2, &s.EP3})
            create(*t, ne * 9 * kMaxPoints);
        create(s.EP4, ne * kMaxPoints);
        create(s.EMASS, ne * 81);
    }
    if (s.VNA.empty()) {
        create(s.VNA, nn);
        create(s.VNB, nn);
        create(s.VEA, ne);
        create(s.VEB, ne);
    }
    if (s.NVIZ.empty()) {
        create(s.NVIZ, nn * kNeighbours);
        create(s.NNVIZ, nn);
        create(s.EPOS, ne * 81);
        create(s.NFIRST, nn);
        create(s.SYSIA, neq + 1);
        create(s.GUESS, neq);
        create(s.SOL, neq);
    }
    if (r.Solver == 1 && s.LUW.empty()) {
        create(s.LUW, neq * 20);
        create(s.AVAL, neq * kSlotsPerUnknown);
        create(s.AROW, neq * kSlotsPerUnknown);
        create(s.ACOL, neq * kSlotsPerUnknown);
    }
    if (s.PV[0].empty())
        for (auto& v : s.PV)
            create(v, npv);
    if (s.VN1.empty()) {
        for (auto* v : {&s.VN1, &s.VN2, &s.VN3, &s.VN4, &s.VN5, &s.VN6})
            create(*v, nn);
        create(s.VQ, neq);
    }
    if (r.Tipo3D >= 1 && s.P3D[0].empty()) {
        for (auto& v : s.P3D)
            create(v, npv);
        for (auto& v : s.N3D)
            create(v, nn);
        for (auto& v : s.NV3D)
            create(v, nn * npv);
    }
    s.allocated = true;
}

void buildPattern(HydroState& s, int NN)
{
    std::size_t nnz = 0;
    for (int i = 1; i <= NN; ++i)
        nnz += 3 * static_cast<std::size_t>(s.rowLength(i));
    // A matching size keeps the arrays and only zeroes the values; the pattern itself is rewritten
    // below in either case.
    if (s.SYSJA.size() != nnz) {
        create(s.SYSJA, nnz);
        create(s.SYSA, nnz);
    } else {
        std::fill(s.SYSA.begin(), s.SYSA.end(), 0.0);
    }
    int32_t* ia = s.SYSIA.data();
    int32_t* ja = s.SYSJA.data();
    int32_t next = 1;
    for (int i = 1; i <= NN; ++i) {
        const int nv = s.NNVIZ[i - 1];
        for (int r = 1; r <= 3; ++r) {
            ia[3 * (i - 1) + r - 1] = next;
            for (int k = 1; k <= nv; ++k)
                for (int c = 1; c <= 3; ++c)
                    ja[next++ - 1] = 3 * (s.nviz(i, k) - 1) + c;
        }
    }
    // Closes the last row, so a row's length is the difference of two starts. Two nodes with two
    // neighbours each give rows of 6 and starts 1, 7, 13 up to 31, then 37 here.
    ia[3 * NN] = next;
}

void allocateIterative(HydroState& s)
{
    const std::size_t neq = static_cast<std::size_t>(s.run.NEQ);
    if (!s.PJLU.empty())
        return;
    create(s.PALU, neq * kSlotsPerUnknown);
    create(s.PJLU, neq * kSlotsPerUnknown);
    create(s.PJU, neq);
    create(s.PJW, 3 * neq);
    create(s.GMW, neq * 20);
    // Takes its capacity from PALU, which must therefore exist by now.
    s.sweeps.reserve(static_cast<int32_t>(neq), static_cast<int64_t>(s.PALU.size()));
}

void releaseState()
{
    HydroState& s = g_state;
    for (auto* v : {&s.EKU,   &s.EKV, &s.FABC, &s.EM1, &s.EM2, &s.EM3,  &s.EM4,  &s.EP1,   &s.EP2, &s.EP3, &s.EP4,
                    &s.EMASS, &s.VNA, &s.VNB,  &s.VEA, &s.VEB, &s.SYSA, &s.AVAL, &s.GUESS, &s.SOL, &s.VN1, &s.VN2,
                    &s.VN3,   &s.VN4, &s.VN5,  &s.VN6, &s.VQ,  &s.GMW,  &s.PALU, &s.PSYSA, &s.PT})
        drop(*v);
    for (auto* v : {&s.NVIZ,  &s.NNVIZ, &s.EPOS, &s.NFIRST,  &s.EORDER, &s.BLOCKSTART, &s.COLOURSTART,
                    &s.SYSIA, &s.SYSJA, &s.AROW, &s.ACOL,    &s.LUW,    &s.PJLU,       &s.PJU,
                    &s.PJW,   &s.CSRW,  &s.UOLD, &s.PARTROW, &s.PSYSIA, &s.PSYSJA})
        drop(*v);
    for (auto& v : s.PV)
        drop(v);
    for (auto& v : s.P3D)
        drop(v);
    for (auto& v : s.N3D)
        drop(v);
    for (auto& v : s.NV3D)
        drop(v);
    // From here on, the state that described the dropped arrays is reset with them: without a
    // factor in PALU reuse.valid must be false, and usedSlots returns to 0 because new triplet
    // arrays start zeroed. The other reuse fields keep their values.
    s.threads.resize(1);
    s.run = RunShape{};
    s.allocated = false;
    s.reuse.valid = false;
    s.sweeps = sparse::LuSweeps{};
    s.filterScalesConverted = false;
    s.usedSlots = 0;
}

} // namespace corvane::kelvra
