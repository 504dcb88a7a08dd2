/*
 * Drives a particle run from set-up through successive steps on top of a SetupCase. The
 * constructor sizes the arrays LADT takes and leaves still water without booms; the helper methods
 * then fill in sources, currents, layers, the deposit grid and booms. init performs the set-up,
 * and each step call runs LADT and moves the new positions into place as the next starting point.
 * Set-up and step work on the same mesh, particle and cell arrays held in setup, so init has to
 * come before the first step.
 */
#include "step_case.h"

#include "step.h"

#include <algorithm>
#include <numeric>

namespace driftan_test {

StepCase::StepCase(TestMesh m, int nf, const std::vector<std::vector<int>>& regions, int particles, int cells)
    : setup(std::move(m))
{
    // Replaces the 0.5 that SetupCase gives ETA at the nodes, so the run starts with ETA at zero.
    setup.ETA.assign(static_cast<std::size_t>(setup.mesh.NN), 0);
    // Groups go before capacity, because the region slots are sized from the number of regions
    // just set.
    setup.setGroups(nf, regions);
    setup.setCapacity(particles, cells);
    const std::size_t E = static_cast<std::size_t>(entries()), nn = static_cast<std::size_t>(NN());
    for (auto* v : {&iti90, &npc, &elemento, &ielipse, &tolerancia})
        v->assign(E, 0);
    for (auto* v : {&ang, &xf, &yf, &xk, &til, &tfl, &velSed, &Prof})
        v->assign(E, 0);
    valcond.assign(E, 1);
    t.assign(1, 0);
    decai.assign(1, 1);
    SECOELEM.assign(static_cast<std::size_t>(setup.mesh.NE), 0);
    GRPFORA.assign(static_cast<std::size_t>(NFORA), 0);
    for (auto* v : {&XFORA, &YFORA, &MASSAFORA, &IDADEFORA})
        v->assign(static_cast<std::size_t>(NFORA), 0);
    for (auto* v : {&TAUONDA, &UMED, &VMED, &MASSATERRA})
        v->assign(nn, 0);
    layers(1);
    const std::size_t p = static_cast<std::size_t>(particles);
    for (auto* v : {&MASSAABS, &VARX, &VARY, &VELSEDRES, &MASSARES})
        v->assign(p, 0);
    // One column of cells per group, and at least one column. ncolconc below must state the same
    // column count: 2 sources and 1 region with 50 cells give 3 columns and 150 values.
    CONC.assign(static_cast<std::size_t>(cells) * std::max(1, setup.ngrp()), 0);
    ncolconc = std::max(1, setup.ngrp());
    // A single placeholder point keeps the barrier arrays non-empty while nbarreiras stays 0.
    numPtos.assign(1, 1);
    xbarreira.assign(1, 0);
    ybarreira.assign(1, 0);
    booms(0);
}

// The entry e must lie between 1 and the number of sources given to the constructor, as np and
// MASSAPART have no room for regions. Set dt and ci before calling this, since the discharge is
// computed from their current values.
void StepCase::source(int e, int n, double m, double x, double y, double from, double to)
{
    setup.np[static_cast<std::size_t>(e - 1)] = n;
    // np is passed to the set-up alone, whereas NPLANC goes to both the set-up and the step, so
    // the two must agree.
    setup.NPLANC[static_cast<std::size_t>(e - 1)] = n;
    setup.MASSAPART[static_cast<std::size_t>(e - 1)] = m;
    // The set-up derives the particle mass from the discharge.
    setup.qe[static_cast<std::size_t>(e - 1)] =
        n > 0 ? m * n / (setup.dt * setup.ci[static_cast<std::size_t>(e - 1)]) : 0;
    setup.xcf[static_cast<std::size_t>(e - 1)] = x;
    setup.ycf[static_cast<std::size_t>(e - 1)] = y;
    til[static_cast<std::size_t>(e - 1)] = from;
    tfl[static_cast<std::size_t>(e - 1)] = to;
}

// Resizes the layered flow arrays to NN values per layer and clears them, so current() has to be
// called after this. With 25 nodes and 3 layers each holds 75 values. The layer depths in
// PROFCAMADA also go back to zero.
void StepCase::layers(int n)
{
    ncamadas = n;
    const std::size_t size = static_cast<std::size_t>(NN()) * static_cast<std::size_t>(n);
    for (auto* v : {&UCAM, &VCAM, &DUDT, &DVDT})
        v->assign(size, 0);
    PROFCAMADA.assign(static_cast<std::size_t>(n), 0);
}

// Fills the arrays at their present size and leaves DUDT and DVDT as they are, zero after
// layers(), which makes the current steady.
void StepCase::current(double u, double v)
{
    std::fill(UCAM.begin(), UCAM.end(), u);
    std::fill(VCAM.begin(), VCAM.end(), v);
    std::fill(UMED.begin(), UMED.end(), u);
    std::fill(VMED.begin(), VMED.end(), v);
}

// The cell counts are stored twice because the set-up reads them from setup and the step from this
// case. Call it before init(), so that both see the same grid; SEDGRID itself is shared. The
// grid's previous contents are lost.
void StepCase::depositGrid(int nx, int ny, double x0, double y0, double x1, double y1)
{
    ndivSedX = setup.ndivSedX = nx;
    ndivSedY = setup.ndivSedY = ny;
    xminsed = x0;
    yminsed = y0;
    xmaxsed = x1;
    ymaxsed = y1;
    setup.SEDGRID.assign(static_cast<std::size_t>(nx) * static_cast<std::size_t>(ny), 0);
}

// Reserves ten coordinates per boom and clears them together with the other boom arrays, so boom()
// must come afterwards. With n = 0 there is still room for one, which keeps the arrays non-empty
// while ncontencao is 0.
void StepCase::booms(int n)
{
    ncontencao = n;
    const std::size_t b = static_cast<std::size_t>(std::max(n, 1));
    POSCONTENCAO.assign(10 * b, 0);
    for (auto* v : {&volcont, &tempoparada, &vazaomax, &espmeiasat, &VOLRECOLHIDO, &TPARADA})
        v->assign(b, 0);
}

// Needs five values in both x and y, and b from 1 up to the count given to booms(). A boom's five
// x values precede its five y values: boom 2 fills indices 10 to 14 with x and 15 to 19 with y.
void StepCase::boom(int b, const std::vector<double>& x, const std::vector<double>& y)
{
    for (std::size_t i = 0; i < 5; ++i) {
        POSCONTENCAO[static_cast<std::size_t>(b - 1) * 10 + i] = x[i];
        POSCONTENCAO[static_cast<std::size_t>(b - 1) * 10 + 5 + i] = y[i];
    }
}

int32_t StepCase::init()
{
    // The value in this case wins over the one in setup, so the set-up and the later steps use the
    // same setting.
    setup.iressusp = iressusp;
    return viaExports ? setup.runExport() : setup.run();
}

// viaExports must keep the value it had in init(), because the core and the exports hold separate
// run states. The result is whatever ierro holds after the call; it is not cleared beforehand.
int32_t StepCase::step()
{
    const DriftanLadtArgs a = args();
    if (viaExports)
        a.callWith(LADT);
    else
        corvane::driftan::stepRun(a);
    ++ipasso;
    // The whole capacity is copied, not just the particles in use. Without this the next step
    // would start again from the old positions. XP and XPANT have equal length because setCapacity
    // sizes them together.
    std::copy(setup.XP.begin(), setup.XP.end(), setup.XPANT.begin());
    std::copy(setup.YP.begin(), setup.YP.end(), setup.YPANT.begin());
    return ierro;
}

// Adds up the particle counts of the source and region groups.
int StepCase::total() const
{
    return std::accumulate(setup.NPGRP.begin(), setup.NPGRP.end(), 0);
}

// Adds the first total() entries, so v must be a per-particle array with at least that many, and
// the particles in use must sit at its front. With no particles the sum is 0.
double StepCase::sum(const std::vector<double>& v) const
{
    return std::accumulate(v.begin(), v.begin() + total(), 0.0);
}

// Mixes two owners: what the set-up produced comes from setup by address, so the step continues
// from it, and what belongs to LADT alone comes from this case. The pointers hold only until one
// of the vectors is resized.
DriftanLadtArgs StepCase::args()
{
    SetupCase& s = setup;
    DriftanLadtArgs a{};
    a.ipasso = ipasso;
    a.icontinua = icontinua;
    a.ne = s.mesh.NE;
    a.nn = s.mesh.NN;
    a.nfontes = s.nentfonte;
    a.ngrpfonte = s.ngrpfonte;
    a.ifonte1 = ifonte1;
    a.nGruposAlocados = s.ngrp();
    a.NPM = s.NPM;
    a.NRCONC = s.NRCONC;
    a.iconcfonte = iconcfonte;
    a.ncolconc = ncolconc;
    a.nregioes = s.nregioes;
    a.nentradas = entries();
    a.ngrp = s.ngrp();
    a.npm = s.npm;
    // The exit arrays were sized from NFORA in the constructor, so raising it later means resizing
    // GRPFORA, XFORA, YFORA, MASSAFORA and IDADEFORA too.
    a.NFORA = NFORA;
    a.NVIZMAX = s.NVIZMAX;
    a.isemconc = isemconc;
    a.nsubdiv = s.nsubdiv;
    a.idistconc = idistconc;
    a.ndivSedX = ndivSedX;
    a.ndivSedY = ndivSedY;
    a.itipocamada = itipocamada;
    a.ncamadas = ncamadas;
    a.ncamabs = ncamabs;
    a.nptsvert = nptsvert;
    a.nbarreiras = nbarreiras;
    // Taken from xbarreira alone, so ybarreira must have the same length.
    a.nptsbarreira = static_cast<int32_t>(xbarreira.size());
    a.ncontencao = ncontencao;
    a.TipoDistribuicao = s.TipoDistribuicao;
    a.iressusp = iressusp;
    a.iconcmax = iconcmax;
    a.NELEMABERTA = &s.NELEMABERTA;
    a.npconc = &s.npconc;
    a.NREGFORA = &NREGFORA;
    // This is the step's own error code; the set-up reports into setup.ierro, so the two do not
    // overwrite each other.
    a.ierro = &ierro;
    a.nviz = &s.nviz;
    a.itranspcond = itranspcond;
    a.itipocond = itipocond;
    a.alfa = alfa;
    a.ampl = ampl;
    a.alfal = alfal;
    a.alfat = alfat;
    a.dt = s.dt;
    a.cd = cd;
    a.t0 = s.t0;
    a.hmin = hmin;
    a.xminsed = xminsed;
    a.yminsed = yminsed;
    a.xmaxsed = xmaxsed;
    a.ymaxsed = ymaxsed;
    a.g = g;
    a.kappa = kappa;
    a.porosidade = porosidade;
    a.erosaomin = erosaomin;
    a.rhosed = rhosed;
    a.velerosao = velerosao;
    a.taucrit = taucrit;
    a.velsedsed = velsedsed;
    a.prandtl = prandtl;
    a.rhoagua = rhoagua;
    a.limelim = limelim;
    a.concmax = concmax;
    a.dxmalha = &s.dxmalha;
    a.dymalha = &s.dymalha;
    a.xminmalha = &s.xminmalha;
    a.yminmalha = &s.yminmalha;
    a.Elementos = s.mesh.Elementos.data();
    a.NPLANC = s.NPLANC.data();
    a.NPGRP = s.NPGRP.data();
    a.SLOTREG = s.SLOTREG.data();
    a.VIZELEM = s.VIZELEM.data();
    a.ARVORE = s.ARVORE.data();
    a.iti90 = iti90.data();
    a.npc = npc.data();
    a.ELEMP = s.ELEMP.data();
    a.GRPFORA = GRPFORA.data();
    a.nelem = s.nelem.data();
    a.egrp = s.egrp.data();
    a.ELEMABERTA = s.ELEMABERTA.data();
    a.ELEMCELULA = s.ELEMCELULA.data();
    a.elemento = elemento.data();
    a.MARCAELEM = s.MARCAELEM.data();
    a.SECOELEM = SECOELEM.data();
    a.ielipse = ielipse.data();
    a.pfix = s.pfix.data();
    a.tolerancia = tolerancia.data();
    a.pluma = s.pluma.data();
    a.numPtos = numPtos.data();
    a.X = s.mesh.X.data();
    a.Y = s.mesh.Y.data();
    a.HNO = s.HNO.data();
    a.Rugosidade = s.Rugosidade.data();
    a.xcf = s.xcf.data();
    a.ycf = s.ycf.data();
    a.ang = ang.data();
    a.xf = xf.data();
    a.yf = yf.data();
    a.ci = s.ci.data();
    a.xk = xk.data();
    a.t = t.data();
    a.decai = decai.data();
    a.til = til.data();
    a.tfl = tfl.data();
    a.valcond = valcond.data();
    a.velSed = velSed.data();
    a.hc = s.hc.data();
    a.TAUONDA = TAUONDA.data();
    a.MASSAPART = s.MASSAPART.data();
    a.ETA = s.ETA.data();
    a.UCAM = UCAM.data();
    a.VCAM = VCAM.data();
    a.DUDT = DUDT.data();
    a.DVDT = DVDT.data();
    a.UMED = UMED.data();
    a.VMED = VMED.data();
    a.XPANT = s.XPANT.data();
    a.YPANT = s.YPANT.data();
    a.XP = s.XP.data();
    a.YP = s.YP.data();
    a.MASSAP = s.MASSAP.data();
    a.TNASC = s.TNASC.data();
    a.MASSAABS = MASSAABS.data();
    a.VARX = VARX.data();
    a.VARY = VARY.data();
    a.CONC = CONC.data();
    a.RCONC = s.RCONC.data();
    a.xbarreira = xbarreira.data();
    a.ybarreira = ybarreira.data();
    a.AREAELEM = s.AREAELEM.data();
    a.DXELEM = s.DXELEM.data();
    a.DYELEM = s.DYELEM.data();
    a.MASSAORIG = s.MASSAORIG.data();
    a.XFORA = XFORA.data();
    a.YFORA = YFORA.data();
    a.MASSAFORA = MASSAFORA.data();
    a.IDADEFORA = IDADEFORA.data();
    a.MASSATERRA = MASSATERRA.data();
    a.TRESID = s.TRESID.data();
    a.MASSASEDP = s.MASSASEDP.data();
    a.SEDGRID = s.SEDGRID.data();
    a.PROFCAMADA = PROFCAMADA.data();
    a.Prof = Prof.data();
    a.POSCONTENCAO = POSCONTENCAO.data();
    a.volcont = volcont.data();
    a.tempoparada = tempoparada.data();
    a.vazaomax = vazaomax.data();
    a.espmeiasat = espmeiasat.data();
    a.VOLRECOLHIDO = VOLRECOLHIDO.data();
    a.TPARADA = TPARADA.data();
    a.VELSEDRES = VELSEDRES.data();
    a.MASSARES = MASSARES.data();
    return a;
}

} // namespace driftan_test
