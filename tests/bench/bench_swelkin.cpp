// Wave propagation over a 400-row grid of 801 points per row (401 lines,
// two subdivisions), a gentle slope from 20 m to 4 m: one wave, then a
// spectrum of 10 frequencies x 9 directions in one march. Prints point
// sub-steps per second (points x components x sub-steps over the whole
// run, every export included), single-threaded, the best of a few runs.
// An argument "mono" or "spectral" runs only those cases, "repeat N" takes
// the best of N runs (for profiling one case).
#include "bench_timing.h"
#include "swelkin_case.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace swelkin_test;

namespace {

double slope(double x, double)
{
    return 20.0 - 16.0 * x / 3990.0;
}

template <class Run>
void report(const char* name, int runs, Run run)
{
    long steps = 0;
    const double s = bench::bestOf(runs, [&] { steps = run(); });
    std::printf("%-40s %8.4f s  %12ld point sub-steps  %8.2f million per second\n", name, s, steps, steps / s / 1e6);
}

} // namespace

int main(int argc, char** argv)
{
    bool mono = true, spectral = true;
    int monoRuns = 20, spectralRuns = 3;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "mono") == 0)
            spectral = false;
        else if (std::strcmp(argv[i], "spectral") == 0)
            mono = false;
        else if (std::strcmp(argv[i], "repeat") == 0 && i + 1 < argc)
            monoRuns = spectralRuns = std::max(1, std::atoi(argv[++i]));
    }
    const Bathymetry b(400, 401, 2, 10.0, 10.0, slope);
    if (mono) {
        Options opt;
        opt.fIBC = 1;
        opt.keepRows = false;
        Wave one;
        one.period = 8.0;
        one.amp = {0.5};
        one.dir = {20.0};
        report("one wave (T 8 s, 20 deg)", monoRuns, [&] { return runMono(b, {one}, opt).pointSubSteps; });
        opt.fIff[0] = 1;
        opt.fCoefAmortFundo = 0.02;
        opt.fntype = 1;
        report("one wave, bed friction, composite", monoRuns, [&] { return runMono(b, {one}, opt).pointSubSteps; });
    }
    if (spectral) {
        std::vector<Wave> spectrum;
        for (int f = 0; f < 10; ++f) {
            Wave w;
            w.period = 6.0 + f;
            for (int c = 0; c < 9; ++c) {
                w.amp.push_back(0.05);
                w.dir.push_back(-40.0 + 10.0 * c);
            }
            spectrum.push_back(w);
        }
        Options sopt;
        sopt.fIBC = 1;
        sopt.fiwave = 3;
        sopt.keepRows = false;
        report("spectrum 10 x 9", spectralRuns, [&] { return runSpectral(b, spectrum, sopt).pointSubSteps; });
    }
}
