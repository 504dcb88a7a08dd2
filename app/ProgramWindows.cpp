#include "ProgramWindows.h"

#include "AnaliseMareEntradas.h"
#include "ConvertTools.h"
#include "EntryPoints.h"
#include "NetcdfTools.h"
#include "ProgramServices.h"
#include "QueryStart.h"
#include "TfrmCopiaMalhasModelos.h"
#include "TfrmLogUsoSis.h"
#include "TfrmMalha.h"
#include "TfrmMalha1D.h"
#include "TfrmModeloHidrodinamico.h"
#include "TfrmPrevisaoMare.h"
#include "TfrmPrincipal.h"
#include "TfrmProjeto.h"
#include "ToolDialogs.h"

namespace corvane {

FormClasses programFormClasses()
{
    return {
        {"TfrmPrincipal", [] { return new TfrmPrincipal(); }},
        {"TfrmChecandoAtualizacao", [] { return new TfrmChecandoAtualizacao(frmPrincipal()); }},
        {"TfrmProjeto", [] { return new TfrmProjeto(); }},
        {"TfrmLogUsoSis", [] { return new TfrmLogUsoSis(); }},
        {"TfrmMalha", [] { return new TfrmMalha(); }},
        {"TfrmAnimador", createAnimationManager},
        {"TfrmModeloHidrodinamico", [] { return new TfrmModeloHidrodinamico(); }},
        {"TfrmCopiaMalhasModelos", [] { return new TfrmCopiaMalhasModelos(); }},
        {"TfrmMalha1D", [] { return new TfrmMalha1D(); }},
    };
}

void registerProgramEntryPoints()
{
    registerToolEntryPoints();
    registerNetcdfTools();
    registerConvertTools();
    registerEntryPoint("TfrmMalha::edita", [](int) { TfrmMalha::edita(); });
    registerEntryPoint("TfrmModeloHidrodinamico::edita", [](int) { TfrmModeloHidrodinamico::edita(); });
    TfrmMalha1D::RegistraEntradas();
    registerOutputEntryPoints();
    registerTideAnalysisEntryPoints();
    registerTidePredictionEntryPoints();
    registerQueryEntryPoints();
}

} // namespace corvane
