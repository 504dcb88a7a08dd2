/*
 * Prepares and runs ADTMMQ steps for up to twelve substances on a small mesh. The constructor sets
 * default coefficients and starting fields, and the boundary methods collect node lists. Next,
 * prepare passes those lists through PREPROC and keeps the resulting node tables, so it has to
 * follow the boundary calls and come before the first step. Each step rebinds every pointer and
 * list count from the vectors, then advances one substance; stepAll does this for the whole active
 * list.
 */
#include "tarvex_case.h"

#include <cmath>

namespace tarvex_test {

namespace {

// The data pointer of an empty vector may or may not be null; this makes it null in every case, so
// an unused list reaches the engine the same way each time.
template <class T>
T* ptr(std::vector<T>& v)
{
    return v.empty() ? nullptr : v.data();
}

} // namespace

PreprocTables preprocess(const Mesh& m, const std::vector<int32_t>& NBV1, const std::vector<int32_t>& NBV2,
                         const std::vector<double>& anx1, const std::vector<double>& anx2, int IREGRA)
{
    PreprocTables t;
    // At least one element is assumed for sizing, so the element tables are never empty, even for
    // a mesh without elements.
    const std::size_t nn = static_cast<std::size_t>(m.NN), ne = static_cast<std::size_t>(std::max(m.NE, 1));
    // The number of land entries comes from the angles, so NBV2 must hold that many nodes followed
    // by as many codes.
    const std::size_t nn2 = anx2.size();
    t.NODREP.assign(nn, 0);
    t.NODCON.assign(nn * 9, 0);
    t.NN2T.assign(std::max<std::size_t>(nn2, 1), 0);
    for (auto* v : {&t.TIND, &t.CNX, &t.SNX, &t.AREA})
        v->assign(nn, 0.0);
    // Every element has room in the triangle tables and in the quadrilateral tables, whichever
    // shape it is, so both can be indexed by the plain element number. Two elements take 72
    // entries here and 162 in DFXNOQ.
    t.DFXNOT.assign(ne * 36, 0.0);
    t.DFYNOT.assign(ne * 36, 0.0);
    t.DFXNOQ.assign(ne * 81, 0.0);
    t.DFYNOQ.assign(ne * 81, 0.0);
    for (auto* v : {&t.FIPGQ, &t.DFXPGQ, &t.DFYPGQ})
        v->assign(ne * 9 * 16, 0.0);
    for (auto* v : {&t.FIPGT, &t.DFXPGT, &t.DFYPGT})
        v->assign(ne * 6 * 13, 0.0);
    t.DETJPG.assign(ne * 16, 0.0);
    // The argument struct borrows from the caller's vectors and from the local tables only during
    // the call; the result owns its own storage.
    TarvexPreprocArgs p{};
    p.NN = m.NN;
    p.NE = m.NE;
    p.NN1 = static_cast<int32_t>(NBV1.size());
    p.NN2 = static_cast<int32_t>(nn2);
    p.IREGRA = IREGRA;
    p.NBANDA = &t.NBANDA;
    p.codErro = &t.codErro;
    p.IELERRO = &t.IELERRO;
    p.INOERRO = &t.INOERRO;
    p.ELEMENTOS = m.elem.data();
    p.NBV1 = NBV1.data();
    p.NBV2 = NBV2.data();
    p.NODREP = t.NODREP.data();
    p.NODCON = t.NODCON.data();
    p.NN2T = t.NN2T.data();
    p.anx1 = anx1.data();
    p.anx2 = anx2.data();
    p.X = m.X.data();
    p.Y = m.Y.data();
    p.TIND = t.TIND.data();
    p.DFXNOT = t.DFXNOT.data();
    p.DFYNOT = t.DFYNOT.data();
    p.DFXNOQ = t.DFXNOQ.data();
    p.DFYNOQ = t.DFYNOQ.data();
    p.FIPGQ = t.FIPGQ.data();
    p.DFXPGQ = t.DFXPGQ.data();
    p.DFYPGQ = t.DFYPGQ.data();
    p.FIPGT = t.FIPGT.data();
    p.DFXPGT = t.DFXPGT.data();
    p.DFYPGT = t.DFYPGT.data();
    p.DETJPG = t.DETJPG.data();
    p.CNX = t.CNX.data();
    p.SNX = t.SNX.data();
    p.AREA = t.AREA.data();
    p.callWith(PREPROC);
    return t;
}

WqCase::WqCase(Mesh m, std::vector<int32_t> active, double depth) : mesh(std::move(m)), ISUBST(std::move(active))
{
    const std::size_t nn = static_cast<std::size_t>(mesh.NN);
    Z.assign(nn, depth);
    HP.assign(nn, depth);
    RUGOSIDADE.assign(nn, 0.05);
    for (auto* v : {&CV2, &TEMPOTRANS, &TIND, &CNX, &SNX, &AREA, &ELEOLD, &ELE, &UOLD, &U, &VOLD, &V, &CIN, &EVAP,
                    &PRECIP, &INFILT, &INFILTC})
        v->assign(nn, 0.0);
    VENTO.assign(nn, 2.0);
    // Concentrations hold one block of NN values per substance, for all twelve, even when few of
    // them are active.
    for (auto* v : {&CONC, &C1, &C2})
        v->assign(nn * 12, 0.0);
    unused.assign(1, 0.0);
    // One starting value for each substance, in the order of their numbers from 1 to 12.
    const double start[12] = {30.0, 20.0, 0.1, 0.2, 0.05, 0.3, 0.02, 0.03, 2.0, 8.0, 5.0, 1.0};
    for (int k = 1; k <= 12; ++k)
        fill(k, start[k - 1]);
    a.CONFIL = 0.0;
    a.GRAV = 9.81;
    a.BL = a.BT = 1.0;
    a.DXX = a.DYY = 0.1;
    a.DT = 600.0;
    a.AMINC = 0.0;
    a.AMAXC = 1e6;
    a.PEC = 2.0;
    a.TOLCONV = 1e-10;
    a.TOLPERM = 1e-6;
    a.PESOPONDFT = 0.5;
    a.PESOPOND = 0.3;
    // Kinetics of a temperate estuary (rates per day).
    a.ALFA2 = 0.1;
    a.ALFA3 = 0.1;
    a.BETA1 = 0.0;
    a.CALIBRABETA1 = 1.0;
    a.BETA2 = 0.3;
    a.BETA3 = 0.5;
    a.BETA4 = 0.2;
    a.BETA5 = 0.5;
    a.BETA6 = 2.0;
    a.ODPRECIP = 9.0;
    a.GAMA1 = 0.1;
    a.ETA1 = 0.5;
    a.ETA2 = 0.1;
    a.ETA3 = 0.1;
    a.ETA4 = 0.05;
    a.ETA5 = 0.05;
    a.ETA6 = 0.3;
    a.TEMP1 = 1.0;
    a.TEMP2 = 500.0;
    a.TEMP3 = 70.0;
    a.TMAXAR = 25.0;
    a.TMINAR = 15.0;
    a.RHOAGUA = 1025.0;
    a.LONGITUDE = -48.5;
    a.LATITUDE = -27.6;
    a.ALTITUDE = 0.0;
    a.CONT3 = 0.1;
    a.CONT5 = 0.5;
    a.CONT6 = 0.1;
    a.CONT7 = 0.05;
    a.CONT8 = 0.5;
    a.CONT10 = 0.5;
    a.CONT11 = 0.5;
    a.CONT12 = 5.0;
    a.CONT13 = 2.67;
    a.CONT14 = 50.0;
    a.CONT16 = 50.0;
    a.CONT18 = 0.01;
    a.KMCOD = 0.0;
    a.COMD = 2.67;
    a.FON = 0.5;
    a.FOP = 0.5;
    a.AKSN = 25.0;
    a.AKSP = 5.0;
    a.CONT15MAX = 15.0;
    a.CONT15MIN = 7.0;
    a.CONT17MAX = 2.0;
    a.CONT17MIN = 1.0;
    a.AKUN = 0.01;
    a.AKUP = 0.001;
    a.RIS = 300.0;
    a.HORA = 10.0;
    a.FDN = 0.5;
    a.ESP = 100.0;
    a.NSUBATIVAS = static_cast<int32_t>(ISUBST.size());
    a.NE = mesh.NE;
    a.NN = mesh.NN;
    a.NSUBST = 12;
    a.MDIFF = 0;
    a.ISFI = 0;
    a.ITFI = 0;
    a.NTERMOS = 20;
    a.DIA = 1;
    a.MES = 3;
    a.ANO = 2024;
    a.NCT = 30;
    a.MODOINT = 0;
    a.METODOSOLUCAO = 0;
    a.NFCOD = 1;
    COPF.assign(3, 0.0);
    KOXF.assign(3, 0.0);
    for (int i = 0; i < mesh.NN; ++i)
        AREA[static_cast<std::size_t>(i)] = 1.0;
}

void WqCase::fill(int k, double c)
{
    for (int i = 1; i <= mesh.NN; ++i) {
        // Substance k fills a block of its own: with 15 nodes, k = 2 covers indices 15 to 29. All
        // three arrays get the same value, so no change in time is built into the start. k has to
        // lie between 1 and 12.
        const std::size_t j = static_cast<std::size_t>((k - 1) * mesh.NN + i - 1);
        CONC[j] = C1[j] = C2[j] = c;
    }
}

// Appends one entry per matching node to four parallel lists. No count is set here, because bind
// takes it from the length of NBV1.
void WqCase::openBoundaryAt(double x, double angle, double value, double period)
{
    for (int i = 1; i <= mesh.NN; ++i)
        if (std::abs(mesh.X[static_cast<std::size_t>(i - 1)] - x) < 1e-9) {
            NBV1.push_back(i);
            anx1.push_back(angle);
            CONCP.push_back(value);
            PERID.push_back(period);
        }
}

void WqCase::landBoundaryAlong(double y, double angle, int32_t code, int32_t discharge)
{
    int count = 0;
    for (int i = 1; i <= mesh.NN; ++i)
        if (std::abs(mesh.Y[static_cast<std::size_t>(i - 1)] - y) < 1e-9) {
            landNodes.push_back(i);
            landCodes.push_back(code);
            anx2.push_back(angle);
            NOSCOMVAZAO.push_back(discharge);
            ++count;
        }
    // The length is stored even when no node lies on y, which leaves a contour of zero nodes that
    // still counts in NC.
    NN2C.push_back(count);
}

void WqCase::flow(double u, double v)
{
    for (auto* f : {&UOLD, &U})
        std::fill(f->begin(), f->end(), u);
    for (auto* f : {&VOLD, &V})
        std::fill(f->begin(), f->end(), v);
}

int32_t WqCase::prepare()
{
    const std::size_t nn2 = landNodes.size();
    // PREPROC takes a single code per land node, so this temporary list has two columns, unlike
    // the table built for the step below.
    std::vector<int32_t> pre(nn2 * 2);
    for (std::size_t k = 0; k < nn2; ++k) {
        pre[k] = landNodes[k];
        pre[nn2 + k] = landCodes[k];
    }
    PreprocTables t = preprocess(mesh, NBV1, pre, anx1, anx2);
    NODREP = t.NODREP;
    NODCON = t.NODCON;
    NN2T = t.NN2T;
    CNX = t.CNX;
    SNX = t.SNX;
    AREA = t.AREA;
    TIND = t.TIND;
    // The step's table has 13 columns: the node, then a code for each of the twelve substances,
    // all alike here. With 3 land nodes it holds 39 values, and the first node's code for
    // substance 1 is at index 3. Every call rebuilds it, so codes that differ between substances
    // have to be written after prepare.
    NBV2.assign(nn2 * 13, 0);
    for (std::size_t k = 0; k < nn2; ++k) {
        NBV2[k] = landNodes[k];
        for (std::size_t c = 1; c < 13; ++c)
            NBV2[c * nn2 + k] = landCodes[k];
    }
    return t.codErro;
}

void WqCase::bind()
{
    a.CSFWX = &csfwx;
    a.CSFWY = &csfwy;
    a.CSFWT = &csfwt;
    a.NBV1 = ptr(NBV1);
    a.NBV2 = ptr(NBV2);
    a.NN2C = ptr(NN2C);
    a.NOSCOMVAZAO = ptr(NOSCOMVAZAO);
    a.NODREP = ptr(NODREP);
    a.NODCON = ptr(NODCON);
    a.NN2T = ptr(NN2T);
    a.ELEMENTOS = mesh.elem.data();
    a.NCI = ptr(NCI);
    a.ISUBST = ISUBST.data();
    a.LISTA = ptr(LISTA);
    a.NSUBATIVAS = static_cast<int32_t>(ISUBST.size());
    a.NN1 = static_cast<int32_t>(NBV1.size());
    a.NN2 = static_cast<int32_t>(landNodes.size());
    a.NC = static_cast<int32_t>(NN2C.size());
    // Counts follow from the list lengths, eight values per source and three per condition node,
    // so a test only has to fill the vectors: 16 values in CNF make two sources.
    a.NNFONTE = static_cast<int32_t>(CNF.size() / 8);
    a.NNOSCOND = static_cast<int32_t>(PNCI.size() / 3);
    a.NNABS = static_cast<int32_t>(LISTA.size());
    a.X = mesh.X.data();
    a.Y = mesh.Y.data();
    a.Z = Z.data();
    a.HP = HP.data();
    a.RUGOSIDADE = RUGOSIDADE.data();
    a.CV2 = CV2.data();
    a.TEMPOTRANS = TEMPOTRANS.data();
    a.CONCP = ptr(CONCP);
    a.PERID = ptr(PERID);
    a.CNF = ptr(CNF);
    a.TIND = TIND.data();
    a.CNX = CNX.data();
    a.SNX = SNX.data();
    a.AREA = AREA.data();
    a.ELEOLD = ELEOLD.data();
    a.ELE = ELE.data();
    a.UOLD = UOLD.data();
    a.U = U.data();
    a.VOLD = VOLD.data();
    a.V = V.data();
    a.VENTO = VENTO.data();
    a.CONC = CONC.data();
    a.C2 = C2.data();
    a.C1 = C1.data();
    a.CIN = CIN.data();
    a.PNCI = ptr(PNCI);
    a.EVAP = EVAP.data();
    a.PRECIP = PRECIP.data();
    a.INFILT = INFILT.data();
    a.INFILTC = INFILTC.data();
    a.CONCABS = ptr(CONCABS);
    a.COEFABSOR = ptr(COEFABSOR);
    a.COPF = COPF.data();
    a.KOXF = KOXF.data();
    // All four pointers share a one-element vector, so they are not null but have room for a
    // single value only.
    a.RHO3D = a.CIV0 = a.CIV1 = a.CIV2 = unused.data();
    a.CODERRO = &CODERRO;
    a.NUMITER = &NUMITER;
}

int32_t WqCase::step(int32_t isub, double t, bool first)
{
    bind();
    a.ISUB = isub;
    a.TEMPO = t;
    a.PRIMEIRO = first ? 1 : 0;
    // Set to a value other than success before the call, so a step that returns without writing
    // its code is not taken for a good one.
    CODERRO = -1;
    a.callWith(ADTMMQ);
    return CODERRO;
}

// Substances advance in the order of ISUBST, all with the same time and first-step flag. A failure
// does not stop the loop, and the first nonzero code is the one returned: codes 0, 3, 5 give 3.
int32_t WqCase::stepAll(double t, bool first)
{
    int32_t code = 0;
    for (std::size_t k = 0; k < ISUBST.size(); ++k) {
        const int32_t c = step(ISUBST[k], t, first);
        if (c != 0 && code == 0)
            code = c;
    }
    return code;
}

} // namespace tarvex_test
