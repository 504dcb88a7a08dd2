// Levels and colours of filled contour layers: the level files ("LVL2"
// text) written for the scale modes, the levels given to a layer, and the
// format of its colour scale.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "LevelFile.h"

namespace corvane {
class ContourLayer;
}

// Scale modes of the isoline maps.
enum TModoEscala : uint8_t {
    meAutomatico = 0,   // 3 below a range of 100, else 6
    mePercentual = 1,   // percentage levels, 21-colour ramp
    meVermelhoAzul = 2, // red below zero, white, blue above
    meAutomatico51 = 3, // automatic levels, 51-colour ramp
    meAzulVermelho = 4, // blue below zero, white, red above
    mePercentual51 = 5, // automatic levels, 51-colour ramp, percentage labels
    meGraduado = 6,     // graded levels, 51-colour ramp
    meLimite = 7        // uniform levels up to a limit, hatched band above
};

// The two colour ramps (index 1 first).
extern const std::array<corvane::MapColor, 51> kRampa51;
extern const std::array<corvane::MapColor, 21> kRampa21;

// Writes the level file of a scale mode (modes 2, 4, 6, 7; any other mode
// writes the two header lines only). Level values use the decimal point;
// CR LF line ends. Throws std::runtime_error when the file cannot be written.
void EscreveLVL(const std::string& arquivo, uint8_t modoEscala, double minimo, double maximo, double limite,
                bool inverte);

// Gives the layer its levels and fills: from the prescribed level file, from
// automatic levels with a ramp, or from "escala.lvl" written into the
// scratch folder (`pastaRascunho`) and removed after loading.
void EscreveLVLEscala(const std::string& titulo, corvane::ContourLayer& camada, double minimo, double maximo,
                      bool prescrito, const std::string& arquivoNiveis, uint8_t modoEscala, bool inverte, double limite,
                      const std::string& pastaRascunho);

// Shows and formats the layer's colour scale.
void FormataEscalaCores(corvane::ContourLayer& camada, const std::string& titulo, uint8_t modoEscala,
                        int32_t formatoRotulo, int32_t casasDecimais, int32_t digitosSignificativos);

// The graded mode's lowering of a value to two significant digits (toward
// minus infinity); exposed for tests.
double ArredondaDoisDigitos(double v);
