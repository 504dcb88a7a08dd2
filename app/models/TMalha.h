// The 2DH mesh of a model: node coordinates, depth and roughness, the
// element connectivity in the engines' layout, the number of elements at each
// node, the mesh's physical constants and place, its meteorological tide
// constituent and its tide stations. Built in the window thread when a model
// is built, read-only afterwards.
//
// A mesh in longitude and latitude keeps its own origin (the minimum stored
// longitude and latitude of its nodes) and converts its nodes, stations and
// tide stations about it; the program-wide origin is set too, for the windows.
#pragma once

#include "EstacoesDeMare.h"
#include "Georeferencia.h"

#include <cstdint>
#include <memory>
#include <vector>

class TModelo;

// Place data of a mesh.
class TLocal {
public:
    TLocal(double G, double alt, double lat, double lon)
        : fConstGravidade(G), fLatitude(lat), fLongitude(lon), fAltitude(alt)
    {
    }
    double CteGravidade() const { return fConstGravidade; }
    double Latitude() const { return fLatitude; }
    double Longitude() const { return fLongitude; }
    double Altitude() const { return fAltitude; }

private:
    double fConstGravidade, fLatitude, fLongitude, fAltitude;
};

// Node arrays, in node-number order.
struct TNos {
    std::vector<double> X, Y;       // metres (or as stored for a metric mesh)
    std::vector<double> Z;          // depth, positive downward; a null depth reads 0
    std::vector<double> Rugosidade; // amplitude of the equivalent bottom roughness, m
    std::vector<int32_t> numero;    // not set by the mesh
};

// A node as stored, before any conversion.
struct TNo {
    double X = 0, Y = 0, Z = 0;
    int32_t numero = 0; // 1-based node number
};

class TMalha {
public:
    // Columns of the connectivity table.
    static constexpr int kColunas = 11;

    // Reads mesh `malhaID` with its nodes, elements and tide stations.
    explicit TMalha(int malhaID);

    // The mesh's checks for a model being verified, through its TestaCondicao.
    void Verifica(TModelo& modelo) const;
    // Prepares the meteorological tide constituent and loads the constants of
    // the tide stations.
    void RecuperaConstantesMare(TModelo* modelo, bool comFreq, bool emGrau, bool MareDatada, bool utilizaMareMet);
    // Extent of the node arrays X and Y.
    void CalculaLimites(double& xMin, double& xMax, double& yMin, double& yMax) const;

    const TLocal& Local() const { return *flocal; }
    const TGeoreferencia& Georeferencia() const { return fgeo; }

    // Entry (e, c) of the connectivity, e and c 1-based.
    int32_t elemento(int e, int c) const { return Elementos[(e - 1) + static_cast<std::size_t>(c - 1) * NumElementos]; }

    int32_t numNos = 0;
    int32_t NumElementos = 0;
    int32_t malid = 0;
    TNos nos;
    std::vector<TNo> fnos;
    double xMax = 0, xMin = 0, yMax = 0, yMin = 0;
    double fatorAmplificacao = 0;
    double periodoMareMet = 0;
    double ampMareMet = 0;
    double phaMareMet = 0;
    double freqMareMet = 0;
    bool TemMareMeteorologica = false;
    std::unique_ptr<TEstacoesDeMare> estacoesMare;
    bool TemZNulo = false;
    bool TemRugNulo = false;
    double AreaBaciaExterna = 0;
    double AnguloNorteX = 0;
    int32_t banda = 0;
    double MassaEspecificaAr = 0;
    double MassaEspecificaAgua = 0;
    std::vector<int32_t> Elementos; // kColunas columns of NumElementos entries, column by column
    std::vector<int32_t> NODREP;    // elements holding each node

private:
    bool readMesh();
    void readNodes();
    void convertNodes();
    void readElements();
    void countNodeElements();

    std::unique_ptr<TLocal> flocal;
    TGeoreferencia fgeo;
};
