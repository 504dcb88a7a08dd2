// The run of a wave-generation model: set-up, one step through the onda
// engine, the "OND" result file, and the run alone from start to end.
#include "TModGeracaoOnda.h"

#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "MensagensMGO.h"
#include "ModelEngines.h"
#include "ProgramLog.h"
#include "ResultLayouts.h"
#include "TFronteiraAbertaMGO.h"
#include "TFronteiraTerraMGO.h"
#include "TMalha.h"
#include "TVento.h"
#include "TdmKqz.h"
#include "TravaOnda.h"

#include <algorithm>
#include <cmath>

namespace {

const QString kNomeModelo = QStringLiteral("Modelo de Geração de Ondas");

// Columns of the result file after TEMPO, which stays empty.
enum ColunaOND { kFetch = 1, kHsig, kTp, kTensaoHs, kTensaoHrms, kDirecao, kVelOrbital, kSxx, kSyy, kSxy };

} // namespace

// Prepares a run in an order that matters: the result table and the field arrays are sized first,
// then the start time is settled, the wind is read, and preparaMotor comes last because it stores
// the addresses of those arrays.
void TModGeracaoOnda::Inicializa(bool Continua)
{
    // Without a built mesh every later line would fail, so the run stops here; Executa reports the
    // error through falhaExecucao.
    if (!Malha || fErroConstrucao)
        throw corvane::ComponentError(QStringLiteral("O modelo de geração de ondas não foi construído."));
    fContinua = Continua;
    const std::size_t n = static_cast<std::size_t>(Malha->numNos);
    tblResult.clearFieldDefs();
    CriaArquivoResultado(tblResult, CamposOndas());
    tblResult.setLogChanges(false);
    // One row per mesh node, added once; GuardaResultado overwrites these same rows at each step.
    tblResult.appendRows(n);
    // Sized once per run. The engine's arguments keep raw pointers into these vectors, so resizing
    // one after preparaMotor would leave the engine writing to freed memory.
    for (auto* a : {&fCampos.FETCHV, &fCampos.HSIG, &fCampos.TP, &fCampos.TWM, &fCampos.TWMHRM, &fCampos.UBM,
                    &fCampos.SXX, &fCampos.SXY, &fCampos.SYY, &fTrabalho1, &fTrabalho2})
        a->assign(n, 0.0);

    ftempoInicioExec = ftickCountAnterior = TickCount();
    Setexecutando(true);
    // A coupled restart resumes at the first output after its restart time.
    const double I = fIntResultEspacial[0];
    // With outputs every 3600 and a restart at 5000, trunc gives 1 and the run starts at 7200; a
    // restart at exactly 7200 moves on to 10800. The final time caps the result.
    if (fAcoplado && fContinua && I > 0)
        fTempoInicialSimulacao = std::min(fTempoFinalSimulacao, std::trunc(fTempoInicialSimulacao / I) * I + I);
    // Needs the start time already adjusted above. A refused folder ends the run by EAbort, before
    // the engine is locked.
    PreparaDiretorioResultados(fContinua, fTempoInicialSimulacao - passoTempoModelo(), ModelMessage::TemposGuardados);

    double xMin, xMax, yMin, yMax;
    Malha->CalculaLimites(xMin, xMax, yMin, yMax);
    // The fetch step is a fraction of the shorter side of the mesh's bounding box: 0.01 on a 5000
    // by 2000 mesh gives 20.
    DeltaP = fdeltaPista * std::min(xMax - xMin, yMax - yMin);
    fTempo = fTempoInicialSimulacao;
    Vento->Recupera(fNosMalha, fTempo, fDuracaoVento, TempoInicialModelo());
    preparaMotor();
}

// Turns an engine return code into an exception, so that a failed call leaves the step before any
// result is saved.
void TModGeracaoOnda::chamaMotor(int32_t codigo, const char* exportacao) const
{
    if (codigo != ONDA_OK)
        throw corvane::ComponentError(Format(QStringLiteral("O motor onda devolveu o código %d em %s."),
                                             {codigo, QString::fromLatin1(exportacao)}));
}

