// The run of a TModSed: preparation, the time loop of a model run alone,
// one step (boundary, velocity, bed engine, progress, results) and the end.
#include "TModSed.h"

#include "ClientDataSet.h"
#include "DatabaseError.h"
#include "Estacoes.h"
#include "ModelEngines.h"
#include "ProgramLog.h"
#include "SharedRoutines.h"
#include "TADOQueryZv.h"
#include "TMalha.h"
#include "TdmKqz.h"
#include "TimeStepRoutines.h"

#include <cmath>

namespace {

// Rounds to whole milliseconds so that repeated additions do not build up binary error in the
// clock: 0.30000000000000004 becomes 0.3, and the comparisons with result intervals and the
// hydrodynamic time stay exact enough.
double milissegundos(double t)
{
    return std::nearbyint(t * 1000.0) / 1000.0;
}

} // namespace

void TModSed::Inicializa()
{
    fVolumeFronteira = 0;
    // Scaled in place, so Inicializa must run only once on a loaded set of values.
    fCK *= 2.2e-6;
    tblResult = std::make_unique<corvane::ClientDataSet>();
    for (const corvane::FieldDef& f : CamposResultado())
        tblResult->addFieldDef(f.name, f.type, f.size);
    tblPerfil = std::make_unique<corvane::ClientDataSet>();
    ftempoInicioExec = ftickCountAnterior = TickCount();
    fTempo = fTempoInicialSimulacao;
    const double intEsp = intResultEspacial();
    double tR = fTempoInicialSimulacao;
    if (fAcoplado) {
        // The last spatial result time not after the start, counted from the model's start: model
        // start 0, run start 1000 and interval 300 give trunc(3.33) * 300 = 900. Without an
        // interval it is the model's start. RecuperaCondicaoInicial receives it below.
        tR = TempoInicialModelo() +
             (intEsp > 0 ? std::trunc((fTempoInicialSimulacao - TempoInicialModelo()) / intEsp) * intEsp : 0.0);
        fDefasagemInicial = fTempo - tR;
    } else {
        // A run alone counts its result times from its own start: starting at 1000 with interval
        // 300, results fall at 1300, 1600 and so on.
        fDefasagemInicial = -fTempoInicialSimulacao;
    }
    PreparaDiretorioResultados(fContinua, fTempoInicialSimulacao, ModelMessage::TemposGuardados);
    estacao->SincronizaArquivos(*this, fContinua, fTempoInicialSimulacao, kPrefixoEstacoesSedimento,
                                DefineCamposEstacaoMS);

    const std::size_t nn = Malha->numNos;
    const std::size_t nf = fFormula.size(), nc = fNumClasses;
    const bool camadas = fTipoModelo == 0;
    // Type 0 holds its fluxes per node and class; the other types hold them per node and formula.
    fQSX.assign(camadas ? nn * nc : nn * nf, 0.0);
    fQSY.assign(fQSX.size(), 0.0);
    fHCORR.assign(camadas ? nn : nn * nf, 0.0);
    for (std::size_t i = 0; i < nn; ++i) {
        // The initial condition is stored node by node, nc values each. Type 0 sums a node's
        // classes; the other types copy its first class into one block of nn values per formula,
        // so with nn = 100 node 5 of formula 1 is at 105.
        if (camadas) {
            for (std::size_t c = 0; c < nc; ++c)
                fHCORR[i] += fCondInicial[i * nc + c];
        } else if (nc > 0) {
            for (std::size_t f = 0; f < nf; ++f)
                fHCORR[f * nn + i] = fCondInicial[i * nc];
        }
    }
    // A run that begins at the model's start has nothing to continue. The flag must be settled
    // before RecuperaCondicaoInicial and the storing of the start results, which both depend on
    // it.
    if (TempoInicialModelo() == fTempo && fTempo == fTempoInicialSimulacao)
        fContinua = false;
    fAreaNO.assign(nn, 0.0);
    modelEngines().marquel.AREANOS(Malha->NumElementos, Malha->numNos, Malha->nos.X.data(), Malha->nos.Y.data(),
                                   fAreaNO.data(), Malha->Elementos.data());
    RecuperaCondicaoInicial(fContinua, tR);
    EUV1.assign(3 * nn, 0.0);
    // These zeros also give the expected length in ondas() and in the breaking test, so they must
    // have one entry per node before the first step.
    fZeros.assign(nn, 0.0);
    fZerosCurtos.assign(nn, 0);
    fValoresEstacao.assign(CamposEstacao().size(), 0.0);
    Setexecutando(true);
    if (!fContinua && fComCondInicial == 1) {
        if (intEsp > 0) {
            GuardaResultadoEspacial(fTempoInicialSimulacao);
            EnviaStatus(kResultadoEspacialMS, tempoExecucaoDecorrido(), QString(), 1, 0, mbYes, -1, true);
        }
        if (fIntResultTemporal > 0)
            GuardaResultadoEstacao(fTempoInicialSimulacao);
    }
    fFIX.assign(81 * static_cast<std::size_t>(Malha->NumElementos), 0.0);
    fFIY.assign(fFIX.size(), 0.0);
    fDSEmAntes.assign(camadas ? nc * nn : nf * nn, 0.0);
    EnviaMensagem(ModelMessage::ResultadosDisponiveis, 0, 0);
    // From here on fTempo is the time the next step arrives at, not the one it leaves: start 0 and
    // step 60 give 60, the hydrodynamic time at which a coupled run takes its first sediment step.
    fTempo = milissegundos(fTempo + passoTempoModelo());
}

