/*
 * Runs a 2DH transport model step by step and stores its results. Executa prepares the run in
 * Inicializa, then repeats ExecutaUmPassoTempo until fTempo passes the final time, and ends in
 * Finaliza whether the run finished, stopped or failed. A step saves the previous flow field,
 * renews the field and the inputs, calls the engine through the subclass's ExecutaPassoMotor,
 * stores results and advances fTempo last, so everything before sees the time being computed.
 * CriaObjetosSubstancia must have built the boundaries, source and infiltration before Verifica or
 * a step uses them. The engine's error code, read by codErro(), links the step to trataErro.
 */
#include "TBrisol.h"

#include "ControlesTransporte.h"

#include "ControlesSubstancia.h"
#include "DatabaseError.h"
#include "ModelEngines.h"
#include "SchemaColumns.h"
#include "SharedRoutines.h"
#include "TADOQueryZv.h"
#include "TFonteEuleriano.h"
#include "TFronteiraAbertaMT.h"
#include "TFronteiraTerraMT.h"
#include "TMalha.h"
#include "TParamAlagaSeca.h"
#include "TdmKqz.h"
#include "TimeStepRoutines.h"
#include "ValorCampo.h"
#include "VizinhoContorno.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

// Checks limits, series lengths, boundaries, internal conditions, infiltration, source and initial
// condition, and then pre-processes the boundary lists, which a run that skips this pass has to do
// for itself.
void TBrisol::Verifica(bool iraExecutar)
{
    VerificaTransporte(iraExecutar);
    testa(fAMINC[0] < 0, kControlesTransporte(9), 2,
          QStringLiteral("Concentração mínima da interface dissipativa deve ser maior ou igual a 0."));
    testa(fAMAXC[0] < 0, kControlesTransporte(10), 3,
          QStringLiteral("Concentração máxima da interface dissipativa deve ser maior ou igual a 0."));
    // Equal limits are refused too, so a minimum and a maximum of 0 pass the two checks above and
    // fail here.
    testa(fAMINC[0] >= fAMAXC[0], kControlesTransporte(10), 4,
          QStringLiteral("Concentração máxima da interface dissipativa deve ser maior que a mínima."));
    const bool serieTerra = _ft->_MNFBV2[0] == VariavelMQA;
    testa(serieTerra && _ft->_IntervaloTempo[0] <= 0, ControleFronteiraTerra(0), 63,
          QStringLiteral("O intervalo de tempo de valores%1 da fronteira de terra deve ser preenchida com um valor "
                         "maior que 0.")
              .arg(QStringLiteral(" de concentração")));
    int32_t no = 0;
    testa(serieTerra && !_ft->PossuiValoresSuficientes(*this, 0, no), kControlesTransporte(14), 20,
          QStringLiteral("Com o intervalo de tempo dado na fronteira de terra, a série temporal de valores de %1 não "
                         "é suficiente para cobrir o tempo total da simulação. Verifique o nó número %2.")
              .arg(QStringLiteral("concentração"))
              .arg(no));
    _fa->Verifica(*this, 0);
    _ft->Verifica(*this, 0);
    condInt[0]->Verifica(*this);
    fInfilt[0]->Verifica(*this, 0, false);
    const TFonteEuleriano& f = *fonte[0];
    testa(f.numNos > 0 && f.fTipo == 1 && f.fIntervaloTempo <= 0, 0, 67,
          QStringLiteral("O intervalo de tempo das concentrações da fonte deve ser preenchido com um valor maior que "
                         "0."));
    // The division below relies on the check above having refused an interval of 0 or less.
    if (f.numNos > 0 && f.fTipo == 1) {
        // Whole intervals in the model's time span: 9000 s with values every 3600 s gives
        // trunc(2.5) = 2, so a node with 2 stored values passes and one with 1 is named in the
        // message.
        const int precisa =
            static_cast<int>(std::trunc((TempoFinalModelo() - TempoInicialModelo()) / f.fIntervaloTempo));
        // The LEFT JOIN keeps source nodes that have no stored value at all; they count 0 and are
        // found like nodes whose series is too short.
        TADOQueryZv q(&ProjectConnection(),
                      QStringLiteral("SELECT NONUMERO FROM (SELECT F.MT2ID, F.NONUMERO, Count(VCFVALOR) AS QTDVALOR "
                                     "FROM FONTEBRISOL AS F LEFT JOIN VALORCONCFONTE AS C ON F.FOEID=C.FOEID WHERE "
                                     "FOETIPOCONC='%1' GROUP BY F.MT2ID, F.NONUMERO) WHERE MT2ID=%2 AND QTDVALOR<%3 ")
                          .arg(LetraSerie(0))
                          .arg(fMT2ID)
                          .arg(precisa));
        q.Open();
        // The message is built even when the check passes, so the node number is read from the
        // query just when it returned a row.
        testa(!q.Eof(), 0, 68,
              QStringLiteral("Com o intervalo de tempo dado na %1%2,  a série temporal de valores não é suficiente "
                             "para cobrir o tempo total da simulação. Verifique o nó número %3.")
                  .arg(QStringLiteral("fonte"), QString())
                  .arg(q.Eof() ? 0 : q.Fields(0).AsInteger()));
    }
    const int n = Malha().numNos;
    for (int i = 0; i < n; ++i)
        testa(conc[i] < 0, kControlesTransporte(90), 90,
              QStringLiteral("Não pode haver valor negativo de Concentração na Condição Inicial%1.").arg(QString()));
    Preprocessamento(_fa->_nn1, _ft->_NN2, _fa->_nbv1, _ft->_NBV2, _fa->_anx1, _ft->_anx2);
}