// The engine's set-up and the step's arguments, marshalled once: every array
// lives as long as the run, so a step only sets the depths and the mean level.
void TModGeracaoOnda::preparaMotor()
{
    // A lock already held by this model is kept, so a repeated set-up does not refuse itself.
    if (!fTrava)
        fTrava = TravaOnda::Adquire();
    if (!fTrava)
        throw corvane::ComponentError(QStringLiteral("O motor onda está em uso por outra execução."));
    const TMalha& m = *Malha;
    const TFronteiraAbertaMGO& fa = *fFrontAberta;
    const TFronteiraTerraMGO& ft = *fFrontTerra;
    // One count serves both nn1c and nn2c, so the two lists must have the same length.
    const int32_t nc = static_cast<int32_t>(ft.nn2c.size());

    OndaInicgeraondaArgs ini{};
    ini.NE = m.NumElementos;
    ini.NN = m.numNos;
    ini.NC = nc;
    ini.NN2 = ft.NN2;
    ini.Elementos = m.Elementos.data();
    ini.NBV2 = ft.NBV2.data();
    ini.nn1c = ft.nn1c.data();
    ini.nn2c = ft.nn2c.data();
    ini.X = m.nos.X.data();
    ini.Y = m.nos.Y.data();
    // Must succeed before the first GERAONDA call, and runs under the lock because the engine
    // holds its arrays for the whole process.
    chamaMotor(ini.callWith(modelEngines().onda.INICGERAONDA), "INICGERAONDA");

    // Filled through a reference to the member, since the pointers set here are reused by each
    // later step.
    OndaGeraondaArgs& a = fArgs;
    /* 1-8 counts and switches */
    a.NE = m.NumElementos;
    a.NN = m.numNos;
    a.NEFI = fNEFI;
    a.NC = nc;
    a.NN1 = fa.NN1;
    a.NN2 = ft.NN2;
    a.NumNosCalculo = fNumNosCalculo;
    a.PistaRestritaFrontAberta = fPistaRestritaFrontAberta;
    /* 9-16 element table, boundary lists, computation nodes */
    a.Elementos = m.Elementos.data();
    a.NBV1 = fa.NBV1.data();
    a.NBV2 = ft.NBV2.data();
    a.nn1c = ft.nn1c.data();
    a.nn2c = ft.nn2c.data();
    a.NOTerraAguaFA = fa.NOTerraAgua.data();
    a.NOTerraAguaFT = ft.NOTerraAgua.data();
    a.NosCalculo = fNosCalculo.data();
    /* 17-26 constants of the mesh, the water and the run */
    a.MassaEspecificaAgua = m.MassaEspecificaAgua;
    a.MassaEspecificaAr = m.MassaEspecificaAr;
    a.Gravidade = m.Local().CteGravidade();
    a.ViscAgua = fViscAgua;
    a.PassoTempo = passoTempoModelo();
    a.NivelMedio = fNivelMedio;
    a.DeltaP = DeltaP;
    a.DuracaoVento = fDuracaoVento;
    a.Cw = Vento->geral().fCw;
    a.Folga = fFolga;
    /* 27-32 per node in: wind, coordinates, depth (set per step), roughness */
    a.VelMedia = Vento->velMedia().data();
    a.AngMedia = Vento->angMedia().data();
    a.X = m.nos.X.data();
    a.Y = m.nos.Y.data();
    // Null until ExecutaUmPassoTempo supplies the depths of its own step.
    a.H = nullptr;
    a.Rugosidade = m.nos.Rugosidade.data();
    /* 33-43 per node out, and the two work arrays */
    a.FETCHV = fCampos.FETCHV.data();
    a.HSIG = fCampos.HSIG.data();
    a.TP = fCampos.TP.data();
    a.TWM = fCampos.TWM.data();
    a.TWMHRM = fCampos.TWMHRM.data();
    a.UBM = fCampos.UBM.data();
    a.W1 = fTrabalho1.data();
    a.W2 = fTrabalho2.data();
    a.SXX = fCampos.SXX.data();
    a.SYY = fCampos.SYY.data();
    a.SXY = fCampos.SXY.data();
}

