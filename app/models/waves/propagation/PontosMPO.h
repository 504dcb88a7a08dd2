// The scattered inputs of a wave propagation model: its depth points
// (REFDIFBATIMETRIA, followed by the nodes of a 2DH mesh when the model
// takes depths from one) and its current points (REFDIFCORRENTE), and the
// point files the map program grids.
//
// The points are read through a connection of their own to the project
// file, opened in the calling thread, so the run's worker thread reads them
// as safely as the window thread.
#pragma once

#include "Georeferencia.h"

#include <QString>

#include <cstdint>
#include <vector>

// The depth points of a model.
class TBatimetria {
public:
    // Reads the model's database points, once per object: a later call
    // keeps them (the coupled script refreshes only the mesh part). (X, Y)
    // are converted to metres with `geo`.
    void LeValores(const QString& arquivoProjeto, int32_t mpoid, const TGeoreferencia& geo);
    // Replaces the points after the database points by (X1, y1, h1).
    void AbsorveValores(const std::vector<double>& X1, const std::vector<double>& y1, const std::vector<double>& h1);
    // The minima and maxima of depth + NivelMedio, X and Y (elements 0, 1,
    // 2 of vmin and vmax) and, when fazGrid, the point file NomeArqNuvem:
    // "X\tY\tPROFUNDIDADE", then x,y,depth + level in "#0.0000" with a
    // decimal point. Returns the number of points.
    int32_t CriaArquivo(const QString& NomeArqNuvem, double NivelMedio, std::vector<double>& vmin,
                        std::vector<double>& vmax, bool fazGrid) const;

    std::vector<double> X, Y;     // metres
    std::vector<double> Z;        // depth below the bathymetry datum
    int32_t fnumValoresFixos = 0; // database points, at indices 0 .. fnumValoresFixos - 1
};

// The current points of a model.
class TCorrente {
public:
    // Reads the model's current points again, converting (X, Y) like the depths.
    void LeValores(const QString& arquivoProjeto, int32_t mpoid, const TGeoreferencia& geo);
    // The minima and maxima of X, Y, u and v (elements 0 to 3) and the point
    // file nomeArq: "X\tY\tU\tV", then x,y,u,v like the depth file. Returns
    // the number of points.
    int32_t CriaArquivo(const QString& nomeArq, std::vector<double>& vmin, std::vector<double>& vmax) const;

    std::vector<double> X, Y, u, v;
};