// The wave quantities of the step, or zeros where the field holds none.
const std::vector<double>& TModSed::ondas(const std::vector<double>& v) const
{
    // Judged by length alone, so an empty array also gives zeros. The result is a reference: v
    // must outlive its use.
    return v.size() == fZeros.size() ? v : fZeros;
}

// The level and velocity the engine takes. A velocity read at one level or
// depth is raised to the depth-averaged speed where that is larger (the
// 0.001 m/s keeps a still node finite).
void TModSed::preparaVelocidade()
{
    const std::size_t nn = Malha->numNos;
    const std::vector<double>& h = ondas(cv->elev());
    const std::vector<double>& u = ondas(cv->u());
    const std::vector<double>& v = ondas(cv->v());
    for (std::size_t i = 0; i < nn; ++i) {
        EUV1[3 * i] = h[i];
        EUV1[3 * i + 1] = u[i];
        EUV1[3 * i + 2] = v[i];
    }
    if (!cvMedio)
        return;
    const std::vector<double>& um = ondas(cvMedio->u());
    const std::vector<double>& vm = ondas(cvMedio->v());
    for (std::size_t i = 0; i < nn; ++i) {
        const double a = std::hypot(u[i], v[i]);
        const double b = std::hypot(um[i], vm[i]);
        // The direction stays that of u and v; only the speed changes. With (0.3, 0.4) and a mean
        // speed of 1.0, f = 1 / 0.501 = 1.996 and the speed becomes about 0.998. A node with zero
        // u and v stays at zero whatever the mean.
        if (b > a) {
            const double f = b / (a + 0.001);
            EUV1[3 * i + 1] = u[i] * f;
            EUV1[3 * i + 2] = v[i] * f;
        }
    }
}

void TModSed::ExecutaUmPassoTempo(int comOndas, double indArreb, const std::vector<double>& UBM,
                                  const std::vector<double>& DPO, const std::vector<double>& tp,
                                  const std::vector<int16_t>& arrebentou)
{
    Front->Recupera(*this, fTempo);
    preparaVelocidade();
    // True when the clock stands one step past the start: start 1000, step 60 and fTempo 1060
    // leave a difference of 0. The tolerance absorbs the millisecond rounding.
    const int primeiro = std::fabs(fTempo - fpassoTempoExec - fTempoInicialSimulacao) < 1e-5 ? 1 : 0;
    const std::vector<int16_t>& arreb = arrebentou.size() == fZerosCurtos.size() ? arrebentou : fZerosCurtos;
    if (fTipoModelo == 0)
        chamaSedicamada(comOndas, indArreb, ondas(UBM), ondas(DPO), ondas(tp), arreb, primeiro);
    else
        chamaSediunico(comOndas, indArreb, ondas(UBM), ondas(DPO), ondas(tp), arreb, primeiro);
    relataProgresso(primeiro == 1);
    const double t = fTempo + fDefasagemInicial;
    if (intResultEspacial() > 0 && EhMultiplo(t, intResultEspacial())) {
        GuardaResultadoEspacial(fTempo);
        EnviaStatus(kResultadoEspacialMS, tempoExecucaoDecorrido(), QString(), 1, 0, mbYes, -1, true);
    }
    if (estacao->qtd > 0 && fIntResultTemporal > 0 && EhMultiplo(t, fIntResultTemporal))
        GuardaResultadoEstacao(fTempo);
    // Advanced last, because the boundary, the engine call, the progress report and the stored
    // results all belong to the time just reached.
    fTempo = milissegundos(fTempo + fpassoTempoExec);
}