// Computes the time fTempo, saves it and only then advances the clock. The caller supplies the
// depths, so they may differ from step to step.
void TModGeracaoOnda::ExecutaUmPassoTempo(const std::vector<double>& H)
{
    // The engine receives a bare pointer with no length, so a short vector would be read past its
    // end. A longer one is accepted.
    if (static_cast<int>(H.size()) < Malha->numNos)
        throw corvane::ComponentError(
            QStringLiteral("O modelo de geração de ondas recebeu profundidades de menos nós "
                           "que a malha."));
    Setexecutando(true);
    // Time up to the last report rather than up to now, because during the steps
    // ftickCountAnterior moves only in progresso; the first step therefore sends 0.
    const double decorrido = static_cast<double>(ftickCountAnterior - ftempoInicioExec);
    if (!fAcoplado)
        EnviaStatus(MensagemMGO::InicioPasso, decorrido, Format(QStringLiteral("Executando o %s"), {kNomeModelo}), 1, 0,
                    mbYes, fTempo, true);
    Vento->Recupera(fNosMalha, fTempo, fDuracaoVento, TempoInicialModelo());
    // A stop noticed here leaves the step undone: no engine call, no file, and fTempo stays where
    // it was.
    if (!executando())
        return;
    // Borrowed pointer: H must outlive the engine call below, and is replaced at the next step.
    fArgs.H = H.data();
    // Copied again at each step so that a mean level changed since the set-up takes effect.
    fArgs.NivelMedio = fNivelMedio;
    chamaMotor(fArgs.callWith(modelEngines().onda.GERAONDA), "GERAONDA");
    GuardaResultado(fTempo, fCampos.FETCHV, fCampos.HSIG, fCampos.TP, fCampos.TWM, fCampos.TWMHRM, Vento->angMedia(),
                    fCampos.UBM);
    EnviaStatus(MensagemMGO::FimPasso, decorrido, QString(), 0, 0, mbYes, fTempo, true);
    progresso();
    // Rounded to three decimals so that binary error does not build up: 0.1 + 0.2 is stored as
    // 0.3, which keeps the end test in Executa and the time given to the result file steady.
    fTempo = RoundHalfEven((fTempo + passoTempoModelo()) * 1000) / 1000;
}

// At most one report every 5 s, and one at the second step; the performance
// is smoothed seconds per step.
void TModGeracaoOnda::progresso()
{
    const uint32_t agora = TickCount();
    double w = static_cast<double>(agora - ftickCountAnterior);
    // Runs before fTempo advances: with a start of 0 and a step of 600 this is true while fTempo
    // is 600. The tolerance absorbs rounding.
    const bool segundoPasso = std::abs(fTempo - passoTempoModelo() - fTempoInicialSimulacao) < 1e-5;
    if (w > 5000 || segundoPasso) {
        EnviaMensagem(ModelMessage::ResultadosDisponiveis, 0, 0);
        ftickCountAnterior = agora;
        w *= 0.001;
        // The second step sets the value outright; later reports weigh the new mean by 0.8. An old
        // value of 1 and 6 s over 3 steps give 0.2 + 1.6 = 1.8.
        fDesempenho = segundoPasso ? w : 0.2 * fDesempenho + 0.8 * w / std::max(fNpassos, 1);
        // Starts at 1 to count the coming step already, so a report two steps later divides by 2.
        fNpassos = 1;
    } else {
        ++fNpassos;
    }
}

