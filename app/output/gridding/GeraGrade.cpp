#include "GeraGrade.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "Gridding.h"
#include "TAppSurfer.h"

using namespace corvane;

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
    TAjusteGrade a;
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
        a.MCMaxResidual = (p.valorMax - p.valorMin) * 0.001;
        a.MCMaxIterations = 100000;
        a.MCRelaxationFactor = 1;
        zDefault = 1;
        break;
    case mgMediaMovel:
        a.Metodo = kMovingAverage;
        a.SearchRad1 = limita(2 * (p.xMax - p.xMin) / p.subDivisoesX, p.limiteRaioX);
        a.SearchRad2 = limita(2 * (p.yMax - p.yMin) / p.subDivisoesY, p.limiteRaioY);
        a.MinData = 8;
        break;
    default: // 2 and every code from 7 up
        a.Metodo = kTriangulation;
        a.DataPerSect = a.MinData = a.MaxEmpty = 1;
        a.MetodoDuplicata = 3;
        break;
    }
    a.ZLimitMinMethod = p.zLimiteMin >= 0 ? p.zLimiteMin : zDefault;
    a.ZLimitMaxMethod = p.zLimiteMax >= 0 ? p.zLimiteMax : zDefault;
    return a;
}

bool OfereceTriangulacao(int32_t metodo, double subDivisoesX, double subDivisoesY)
{
    const double n = subDivisoesX * subDivisoesY * 0.2;
    return (metodo == mgKriging && n > 25000) || (metodo == mgVizinhoMaisProximo && n > 250000) ||
           (metodo == mgDistanciaInversa && n > 100000) || (metodo == mgVizinhoNatural && n > 50000);
}

namespace {

void ofereceMetodoRapido(const TJanelaGrade& janela, int32_t& metodo, const TParamGrade& p)
{
    if (!p.oferece || !janela.confirma || metodo == mgTriangulacaoLinear || metodo == mgCurvaturaMinima)
        return;
    if (!OfereceTriangulacao(metodo, p.subDivisoesX, p.subDivisoesY))
        return;
    if (janela.liberaTravamento)
        janela.liberaTravamento();
    if (janela.confirma(textos_grade::kOferta))
        metodo = mgTriangulacaoLinear;
    if (janela.travaJanela)
        janela.travaJanela();
}

void chamaGridData(TAppSurfer& s, const TParamGrade& p, const TAjusteGrade& a)
{
    s.GridData(p.arquivoDados, p.arquivoGrade, p.xMin, p.xMax, p.yMin, p.yMax, p.valorMin, p.valorMax, p.subDivisoesX,
               p.subDivisoesY, a.SearchRad1, a.SearchRad2, a.MCMaxResidual, a.Metodo, p.colX, p.colY, p.colValor,
               a.MetodoDuplicata, a.SearchEnable, a.SearchNumberSector, a.SearchAngle, a.MinData, a.DataPerSect,
               a.MaxEmpty, a.SearchMaxData, a.MCMaxIterations, a.MCInternalTension, a.MCBoundaryTension,
               a.MCRelaxationFactor, a.ZLimitMinMethod, a.ZLimitMaxMethod, "");
}

} // namespace

void GeraGrade(const TJanelaGrade& janela, TAppSurfer& surfer, int32_t& metodo, const TParamGrade& p)
{
    std::shared_ptr<Document> added;
    if (surfer.GetNumDocs() == 0)
        added = surfer.AddDocumentX(int(DocumentType::Plot));
    ofereceMetodoRapido(janela, metodo, p);
    if (p.valorMin == p.valorMax) {
        if (janela.liberaTravamento)
            janela.liberaTravamento();
        throw std::runtime_error(textos_grade::kDadosInadequados);
    }
    const TAjusteGrade a = AjusteGrade(metodo, p);
    try {
        chamaGridData(surfer, p, a);
    } catch (const std::exception& e) {
        if (!janela.mostraErro)
            throw;
        const std::string msg = e.what();
        janela.mostraErro(msg == kHorizontalPlaneMessage
                              ? std::string(textos_grade::kDadosInadequados) + textos_grade::kPlanoHorizontal
                              : msg);
        throw GradeAbortada();
    }
    if (added)
        added->Close(kSaveChangesNo, "");
}
