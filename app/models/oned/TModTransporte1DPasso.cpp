// The run of a 1D transport model: the loop of a model that runs alone, the
// single step (one SORVELMC call per active substance), the engine's codes,
// progress and the "MQU" and "E1Q" files; the release of the engine.
#include "TModTransporte1D.h"

#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "Estacoes.h"
#include "ModelEngines.h"
#include "ProgramLog.h"
#include "TdmKqz.h"
#include "TimeStepRoutines.h"

#include <algorithm>
#include <cmath>

namespace {

const QString kNomeEuleriano = QStringLiteral("Modelo de Transporte Euleriano 1D");
const QString kNomeMQA = QStringLiteral("Modelo de Qualidade de Água");

} // namespace

// The arguments of SORVELMC that stay for the whole run, in the engine's
// order; the per-substance boundary arrays and the step's values are set at
// each call.
void TModTransporte1D::montaArgumentos()
{
    // fArgs keeps raw addresses taken from these containers, not copies of their contents. A
    // container that is resized or given a new buffer later leaves its pointer dangling, so this
    // has to run again before the next engine call. Plain numbers such as fT90 are copied, so a
    // later change to the member does not reach the engine either.
    const TSecoes& S = *Secoes();
    const TMalha1D& malha = fKelvra->Malha();
    SorvelSorvelmcArgs& a = fArgs;
    // 1-7 chainage, (boundaries per call), constant dispersion, profile points
    a.fX = S.fX.data();
    a.fBeta = fDifusao->fBeta.data();
    a.fDistancia = S.fDistancia.data();
    a.fProfundidade = S.fProfundidade.data();
    a.fRugosidade = S.fRugosidade.data();
    // 8-15 concentrations, (lateral values per call), lateral inflows, transition times
    a.fcc2 = fcc2.data();
    a.fcc1 = fcc1.data();
    a.fCC0 = fCC0.data();
    a.fVazaoLatOld = fVazaoLatOld.data();
    a.fVazaoLat = fVazaoLat.data();
    a.fTempoTransicao = fTempoTransicao.data();
    // 16-25 previous hydrodynamics (the current ones per step)
    a.fEOld = fEOld.data();
    a.fUOld = fUOld.data();
    a.fQOld = fQOld.data();
    a.fAOld = fAOld.data();
    a.fRaioHidOld = fRaioHidOld.data();
    // 26-33 engine work arrays
    a._D1 = _D1.data();
    a._D = _D.data();
    a._T0Rio = _T0Rio.data();
    a._T0Mar = _T0Mar.data();
    a._C0Rio = _C0Rio.data();
    a._C0Mar = _C0Mar.data();
    a._dfidx = _dfidx.data();
    a._d2fidx2 = _d2fidx2.data();
    // 34-43 network and substances
    a.fJ1 = S.fJ1.data();
    a.fJ2 = S.fJ2.data();
    a.fJ3 = S.fJ3.data();
    a.fTipo = S.fTipo.data();
    a.fCon1 = S.fCon1.data();
    a.fCon2 = S.fCon2.data();
    a.fPerfil = S.fPerfil.data();
    a.fPerfilInic = S.fPerfilInic.data();
    a.fISubst = fISubst.data();
    a.fPosicaoSubst = fPosicaoSubst.data();
    // 44-49 (time and bounds per call), end of the simulation, T90
    a.fTempoFinalSimulacao = fTempoFinalSimulacao;
    a.fT90 = fT90;
    // 50-87 kinetic constants
    a.fAlfa2 = fAlfa2;
    a.fAlfa3 = fAlfa3;
    a.fBeta1 = fBeta1;
    a.fCalibraBeta1 = fCalibraBeta1;
    a.fBeta2 = fBeta2;
    a.fBETA3 = fBETA3;
    a.fBETA4 = fBETA4;
    a.fBETA5 = fBETA5;
    a.fBETA6 = fBETA6;
    a.fGAMA1 = fGAMA1;
    a.fEta1 = fEta1;
    a.fEta2 = fEta2;
    a.fEta3 = fEta3;
    a.fEta4 = fEta4;
    a.fEta5 = fEta5;
    a.fEta6 = fEta6;
    a.fCont3 = fCont3;
    a.fCont5 = fCont5;
    a.fCont6 = fCont6;
    a.fCont7 = fCont7;
    a.fCont8 = fCont8;
    a.fCont10 = fCont10;
    a.fCont11 = fCont11;
    a.fCont12 = fCont12;
    a.fCont13 = fCont13;
    a.fCont14 = fCont14;
    a.fCont16 = fCont16;
    a.fCont18 = fCont18;
    a.fCont15Max = fCont15Max;
    a.fCont15Min = fCont15Min;
    a.fCont17Max = fCont17Max;
    a.fCont17Min = fCont17Min;
    a.fFON = fFON;
    a.fFOP = fFOP;
    a.fAKsn = fAKsn;
    a.faKsp = faKsp;
    a.fAKUN = fAKUN;
    a.fAKUP = fAKUP;
    // 88-104 start hour, Peclet, dispersion scale, density, light, meteorology, place
    a.fhora = fhora;
    // An empty Péclet number would go in as 0; verificaResultados refuses an empty one with code
    // 62.
    a.fNumPeclet = fNumPeclet.value_or(0.0);
    a.fALFA = fDifusao->fALFA;
    a.fmassaEspAgua = malha.massaEspAgua();
    a.fRIs = fRIs;
    a.fTMINAR = fTMINAR;
    a.fTMAXAR = fTMAXAR;
    a.fFDN = fFDN;
    a.fTEMP1 = fTEMP1;
    a.fTEMP2 = fTEMP2;
    a.fTEMP3 = fTEMP3;
    a.fLongitude = malha.Local().Longitude();
    a.fLatitude = malha.Local().Latitude();
    a.fAltitude = malha.Local().Altitude();
    // 105-107 (tolerances per call), filter strength
    a.fForcaFiltro = fForcaFiltro;
    // 108-123 (substance per call), counts, start date, switches
    a.fNSubAtivas = fNSubAtivas;
    a.fNColunas = 12;
    a.fNSecoes = S.NumSecoes();
    a.fNPontos = S.numPontos();
    a.fdia = fdia;
    a.fmes = fmes;
    a.fano = fano;
    a.fTipoRadiacaoSolar = fTipoRadiacaoSolar;
    a.fNCT = fNCT;
    a.fTipoMet = fTipoLeituraMet;
    a.fModo = fDifusao->fModo;
    a.fTipoEquacao = fDifusao->fTipoEquacao;
    a.fnFiltro = fnFiltro;
}

