/* Driftan: Lagrangian particle engine (release, advection, random-walk dispersion, decay, near-field plume).
 *
 * Public interface of libDriftan.so. DRIFTAN_EXPORTS lists every export; the
 * build derives the library's version script from it and the program's
 * binding table is filled from it, so a name declared here is exported and
 * bound, and nothing else is.
 *
 * Conventions: 32-bit integers and doubles by value (16-bit integers by value
 * where a list says int16_t), every output scalar and every array by pointer;
 * arrays are 1-based in the descriptions and column-major; the caller owns
 * and sizes every array and the engine keeps no pointer to one after
 * returning. No export returns a result: INILADT and LADT report through
 * their ierro argument (0 = success, otherwise a DRIFTAN_* code below).
 * NE elements (at most 32767: element numbers are 16-bit), NN nodes (the
 * boundary node lists are 16-bit, so boundary nodes are numbered up to
 * 32767), NPM particle capacity, NC concentration-cell capacity.
 *   Elementos(NE,9)   corner nodes first: a 6-node triangle has corners in
 *                     columns 1-3, mid-sides of edges 1-2, 2-3, 3-1 in 4-6 and
 *                     0 in 7; a 9-node quadrilateral has corners 1-4 at local
 *                     (-1,-1), (1,-1), (1,1), (-1,1), mid-sides 5-8, centre 9
 *   ARVORE(24 NE)     element quadtree, 12 words per cell, cell 1 the root:
 *                     word 1 the element count (0-10) or 11 for a split cell,
 *                     word 2 the level (root 1); a leaf's words 3.. hold its
 *                     elements in insertion order, a split cell's words 3-6
 *                     its children upper-left, upper-right, lower-right,
 *                     lower-left (words 7-12 then keep stale numbers); the
 *                     engine keeps the whole tree, which a long narrow mesh
 *                     grows beyond 2 NE cells, and INILADT leaves its first
 *                     2 NE cells here
 *   particle storage  parallel per-particle arrays of capacity NPM, group
 *                     after group (source groups first, then one group per
 *                     region), NPGRP(g) particles in group g's block
 *
 * A run: INILADT once, LADT once per step (the caller then copies XP, YP into
 * XPANT, YPANT and calls TRANSLADAVETORES when leading source groups have
 * finished), LIBMEMLAG at the end, also after an error. The run's working
 * arrays live in the library from INILADT to LIBMEMLAG; one run at a time per
 * process, all its calls from one thread. CAMPOPROX and CALCULANPMMAXGRUPO
 * touch no run state and are reentrant. */
#ifndef DRIFTAN_H
#define DRIFTAN_H

#include "corvane_engine.h"

#define DRIFTAN_EXPORTS(X) \
    X(INILADT) X(LADT) X(TRANSLADAVETORES) X(LIBMEMLAG) X(CALCULANPMMAXGRUPO) X(CAMPOPROX) X(QUALADIMENSAO)

/* Error codes of INILADT and LADT. */
enum {
    DRIFTAN_OK = 0,
    DRIFTAN_FOOTPRINT_CELLS = 2,   /* more than 99,999 cells inside one particle's footprint */
    DRIFTAN_QUAD_JACOBIAN = 3,     /* non-positive Jacobian of a quadrilateral at a particle */
    DRIFTAN_CELLS_FULL = 4,        /* the concentration cells need NC entries or more (NC - 1 are kept) */
    DRIFTAN_EXITS_FULL = 6,        /* more exit records in one step than NFORA */
    DRIFTAN_TRIANGLE_MAP = 7,      /* zero determinant of a triangle's map */
    DRIFTAN_RESUSPENSION_FULL = 8, /* resuspension finds the particle vectors full */
    DRIFTAN_CAPACITY = 9,          /* a release, a resuspension or a region's seeding passes NPM (or a
                                      region its npm slots) */
    DRIFTAN_QUAD_MAP = 10,         /* no real local coordinate of a point in a quadrilateral */
    DRIFTAN_TREE_FULL = 11,        /* the quadtree needs more than 32767 cells or 40 levels (more than
                                      ten elements meeting at one point) */
    DRIFTAN_NEIGHBOURS_FULL = 12,  /* an element's neighbours pass NVIZMAX */
    DRIFTAN_MESH_TOO_LARGE = 13,   /* more than 32767 elements, or a boundary node list entry outside 1..NN
                                      (a boundary node beyond the 16-bit numbers) */
    DRIFTAN_INTERNAL_FAILURE = 15, /* an unexpected failure inside the engine */
    /* 51-62, 70-72, 88-91: an array could not be allocated; 63, 64, 74-76: released */
    DRIFTAN_ALLOC_ELEMTERRA = 51, /* also the element-by-group table, and HPART of the step */
    DRIFTAN_ALLOC_FSUSP = 52,
    DRIFTAN_ALLOC_MASSACONT = 53,
    DRIFTAN_ALLOC_NPCONT = 54,
    DRIFTAN_ALLOC_NOSTERRA = 55,  /* also ELEMCONC, and LISTAREM and the region table of the step */
    DRIFTAN_ALLOC_HCONC = 56,     /* also the buckets of the cell centres */
    DRIFTAN_ALLOC_COEFTERRA = 57, /* also NDIVXCONC, NDIVYCONC, and PROFCAM of the step */
    DRIFTAN_ALLOC_LISTACEL = 58,
    DRIFTAN_ALLOC_PESOCEL = 59,
    DRIFTAN_ALLOC_CONCCEL = 60,
    DRIFTAN_ALLOC_LIST_SLOTS = 61,     /* the containment phase's list of particle slots */
    DRIFTAN_ALLOC_LIST_POSITIONS = 62, /* the containment phase's list of positions inside the groups */
    DRIFTAN_ALLOC_VOLPASSO = 65,       /* the containment barriers' collection budget */
    DRIFTAN_ALLOC_REGION_DEPTH = 70,   /* temporaries of a given-points region: depths, levels, element flags */
    DRIFTAN_ALLOC_REGION_LEVEL = 71,
    DRIFTAN_ALLOC_REGION_FLAGS = 72,
    DRIFTAN_ALLOC_XMINGRUPO = 88,
    DRIFTAN_ALLOC_YMINGRUPO = 89,
    DRIFTAN_ALLOC_XMAXGRUPO = 90,
    DRIFTAN_ALLOC_YMAXGRUPO = 91
};

