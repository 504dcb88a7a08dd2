// Exchange files through which the map program draws a 2DH mesh over a map:
// element outlines ("MALHA.BLN"), internal lines of quadratic elements
// ("LININTMALHA.BLN"), element-number labels and node properties.
#pragma once

#include <cstdint>
#include <span>
#include <string>

// Internal lines of quadratic elements (the mesh frame's choice).
enum TLinhasInternas : int32_t {
    liNao = 0,               // "Não"
    liQuadrilateros = 1,     // "Quadriláteros e triangulos lineares"
    liTriangularizaTodos = 2 // "Triangulariza todos os elementos quadráticos"
};

// Centre of an element from its corner nodes (1-based numbers n1..n4):
// triangles (kinds 1, 2) the mean of the three corners; quadrilaterals the
// mean of the midpoints of their four sides.
void CentroElemento(int tipo, int n1, int n2, int n3, int n4, std::span<const double> x, std::span<const double> y,
                    double& xc, double& yc);

// Writes "MALHA.BLN" and "LININTMALHA.BLN" into the scratch folder, and the
// element-number and node-property files when asked. Connectivity by
// columns (9 used), 1-based node numbers, 0 for an empty column; node arrays
// indexed by node - 1. Numbers use the decimal point whatever the user's
// locale (the map program reads these files with commas as separators).
// Throws std::runtime_error naming a file that cannot be written.
void EscreveBLNMalha(int32_t numElementos, std::span<const int32_t> conectividade, std::span<const double> x,
                     std::span<const double> y, std::span<const double> profundidade,
                     std::span<const double> rugosidade, const std::string& arquivoNumElementos,
                     const std::string& arquivoPropNos, bool escrevePropNos, bool escreveNumElementos,
                     double fatorReducao, double diferencaNivel, int32_t linhasInternas);

// The same into a given folder (the scratch folder above).
void EscreveBLNMalhaEm(const std::string& pasta, int32_t numElementos, std::span<const int32_t> conectividade,
                       std::span<const double> x, std::span<const double> y, std::span<const double> profundidade,
                       std::span<const double> rugosidade, const std::string& arquivoNumElementos,
                       const std::string& arquivoPropNos, bool escrevePropNos, bool escreveNumElementos,
                       double fatorReducao, double diferencaNivel, int32_t linhasInternas);
