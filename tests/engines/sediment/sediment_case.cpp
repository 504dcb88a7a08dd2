/*
 * Builds in memory all the input a sediment step needs and lends it out through argument structs.
 * The constructor sizes the arrays from the mesh, walks the contour once to number its positions,
 * and ends in setClasses for the bed classes. The setters then overwrite parts of that state, and
 * single or layered packs it for one step. The structs hold pointers into this object's vectors,
 * so it must outlive them, and a struct has to be taken again after a vector is resized.
 */
#include "sediment_case.h"

#include <algorithm>

namespace sediment_test {

SedimentCase::SedimentCase(Shape shape, int nx, int ny, double length, double width, int columns, int classes)
    : mesh(shape, nx, ny, length, width), NEQUACOES(columns), NCLS(classes)
{
    const int NN = mesh.NN, NE = mesh.NE;
    // The larger of the two counts lets the same transport arrays serve either kind of run: 35
    // nodes with 2 columns and 1 class give 70 entries.
    const std::size_t per = static_cast<std::size_t>(NN) * std::max(columns, classes);
    RUG.assign(NN, 0.05);
    Z.assign(NN, 2.0);
    EUV.assign(3 * static_cast<std::size_t>(NN), 0.0);
    ESPLIM.assign(NN, 1.0);
    TP.assign(NN, 8.0);
    UBM.assign(NN, 0.0);
    DPO.assign(NN, 0.0);
    ARREB.assign(NN, 0);
    NOSNULOS.assign(NN, 0);
    // One column per formula, or one for the whole layered bed.
    HCORR.assign(static_cast<std::size_t>(NN) * (classes > 1 ? 1 : columns), 0.0);
    QSX.assign(per, 0.0);
    QSY.assign(per, 0.0);
    DSEMANT.assign(per, 0.0);
    EQUACAO.assign(columns, 5);
    // Room for nine shape functions at nine nodes in each element; the six-node triangles fit in
    // the same space.
    FIX.assign(81 * static_cast<std::size_t>(NE), 0.0);
    FIY = FIX;
    AREANO = mesh.shapeIntegrals();
    NODREP.assign(NN, 0);
    for (int e = 0; e < NE; ++e) {
        // Elementos stores the first node of every element, then every second node, and so on. A
        // nonzero seventh entry therefore marks a nine-node element; with 6 elements it sits at e
        // + 36.
        const int count = mesh.Elementos[e + 6 * static_cast<std::size_t>(NE)] != 0 ? 9 : 6;
        for (int c = 0; c < count; ++c)
            ++NODREP[mesh.Elementos[e + static_cast<std::size_t>(c) * NE] - 1];
    }
    // Contour: bottom left to right, right side up, top right to left, left side down.
    const int I = 2 * nx, J = 2 * ny;
    const double dx = length / nx, dy = width / ny;
    // -1 marks a node off the contour; add replaces it with a position counted from 1.
    POSNO.assign(NN, -1);
    // NODAPOS must grow first, because its new size is both the position number and the parity
    // test. The walk starts at a corner and the sides have an even number of steps, so even
    // positions are mid-side nodes and carry the whole cell side, while corners carry 0.
    auto add = [&](int i, int j, double cx, double sx, double side) {
        NODAPOS.push_back(mesh.node(i, j));
        CNX.push_back(cx);
        SNX.push_back(sx);
        COMPLADO.push_back(NODAPOS.size() % 2 == 0 ? side : 0.0);
        POSNO[mesh.node(i, j) - 1] = static_cast<int32_t>(NODAPOS.size());
    };
    // Each loop stops one node short of the next corner, so every corner enters once, with the
    // normal of the side that starts there. A 2 x 2 mesh has I = J = 4 and gives 16 positions.
    for (int i = 0; i < I; ++i)
        add(i, 0, 0.0, -1.0, dx);
    for (int j = 0; j < J; ++j)
        add(I, j, 1.0, 0.0, dy);
    for (int i = I; i > 0; --i)
        add(i, J, 0.0, 1.0, dx);
    for (int j = J; j > 0; --j)
        add(0, j, -1.0, 0.0, dy);
    TIPONO.assign(NODAPOS.size(), 0);
    VAZSOL.assign(NODAPOS.size() * static_cast<std::size_t>(classes), 0.0);
    NCI.assign(4, 0);
    PNCI.assign(3, 0.0);
    std::vector<double> d(classes, 0.2), f(classes, 1.0 / classes);
    setClasses(d, f);
}

// Both lists need NCLS entries, a count fixed at construction. ESPINIC is computed from ESPLIM as
// it stands now, so a changed ESPLIM needs another call; DSEM and CONDINIC go back to zero.
void SedimentCase::setClasses(const std::vector<double>& diameters, const std::vector<double>& fractions)
{
    const int NN = mesh.NN;
    DIAMCLS = diameters;
    TOLCLS.assign(NCLS, 0.0);
    RHOSCLS.assign(NCLS, 2650.0);
    POROSCLS.assign(NCLS, 0.4);
    DSEM.assign(static_cast<std::size_t>(NN) * NCLS, 0.0);
    CONDINIC = DSEM;
    FRACAO = DSEM;
    ESPINIC = DSEM;
    for (int n = 1; n <= NN; ++n)
        for (int k = 1; k <= NCLS; ++k) {
            fracao(k, n) = fractions[k - 1];
            // The class index runs fastest: with three classes, class 2 at node 4 is entry 1 + 3 *
            // 3 = 10.
            ESPINIC[(k - 1) + static_cast<std::size_t>(n - 1) * NCLS] = fractions[k - 1] * ESPLIM[n - 1];
        }
}

// Nodes count from 1 and each owns three neighbouring entries, so node 4 fills entries 9, 10 and
// 11.
void SedimentCase::setNode(int n, double level, double u, double v)
{
    EUV[3 * static_cast<std::size_t>(n - 1)] = level;
    EUV[3 * static_cast<std::size_t>(n - 1) + 1] = u;
    EUV[3 * static_cast<std::size_t>(n - 1) + 2] = v;
}

// Also puts every level back to 0, so levels given through setNode must come after this call.
void SedimentCase::setFlow(double u, double v)
{
    for (int n = 1; n <= mesh.NN; ++n)
        setNode(n, 0.0, u, v);
}

// n must be a contour node: elsewhere POSNO is -1 and the index would fall before the array.
void SedimentCase::setType(int n, int32_t type)
{
    TIPONO[POSNO[n - 1] - 1] = type;
}

// Turns rows into columns, with the condition index running fastest: of two conditions, the first
// one's B lands at entry 2. coef needs at least as many rows as nodes.
void SedimentCase::setConditions(const std::vector<std::array<int32_t, 4>>& nodes,
                                 const std::vector<std::array<double, 3>>& coef)
{
    const std::size_t N = nodes.size();
    NNOSCOND = static_cast<int32_t>(N);
    COMCINT = 1;
    NCI.assign(4 * N, 0);
    PNCI.assign(3 * N, 0.0);
    for (std::size_t c = 0; c < N; ++c) {
        for (std::size_t j = 0; j < 4; ++j)
            NCI[c + j * N] = nodes[c][j];
        for (std::size_t j = 0; j < 3; ++j)
            PNCI[c + j * N] = coef[c][j];
    }
}

// The members both argument structs name alike.
template <class Args>
void SedimentCase::fillShared(Args& a, int primeiro)
{
    // Arrays are passed by address, so the step works on this object's own data; the plain
    // settings further down are copied, and a later change to DT, for example, reaches only a
    // struct built afterwards.
    a.RUG = RUG.data();
    a.Z = Z.data();
    a.X = mesh.X.data();
    a.Y = mesh.Y.data();
    a.EUV = EUV.data();
    a.ESPLIM = ESPLIM.data();
    a.HCORR = HCORR.data();
    a.QSX = QSX.data();
    a.QSY = QSY.data();
    a.VAZSOL = VAZSOL.data();
    a.AREANO = AREANO.data();
    a.TP = TP.data();
    a.UBM = UBM.data();
    a.DPO = DPO.data();
    a.PNCI = PNCI.data();
    a.CNX = CNX.data();
    a.SNX = SNX.data();
    a.COMPLADO = COMPLADO.data();
    a.FIX = FIX.data();
    a.FIY = FIY.data();
    a.DSEMANT = DSEMANT.data();
    a.ELEM = mesh.Elementos.data();
    a.NODREP = NODREP.data();
    a.POSNO = POSNO.data();
    a.NODAPOS = NODAPOS.data();
    a.TIPONO = TIPONO.data();
    a.NCI = NCI.data();
    a.ARREB = ARREB.data();
    a.NOSNULOS = NOSNULOS.data();
    a.TEMPO = TEMPO;
    a.GRAV = GRAV;
    a.DT = DT;
    a.RHOW = RHOW;
    a.VISC = VISC;
    a.PESODFI = PESODFI;
    a.PESODAFI = PESODAFI;
    a.PESOVSFI = PESOVSFI;
    a.CONST1MP = CONST1MP;
    a.CONST2MP = CONST2MP;
    a.CONST1NI = CONST1NI;
    a.CONST2NI = CONST2NI;
    a.CONST1EH = CONST1EH;
    a.CONST2EH = CONST2EH;
    a.CONST1VR = CONST1VR;
    a.CONST2VR = CONST2VR;
    a.CONST1VRARRASTO = CONST1VRARRASTO;
    a.CONST2VRARRASTO = CONST2VRARRASTO;
    a.CONST1VRSUSP = CONST1VRSUSP;
    a.CONST2VRSUSP = CONST2VRSUSP;
    a.CONST1YALIN = CONST1YALIN;
    a.CONST2YALIN = CONST2YALIN;
    a.CONST1MADSEN = CONST1MADSEN;
    a.CONST2MADSEN = CONST2MADSEN;
    a.FREGONDA = FREGONDA;
    a.FAM = FAM;
    a.INDARREB = INDARREB;
    a.ALFA = ALFA;
    a.POTENCIA = POTENCIA;
    a.ESCALAK = ESCALAK;
    a.NDFI = NDFI;
    a.NDAFI = NDAFI;
    a.NVSFI = NVSFI;
    a.NE = mesh.NE;
    a.NN = mesh.NN;
    a.NPOSFR = NPOSFR();
    a.NPOSCONT = NPOSFR();
    a.COMONDAS = COMONDAS;
    a.COMTRANSV = COMTRANSV;
    a.COMCINT = COMCINT;
    a.NNOSCOND = NNOSCOND;
    a.PRIMEIRO = primeiro;
    // Passed by address, unlike the other scalars, so a value written by the step lands in this
    // object.
    a.VOLFRONT = &VOLFRONT;
}

TolvikSediunicoArgs SedimentCase::single(int primeiro)
{
    // Value initialisation leaves members that are not assigned here at zero or null.
    TolvikSediunicoArgs a{};
    fillShared(a, primeiro);
    a.EQUACAO = EQUACAO.data();
    a.RHOS = RHOS;
    a.DIAM = DIAM;
    a.TOL = TOL;
    a.POROS = POROS;
    a.NEQUACOES = NEQUACOES;
    return a;
}

TolvikSedicamadaArgs SedimentCase::layered(int primeiro)
{
    TolvikSedicamadaArgs a{};
    fillShared(a, primeiro);
    a.DSEM = DSEM.data();
    a.DIAMCLS = DIAMCLS.data();
    a.FRACAO = FRACAO.data();
    a.TOLCLS = TOLCLS.data();
    a.RHOSCLS = RHOSCLS.data();
    a.POROSCLS = POROSCLS.data();
    a.ESPINIC = ESPINIC.data();
    a.CONDINIC = CONDINIC.data();
    // The layered step takes a single formula, so only the first column's code counts; an emptied
    // EQUACAO falls back to 5, the constructor's default.
    a.EQUACAO1 = EQUACAO.empty() ? 5 : EQUACAO[0];
    a.COMENCOURACAMENTO = COMENCOURACAMENTO;
    a.NCLS = NCLS;
    return a;
}

} // namespace sediment_test
