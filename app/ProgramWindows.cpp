#include "ProgramWindows.h"

#include "AnaliseMareEntradas.h"
#include "ConvertTools.h"
#include "EntryPoints.h"
#include "NetcdfTools.h"
#include "ProgramServices.h"
#include "QueryStart.h"
#include "RegistroKelvra1D.h"
#include "TfrmCopiaMalhasModelos.h"
#include "TfrmLogUsoSis.h"
#include "TfrmMalha.h"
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
        {"TfrmKelvra1D", CriaJanelaKelvra1D},
    };
}

void registerProgramEntryPoints()
{
    registerToolEntryPoints();
    registerNetcdfTools();
    registerConvertTools();
    registerEntryPoint("TfrmMalha::edita", [](int) { TfrmMalha::edita(); });
    registerEntryPoint("TfrmModeloHidrodinamico::edita", [](int) { TfrmModeloHidrodinamico::edita(); });
    RegistraEntradasKelvra1D();
    registerOutputEntryPoints();
    registerTideAnalysisEntryPoints();
    registerTidePredictionEntryPoints();
    registerQueryEntryPoints();
}

} // namespace corvane
