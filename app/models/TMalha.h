// The 2DH mesh of a model: node coordinates, depth and roughness, the
// element connectivity in the engines' layout, the number of elements at each
// node, the mesh's physical constants and place, its meteorological tide
// constituent and, for the models that drive a tide, its tide stations. Built
// in the window thread when a model is built, read-only afterwards.
//
// A mesh in longitude and latitude keeps its own origin (the minimum stored
// longitude and latitude of its nodes) and converts its nodes, stations and
// tide stations about it; whoever converts points of this mesh takes that
// origin from Georeferencia().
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
    TLocal() = default;
    TLocal(double G, double alt, double lat, double lon)
        : fConstGravidade(G), fLatitude(lat), fLongitude(lon), fAltitude(alt)
    {
    }
    double CteGravidade() const { return fConstGravidade; }
    double Latitude() const { return fLatitude; }
    double Longitude() const { return fLongitude; }
    double Altitude() const { return fAltitude; }

private:
    double fConstGravidade = 0, fLatitude = 0, fLongitude = 0, fAltitude = 0;
};

// Node arrays, in stored-number order. The mesh writers number the nodes
// 1..numNos without gaps, so node n sits at index n - 1; Numero keeps the
// stored numbers for whoever must key by them.
struct TDadosNos {
    std::vector<double> X, Y;                 // metres (about the mesh's own origin for a geographic mesh)
    std::vector<double> XOriginal, YOriginal; // as stored (longitude and latitude for a geographic mesh)
    std::vector<double> Profundidade;         // depth, positive downward; a null depth reads 0
    std::vector<double> Rugosidade;           // amplitude of the equivalent bottom roughness, m; a null reads 0
    std::vector<int32_t> Numero;              // stored node number (NONUMERO), ascending
};

class TMalha {
public:
    // Columns of the connectivity table.
    static constexpr int kColunas = 11;

    // An empty mesh (no nodes, no elements).
    TMalha() = default;
    // Reads mesh `malhaID` with its nodes and elements (not its tide
    // stations: see LeEstacoesMare). Database errors reach the caller.
    explicit TMalha(int malhaID);

    // Reads the mesh's tide stations into estacoesMare, their coordinates
    // converted through Georeferencia(); once read they stay. The
    // hydrodynamic model reads them when it builds its mesh. Database errors
    // reach the caller.
    void LeEstacoesMare();

    // Every node has both a depth and a roughness.
    bool Completa() const { return !TemProfundidadeNula && !TemRugosidadeNula; }
    // X and Y (and their extent) from the stored coordinates again, in
    // metres about the mesh's own origin: after the stored ones changed, or
    // after a loader left an incomplete mesh's X and Y as stored.
    void RecalculaCoordenadasMetricas();

    // The mesh's checks for a model being verified, through its TestaCondicao.
    void Verifica(TModelo& modelo) const;
    // Prepares the meteorological tide constituent and loads the constants of
    // the tide stations (read first when they were not).
    void RecuperaConstantesMare(TModelo* modelo, bool comFreq, bool emGrau, bool MareDatada, bool utilizaMareMet);
    // Extent of the node arrays X and Y.
    void CalculaLimites(double& xMin, double& xMax, double& yMin, double& yMax) const;

    const TLocal& Local() const { return flocal; }
    const TGeoreferencia& Georeferencia() const { return fgeo; }

    // Entry (e, c) of the connectivity, e and c 1-based.
    int32_t elemento(int e, int c) const { return Elementos[(e - 1) + static_cast<std::size_t>(c - 1) * NumElementos]; }
    // Index in the node arrays of the node stored as number `numero`; -1
    // when the mesh holds no such node.
    int IndiceNo(int numero) const;

    int32_t numNos = 0;
    int32_t NumElementos = 0;
    int32_t malid = 0;
    TDadosNos nos;
    double xMax = 0, xMin = 0, yMax = 0, yMin = 0;
    double fatorAmplificacao = 0;
    double periodoMareMet = 0;
    double ampMareMet = 0;
    double phaMareMet = 0;
    double freqMareMet = 0;
    bool TemMareMeteorologica = false;
    std::unique_ptr<TEstacoesDeMare> estacoesMare; // null until LeEstacoesMare
    bool TemProfundidadeNula = false;
    bool TemRugosidadeNula = false;
    double AreaBaciaExterna = 0;
    double AnguloNorteX = 0;
    int32_t banda = 0;
    double MassaEspecificaAr = 0;
    double MassaEspecificaAgua = 0;
    std::vector<int32_t> Elementos;      // kColunas columns of NumElementos entries, column by column
    std::vector<int32_t> NumeroElemento; // stored element number (ELENUMERO) of each row of Elementos
    std::vector<int32_t> NODREP;         // elements holding each node

private:
    bool readMesh();
    void readNodes();
    void convertNodes();
    void readElements();
    void countNodeElements();

    TLocal flocal;
    TGeoreferencia fgeo;
};

// The mesh of a window, read again only for another mesh: loads mesh `malid`
// into `malha` unless `MalhaRecuperadaID` already names it (then false and
// nothing is touched). True only when the mesh was read now and is complete
// (TMalha::Completa); then MalhaRecuperadaID := malid. An incomplete mesh is
// loaded whole with its metric coordinates equal to the stored ones and the
// cache id unchanged, so the next call reads it again. A mesh read sets the
// program-wide geographic flag (setMalhaGeografica) to its kind. A database
// error gives false with `malha` empty.
bool CarregaMalha(int malid, int& MalhaRecuperadaID, TMalha& malha);
