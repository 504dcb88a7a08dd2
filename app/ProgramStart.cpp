#include "ProgramStart.h"

#include "EntryPoints.h"
#include "ProgramServices.h"
#include "TfrmLogUsoSis.h"
#include "TfrmMalha.h"
#include "TfrmModeloHidrodinamico.h"
#include "TfrmPrincipal.h"
#include "TfrmProjeto.h"
#include "ToolDialogs.h"

namespace corvane {

FormClasses installProgram()
{
    // The application control creates every window by its class name.
    FormClasses classes = {
        {"TfrmPrincipal", [] { return new TfrmPrincipal(); }},
        {"TfrmChecandoAtualizacao", [] { return new TfrmChecandoAtualizacao(frmPrincipal()); }},
        {"TfrmProjeto", [] { return new TfrmProjeto(); }},
        {"TfrmLogUsoSis", [] { return new TfrmLogUsoSis(); }},
        {"TfrmMalha", [] { return new TfrmMalha(); }},
        {"TfrmAnimador", createAnimationManager},
        {"TfrmModeloHidrodinamico", [] { return new TfrmModeloHidrodinamico(); }},
    };
    // The main window's data tools.
    registerToolEntryPoints();
    registerEntryPoint("TfrmMalha::edita", [](int) { TfrmMalha::edita(); });
    registerEntryPoint("TfrmModeloHidrodinamico::edita", [](int) { TfrmModeloHidrodinamico::edita(); });
    // The map-output windows, the mesh services and the model classes.
    registerOutputEntryPoints();
    installModelServices();
    return classes;
}

} // namespace corvane
