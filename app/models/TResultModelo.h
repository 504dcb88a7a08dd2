// The base of every result reader: a model that runs on the stored results of
// another run reads them through a reader, which keeps the three stored
// records around the consumer's time and interpolates them quadratically; it
// may repeat one stored cycle of the source run (a tidal cycle, say) for as
// long as the consumer runs.
//
// Built in the window thread (its query runs on the project connection),
// then used by the consumer's worker thread once per step. File reads go
// through one client dataset the reader keeps, so after the first call a
// retrieval allocates only what loading a file takes.
#pragma once

#include "ClientDataSet.h"

#include <QString>

#include <cstdint>
#include <vector>

class TModelo;

// One array of doubles per value.
using TValores = std::vector<std::vector<double>>;

// The row that describes the source run, columns by position: 0 run state,
// 1 start, 2 end, 3 output interval (s), 4 study base folder, 5 model folder,
// 6 model step, 7 wave-effect switch (when asked), the last the entry count.
struct TLinhaFonte {
    QString estadoExecucao;
    double tempoInicial = 0;
    double tempoFinal = 0;
    double intResultEspacial = 0;
    QString diretorioBase;
    QString diretorioModelo;
    double intervaloTempo = 0;
    int32_t incluiEfeitoOndas = 0;
    int32_t numColunas = 0; // columns of the row (the wave set needs more than 8)
    int32_t numNos = 0;
};

// Runs the description query on the project connection; false without a row.
bool LeLinhaFonte(const QString& sql, bool comOndas, TLinhaFonte& linha);

// base + "Resultados" + the trimmed model folder, one "/" between the parts.
QString DiretorioResultadosFonte(const QString& diretorioBase, const QString& diretorioModelo);

class TResultModelo {
public:
    // Reads the source's row with sqlModelo; without a row the reader holds no
    // values and its retrievals succeed without reading. A repeated cycle of
    // no length is refused (corvane::ComponentError).
    TResultModelo(bool UsaCiclo, double tempoInicioCiclo, double tempoFinalCiclo, const QString& sqlModelo,
                  int numValores, int numFaixas, bool comOndas);
    // The same from a row already read (nullptr: no row).
    TResultModelo(bool UsaCiclo, double tempoInicioCiclo, double tempoFinalCiclo, const TLinhaFonte* linha,
                  int numValores, int numFaixas, bool comOndas);
    virtual ~TResultModelo() = default;
    TResultModelo(const TResultModelo&) = delete;
    TResultModelo& operator=(const TResultModelo&) = delete;

    // Reads the source file of time `tempo` into Valor; false with msgErro
    // set when it is missing or unreadable.
    virtual bool LeArquivoResultado(corvane::ClientDataSet& qry, double tempo, TValores& Valor, QString& msgErro) = 0;

    // Brings the current values and their time derivatives to the consumer's
    // time; dt is the consumer's step (a step equal to the output interval
    // takes each stored record as it is).
    bool Recupera(const TModelo& modelo, double tempo, double dt, QString& msgErro);
    // Quadratic interpolation of the three records at CURT, +DTV, +2·DTV,
    // clamped to their range.
    void Interpola(double tempo, double CURT, double DTV);
    // A consumer that takes the field at a few points only: the interpolation
    // (and what a reader derives per node) is done at these 0-based nodes,
    // in every band; the other nodes keep what they held. Empty: every node.
    void DefineNosUsados(std::vector<int32_t> nos) { fNosUsados = std::move(nos); }
    const std::vector<int32_t>& NosUsados() const { return fNosUsados; }
    // Sets the current record time from the consumer's start, in whole output
    // intervals (from the cycle start when cycling).
    void Inicializa(const TModelo& modelo);

    bool NovoCiclo() const { return fNovoCiclo; }
    bool UsaCiclo() const { return fCiclo; }
    double TiCiclo() const { return fTiCiclo; }
    double TfCiclo() const { return fTfCiclo; }
    int32_t NumNos() const { return fNumNos; }
    int32_t NumValores() const { return fNumValores; }
    int32_t NumFaixas() const { return fNumFaixas; }
    int32_t InicComFaixas() const { return fInicComFaixas; }
    double Curt() const { return fCurt; }
    int32_t NumCiclos() const { return fnciclo; }
    const QString& DiretorioResultados() const { return fDiretorioResultados; }
    const QString& EstadoExecucao() const { return festadoExecucao; }
    double IntResultEspacial() const { return fIntResultEspacial; }
    double TempoInicialModelo() const { return fTempoInicialModelo; }
    double TempoFinalModelo() const { return fTempoFinalModelo; }
    double IntervaloTempoModelo() const { return fIntervaloTempoModelo; }
    // The source run's wave-effect switch (0 when the reader was built without waves).
    int32_t IncluiEfeitoOndas() const { return fIncluiEfeitoOndas; }
    // The current value v and its time derivative.
    const std::vector<double>& Valor(int v) const { return fValor[v]; }
    const std::vector<double>& DValDT(int v) const { return fDValDT[v]; }
    std::vector<double>& Valor(int v) { return fValor[v]; }

protected:
    // Sizes the five value arrays, each value by TamanhoValor.
    void DimensionaValores();
    // Entries of value v: one per node below fInicComFaixas, one per node and
    // band from it on.
    virtual int TamanhoValor(int v) const { return v < fInicComFaixas ? fNumNos : fNumNos * fNumFaixas; }
    // The source file of a kind at a time; false with the "not found"
    // message naming the producing model when it is missing. The dataset is
    // loaded and unfiltered, or filtered when `filtro` is given.
    // A reader without a source that still shows values: `arrays` arrays of
    // zeros; its retrievals read nothing.
    void ValoresNulos(int arrays, int entries);
    QString CaminhoArquivo(const QString& prefixo, double tempo) const;
    bool AbreArquivo(corvane::ClientDataSet& qry, const QString& prefixo, double tempo, const QString& nomeModelo,
                     QString& msgErro, const QString& filtro = QString()) const;

    int32_t fnCicloAnterior = 0;
    int32_t fnciclo = 0;
    bool fNovoCiclo = false;
    double fCurt = 0;
    bool fCiclo = false;
    double fTiCiclo = 0;
    double fTfCiclo = 0;
    QString fDiretorioResultados;
    QString festadoExecucao;
    double fIntervaloTempoModelo = 0;
    double fIntResultEspacial = 0;
    double fTempoInicialModelo = 0;
    double fTempoFinalModelo = 0;
    int32_t fIncluiEfeitoOndas = 0;
    int32_t fNumNos = 0;
    int32_t fNumPRf = 0;
    int32_t fNumFaixas = 0;
    int32_t fNumValores = 0;
    int32_t fInicComFaixas = 0;
    std::vector<double> fFaixa;
    TValores fDValDT, fValor, fValT0, fValT1, fValT2;

    // Reads the records at T, T + Δ and, when `limite` passes T + 2Δ, T + 2Δ.
    bool leTresRegistros(double T, double limite, QString& msgErro);
    // Moves the window forward while the time passes its middle record.
    bool avancaRegistros(double tempo, double L, double off, QString& msgErro);

    corvane::ClientDataSet fArquivo; // the file reads of the retrievals

private:
    std::vector<int32_t> fNosUsados;

    void inicia(bool UsaCiclo, double ti, double tf, const TLinhaFonte* linha, int numValores, int numFaixas,
                bool comOndas);
};
