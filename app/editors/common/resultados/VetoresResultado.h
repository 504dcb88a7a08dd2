// The vector table of a result map: a comma-separated table of points with
// their flow vectors (speed, direction, components, elevation and bottom
// stress), which the map program shows as a post map of arrows. The points
// are the mesh nodes, lattices of points inside every element (values
// interpolated with the element's shape functions), the points between the
// lattice points, or the element centres.
#pragma once

#include <QString>

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include "Coordinates.h"

// The vectors page's position buttons ("Posição").
enum class TPosicaoVetores {
    A,      // "(A) Nós"
    B,      // "(B) Nós e 1 intermediário"
    C,      // "(C) Nós e 2 intermediários"
    a,      // "(a) Pontos intermédios de A"
    b,      // "(b) Pontos intermédios de B"
    c,      // "(c) Pontos intermédios de C"
    Aa,     // "A + a"
    Bb,     // "B + b"
    Cc,     // "C + c"
    Centro, // "Centro dos Elementos"
};

// Point sets: 0 the nodes; 1, 2 lattices with one or two points between
// neighbouring nodes (nodes included); 3, 4, 5 the points between the
// lattice points of 0, 1, 2; 6 one point per element at its centre.
enum TConjuntoPontos { cpNos = 0, cpUmIntermedio, cpDoisIntermedios, cpEntreNos, cpEntreUm, cpEntreDois, cpCentro };

// Everything the table is made from, filled by the map routine in one
// place. Node arrays are indexed by node number - 1 and hold metric
// coordinates; the connectivity is the mesh's (kColunasConectividade
// columns per element, node k of element e at (k - 1) * numElementos + e - 1).
struct TEntradaVetores {
    bool vazao = false;       // discharge per unit width instead of velocity
    bool tresD = false;       // 3D map: six columns, no elevation or stress
    bool ondas = false;       // the model has wave effects (bottom stress)
    int numVert = 2;          // vertical points (2 for 2DH maps)
    double rhoG = 9810;       // water density × gravity of the mesh
    double RN = 0;            // elevation shift
    bool geografica = false;  // a geographic mesh: write longitude and latitude
    TOrigemGeografica origem; // the mesh's geographic origin
    std::span<const double> U, V, elevacao, profundidade, x, y, rugosidade, rugosidadeCorrigida, UBM, DPO;
    int numElementos = 0;
    std::span<const int> nod;
};

// Smallest and largest speed written.
struct TExtremosVelocidade {
    double minimo = 9e20, maximo = -9e20;
};

// The header line of the table (no line end).
QString CabecalhoVetores(bool vazao, bool tresD);

// Writes the table to `arquivo` (replacing it only once it is complete) and
// returns the speed range. A file that cannot be written raises its error.
TExtremosVelocidade GeraArquivoVetores(const QString& arquivo, TPosicaoVetores posicao, const TEntradaVetores& e);

// The point sets a position button writes, in order (-1: none).
void ConjuntosDaPosicao(TPosicaoVetores posicao, int& primeiro, int& segundo);

// Where the rows go: `linhas` collects them ("\r\n"-ended) and is handed to
// `grava` whenever it passes about a megabyte and at the end; with no
// `grava` everything stays in `linhas`.
struct TSaidaVetores {
    std::string linhas;
    std::function<void(std::string_view)> grava;
    void descarrega();
};

// Rows of one point set. Used by GeraArquivoVetores; exposed for tests and
// benchmarks.
void EscreveVetoresPosicao(int conjunto, const TEntradaVetores& e, TSaidaVetores& saida, TExtremosVelocidade& v);

namespace textos_vetores {
inline constexpr const char* kElevacao = "Elevação";
inline constexpr const char* kTensaoFundo = "TensaoFundo";
inline constexpr const char* kVelX = "Vel-X";
inline constexpr const char* kVelY = "Vel-Y";
} // namespace textos_vetores