// Builds the objects of substance 0 from the model's open row. The open boundary comes before the
// land boundary, whose constructor takes a reference to it.
void TBrisol::CriaObjetosSubstancia(TADOQueryZv& q)
{
    const auto campo = [&q](const char* nome) -> const TField& { return q.FieldByName(QString::fromLatin1(nome)); };
    fAMINC[0] = campo("MT2ValorMinimoDaConcentracao").AsFloat();
    fAMAXC[0] = campo("MT2ValorMaximoDaConcentracao").AsFloat();
    fonte[0] = std::make_unique<TFonteEuleriano>(*this, TTipoSubstancia::Euleriano);
    fInfilt[0] = std::make_unique<TInfiltracaoMQA>(NosDaMalha(Malha()), fMT2ID, TTipoSubstancia::Euleriano,
                                                   TempoInicialModelo(), 1.0);
    fComAbsorcao = inteiro(campo(col::MODELOTRANSPORTE2DH::MT2COMABSORCAO));
    // Built whatever fComAbsorcao says; the flag decides in entradasDoPasso whether the groups are
    // brought to the step's time.
    absorcao =
        CriaAbsorcao({this, fMT2ID, Malha().numNos, 1, campo(col::MODELOTRANSPORTE2DH::MT2INTTEMPOABSORCAO).AsFloat()});
    _fa = std::make_unique<TFronteiraAbertaMT>(
        *this, std::vector<int>{inteiro(campo(col::MODELOTRANSPORTE2DH::MT2MODOFLUXOFTABERTA))},
        std::vector<double>{campo(col::MODELOTRANSPORTE2DH::MT2INTTEMPOFLUXOFTABERTA).AsFloat()}, 1);
    _ft = std::make_unique<TFronteiraTerraMT>(
        *this, *_fa, inteiro(campo(col::MODELOTRANSPORTE2DH::MT2MODOVERTICES)),
        campo(col::MODELOTRANSPORTE2DH::MT2PESOPONDERACAO).AsFloat(),
        std::vector<int>{inteiro(campo("MT2ModoDeFluxo"))},
        std::vector<double>{campo(col::MODELOTRANSPORTE2DH::MT2INTTEMPOCONCFRONTTERRA).AsFloat()}, 1);
    MontaNosComVazao();
    condInt[0] =
        std::make_unique<TCondicaoInternaMT>(*this, fMT2ID, TTipoSubstancia::Euleriano,
                                             inteiro(campo(col::MODELOTRANSPORTE2DH::MT2COMCONDINTERNA)) == 1, nullptr);
}

