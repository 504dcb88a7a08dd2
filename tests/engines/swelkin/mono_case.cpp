// The one-wave run of the program: per frequency INIMODEL, then per row
// step GRID, the block arrays sized to md NR ND values, GRID2, CON, FDCALC.
#include "allocation_counter.h"
#include "case_setup.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace swelkin_test {

namespace {

// Marches each wave frequency through the grid row by row and collects the results in a
// MonoResult. MonoArrays owns the working storage, MonoCalls points the engine's argument structs
// at it and holds the scalars passed from one call to the next, and rowStep fixes the order of the
// calls. GRID has to come first in a step, because the md it returns sets the size of the block
// arrays that GRID2, CON and FDCALC work on. Pointers are fetched anew for each call, so resizing
// between calls is allowed.
struct MonoArrays {
    // Must stay the first member: members are initialised in declaration order, and the vectors
    // below take their size from it.
    int32_t NRND;
    std::vector<double> workA, workB, thet, heightb, sbxx, sbxy, syy, urs, heigth, sxxTemp, sxyTemp, syyTemp;
    std::vector<int32_t> ibr;
    std::vector<cplx> beta, gamma, rhs, sol, ac, bc, cc;
    // Block arrays hold md sub-rows of NRND values one after another, so sub-row s starts at s *
    // NRND. Apart from bottomu, which has NR values per sub-row, they stay empty until a frequency
    // starts or sizeBlock runs.
    std::vector<cplx> a, w, wb;
    std::vector<double> k, d, u, v, p, q, sig, dd, surface, bottomu;
    std::vector<double> sxxPrev, sxyPrev, meanCur, meanPrev;

    explicit MonoArrays(const Bathymetry& b)
        : NRND(b.NR * b.ND),
          workA(b.MR),
          workB(b.MR),
          thet(NRND),
          heightb(NRND),
          sbxx(NRND),
          sbxy(NRND),
          syy(NRND),
          urs(NRND),
          heigth(NRND),
          sxxTemp(NRND),
          sxyTemp(NRND),
          syyTemp(NRND),
          ibr(NRND),
          beta(NRND),
          gamma(NRND),
          rhs(NRND),
          sol(NRND),
          ac(NRND),
          bc(NRND),
          cc(NRND),
          bottomu(b.NR),
          sxxPrev(b.NR),
          sxyPrev(b.NR),
          meanCur(b.NR),
          meanPrev(b.NR)
    {
    }

    // Room for the largest block, taken before the march, so that sizing a
    // block never allocates inside the row loop.
    void reserveBlocks(const Bathymetry& b)
    {
        // The promise of no allocation holds as long as md does not exceed SWELKIN_MAX_SUB_ROWS;
        // beyond that, resize would allocate again.
        const size_t n = static_cast<size_t>(SWELKIN_MAX_SUB_ROWS) * NRND;
        for (auto* x : {&q, &p, &sig, &surface, &dd, &k, &d, &u, &v})
            x->reserve(n);
        for (auto* x : {&w, &wb, &a})
            x->reserve(n);
        bottomu.reserve(static_cast<size_t>(SWELKIN_MAX_SUB_ROWS) * b.NR);
    }

    // Block arrays of md sub-rows: some emptied, some keeping their leading
    // values, as the program sizes them. The complex arrays are emptied as
    // doubles (one memset rather than a loop of complex stores).
    void sizeBlock(int32_t md, const Bathymetry& b)
    {
        const size_t n = static_cast<size_t>(md) * NRND;
        for (auto* x : {&q, &p, &sig, &surface, &dd}) {
            x->resize(n);
            std::fill_n(x->data(), n, 0.0);
        }
        for (auto* x : {&w, &wb}) {
            x->resize(n);
            std::fill_n(reinterpret_cast<double*>(x->data()), 2 * n, 0.0);
        }
        // From here on nothing is cleared. Growing from md 1 to 3 keeps the first NRND values and
        // adds 2 NRND zeros; shrinking back to 1 keeps only the first sub-row.
        a.resize(n);
        for (auto* x : {&k, &d, &u, &v})
            x->resize(n);
        bottomu.resize(static_cast<size_t>(md) * b.NR);
    }