// At most one report every 5 s (and one on the first step, which also
// writes the results of the start when no continuation condition did).
void TModSed::relataProgresso(bool primeiroPasso)
{
    // Unsigned subtraction keeps the elapsed time right when the tick counter wraps round to zero.
    const uint32_t agora = TickCount();
    const uint32_t d = agora - ftickCountAnterior;
    if (d <= 5000 && !primeiroPasso) {
        ++fNpassos;
        return;
    }
    const double s = d * 0.001;
    ftickCountAnterior = agora;
    // Seconds per step, smoothed with 0.8 for the newest average: a former 1.0 and 6 s over 3
    // steps give 0.2 + 0.8 * 2 = 1.8. The first step has no former value and takes its time whole.
    fDesempenho = primeiroPasso ? s : 0.2 * fDesempenho + 0.8 * s / std::max(fNpassos, 1);
    if (fComCondInicial == 0 && primeiroPasso && !fContinua) {
        const double t0 = fTempo - fpassoTempoExec;
        GuardaResultadoEspacial(t0);
        EnviaStatus(kResultadoEspacialMS, tempoExecucaoDecorrido(), QString(), 1, 0, mbYes, t0, true);
        EnviaMensagem(ModelMessage::ResultadosDisponiveis, 0, 0);
        GuardaResultadoEstacao(t0);
        EnviaMensagem(ModelMessage::ResultadosDisponiveis, 0, 0);
    }
    if (!fAcoplado) {
        // Steps left times seconds per step: 3600 s to simulate with step 60 at 2 s each leaves
        // 120 s.
        fTempoRestante = (fTempoFinalSimulacao - fTempo) * fDesempenho / fpassoTempoExec;
        EnviaStatus(ModelMessage::Progresso, tempoExecucaoDecorrido(),
                    QStringLiteral("Executando o %1").arg(kNomeModSed), 1, 0, mbYes, -1, true);
    }
    // Starts at 1 to count the step that will make the next report: two silent steps raise it to
    // 3, and the third step divides by 3.
    fNpassos = 1;
}

// The velocity field (and, through it, the waves) at `tempo`; comMedio:
// the depth-averaged field of a 3D reader too.
void TModSed::passoDoCampo(double tempo, bool comMedio)
{
    const TMalha& m = *Malha;
    for (TCampoVelocidade* r : {cv.get(), comMedio ? cvMedio.get() : nullptr}) {
        if (!r)
            continue;
        QString msg;
        // The reader's text is kept in fmsgErro because Executa logs that field when a silent
        // EAbort ends the loop.
        if (!r->RecuperaCV(*this, tempo, fpassoTempoExec, false, false, m.nos.Profundidade, m.nos.Rugosidade, msg)) {
            fmsgErro = msg;
            EnviaStatus(kErroModSed, 0, fmsgErro, 0, 0, mbYes, -1, true);
        }
    }
}