/* Argument lists, each declared once here: the prototypes below, the
 * engine's argument structs and the callers are all generated from these
 * lists (see corvane_engine.h). Numbers in the comments are positions; the
 * caller's names are given where they differ. */
// clang-format off
#define DRIFTAN_INILADT_ARGS(A) \
    /* 1-5 continued run (fContinua), elements, nodes, open- and land-boundary nodes */ \
    A(int32_t, icontinua) A(int32_t, ne) A(int32_t, nn) A(int32_t, NN1) A(int32_t, NN2) \
    /* 6-9 groups allocated (not read), particle capacity NPM (nPartMax), cell capacity NC (nPontosConc), \
       concentration columns (not read) */ \
    A(int32_t, nGruposAlocados) A(int32_t, NPM) A(int32_t, NRCONC) A(int32_t, nColunasConc) \
    /* 10-16 sources NF, regions NR, source groups NFP, groups NG, slots per region, exit capacity (not read), \
       neighbour-list capacity */ \
    A(int32_t, nentfonte) A(int32_t, nregioes) A(int32_t, ngrpfonte) A(int32_t, ngrp) A(int32_t, npm) \
    A(int32_t, NFORA) A(int32_t, NVIZMAX) \
    /* 17-23 cells per cloud extent, resuspension, deposit grid, distribution kind, given points (not read), \
       seeding of dry areas */ \
    A(int32_t, nsubdiv) A(int32_t, iressusp) A(int32_t, ndivSedX) A(int32_t, ndivSedY) \
    A(int32_t, TipoDistribuicao) A(int32_t, ncoord) A(int32_t, incluiAreasSecas) \
    /* 24-27 out: open-boundary elements, cells built, error code (in/out), neighbour count */ \
    A(int32_t*, NELEMABERTA) A(int32_t*, npconc) A(int32_t*, ierro) A(int32_t*, nviz) \
    /* 28-33 time step, drag (not read), start time, smallest depth (not read), sampling-grid spacings */ \
    A(double, dt) A(double, cd) A(double, t0) A(double, hmin) A(double, DXMAXGRP) A(double, DYMAXGRP) \
    /* 34-37 out: mesh box width, height, xmin, ymin (limite1-limite4) */ \
    A(double*, dxmalha) A(double*, dymalha) A(double*, xminmalha) A(double*, yminmalha) \
    /* 38-44 connectivity, particles per release, released per step (out), particles per group (in/out), \
       per region (out), seeding ordinals (out), given points per region */ \
    A(const int32_t*, Elementos) A(const int32_t*, np) A(int32_t*, NPLANC) A(int32_t*, NPGRP) \
    A(int32_t*, NPREG) A(int32_t*, SLOTREG) A(const int32_t*, numParticulas) \
    /* 45-46 neighbour list (tab50), quadtree (tabElem24), out */ \
    A(int16_t*, VIZELEM) A(int16_t*, ARVORE) \
    /* 47-51 open- and land-boundary nodes, particle elements (in/out), region element counts and lists */ \
    A(const int16_t*, NBV1) A(const int16_t*, NBV2) A(int16_t*, ELEMP) A(const int16_t*, nelem) \
    A(const int16_t*, egrp) \
    /* 52-54 out: open-boundary elements (trabElemA), cell elements, element marks (trabElemB) */ \
    A(int16_t*, ELEMABERTA) A(int16_t*, ELEMCELULA) A(int16_t*, MARCAELEM) \
    /* 55-56 per group: layer-limited water column, plume number */ \
    A(const int16_t*, pfix) A(const int16_t*, pluma) \
    /* 57-66 node x, y, effective depth (colunaDagua), depth, roughness; per group source x, y (not read), \
       discharge, concentration, layer thickness */ \
    A(const double*, X) A(const double*, Y) A(const double*, HNO) A(const double*, PROFNO) \
    A(const double*, Rugosidade) A(const double*, xcf) A(const double*, ycf) A(const double*, qe) \
    A(const double*, ci) A(const double*, hc) \
    /* 67-68 mass of one released particle per source (out), node level */ \
    A(double*, MASSAPART) A(const double*, ETA) \
    /* 69-76 particle positions before and after the step, region positions, mass, release time */ \
    A(double*, XPANT) A(double*, YPANT) A(double*, XP) A(double*, YP) A(double*, XREG) A(double*, YREG) \
    A(double*, MASSAP) A(double*, TNASC) \
    /* 77-81 out: cells (area, x, y), element areas and extents (trabElemX-Z), region initial masses */ \
    A(double*, RCONC) A(double*, AREAELEM) A(double*, DXELEM) A(double*, DYELEM) A(double*, MASSAORIG) \
    /* 82-85 given points, land-node absorption, node scratch (not read) */ \
    A(const double*, coordX) A(const double*, coordY) A(const double*, coefAbs) A(double*, trabNo) \
    /* 86-88 out: residence times (instFimResidencia), deposited mass per particle and per grid cell */ \
    A(double*, TRESID) A(double*, MASSASEDP) A(double*, SEDGRID)
