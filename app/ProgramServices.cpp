#include "ProgramServices.h"

#include "CarregadorMalha.h"
#include "EntryPoints.h"
#include "HydroModelAdapter.h"
#include "MeshLoader.h"
#include "MeshUnit.h"
#include "RoteiroMPOHidro.h"
#include "RunState.h"
#include "SedimentoAcopladoMSD.h"
#include "SedimentoCoesivoAcopladoMSC.h"
#include "TAbsorcaoMT.h"
#include "TBrisolSusp.h"
#include "TDriftan.h"
#include "TModSed.h"
#include "TKelvra1DAcoplado.h"
#include "THidro.h"
#include "TModGeracaoOnda.h"
#include "TModQual.h"
#include "TModSedCoesivo.h"
#include "TSwelkin.h"
#include "TfrmAnimador.h"
#include "TfrmFiltro.h"
#include "TfrmResconstroiResultTemporais.h"
#include "Transporte1DAcoplado.h"

#include "MeshEditClose.h"
#include "ShellState.h"
#include "TfrmVisualizaMalha.h"

namespace corvane {

QWidget* createAnimationManager()
{
    frmAnimador = new TfrmAnimador();
    return frmAnimador;
}

void registerOutputEntryPoints()
{
    registerEntryPoint("TfrmFiltro::Mostra", [](int) { TfrmFiltro::Mostra(); });
    // From the main menu the window opens free, on the hydrodynamic kind.
    registerEntryPoint("TfrmResconstroiResultTemporais::ReconstroiModelo",
                       [](int) { TfrmResconstroiResultTemporais::ReconstroiModelo(TModelos::Kelvradinamico, 0, 0); });
}

void installModelServices()
{
    DefineCarregaMalhaSimples([](int malid, int& cacheId, std::vector<int32_t>& elementos, std::vector<double>& x,
                                 std::vector<double>& y, std::vector<double>& h, std::vector<double>& rh) {
        CarregaMalhaSimples(malid, cacheId, elementos, x, y, h, rh);
    });
    DefineListaNosFronteira([](int malid, std::vector<int32_t>& nos, bool terra, bool aberta) {
        return ListaNosFronteira(malid, nos, terra, aberta);
    });
    RegistraModeloHidro();
    RegistraModelo1DAcoplado();
    RegistraTransporte1DAcoplado();
    RegistraAbsorcaoMT();
    RegistraTBrisolSusp();
    RegistraTDriftan();
    RegistraTModSed();
    RegistraModGeracaoOnda();
    RegistraTModQual();
    RegistraTModSedCoesivo();
    RegistraSwelkin();
    RegistraRoteiroMPO();
    InstalaHidroTransporteMH();
    RegistraModSedAcoplado();
    RegistraSedCoesivoAcoplado();
    // The mesh form's "Visualizar..." edits the mesh in the mesh view.
    setAlteraMalha(meshview::CriaAlteraMalha(&meshview::TfrmVisualizaMalha::MostraEdicaoMalha,
                                             [] { return DiretorioRascunho(); }));
}

} // namespace corvane
