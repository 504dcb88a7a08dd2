// The start of a 1D transport run: the run arrays, the result files of the
// start, the initial concentrations, the hydrodynamics and the boundary
// values of the start time.
#include "CampoArmazenado.h"
#include "Estacoes.h"
#include "SchemaColumns.h"
#include "TModTransporte1D.h"

#include "ColunasSubstancia1D.h"
#include "ResultLayouts.h"
#include "TADOQueryZv.h"
#include "TdmKqz.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace {

const QString kNomeMQA = QStringLiteral("Modelo de Qualidade de Água");

} // namespace

// Sizes and zeroes the run arrays, so values of an earlier run do not survive a new Inicializa.
// Concentration arrays hold twelve blocks of N sections, with block b and section p at b * N + p:
// for N = 100, block 2 and section 5 give index 205. fValorLatOld instead has one row per active
// substance, in the order of fISubst.
void TModTransporte1D::alocaVetores()
{
    const auto N = static_cast<std::size_t>(NumSecoes());
    for (auto* v : {&_D, &_D1, &_T0Rio, &_T0Mar, &_C0Rio, &_C0Mar, &fEOld, &fUOld, &fRaioHidOld, &fQOld, &fAOld,
                    &fVazaoLatOld, &fVazaoLat, &fTempoTransicao})
        v->assign(N, 0.0);
    for (auto* v : {&_dfidx, &_d2fidx2})
        v->assign(3 * N, 0.0);
    for (auto* v : {&fcc2, &fcc1, &fCC0})
        v->assign(12 * N, 0.0);
    fValorLatOld.assign(fISubst.size(), std::vector<double>(N, 0.0));
}

void TModTransporte1D::defineCamposResultado()
{
    const std::vector<int> codigos(fISubst.begin(), fISubst.end());
    const auto N = static_cast<std::size_t>(NumSecoes());
    // Both tables are closed before being defined again, so Inicializa can run more than once on
    // the same object. The spatial table gets one row per section in mesh order, with the name in
    // column 0; the station table gets a single row.
    tblResult.close();
    CriaArquivoResultado(tblResult, CamposQualidade1D(fTipoModelo != 0, codigos));
    tblResult.appendRows(N);
    for (std::size_t j = 0; j < N; ++j)
        tblResult.setStringAt(j, 0, Secoes()->fNome[j]);
    tblPerfil.close();
    DefineCampos(tblPerfil, CamposEstacaoMT1D(fTipoModelo, codigos));
    tblPerfil.createDataSet();
    tblPerfil.appendRows(1);
}

// The initial concentrations of every section (all twelve blocks), read
// with the model in the window thread: the run's worker has no connection.
void TModTransporte1D::leCondicaoInicial()
{
    const TSecoes& sec = *Secoes();
    const auto N = static_cast<std::size_t>(sec.NumSecoes());
    fCondInicial.assign(12 * N, 0.0);
    fTemCondInicial.assign(N, 0);
    TADOQueryZv q(&ProjectConnection(), QStringLiteral("SELECT * FROM CONDICAOINICIALSORVEL C WHERE MT1ID = :MT1ID"));
    q.SetParam(QStringLiteral("MT1ID"), fid, ftInteger);
    q.Open();
    // The generic substance uses block 0 only; the other eleven blocks keep the zeros assigned
    // above.
    const int blocos = fTipoModelo == 0 ? 1 : 12;
    for (; !q.Eof(); q.Next()) {
        const int p = sec.BuscaPosicao(static_cast<int32_t>(q.FieldByName(col::SECAO1D::SE1ID).AsInteger()));
        // Rows of sections that are not in this mesh are skipped, since a negative position cannot
        // index the arrays.
        if (p < 0)
            continue;
        // Records that the section has a row at all, because a missing row and a row of empty
        // cells both leave zeros in fCondInicial.
        fTemCondInicial[static_cast<std::size_t>(p)] = 1;
        for (int b = 0; b < blocos; ++b) {
            const TField* f = q.FindField(QString::fromLatin1(ColunasSubstancia1D(b).condInicial));
            fCondInicial[static_cast<std::size_t>(b) * N + static_cast<std::size_t>(p)] =
                f && !f->IsNull() ? f->AsFloat() : 0;
        }
    }
}