// clang-format on

// clang-format off
#define DRIFTAN_LADT_ARGS(A) \
    /* 1-7 step number, steps (not read), continued run, elements, nodes, boundary nodes (not read) */ \
    A(int32_t, ipasso) A(int32_t, nPassos) A(int32_t, icontinua) A(int32_t, ne) A(int32_t, nn) \
    A(int32_t, NN1) A(int32_t, NN2) \
    /* 8-14 sources, source groups, entry of group 1, groups allocated, capacity, resuspension slots, \
       decay entries */ \
    A(int32_t, nfontes) A(int32_t, ngrpfonte) A(int32_t, ifonte1) A(int32_t, nGruposAlocados) \
    A(int32_t, NPM) A(int32_t, nPartRessusp) A(int32_t, numDecai) \
    /* 15-18 cell capacity, per-group concentrations, concentration columns, constant 1 (not read) */ \
    A(int32_t, NRCONC) A(int32_t, iconcfonte) A(int32_t, ncolconc) A(int32_t, constante1) \
    /* 19-24 regions, source-table entries, groups, region slots, exit capacity, neighbour capacity */ \
    A(int32_t, nregioes) A(int32_t, nentradas) A(int32_t, ngrp) A(int32_t, npm) A(int32_t, NFORA) \
    A(int32_t, NVIZMAX) \
    /* 25-30 cloud output (marcaNuvem, not read), no concentration this step, subdivisions, projection mode, \
       deposit grid */ \
    A(int32_t, marcaNuvem) A(int32_t, isemconc) A(int32_t, nsubdiv) A(int32_t, idistconc) \
    A(int32_t, ndivSedX) A(int32_t, ndivSedY) \
    /* 31-34 velocity layering: kind, layers, absolute layers, relative divisor */ \
    A(int32_t, itipocamada) A(int32_t, ncamadas) A(int32_t, ncamabs) A(int32_t, nptsvert) \
    /* 35-40 barriers, barrier points, containment barriers, distribution kind, resuspension, concentration cap */ \
    A(int32_t, nbarreiras) A(int32_t, nptsbarreira) A(int32_t, ncontencao) A(int32_t, TipoDistribuicao) \
    A(int32_t, iressusp) A(int32_t, iconcmax) \
    /* 41-45 open-boundary elements, cells (in/out), exit records (out), error code (out), neighbour count */ \
    A(int32_t*, NELEMABERTA) A(int32_t*, npconc) A(int32_t*, NREGFORA) A(int32_t*, ierro) A(int32_t*, nviz) \
    /* 46-47 conditioned transport and its variable, 16-bit by value */ \
    A(int16_t, itranspcond) A(int16_t, itipocond) \
    /* 48-55 diffusion and dispersion factors, time step, cut-off concentration, start time, smallest depth */ \
    A(double, alfa) A(double, ampl) A(double, alfal) A(double, alfat) A(double, dt) A(double, cd) \
    A(double, t0) A(double, hmin) \
    /* 56-59 deposit grid extent */ \
    A(double, xminsed) A(double, yminsed) A(double, xmaxsed) A(double, ymaxsed) \
    /* 60-71 gravity, von Karman, sediment porosity, minimum erosion, sediment density, erosion velocity, \
       critical stress, settling velocity, Prandtl number, water density, removal fraction, concentration cap */ \
    A(double, g) A(double, kappa) A(double, porosidade) A(double, erosaomin) A(double, rhosed) \
    A(double, velerosao) A(double, taucrit) A(double, velsedsed) A(double, prandtl) A(double, rhoagua) \
    A(double, limelim) A(double, concmax) \
    /* 72-75 mesh box width, height, xmin, ymin of the quadtree */ \
    A(double*, dxmalha) A(double*, dymalha) A(double*, xminmalha) A(double*, yminmalha) \
    /* 76-79 connectivity, released per step, particles per group, region slots */ \
    A(const int32_t*, Elementos) A(const int32_t*, NPLANC) A(int32_t*, NPGRP) A(int32_t*, SLOTREG) \
    /* 80-87 neighbour list, quadtree, decay law and table length per entry, particle elements, exit groups, \
       region element counts and lists */ \
    A(int16_t*, VIZELEM) A(const int16_t*, ARVORE) A(int16_t*, iti90) A(const int16_t*, npc) \
    A(int16_t*, ELEMP) A(int16_t*, GRPFORA) A(const int16_t*, nelem) A(const int16_t*, egrp) \
    /* 88-97 open-boundary elements, cell elements, release elements, element marks, dry flags, elliptic \
       release, layer-limited column, threshold band, plume number, first point of each barrier */ \
    A(const int16_t*, ELEMABERTA) A(int16_t*, ELEMCELULA) A(const int16_t*, elemento) A(int16_t*, MARCAELEM) \
    A(int16_t*, SECOELEM) A(const int16_t*, ielipse) A(const int16_t*, pfix) A(const int16_t*, tolerancia) \
    A(const int16_t*, pluma) A(const int16_t*, numPtos) \
    /* 98-101 node x, y, depth, roughness */ \
    A(const double*, X) A(const double*, Y) A(const double*, HNO) A(const double*, Rugosidade) \
    /* 102-115 per entry: release centre, rotation, sides, concentration, decay rate, decay tables, release \
       window, threshold, settling velocity, layer thickness */ \
    A(const double*, xcf) A(const double*, ycf) A(const double*, ang) A(const double*, xf) A(const double*, yf) \
    A(double*, ci) A(const double*, xk) A(const double*, t) A(const double*, decai) A(const double*, til) \
    A(const double*, tfl) A(double*, valcond) A(const double*, velSed) A(const double*, hc) \
    /* 116-118 wave shear stress, released particle mass, node level */ \
    A(const double*, TAUONDA) A(const double*, MASSAPART) A(const double*, ETA) \
    /* 119-124 layer velocities and their time derivatives, depth-averaged velocity */ \
    A(const double*, UCAM) A(const double*, VCAM) A(const double*, DUDT) A(const double*, DVDT) \
    A(const double*, UMED) A(const double*, VMED) \
    /* 125-133 particle positions before and after the step, mass, release time, absorbed mass, variances */ \
    A(double*, XPANT) A(double*, YPANT) A(double*, XP) A(double*, YP) A(double*, MASSAP) A(double*, TNASC) \
    A(double*, MASSAABS) A(double*, VARX) A(double*, VARY) \
    /* 134-137 concentration per cell, cells, barrier points */ \
    A(double*, CONC) A(double*, RCONC) A(const double*, xbarreira) A(const double*, ybarreira) \
    /* 138-141 element areas and extents, region initial masses */ \
    A(const double*, AREAELEM) A(const double*, DXELEM) A(const double*, DYELEM) A(double*, MASSAORIG) \
    /* 142-145 exit records: x, y, mass, age */ \
    A(double*, XFORA) A(double*, YFORA) A(double*, MASSAFORA) A(double*, IDADEFORA) \
    /* 146-149 mass absorbed per node, residence times, deposited mass per particle and per grid cell */ \
    A(double*, MASSATERRA) A(double*, TRESID) A(double*, MASSASEDP) A(double*, SEDGRID) \
    /* 150-153 layer depths, travel depth per entry, barrier positions before the step (not read), \
       containment corners */ \
    A(const double*, PROFCAMADA) A(const double*, Prof) A(const double*, posBarreirasAnt) \
    A(const double*, POSCONTENCAO) \
    /* 154-159 containment: volume, stop time, largest rate, half-saturation thickness, collected, stopped at */ \
    A(const double*, volcont) A(const double*, tempoparada) A(const double*, vazaomax) \
    A(const double*, espmeiasat) A(double*, VOLRECOLHIDO) A(double*, TPARADA) \
    /* 160-161 resuspended particles: settling velocity and initial mass */ \
    A(double*, VELSEDRES) A(double*, MASSARES)
