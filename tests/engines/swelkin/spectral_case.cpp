// The spectral run of the program: INIMODELS once, then per row step GRIDS,
// GRIDS2 (CONS(1, 1) and RADSTRESS on the first), CONS(2, 2), FDCALCS, RBCON.
#include "allocation_counter.h"
#include "case_setup.h"

#include <cmath>

namespace swelkin_test {

namespace {

// Every block here is P = NR * ND long, while the march uses only NPTS = (NR - 1) * ND + 1 points
// of it. With NR 161 and ND 2 that is 322 slots for 321 points, so blocks must be stepped by P and
// read up to NPTS. The vectors are sized from P, F, C, S1 and amplitudes, which therefore have to
// stay declared ahead of the members that use them.
struct SpectralArrays {
    int32_t P, F, C, md = 2;
    std::vector<double> height, angle, pointDir, sxx, sxy, syy, meanLevel, line1, line2, depthSub, subA, subB, rowWork,
        freqWork, S1, S2, S3, S4, S5;
    std::vector<cplx> amplitudes, amplitudes2;

    SpectralArrays(const Bathymetry& b, int32_t f, int32_t c)
        : P(b.NR * b.ND),
          F(f),
          C(c),
          height(P),
          angle(b.NR),
          pointDir(static_cast<size_t>(P) * F * C),
          sxx(P),
          sxy(P),
          syy(P),
          meanLevel(b.NR),
          line1(b.NR),
          line2(b.NR),
          depthSub(2 * P),
          subA(2 * P),
          subB(2 * P),
          rowWork(b.MR),
          freqWork(2 * F),
          S1(2 * P * F),
          S2(S1.size()),
          S3(S1.size()),
          S4(S1.size()),
          S5(S1.size()),
          amplitudes(static_cast<size_t>(2) * P * F * C),
          amplitudes2(amplitudes.size())
    {
    }

    // Copies the present state, because the next sub-row works in the same buffers. The vectors
    // copied whole keep their P or NR entries, including any slots past NPTS.
    SpectralRow row() const
    {
        SpectralRow r;
        r.height = height;
        // pointDir holds F * C blocks of P values; only the first block is kept, which is the
        // whole field when there is one frequency with one component.
        r.pointDir.assign(pointDir.begin(), pointDir.begin() + P);
        r.sxx = sxx;
        r.sxy = sxy;
        r.syy = syy;
        // Sub-rows count from 1, so the last one, md, starts at (md - 1) * P. With md 2 and P 322
        // this takes entries 322 to 643.
        r.depth.assign(depthSub.begin() + (md - 1) * P, depthSub.begin() + md * P);
        r.angle = angle;
        r.meanLevel = meanLevel;
        return r;
    }
};

// Binds one run's inputs and buffers to the library calls. It holds references, so the objects
// passed in must outlive it. Each method fills a fresh argument struct and takes the data pointers
// again, which matters because the sub-row vectors are resized between calls and an earlier
// pointer could dangle.
struct SpectralRun {
    const Bathymetry& b;
    const Options& opt;
    const Components& comp;
    const Start& start;
    SpectralArrays& s;
    int32_t NPTS;

    // These carry values from one call to the next: omega and kbar1 go to INIMODELS by address and
    // to FDCALCS by value, and dxs does the same from GRIDS to FDCALCS. Calling fdcalcs() before
    // the other two would pass the initial zeros.
    double omega = 0.0, kbar1 = 0.0, dxs = 0.0;
    int32_t shallow = 0, status = 0, iflag = 0;
    std::vector<int32_t> irow{};

