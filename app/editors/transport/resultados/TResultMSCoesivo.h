// The bed-level change (HCORR) of a stored cohesive-sediment run at any time,
// for the editors that add it to their depths: the spatial files read through
// the cohesive-sediment source reader, linearly interpolated between the two
// stored times around the requested one; and the HCORR series of one station.
#pragma once

#include "LeitoresTransporte.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class TResultMSCoesivo {
public:
    // The run of model mt2id (0 or less, or a model without a stored row: no
    // model, every request yields zeros).
    explicit TResultMSCoesivo(int32_t mt2id);
    // The same from the source row already read (nullopt: no model).
    TResultMSCoesivo(int32_t mt2id, const std::optional<TLinhaFonte>& linha);
    ~TResultMSCoesivo();
    TResultMSCoesivo(const TResultMSCoesivo&) = delete;
    TResultMSCoesivo& operator=(const TResultMSCoesivo&) = delete;

    // HCORR per node at `tempo` (s) into altSed: zeros (length kept) without a
    // model or before the first stored time; the stored values at a stored
    // time; between two stored times their linear interpolation, the upper
    // values held when the upper file is missing. The reader keeps the values
    // of both ends of the current interval itself, so altSed is only written.
    // A missing or unreadable lower file raises corvane::ComponentError.
    void noTempo(double tempo, std::vector<double>& altSed);

    int32_t Mt2id() const { return fMt2id; }
    double TempoInicial() const { return tempoIncialMSC; }
    double TempoFinal() const { return tempoFinalMSC; }
    double IntervaloResultados() const { return tempoResultEspMSC; }
    // The result files read so far.
    int64_t ArquivosLidos() const { return fArquivosLidos; }

private:
    bool temModelo() const { return fLeitor != nullptr && tempoResultEspMSC > 0; }
    // Reads the file of time t into v; false when the file does not exist,
    // corvane::ComponentError when it exists but cannot be read.
    bool leTempo(double t, TValores& v);

    int32_t fMt2id = 0;
    std::unique_ptr<TSedimentacaoCoesiva> fLeitor;
    corvane::ClientDataSet tblResult;
    double tempoIncialMSC = 0;
    double tempoFinalMSC = 0;
    double tempoResultEspMSC = 0;
    // The interval whose lower values fInferior holds (-1: none yet), and
    // whether fSuperior holds the values of its upper end (read from that
    // end's file, or the lower values held when the file is missing).
    int64_t fIntervalo = -1;
    bool fTemSuperior = false;
    bool fSuperiorLido = false;
    TValores fInferior, fSuperior;
    int64_t fArquivosLidos = 0;
};

// The station file name of a station number: "EST", the number in five
// digits, ".CDS".
QString NomeArquivoEstacaoMSC(int32_t estacao);

// The HCORR series (one value per stored time) of station `estacao` of the
// cohesive run mt2id into serie; left as it was when the file is missing.
// A file without an HCORR column raises corvane::ComponentError.
void LeSerieHCORREstacao(int32_t mt2id, int32_t estacao, std::vector<double>& serie);