// clang-format on

// clang-format off
#define DRIFTAN_TRANSLADAVETORES_ARGS(A) \
    /* 1-9 slots per group (not read), window source groups, groups, capacity, groups dropped, per-group \
       concentrations, concentration columns (not read), rows of CONC and rows in use */ \
    A(int32_t, npm) A(int32_t, nGrpFonte) A(int32_t, nGrp) A(int32_t, NPM) A(int32_t, nDescarta) \
    A(int32_t, fccpfonte) A(int32_t, nColConc) A(int32_t, NRCONC) A(int32_t, nCelConc) \
    /* 10-11 particles per group, particle elements */ \
    A(int32_t*, NPGRP) A(int16_t*, ELEMP) \
    /* 12-21 particle positions before and after the step, release time, absorbed mass, variances, mass, \
       deposited mass */ \
    A(double*, XPANT) A(double*, YPANT) A(double*, XP) A(double*, YP) A(double*, TNASC) A(double*, MASSAABS) \
    A(double*, VARX) A(double*, VARY) A(double*, MASSAP) A(double*, MASSASEDP) \
    /* 22 concentration per cell (NRCONC x columns) */ \
    A(double*, CONC)
// clang-format on

// clang-format off
#define DRIFTAN_CALCULANPMMAXGRUPO_ARGS(A) \
    /* 1-4 elements, nodes (not read), regions, out: largest particle count of a region */ \
    A(int32_t, NumElementos) A(int32_t, numNos) A(int32_t, numRegioes) A(int32_t*, npm) \
    /* 5-6 sampling-grid spacings */ \
    A(double, DXMAXGRP) A(double, DYMAXGRP) \
    /* 7-9 connectivity, region element lists and counts */ \
    A(const int32_t*, Elementos) A(const int16_t*, egrp) A(const int16_t*, nelem) \
    /* 10-11 node x, y */ \
    A(const double*, X) A(const double*, Y)