    // Needs the caller's input already in amplitudes and irow already sized, and must come before
    // the first row step.
    void inimodels()
    {
        const int32_t F = s.F;
        SwelkinInimodelsArgs ini{};
        ini.fntype = opt.fntype;
        ini.fiinput = opt.fiinput;
        ini.NPTS = NPTS;
        ini.MR = b.MR;
        ini.NR = b.NR;
        ini.ND = b.ND;
        ini.mdArrays = 2;
        ini.P = s.P;
        ini.md = s.md;
        ini.F = F;
        ini.C = s.C;
        ini.T = comp.total;
        ini.fSolAnalitica = opt.fSolAnalitica;
        ini.nwavs = comp.nwavs.data();
        ini.omega = &omega;
        ini.kbar1 = &kbar1;
        ini.dx = b.dx;
        ini.dy = b.dy;
        ini.EPS = opt.EPS;
        ini.fConstGrav = opt.g;
        ini.tideLevel = comp.tide[0];
        ini.amp = comp.amp.data();
        ini.dir = comp.dir.data();
        ini.freqs = comp.freqs.data();
        ini.depth = b.depth.data();
        ini.fUR = b.fUR.data();
        ini.freqWork = s.freqWork.data();
        ini.height = s.height.data();
        ini.angle = s.angle.data();
        ini.S1 = s.S1.data();
        ini.amplitudes = sc(s.amplitudes);
        ini.fIff = opt.fIff;
        ini.dconv = start.dconv.data();
        ini.fIBC = opt.fIBC;
        ini.iu = start.iu;
        ini.fICUR = opt.fICUR;
        ini.maxSubRows = start.maxSubRows;
        ini.fiwave = opt.fiwave;
        ini.callWith(INIMODELS);
    }

    void grids(int32_t j)
    {
        const int32_t F = s.F;
        SwelkinGridsArgs g{};
        g.dxs = &dxs;
        g.dx = b.dx;
        g.dy = b.dy;
        g.EPS = opt.EPS;
        g.fConstGrav = opt.g;
        g.tideLevel = comp.tide[0];
        // Passed by address, so the number of sub-rows can change with each row step. The later
        // calls take md by value and see the new number.
        g.md = &s.md;
        g.NPTS = NPTS;
        g.row = j;
        g.MR = b.MR;
        g.NR = b.NR;
        g.ND = b.ND;
        g.mdArrays = 2;
        g.P = s.P;
        g.maxSubRows = start.maxSubRows;
        g.F = F;
        g.irow = irow.data();
        g.depth = b.depth.data();
        g.fUR = b.fUR.data();
        g.fVR = b.fVR.data();
        g.depthSub = s.depthSub.data();
        g.subA = s.subA.data();
        g.subB = s.subB.data();
        g.rowWork = s.rowWork.data();
        g.freqs = comp.freqs.data();
        g.freqWork = s.freqWork.data();
        g.S4 = s.S4.data();
        g.callWith(GRIDS);
    }

    // Runs after the three sub-row vectors have been resized to the md left by GRIDS, since it
    // receives them together with that md.
    void grids2(int32_t j)
    {
        SwelkinGrids2Args g2{};
        g2.dx = b.dx;
        g2.dy = b.dy;
        g2.tideLevel = comp.tide[0];
        g2.md = s.md;
        g2.NPTS = NPTS;
        g2.row = j;
        g2.MR = b.MR;
        g2.NR = b.NR;
        g2.ND = b.ND;
        g2.P = s.P;
        g2.depth = b.depth.data();
        g2.fUR = b.fUR.data();
        g2.fVR = b.fVR.data();
        g2.depthSub = s.depthSub.data();
        g2.subA = s.subA.data();
        g2.subB = s.subB.data();
        g2.rowWork = s.rowWork.data();
        g2.callWith(GRIDS2);
    }

