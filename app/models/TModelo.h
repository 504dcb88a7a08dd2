// The base class of every numerical model: its own times and those of the
// current simulation, the time-step table, the solver parameters, the result
// folder and file names, the first failed check and the running flag, and the
// status messages to the window that started it.
//
// A model is built and configured in the window thread and runs in one worker
// thread; only the running flag (cancel) is written from the window thread
// while it runs.
#pragma once

#include "ModelMessages.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// Iterative-solver parameters of a model.
struct TParamGMRES {
    int32_t numTermos = 0;          // Krylov terms chosen by the user
    int32_t numTermosMin = 0;       // minimum number of terms
    int32_t numTermosMinLimite = 0; // lower limit of the minimum
    int32_t numTermosExec = 0;      // terms in use during the run
    int32_t ModoIntegracao = 0;
    int32_t mudancaPassoTempo = 0; // pending step change: +1 longer, -1 shorter, 0 none
    int32_t metodoSolucao = 0;
    double tolPermanencia = 0;  // steady-state tolerance chosen
    double tolConvergencia = 0; // convergence tolerance chosen
    double tolPermExec = 0;     // ... in use
    double tolConvExec = 0;
};

struct NosSecosModelo;

class TModelo {
    // Reads and adjusts the step index, the solver settings and the last
    // step's figures after an engine error (TrataErroSolver.h).
    friend void TrataErroSolver(TModelo&, int32_t&, int32_t, int32_t, const QString&, QString&, const NosSecosModelo*);

public:
    TModelo();
    virtual ~TModelo();
    TModelo(const TModelo&) = delete;
    TModelo& operator=(const TModelo&) = delete;

    // ---- properties
    int indPassoTempo() const { return findPassoTempo; }
    // Moves along the step table, keeping the previous index when it changes.
    void SetindPassoTempo(int Value);
    const QString& msgErro() const { return fmsgErro; }
    int codErro() const { return fcodErro; }
    QObject* windowHnd() const { return fwindowHnd; }
    double tempoDecorrido() const { return fTempo - TempoInicialModelo(); }
    double passoTempoExecucaoModelo() const { return fpassoTempoExec; }
    double passoTempoModelo() const { return fpassoTempoModelo.value_or(0.0); }
    double TempoInicialModelo() const { return fTempoInicialModelo.value_or(0.0); }
    double TempoFinalModelo() const { return fTempoFinalModelo.value_or(0.0); }
    double TempoInicialSimulacao() const { return fTempoInicialSimulacao; }
    double TempoFinalSimulacao() const { return fTempoFinalSimulacao; }
    double TempoTotalModelo() const { return TempoFinalModelo() - TempoInicialModelo(); }
    bool executando() const { return fExecutando.load(); }
    bool isOK() const { return fIsOK; }
    void SetisOK(bool Value) { fIsOK = Value; }
    const TParamGMRES& ParamGMRES() const { return fParamGMRES; }
    TParamGMRES& ParamGMRES() { return fParamGMRES; }
    const QString& DiretorioResultados() const { return fDiretorioResultados; }
    const std::vector<double>& PassosTempo() const { return fPassosTempo; }
    double Tempo() const { return fTempo; }
    // Elapsed run time of the last progress report, ms.
    double tempoExecucaoDecorrido() const { return static_cast<double>(ftickCountAnterior - ftempoInicioExec); }

    // ---- virtual operations
    // Writes the running flag (the time loops go on while it is set). Once
    // the run is cancelled the flag stays clear, so a run that starts its
    // loop after the cancel (its preparation took the time) does not go on.
    virtual void Setexecutando(bool Value);
    // The window's cancel of the run: clears the running flag for good.
    void Cancela();
    // Builds a status record and sends it to the model's window (see the .cpp).
    // A question of a model without a window takes its default button's
    // answer (Yes unless the default is No), written to the program log.
    virtual bool EnviaStatus(int msgId, double tempoExecucao, const QString& msg, std::intptr_t lParam,
                             double tempoInicial, TMsgDlgBtn DefaultBtn, double tempo, bool sincrono);
    // The short label that prefixes the model's messages ("MH", "MQA", ...).
    virtual QString TipoModelo() const = 0;
    // Records a failed data check: 0 warns, 1..999 records the first code and
    // stops, 1000 and above asks (No records 10000 and stops). Stopping is the
    // silent corvane::EAbort.
    virtual bool TestaCondicao(bool Condicao, int codCtrl, int CodErro1, const QString& msgErro1, int msgErr,
                               TMsgDlgBtn DefaultBtn);
    // The model's whole run, in its worker thread.
    virtual void Executa() = 0;
    // The message with which the model's run alone tells its window that it
    // ended (1025; the wave-generation model has a number of its own).
    virtual int MensagemFimExecucao() const { return ModelMessage::FimExecucao; }

    // ---- the run thread's account of a run (worker thread)
    // A run begins: nothing of its end has been told yet.
    void IniciaRelatoExecucao();
    // The run stopped on `falha`, the text of what escaped the model's run
    // (empty: the model's last message). The window hears of it as every run
    // tells a failure: an error of the run (1026) unless the model told one,
    // then the end message unless the model sent it.
    void RelataFalhaExecucao(const QString& falha);