// clang-format on

// clang-format off
#define DRIFTAN_CAMPOPROX_ARGS(A) \
    /* 1-6 source being built (not read), profile points, diffusers, ports per diffuser, decay law (1 E. coli, \
       2 enterococci, 3 given T90), 1 = compute the surface radiation */ \
    A(int32_t, indiceFonte) A(int32_t, numProf) A(int32_t, qtdDifusores) A(int32_t, numOrificiosPorDif) \
    A(int32_t, contaminante) A(int32_t, CalcRadiacaoSolar) \
    /* 7-13 out: decay rate (1/s), dilution, wastefield thickness, layer thickness, layer top depth, rise \
       height, mixing length (m) */ \
    A(double*, taxaDecaimento) A(double*, DM) A(double*, HE) A(double*, HF) A(double*, PSUB) A(double*, ZE) \
    A(double*, XI) \
    /* 14-18 in/out: T90 (in s, out h), surface radiation (cal/cm2/h); out: radiation at the layer top, ambient \
       temperature and salinity */ \
    A(double*, T90) A(double*, RADSUP) A(double*, RADTOPO) A(double*, TEMP) A(double*, SAL) \
    /* 19-23 time (s), start day of the year, gravity, port diameter, diffuser spacing */ \
    A(double, tempo) A(double, diaInicial) A(double, gravidade) A(double, diametroOrificios) \
    A(double, espacamentoOrificios) \
    /* 24-29 diffuser line end points, diffuser depth, discharge angle (degrees) */ \
    A(double, xInicial) A(double, yInicial) A(double, xFinal) A(double, yFinal) A(double, profundidade) \
    A(double, thetaB) \
    /* 30-35 latitude, longitude, current, water level, effluent flow */ \
    A(double, latitude) A(double, longitude) A(double, vx) A(double, vy) A(double, elevacao) A(double, vazao) \
    /* 36-41 Secchi depths of sea and plume, effluent density, dew point, cloud cover (%), T90 limit (s) */ \
    A(double, ProfSecchiMar) A(double, ProfSecchiPluma) A(double, densidade) A(double, tempPtoOrvalho) \
    A(double, cobNebulosa) A(double, t90Limitante) \
    /* 42-45 ambient profile: depths, salinity, temperature; out: density */ \
    A(const double*, profPerfil) A(const double*, salPerfil) A(const double*, tempPerfil) \
    A(double*, densPerfil)
// clang-format on

CORVANE_BEGIN_DECLS

/* Sets a particle run up: releases whatever an earlier run still holds, then
 * builds the mesh box and quadtree, element areas and extents, the open- and
 * land-boundary tables, seeds the regions (fresh start), computes the mass of
 * one released particle per source, locates the resuspended group and builds
 * the first concentration cells. ierro is set on failure, never cleared. */
CORVANE_EXPORT void INILADT(CORVANE_PARAMS(DRIFTAN_INILADT_ARGS));

/* One particle time step at t = t0 + ipasso dt: release and resuspension,
 * motion with the new-position test, decay and deposition, containment
 * barriers and, when isemconc is 0, the concentration field. ierro is 0 on
 * success, otherwise the code of the phase that stopped the step (the phases
 * before it keep their effects). The first call of a run allocates the
 * step's working arrays with that call's sizes; later calls allocate
 * nothing. */
