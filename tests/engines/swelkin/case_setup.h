// The wave-component arrays and the two calls that start both runs, shared
// by the one-wave and the spectral harness.
#pragma once

#include "swelkin_case.h"

#include <algorithm>

namespace swelkin_test {

// The wave-component arrays of the model: component c of frequency i at
// c F + i.
struct Components {
    std::vector<double> freqs, tide, edens, amp, dir;
    std::vector<int32_t> nwavs;
    int32_t ncomp = 0, total = 0;

    Components(const std::vector<Wave>& waves, int32_t fiwave)
    {
        const int32_t F = static_cast<int32_t>(waves.size());
        // The widest wave sets the number of components; a wave with fewer keeps zeros in its
        // remaining slots.
        for (const Wave& w : waves)
            ncomp = std::max(ncomp, static_cast<int32_t>(w.amp.size()));
        // With fiwave 2 the count is fixed at 32 whatever the waves list, amp and dir stay zero,
        // total stays 0, and nwavs carries the wave's spreading instead of a component count.
        if (fiwave == 2)
            ncomp = 32;
        amp.assign(static_cast<size_t>(ncomp) * F, 0.0);
        dir.assign(amp.size(), 0.0);
        for (int32_t i = 0; i < F; ++i) {
            const Wave& w = waves[i];
            freqs.push_back(w.period);
            tide.push_back(w.tide);
            edens.push_back(w.edens);
            nwavs.push_back(fiwave == 2 ? w.spreading : static_cast<int32_t>(w.amp.size()));
            if (fiwave == 2)
                continue;
            for (size_t c = 0; c < w.amp.size(); ++c) {
                // Frequencies vary fastest: with F = 2, component 1 of frequency 0 lands at 1 * 2
                // + 0 = 2.
                amp[c * F + i] = w.amp[c];
                dir[c * F + i] = w.dir[c];
                ++total;
            }
        }
    }
};

// INREF and INWAVE, shared by both runs.
struct Start {
    double dryDepth = 0.0;
    int32_t status = 0, maxSubRows = 0, iu = 0;
    std::vector<int32_t> irow;
    std::vector<double> dconv = {0.0, 0.0}, dconv2 = {0.0, 0.0};

    // INREF has to run first, because iu and dconv, which it receives by address, are then handed
    // to INWAVE. A nonzero status skips INWAVE, so the caller must check status before starting a
    // march.
    Start(const Bathymetry& b, const Components& c, const Options& opt) : irow(b.MR)
    {
        // These go in by address while b and opt are const, so the calls get local copies.
        double dx = b.dx, dy = b.dy, fDT = opt.fDT, thet0 = opt.fThet0;
        SwelkinInrefArgs r{};
        r.dryDepth = &dryDepth;
        r.dx = &dx;
        r.dy = &dy;
        r.fDT = &fDT;
        r.MR = b.MR;
        r.NR = b.NR;
        r.fICUR = opt.fICUR;
        r.fIBC = opt.fIBC;
        r.ND = b.ND;
        r.status = &status;
        r.maxSubRows = &maxSubRows;
        r.iu = &iu;
        r.fIff = opt.fIff;
        r.irow = irow.data();
        r.dconv = dconv.data();
        r.dconv2 = dconv2.data();
        r.depth = b.depth.data();
        r.fUR = b.fUR.data();
        r.fVR = b.fVR.data();
        r.callWith(INREF);
        if (status != 0)
            return;
        int32_t st = 0;
        SwelkinInwaveArgs w{};
        w.fThet0 = &thet0;
        w.MR = b.MR;
        w.NR = b.NR;
        w.fiinput = opt.fiinput;
        w.fiwave = opt.fiwave;
        w.iu = iu;
        w.fNSeed = opt.fNSeed;
        w.NumFreqs = static_cast<int32_t>(c.freqs.size());
        w._ncompwave = c.ncomp;
        w.status = &st;
        w.nwavs = c.nwavs.data();
        w.dconv = dconv.data();
        w.freqs = c.freqs.data();
        w.tide = c.tide.data();
        w.edens = c.edens.data();
        w.amp = c.amp.data();
        w.dir = c.dir.data();
        w.callWith(INWAVE);
    }
};

// A view of the same storage, not a copy: what the engine writes lands in v, and the pointer is
// valid only until v reallocates. It relies on both types having the same layout.
inline SwelkinComplex* sc(std::vector<cplx>& v)
{
    return reinterpret_cast<SwelkinComplex*>(v.data());
}

} // namespace swelkin_test