    // o is an offset in values, s * NR * ND for sub-row s, not a sub-row number. The arrays that
    // hold a single row are copied whole.
    Row row(int32_t md, int32_t o, int32_t NR, int32_t ND) const
    {
        Row r;
        r.md = md;
        r.height = heightb;
        r.thet = thet;
        r.sxx = sbxx;
        r.sxy = sbxy;
        r.syy = syy;
        r.urs = urs;
        r.ibr = ibr;
        // Positions past the end read as zero. The starting row of the first frequency depends on
        // this, since p, q and sig are still empty when it is taken.
        const auto slice = [&](const std::vector<double>& x, size_t from, size_t count) {
            std::vector<double> out(count, 0.0);
            for (size_t i = 0; i < count && from + i < x.size(); ++i)
                out[i] = x[from + i];
            return out;
        };
        r.d = slice(d, o, NRND);
        r.k = slice(k, o, NRND);
        r.sig = slice(sig, o, NRND);
        r.p = slice(p, o, NRND);
        r.q = slice(q, o, NRND);
        r.meanLevel = meanCur;
        // bottomu has no ND dimension, so the offset is turned back into a sub-row number first.
        // With NR = 4, ND = 2 and o = 16 that is sub-row 2, which starts at 2 * 4 = 8.
        r.bottomu = slice(bottomu, static_cast<size_t>(o / ND / NR) * NR, NR);
        return r;
    }
};

// The calls of one frequency, each filling its argument struct by name.
struct MonoCalls {
    // References only: the objects passed in must outlive this struct.
    const Bathymetry& b;
    const Options& opt;
    const Components& comp;
    Start& start;
    MonoArrays& m;
    int32_t NPTS, F;
    // j and the row numbers count from 1, as the engine does. GRID gets md, status and dxs by
    // address, INIMODEL gets omega and kbar1, and FDCALC later takes md, dxs, omega and kbar1 by
    // value. iflag and rflag go to FDCALC by address and so carry over from row to row.
    int32_t j = 1, md = 1, status = 0, iflag = 0, nlim = 0;
    double rflag = 0.0, omega = 0.0, kbar1 = 0.0, dxs = 0.0;

    void inimodel()
    {
        SwelkinInimodelArgs ini{};
        ini.j = j;
        ini.fntype = opt.fntype;
        ini.fiinput = opt.fiinput;
        ini.fiwave = opt.fiwave;
        ini.ND = b.ND;
        ini.md = md;
        ini.NPTS = NPTS;
        ini.MR = b.MR;
        ini.NR = b.NR;
        ini.NumFreqs = F;
        ini._ncompwave = comp.ncomp;
        ini.fSolAnalitica = opt.fSolAnalitica;
        ini.nwavs = comp.nwavs.data();
        ini.omega = &omega;
        ini.kbar1 = &kbar1;
        ini.fThet0 = opt.fThet0;
        ini.dy = b.dy;
        ini.EPS = opt.EPS;
        ini.fConstGrav = opt.g;
        ini.thet = m.thet.data();
        ini.tide = comp.tide.data();
        ini.amp = comp.amp.data();
        ini.dir = comp.dir.data();
        ini.edens = comp.edens.data();
        ini.freqs = comp.freqs.data();
        ini.workA = m.workA.data();
        ini.d = m.d.data();
        ini.depth = b.depth.data();
        ini.fUR = b.fUR.data();
        ini.k = m.k.data();
        ini.workB = m.workB.data();
        ini.heightb = m.heightb.data();
        ini.a = sc(m.a);
        ini.callWith(INIMODEL);
    }