// The concentrations of the start: the initial condition, or the stored
// results of a continued run.
bool TModTransporte1D::RecuperaCondicaoInicial(bool Continua, double tempoInicio)
{
    const auto N = static_cast<std::size_t>(NumSecoes());
    // The stored initial condition is the base even for a continued run, so a substance that the
    // result file lacks keeps these values.
    fCC0 = fCondInicial;
    if (Continua) {
        const double I = fIntResultEspacial[0];
        // Goes back to the last multiple of the output interval: with I = 600 and a start of 1500,
        // trunc(2.5) * 600 selects the file of time 1200. With no interval, the start time itself
        // names the file.
        const double t = I > 0 ? std::trunc(tempoInicio / I) * I : tempoInicio;
        const QString arquivo = ArquivoResultado(fPrefixoArq[0], t);
        if (!QFileInfo::exists(arquivo)) {
            erroExecucao(QStringLiteral("Não foi encontrado o arquivo de resultados %1 necessário para obter as "
                                        "condições iniciais do %2.")
                             .arg(arquivo, kNomeMQA),
                         1);
            return false;
        }
        corvane::ClientDataSet ds(arquivo);
        QString problema;
        try {
            ds.open();
            // The row count is checked against N before copying, because the loop below reads rows
            // 0 to N - 1 and takes row r as section r. A file that cannot be read becomes a
            // message and a false return instead of an exception.
            problema = ProblemaLinhasCampo(arquivo, ds.rowCount(), N, ItensCampo::Secoes);
        } catch (const std::exception& e) {
            problema = TextoCampoIlegivel(arquivo, QString::fromUtf8(e.what()));
        }
        if (!problema.isEmpty()) {
            erroExecucao(problema, 1);
            return false;
        }
        for (int32_t codigo : fISubst) {
            const int col = ds.fieldIndex(ColunaSubstancia(codigo));
            if (col < 0)
                continue;
            const std::size_t bloco = fTipoModelo == 0 ? 0 : static_cast<std::size_t>(codigo - 1) * N;
            for (std::size_t r = 0; r < N; ++r)
                fCC0[bloco + r] = ds.floatAt(r, col);
        }
        ds.close();
    }
    // Both working arrays start equal to fCC0, so the first step sees the same concentrations in
    // all three.
    fcc1 = fCC0;
    fcc2 = fCC0;
    return true;
}

void TModTransporte1D::copiaHidrodinamica()
{
    // Saves the current hydrodynamics as the previous time level. cv must already hold the start's
    // data, so Inicializa calls this after Recupera or AbsorveDados.
    fEOld = cv->E();
    fUOld = cv->u();
    fQOld = cv->q();
    fAOld = cv->a();
    fRaioHidOld = cv->RH();
}

void TModTransporte1D::erroExecucao(const QString& texto, int codigo)
{
    // Only the first error code is kept, while each message is still sent. The method returns
    // normally, so the caller has to stop by itself.
    if (codErro() == 0)
        setCodErro(codigo);
    EnviaStatus(ModelMessage::Erro, 0, texto, 0, 0, mbYes, -1, true);
}

