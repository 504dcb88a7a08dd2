/*
 * Builds small finite-element meshes in memory and surrounds one with the arrays and scalars that
 * INILADT takes. A mesh grows through addNode and addElement, and finish then turns the collected
 * rows into the table the engine reads; the grid constructor, fan and single end with that step.
 * SetupCase takes over a finished mesh and sizes its arrays from the node, element, group and
 * particle counts. Both run methods go through args, which lends out pointers into these vectors,
 * so results stay in the case itself.
 */
#include "particle_case.h"

#include "setup.h"

#include <cmath>

namespace driftan_test {

// Returns the 1-based node number, because the size is read after the push: the first node is 1.
// Coordinates of node n are therefore at X[n - 1] and Y[n - 1].
int TestMesh::addNode(double x, double y)
{
    X.push_back(x);
    Y.push_back(y);
    return NN = static_cast<int>(X.size());
}

// Pads the row with zeros to nine columns, so a 6-node triangle has 0 in its last three. More than
// nine nodes would write past the row. The element reaches Elementos only when finish() runs.
void TestMesh::addElement(const std::vector<int32_t>& nodes)
{
    std::vector<int32_t> row(9, 0);
    for (std::size_t i = 0; i < nodes.size(); ++i)
        row[i] = nodes[i];
    rows_.push_back(row);
}

// NE is the column stride, so the table can be laid out only once the element count is final. With
// NE = 2, column 3 of element 2 lands at 1 + 2 x 2 = 5. Adding elements later needs another
// finish(), which rebuilds the whole table.
void TestMesh::finish()
{
    NE = static_cast<int>(rows_.size());
    Elementos.assign(static_cast<std::size_t>(NE) * 9, 0);
    for (int e = 0; e < NE; ++e)
        for (int c = 0; c < 9; ++c)
            Elementos[e + static_cast<std::size_t>(c) * NE] = rows_[e][c];
}

TestMesh::TestMesh(Kind kind, int nx, int ny, double length, double width, double x0, double y0)
{
    const int rows = 2 * ny + 1;
    // Node spacing is half a cell, which supplies the mid-side and centre nodes. The loop over j
    // must stay the inner one, because n() below computes numbers from that order.
    for (int i = 0; i <= 2 * nx; ++i)
        for (int j = 0; j < rows; ++j)
            addNode(x0 + length * i / (2.0 * nx), y0 + width * j / (2.0 * ny));
    // Grid position to 1-based node number. With ny = 1 there are 3 rows, so n(2, 1) = 2 x 3 + 1 +
    // 1 = 8.
    auto n = [&](int i, int j) { return i * rows + j + 1; };
    for (int ci = 0; ci < nx; ++ci)
        for (int cj = 0; cj < ny; ++cj) {
            // Cell corners fall on even grid positions, so neighbouring cells share the nodes on
            // their common edge.
            const int i = 2 * ci, j = 2 * cj;
            const bool quad = kind == Kind::Quadrilaterals || (kind == Kind::Mixed && (ci + cj) % 2 == 0);
            if (quad) {
                // Corners run counter-clockwise from the lower left, then the mid-sides of the
                // bottom, right, top and left edges, then the centre.
                addElement({n(i, j), n(i + 2, j), n(i + 2, j + 2), n(i, j + 2), n(i + 1, j), n(i + 2, j + 1),
                            n(i + 1, j + 2), n(i, j + 1), n(i + 1, j + 1)});
            } else {
                // The triangle under the diagonal. The cell's centre node serves as the mid-side
                // of the diagonal in both triangles, which keeps them joined there.
                addElement({n(i, j), n(i + 2, j), n(i + 2, j + 2), n(i + 1, j), n(i + 2, j + 1), n(i + 1, j + 1)});
                addElement({n(i, j), n(i + 2, j + 2), n(i, j + 2), n(i + 1, j + 1), n(i + 1, j + 2), n(i, j + 1)});
            }
        }
    finish();
}

// Numbers the centre 1, the rim 2 to k + 1, the spoke midpoints next and the outer midpoints last,
// 3k + 1 nodes in total. For k = 6 that gives 1 + 6 + 6 + 6 = 19.
TestMesh TestMesh::fan(int k)
{
    TestMesh m;
    const double pi = 3.141592653589793, R = 100;
    m.addNode(0, 0);
    std::vector<int> rim, mid;
    for (int i = 0; i < k; ++i)
        rim.push_back(m.addNode(R * std::cos(2 * pi * i / k), R * std::sin(2 * pi * i / k)));
    for (int i = 0; i < k; ++i)
        mid.push_back(m.addNode(R / 2 * std::cos(2 * pi * i / k), R / 2 * std::sin(2 * pi * i / k)));
    for (int i = 0; i < k; ++i) {
        const int a = rim[i], b = rim[(i + 1) % k];
        // Averages the rim nodes instead of placing the node on the circle, so the outer edge
        // stays straight. The - 1 turns node numbers into vector indices.
        const int ab = m.addNode((m.X[a - 1] + m.X[b - 1]) / 2, (m.Y[a - 1] + m.Y[b - 1]) / 2);
        // Mid-sides follow the corner order: centre to a, a to b, b back to the centre. The modulo
        // lets the last triangle reuse the first spoke and close the fan.
        m.addElement({1, a, b, mid[i], ab, mid[(i + 1) % k]});
    }
    m.finish();
    return m;
}

TestMesh TestMesh::single(const std::vector<double>& cx, const std::vector<double>& cy)
{
    TestMesh m;
    const int nc = static_cast<int>(cx.size());
    std::vector<int32_t> nodes;
    for (int k = 0; k < nc; ++k)
        nodes.push_back(m.addNode(cx[k], cy[k]));
    // Mid-side k lies between corners k and k + 1, and the modulo closes the outline: with three
    // corners, the last one joins corners 3 and 1.
    for (int k = 0; k < nc; ++k)
        nodes.push_back(m.addNode((cx[k] + cx[(k + 1) % nc]) / 2, (cy[k] + cy[(k + 1) % nc]) / 2));
    if (nc == 4) {
        double sx = 0, sy = 0;
        for (int k = 0; k < 4; ++k) {
            sx += cx[k];
            sy += cy[k];
        }
        nodes.push_back(m.addNode(sx / 4, sy / 4));
    }
    m.addElement(nodes);
    m.finish();
    return m;
}

// The mesh must already be finished, since NE and NN size the arrays here. setGroups comes before
// setCapacity because the latter multiplies by the number of regions.
SetupCase::SetupCase(TestMesh m) : mesh(std::move(m))
{
    const std::size_t ne = static_cast<std::size_t>(mesh.NE), nn = static_cast<std::size_t>(mesh.NN);
    VIZELEM.assign(50, 0);
    ARVORE.assign(24 * ne, 0);
    ELEMABERTA.assign(ne, 0);
    MARCAELEM.assign(ne, 0);
    AREAELEM.assign(ne, 0);
    DXELEM.assign(ne, 0);
    DYELEM.assign(ne, 0);
    HNO.assign(nn, 10);
    PROFNO.assign(nn, 10);
    Rugosidade.assign(nn, 0.01);
    ETA.assign(nn, 0.5);
    trabNo.assign(nn, 0);
    SEDGRID.assign(1, 0);
    setGroups(0, {});
    setCapacity(100, 0);
}

// Gives each source one group and places the region groups after them. It resets the source and
// region tables, so values must be filled in afterwards. If the number of regions changes,
// setCapacity must follow to resize the region slots.
void SetupCase::setGroups(int nf, const std::vector<std::vector<int>>& regions)
{
    nentfonte = ngrpfonte = nf;
    nregioes = static_cast<int32_t>(regions.size());
    const std::size_t ng = static_cast<std::size_t>(ngrp()), entries = static_cast<std::size_t>(nf) + regions.size();
    np.assign(static_cast<std::size_t>(nf), 0);
    NPLANC.assign(entries, 0);
    NPGRP.assign(ng, 0);
    NPREG.assign(regions.size(), 0);
    numParticulas.assign(regions.size(), 0);
    nelem.assign(regions.size(), 0);
    // One column of NE entries per region, and at least one column when there are none. On a mesh
    // of 8 elements the second region starts at index 8, so a region may list at most NE elements.
    egrp.assign(static_cast<std::size_t>(mesh.NE) * std::max<std::size_t>(regions.size(), 1), 0);
    for (std::size_t r = 0; r < regions.size(); ++r) {
        nelem[r] = static_cast<int16_t>(regions[r].size());
        for (std::size_t j = 0; j < regions[r].size(); ++j)
            egrp[j + r * mesh.NE] = static_cast<int16_t>(regions[r][j]);
    }
    for (auto* v : {&pfix, &pluma})
        v->assign(ng, 0);
    for (auto* v : {&xcf, &ycf, &qe, &ci, &hc})
        v->assign(ng, 0);
    // Replaces the zeros just assigned; StepCase::source divides by ci.
    ci.assign(ng, 1);
    hc.assign(ng, 1);
    MASSAPART.assign(static_cast<std::size_t>(nf), 0);
}

void SetupCase::setCapacity(int particles, int cells)
{
    NPM = particles;
    const std::size_t p = static_cast<std::size_t>(particles);
    ELEMP.assign(p, 0);
    for (auto* v : {&XPANT, &YPANT, &XP, &YP, &MASSAP, &TNASC, &MASSASEDP})
        v->assign(p, 0);
    // Region slots are counted with npm, a separate field from the NPM set above; this method
    // leaves npm alone. Without regions one block remains, 100 slots at the default npm.
    const std::size_t slots = static_cast<std::size_t>(npm) * std::max<int32_t>(nregioes, 1);
    SLOTREG.assign(slots, 0);
    for (auto* v : {&XREG, &YREG, &MASSAORIG, &TRESID})
        v->assign(slots, 0);
    NRCONC = cells;
    ELEMCELULA.assign(static_cast<std::size_t>(cells), 0);
    RCONC.assign(static_cast<std::size_t>(cells) * 3, 0);
}

int32_t SetupCase::run()
{
    const DriftanIniladtArgs a = args();
    // Clearing after args() still works, because the arguments hold the address of ierro and not
    // its value.
    ierro = 0;
    corvane::driftan::setUpRun(a);
    return ierro;
}

int32_t SetupCase::runExport()
{
    const DriftanIniladtArgs a = args();
    ierro = 0;
    a.callWith(INILADT);
    return ierro;
}

// Scalars are copied, while arrays and outputs are passed by address. Resizing a vector can
// invalidate these pointers, so the run methods build a new set for each call.
DriftanIniladtArgs SetupCase::args()
{
    DriftanIniladtArgs a{};
    a.icontinua = icontinua;
    a.ne = mesh.NE;
    a.nn = mesh.NN;
    a.NN1 = NN1;
    a.NN2 = NN2;
    a.nGruposAlocados = ngrp();
    a.NPM = NPM;
    a.NRCONC = NRCONC;
    a.nColunasConc = 1;
    a.nentfonte = nentfonte;
    a.nregioes = nregioes;
    a.ngrpfonte = ngrpfonte;
    a.ngrp = ngrp();
    a.npm = npm;
    a.NFORA = 3000;
    a.NVIZMAX = NVIZMAX;
    a.nsubdiv = nsubdiv;
    a.iressusp = iressusp;
    a.ndivSedX = ndivSedX;
    a.ndivSedY = ndivSedY;
    a.TipoDistribuicao = TipoDistribuicao;
    // The count comes from coordX alone, so coordY must have the same length. Both are empty at
    // first, which gives 0.
    a.ncoord = static_cast<int32_t>(coordX.size());
    a.incluiAreasSecas = incluiAreasSecas;
    a.NELEMABERTA = &NELEMABERTA;
    a.npconc = &npconc;
    a.ierro = &ierro;
    a.nviz = &nviz;
    a.dt = dt;
    a.t0 = t0;
    a.DXMAXGRP = DXMAXGRP;
    a.DYMAXGRP = DYMAXGRP;
    a.dxmalha = &dxmalha;
    a.dymalha = &dymalha;
    a.xminmalha = &xminmalha;
    a.yminmalha = &yminmalha;
    a.Elementos = mesh.Elementos.data();
    a.np = np.data();
    a.NPLANC = NPLANC.data();
    a.NPGRP = NPGRP.data();
    a.NPREG = NPREG.data();
    a.SLOTREG = SLOTREG.data();
    a.numParticulas = numParticulas.data();
    a.VIZELEM = VIZELEM.data();
    a.ARVORE = ARVORE.data();
    a.NBV1 = NBV1.data();
    a.NBV2 = NBV2.data();
    a.ELEMP = ELEMP.data();
    a.nelem = nelem.data();
    a.egrp = egrp.data();
    a.ELEMABERTA = ELEMABERTA.data();
    a.ELEMCELULA = ELEMCELULA.data();
    a.MARCAELEM = MARCAELEM.data();
    a.pfix = pfix.data();
    a.pluma = pluma.data();
    a.X = mesh.X.data();
    a.Y = mesh.Y.data();
    a.HNO = HNO.data();
    a.PROFNO = PROFNO.data();
    a.Rugosidade = Rugosidade.data();
    a.xcf = xcf.data();
    a.ycf = ycf.data();
    a.qe = qe.data();
    a.ci = ci.data();
    a.hc = hc.data();
    a.MASSAPART = MASSAPART.data();
    a.ETA = ETA.data();
    a.XPANT = XPANT.data();
    a.YPANT = YPANT.data();
    a.XP = XP.data();
    a.YP = YP.data();
    a.XREG = XREG.data();
    a.YREG = YREG.data();
    a.MASSAP = MASSAP.data();
    a.TNASC = TNASC.data();
    a.RCONC = RCONC.data();
    a.AREAELEM = AREAELEM.data();
    a.DXELEM = DXELEM.data();
    a.DYELEM = DYELEM.data();
    a.MASSAORIG = MASSAORIG.data();
    a.coordX = coordX.data();
    a.coordY = coordY.data();
    a.coefAbs = coefAbs.data();
    a.trabNo = trabNo.data();
    a.TRESID = TRESID.data();
    a.MASSASEDP = MASSASEDP.data();
    a.SEDGRID = SEDGRID.data();
    return a;
}

} // namespace driftan_test
