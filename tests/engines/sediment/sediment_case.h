// A sediment run assembled in memory on the channel meshes of the
// hydrodynamic tests (9-node quadrilaterals or 6-node triangles): every array
// of both step exports, the contour as boundary positions, a uniform flow,
// and the argument structs filled by name.
#pragma once

#include "Tolvik.h"
#include "hydro_case.h"

#include <array>
#include <cstdint>
#include <vector>

namespace sediment_test {

using hydro_test::ChannelMesh;
using hydro_test::Shape;

struct SedimentCase {
    ChannelMesh mesh;
    int NEQUACOES = 1, NCLS = 1;
    // Node arrays.
    std::vector<double> RUG, Z, EUV, ESPLIM, AREANO, TP, UBM, DPO;
    std::vector<int32_t> NODREP, POSNO;
    std::vector<int16_t> ARREB, NOSNULOS;
    // Per formula column (single sediment) or per class (layered bed).
    std::vector<double> HCORR, QSX, QSY, DSEMANT;
    std::vector<int32_t> EQUACAO;
    // Layered bed.
    std::vector<double> DSEM, DIAMCLS, FRACAO, TOLCLS, RHOSCLS, POROSCLS, ESPINIC, CONDINIC;
    // Boundary positions along the contour (counter-clockwise from node 1).
    std::vector<int32_t> NODAPOS, TIPONO;
    std::vector<double> CNX, SNX, COMPLADO, VAZSOL;
    // Internal conditions.
    std::vector<int32_t> NCI;
    std::vector<double> PNCI;
    std::vector<double> FIX, FIY;

    double TEMPO = 0, GRAV = 9.81, DT = 60, RHOS = 2650, RHOW = 1000, DIAM = 0.2, TOL = 0, VISC = 1e-6, POROS = 0.4;
    double PESODFI = 0, PESODAFI = 0, PESOVSFI = 0;
    double CONST1MP = 8, CONST2MP = 1.5, CONST1NI = 12, CONST2NI = 0.5, CONST1EH = 0.05, CONST2EH = 2.5,
           CONST1VR = 0.053, CONST2VR = 2.1, CONST1VRARRASTO = 0.015, CONST2VRARRASTO = 1.5, CONST1VRSUSP = 0.012,
           CONST2VRSUSP = 2.4, CONST1YALIN = 0.635, CONST2YALIN = 2.45, CONST1MADSEN = 8, CONST2MADSEN = 0.7;
    double FREGONDA = 0.4, FAM = 1, INDARREB = 0.8, ALFA = 1, POTENCIA = 1, ESCALAK = 2.2e-6;
    int32_t NDFI = 0, NDAFI = 0, NVSFI = 0, COMONDAS = 0, COMTRANSV = 0, COMCINT = 0, NNOSCOND = 0;
    int32_t COMENCOURACAMENTO = 0;
    double VOLFRONT = 0;

    // A channel [0, length] x [0, width] of nx x ny cells, 2 m deep, water
    // at rest, erodible thickness 1 m; `columns` formula columns of Meyer-
    // Peter & Mueller, or `classes` classes of 0.2 mm sand in equal shares.
    SedimentCase(Shape shape, int nx, int ny, double length, double width, int columns = 1, int classes = 1);

    int NN() const { return mesh.NN; }
    int NE() const { return mesh.NE; }
    int NPOSFR() const { return static_cast<int>(NODAPOS.size()); }
    // Level 0 and velocity (u, v) everywhere.
    void setFlow(double u, double v);
    void setNode(int n, double level, double u, double v);
    // Type of the boundary position of node n.
    void setType(int n, int32_t type);
    // Internal conditions from rows {A, B, RA, RB} and {a, b, c}.
    void setConditions(const std::vector<std::array<int32_t, 4>>& nodes,
                       const std::vector<std::array<double, 3>>& coef);
    // The classes: diameters (mm) and initial fractions; ESPINIC = fraction x ESPLIM.
    void setClasses(const std::vector<double>& diameters, const std::vector<double>& fractions);

    TolvikSediunicoArgs single(int primeiro);
    template <class Args>
    void fillShared(Args& a, int primeiro);
    TolvikSedicamadaArgs layered(int primeiro);

    double& hcorr(int n, int column = 1) { return HCORR[(n - 1) + static_cast<std::size_t>(column - 1) * NN()]; }
    double& dsem(int k, int n) { return DSEM[(k - 1) + static_cast<std::size_t>(n - 1) * NCLS]; }
    double& fracao(int k, int n) { return FRACAO[(k - 1) + static_cast<std::size_t>(n - 1) * NCLS]; }
    double& qsx(int k, int n) { return QSX[(k - 1) + static_cast<std::size_t>(n - 1) * NCLS]; }
};

} // namespace sediment_test
