/*
 * Settles the method first, then rejects a constant field, then turns method and parameters into
 * settings and passes them to the map program. That order matters because the settings are
 * computed from the method, which the user's answer may change. `metodo` is a reference, so an
 * accepted offer is also seen by the caller.
 */
#include "GeraGrade.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "Gridding.h"
#include "TAppSurfer.h"

using namespace corvane;

namespace {

void ofereceMetodoRapido(const TJanelaGrade& janela, int32_t& metodo, const TParamGrade& p)
{
    if (!p.oferece || !janela.confirma || metodo == mgTriangulacaoLinear || metodo == mgCurvaturaMinima)
        return;
    if (!OfereceTriangulacao(metodo, p.subDivisoesX, p.subDivisoesY))
        return;
    // The lock is released before the question and restored after either answer, so both calls
    // must stay around it.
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
    // Remembered in `added` so that the end closes only a document opened here, not one already
    // present.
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
        // A bare rethrow keeps the original exception type for callers that run without a window.
        if (!janela.mostraErro)
            throw;
        const std::string msg = e.what();
        // The match is on the whole text; any other message is shown unchanged.
        janela.mostraErro(msg == kHorizontalPlaneMessage
                              ? std::string(textos_grade::kDadosInadequados) + textos_grade::kPlanoHorizontal
                              : msg);
        throw GradeAbortada();
    }
    if (added)
        added->Close(kSaveChangesNo, "");
}
