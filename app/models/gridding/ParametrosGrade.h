// The program's gridding method codes (code table "TPINTERPOLACAO") and
// what one gridding of an x, y, value text file takes: the arguments, the
// map program's algorithm and search settings of a method code, and the
// arguments of the map program's gridding member they make. No Qt.
#pragma once

#include <cstdint>
#include <string>

#include "GridDataFile.h"

// Gridding method codes (code table "TPINTERPOLACAO").
enum TMetodoGrade : int32_t {
    mgKriging = 0,
    mgVizinhoMaisProximo = 1,
    mgTriangulacaoLinear = 2,
    mgDistanciaInversa = 3,
    mgVizinhoNatural = 4,
    mgCurvaturaMinima = 5,
    mgMediaMovel = 6
};

// The arguments of one gridding after the method code.
struct TParamGrade {
    std::string arquivoDados; // x, y, value text file
    std::string arquivoGrade; // grid file written
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    double valorMin = 0, valorMax = 0;
    double subDivisoesX = 0, subDivisoesY = 0; // grid columns and rows
    double extensaoX = 0, extensaoY = 0;       // extents that bound the search radii
    int32_t colX = 1, colY = 2, colValor = 3;  // 1-based columns of the data file
    int32_t numPontos = 0;                     // data points; 0 = not counted
    double limiteRaioX = 0, limiteRaioY = 0;   // radius bounds; 0 or less = none
    bool oferece = false;                      // may offer the fast method for large grids
    int32_t zLimiteMin = -1, zLimiteMax = -1;  // Z-limit methods; negative = chosen here
};

// The settings of the map program's gridding member for one method code.
struct TAjusteGrade {
    int32_t Metodo = 9;
    double SearchRad1 = 0, SearchRad2 = 0, MCMaxResidual = 0;
    int32_t MetodoDuplicata = 1, SearchEnable = 0, SearchNumberSector = 1, SearchAngle = 0;
    int32_t MinData = 0, DataPerSect = 0, MaxEmpty = 0, SearchMaxData = 0;
    int32_t MCMaxIterations = 0, MCInternalTension = 0, MCBoundaryTension = 0, MCRelaxationFactor = 0;
    int32_t ZLimitMinMethod = 0, ZLimitMaxMethod = 0;
};

// The settings of a method code (exposed for tests).
TAjusteGrade AjusteGrade(int32_t metodo, const TParamGrade& p);

// True when the method meets a grid large enough to offer the fast method.
bool OfereceTriangulacao(int32_t metodo, double subDivisoesX, double subDivisoesY);

// The arguments of the map program's gridding member (the member of its
// current version, with Z limits) for the settings of the arguments.
corvane::GridDataArgs ArgumentosGrade(const TParamGrade& p, const TAjusteGrade& a);

// The texts of the routine.
namespace textos_grade {
inline constexpr const char* kOferta =
    "Neste modo de interpolação pode demorar. Deseja interpolar usando triangularização?";
inline constexpr const char* kDadosInadequados = "Dados inadequados após a filtragem. ";
inline constexpr const char* kPlanoHorizontal =
    "Não é possível fazer mapa de isolinhas, porque todos os valores da variável são iguais. Neste caso, o "
    "Surfer indica dados tipo 'horizontal planar' ";
} // namespace textos_grade
