/*
 * Translates a method code into gridding arguments in two stages. AjusteGrade starts from the
 * defaults of TAjusteGrade and overrides what the method needs, with comBusca filling the search
 * settings of the methods that share them. ArgumentosGrade then merges that result with the files,
 * columns and extents, and adds fixed values that do not depend on the method. OfereceTriangulacao
 * stands apart and judges just the grid size.
 */
#include "ParametrosGrade.h"

#include <algorithm>
#include <cmath>

namespace {

// The map program's algorithm numbers (see the map program's codes).
constexpr int32_t kInverseDistance = 1, kKriging = 2, kMinimumCurvature = 3, kNaturalNeighbour = 5,
                  kNearestNeighbour = 6, kTriangulation = 9, kMovingAverage = 10;

double limita(double raio, double limite)
{
    return limite > 0 ? std::min(raio, limite) : raio;
}

// Search settings shared by the methods that search.
void comBusca(TAjusteGrade& a, const TParamGrade& p, int sectors, int perSect, int minData, int maxEmpty)
{
    // The radius is a quarter of the smaller of grid width and data extent, then capped. A width
    // of 1000, an extent of 800 and a limit of 150 give 200, cut to 150.
    a.SearchRad1 = limita(std::min(std::fabs(p.xMax - p.xMin), p.extensaoX) * 0.25, p.limiteRaioX);
    a.SearchRad2 = limita(std::min(std::fabs(p.yMax - p.yMin), p.extensaoY) * 0.25, p.limiteRaioY);
    // A small data set is used whole: every node sees every point.
    a.SearchEnable = p.numPontos >= 1 && p.numPontos <= 200 ? 0 : 1;
    a.SearchAngle = 0;
    a.SearchNumberSector = sectors;
    a.DataPerSect = perSect;
    a.MinData = minData;
    a.MaxEmpty = maxEmpty;
}

} // namespace

TAjusteGrade AjusteGrade(int32_t metodo, const TParamGrade& p)
{
    // Fields that a case leaves alone keep the struct's defaults, so a new method must set
    // whatever differs from them.
    TAjusteGrade a;
    // Z-limit method used for both ends when the caller passes a negative one; cases that do not
    // set it leave 0.
    int zDefault = 0;
    switch (metodo) {
    case mgKriging:
        a.Metodo = kKriging;
        comBusca(a, p, 4, 16, 6, 4);
        a.SearchMaxData = 64;
        a.MetodoDuplicata = 3;
        zDefault = 2;
        break;
    case mgVizinhoMaisProximo:
    case mgVizinhoNatural:
        // Natural neighbour is its own method, not the nearest neighbour.
        a.Metodo = metodo == mgVizinhoNatural ? kNaturalNeighbour : kNearestNeighbour;
        comBusca(a, p, 1, 1, 1, 1);
        a.MetodoDuplicata = 3;
        break;
    case mgDistanciaInversa:
        a.Metodo = kInverseDistance;
        comBusca(a, p, 4, 16, 8, 3);
        a.SearchMaxData = 64;
        a.MetodoDuplicata = 1;
        break;
    case mgCurvaturaMinima:
        a.Metodo = kMinimumCurvature;
        a.SearchRad1 = 1.0;
        // A thousandth of the value range: values from 2 to 12 give 0.01. Equal bounds would give
        // 0, a case GeraGradeArquivo rejects beforehand.
        a.MCMaxResidual = (p.valorMax - p.valorMin) * 0.001;
        a.MCMaxIterations = 100000;
        a.MCRelaxationFactor = 1;
        zDefault = 1;
        break;
    case mgMediaMovel:
        a.Metodo = kMovingAverage;
        // Twice the width divided by the column count: 1000 over 50 columns gives a radius of 40
        // before the cap.
        a.SearchRad1 = limita(2 * (p.xMax - p.xMin) / p.subDivisoesX, p.limiteRaioX);
        a.SearchRad2 = limita(2 * (p.yMax - p.yMin) / p.subDivisoesY, p.limiteRaioY);
        a.MinData = 8;
        break;
    // Negative codes land here as well.
    default: // 2 and every code from 7 up
        a.Metodo = kTriangulation;
        a.DataPerSect = a.MinData = a.MaxEmpty = 1;
        a.MetodoDuplicata = 3;
        break;
    }
    // A caller's 0 is a real choice and is kept; just negative values give way. For kriging, -1
    // becomes 2 while 0 stays 0.
    a.ZLimitMinMethod = p.zLimiteMin >= 0 ? p.zLimiteMin : zDefault;
    a.ZLimitMaxMethod = p.zLimiteMax >= 0 ? p.zLimiteMax : zDefault;
    return a;
}