    // Handles sub-row k of row step j, with k from 2 to md. It is the only call given pointDir and
    // meanLevel, and after the first row also the only one given the height and stress buffers
    // that row() copies.
    void fdcalcs(int32_t j, int32_t k)
    {
        const int32_t F = s.F;
        SwelkinFdcalcsArgs fd{};
        fd.row = j;
        fd.subRow = k;
        fd.fIBC = opt.fIBC;
        fd.fntype = opt.fntype;
        fd.MR = b.MR;
        fd.NR = b.NR;
        fd.ND = b.ND;
        fd.md = s.md;
        fd.NPTS = NPTS;
        // Stays 2 whatever md is: the S arrays and amplitudes have room for two sub-rows, and only
        // depthSub, subA and subB grow with md.
        fd.mdArrays = 2;
        fd.P = s.P;
        fd.F = F;
        fd.C = s.C;
        fd.T = comp.total;
        fd.fSolAnalitica = opt.fSolAnalitica;
        fd.iflag = &iflag;
        fd.shallow = &shallow;
        fd.status = &status;
        fd.omega = omega;
        fd.kbar1 = kbar1;
        fd.dxs = dxs;
        fd.dryDepth = start.dryDepth;
        fd.fConstGrav = opt.g;
        fd.EPS = opt.EPS;
        fd.freqs = comp.freqs.data();
        fd.depthSub = s.depthSub.data();
        fd.subA = s.subA.data();
        fd.subB = s.subB.data();
        fd.S1 = s.S1.data();
        fd.S2 = s.S2.data();
        fd.S3 = s.S3.data();
        fd.S4 = s.S4.data();
        fd.freqWork = s.freqWork.data();
        fd.S5 = s.S5.data();
        fd.height = s.height.data();
        fd.pointDir = s.pointDir.data();
        fd.angle = s.angle.data();
        fd.sxx = s.sxx.data();
        fd.sxy = s.sxy.data();
        fd.syy = s.syy.data();
        fd.lineWork1 = s.line1.data();
        fd.lineWork2 = s.line2.data();
        fd.meanLevel = s.meanLevel.data();
        fd.amplitudes2 = sc(s.amplitudes2);
        fd.amplitudes = sc(s.amplitudes);
        fd.dx = b.dx;
        fd.dy = b.dy;
        fd.callWith(FDCALCS);
    }

    // Closes a sub-row. It works on the same S and amplitude buffers as cons() and fdcalcs(), so
    // it has to follow both before the next k begins.
    void rbcon()
    {
        const int32_t F = s.F;
        SwelkinRbconArgs rb{};
        rb.NPTS = NPTS;
        rb.mdArrays = 2;
        rb.P = s.P;
        rb.F = F;
        rb.C = s.C;
        rb.T = comp.total;
        rb.freqWork = s.freqWork.data();
        rb.S4 = s.S4.data();
        rb.S3 = s.S3.data();
        rb.S1 = s.S1.data();
        rb.S2 = s.S2.data();
        rb.S5 = s.S5.data();
        rb.amplitudes2 = sc(s.amplitudes2);
        rb.amplitudes = sc(s.amplitudes);
        rb.callWith(RBCON);
    }

    // Mode 1 is used once, for sub-row 1 of the first row step; mode 2 is used for sub-rows 2 to
    // md of every row step.
    void cons(int32_t k, int32_t mode)
    {
        SwelkinConsArgs c{};
        c.subRow = k;
        c.mode = mode;
        c.NPTS = NPTS;
        c.MR = b.MR;
        c.NR = b.NR;
        c.mdArrays = 2;
        c.P = s.P;
        c.md = s.md;
        c.F = s.F;
        c.C = s.C;
        c.fSolAnalitica = opt.fSolAnalitica;
        c.fIff = opt.fIff;
        c.nwavs = comp.nwavs.data();
        c.EPS = opt.EPS;
        c.fConstGrav = opt.g;
        c.fCoefAmortFundo = opt.fCoefAmortFundo;
        c.freqs = comp.freqs.data();
        c.depthSub = s.depthSub.data();
        c.subA = s.subA.data();
        c.S1 = s.S1.data();
        c.S2 = s.S2.data();
        c.S3 = s.S3.data();
        c.S4 = s.S4.data();
        c.freqWork = s.freqWork.data();
        c.S5 = s.S5.data();
        c.amplitudes2 = sc(s.amplitudes2);
        c.amplitudes = sc(s.amplitudes);
        c.callWith(CONS);
    }