void TModSed::Executa()
{
    if (!fAcoplado)
        EnviaMensagem(ModelMessage::InicioExecucao, 0, 0);
    // Separates a failed preparation from a failed step: the loop is skipped, but the closing
    // messages and Finaliza still run.
    bool iniciado = false;
    try {
        Inicializa();
        iniciado = true;
    } catch (const corvane::EAbort&) {
    } catch (const std::exception& e) {
        fmsgErro = QString::fromUtf8(e.what());
        EnviaStatus(ModelMessage::Erro, 0, fmsgErro, 0, 0, mbYes, -1, true);
    }
    if (iniciado) {
        try {
            // Only the main reader is taken to the start time; the loop then reads both for each
            // step before using them.
            passoDoCampo(fTempoInicialSimulacao, false);
            // The margin keeps the last step when the clock and the final time differ by rounding.
            while (fTempo <= TempoFinalModelo() + 1e-7) {
                passoDoCampo(fTempo, true);
                ExecutaUmPassoTempo(cv->IncluiEfeitoOndas(), fIndArreb, cv->UBM(), cv->DPO(), cv->tp(),
                                    cv->arrebentou());
                // Tested after the step, so a stop request lets the current step finish and store
                // its results.
                if (!executando())
                    break;
                EntrePassos();
            }
        } catch (const std::exception& e) {
            const QString motivo = dynamic_cast<const corvane::EAbort*>(&e) ? fmsgErro : QString::fromUtf8(e.what());
            corvane::addToProgramLog(FormataPonto(QStringLiteral("Tempo: %12.4f - Erro na execução do %s: %s "),
                                                  {fTempo, kNomeModSed, motivo}));
            if (dmKqz)
                dmKqz->SalvaLog();
            // The clock pointed at the step that failed; going back one step gives the last
            // completed time, 120 for a failure at 180 with step 60.
            fTempo -= fpassoTempoExec;
            EnviaStatus(ModelMessage::ResultadosParciais, 0, QString(), 0, 0, mbYes, -1, true);
        }
    }
    if (!fAcoplado) {
        const uint32_t agora = TickCount();
        ftickCountAnterior = agora;
        const double passos = (fTempoFinalSimulacao - fTempoInicialSimulacao) / fpassoTempoExec;
        fDesempenho = passos > 0 ? (agora - ftempoInicioExec) / 1000.0 / passos : 0;
        EnviaStatus(ModelMessage::FimExecucao, static_cast<double>(agora - ftempoInicioExec), QString(), 0, 0, mbYes,
                    -1, true);
    }
    Setexecutando(false);
    Finaliza();
}

void TModSed::AbsorveCampoVelocidade(const THidroVista& kelvra)
{
    // Both readers take the same field and depths from the running model. This replaces
    // passoDoCampo when the hydrodynamic model drives the steps, and must come before
    // ExecutaUmPassoTempo, which copies the field into EUV1.
    cv->AbsorveDados(kelvra, kelvra.fH(), true, false);
    if (cvMedio)
        cvMedio->AbsorveDados(kelvra, kelvra.fH(), true, false);
}

void TModSed::Finaliza()
{
    // The engine's memory is released by the entry point matching the model type, and only if the
    // library provides it. The input arrays are emptied too, so another run needs them loaded
    // again.
    const corvane::TolvikBinding& t = modelEngines().tolvik;
    if (fTipoModelo == 0) {
        if (t.LIBMEMMS)
            t.LIBMEMMS();
    } else if (t.LIBMEMMSM) {
        t.LIBMEMMSM();
    }
    for (std::vector<double>* a : {&fAreaNO, &EUV1, &SE0m, &fQSX, &fQSY, &fDSEm, &fFracaoSed, &fHCORR, &fCondInicial,
                                   &fDiametroSed, &fTolerancia, &fMASSAESPSED, &fPorosidade})
        a->clear();
    fFormula.clear();
    fNosComFundo.clear();
    fNomeSed.clear();
    fNosNulos.clear();
}

// The new final time goes to the row as a bound value.
void TModSed::AlteraTempoFinal(double t)
{
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("UPDATE MODELOSEDIMENTO SET MSDTempoFinal=:TEMPOFINAL WHERE MSDID=:MSDID"));
    q.SetParam(QStringLiteral("TEMPOFINAL"), t, ftFloat);
    q.SetParam(QStringLiteral("MSDID"), fMSDID, ftInteger);
    q.ExecSQL();
    // Set after the update, so an exception from the database leaves the value in memory as it
    // was.
    fTempoFinalModelo = t;
}