    void grid(int32_t kr)
    {
        SwelkinGridArgs g{};
        g.dxs = &dxs;
        g.dx = b.dx;
        g.dy = b.dy;
        g.EPS = opt.EPS;
        g.fConstGrav = opt.g;
        g.md = &md;
        g.status = &status;
        g.j = j;
        g.NPTS = NPTS;
        g.row = kr;
        g.MR = b.MR;
        g.NR = b.NR;
        g.ND = b.ND;
        g.fICUR = opt.fICUR;
        g.maxSubRows = start.maxSubRows;
        g.NumFreqs = F;
        g.fSolAnalitica = opt.fSolAnalitica;
        g.irow = start.irow.data();
        g.depth = b.depth.data();
        g.fUR = b.fUR.data();
        g.fVR = b.fVR.data();
        g.d = m.d.data();
        g.u = m.u.data();
        g.v = m.v.data();
        g.workA = m.workA.data();
        g.freqs = comp.freqs.data();
        g.tide = comp.tide.data();
        g.workB = m.workB.data();
        g.k = m.k.data();
        g.callWith(GRID);
    }

    // Takes md by value, as set by GRID, and needs d, u and v already sized for that many
    // sub-rows.
    void grid2(int32_t kr)
    {
        SwelkinGrid2Args g2{};
        g2.dx = b.dx;
        g2.dy = b.dy;
        g2.md = md;
        g2.j = j;
        g2.NPTS = NPTS;
        g2.row = kr;
        g2.MR = b.MR;
        g2.NR = b.NR;
        g2.ND = b.ND;
        g2.fICUR = opt.fICUR;
        g2.NumFreqs = F;
        g2.depth = b.depth.data();
        g2.fUR = b.fUR.data();
        g2.fVR = b.fVR.data();
        g2.d = m.d.data();
        g2.u = m.u.data();
        g2.v = m.v.data();
        g2.workA = m.workA.data();
        g2.tide = comp.tide.data();
        g2.freqs = comp.freqs.data();
        g2.callWith(GRID2);
    }

    void con(int32_t kr)
    {
        SwelkinConArgs c{};
        c.j = j;
        c.row = kr;
        c.md = md;
        c.NPTS = NPTS;
        c.MR = b.MR;
        c.NR = b.NR;
        c.ND = b.ND;
        c.NumFreqs = F;
        c.fSolAnalitica = opt.fSolAnalitica;
        c.fIff = opt.fIff;
        c.EPS = opt.EPS;
        c.fConstGrav = opt.g;
        c.fCoefAmortFundo = opt.fCoefAmortFundo;
        c.fKAP = opt.fKAP;
        c.freqs = comp.freqs.data();
        c.q = m.q.data();
        c.d = m.d.data();
        c.u = m.u.data();
        c.p = m.p.data();
        c.sig = m.sig.data();
        c.bottomu = m.bottomu.data();
        c.k = m.k.data();
        c.workB = m.workB.data();
        c.dd = m.dd.data();
        c.w = sc(m.w);
        c.a = sc(m.a);
        c.callWith(CON);
    }

