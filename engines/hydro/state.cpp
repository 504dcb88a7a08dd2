#include "state.h"

namespace corvane::kelvra {

namespace {

HydroState g_state;

template <class T> void create(std::vector<T>& v, std::size_t n)
{
    v.assign(n, T{});
}

template <class T> void drop(std::vector<T>& v)
{
    std::vector<T>().swap(v);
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
        create(s.AVAL, neq * kSlotsPerUnknown);
        create(s.AROW, neq * kSlotsPerUnknown);
        create(s.ACOL, neq * kSlotsPerUnknown);
        create(s.GUESS, neq);
        create(s.SOL, neq);
    }
    if (r.Solver == 1 && s.LUW.empty())
        create(s.LUW, neq * 20);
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
}

void releaseState()
{
    HydroState& s = g_state;
    for (auto* v : {&s.EKU, &s.EKV, &s.FABC, &s.EM1, &s.EM2, &s.EM3, &s.EM4, &s.EP1, &s.EP2, &s.EP3, &s.EP4,
                    &s.VNA, &s.VNB, &s.VEA, &s.VEB, &s.AVAL, &s.GUESS, &s.SOL, &s.VN1, &s.VN2, &s.VN3, &s.VN4,
                    &s.VN5, &s.VN6, &s.VQ, &s.GMW, &s.PALU})
        drop(*v);
    for (auto* v : {&s.NVIZ, &s.NNVIZ, &s.EPOS, &s.AROW, &s.ACOL, &s.LUW, &s.PJLU, &s.PJU, &s.PJW, &s.CSRW})
        drop(*v);
    for (auto& v : s.PV)
        drop(v);
    for (auto& v : s.P3D)
        drop(v);
    for (auto& v : s.N3D)
        drop(v);
    for (auto& v : s.NV3D)
        drop(v);
    s.run = RunShape{};
    s.allocated = false;
    s.reuse.valid = false;
    s.filterScalesConverted = false;
    s.usedSlots = 0;
}

} // namespace corvane::kelvra