    // Used for the first row only, straight after cons(1, 1), with which it shares S2 and
    // amplitudes. Its height, angle and stress buffers are the ones row() then copies into the
    // first record.
    void radstress()
    {
        SwelkinRadstressArgs r{};
        r.NPTS = NPTS;
        r.ND = b.ND;
        r.NR = b.NR;
        r.MR = b.MR;
        r.mdArrays = 2;
        r.P = s.P;
        r.F = s.F;
        r.C = s.C;
        r.nwavs = comp.nwavs.data();
        r.EPS = opt.EPS;
        r.fConstGrav = opt.g;
        r.fCoefAmortFundo = opt.fCoefAmortFundo;
        r.tideLevel = comp.tide[0];
        r.dir = comp.dir.data();
        r.S2 = s.S2.data();
        r.depth = b.depth.data();
        r.fUR = b.fUR.data();
        r.height = s.height.data();
        r.sxx = s.sxx.data();
        r.sxy = s.sxy.data();
        r.syy = s.syy.data();
        r.angle = s.angle.data();
        r.amplitudes = sc(s.amplitudes);
        r.callWith(RADSTRESS);
    }
};

} // namespace

// Needs at least one wave, because the first tide level is read for the whole run. An empty input
// leaves the amplitudes at zero, and a longer one must fit in the 2 * P * F * C entries, as the
// copy does not check.
SpectralResult runSpectral(const Bathymetry& b, const std::vector<Wave>& waves, const Options& opt,
                           const std::vector<cplx>& input)
{
    SpectralResult res;
    const Components comp(waves, opt.fiwave);
    const int32_t NPTS = b.points();
    SpectralArrays s(b, static_cast<int32_t>(waves.size()), comp.ncomp);
    std::copy(input.begin(), input.end(), s.amplitudes.begin());
    Start start(b, comp, opt);
    res.inrefStatus = start.status;
    // A nonzero status ends the run before INIMODELS, leaving the caller the status and no rows.
    // LIBERAMEMS is called on this exit as on the normal one.
    if (start.status != 0) {
        LIBERAMEMS();
        return res;
    }
    SpectralRun run{b, opt, comp, start, s, NPTS};
    run.irow.assign(b.MR, 0);
    run.inimodels();

    for (int32_t j = 1; j < b.MR; ++j) {
        run.status = 0;
        long before = hydro_test::allocationCount();
        run.grids(j);
        long allocations = hydro_test::allocationCount() - before;
        // GRIDS may have changed md, so the vectors are fitted to it before GRIDS2: md 5 with P
        // 322 gives 1610 entries each. This sits between the two counted spans, so the harness's
        // own allocations are left out.
        for (auto* x : {&s.depthSub, &s.subA, &s.subB})
            x->resize(static_cast<size_t>(s.md) * s.P);
        before = hydro_test::allocationCount();
        run.grids2(j);
        allocations += hydro_test::allocationCount() - before;
        if (j == 1) {
            run.cons(1, 1);
            run.radstress();
            SpectralRow first = s.row();
            // row() takes the depth of sub-row md, but the first record belongs to sub-row 1, the
            // first P entries.
            first.depth.assign(s.depthSub.begin(), s.depthSub.begin() + s.P);
            // FDCALCS has not run yet, so there are no directions to record for this row.
            first.pointDir.assign(s.P, 0.0);
            res.rows.push_back(first);
        }
        for (int32_t k = 2; k <= s.md; ++k) {
            // Cleared for each sub-row so that the status recorded below cannot be left over from
            // an earlier one.
            run.status = 0;
            before = hydro_test::allocationCount();
            run.cons(k, 2);
            run.fdcalcs(j, k);
            const int32_t fdStatus = run.status, fdShallow = run.shallow;
            run.rbcon();
            allocations += hydro_test::allocationCount() - before;
            // Results are stored only after the count is closed, because a growing vector would
            // otherwise be counted as a library allocation.
            res.fdcalcsStatus.push_back(fdStatus);
            res.shallowFlag.push_back(fdShallow);
            // The flag goes back into the next FDCALCS call: 2 is kept, anything else becomes 1,
            // so the initial 0 is seen by the first call only.
            run.shallow = run.shallow == 2 ? 2 : 1;
            // Rounding keeps a quotient such as 2.9999 from being cut to 2 steps.
            res.pointSubSteps += std::lround(b.dx / run.dxs) * static_cast<long>(NPTS) * comp.total;
            if (opt.keepRows)
                res.rows.push_back(s.row());
        }
        // The first row step is left out, so allocations made once at the start do not count
        // against the march.
        if (j > 1)
            res.marchAllocations += allocations;
        s.rowWork[0] = -100.0;
    }
    // Components lie P apart but only NPTS values of each are copied, so the result is packed:
    // with P 322 and NPTS 321, component 1 is read from 322 and lands at 321.
    for (int32_t t = 0; t < comp.total; ++t)
        res.lastRow.insert(res.lastRow.end(), s.amplitudes.begin() + static_cast<size_t>(t) * s.P,
                           s.amplitudes.begin() + static_cast<size_t>(t) * s.P + NPTS);
    LIBERAMEMS();
    return res;
}

} // namespace swelkin_test
