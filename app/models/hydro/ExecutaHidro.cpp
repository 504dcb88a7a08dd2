// The hydrodynamic run: set-up in four parts, the time loop, and the end
// sequence that releases the engine however the run ends.
#include "ExecutaHidro.h"

#include "ClientDataSet.h"
#include "DatabaseError.h"
#include "Estacoes.h"
#include "LinhaDaConexao.h"
#include "ModelEngines.h"
#include "ProgramLog.h"
#include "PropagacaoAcoplada.h"
#include "QualidadeAcoplada.h"
#include "SedimentoAcoplado.h"
#include "SharedRoutines.h"
#include "ShellState.h"
#include "TAcopla1D.h"
#include "TCondicaoInterna.h"
#include "TDutosMH.h"
#include "TFronteiraAbertaMH.h"
#include "TFronteiraTerraMH.h"
#include "THidro.h"
#include "TMalha.h"
#include "TSoleirasMH.h"
#include "TdmKqz.h"

#include <QDir>
#include <QThread>

#include <algorithm>
#include <exception>
#include <functional>
#include <limits>

namespace {

size_t tam(int32_t n)
{
    return static_cast<size_t>(n > 0 ? n : 0);
}

template <class T>
void zera(std::vector<T>& v, size_t n)
{
    v.assign(n, T{});
}

template <class T>
void libera(std::vector<T>& v)
{
    std::vector<T>().swap(v);
}

} // namespace

double TempoRestanteEstimado(double decorridoSeg, double tempoFinal, double tempo, double tempoInicial)
{
    const double feito = tempo - tempoInicial;
    if (!(feito > 0))
        return 0;
    return decorridoSeg * (tempoFinal - tempo) / feito;
}

uint32_t THidro::DecorridoMs() const
{
    return TickCount() - ftempoInicioExec;
}

void THidro::Executa()
{
    fLaco = std::make_shared<EstadoLacoHidro>();
    try {
        LacoInicio(); // a failure here (the result folder) leaves to the caller
    } catch (const std::exception& e) {
        // The window still learns that the run is over, or it would show the
        // model as running until it is opened again.
        if (!dynamic_cast<const corvane::EAbort*>(&e)) {
            if (codErro() == 0)
                setCodErro(999);
            EnviaStatus(ModelMessage::Erro, 0, QString::fromUtf8(e.what()), 0, 0, mbYes, -1, true);
        }
        Setexecutando(false);
        fLaco.reset();
        EnviaStatus(ModelMessage::FimExecucao, static_cast<double>(DecorridoMs()), QString(), 0, 0, mbYes, -1, true);
        throw;
    }

    // From here on the window always learns how the run ended: an error
    // (1026 when no check sent it), 1027, then the end sequence with 1025.
    try {
        LacoPreparaArrays();
        LacoResultadosIniciais();
    } catch (const corvane::EAbort&) {
        LacoFalha(QString(), false);
        return;
    } catch (const std::exception& e) {
        LacoFalha(QString::fromUtf8(e.what()), true);
        return;
    }

    try {
        LacoPreparaPassos();
        while (fTempo <= TempoFinalModelo() + 1e-7) {
            if (!LacoPasso())
                break;
        }
    } catch (const corvane::EAbort&) {
        LacoFalha(QString(), false);
        return;
    } catch (const std::exception& e) {
        LacoFalha(QString::fromUtf8(e.what()), false);
        return;
    }
    LacoFim();
}

// A run that stops on an exception: the log line, the clock one step back,
// 1027 and the end sequence. `enviaErro`: tell the window the text first
// (set-up failures that no check reported).
void THidro::LacoFalha(const QString& texto, bool enviaErro)
{
    const QString motivo = texto.isEmpty() ? fmsgErro : texto;
    corvane::addToProgramLog(FormataPonto(QStringLiteral("Tempo: %12.4f - Erro na execução do %s: %s "),
                                          {fTempo, QStringLiteral("Modelo Hidrodinâmico "), motivo}));
    corvane::saveProgramLog(DiretorioLog());
    if (enviaErro) {
        if (codErro() == 0)
            setCodErro(999);
        EnviaStatus(ModelMessage::Erro, 0, motivo, 0, 0, mbYes, -1, true);
    }
    fTempo -= fpassoTempoExec;
    EnviaStatus(ModelMessage::ResultadosParciais, 0, QString(), 0, 0, mbYes, -1, true);
    LacoFim();
}