void TBrisol::ConfiguraExecucao(bool Continua, double tolConv, double tolPerm, int ISOLVER, int ntermos, int NTMinimo,
                                int modoInt, int modoSolucao)
{
    TModTransporte::ConfiguraExecucao(Continua, tolConv, tolPerm, ISOLVER, ntermos, NTMinimo, modoInt, modoSolucao);
}

// Rows in node order: row i is node NONUMERO; a node outside the mesh or a
// node without a row refuses the run, naming the node.
void TBrisol::leCondicaoInicial()
{
    const int n = Malha().numNos;
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT NONUMERO,CINConcentracaoInicial,CINDELTAH FROM CONDICAOINICIAL2DH WHERE "
                                 "MT2ID=:MT2ID AND MALID = :MALID ORDER BY NONUMERO"));
    q.SetParam(QStringLiteral("MT2ID"), fMT2ID, ftInteger);
    q.SetParam(QStringLiteral("MALID"), Malha().malid, ftInteger);
    q.Open();
    fHCORR.assign(n, 0.0);
    // Marks the nodes that had a row, so that a gap is found after the loop: with rows for nodes 1
    // and 3 of a 3-node mesh, node 2 is reported. A second row for a node overwrites the first.
    std::vector<char> lido(n, 0);
    for (; !q.Eof(); q.Next()) {
        const int no = q.Fields(0).AsInteger();
        testa(no < 1 || no > n, kControlesTransporte(90), 90,
              QStringLiteral("O nó %1 da condição inicial não pertence à malha.").arg(no));
        // Node numbers start at 1 and the arrays at 0; the range check above has to come before
        // this indexing.
        conc[no - 1] = q.Fields(1).AsFloat();
        fHCORR[no - 1] = q.Fields(2).AsFloat();
        lido[no - 1] = 1;
    }
    for (int i = 0; i < n; ++i)
        testa(!lido[i], kControlesTransporte(90), 90, QStringLiteral("Falta a condição inicial do nó %1.").arg(i + 1));
}

// Prepares tables, result directory and station files, then the base model. A kind 4 source also
// has a state of its own, opened here and saved by guardaResultados with each spatial result.
bool TBrisol::Inicializa()
{
    CriaTabelasResultado();
    PreparaDiretorioResultados(fContinua, fTempoInicialSimulacao, ModelMessage::TemposGuardados);
    SincronizaEstacoes();
    // A coupled model starts from the running model's current field (its
    // reader holds none before).
    if (fAcoplado && fKelvra->vista())
        cv->AbsorveDados(*fKelvra->vista(), fKelvra->vista()->fH(), fconsAdvMeioPoroso == 1, false);
    const bool resultado = TModTransporte::Inicializa();
    if (fonte[0]->fTipo == 4)
        AbreEstadoFonte(0, QStringLiteral("CFITOAFOG.CDS"));
    return resultado;
}