// Completes fArgs for one active substance and calls the engine; montaArgumentos must have filled
// the rest. i is a position in fISubst and indexes the boundary arrays, while the bounds are
// indexed by substance code, so the two must not be swapped.
void TModTransporte1D::chamaMotor(int i, int32_t primeiro, double R, double Ta, double Ur)
{
    const auto ui = static_cast<std::size_t>(i);
    const int32_t c = fISubst[ui];
    // Codes start at 1 and slots at 0, so code 3 reads fCmin[2]. Code 13 uses slot 0, the one
    // verificaLimites checks for a model of kind 0.
    const std::size_t sb = c == 13 ? 0 : static_cast<std::size_t>(c - 1);
    SorvelSorvelmcArgs& a = fArgs;
    a.fValorMontante = fFrontMontante->fValor[ui].data();
    a.fValorAberta = fFrontAberta->fValor[ui].data();
    a.fValorLatOld = fValorLatOld[ui].data();
    a.fValorLat = fFrontLateral->fValor[ui].data();
    // Taken from cv at each call, so the addresses stay right if cv changes its buffers between
    // steps.
    a.fE = cv->E().data();
    a.fU = cv->u().data();
    a.fQ = cv->q().data();
    a.fA = cv->a().data();
    a.fRaioHid = cv->RH().data();
    a.fTempo = fTempo;
    a.fpassoTempoExec = fpassoTempoExec;
    a.fCmin = fCmin[sb];
    a.fCmax = fCmax[sb].value_or(0.0);
    a.fRadiacao = R;
    a.fTempAr = Ta;
    a.fUmidade = Ur;
    // examinaMotor may alter these execution values between steps, which is why they are passed
    // here and not once in montaArgumentos.
    a.tolConvExec = fParamGMRES.tolConvExec;
    a.tolPermExec = fParamGMRES.tolPermExec;
    a.fSubst = c;
    a.numTermosExec = fParamGMRES.numTermosExec;
    a.primeiroPasso = primeiro;
    // The engine reports through these two addresses; examinaMotor decides from them whether the
    // run goes on.
    a.codErro = &fCodMotor;
    a.status = &fStatusMotor;
    a.callWith(modelEngines().sorvel.SORVELMC);
}

