/*
 * Holds the engine's single state object and creates, checks and frees the working arrays of the
 * two kinds of run. A run's create function must come before its later steps, and the matching
 * fits function tells whether the arrays held suit the sizes. Both kinds share TRAB, so creating
 * either set, or releasing the single one, can leave the other run without a fitting accumulator.
 */
#include "state.h"

namespace corvane::tolvik {

namespace {

template <class T>
void release(std::vector<T>& v)
{
    // Swapping with an empty temporary gives the memory back, whereas clear() would keep the
    // capacity.
    std::vector<T>().swap(v);
}

template <class T>
void create(std::vector<T>& v, std::size_t n)
{
    v.assign(n, T{});
}

} // namespace

TolvikState& state()
{
    static TolvikState s;
    return s;
}

double drawUniform()
{
    // 53 random bits: every value a multiple of 2^-53 below 1.
    return static_cast<double>(state().random() >> 11) * 0x1.0p-53;
}

void seedRandom(std::uint64_t seed)
{
    state().random.seed(seed);
}

bool singleSetFits(int NN)
{
    const TolvikState& s = state();
    const std::size_t n = static_cast<std::size_t>(NN);
    return s.single.held && s.single.QSMOD.size() == n && s.TRAB.size() == n;
}

bool layeredSetFits(int NN, int NCLS)
{
    const TolvikState& s = state();
    // Both counts are compared because 100 nodes by 6 classes and 200 by 3 give per-class arrays
    // of the same length.
    return s.layered.held && s.layered.NN == NN && s.layered.NCLS == NCLS &&
           s.TRAB.size() == static_cast<std::size_t>(NN);
}

void releaseSingleSet()
{
    TolvikState& s = state();
    SingleWorkingSet& w = s.single;
    if (w.held) {
        for (auto* v : {&w.DHPASSO, &w.QSMOD, &w.QTRANSV, &w.QSTOT, &w.QTX, &w.QTY, &w.QSXANT, &w.QSYANT, &w.DIVX,
                        &w.DIVY, &w.GRADHX, &w.GRADHY})
            release(*v);
        release(w.SINALT);
        w.held = false;
    }
    // TRAB goes even when the single set is not held; releaseLayeredSet leaves it in place.
    release(s.TRAB);
}

void releaseLayeredSet()
{
    LayeredWorkingSet& w = state().layered;
    if (!w.held)
        return;
    release(w.ORDCLS);
    release(w.CONTSAT);
    release(w.SINALTC);
    for (auto* v : {&w.NIVCLS, &w.QTCLS, &w.QSCLS, &w.DHPASSOC, &w.QTRANSVC, &w.QSMODC, &w.QSXANTC, &w.QSYANTC,
                    &w.QSTOTC, &w.QTXC, &w.QTYC, &w.DIVXC, &w.DIVYC, &w.GRADHXC, &w.GRADHYC})
        release(*v);
    w.held = false;
    w.NN = w.NCLS = 0;
}

void createSingleSet(int NN)
{
    releaseSingleSet();
    TolvikState& s = state();
    const std::size_t n = static_cast<std::size_t>(NN);
    SingleWorkingSet& w = s.single;
    for (auto* v : {&w.DHPASSO, &w.QSMOD, &w.QTRANSV, &w.QSTOT, &w.QTX, &w.QTY, &w.QSXANT, &w.QSYANT, &w.DIVX, &w.DIVY,
                    &w.GRADHX, &w.GRADHY})
        create(*v, n);
    create(w.SINALT, n);
    create(s.TRAB, n);
    // Set only after the allocations, so if one of them throws, singleSetFits reports false.
    w.held = true;
    s.singleCounters = FilterCounters{};
}

void createLayeredSet(int NN, int NCLS)
{
    releaseLayeredSet();
    TolvikState& s = state();
    std::vector<double>().swap(s.TRAB);
    const std::size_t n = static_cast<std::size_t>(NN), c = static_cast<std::size_t>(NCLS);
    LayeredWorkingSet& w = s.layered;
    create(w.ORDCLS, c);
    create(w.CONTSAT, c);
    for (auto* v : {&w.NIVCLS, &w.QTCLS, &w.QSCLS})
        create(*v, c);
    // With NN = 1000 and NCLS = 5 each array holds 5000 values, and node 3 of class 2 sits at
    // index 1002.
    for (auto* v : {&w.DHPASSOC, &w.QTRANSVC, &w.QSMODC, &w.QSXANTC, &w.QSYANTC})
        create(*v, n * c);
    create(w.SINALTC, n * c);
    // GRADHXC and GRADHYC start at 0, so the formula reads defined values
    // when the cross-shore transport is off and the step never writes them.
    for (auto* v : {&w.QSTOTC, &w.QTXC, &w.QTYC, &w.DIVXC, &w.DIVYC, &w.GRADHXC, &w.GRADHYC})
        create(*v, n);
    create(s.TRAB, n);
    w.NN = NN;
    w.NCLS = NCLS;
    w.held = true;
    s.layeredCounters = FilterCounters{};
}

} // namespace corvane::tolvik