bool OfereceTriangulacao(int32_t metodo, double subDivisoesX, double subDivisoesY)
{
    // A fifth of the node count is compared with strict thresholds. For kriging, 400 by 400 gives
    // 32000 and qualifies, while 300 by 300 gives 18000 and does not. Codes not listed yield
    // false.
    const double n = subDivisoesX * subDivisoesY * 0.2;
    return (metodo == mgKriging && n > 25000) || (metodo == mgVizinhoMaisProximo && n > 250000) ||
           (metodo == mgDistanciaInversa && n > 100000) || (metodo == mgVizinhoNatural && n > 50000);
}

corvane::GridDataArgs ArgumentosGrade(const TParamGrade& p, const TAjusteGrade& a)
{
    corvane::GridDataArgs g;
    g.DataFile = p.arquivoDados;
    g.xCol = p.colX;
    g.yCol = p.colY;
    g.zCol = p.colValor;
    g.DupMethod = a.MetodoDuplicata;
    // The counts arrive as doubles and are rounded, not truncated, so 99.9999 still gives 100
    // columns.
    g.NumCols = int(std::lround(p.subDivisoesX));
    g.NumRows = int(std::lround(p.subDivisoesY));
    g.xMin = p.xMin;
    g.xMax = p.xMax;
    g.yMin = p.yMin;
    g.yMax = p.yMax;
    g.Algorithm = a.Metodo;
    g.ShowReport = false;
    g.SearchEnable = a.SearchEnable;
    g.SearchNumSectors = a.SearchNumberSector;
    g.SearchRad1 = a.SearchRad1;
    g.SearchRad2 = a.SearchRad2;
    g.SearchAngle = a.SearchAngle;
    g.SearchMinData = a.MinData;
    g.SearchDataPerSect = a.DataPerSect;
    g.SearchMaxEmpty = a.MaxEmpty;
    g.AnisotropyRatio = 1;
    g.AnisotropyAngle = 0;
    g.IDPower = 2;
    g.IDSmoothing = 0;
    g.KrigType = 1;
    g.KrigDriftType = 1;
    // Linear variogram of slope 1, no nugget, isotropic.
    corvane::VarioComponent linear;
    linear.variogram.type = corvane::VariogramType::Linear;
    linear.variogram.param1 = linear.variogram.param2 = linear.variogram.power = 1.0;
    linear.variogram.anisotropyRatio = 1.0;
    linear.variogram.anisotropyAngle = 0.0;
    // Filled in whatever the algorithm, as a list with this single component.
    g.KrigVariogram = {linear};
    g.MCMaxResidual = a.MCMaxResidual;
    g.MCMaxIterations = a.MCMaxIterations;
    g.MCInternalTension = a.MCInternalTension;
    g.MCBoundaryTension = a.MCBoundaryTension;
    g.MCRelaxationFactor = a.MCRelaxationFactor;
    g.OutGrid = p.arquivoGrade;
    g.OutFmt = int(corvane::GridFormat::Binary7);
    g.SearchMaxData = a.SearchMaxData;
    g.LocalPolyPower = 2;
    g.ReportFormat = 0;
    g.ZLimitMinMethod = a.ZLimitMinMethod;
    g.ZLimitMaxMethod = a.ZLimitMaxMethod;
    g.ZLimitMin = p.valorMin;
    g.ZLimitMax = p.valorMax;
    g.ZTransformMethod = 0;
    return g;
}