// Writes one row per node and saves the table under a name built from the time. The three stresses
// SXX, SYY and SXY come from fCampos, not from the arguments, and each vector needs at least one
// value per row.
void TModGeracaoOnda::GuardaResultado(double tempo, const std::vector<double>& FETCHV, const std::vector<double>& HSIG,
                                      const std::vector<double>& TP, const std::vector<double>& TWM,
                                      const std::vector<double>& TWMHRM, const std::vector<double>& direcao,
                                      const std::vector<double>& UBM)
{
    const std::size_t n = tblResult.rowCount();
    for (std::size_t j = 0; j < n; ++j) {
        tblResult.setFloatAt(j, kFetch, FETCHV[j]);
        tblResult.setFloatAt(j, kHsig, HSIG[j]);
        tblResult.setFloatAt(j, kTp, TP[j]);
        tblResult.setFloatAt(j, kTensaoHs, TWM[j]);
        tblResult.setFloatAt(j, kTensaoHrms, TWMHRM[j]);
        tblResult.setFloatAt(j, kDirecao, direcao[j]);
        tblResult.setFloatAt(j, kVelOrbital, UBM[j]);
        tblResult.setFloatAt(j, kSxx, fCampos.SXX[j]);
        tblResult.setFloatAt(j, kSyy, fCampos.SYY[j]);
        tblResult.setFloatAt(j, kSxy, fCampos.SXY[j]);
    }
    tblResult.saveToFile(ArquivoResultado(fPrefixoArq[0], tempo));
}

// Lets the engine finish while the lock is still held, then releases it; the other order would let
// another run set up in between. The export is optional and is skipped when absent.
void TModGeracaoOnda::Finaliza()
{
    if (modelEngines().onda.FINALGERAONDA)
        modelEngines().onda.FINALGERAONDA();
    fTrava.reset();
}

void TModGeracaoOnda::falhaExecucao(const QString& erro)
{
    corvane::addToProgramLog(
        Format(QStringLiteral("Tempo: %12.4f - Erro na execução do %s: %s "), {fTempo, kNomeModelo, erro}));
    if (dmKqz)
        dmKqz->SalvaLog();
    // The failed step did not advance the clock, so the log above shows its own time and the
    // status shows the one before: a failure at 1200 with a step of 600 reports 600.
    fTempo -= passoTempoModelo();
    EnviaStatus(ModelMessage::ResultadosParciais, 0, QString(), 0, 0, mbYes, fTempo, true);
    fExecutouSemErro = false;
}

// Drives the whole run and keeps its exceptions inside: each outcome is recorded in
// fExecutouSemErro and reaches the clean-up below the catches.
void TModGeracaoOnda::Executa()
{
    fExecutouSemErro = true;
    EnviaMensagem(MensagemMGO::InicioExecucao, 0, 0);
    try {
        Inicializa(fContinua);
        // The end is included: from 0 to 3600 in steps of 600 there are seven steps.
        while (fTempo <= TempoFinalModelo()) {
            // A run driven from here uses the mesh's own depths at each step.
            ExecutaUmPassoTempo(Malha->nos.Profundidade);
            // A stopped run still goes through Finaliza and does not count as an error.
            if (!executando())
                break;
            EntrePassos();
        }
        Finaliza();
    } catch (const corvane::EAbort&) {
        // Already reported (the result folder was refused or not made).
        fExecutouSemErro = false;
    } catch (const std::exception& e) {
        falhaExecucao(QString::fromUtf8(e.what()));
    }
    // The engine's arrays stay until the next set-up; the lock goes now.
    fTrava.reset();
    ftickCountAnterior = TickCount();
    const double passos = (fTempoFinalSimulacao - fTempoInicialSimulacao) / passoTempoModelo();
    fDesempenho = static_cast<double>(ftickCountAnterior - ftempoInicioExec) * 0.005 / passos;
    if (!fAcoplado)
        EnviaStatus(MensagemMGO::FimExecucao, static_cast<double>(ftickCountAnterior - ftempoInicioExec), QString(), 0,
                    0, mbYes, -1, true);
    Setexecutando(false);
}
