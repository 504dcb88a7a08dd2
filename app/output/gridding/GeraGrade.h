// Gridding of an x, y, value text file into a grid file through the map
// program: the program's gridding method code chosen into the map program's
// algorithm and search settings, and the offer of the fast linear
// triangulation when a slow method meets a large grid.
//
// This library depends on the map automation object only, so the model
// classes (the wave models' worker threads) reach it as well as the windows.
// Without a window (`TJanelaGrade` empty) it asks nothing and raises every
// failure; with one it asks its question and shows its errors there.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

class TAppSurfer;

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

// The arguments of GeraGrade after the map program and the method code, in
// the routine's order.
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

// What a window offers the routine. Empty members: nothing is asked, failures are raised.
struct TJanelaGrade {
    // Yes/No question; true for Yes. Empty: the method is never changed.
    std::function<bool(const std::string&)> confirma;
    // Releases and restores the window-update lock around the question and on errors.
    std::function<void()> liberaTravamento;
    std::function<void()> travaJanela;
    // Error box of a failed gridding, after which the routine ends silently
    // (`corvane::EAbort`-like `GradeAbortada`). Empty: the failure is raised.
    std::function<void(const std::string&)> mostraErro;
};

// The silent end after a gridding error that the window has shown.
struct GradeAbortada : std::exception {
    const char* what() const noexcept override { return "Operation aborted"; }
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

// Grids the data file. `metodo` may become 2 when the user takes the offer.
// Throws std::runtime_error "Dados inadequados após a filtragem. " for a
// constant field and the map program's failures (or GradeAbortada after
// showing them, see TJanelaGrade).
void GeraGrade(const TJanelaGrade& janela, TAppSurfer& surfer, int32_t& metodo, const TParamGrade& p);

// The texts of the routine.
namespace textos_grade {
inline constexpr const char* kOferta =
    "Neste modo de interpolação pode demorar. Deseja interpolar usando triangularização?";
inline constexpr const char* kDadosInadequados = "Dados inadequados após a filtragem. ";
inline constexpr const char* kPlanoHorizontal =
    "Não é possível fazer mapa de isolinhas, porque todos os valores da variável são iguais. Neste caso, o "
    "Surfer indica dados tipo 'horizontal planar' ";
} // namespace textos_grade
