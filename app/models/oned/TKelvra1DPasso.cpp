// The run of a 1D hydrodynamic model: the loop of a model that runs alone,
// the single step that the loop and the coupled 2DH model call, the engine
// call and the result files.
#include "TKelvra1D.h"

#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "Estacoes.h"
#include "ModelEngines.h"
#include "ProgramLog.h"
#include "TdmKqz.h"
#include "TimeStepRoutines.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

const QString kNomeModelo = QStringLiteral("Modelo Hidrodinâmico 1D");

[[noreturn]] void falha(const QString& texto)
{
    throw std::runtime_error(texto.toStdString());
}

} // namespace

// The arguments of PRADUNMC, in the engine's order; the arrays never move
// during a run, so only the step's own values change per call.
void TKelvra1D::montaArgumentos()
{
    const TSecoes& s = fMalha->secao();
    const TFrontAbertaPradun& fa = *fFrontAberta;
    PradunPradunmcArgs& a = fArgs;
    // 1-6 sizes, filter switches, first-step flag (per step)
    a.NumSecoes = s.NumSecoes();
    a.ns1 = fa.ns1;
    a.NumPontos = s.numPontos();
    a.fFiltroElev = fFiltroElev;
    a.fFiltroVazao = fFiltroVazao;
    a.primeiroPasso = 0;
    // 7-13 gravity, step, time (per step), tolerances, filter weights
    a.fConstGravidade = fMalha->Local().CteGravidade();
    a.fpassoTempoExec = fpassoTempoExec;
    a.fTempo = fTempo;
    a.tolConvExec = fParamGMRES.tolConvExec;
    a.tolPermExec = fParamGMRES.tolPermExec;
    a.fForcaFiltroElev = fForcaFiltroElev;
    a.fForcaFiltroVazao = fForcaFiltroVazao;
    // 14-22 stencils, kinds, profiles, open-boundary sections, junction links
    a.fJ1 = s.fJ1.data();
    a.fJ2 = s.fJ2.data();
    a.fJ3 = s.fJ3.data();
    a.fTipo = s.fTipo.data();
    a.fPerfil = s.fPerfil.data();
    a.fPerfilInic = s.fPerfilInic.data();
    a.is1 = fa.is1.data();
    a.fCon1 = s.fCon1.data();
    a.fCon2 = s.fCon2.data();
    // 23-26 distances and profile points
    a.fX = s.fX.data();
    a.fRugosidade = s.fRugosidade.data();
    a.fDistancia = s.fDistancia.data();
    a.fProfundidade = s.fProfundidade.data();
    // 27-31 lateral inflows, boundary levels, upstream discharges and slopes
    a.QL = QL.data();
    a.QLF = QLF.data();
    a.elev = fa.elev.data();
    a.qf = qf.data();
    a.tmf = tmf.data();
    // 32-40 state
    a.EA = fEA.data();
    a.E1 = fE1.data();
    a.EF = fEF.data();
    a.UA = fUA.data();
    a.u = fu.data();
    a.UF = fUF.data();
    a.VAZFIL = fVAZFIL.data();
    a.AHF = fAHF.data();
    a.RH = fRH.data();
}

void TKelvra1D::registraLog(const QString& texto) const
{
    corvane::addToProgramLog(texto);
    if (dmKqz)
        dmKqz->SalvaLog();
}

void TKelvra1D::liberaMotor()
{
    if (!fTrava)
        return;
    if (modelEngines().pradun.LIBMEMPRADUN)
        modelEngines().pradun.LIBMEMPRADUN();
    fTrava.reset();
}

void TKelvra1D::progresso(bool primeiro)
{
    const uint32_t agora = TickCount();
    const uint32_t d = agora - ftickCountAnterior;
    if (d <= 5000 && !primeiro) {
        ++fNpassos;
        return;
    }
    ftickCountAnterior = agora;
    const double s = d / 1000.0;
    fDesempenho = primeiro || fNpassos == 0 ? s : 0.2 * fDesempenho + 0.8 * s / fNpassos;
    if (!facoplado2D)
        EnviaStatus(ModelMessage::Progresso, static_cast<double>(ftickCountAnterior - ftempoInicioExec),
                    QStringLiteral("Executando o %1").arg(kNomeModelo), 1, 0, mbYes, -1, true);
    fNpassos = 1;
}