// The run loop of a model run alone. Errors inside the loop are caught here and do not reach the
// caller, which learns of them through the status messages and codErro().
void TBrisol::Executa()
{
    Setexecutando(true);
    if (!fAcoplado)
        EnviaStatus(ModelMessage::InicioExecucao, 0, QString(), 0, 0, mbYes, 0, true);
    try {
        Inicializa();
        fKelvra->IniciaFluxos(*this, *cv, fTempo);
        bool executa = true;
        // The margin of 1e-5 lets the step that lands on the final time be computed despite
        // rounding: with an end at 3600 and steps of 60, 3600 is still computed and 3660 ends the
        // loop.
        while (!(fTempo > fTempoFinalSimulacao + 1e-5)) {
            // The step overwrites this flag with the answer of the 1D couplings, so both it and
            // executando() are tested afterwards; a stop from either side skips EntrePassos.
            executa = executando();
            ExecutaUmPassoTempo(executa, nullptr);
            if (!executa || !executando())
                break;
            EntrePassos();
        }
    } catch (const corvane::EAbort&) {
        // A stop already reported by the check or the solver that raised it.
    } catch (const std::exception& e) {
        // Any other failure is an error of the run, never a normal end.
        EnviaStatus(ModelMessage::Erro, 0,
                    FormataPonto(QStringLiteral("Tempo: %12.4f - Erro na execução do %s: %s "),
                                 {fTempo, TipoModelo(), QString::fromUtf8(e.what())}),
                    0, 0, mbOK, -1, true);
        setCodErro(20);
    } catch (...) {
        // Whatever ends the run, the window hears of it and the engine is released.
    }
    if (!fAcoplado) {
        const uint32_t agora = TickCount();
        ftickCountAnterior = agora;
        // Mean cost of a step: a run from 0 to 3600 in steps of 60 has 60 steps, and 30000 ticks
        // give 30000 * 0.001 / 60 = 0.5. An empty time span gives 0 instead of a division by zero.
        const double passos = (fTempoFinalSimulacao - fTempoInicialSimulacao) / fpassoTempoExec;
        fDesempenho = passos > 0 ? (agora - ftempoInicioExec) * 0.001 / passos : 0;
        EnviaStatus(ModelMessage::FimExecucao, static_cast<double>(agora - ftempoInicioExec), QString(), 0, 0, mbYes,
                    -1, true);
    }
    Setexecutando(false);
    // Placed outside the try, so the engine's memory is released after a normal end, a stop or a
    // caught failure alike.
    Finaliza();
}

void TBrisol::ExecutaUmPassoTempo(bool& executando, int, const std::vector<double>& UBM, const std::vector<double>& DPO,
                                  const std::vector<double>* HReal)
{
    // Each copy is cut to the shorter array, so a caller's field of another size cannot overrun;
    // entries beyond it keep their earlier values. The wave effect argument is not used here.
    const std::size_t n = std::min<std::size_t>(fUBM.size(), UBM.size());
    std::copy_n(UBM.begin(), n, fUBM.begin());
    std::copy_n(DPO.begin(), std::min(fDPO.size(), DPO.size()), fDPO.begin());
    ExecutaUmPassoTempo(executando, HReal);
}

void TBrisol::ExecutaUmPassoTempo(bool& executando, const std::vector<double>* HReal)
{
    // fTempo is the instant being computed, not the one already reached, so the first step is the
    // one lying one step after the start: with start 0 and step 60 the flag is 1 at fTempo = 60.
    const int primeiroPasso = std::abs(fTempo - fpassoTempoExec - fTempoInicialSimulacao) < 1e-5 ? 1 : 0;
    // The fields of the previous step must be saved before PreparaCampo renews the current ones.
    std::copy(elevacoes().begin(), elevacoes().end(), fEleOld.begin());
    std::copy(velocidadesU().begin(), velocidadesU().end(), fUOld.begin());
    std::copy(velocidadesV().begin(), velocidadesV().end(), fVOld.begin());
    PreparaCampo(HReal, false);
    entradasDoPasso();
    executando = PassoAcoplamentos1D();
    ValoresAcoplamentos1D(0);
    // A failed coupling leaves the step here, with `executando` false, before the engine is called
    // and before fTempo advances.
    if (!executando)
        throw corvane::ComponentError(QStringLiteral("ERRO"));
    int32_t iteracoes = 0;
    ExecutaPassoMotor(primeiroPasso, iteracoes);
    if (codErro() != 0) {
        trataErro();
        // The parameter hides the method of the same name, hence `this->`. When the error stopped
        // the run, the step returns without storing results or advancing fTempo.
        if (!this->executando())
            return;
    }
    // Once the tenth step is done (fTempo = 600 for start 0 and step 60), the configured GMRES
    // tolerances and number of terms replace those in use, with effect from the eleventh. The
    // quotient is rounded because the division may not give exactly 10.
    if (codErro() == 0 && std::nearbyint((fTempo - fTempoInicialSimulacao) / fpassoTempoExec) == 10) {
        fParamGMRES.tolPermExec = fParamGMRES.tolPermanencia;
        fParamGMRES.tolConvExec = fParamGMRES.tolConvergencia;
        fParamGMRES.numTermosExec = fParamGMRES.numTermos;
    }
    RelataProgresso(primeiroPasso, NomeModelo());
    guardaResultados();
    // Rounding to the millisecond keeps floating-point error from building up over many steps,
    // which the tests for the final time and the output instants depend on. A step under half a
    // millisecond would be rounded away and the time would stand still.
    fTempo = std::nearbyint((fTempo + passoTempoModelo()) * 1000.0) / 1000.0;
}

