// The mesh view's modes, tools, clickable regions and stations, shared by the
// window and the routines that work on its arrays.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace meshview {

// What the window was opened for (stored in one byte).
enum class TModoOperacao : uint8_t {
    EditarMalha = 0,
    verMalha = 1,
    ModeloHidro = 2,
    Brisol = 3,
    Tolvikmentos = 4,
    ModeloHidro1D = 5,
    EditarEstrutura = 6,
    EditarBarreira = 7,
    MarcarPosicao = 8,
    selecaoNoFront = 9,
    selecaoNos = 10,
    selecaoElementos = 11,
    modeloSORVEL = 12,
};

// The active tool.
enum class TFuncoes {
    CriaContorno = 0,
    EditaMalha = 1,
    SelNos = 2,
    SelElementos = 3,
    CalcDistancia = 4,
    EditaBarreira = 5,
    EmEspera = 6,
    GeraMalha = 7,
    SelNosFrontTerra = 8,
    EditaEstruturas = 9,
    TrilhaAngulo = 10,
};

// One clickable region; entry k matches line k of the map image's list.
// tipo: 0 node, 1 element, 2 station, 3 barrier vertex, 4 polygon vertex,
// 5 internal node, 6 1D section, 7 1D reach, 8 1D model station.
struct TRegiao {
    int indice = 0;
    int indice2 = 0;
    int indice3 = 0;
    int tipo = 0;
};
using TRegioes = std::vector<TRegiao>;

struct TEstacao {
    int no = 0; // 1-based node, < 1 for a station placed by coordinates
    double x = 0, y = 0;
    QString nome;
};
using TEstacoes = std::vector<TEstacao>;

// The smallest normal double: no position marked.
inline constexpr double kSemPosicao = 2.2250738585072014e-308;

} // namespace meshview