CORVANE_EXPORT void LADT(CORVANE_PARAMS(DRIFTAN_LADT_ARGS));

/* Drops the leading nDescarta source groups from the particle vectors, the
 * group counts and (fccpfonte = 1) the concentration columns, moving what
 * follows to the front; clears VARX, VARY behind the kept particles. Keeps no
 * state. Precondition 1 <= nDescarta <= nGrpFonte. */
CORVANE_EXPORT void TRANSLADAVETORES(CORVANE_PARAMS(DRIFTAN_TRANSLADAVETORES_ARGS));

/* Releases the run's working arrays; harmless when nothing is held. */
CORVANE_EXPORT void LIBMEMLAG(void);

/* Largest sampling-grid particle count over the regions (every element of a
 * region counted, dry or not), written to npm; 0 without regions. */
CORVANE_EXPORT void CALCULANPMMAXGRUPO(CORVANE_PARAMS(DRIFTAN_CALCULANPMMAXGRUPO_ARGS));

/* Near field of an outfall plume at one instant: ambient density profile,
 * rise height, wastefield and layer thickness, mixing length, dilution,
 * radiation and decay. With vazao = 0 the plume outputs ZE, HE, HF, XI, DM
 * keep the caller's values. Pure and reentrant. */
CORVANE_EXPORT void CAMPOPROX(CORVANE_PARAMS(DRIFTAN_CAMPOPROX_ARGS));

/* Stores 0 in its argument. */
CORVANE_EXPORT void QUALADIMENSAO(int32_t* dimensao);

CORVANE_END_DECLS