    // ---- configuration (window thread)
    // The solver settings and the restart flag; the clock goes to the start
    // of the simulation. A model that sizes run arrays here extends it.
    virtual void ConfiguraExecucao(bool Continua, double tolConv, double tolPerm, int ISOLVER, int ntermos,
                                   int NTMinimo, int modoInt, int modoSolucao);
    void AlteraParamExecucao(double tolConv, double tolPerm, int ISOLVER, int ntermos, int NTMinimo, int modoInt,
                             int modoSolucao);

    // ---- result files
    // Full path of the spatial result file of one kind at one time.
    QString ArquivoResultado(const QString& prefixo, double tempo) const;
    // Makes the result folder ready for a run; msgId 1029, 1041 or 1048.
    void PreparaDiretorioResultados(bool continua, double tempoReinicio, int msgId);

    // Sends node numbers to the window (1075): 1 land boundary, else open boundary.
    void EnviaListaNos(const std::vector<int>& nos, int tipoFronteira);

    // Sends a message without a block (counts and flags in wParam, lParam)
    // and waits until the window has handled it.
    void EnviaMensagem(int msgId, std::intptr_t wParam, std::intptr_t lParam);

    // Called by the time loop of a derived model between two steps; the
    // worker thread uses it to apply the window's pending requests.
    void EntrePassos();
    void setEntrePassos(std::function<void()> hook) { fEntrePassos = std::move(hook); }

protected:
    // ---- helpers of the derived constructors
    void setWindow(QObject* window) { fwindowHnd = window; }
    // The model row's times; the caller's step when non-zero, else the row's;
    // the simulation runs over the caller's times, else the model's.
    void DefineTempos(std::optional<double> tempoInicialModelo, std::optional<double> tempoFinalModelo,
                      std::optional<double> passoModelo, double dtChamador, std::optional<double> tempoInicial,
                      std::optional<double> tempoFinal);
    // Sizes the result kinds, each first output time at the model's initial time.
    void DefineResultados(int numResultados);
    // Study folder and the model's own folder (one name) under "Resultados".
    void DefineDiretorios(const QString& diretorioEstudo, const QString& pastaModelo);

    // Stores new model times in the model's row and takes them: `sql` is the
    // row's UPDATE with :TEMPOINICIAL, :TEMPOFINAL, :PASSOTEMPO, :INTESPACIAL,
    // :INTTEMPORAL and :ID, all bound (never text in the user's number format).
    void GravaTempos(const QString& sql, int id, double tempoInicial, double tempoFinal, double passoTempo,
                     double intTempoEspacial, double intTempoTemporal);

    // The derived models store their engines' step codes here.
    void setCodErro(int code) { fcodErro = code; }
    // Every message the model sends passes here (a model that builds blocks
    // of its own calls it too), so that the run's account knows what the
    // window was told.
    void anotaMensagem(int msgId);
    // Milliseconds of a steady clock, for the run's tick counts.
    static uint32_t TickCount();

    QObject* fwindowHnd = nullptr;

private:
    bool respostaSemJanela(const QString& pergunta, TMsgDlgBtn DefaultBtn) const;

protected:
    int32_t fNpassos = 0;
    QString festadoExecucao;
    uint32_t ftempoInicioExec = 0;
    uint32_t ftickCountAnterior = 0;
    int32_t fNumResultados = 0;
    bool fIsOK = false;
    std::atomic<bool> fExecutando{false};
    std::atomic<bool> fCancelado{false};
    bool fContinua = false;
    double fTempoUltimoErro = 0;
    double fTempoRestante = 0;
    double fDesempenho = 0;
    double fMDCPassoTempo = 0;
    int32_t flprint = 0;
    std::vector<double> fPassosTempo;
    int32_t findPassoTempo = 0;
    int32_t findPassoTempoAnt = 0;
    QString fDiretorioEstudo;
    QString fDiretorioResultados;
    double fpassoTempoExec = 0;
    std::optional<double> fpassoTempoModelo;
    std::optional<double> fTempoFinalModelo;
    std::optional<double> fTempoInicialModelo;
    double fTempo = 0;
    double fTempoInicialSimulacao = 0;
    double fTempoFinalSimulacao = 0;
    std::vector<double> fIntResultEspacial;
    std::vector<double> fTempoInicialResultEspacial;
    int32_t fSolver = 0;
    int32_t fNumIteracoes = 0;
    double fCourantMedio = 0;
    double fCourantMaximo = 0;
    TParamGMRES fParamGMRES;
    std::vector<QString> fPrefixoArq;
    QString fmsgErro;

private:
    void keepRestartFiles(double tempoReinicio, int msgId);
    void emptyResultFolder(int msgId);
    void stopWithError(const QString& text);

    int32_t fcodErro = 0;
    std::function<void()> fEntrePassos;
    // What the window was told of the run so far: an error, its end.
    bool fErroRelatado = false;
    bool fFimRelatado = false;
};
