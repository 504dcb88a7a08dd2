// The result files of a hydrodynamic run, written from the model's arrays:
// the spatial files M (levels and depth-averaged currents of every node), N
// (layered currents at stored levels) and P (at stored depths), the station
// series E2D and E3D (one row, or one row per vertical point, per station
// time) and the element Courant numbers of the last step ("#Courant.txt").
//
// Each writer fills one client dataset and closes it, so the file is whole on
// disk before the run tells its window about it.
#pragma once

#include "ResultLayouts.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace corvane {
class ClientDataSet;
}

// What the writers read of the mesh and of the model's settings.
struct ContextoResultados {
    int32_t numNos = 0;
    int32_t NumElementos = 0;
    const std::vector<double>* X = nullptr; // node coordinates
    const std::vector<double>* Y = nullptr;
    const std::vector<int32_t>* Elementos = nullptr;   // column-major, NumElementos per column, 1-based nodes
    const std::vector<double>* profundidade = nullptr; // water depth per node during the run (fH)
    int32_t velNulasMeioPorosoRugoso = 0;              // 1: no velocity where the column is empty
    bool comOndas = false;                             // the wave fields are written too
    bool comPerfil = false;                            // the velocity profile is computed (mode not "NC")
    int32_t NP = 2;                                    // points on the vertical
    std::vector<int32_t> planos;                       // N file: planes, 0 = the surface point
    std::vector<float> profundidades;                  // P file: >= 0 below the surface, < 0 above the bed
};

// The arrays of one result time (node order; layered arrays point k of node
// i at k·numNos + i; the wave fields only with waves).
struct CamposResultado {
    const std::vector<double>& EUV; // level, u, v per node
    const std::vector<double>& U3D;
    const std::vector<double>& V3D;
    const std::vector<double>& UBM;
    const std::vector<double>& DPO; // radians
    const std::vector<double>& TP;
    const std::vector<double>& HS;
    const std::vector<int16_t>& IAR;
};

// M file `arquivo`: one row per node with `campos` (CamposHidro).
void GravaArquivoHidro(corvane::ClientDataSet& tbl, const QString& arquivo, const TCamposArquivo& campos,
                       const ContextoResultados& ctx, const CamposResultado& r);
// N file: per node, one row per plane L with the velocities of point NP − L − 1.
void GravaArquivoNiveis3D(corvane::ClientDataSet& tbl, const QString& arquivo, const ContextoResultados& ctx,
                          const CamposResultado& r);
// P file: per node, one row per depth; GRHS gives the newest level, whose
// column places the depths.
void GravaArquivoProfundidades3D(corvane::ClientDataSet& tbl, const QString& arquivo, const ContextoResultados& ctx,
                                 const CamposResultado& r, const std::vector<double>& GRHS);

// Where a station reads the fields: its node, or the nodes of its element
// with interpolation weights.
struct PosicaoEstacao {
    int32_t no = -1;           // 0-based node of a station on a node, -1 inside an element
    std::vector<int32_t> nos;  // 0-based nodes of the element (first m columns)
    std::vector<double> pesos; // their weights at the station
};
// Places station (elemento, x, y) (elemento 0: on node `no`, 1-based).
// False when the utility library cannot place the point in its element.
bool LocalizaEstacao(const ContextoResultados& ctx, int32_t elemento, int32_t no, double x, double y,
                     PosicaoEstacao& pos);

// Appends the row of `tempo` to the existing E2D file `arquivo`.
void GravaLinhaEstacao(corvane::ClientDataSet& tbl, const QString& arquivo, const ContextoResultados& ctx,
                       const PosicaoEstacao& pos, const CamposResultado& r, double tempo);
// Appends the NP rows of `tempo` (surface first) to the E3D file `arquivo`,
// creating it with the layered layout when missing.
void GravaLinhasPerfilEstacao(corvane::ClientDataSet& tbl, const QString& arquivo, const ContextoResultados& ctx,
                              const PosicaoEstacao& pos, const CamposResultado& r, double tempo);

// The text of the station placement error.
QString TextoErroPosicaoEstacao(const QString& nome);

// "#Courant.txt": the heading, then "element x y Courant" per element, the
// element's centre its ninth node (quadrilateral) or the mean of its corners.
QStringList LinhasCourant(const ContextoResultados& ctx, const std::vector<double>& courantElem);
// Writes the lines to `arquivo`, replacing an earlier file.
void GravaArquivoCourant(const QString& arquivo, const ContextoResultados& ctx, const std::vector<double>& courantElem);
