#include "ProgramServices.h"

#include "CarregadorMalha.h"
#include "ConstantesMare.h"
#include "DatabaseError.h"
#include "EntryPoints.h"
#include "EsperaModelo.h"
#include "FonteReconstrucaoBase.h"
#include "HydroModelAdapter.h"
#include "MeshUnit.h"
#include "MessageDlg.h"
#include "RoteiroMPOHidro.h"
#include "RunState.h"
#include "SaidasResultado.h"
#include "SedimentoAcopladoMSD.h"
#include "SedimentoCoesivoAcopladoMSC.h"
#include "TAbsorcaoMT.h"
#include "TBrisolSusp.h"
#include "TDriftan.h"
#include "THidro.h"
#include "TKelvra1DAcoplado.h"
#include "TMalha.h"
#include "TModGeracaoOnda.h"
#include "TModQual.h"
#include "TModSed.h"
#include "TModSedCoesivo.h"
#include "TSwelkin.h"
#include "TfrmAnimador.h"
#include "TfrmFiltro.h"
#include "TfrmResconstroiResultTemporais.h"
#include "ToolCommands.h"
#include "Transporte1DAcoplado.h"

#include "MeshEditClose.h"
#include "ShellState.h"
#include "TfrmVisualizaMalha.h"
#include "VistaMalhaHidro.h"
#include "dlgPerfil.h"

namespace corvane {

namespace {

// The non-cohesive sediment model of a station rebuild: built as for a
// verification (not for running) over the rebuild's interval; what the
// rebuild reads of it and the model itself, whose station layout a new
// series takes. A model whose bed data could not be read is refused, so no
// series is rebuilt from missing initial thicknesses.
TSedimentoReconstrucao sedimentoParaReconstrucao(int msdid, double t0, double tFim)
{
    auto m = std::make_shared<TModSed>(nullptr, nullptr, nullptr, msdid, false, t0, tFim, 0.0, true, -1);
    const std::size_t porClasse = m->Malha ? std::size_t(m->Malha->numNos) * std::size_t(m->fNumClasses) : 0;
    if (!m->Malha || !m->fEspLim || m->fCondInicial.size() != porClasse)
        throw ComponentError(m->msgErro().isEmpty()
                                 ? QStringLiteral("Não foi possível ler o modelo de sedimentos %1.").arg(msdid)
                                 : m->msgErro());
    TSedimentoReconstrucao s;
    s.numClasses = m->fNumClasses;
    s.condInicial = m->fCondInicial;
    s.espLim = m->fEspLim->Valor;
    s.fatorMorfologico = m->fFatorAceleracaoMorfologica;
    s.tipoModelo = m->fTipoModelo;
    s.modelo = std::move(m);
    return s;
}

} // namespace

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
    DefineListaNosFronteira([](int malid, std::vector<int32_t>& nos, bool terra, bool aberta) {
        return ListaNosFronteira(malid, nos, terra, aberta);
    });
    DefineModeloSedimentoReconstrucao(
        {sedimentoParaReconstrucao,
         [](ClientDataSet& w, int, const TSedimentoReconstrucao& s) { DefineCamposEstacaoMS(w, *s.modelo); }});
    // A model's build asks about a tide constituent's substitute in a box
    // centred on the model's window.
    DefinePerguntaSubstituicaoMare(
        [](QObject* janela, const QString& texto) { return askYesNoCentred(qobject_cast<QWidget*>(janela), texto); });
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
    // The transport angles of the main menu's data tools ("Gera ângulo para Modelo de Transporte").
    setCalculaAngulosParaModTransporte(
        [](QWidget* janela, int mdhid) { THidro::CalculaAngulosParaModTransporte(janela, mdhid); });
    RegistraModSedAcoplado();
    RegistraSedCoesivoAcoplado();
    // The model windows see their meshes in the mesh view.
    DefineVistaMalhaHidro(CriaVistaMalhaPrograma());
    // Their long tasks show the program's wait window.
    DefineEsperaModelo(CriaEsperaPrograma());
    // Their result tables show in the result window, their graphs in the graph program.
    DefineSaidasResultado(CriaSaidasResultadoPrograma());
    // The mesh form's "Visualizar..." edits the mesh in the mesh view.
    setAlteraMalha(meshview::CriaAlteraMalha(&meshview::TfrmVisualizaMalha::MostraEdicaoMalha,
                                             [] { return DiretorioRascunho(); }));
    // A click on a 1D section in the mesh view shows its profile.
    meshview::TfrmVisualizaMalha::DefineMostraPerfil(
        [](const QString& titulo, const std::vector<QPointF>& pontos) { meshview::MostraDlgPerfil(titulo, pontos); });
}

} // namespace corvane