// The lateral inflows of the hydrodynamic model at this step, once for all
// the substances: the previous step's become the old ones.
void TModTransporte1D::atualizaVazoesLaterais()
{
    // Inflows are refreshed for kind 2 alone; for another kind fVazaoLat and fVazaoLatOld keep
    // what they hold.
    TVazaoLateral& lat = fKelvra->VazaoLateral();
    if (lat.tipo() != 2)
        return;
    // A coupled run uses the flows the hydrodynamic model holds at the moment; a run on its own
    // has to fetch those of fTempo first.
    if (!fAcoplado)
        lat.Recupera(fTempo);
    for (int j = 0; j < lat.numInf(); ++j) {
        const int p = lat.pos()[static_cast<std::size_t>(j)];
        // A negative position means the inflow has no section, and as an index it would fall
        // outside the arrays.
        if (p < 0)
            continue;
        const auto up = static_cast<std::size_t>(p);
        // The present value must be saved before the next line overwrites it. The sign is turned
        // on the way in: a Vazao of 2.5 is stored as -2.5.
        fVazaoLatOld[up] = fVazaoLat[up];
        fVazaoLat[up] = -lat.Vazao()[static_cast<std::size_t>(j)];
    }
}

void TModTransporte1D::registraLog(const QString& texto) const
{
    corvane::addToProgramLog(texto);
    if (dmKqz)
        dmKqz->SalvaLog();
}

// An error code ends the run; otherwise the status tunes the GMRES settings for the next steps,
// warns, or asks the user. Clearing fExecutando is enough to stop, because the loop in Executa
// tests it after each step.
void TModTransporte1D::examinaMotor(double t)
{
    if (fCodMotor != SORVEL_OK) {
        fExecutando = false;
        // For negative dispersion the status carries the node number shown in the message.
        erroExecucao(fCodMotor == SORVEL_NEGATIVE_DISPERSION
                         ? QStringLiteral("Difusividade negativa no nó %1.").arg(fStatusMotor)
                         : QStringLiteral("Erro no pré-condicionador."),
                     fCodMotor);
        return;
    }
    TParamGMRES& p = fParamGMRES;
    switch (fStatusMotor) {
    case SORVEL_GMRES_ITERATIONS:
        registraLog(QString::asprintf("Tempo: %12.4f - ", t) + TipoModelo() +
                    QStringLiteral(" O solver iteragiu muitas vezes. "));
        // Gives the solver two more terms from the next call on, until 64 is reached: 20 becomes
        // 22, 62 becomes 64 and then stays.
        if (p.numTermosExec < 64)
            p.numTermosExec += 2;
        break;
    case SORVEL_GMRES_WORKSPACE:
        EnviaStatus(ModelMessage::Aviso, 0, QStringLiteral("Não tem espaço suficiente para o solver iterativo."), 0, 0,
                    mbYes, -1, true);
        break;
    case SORVEL_GMRES_BREAKDOWN:
        // The answer becomes fExecutando, so a refusal ends the run after this step.
        fExecutando = EnviaStatus(ModelMessage::Pergunta, 0, QStringLiteral("GMRES entrando em colapso. Continua?"), 0,
                                  0, mbYes, -1, true);
        break;
    default:
        // At the tenth step the configured GMRES values replace those in use. With a start of 0
        // and a step of 30 that is t = 300; nearbyint absorbs the rounding error of the division,
        // and the test on fpassoTempoExec keeps it from dividing by zero.
        if (fStatusMotor <= 0 && fpassoTempoExec > 0 &&
            std::nearbyint((t - fTempoInicialSimulacao) / fpassoTempoExec) == 10) {
            p.numTermosExec = p.numTermos;
            p.tolConvExec = p.tolConvergencia;
            p.tolPermExec = p.tolPermanencia;
        }
        break;
    }
}

void TModTransporte1D::progresso(bool primeiro, double t)
{
    const uint32_t agora = TickCount();
    // Unsigned subtraction gives the right difference even when the tick counter wraps around
    // between the two readings.
    const uint32_t d = agora - ftickCountAnterior;
    // Up to 5000 ticks after the last report a step is merely counted; the first step is let
    // through at once.
    if (d <= 5000 && !primeiro) {
        ++fNpassos;
        return;
    }
    const double G = d / 1000.0;
    ftickCountAnterior = agora;
    // Seconds per step, weighted towards the latest stretch: with 0.5 so far and 10 steps in 6 s,
    // 0.2 * 0.5 + 0.8 * 0.6 gives 0.58. The first step has no earlier figure to blend, and a count
    // of 0 would divide by zero.
    fDesempenho = primeiro || fNpassos == 0 ? G : 0.2 * fDesempenho + 0.8 * G / fNpassos;
    if (!fAcoplado && !fKelvra->acoplado2D()) {
        // Seconds per step times the steps left: 0.58 with 100 steps to go gives 58.
        fTempoRestante = fpassoTempoExec > 0 ? fDesempenho * (fTempoFinalSimulacao - t) / fpassoTempoExec : 0;
        if (!facoplado2D)
            EnviaStatus(ModelMessage::Progresso, static_cast<double>(ftickCountAnterior - ftempoInicioExec),
                        QStringLiteral("Executando o %1").arg(kNomeMQA), 1, 0, mbYes, -1, true);
    }
    // Starts at 1, not 0, because the step that makes the next report returns no early count of
    // its own.
    fNpassos = 1;
}