    void fdcalc(int32_t kr)
    {
        SwelkinFdcalcArgs fd{};
        fd.wb = sc(m.wb);
        fd.w = sc(m.w);
        fd.a = sc(m.a);
        fd.beta = sc(m.beta);
        fd.gamma = sc(m.gamma);
        fd.ac = sc(m.ac);
        fd.bc = sc(m.bc);
        fd.cc = sc(m.cc);
        fd.rhs = sc(m.rhs);
        fd.sol = sc(m.sol);
        fd.freqs = comp.freqs.data();
        fd.q = m.q.data();
        fd.d = m.d.data();
        fd.u = m.u.data();
        fd.v = m.v.data();
        fd.p = m.p.data();
        fd.sig = m.sig.data();
        fd.bottomu = m.bottomu.data();
        fd.workA = m.workA.data();
        fd.k = m.k.data();
        fd.workB = m.workB.data();
        fd.dd = m.dd.data();
        fd.heightb = m.heightb.data();
        fd.thet = m.thet.data();
        fd.sbxx = m.sbxx.data();
        fd.sbxy = m.sbxy.data();
        fd.sbyy = m.syy.data();
        fd.surface = m.surface.data();
        fd.sxxPrev = m.sxxPrev.data();
        fd.sxyPrev = m.sxyPrev.data();
        fd.meanLevel = m.meanCur.data();
        fd.meanLevelPrev = m.meanPrev.data();
        fd.depth = b.depth.data();
        fd.urs = m.urs.data();
        fd.heigth = m.heigth.data();
        fd.sxyTemp = m.sxyTemp.data();
        fd.sxxTemp = m.sxxTemp.data();
        fd.syyTemp = m.syyTemp.data();
        fd.j = j;
        fd.row = kr;
        fd.fIBC = opt.fIBC;
        fd.fismooth = opt.fismooth;
        fd.fntype = opt.fntype;
        fd.MR = b.MR;
        fd.NR = b.NR;
        fd.ND = b.ND;
        fd.md = md;
        fd.NPTS = NPTS;
        fd.NumFreqs = F;
        fd.nlim = nlim;
        fd.iflag = &iflag;
        fd.status = &status;
        fd.ibr = m.ibr.data();
        fd.rflag = &rflag;
        fd.fConstGrav = opt.g;
        fd.omega = omega;
        fd.kbar1 = kbar1;
        fd.dxs = dxs;
        fd.dryDepth = start.dryDepth;
        fd.fKAP = opt.fKAP;
        fd.fPesoLocal = opt.fPesoLocal;
        fd.dx = b.dx;
        fd.dy = b.dy;
        // The one place where a single frequency's tide is picked out here, hence the shift from
        // the 1-based j.
        fd.tideLevel = comp.tide[j - 1];
        fd.callWith(FDCALC);
    }
};

// One row step: GRID, the block arrays sized, GRID2, CON, FDCALC; the row's
// outputs kept.
void rowStep(MonoCalls& calls, int32_t kr, MonoResult& res)
{
    MonoArrays& m = calls.m;
    const Bathymetry& b = calls.b;
    // Allocations are counted in two windows, around GRID and around GRID2 to FDCALC, so that
    // sizing the blocks and storing the status stay out of the count.
    long before = hydro_test::allocationCount();
    calls.grid(kr);
    long allocations = hydro_test::allocationCount() - before;
    // Saved at once, because FDCALC writes to the same status variable.
    res.gridStatus.push_back(calls.status);
    m.sizeBlock(calls.md, b);
    before = hydro_test::allocationCount();
    calls.grid2(kr);
    calls.con(kr);
    // Has to sit between CON and FDCALC, so that the values kept are those from before FDCALC
    // runs. They replace what runMono put into the starting row; only the first sub-row is taken.
    if (kr == 1) {
        // The first row's coefficients, as the program writes them before the march.
        Row& first = res.rows.front();
        first.d.assign(m.d.begin(), m.d.begin() + m.NRND);
        first.k.assign(m.k.begin(), m.k.begin() + m.NRND);
        first.sig.assign(m.sig.begin(), m.sig.begin() + m.NRND);
        first.q.assign(m.q.begin(), m.q.begin() + m.NRND);
        first.p.assign(m.p.begin(), m.p.begin() + m.NRND);
        first.bottomu.assign(m.bottomu.begin(), m.bottomu.begin() + b.NR);
    }
    calls.fdcalc(kr);
    allocations += hydro_test::allocationCount() - before;
    // The first step is left out of the total; its window also contains the copies made above.
    if (kr > 1)
        res.marchAllocations += allocations;
    res.fdcalcStatus.push_back(calls.status);
    const int32_t md = calls.md;
    // Counts only the sub-steps beyond the first: md = 3 with 5 points adds 10.
    res.pointSubSteps += static_cast<long>(md - 1) * calls.NPTS;
    if (!calls.opt.keepRows)
        return;
    // The last sub-row of the block stands for the row. The ones before it contribute only their
    // surface, NPTS of the NRND values each, and nothing at all when md is 1.
    res.rows.push_back(m.row(md, (md - 1) * m.NRND, b.NR, b.ND));
    for (int32_t s = 0; s + 1 < md; ++s)
        res.surface.insert(res.surface.end(), m.surface.begin() + s * m.NRND,
                           m.surface.begin() + s * m.NRND + calls.NPTS);
}

} // namespace

