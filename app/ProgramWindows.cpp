#include "ProgramWindows.h"

#include "AnaliseMareEntradas.h"
#include "ConvertTools.h"
#include "EntryPoints.h"
#include "JanelasOndas.h"
#include "NetcdfTools.h"
#include "ProgramServices.h"
#include "QueryStart.h"
#include "TfrmCopiaMalhasModelos.h"
#include "TfrmGeracaoOndas.h"
#include "TfrmLogUsoSis.h"
#include "TfrmMalha.h"
#include "TfrmModeloHidrodinamico.h"
#include "TfrmPrevisaoMare.h"
#include "TfrmPrincipal.h"
#include "TfrmProjeto.h"
#include "TfrmPropagOndas.h"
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
        {"TfrmGeracaoOndas", [] { return new TfrmGeracaoOndas(); }},
        {"TfrmPropagOndas", [] { return new TfrmPropagOndas(); }},
    };
}

void registerProgramEntryPoints()
{
    registerToolEntryPoints();
    registerNetcdfTools();
    registerConvertTools();
    registerEntryPoint("TfrmMalha::edita", [](int) { TfrmMalha::edita(); });
    registerEntryPoint("TfrmModeloHidrodinamico::edita", [](int) { TfrmModeloHidrodinamico::edita(); });
    registerOutputEntryPoints();
    registerTideAnalysisEntryPoints();
    registerTidePredictionEntryPoints();
    registerQueryEntryPoints();
    registerWaveEntryPoints();
}

} // namespace corvane