// Set-up, first part: running flag, coupled times, clock, label, result
// folder and datasets.
void THidro::LacoInicio()
{
    EstadoLacoHidro& L = *fLaco;
    Setexecutando(true);
    // The open boundary's series are read from here on by this thread, on a
    // connection of its own (the window thread read their first samples).
    fFA->LiberaConsultas();
    fNpassos = 0;
    ftempoInicioExec = ftickCountAnterior = TickCount(); // reset again before the first step
    // The coupled models take the model's times; the tide amplitudes are
    // checked last.
    AjustaTemposAcoplados();
    fDuto->LimitaRaioHidraulico();
    fTempo = fTempoInicialSimulacao;

    L.rotulo = QStringLiteral("MH");
    if (fComEfeitoBaroclinico && fMQA)
        L.rotulo += QStringLiteral("+MQA");
    if (fComModSed && fModSed)
        L.rotulo += QStringLiteral("+MSnC");
    if (fComModSed && fModSedCoesivo)
        L.rotulo += QStringLiteral("+MSC");
    if (fIncluiEfeitoOndas == 1 && (fTipoEfeitoOndas & 1))
        L.rotulo += QStringLiteral("+MGO");
    if (fIncluiEfeitoOndas == 1 && (fTipoEfeitoOndas & 2))
        L.rotulo += QStringLiteral("+MPO");
    L.msgExecutando = QStringLiteral("Executando %1").arg(L.rotulo);

    if (TempoInicialModelo() == fTempoInicialSimulacao) {
        if (fContinua)
            fGerouBase = true;
        fContinua = false;
    }
    PreparaDiretorioResultados(fContinua, fTempoInicialSimulacao, ModelMessage::TemposGuardadosMH);
    tblResult = std::make_unique<corvane::ClientDataSet>();
    tblPerfil = std::make_unique<corvane::ClientDataSet>();
    L.camposEspaciais = CamposHidro(fTipoEfeitoOndas != 0);
}

// Set-up, second part: station files and the run's arrays, every node and
// element array of the run born here; the depths are the mesh's until the
// coupled sediment models add their initial bed change.
void THidro::LacoPreparaArrays()
{
    EstadoLacoHidro& L = *fLaco;
    const size_t n = tam(Malha->numNos), nv = n * tam(fNumPontosVertical);
    estacao->SincronizaArquivos(*this, fContinua, fTempoInicialSimulacao, kPrefixoEstacoesHidro2D,
                                fTipoEfeitoOndas != 0 ? DefineCamposEstacaoMHOndas : DefineCamposEstacaoMH);
    if (fModoCalculoPerfil != QLatin1String("NC")) {
        tblVel3D = std::make_unique<corvane::ClientDataSet>();
        tblProfile = std::make_unique<corvane::ClientDataSet>();
        estacao->SincronizaArquivos(*this, fContinua, fTempoInicialSimulacao, kPrefixoEstacoesHidro3D,
                                    DefineCamposEstacaoMH3D);
    }
    for (auto* v :
         {&fUBM, &fDPO, &L.periodo, &L.SXX, &L.SXY, &L.SYY, &L.wmsl, &L.altura, &L.RHO, &L.RHOt0, &L.RHOt1, &L.RHOt2})
        zera(*v, n);
    zera(L.arrebentou, n);
    for (auto* v : {&fU0, &fU2, &fV0, &fV2, &fW0, &L.RHO3D})
        zera(*v, nv);
    for (auto* v : {&L.fluxoVertical, &L.TEMP, &L.areaNos})
        zera(*v, n);
    zera(L.auxElem, tam(Malha->NumElementos));
    zera(L.auxSoleira1, tam(fSoleira->nSoleira));
    zera(L.auxSoleira2, tam(fSoleira->nSoleira));
    zera(L.auxDuto1, tam(fDuto->nDuto));
    zera(L.auxDuto2, tam(fDuto->nDuto));
    modelEngines().marquel.AREANOS(Malha->NumElementos, Malha->numNos, Malha->nos.X.data(), Malha->nos.Y.data(),
                                   L.areaNos.data(), Malha->Elementos.data());
    fH = Malha->nos.Profundidade;
    fH.resize(n, 0.0);
    LacoIniciaSedimentos();
    L.H0 = fH;
    if (fMQA)
        fMQA->ConfiguraExecucao(fContinua, fparamGMRES_MQA.tolConvergencia, fparamGMRES_MQA.tolPermanencia, fSolver,
                                fparamGMRES_MQA.numTermos, fparamGMRES_MQA.ModoIntegracao);
}

