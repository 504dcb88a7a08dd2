// Node tools of the mesh window: the bulk edit of depth and roughness over
// the nodes the grid shows, and the level-area and level-volume curves of
// the mesh with their file and plot.
#pragma once

#include "MeshSmoothing.h"
#include "SharedRoutines.h"

#include <QString>

#include <optional>

class QWidget;

// The node editor's boxes: an empty box leaves its property alone; a value
// v with factor f makes the property p * f + v (a null property counts as 0).
struct TEdicaoNos {
    std::optional<double> cota, rugosidade;
    double fatorZ = 1, fatorRugosidade = 1;
};

// Applies the edit to the nodes of mesh `malid` the grid's filter shows: the
// whole mesh without criteria; one statement holding the criteria as bound
// conditions when they are on the node table's own columns; else (criteria on
// the boundary columns joined into the grid) one statement per node of
// `nosFiltrados`, all in one transaction (also with `porLinha`, for a filter
// whose criteria do not all have to hold). Returns the number of update
// statements run for the edit itself.
int EditaNos(int malid, const TEdicaoNos& edicao, const TFiltroNos& filtro, const TIntArray& nosFiltrados,
             bool porLinha = false);

// Whether a criterion names a boundary column joined into the node grid.
bool FiltroEmColunaDeFronteira(const TFiltroNos& filtro);

// One level of the curve.
struct TNivelCotaArea {
    double area = 0, volume = 0, cota = 0;
};
// Levels zMin + k dz up to zMax: the wet area and volume of the chosen nodes
// (1-based numbers; depth h positive downwards) and the level plus rn.
std::vector<TNivelCotaArea> CurvaCotaAreaVolume(const TRealArray& area, const TRealArray& h, const TIntArray& nos,
                                                double zMin, double zMax, double dz, double rn);

// Checks of the curve dialog against the depth extremes of the chosen nodes;
// raises the message of the first failure. False when the user keeps the
// dialog open rather than take more than 50 levels.
bool VerificaCurvaCotaArea(double zMin, double zMax, double dz, double MaxZ, double MinZ,
                           const std::function<bool(const QString&)>& pergunta);

// Writes "CotaAV.txt": "Área Volume Cota" and one "%g %g %g" line per level.
void GravaCurvaCotaArea(const QString& arquivo, const std::vector<TNivelCotaArea>& niveis);

// The area or volume axis by the largest area: label divisor (1 none) and title.
struct TEixoCotaArea {
    double divisor = 1;
    QString titulo;
};
TEixoCotaArea EixoCotaArea(double maiorArea, bool volume);

// Plots the curve file in the graph program (x column 1 area or 2 volume, y 3).
void PlotaCurvaCotaArea(QWidget* janela, const QString& arquivo, bool volume, double maiorArea);