void TModTransporte1D::passo(const TAcoplamento1D* acp, const double* conc, int numNos)
{
    const double t = fTempo, dt = fpassoTempoExec;
    // fTempo is the end of the step being computed, so the first step has t equal to the start
    // plus dt. With a start of 0 and dt of 0.5, t = 0.5 gives 1 and t = 1.0 gives 0.
    const int32_t primeiro = std::fabs(t - dt - fTempoInicialSimulacao) < 1e-5 ? 1 : 0;
    double R = 0, Ta = 0, Ur = 0;
    if (fTipoLeituraMet == 2) {
        fRadTempArUmd->getValor(t, R, 1);
        fRadTempArUmd->getValor(t, Ta, 2);
        fRadTempArUmd->getValor(t, Ur, 3);
    }
    if (fAcoplado) {
        cv->AbsorveDados(*fKelvra);
    } else {
        QString msg;
        if (!cv->Recupera(*this, t, dt, msg)) {
            // Stale hydrodynamics would give wrong concentrations: stop.
            fExecutando = false;
            erroExecucao(msg, 1);
            return;
        }
    }
    // Stays outside the substance loop: a second call in the same step would overwrite the old
    // flows with the current ones.
    atualizaVazoesLaterais();
    for (std::size_t i = 0; i < fISubst.size(); ++i) {
        const int s = fISubst[i] - 1;
        if (fFrontLateral->fTipoDist[i] == TFronteiraMT1D::Variavel) {
            // The engine gets the lateral values of both ends of the step, so the old ones are
            // kept before Recupera replaces them. Values that do not vary need this copy just
            // once, at the first step.
            fValorLatOld[i] = fFrontLateral->fValor[i];
            fFrontLateral->Recupera(*this, t, s);
        } else if (primeiro) {
            fValorLatOld[i] = fFrontLateral->fValor[i];
        }
        if (fFrontMontante->fTipoDist[i] == TFronteiraMT1D::Variavel)
            fFrontMontante->Recupera(*this, t, s);
        // Unlike the upstream test, this one lets through every kind but the permanent one, so a
        // boundary coupled to a 2D model is also refreshed, from acp and conc.
        if (fFrontAberta->fTipoDist[i] != TFronteiraMT1D::Permanente)
            fFrontAberta->Recupera(*this, t, s, acp, conc, numNos);
        chamaMotor(static_cast<int>(i), primeiro, R, Ta, Ur);
    }
    copiaHidrodinamica();
    examinaMotor(t);
    progresso(primeiro == 1, t);
    const double I = fIntResultEspacial[0];
    // The offset shifts the output instants: with an interval of 3600 and an offset of 600, the
    // first result falls at t = 3000.
    if (I > 0 && EhMultiplo(t + fDefasagemInicial, I)) {
        GuardaResultadoEspacial(t);
        EnviaStatus(MensagemMT1D::ResultadoEspacial, static_cast<double>(TickCount() - ftempoInicioExec), QString(), 1,
                    0, mbYes, -1, true);
        if (!fAcoplado)
            EnviaMensagem(ModelMessage::ResultadosDisponiveis, 0, 0);
    }
    if (fIntResultTemporal > 0 && fEstacao->qtd > 0 && EhMultiplo(t + fDefasagemInicial, fIntResultTemporal))
        GuardaResultadoEstacao(t);
}

void TModTransporte1D::ExecutaUmPassoTempo(const TAcoplamento1D* acp, const double* conc, int numNos)
{
    passo(acp, conc, numNos);
    // Rounding to three decimals stops binary error from piling up over many steps, which would
    // upset the comparisons with the final time and the output intervals. The clock thus has a
    // resolution of 0.001.
    fTempo = RoundHalfEven((fTempo + passoTempoModelo()) * 1000.0) / 1000.0;
}

