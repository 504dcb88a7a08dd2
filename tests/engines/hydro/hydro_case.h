// A small hydrodynamic run assembled in memory: a rectangular channel or
// basin of 9-node quadrilaterals or 6-node triangles, its boundary lists, the
// arrays of the time step and one call per step.
#pragma once

#include "Kelvra.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace hydro_test {

enum class Shape { Quadrilaterals, Triangles };

// The mesh of a rectangle [0, length] x [0, width] with nx x ny cells; nodes
// on the (2nx+1) x (2ny+1) grid, numbered column by column.
struct ChannelMesh {
    int nx = 0, ny = 0, NN = 0, NE = 0;
    double length = 0, width = 0;
    std::vector<int32_t> Elementos; // NE x 9, column-major
    std::vector<double> X, Y;

    ChannelMesh(Shape shape, int nx, int ny, double length, double width);
    // A fan of k 6-node triangles around node 1 (radius 1).
    static ChannelMesh fan(int k);
    int node(int i, int j) const { return i * (2 * ny + 1) + j + 1; }
    int rows() const { return 2 * ny + 1; }
    // Integral of each node's shape function over the mesh.
    std::vector<double> shapeIntegrals() const;
};

// Boundaries of a channel: open boundary (imposed level) at x = length,
// walls along y = 0 and y = width, and the upstream end x = 0 either a wall
// or an inflow with prescribed velocity. A closed basin has walls all round.
enum class Ends { ClosedBasin, Channel, None };

struct HydroCase {
    ChannelMesh mesh;
    Ends ends;

    // Node arrays.
    std::vector<double> H, HANT, Rugosidade, RO, PEI, AREANO, UBM, DPO, SXX, SYY, SXY, WMSL, Dfe, Zfix, Tsx1, Tsy1, Tsx,
        Tsy, HN, SNX, CNX;
    std::vector<double> EUV1, EUV2, GRHS;
    std::vector<int32_t> NODREP, NODCON, DryNode, NSECO;
    // Element arrays.
    std::vector<double> CORIF, EdVis, NCOURANT, DTELE;
    // Boundary lists.
    std::vector<int32_t> NBV1, MNX1, NBV2, NN2C, NN1C, NN2T;
    std::vector<double> BV1, TEMPORAD, BV2, ZALAGA, ANX1, ANX2, SLOPE;
    // Structures.
    std::vector<double> CoefArrasto, Altura, Largura, AreaSecao;
    std::vector<int32_t> Quantidade, NoEstrutura;
    // Layered arrays (unused in 2DH), internal conditions, absorbing nodes.
    std::vector<double> U0, U2, V0, V2, W0, RO3D;
    std::vector<double> CABSOR, UAB, VAB, EAB;
    std::vector<int32_t> LISTA, ModoAbsorcao;
    int32_t ComAbsorcao = 0;
    // Internal conditions: node tables (count x 3) and coefficients (count x 3).
    std::vector<int32_t> NCIE, NCIV;
    std::vector<double> PNCIE, PNCIV;
    int32_t COMCINTE = 0, COMCINTV = 0;
    // Porous layer and smoothing weights.
    double EspessuraMeioPoroso = 0, EspessuraZonaTrans = 0, AssimetriaTransicao = 0, FatorRugosidade = 0;
    double powerEQF = 0, powerEFI = 0, powerVFI = 0;
    std::vector<double> dummy;
    std::vector<int32_t> idummy;

    double Sfwx = 0, Sfwy = 0, Sfwt = 0, CourantMedio = 0, CourantMaximo = 0;
    int32_t TipoVento = 0, ModoViscosidade = 0, TipoFA = 1, MQBV2 = 0, EQF = 0, EFI = 0, VFI = 0;
    int32_t Solver = 1, NumTermos = 30, ComAdveccao = 1, ModoIntegracao = 0, TipoEfeitoOndas = 0;
    int32_t NumeroTotal = 0, MetodoSolucao = 0;
    // Vertical profiles: Tipo3D, vertical points and the interior node list
    // (set by setVerticalPoints).
    int32_t Tipo3D = 0, NPV = 2;
    std::vector<int32_t> Nim;
    double Tempo = 0, TempoInicial = 0, DT = 60, Gravidade = 9.81, Sedv = 0, ZBST = 1;
    double TolConv = 1e-12, TolPerm = 1e-8, MassaEspecificaAgua = 1000, Permeabilidade = 1.0;
    double CalibradorCeleridade = 0.0;
    int32_t codErro = 0, NumIteracoes = 0;

    HydroCase(Shape shape, Ends ends, int nx, int ny, double length, double width);
    void allocateArrays(double cellArea);
    void buildBoundaries();
    // Any mesh without boundary lists.
    explicit HydroCase(ChannelMesh mesh);

    // Upstream inflow velocity (positive towards +x), for Ends::Channel.
    void setInflow(double u);
    // The downstream level, for Ends::Channel.
    void setOutletLevel(double level);
    // npv vertical points: NPV set, U0, U2, V0, V2, W0 and RO3D sized NN x npv
    // (zero), and Nim listing the nodes in neither boundary list.
    void setVerticalPoints(int npv);
    // Same state in the three solution levels.
    void setState(const std::function<void(int node, double x, double y, double& z, double& u, double& v)>& f);

    // Runs PREPROCMH; returns its code.
    int preprocess();
    // One step; returns codErro.
    int step();

    int32_t IELERR = 0, INOERR = 0, IMEIO = 0;
    double ZCor = 0.0, Latitude = 0.0, AnguloNorteX = 90.0;

    // A 64-bit hash of the bits of the three solution levels and the layered
    // velocities: equal digests mean bit-identical results.
    uint64_t digest() const;

    double level(int n) const { return GRHS[3 * (n - 1)]; }
    double u(int n) const { return GRHS[3 * (n - 1) + 1]; }
    double v(int n) const { return GRHS[3 * (n - 1) + 2]; }
};

} // namespace hydro_test
