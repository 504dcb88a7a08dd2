/*
 * Builds the mesh, boundary lists and arrays of a small run and hands them to the engine by
 * pointer. A constructor makes the mesh, sizes the arrays from its NN and NE, then fills the
 * boundary lists. preprocess() and step() wrap the same vectors in argument blocks for PREPROCMH
 * and PASSOMH, so what one call leaves there is what the next one gets. Node numbers start at 1,
 * with 0 for no node, while vector indices start at 0.
 */
#include "hydro_case.h"

#include <array>
#include <cmath>

namespace hydro_test {

// Needs nx and ny of at least 1, since both divide. Neighbouring cells share the nodes of their
// common side: 2 x 1 cells have 5 x 3 = 15 nodes.
ChannelMesh::ChannelMesh(Shape shape, int nx_, int ny_, double length_, double width_)
    : nx(nx_), ny(ny_), length(length_), width(width_)
{
    NN = (2 * nx + 1) * (2 * ny + 1);
    for (int i = 0; i <= 2 * nx; ++i)
        for (int j = 0; j <= 2 * ny; ++j) {
            // The push order must match node(): point (i, j) lands at index node(i, j) - 1. With
            // ny = 1, (2, 1) is node 8 at index 7.
            X.push_back(length * i / (2.0 * nx));
            Y.push_back(width * j / (2.0 * ny));
        }
    std::vector<std::array<int, 9>> el;
    for (int ci = 0; ci < nx; ++ci)
        for (int cj = 0; cj < ny; ++cj) {
            const int i = 2 * ci, j = 2 * cj;
            auto n = [&](int a, int b) { return node(i + a, j + b); };
            if (shape == Shape::Quadrilaterals) {
                // Corners counter-clockwise, then the middle of each side from the one between the
                // first two corners, then the centre.
                el.push_back({n(0, 0), n(2, 0), n(2, 2), n(0, 2), n(1, 0), n(2, 1), n(1, 2), n(0, 1), n(1, 1)});
            } else {
                // The cell is cut along the diagonal from (0, 0) to (2, 2), so its centre is a
                // mid-side node of both triangles. The zeros fill the row to 9, and
                // shapeIntegrals() tells a triangle by them.
                el.push_back({n(0, 0), n(2, 0), n(2, 2), n(1, 0), n(2, 1), n(1, 1), 0, 0, 0});
                el.push_back({n(0, 0), n(2, 2), n(0, 2), n(1, 1), n(1, 2), n(0, 1), 0, 0, 0});
            }
        }
    NE = static_cast<int>(el.size());
    Elementos.assign(static_cast<std::size_t>(NE) * 9, 0);
    for (int e = 0; e < NE; ++e)
        for (int k = 0; k < 9; ++k)
            Elementos[e + static_cast<std::size_t>(k) * NE] = el[e][k];
}

// Overwrites the nodes and elements of a one-cell mesh; nx and ny stay at 1, so node() does not
// number a fan. The centre comes first, then k ring nodes, k spoke middles and k outer middles, 3k
// + 1 in all: 19 for k = 6. Triangles have positive area only for k of 3 or more.
ChannelMesh ChannelMesh::fan(int k)
{
    ChannelMesh m(Shape::Triangles, 1, 1, 1.0, 1.0);
    m.X = {0.0};
    m.Y = {0.0};
    const double pi = 3.14159265358979323846;
    auto at = [&](double r, double a) {
        m.X.push_back(r * std::cos(a));
        m.Y.push_back(r * std::sin(a));
        return static_cast<int>(m.X.size());
    };
    std::vector<int> ring, spoke, outer;
    for (int i = 0; i < k; ++i)
        ring.push_back(at(1.0, 2 * pi * i / k));
    for (int i = 0; i < k; ++i)
        spoke.push_back(at(0.5, 2 * pi * i / k));
    for (int i = 0; i < k; ++i) {
        const int a = ring[i] - 1, b = ring[(i + 1) % k] - 1;
        // Middle of the chord, not a point on the circle, so the outer side stays straight.
        m.X.push_back(0.5 * (m.X[a] + m.X[b]));
        m.Y.push_back(0.5 * (m.Y[a] + m.Y[b]));
        outer.push_back(static_cast<int>(m.X.size()));
    }
    m.NN = static_cast<int>(m.X.size());
    m.NE = k;
    m.Elementos.assign(static_cast<std::size_t>(k) * 9, 0);
    for (int i = 0; i < k; ++i) {
        // Three corners, then the middles of sides 1-2, 2-3 and 3-1, as in the constructor. The
        // modulo closes the fan: the last triangle ends on ring[0] and spoke[0].
        const int n[6] = {1, ring[i], ring[(i + 1) % k], spoke[i], outer[i], spoke[(i + 1) % k]};
        for (int c = 0; c < 6; ++c)
            m.Elementos[i + static_cast<std::size_t>(c) * k] = n[c];
    }
    return m;
}

std::vector<double> ChannelMesh::shapeIntegrals() const
{
    std::vector<double> w(NN, 0.0);
    const double cellArea = (length / nx) * (width / ny);
    for (int e = 0; e < NE; ++e) {
        auto at = [&](int k) { return Elementos[e + static_cast<std::size_t>(k) * NE]; };
        // A filled seventh slot means a 9-node element. Corners take 4/36 of its area in all,
        // mid-sides 4/9 and the centre 4/9, which add up to the whole.
        if (at(6) != 0) {
            const double A = cellArea;
            for (int k = 0; k < 4; ++k)
                w[at(k) - 1] += A / 36.0;
            for (int k = 4; k < 8; ++k)
                w[at(k) - 1] += A / 9.0;
            w[at(8) - 1] += 4.0 * A / 9.0;
        } else {
            // The quadratic function of a triangle's corner integrates to zero, so only the
            // mid-side nodes gain, each a third of the triangle, which is half a cell.
            for (int k = 3; k < 6; ++k)
                w[at(k) - 1] += 0.5 * cellArea / 3.0;
        }
    }
    return w;
}

// The lists still get a row of zeros, so that data() points at real storage; preprocess() and
// step() pass counts of 0 for Ends::None.
HydroCase::HydroCase(ChannelMesh m) : mesh(std::move(m)), ends(Ends::None)
{
    allocateArrays(1.0);
    TipoFA = 0;
    NBV1 = {0};
    BV1 = TEMPORAD = ANX1 = {0.0};
    MNX1 = {0};
    NBV2 = {0, 0};
    NN2C = {0};
    NN1C = {0};
    NN2T = {0};
    BV2 = ZALAGA = ANX2 = SLOPE = {0.0};
}

HydroCase::HydroCase(Shape shape, Ends ends_, int nx, int ny, double length, double width)
    : mesh(shape, nx, ny, length, width), ends(ends_)
{
    allocateArrays((length / nx) * (width / ny));
    buildBoundaries();
}

void HydroCase::allocateArrays(double cellArea)
{
    const int NN = mesh.NN, NE = mesh.NE;
    for (auto* v : {&H,    &HANT, &Rugosidade, &RO,   &PEI,  &AREANO, &UBM, &DPO, &SXX, &SYY, &SXY,
                    &WMSL, &Dfe,  &Zfix,       &Tsx1, &Tsy1, &Tsx,    &Tsy, &HN,  &SNX, &CNX})
        v->assign(NN, 0.0);
    std::fill(H.begin(), H.end(), 2.0);
    HANT = H;
    std::fill(Rugosidade.begin(), Rugosidade.end(), 0.05);
    std::fill(RO.begin(), RO.end(), 1000.0);
    for (auto* v : {&EUV1, &EUV2, &GRHS})
        v->assign(3 * NN, 0.0);
    NODREP.assign(NN, 0);
    NODCON.assign(9 * NN, 0);
    DryNode.assign(NN, 0);
    NSECO.assign(NN, 0);
    for (auto* v : {&CORIF, &EdVis, &NCOURANT, &DTELE})
        v->assign(NE, 0.0);
    // Nodal areas: shape-function integrals are a fair stand-in.
    const std::vector<double> w = mesh.shapeIntegrals();
    // Triangle corners have a zero integral and take a quarter of a cell instead: 25 for a 10 x 10
    // cell.
    for (int n = 0; n < NN; ++n)
        AREANO[n] = w[n] > 0 ? w[n] : cellArea / 4.0;
    // Two layers match the default NPV of 2; setVerticalPoints() changes both together.
    for (auto* v : {&U0, &U2, &V0, &V2, &W0, &RO3D})
        v->assign(2 * NN, 0.0);
    dummy.assign(16, 0.0);
    idummy.assign(16, 0);
}

void HydroCase::buildBoundaries()
{
    const int I = 2 * mesh.nx, J = 2 * mesh.ny;
    auto addLand = [&](int n, int kind, double angle = 0.0) {
        NBV2.push_back(n);
        NBV2.push_back(kind);
        ANX2.push_back(angle);
        BV2.push_back(0.0);
    };
    std::vector<int32_t> nodes, kinds;
    if (ends == Ends::Channel) {
        // The open side includes its corners, where the land list also starts and ends, so two
        // nodes are in both lists. With nx = 2 and ny = 1 there are 3 open and 11 land nodes.
        for (int j = 0; j <= J; ++j) {
            NBV1.push_back(mesh.node(I, j));
            MNX1.push_back(0);
            BV1.push_back(0.0);
            TEMPORAD.push_back(0.0);
            ANX1.push_back(0.0);
        }
        // One open piece from the top downstream corner round to the bottom one.
        // The upstream face has a given normal (-1, 0); its corners also hold
        // the tangential velocity at zero.
        for (int i = I; i >= 1; --i)
            addLand(mesh.node(i, J), 0);
        addLand(mesh.node(0, J), 6, 180.0);
        for (int j = J - 1; j >= 1; --j)
            addLand(mesh.node(0, j), 2, 180.0);
        addLand(mesh.node(0, 0), 6, 180.0);
        for (int i = 1; i <= I; ++i)
            addLand(mesh.node(i, 0), 0);
        NN1C.push_back(1);
    } else {
        TipoFA = 0;
        // One closed piece, counter-clockwise; corners hold no velocity.
        auto kindAt = [&](int i, int j) { return (i == 0 || i == I) && (j == 0 || j == J) ? 3 : 0; };
        // Each side leaves its last corner to the next side, so no node appears twice: 4 + 2 + 4 +
        // 2 = 12 for nx = 2 and ny = 1.
        for (int i = 0; i < I; ++i)
            addLand(mesh.node(i, 0), kindAt(i, 0));
        for (int j = 0; j < J; ++j)
            addLand(mesh.node(I, j), kindAt(I, j));
        for (int i = I; i > 0; --i)
            addLand(mesh.node(i, J), kindAt(i, J));
        for (int j = J; j > 0; --j)
            addLand(mesh.node(0, j), kindAt(0, j));
        NN1C.push_back(0);
    }
    // NBV2 was filled entry by entry; make it column-major (nodes, then kinds).
    const int NN2 = static_cast<int>(NBV2.size() / 2);
    // Pairs {7, 0, 8, 6} become {7, 8, 0, 6}. setInflow() relies on the kinds starting at NN2.
    std::vector<int32_t> cm(2 * NN2);
    for (int j = 0; j < NN2; ++j) {
        cm[j] = NBV2[2 * j];
        cm[NN2 + j] = NBV2[2 * j + 1];
    }
    NBV2 = cm;
    NN2C.push_back(NN2);
    NN2T.assign(NN2, 0);
    ZALAGA.assign(NN2, 100.0);
    SLOPE.assign(NN2, 1.0);
    // Without an open boundary, a zero row keeps data() usable; step() still passes NN1 as 0.
    if (NBV1.empty()) {
        NBV1.push_back(0);
        BV1.push_back(0);
        TEMPORAD.push_back(0);
        MNX1.push_back(0);
        ANX1.push_back(0);
    }
}

// Kinds 2 and 6 occur only on the upstream face of a channel, so a closed basin is left unchanged.
// An inflow of 0.5 is stored as -0.5.
void HydroCase::setInflow(double u)
{
    const int NN2 = static_cast<int>(BV2.size());
    for (int j = 0; j < NN2; ++j)
        if (NBV2[NN2 + j] == 2 || NBV2[NN2 + j] == 6)
            BV2[j] = -u; // outward normal (-1, 0)
}

void HydroCase::setOutletLevel(double level)
{
    std::fill(BV1.begin(), BV1.end(), level);
}

void HydroCase::setVerticalPoints(int npv)
{
    NPV = npv;
    // This zeroes the layered arrays, so profiles have to be set after this call.
    for (auto* f : {&U0, &U2, &V0, &V2, &W0, &RO3D})
        f->assign(static_cast<std::size_t>(mesh.NN) * npv, 0.0);
    // Indexed by node number. Slot 0 absorbs the zero row of a mesh without boundaries, and the
    // search below starts at 1. A channel with nx = 2 and ny = 1 gets Nim = {5, 8, 11}.
    std::vector<bool> boundary(mesh.NN + 1, false);
    for (std::size_t j = 0; j < BV2.size(); ++j)
        boundary[NBV2[j]] = true;
    for (int32_t n : NBV1)
        if (n > 0)
            boundary[n] = true;
    Nim.clear();
    for (int n = 1; n <= mesh.NN; ++n)
        if (!boundary[n])
            Nim.push_back(n);
}

void HydroCase::setState(const std::function<void(int, double, double, double&, double&, double&)>& f)
{
    for (int n = 1; n <= mesh.NN; ++n) {
        // Values that f leaves alone stay zero. Each node owns three consecutive entries: node 2
        // has 3, 4 and 5.
        double z = 0, u = 0, v = 0;
        f(n, mesh.X[n - 1], mesh.Y[n - 1], z, u, v);
        for (auto* s : {&EUV1, &EUV2, &GRHS}) {
            (*s)[3 * (n - 1)] = z;
            (*s)[3 * (n - 1) + 1] = u;
            (*s)[3 * (n - 1) + 2] = v;
        }
    }
}

int HydroCase::preprocess()
{
    int32_t code = 0;
    // NBV1 and BV2 may hold only a filler row, so the counts depend on ends and not on the sizes
    // alone.
    const int NN1 = ends == Ends::Channel ? static_cast<int>(NBV1.size()) : 0;
    const int NN2 = ends == Ends::None ? 0 : static_cast<int>(BV2.size());
    KelvraPreprocmhArgs a{};
    a.NE = mesh.NE;
    a.NN = mesh.NN;
    a.NEQ = 3 * mesh.NN;
    a.NN1 = NN1;
    a.NN2 = NN2;
    a.NN2CT = 1;
    a.ModoVertices = 0;
    // A local code, so preprocessing does not touch codErro, which step() reports.
    a.codErro = &code;
    a.IELERR = &IELERR;
    a.INOERR = &INOERR;
    a.IMEIO = &IMEIO;
    a.AnguloNorteX = AnguloNorteX;
    a.TaludeMaximo = 1.0;
    a.Latitude = Latitude;
    a.ZCor = ZCor;
    a.Elementos = mesh.Elementos.data();
    a.NBV1 = NBV1.data();
    a.NN1C = NN1C.data();
    a.NN2C = NN2C.data();
    a.MNX1 = MNX1.data();
    a.NBV2 = NBV2.data();
    a.NN2T = NN2T.data();
    a.NODREP = NODREP.data();
    a.NODCON = NODCON.data();
    a.NSECO = NSECO.data();
    a.DryNode = DryNode.data();
    a.X = mesh.X.data();
    a.Y = mesh.Y.data();
    a.Z = H.data();
    a.Rugosidade = Rugosidade.data();
    a.HN = HN.data();
    a.ANX1 = ANX1.data();
    a.ANX2 = ANX2.data();
    a.SLOPE = SLOPE.data();
    a.SNX = SNX.data();
    a.CNX = CNX.data();
    a.EUV1 = EUV1.data();
    a.CORIF = CORIF.data();
    a.callWith(PREPROCMH);
    return code;
}

int HydroCase::step()
{
    // Time advances before the call, so PASSOMH gets the time at the end of the step: 60 for the
    // first one with the defaults.
    Tempo += DT;
    const int NN1 = ends == Ends::Channel ? static_cast<int>(NBV1.size()) : 0;
    const int NN2 = ends == Ends::None ? 0 : static_cast<int>(BV2.size());
    // Optional arrays may be empty, and data() of an empty vector may be null; these zeros give
    // the engine a real address. The counts taken from LISTA, NCIE and NCIV are then 0.
    const double* d = dummy.data();
    const int32_t* id = idummy.data();
    // Filled anew at each step, because a vector resized since the last one may have moved and
    // left an old pointer dangling.
    KelvraPassomhArgs a{};
    a.HN = HN.data();
    a.SNX = SNX.data();
    a.CNX = CNX.data();
    a.CORIF = CORIF.data();
    a.EdVis = EdVis.data();
    a.BV1 = BV1.data();
    a.BV2 = BV2.data();
    a.ZALAGA = ZALAGA.data();
    a.Tsx1 = Tsx1.data();
    a.Tsy1 = Tsy1.data();
    a.Tsx = Tsx.data();
    a.Tsy = Tsy.data();
    a.U0 = U0.data();
    a.U2 = U2.data();
    a.V0 = V0.data();
    a.V2 = V2.data();
    a.W0 = W0.data();
    a.RO3D = RO3D.data();
    a.CABSOR = CABSOR.empty() ? d : CABSOR.data();
    a.UAB = UAB.empty() ? d : UAB.data();
    a.VAB = VAB.empty() ? d : VAB.data();
    a.EAB = EAB.empty() ? d : EAB.data();
    a.X = mesh.X.data();
    a.Y = mesh.Y.data();
    a.H = H.data();
    a.HANT = HANT.data();
    a.Rugosidade = Rugosidade.data();
    a.EUV1 = EUV1.data();
    a.EUV2 = EUV2.data();
    a.GRHS = GRHS.data();
    a.RO = RO.data();
    a.PEI = PEI.data();
    a.TEMPORAD = TEMPORAD.data();
    a.AREANO = AREANO.data();
    a.CoefArrasto = CoefArrasto.empty() ? d : CoefArrasto.data();
    a.Altura = Altura.empty() ? d : Altura.data();
    a.Largura = Largura.empty() ? dummy.data() : Largura.data();
    a.AreaSecao = AreaSecao.empty() ? d : AreaSecao.data();
    a.UBM = UBM.data();
    a.DPO = DPO.data();
    a.SXX = SXX.data();
    a.SYY = SYY.data();
    a.SXY = SXY.data();
    a.WMSL = WMSL.data();
    a.PNCIE = PNCIE.empty() ? d : PNCIE.data();
    a.PNCIV = PNCIV.empty() ? d : PNCIV.data();
    a.NCOURANT = NCOURANT.data();
    a.Dfe = Dfe.data();
    a.Zfix = Zfix.data();
    a.DTELE = DTELE.data();
    a.Nim = Nim.empty() ? id : Nim.data();
    a.NN2T = NN2T.data();
    a.NODREP = NODREP.data();
    a.NODCON = NODCON.data();
    a.MNX1 = MNX1.data();
    a.DryNode = DryNode.data();
    a.LISTA = LISTA.empty() ? id : LISTA.data();
    a.Elementos = mesh.Elementos.data();
    a.NBV1 = NBV1.data();
    a.NBV2 = NBV2.data();
    a.NN2C = NN2C.data();
    a.Quantidade = Quantidade.empty() ? idummy.data() : Quantidade.data();
    a.NoEstrutura = NoEstrutura.empty() ? id : NoEstrutura.data();
    a.ModoAbsorcao = ModoAbsorcao.empty() ? id : ModoAbsorcao.data();
    a.NCIE = NCIE.empty() ? id : NCIE.data();
    a.NCIV = NCIV.empty() ? id : NCIV.data();
    a.Sfwx = &Sfwx;
    a.Sfwy = &Sfwy;
    a.Sfwt = &Sfwt;
    a.CourantMedio = &CourantMedio;
    a.CourantMaximo = &CourantMaximo;
    a.NE = mesh.NE;
    a.NN = mesh.NN;
    a.NN2CT = 1;
    a.Tipo3D = Tipo3D;
    a.NPV = NPV;
    a.NN1 = NN1;
    a.NN2 = NN2;
    a.NNIM = static_cast<int32_t>(Nim.size());
    a.NEQ = 3 * mesh.NN;
    a.TipoVento = TipoVento;
    a.ModoViscosidade = ModoViscosidade;
    a.TipoFA = TipoFA;
    a.TipoFT = 0;
    a.ModoVertices = 0;
    a.MQBV2 = MQBV2;
    a.NSBT = 0;
    a.NSBI = 0;
    a.NumNosAbs = static_cast<int32_t>(LISTA.size());
    a.NumeroTotal = NumeroTotal;
    a.EQF = EQF;
    a.EFI = EFI;
    a.VFI = VFI;
    a.Solver = Solver;
    a.NumTermos = NumTermos;
    a.ComAdveccao = ComAdveccao;
    a.ComAbsorcao = ComAbsorcao;
    a.ModoIntegracao = ModoIntegracao;
    a.TipoEfeitoOndas = TipoEfeitoOndas;
    a.COMCINTE = COMCINTE;
    // NCIE holds three entries per condition, so 6 entries count as 2.
    a.NumNosCondE = static_cast<int32_t>(NCIE.size() / 3);
    a.COMCINTV = COMCINTV;
    a.NumNosCondV = static_cast<int32_t>(NCIV.size() / 3);
    a.MetodoSolucao = MetodoSolucao;
    a.Tempo = Tempo;
    a.TempoInicial = TempoInicial;
    a.TempoFinal = 1e9;
    a.DT = DT;
    a.RDTSED = 0.0;
    a.CteVonKarman = 0.4;
    a.Gravidade = Gravidade;
    a.Sedv = Sedv;
    a.ZBST = ZBST;
    a.CoefDeslizamento = 1.0;
    a.TaludeMaximo = 1.0;
    a.DTABE = 0.0;
    a.TolConv = TolConv;
    a.TolPerm = TolPerm;
    a.powerEQF = powerEQF;
    a.powerEFI = powerEFI;
    a.powerVFI = powerVFI;
    a.MassaEspecificaAgua = MassaEspecificaAgua;
    a.PermeabilidadeMeioPoroso = Permeabilidade;
    a.EspessuraMeioPoroso = EspessuraMeioPoroso;
    a.EspessuraZonaTrans = EspessuraZonaTrans;
    a.AssimetriaTransicao = AssimetriaTransicao;
    a.FatorRugosidade = FatorRugosidade;
    a.CalibradorCeleridade = CalibradorCeleridade;
    a.codErro = &codErro;
    a.NumIteracoes = &NumIteracoes;
    a.callWith(PASSOMH);
    return codErro;
}

// Works on bytes, not values, so 0.0 and -0.0 give different digests. The order of the vectors is
// part of the result, and the product wraps modulo 2^64.
uint64_t HydroCase::digest() const
{
    uint64_t h = 1469598103934665603ULL; // FNV-1a
    for (const auto* v : {&GRHS, &EUV1, &EUV2, &U0, &V0, &W0}) {
        const auto* b = reinterpret_cast<const unsigned char*>(v->data());
        for (std::size_t k = 0; k < v->size() * sizeof(double); ++k) {
            h ^= b[k];
            h *= 1099511628211ULL;
        }
    }
    return h;
}

} // namespace hydro_test