void TModTransporte1D::Executa()
{
    const bool sozinho = !fAcoplado && !(fKelvra && fKelvra->acoplado2D());
    if (sozinho)
        EnviaMensagem(ModelMessage::InicioExecucao, 0, 0);
    // The elapsed time of a run that fails to start counts from here.
    ftempoInicioExec = ftickCountAnterior = TickCount();
    try {
        if (!fKelvra)
            throw std::runtime_error("O modelo hidrodinâmico é de preenchimento obrigatório.");
        Inicializa();
        if (fExecutando) {
            // Restarted so that the time spent in Inicializa does not count as run time.
            ftempoInicioExec = ftickCountAnterior = TickCount();
            // The margin keeps the last step when fTempo lands a hair above the final time.
            while (fTempo <= fTempoFinalSimulacao + 1e-5) {
                ExecutaUmPassoTempo();
                EntrePassos();
                if (!fExecutando)
                    break;
            }
        }
    } catch (const corvane::EAbort&) {
        // A failed check: its message has gone to the window.
    } catch (const std::exception& e) {
        // The window shows the box; the worker only reports.
        erroExecucao(QString::asprintf("Tempo: %12.4f - ", fTempo) +
                         QStringLiteral("Erro na execução do %1: %2 ").arg(kNomeEuleriano, QString::fromUtf8(e.what())),
                     20);
        setCodErro(20);
    }
    if (sozinho) {
        // The mean over the planned steps replaces the smoothed figure: 120000 ticks for 1000
        // steps give 0.12 s per step.
        ftickCountAnterior = TickCount();
        const double passos =
            fpassoTempoExec > 0 ? (fTempoFinalSimulacao - fTempoInicialSimulacao) / fpassoTempoExec : 0;
        const double decorrido = static_cast<double>(ftickCountAnterior - ftempoInicioExec);
        fDesempenho = passos > 0 ? decorrido / 1000.0 / passos : 0;
        EnviaStatus(ModelMessage::FimExecucao, decorrido, QString(), 0, 0, mbYes, -1, true);
    }
    // Reached after a normal end and after either handler above, so the engine is released in
    // those cases too.
    fExecutando = false;
    liberaMotor();
}

void TModTransporte1D::GuardaResultadoEspacial(double tempo)
{
    const auto N = static_cast<std::size_t>(NumSecoes());
    for (std::size_t i = 0; i < N; ++i) {
        if (fTipoModelo == 0) {
            tblResult.setFloatAt(i, 1, fCC0[i]);
            continue;
        }
        // fCC0 holds one block of N sections per substance code, so code c at section i sits at (c
        // - 1) * N + i: with N = 100, code 3 at section 5 is element 205. Codes 1 and 2 have fixed
        // columns; the others follow in fISubst order from column 3.
        tblResult.setFloatAt(i, 1, fCC0[i]);
        tblResult.setFloatAt(i, 2, fCC0[N + i]);
        int col = 3;
        for (int32_t c : fISubst)
            if (c != 1 && c != 2)
                tblResult.setFloatAt(i, col++, fCC0[static_cast<std::size_t>(c - 1) * N + i]);
    }
    tblResult.saveToFile(ArquivoResultado(fPrefixoArq[0], tempo));
}

void TModTransporte1D::GuardaResultadoEstacao(double tempo)
{
    const auto N = static_cast<std::size_t>(NumSecoes());
    const QString dir = DiretorioResultados();
    for (int k = 0; k < fEstacao->qtd; ++k) {
        // A station without a section is skipped here; verificaDados reports it with code 52.
        const int pos = fPosEstacao[static_cast<std::size_t>(k)];
        if (pos < 0)
            continue;
        const auto p = static_cast<std::size_t>(pos);
        int col = 0;
        tblPerfil.setFloatAt(0, col++, fCC0[p]);
        if (fTipoModelo != 0) {
            tblPerfil.setFloatAt(0, col++, fCC0[N + p]);
            for (int32_t c : fISubst)
                if (c != 1 && c != 2)
                    tblPerfil.setFloatAt(0, col++, fCC0[static_cast<std::size_t>(c - 1) * N + p]);
        }
        // The time goes in the last column, as a whole number of thousandths: 12.5 is written as
        // 12500.
        tblPerfil.setFloatAt(0, col, RoundHalfEven(tempo * 1000.0));
        tblPerfil.appendToFile(
            dir + QLatin1Char('/') +
            NomeArquivoSerieEstacao(kPrefixoEstacoesTransporte1D, fEstacao->numero[static_cast<std::size_t>(k)]));
    }
}

void TModTransporte1D::liberaMotor()
{
    if (!fTrava)
        return;
    // The engine's memory is freed while fTrava is still held; resetting it first would let go of
    // the engine too early. A second call finds fTrava empty and does nothing.
    if (modelEngines().sorvel.LIBMEMSORVEL)
        modelEngines().sorvel.LIBMEMSORVEL();
    fTrava.reset();
}