/* Argument structs of the long exports, and the positions their lists keep. */
#ifdef __cplusplus
CORVANE_ARG_STRUCT(DriftanIniladtArgs, DRIFTAN_INILADT_ARGS)
CORVANE_ARG_POSITIONS(DriftanIniladtPositions, DRIFTAN_INILADT_ARGS)
CORVANE_ARG_PIN(DriftanIniladtPositions, icontinua, 1);
CORVANE_ARG_PIN(DriftanIniladtPositions, NN2, 5);
CORVANE_ARG_PIN(DriftanIniladtPositions, nGruposAlocados, 6);
CORVANE_ARG_PIN(DriftanIniladtPositions, nColunasConc, 9);
CORVANE_ARG_PIN(DriftanIniladtPositions, nentfonte, 10);
CORVANE_ARG_PIN(DriftanIniladtPositions, NVIZMAX, 16);
CORVANE_ARG_PIN(DriftanIniladtPositions, nsubdiv, 17);
CORVANE_ARG_PIN(DriftanIniladtPositions, incluiAreasSecas, 23);
CORVANE_ARG_PIN(DriftanIniladtPositions, NELEMABERTA, 24);
CORVANE_ARG_PIN(DriftanIniladtPositions, nviz, 27);
CORVANE_ARG_PIN(DriftanIniladtPositions, dt, 28);
CORVANE_ARG_PIN(DriftanIniladtPositions, DYMAXGRP, 33);
CORVANE_ARG_PIN(DriftanIniladtPositions, dxmalha, 34);
CORVANE_ARG_PIN(DriftanIniladtPositions, yminmalha, 37);
CORVANE_ARG_PIN(DriftanIniladtPositions, Elementos, 38);
CORVANE_ARG_PIN(DriftanIniladtPositions, numParticulas, 44);
CORVANE_ARG_PIN(DriftanIniladtPositions, VIZELEM, 45);
CORVANE_ARG_PIN(DriftanIniladtPositions, ARVORE, 46);
CORVANE_ARG_PIN(DriftanIniladtPositions, NBV1, 47);
CORVANE_ARG_PIN(DriftanIniladtPositions, egrp, 51);
CORVANE_ARG_PIN(DriftanIniladtPositions, ELEMABERTA, 52);
CORVANE_ARG_PIN(DriftanIniladtPositions, MARCAELEM, 54);
CORVANE_ARG_PIN(DriftanIniladtPositions, pfix, 55);
CORVANE_ARG_PIN(DriftanIniladtPositions, pluma, 56);
CORVANE_ARG_PIN(DriftanIniladtPositions, X, 57);
CORVANE_ARG_PIN(DriftanIniladtPositions, hc, 66);
CORVANE_ARG_PIN(DriftanIniladtPositions, MASSAPART, 67);
CORVANE_ARG_PIN(DriftanIniladtPositions, ETA, 68);
CORVANE_ARG_PIN(DriftanIniladtPositions, XPANT, 69);
CORVANE_ARG_PIN(DriftanIniladtPositions, TNASC, 76);
CORVANE_ARG_PIN(DriftanIniladtPositions, RCONC, 77);
CORVANE_ARG_PIN(DriftanIniladtPositions, MASSAORIG, 81);
CORVANE_ARG_PIN(DriftanIniladtPositions, coordX, 82);
CORVANE_ARG_PIN(DriftanIniladtPositions, trabNo, 85);
CORVANE_ARG_PIN(DriftanIniladtPositions, TRESID, 86);
CORVANE_ARG_PIN(DriftanIniladtPositions, SEDGRID, 88);
static_assert(DriftanIniladtPositions::count == 88, "INILADT takes 88 arguments");
CORVANE_ARG_STRUCT(DriftanLadtArgs, DRIFTAN_LADT_ARGS)
CORVANE_ARG_POSITIONS(DriftanLadtPositions, DRIFTAN_LADT_ARGS)
CORVANE_ARG_PIN(DriftanLadtPositions, ipasso, 1);
CORVANE_ARG_PIN(DriftanLadtPositions, NN2, 7);
CORVANE_ARG_PIN(DriftanLadtPositions, nfontes, 8);
CORVANE_ARG_PIN(DriftanLadtPositions, numDecai, 14);
CORVANE_ARG_PIN(DriftanLadtPositions, NRCONC, 15);
CORVANE_ARG_PIN(DriftanLadtPositions, constante1, 18);
CORVANE_ARG_PIN(DriftanLadtPositions, nregioes, 19);
CORVANE_ARG_PIN(DriftanLadtPositions, NVIZMAX, 24);
CORVANE_ARG_PIN(DriftanLadtPositions, marcaNuvem, 25);
CORVANE_ARG_PIN(DriftanLadtPositions, ndivSedY, 30);
CORVANE_ARG_PIN(DriftanLadtPositions, itipocamada, 31);
CORVANE_ARG_PIN(DriftanLadtPositions, nptsvert, 34);
CORVANE_ARG_PIN(DriftanLadtPositions, nbarreiras, 35);
CORVANE_ARG_PIN(DriftanLadtPositions, iconcmax, 40);
CORVANE_ARG_PIN(DriftanLadtPositions, NELEMABERTA, 41);
CORVANE_ARG_PIN(DriftanLadtPositions, nviz, 45);
CORVANE_ARG_PIN(DriftanLadtPositions, itranspcond, 46);
CORVANE_ARG_PIN(DriftanLadtPositions, itipocond, 47);
CORVANE_ARG_PIN(DriftanLadtPositions, alfa, 48);
CORVANE_ARG_PIN(DriftanLadtPositions, hmin, 55);
CORVANE_ARG_PIN(DriftanLadtPositions, xminsed, 56);
CORVANE_ARG_PIN(DriftanLadtPositions, ymaxsed, 59);
CORVANE_ARG_PIN(DriftanLadtPositions, g, 60);
CORVANE_ARG_PIN(DriftanLadtPositions, concmax, 71);
CORVANE_ARG_PIN(DriftanLadtPositions, dxmalha, 72);
CORVANE_ARG_PIN(DriftanLadtPositions, yminmalha, 75);
CORVANE_ARG_PIN(DriftanLadtPositions, Elementos, 76);
CORVANE_ARG_PIN(DriftanLadtPositions, SLOTREG, 79);
CORVANE_ARG_PIN(DriftanLadtPositions, VIZELEM, 80);
CORVANE_ARG_PIN(DriftanLadtPositions, egrp, 87);
CORVANE_ARG_PIN(DriftanLadtPositions, ELEMABERTA, 88);
CORVANE_ARG_PIN(DriftanLadtPositions, numPtos, 97);
CORVANE_ARG_PIN(DriftanLadtPositions, X, 98);
CORVANE_ARG_PIN(DriftanLadtPositions, Rugosidade, 101);
CORVANE_ARG_PIN(DriftanLadtPositions, xcf, 102);
CORVANE_ARG_PIN(DriftanLadtPositions, hc, 115);
CORVANE_ARG_PIN(DriftanLadtPositions, TAUONDA, 116);
CORVANE_ARG_PIN(DriftanLadtPositions, ETA, 118);
CORVANE_ARG_PIN(DriftanLadtPositions, UCAM, 119);
CORVANE_ARG_PIN(DriftanLadtPositions, VMED, 124);
CORVANE_ARG_PIN(DriftanLadtPositions, XPANT, 125);
CORVANE_ARG_PIN(DriftanLadtPositions, VARY, 133);
CORVANE_ARG_PIN(DriftanLadtPositions, CONC, 134);
CORVANE_ARG_PIN(DriftanLadtPositions, ybarreira, 137);
CORVANE_ARG_PIN(DriftanLadtPositions, AREAELEM, 138);
CORVANE_ARG_PIN(DriftanLadtPositions, MASSAORIG, 141);
CORVANE_ARG_PIN(DriftanLadtPositions, XFORA, 142);
CORVANE_ARG_PIN(DriftanLadtPositions, IDADEFORA, 145);
CORVANE_ARG_PIN(DriftanLadtPositions, MASSATERRA, 146);
CORVANE_ARG_PIN(DriftanLadtPositions, SEDGRID, 149);
CORVANE_ARG_PIN(DriftanLadtPositions, PROFCAMADA, 150);
CORVANE_ARG_PIN(DriftanLadtPositions, POSCONTENCAO, 153);
CORVANE_ARG_PIN(DriftanLadtPositions, volcont, 154);
CORVANE_ARG_PIN(DriftanLadtPositions, TPARADA, 159);
CORVANE_ARG_PIN(DriftanLadtPositions, VELSEDRES, 160);
CORVANE_ARG_PIN(DriftanLadtPositions, MASSARES, 161);
static_assert(DriftanLadtPositions::count == 161, "LADT takes 161 arguments");
CORVANE_ARG_STRUCT(DriftanTransladavetoresArgs, DRIFTAN_TRANSLADAVETORES_ARGS)
CORVANE_ARG_POSITIONS(DriftanTransladavetoresPositions, DRIFTAN_TRANSLADAVETORES_ARGS)
CORVANE_ARG_PIN(DriftanTransladavetoresPositions, npm, 1);
CORVANE_ARG_PIN(DriftanTransladavetoresPositions, nCelConc, 9);
CORVANE_ARG_PIN(DriftanTransladavetoresPositions, NPGRP, 10);
CORVANE_ARG_PIN(DriftanTransladavetoresPositions, ELEMP, 11);
CORVANE_ARG_PIN(DriftanTransladavetoresPositions, XPANT, 12);
CORVANE_ARG_PIN(DriftanTransladavetoresPositions, MASSASEDP, 21);
CORVANE_ARG_PIN(DriftanTransladavetoresPositions, CONC, 22);
static_assert(DriftanTransladavetoresPositions::count == 22, "TRANSLADAVETORES takes 22 arguments");
CORVANE_ARG_STRUCT(DriftanCalculanpmmaxgrupoArgs, DRIFTAN_CALCULANPMMAXGRUPO_ARGS)
CORVANE_ARG_POSITIONS(DriftanCalculanpmmaxgrupoPositions, DRIFTAN_CALCULANPMMAXGRUPO_ARGS)
CORVANE_ARG_PIN(DriftanCalculanpmmaxgrupoPositions, NumElementos, 1);
CORVANE_ARG_PIN(DriftanCalculanpmmaxgrupoPositions, npm, 4);
CORVANE_ARG_PIN(DriftanCalculanpmmaxgrupoPositions, DXMAXGRP, 5);
CORVANE_ARG_PIN(DriftanCalculanpmmaxgrupoPositions, DYMAXGRP, 6);
CORVANE_ARG_PIN(DriftanCalculanpmmaxgrupoPositions, Elementos, 7);
CORVANE_ARG_PIN(DriftanCalculanpmmaxgrupoPositions, nelem, 9);
CORVANE_ARG_PIN(DriftanCalculanpmmaxgrupoPositions, X, 10);
CORVANE_ARG_PIN(DriftanCalculanpmmaxgrupoPositions, Y, 11);
static_assert(DriftanCalculanpmmaxgrupoPositions::count == 11, "CALCULANPMMAXGRUPO takes 11 arguments");
CORVANE_ARG_STRUCT(DriftanCampoproxArgs, DRIFTAN_CAMPOPROX_ARGS)
CORVANE_ARG_POSITIONS(DriftanCampoproxPositions, DRIFTAN_CAMPOPROX_ARGS)
CORVANE_ARG_PIN(DriftanCampoproxPositions, indiceFonte, 1);
CORVANE_ARG_PIN(DriftanCampoproxPositions, CalcRadiacaoSolar, 6);
CORVANE_ARG_PIN(DriftanCampoproxPositions, taxaDecaimento, 7);
CORVANE_ARG_PIN(DriftanCampoproxPositions, XI, 13);
CORVANE_ARG_PIN(DriftanCampoproxPositions, T90, 14);
CORVANE_ARG_PIN(DriftanCampoproxPositions, SAL, 18);
CORVANE_ARG_PIN(DriftanCampoproxPositions, tempo, 19);
CORVANE_ARG_PIN(DriftanCampoproxPositions, espacamentoOrificios, 23);
CORVANE_ARG_PIN(DriftanCampoproxPositions, xInicial, 24);
CORVANE_ARG_PIN(DriftanCampoproxPositions, thetaB, 29);
CORVANE_ARG_PIN(DriftanCampoproxPositions, latitude, 30);
CORVANE_ARG_PIN(DriftanCampoproxPositions, vazao, 35);
CORVANE_ARG_PIN(DriftanCampoproxPositions, ProfSecchiMar, 36);
CORVANE_ARG_PIN(DriftanCampoproxPositions, t90Limitante, 41);
CORVANE_ARG_PIN(DriftanCampoproxPositions, profPerfil, 42);
CORVANE_ARG_PIN(DriftanCampoproxPositions, densPerfil, 45);
static_assert(DriftanCampoproxPositions::count == 45, "CAMPOPROX takes 45 arguments");
#endif

#endif