// Set-up, third part: boundary angles written back, the initial results of
// a new run, the start messages and the settings of the first steps.
void THidro::LacoResultadosIniciais()
{
    EstadoLacoHidro& L = *fLaco;
    if (!fContinua && !fGerouBase) {
        EnviaMensagem(ModelMessage::GravandoAngulos, 0, 0);
        NaLinhaDaConexaoDoProjeto([this] { GravaAngulosFronteiras(); });
        EnviaMensagem(ModelMessage::AngulosGravados, 0, 0);
        // The coupled transport models were built before the normals were stored.
        if (fMQA)
            fMQA->AdotaAngulosHidro();
        if (fModSedCoesivo)
            fModSedCoesivo->AdotaAngulosHidro();
    }
    LacoIniciaPropagacao();
    LacoIniciaOndas();
    if (!fContinua) {
        if (!fIntResultEspacial.empty() && fIntResultEspacial[0] > 0)
            GravaResultadoEspacial(fTempoInicialSimulacao, fEUV1, fU0, fV0, fUBM, fDPO, L.periodo, L.altura,
                                   L.arrebentou);
        if (fIntResultTemporal > 0)
            GravaResultadoEstacoes(fTempoInicialSimulacao, fEUV1, fU0, fV0, L.altura, fDPO, fUBM, L.periodo);
        EnviaStatus(ModelMessage::ResultadoEspacial, 0, QString(), 0, 0, mbYes, -1, true);
        EnviaMensagem(ModelMessage::ResultadosDisponiveis, 0, 0);
    }
    EnviaMensagem(ModelMessage::InicioExecucao, 0, 0);

    // The first ten steps run with tight tolerances and many terms.
    fParamGMRES.tolConvExec = std::min(fParamGMRES.tolConvergencia, 1e-8);
    fParamGMRES.tolPermExec = std::min(fParamGMRES.tolPermanencia, 1e-12);
    fParamGMRES.numTermosExec = std::max(fParamGMRES.numTermos, 30);
    L.otimizaAtivo = false;

    L.razaoBaciaExterna =
        Malha->AreaBaciaExterna > 0 ? passoTempoModelo() / Malha->AreaBaciaExterna : Malha->AreaBaciaExterna;
    L.comEstruturas = fSoleira->nSoleira > 0 || fDuto->nDuto > 0;
}

// Set-up, fourth part: the coupled quality model's densities, the steps'
// Courant numbers, the clock of the first step and the progress and
// step-control state.
void THidro::LacoPreparaPassos()
{
    EstadoLacoHidro& L = *fLaco;
    Setexecutando(true);
    L.razaoPassoSed = RazaoPassoSedimento();
    LacoIniciaQualidade();
    L.RHOt2 = L.RHOt1 = L.RHOt0 = L.RHO;
    // The steps' Courant numbers: a run that fails before its first step
    // writes no Courant file.
    zera(L.courantElem, tam(Malha->NumElementos));
    fTempo = fTempo + fpassoTempoExec;
    RecuperaVento(fTempo);
    acopla1d->ConfiguraExecucao(fContinua, fParamGMRES.tolConvergencia, fParamGMRES.tolPermanencia, fSolver,
                                fParamGMRES.numTermos);
    fParamGMRES.mudancaPassoTempo = 0;
    L.tempoMPOAcumulado = froteiroMPO ? froteiroMPO->fintTempo() : 0;
    // The 1D models start and hand their first discharges to the land boundary.
    acopla1d->Inicializa(*fFT);
    ftempoInicioExec = ftickCountAnterior = TickCount();
    L.primeiroProgresso = true;
    L.razaoDesempenho = 0;
    const auto pos = std::lower_bound(fPassosTempo.begin(), fPassosTempo.end(), fpassoTempoExec);
    L.indPassoLimite = L.indPassoTeto = static_cast<int32_t>(pos - fPassosTempo.begin());
    // No change of the step yet, so none that the error path could take for
    // an increase to undo.
    findPassoTempoAnt = findPassoTempo;
    L.tempoMudancaPasso = fTempoInicialSimulacao;
    // The start's results are written (or kept, continuing): a step repeated
    // back there does not write them again.
    L.ultimoResultadoEspacial = L.ultimoResultadoEstacoes = fTempoInicialSimulacao;
    fCourantMaximo = std::numeric_limits<double>::max();
    L.solver = fSolver;
    L.metodoSolucao = fParamGMRES.metodoSolucao;
    L.modoIntegracao = fParamGMRES.ModoIntegracao;
}

// The end sequence: final status, the engine and the run's arrays released,
// the element Courant file.
void THidro::LacoFim()
{
    EstadoLacoHidro& L = *fLaco;
    const uint32_t agora = TickCount();
    // The end figures are the whole run's: its wall time over its steps (the
    // running estimate weighs the first step, set-up included, too much).
    if (L.passosRodada > 0)
        fDesempenho = ((agora - ftempoInicioExec) / 1000.0) / L.passosRodada;
    ftickCountAnterior = agora;
    EnviaStatus(ModelMessage::FimExecucao, static_cast<double>(ftickCountAnterior - ftempoInicioExec), QString(), 0, 0,
                mbYes, -1, true);
    Setexecutando(false);

    std::vector<double> courant;
    courant.swap(L.courantElem);
    for (auto* v : {&fH, &fV0, &fV2, &fW0})
        libera(*v);
    if (courant.size() == tam(Malha->NumElementos) && !courant.empty()) {
        const QString pasta = QDir(fDiretorioEstudo).filePath(QStringLiteral("Rascunho"));
        try {
            QDir().mkpath(pasta);
            GravaArquivoCourant(courant);
        } catch (const std::exception& e) {
            corvane::addToProgramLog(QString::fromUtf8(e.what()));
        }
    }
    modelEngines().kelvra.LIBERAMEM();
    if (fModSed)
        fModSed->Finaliza();
    if (fMQA)
        fMQA->Finaliza();
    if (fModSedCoesivo)
        fModSedCoesivo->Finaliza();
    LacoFimOndas();
    fLaco.reset();
}
