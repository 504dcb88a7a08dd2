/*
 * Links the program's window classes to their names and the main menu's actions to the code that
 * carries them out. The first function only builds a table of factories, so a window comes into
 * being when its factory is called, not when the table is made. The second runs the registration
 * routine of each tool and window group and passes on two functions of the 1D transport code as
 * hooks. The two lists are separate: a window that is created by name and also opened from the
 * menu needs a place in both.
 */
#include "ProgramWindows.h"

#include "AnaliseMareEntradas.h"
#include "CondicaoInicialHidro.h"
#include "ConvertTools.h"
#include "EntryPoints.h"
#include "JanelasOndas.h"
#include "NetcdfTools.h"
#include "ProgramServices.h"
#include "QueryStart.h"
#include "RegistroKelvra1D.h"
#include "RegistroTransporte1D.h"
#include "ReiniciaTransporte1D.h"
#include "TdlgFiltragem.h"
#include "TdlgImportaCondInicialEuleriano.h"
#include "TfrmCopiaMalhasModelos.h"
#include "TfrmDriftan.h"
#include "TfrmExtraiValFrontDeResult.h"
#include "TfrmGeracaoOndas.h"
#include "TfrmLogUsoSis.h"
#include "TfrmMalha.h"
#include "TfrmMalha1D.h"
#include "TfrmModTransporte1D.h"
#include "TfrmModeloEuleriano.h"
#include "TfrmModeloHidrodinamico.h"
#include "TfrmModeloSedimentos.h"
#include "TfrmPrevisaoMare.h"
#include "TfrmPrincipal.h"
#include "TfrmProjeto.h"
#include "TfrmPropagOndas.h"
#include "TfrmResultado.h"
#include "ToolDialogs.h"

namespace corvane {

FormClasses programFormClasses()
{
    // The names are plain text, so the compiler does not notice a misspelt one.
    // TfrmChecandoAtualizacao asks for frmPrincipal() when its lambda runs, not when the table is
    // built, which leaves time for the main window to be created first. TfrmResultado comes from
    // Instancia() instead of a new expression here.
    return {
        {"TfrmPrincipal", [] { return new TfrmPrincipal(); }},
        {"TfrmChecandoAtualizacao", [] { return new TfrmChecandoAtualizacao(frmPrincipal()); }},
        {"TfrmProjeto", [] { return new TfrmProjeto(); }},
        {"TfrmLogUsoSis", [] { return new TfrmLogUsoSis(); }},
        {"TfrmMalha", [] { return new TfrmMalha(); }},
        {"TfrmAnimador", createAnimationManager},
        {"TdlgImportaCondInicialEuleriano", CriaDlgImportaCondInicialEuleriano},
        {"TdlgFiltragem", CriaDlgFiltragem},
        {"TfrmResultado", [] { return TfrmResultado::Instancia(); }},
        {"TfrmExtraiValFrontDeResult", [] { return new TfrmExtraiValFrontDeResult(); }},
        {"TfrmModeloHidrodinamico", [] { return new TfrmModeloHidrodinamico(); }},
        {"TfrmModeloEuleriano", [] { return new TfrmModeloEuleriano(); }},
        {"TfrmModelotransporte2dh", [] { return new TfrmModelotransporte2dh(); }},
        {"TfrmCopiaMalhasModelos", [] { return new TfrmCopiaMalhasModelos(); }},
        {"TfrmModeloSedimentos", [] { return new TfrmModeloSedimentos(); }},
        {"TfrmDriftan", [] { return new TfrmDriftan(); }},
        {"TfrmGeracaoOndas", [] { return new TfrmGeracaoOndas(); }},
        {"TfrmPropagOndas", [] { return new TfrmPropagOndas(); }},
        {"TfrmMalha1D", [] { return new TfrmMalha1D(); }},
        {"TfrmKelvra1D", CriaJanelaKelvra1D},
        {"TfrmModTransporte1D", CriaJanelaTransporte1D},
    };
}

void registerProgramEntryPoints()
{
    registerToolEntryPoints();
    registerNetcdfTools();
    registerConvertTools();
    // The entry's int argument is dropped, because edita() is called without one.
    registerEntryPoint("TfrmMalha::edita", [](int) { TfrmMalha::edita(); });
    registerEntryPoint("TfrmModeloHidrodinamico::edita", [](int) { TfrmModeloHidrodinamico::edita(); });
    RegistraJanelaSedimentos();
    RegistraJanelaDriftan();
    registerTransportEditor();
    TfrmMalha1D::RegistraEntradas();
    RegistraEntradasKelvra1D();
    RegistraEntradasTransporte1D();
    // An initial condition imported from results in the hydrodynamic window
    // starts the 1D transport models of its coupled 1D models over.
    DefineReiniciaModelosTransp1D(ReiniciaModelosTransp1D);
    // Handing over the function itself lets the caller open the couplings without knowing the
    // transport window's class.
    DefineAbreAcoplamentos1D(&TfrmModTransporte1D::EditaAcoplamentos);
    registerOutputEntryPoints();
    registerTideAnalysisEntryPoints();
    registerTidePredictionEntryPoints();
    registerQueryEntryPoints();
    registerWaveEntryPoints();
}

} // namespace corvane