// Steps 2 to 8 of a time step; anything that fails raises.
void TKelvra1D::passo(const TAcoplamento1D* acp, const std::vector<double>* euv)
{
    const TSecoes& sec = fMalha->secao();
    fFrontAberta->Recupera(fTempo, acp, euv);
    if (fVazaoLat->tipo() == 2) {
        fVazaoLat->Recupera(fTempo);
        std::copy(QLF.begin(), QLF.end(), QL.begin());
        for (int k = 0; k < fVazaoLat->numInf(); ++k) {
            const int s = fVazaoLat->pos()[k];
            if (s >= 0 && sec.GetDx(s) > 0)
                QLF[s] = -2 * fVazaoLat->Vazao()[k] / sec.GetDx(s);
        }
    }
    fFrontMontante->Recupera(fTempo);
    for (int k = 0; k < fFrontMontante->numInf(); ++k)
        if (fFrontMontante->pos()[k] >= 0)
            qf[fFrontMontante->pos()[k]] = fFrontMontante->Vazao()[k];

    const bool primeiro = std::fabs(fTempo - fpassoTempoExec - fTempoInicialSimulacao) < 1e-5;
    fArgs.primeiroPasso = primeiro ? 1 : 0;
    fArgs.fTempo = fTempo;
    fArgs.fpassoTempoExec = fpassoTempoExec;
    fArgs.tolConvExec = fParamGMRES.tolConvExec;
    fArgs.tolPermExec = fParamGMRES.tolPermExec;
    const auto& engine = modelEngines().pradun;
    fArgs.callWith(engine.PRADUNMC);
    switch (engine.PRADUNSTATUS()) {
    case PRADUN_FACTOR_FAILED:
        falha(QStringLiteral("Erro no pré-condicionador."));
    case PRADUN_REFUSED:
    case PRADUN_OUT_OF_MEMORY:
        falha(QStringLiteral("O motor Pradun terminou o passo com o estado %1.").arg(engine.PRADUNSTATUS()));
    case PRADUN_GMRES_NO_CONVERGENCE:
    case PRADUN_GMRES_BREAKDOWN:
    case PRADUN_GMRES_OTHER_END:
        registraLog(QString::asprintf("Tempo: %12.4f - ", fTempo) + kNomeModelo +
                    QStringLiteral(" O solver iteragiu muitas vezes. "));
        break;
    default:
        break;
    }

    progresso(primeiro);
    const double I = fIntResultEspacial[0];
    if (I > 0 && EhMultiplo(fTempo - fTempoInicialSimulacao, I)) {
        GravaResultadoEspacial(fTempo, fUF, fVAZFIL, fAHF, fRH, fEF);
        EnviaStatus(Mensagem1D::ResultadoEspacial, static_cast<double>(TickCount() - ftempoInicioExec), QString(), 0, 0,
                    mbYes, -1, true);
    }
}

// The failed step is logged, reported and recorded (a coupled 2DH model
// tests codErro() before it reads the discharges); the clock goes back one
// step so that the step's time is computed again.
void TKelvra1D::falhaPasso(const QString& erro)
{
    auto texto = [&] {
        return QString::asprintf("Tempo: %12.4f - ", fTempo) +
               QStringLiteral("Erro na execução do %1: %2 ").arg(kNomeModelo, erro);
    };
    registraLog(texto());
    fTempo -= fpassoTempoExec;
    if (codErro() == 0)
        setCodErro(1);
    EnviaStatus(ModelMessage::Erro, 0, texto(), 0, 0, mbYes, -1, true);
}

// What stopped the run before or between its steps reaches the window as an
// error, the run's code recorded; the window ends the run as partial.
void TKelvra1D::falhaInicio(const QString& erro)
{
    const QString texto = QString::asprintf("Tempo: %12.4f - ", fTempo) +
                          QStringLiteral("Erro na execução do %1: %2 ").arg(kNomeModelo, erro);
    registraLog(texto);
    if (codErro() == 0)
        setCodErro(1);
    EnviaStatus(ModelMessage::Erro, 0, texto, 0, 0, mbYes, -1, true);
}