// Brings the inputs to fTempo before the engine call. Source and boundaries are read again just
// when they are time series; internal conditions and infiltration are renewed at each step.
void TBrisol::entradasDoPasso()
{
    if (fComAbsorcao == 1)
        absorcao->Recupera(*this, fTempo);
    if (fonte[0]->numNos > 0 && fonte[0]->fTipo == 1)
        fonte[0]->Recupera(*this, fTempo);
    if (_fa->_MNFBV1[0] == VariavelMQA)
        _fa->Recupera(*this, fTempo, 0);
    if (_ft->_MNFBV2[0] == VariavelMQA)
        _ft->Recupera(*this, fTempo, 0);
    condInt[0]->Recupera(*this, fTempo);
    fInfilt[0]->Recupera(NosDaMalha(Malha()), fTempo, tempoDecorrido());
}

// Called when the engine left a code other than 0. It keeps the message in fmsgErro, and
// executando() then tells the step whether to go on.
void TBrisol::trataErro()
{
    fmsgErro.clear();
    int codigo = codErro();
    QString msg;
    fKelvra->TrataErroSolver(*this, codigo, 1e-12, 1e-7, 2, 64, QString(), msg);
    fmsgErro = msg;
    // The model keeps its one step and never computes a step again: while
    // the run goes on, the engine's solution of a recoverable code stands,
    // and the code is not handed to the engine's next step.
    setCodErro(executando() ? 0 : codigo);
}

void TBrisol::guardaResultados()
{
    const TMalha& m = Malha();
    // The offset shifts the output instants, not the stored time: with an offset of 1800 and an
    // interval of 3600, the result for t = 3600 is stored under fTempo = 1800.
    const double t = fTempo + fDefasagemInicial;
    if (intResultEspacial() > 0 && EhMultiplo(t, intResultEspacial())) {
        GuardaResultadoEspacial(m.numNos, fTempo);
        EnviaStatus(kResultadoEspacialMT, static_cast<double>(ftickCountAnterior - ftempoInicioExec), QString(), 1, 0,
                    mbYes, -1, true);
        if (fonte[0]->fTipo == 4)
            GuardaEstadoFonte(0);
    }
    // An interval of 0 or a model without stations writes no station results.
    if (fIntResultTemporal > 0 && estacao->qtd > 0 && EhMultiplo(t, fIntResultTemporal))
        GuardaResultadoEstacao(fTempo, m.NumElementos, m.numNos, *estacao, m.Elementos, conc, m.nos.X, m.nos.Y);
}

void TBrisol::Finaliza()
{
    // The release routine is a pointer that may be null, so it is tested before the call.
    if (modelEngines().brisol.LIBERAMEMME)
        modelEngines().brisol.LIBERAMEMME();
    TModTransporte::Finaliza();
}