MonoResult runMono(const Bathymetry& b, const std::vector<Wave>& waves, const Options& opt,
                   const std::vector<std::vector<cplx>>& input)
{
    MonoResult res;
    const Components comp(waves, opt.fiwave);
    Start start(b, comp, opt);
    // Copied before the status check, so that a caller whose start failed still sees the status
    // and the values that came with it.
    res.inrefStatus = start.status;
    res.dryDepth = start.dryDepth;
    res.maxSubRows = start.maxSubRows;
    res.iu = start.iu;
    res.dconv1 = start.dconv[1];
    if (start.status != 0) {
        LIBERAMEMMPO1();
        return res;
    }
    const int32_t F = static_cast<int32_t>(waves.size());
    const int32_t NPTS = b.points();
    MonoArrays m(b);
    m.reserveBlocks(b);
    // One entry per row step, frequency after frequency: step kr of frequency j is at (j - 1)(MR -
    // 1) + kr - 1, so with MR = 5 the second frequency starts at index 4.
    res.gridStatus.reserve(static_cast<size_t>(F) * (b.MR - 1));
    res.fdcalcStatus.reserve(static_cast<size_t>(F) * (b.MR - 1));
    MonoCalls calls{b, opt, comp, start, m, NPTS, F};
    for (int32_t j = 1; j <= F; ++j) {
        calls.j = j;
        // The previous frequency leaves md at the value of its last row, and the arrays below are
        // cut back to a single sub-row, so md has to match before INIMODEL reads it.
        calls.md = 1;
        for (auto* x : {&m.u, &m.v, &m.k, &m.d})
            x->assign(m.NRND, 0.0);
        m.a.assign(m.NRND, cplx(0.0, 0.0));
        // A given starting row is used only if fiinput is not 1 and there is one for this
        // frequency; otherwise the row stays zero. It must hold at least NPTS values.
        if (opt.fiinput != 1 && static_cast<int32_t>(input.size()) >= j)
            std::copy(input[j - 1].begin(), input[j - 1].begin() + NPTS, m.a.begin());
        calls.rflag = 0.0;
        const double T = comp.freqs[j - 1];
        // The deep-water wavelength g T^2 / (2 pi); nlim is then chosen so that 2 nlim + 1 steps
        // of dy span about 20 of them. With T = 10, g = 9.81 and dy = 5, L0 is about 156.1 and
        // 311.8 rounds to 312.
        const double L0 = opt.g * T * T / (2.0 * std::numbers::pi);
        calls.nlim = static_cast<int32_t>(std::nearbyint((20.0 * L0 / b.dy - 1.0) * 0.5));
        calls.inimodel();
        // Rows and surface are those of the last frequency only, whereas the status lists and the
        // counters run on over all frequencies.
        res.rows.clear();
        res.surface.clear();
        Row first = m.row(1, 0, b.NR, b.ND);
        // meanCur may still hold the end of the previous frequency's march, so the starting row
        // gets zeros instead.
        first.meanLevel.assign(b.NR, 0.0);
        res.rows.push_back(first);
        for (int32_t kr = 1; kr < b.MR; ++kr)
            rowStep(calls, kr, res);
        m.workA[0] = -100.0;
        // After the march a has the size of the last block, so its final NRND values are the last
        // sub-row. With md = 3 they start at 2 NRND.
        const size_t o = m.a.size() - m.NRND;
        res.lastRow.assign(m.a.begin() + o, m.a.begin() + o + NPTS);
    }
    LIBERAMEMMPO1();
    return res;
}

} // namespace swelkin_test