// Prepares a run in dependent steps: engine lock, arrays and files, concentrations, hydrodynamics,
// first results, boundary values, engine arguments. A failure sends a message and returns early,
// before Setexecutando(true), so reaching the end is what marks the model as running.
void TModTransporte1D::Inicializa(const TAcoplamento1D* acp, const double* conc, int numNos)
{
    // A lock already held from an earlier call is kept and not requested again.
    if (!fTrava)
        fTrava = TravaMotor::Adquire("Sorvel");
    if (!fTrava) {
        erroExecucao(QStringLiteral("O motor Sorvel está em uso por outra execução."), 1);
        return;
    }
    alocaVetores();
    fTempo = TempoInicialModelo();
    defineCamposResultado();
    PreparaDiretorioResultados(fContinua, fTempoInicialSimulacao, ModelMessage::TemposGuardados);
    const std::vector<int> codigos(fISubst.begin(), fISubst.end());
    const int tipo = fTipoModelo;
    fEstacao->SincronizaArquivos(*this, fContinua, fTempoInicialSimulacao, kPrefixoEstacoesTransporte1D,
                                 [tipo, codigos](corvane::ClientDataSet& tbl, const TModelo&) {
                                     DefineCampos(tbl, CamposEstacaoMT1D(tipo, codigos));
                                 });
    double tempoInicio = fTempoInicialSimulacao;
    if (!fAcoplado) {
        fDefasagemInicial = -fTempoInicialSimulacao;
    } else {
        const double I = fIntResultEspacial[0];
        // Aligns the start with the output interval counted from the model's start. For a model
        // start of 0, I = 600 and a simulation start of 1500, k = 2, tempoInicio = 1200 and the
        // lag is 300. Without an interval k is 0 and the model's start is used.
        const double k = I > 0 ? std::trunc((fTempoInicialSimulacao - TempoInicialModelo()) / I) : 0;
        tempoInicio = TempoInicialModelo() + k * I;
        fDefasagemInicial = fTempoInicialSimulacao - tempoInicio;
    }
    if (!RecuperaCondicaoInicial(fContinua, tempoInicio))
        return;
    // Standalone, the flow is read from stored results and may fail; coupled to a 2DH-stepped
    // model, it is taken from that live model in memory.
    if (!fAcoplado) {
        QString msg;
        if (!cv->Recupera(*this, tempoInicio, passoTempoModelo(), msg)) {
            erroExecucao(msg, 1);
            return;
        }
    } else {
        cv->AbsorveDados(*fKelvra);
    }
    fTempo = fTempoInicialSimulacao;
    ftempoInicioExec = ftickCountAnterior = TickCount();
    // The start is written only for a new run without a pending error. It has to follow the
    // loading of concentrations and flow above, which are the state being saved.
    if (!fContinua && codErro() == 0) {
        if (fIntResultEspacial[0] > 0) {
            GuardaResultadoEspacial(fTempoInicialSimulacao);
            EnviaStatus(MensagemMT1D::ResultadoEspacial, 0, QString(), 1, 0, mbYes, -1, true);
        }
        if (fIntResultTemporal > 0)
            GuardaResultadoEstacao(fTempoInicialSimulacao);
        EnviaMensagem(ModelMessage::ResultadosDisponiveis, 0, 0);
    }
    fpassoTempoExec = passoTempoModelo();
    // From here fTempo is the end of the first step, no longer the start of the simulation.
    fTempo = fTempoInicialSimulacao + fpassoTempoExec;

    TParamGMRES& p = fParamGMRES;
    // The user's solver settings can only be tightened: 20 terms become 30 while 50 stay 50, and a
    // convergence tolerance of 1e-6 becomes 1e-8 while 1e-12 is kept.
    p.numTermosExec = std::max(p.numTermos, 30);
    p.tolConvExec = std::min(p.tolConvergencia, 1e-8);
    p.tolPermExec = std::min(p.tolPermanencia, 1e-10);

    const auto N = static_cast<std::size_t>(NumSecoes());
    fTempoTransicao.assign(N, 0.0);
    for (const TFronteiraMT1D* f : {fFrontAberta.get(), fFrontMontante.get(), fFrontLateral.get()})
        for (std::size_t j = 0; j < f->fPosicao.size(); ++j)
            fTempoTransicao[static_cast<std::size_t>(f->fPosicao[j])] = f->fTempoTransicao[j];
    copiaHidrodinamica();
    fVazaoLatOld = fVazaoLat;
    for (int32_t codigo : fISubst) {
        // Only the open boundary receives the coupling data and the 2DH concentrations; the
        // upstream and lateral ones are called without them.
        fFrontAberta->Recupera(*this, fTempoInicialSimulacao, codigo - 1, acp, conc, numNos);
        fFrontMontante->Recupera(*this, fTempoInicialSimulacao, codigo - 1);
        fFrontLateral->Recupera(*this, fTempoInicialSimulacao, codigo - 1);
    }
    TVazaoLateral& lat = fKelvra->VazaoLateral();
    if (lat.tipo() == 2 && !fAcoplado)
        lat.Recupera(fTempoInicialSimulacao);
    for (int j = 0; j < lat.numInf(); ++j) {
        const int p = lat.pos()[static_cast<std::size_t>(j)];
        // The sign is reversed on copying, so an inflow value of 2.5 in the hydrodynamic model is
        // held here as -2.5. Old and current flow start equal, and entries without a section in
        // the mesh are skipped.
        if (p >= 0)
            fVazaoLatOld[static_cast<std::size_t>(p)] = fVazaoLat[static_cast<std::size_t>(p)] =
                -lat.Vazao()[static_cast<std::size_t>(j)];
    }
    // Built last because the steps above assign whole vectors, which may move their storage.
    montaArgumentos();
    fNpassos = 0;
    Setexecutando(true);
}