void TKelvra1D::ExecutaUmPassoTempo(const TAcoplamento1D* acp, const std::vector<double>* euv)
{
    flprint += 5;
    bool ok = true;
    try {
        passo(acp, euv);
    } catch (const std::exception& e) {
        ok = false;
        falhaPasso(QString::fromUtf8(e.what()));
    } catch (...) {
        ok = false;
        falhaPasso(QString());
    }
    // A failed step writes no station row: its time comes again.
    if (ok && fIntResultTemporal > 0 && fEstacoes->qtd > 0 &&
        EhMultiplo(fTempo - fTempoInicialSimulacao, fIntResultTemporal))
        GravaResultadoEstacao(fTempo, fEF, fUF);
    fTempo = RoundHalfEven((fTempo + fpassoTempoExec) * 1000.0) / 1000.0;
}

void TKelvra1D::Executa()
{
    std::exception_ptr erro;
    // The elapsed time of a run that fails to start counts from here.
    ftempoInicioExec = ftickCountAnterior = TickCount();
    try {
        Inicializa();
        // A start that recorded an error code runs no step.
        fExecutando = codErro() == 0;
        while (fExecutando && fTempo <= fTempoFinalSimulacao + 1e-5) {
            ExecutaUmPassoTempo();
            EntrePassos();
            if (!fExecutando)
                break;
        }
    } catch (const corvane::EAbort&) {
        // A failed check: its message has gone to the window.
        erro = std::current_exception();
    } catch (const std::exception& e) {
        erro = std::current_exception();
        if (!facoplado2D)
            falhaInicio(QString::fromUtf8(e.what()));
    } catch (...) {
        erro = std::current_exception();
        if (!facoplado2D)
            falhaInicio(QString());
    }
    if (!facoplado2D) {
        ftickCountAnterior = TickCount();
        const double passos =
            fpassoTempoExec > 0 ? (fTempoFinalSimulacao - fTempoInicialSimulacao) / fpassoTempoExec : 0;
        const double decorrido = static_cast<double>(ftickCountAnterior - ftempoInicioExec);
        fDesempenho = passos > 0 ? decorrido / 1000.0 / passos : 0;
        EnviaStatus(ModelMessage::FimExecucao, decorrido, QString(), 0, 0, mbYes, -1, true);
    }
    fExecutando = false;
    liberaMotor();
    if (erro)
        std::rethrow_exception(erro);
}

void TKelvra1D::GravaResultadoEspacial(double tempo, const std::vector<double>& U, const std::vector<double>& Q,
                                       const std::vector<double>& A, const std::vector<double>& R,
                                       const std::vector<double>& E)
{
    const std::size_t n = tblResult.rowCount();
    for (std::size_t j = 0; j < n; ++j) {
        tblResult.setFloatAt(j, 1, E[j]);
        tblResult.setFloatAt(j, 2, U[j]);
        tblResult.setFloatAt(j, 3, Q[j]);
        tblResult.setFloatAt(j, 4, A[j]);
        tblResult.setFloatAt(j, 5, R[j]);
    }
    tblResult.saveToFile(ArquivoResultado(fPrefixoArq[0], tempo));
}

// One row appended to each station's file; a station without a section in
// the network (refused by the checks) gets none.
void TKelvra1D::GravaResultadoEstacao(double tempo, const std::vector<double>& E, const std::vector<double>& U)
{
    const QString dir = DiretorioResultados();
    for (int s = 0; s < fEstacoes->qtd; ++s) {
        const int p = fPosEstacao[s];
        if (p < 0)
            continue;
        tblPerfil.setFloatAt(0, 0, RoundHalfEven(tempo * 1000.0));
        tblPerfil.setFloatAt(0, 1, E[p]);
        tblPerfil.setFloatAt(0, 2, U[p]);
        tblPerfil.setFloatAt(0, 3, fVAZFIL[p]);
        tblPerfil.setFloatAt(0, 4, fRH[p]);
        tblPerfil.setFloatAt(0, 5, fAHF[p]);
        tblPerfil.appendToFile(dir + QLatin1Char('/') +
                               NomeArquivoSerieEstacao(kPrefixoEstacoesHidro1D, fEstacoes->numero[s]));
    }
}
