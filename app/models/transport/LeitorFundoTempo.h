// The bed change of a sediment run at any time, from the fields it stored
// every output interval: the stored field at or before the time and the
// next one, interpolated linearly between them. The reader keeps both
// fields, so that times asked in increasing order read each file once and a
// jump (backwards, or past the next stored time) reads both afresh.
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// The results folder (ending in "/") of a model of the study whose base
// folder is `base` (empty: the active study's).
QString PastaResultadosModelo(const QString& base, const QString& diretorioModelo);

class TLeitorFundoTempo {
public:
    virtual ~TLeitorFundoTempo() = default;
    TLeitorFundoTempo(const TLeitorFundoTempo&) = delete;
    TLeitorFundoTempo& operator=(const TLeitorFundoTempo&) = delete;

    // The bed change per node at `tempo` (s) into `dz`: zeros (length
    // unchanged) for a reader without a model or before its first stored
    // time; the last stored field from that time on. A missing file for the
    // stored time at or before `tempo` raises corvane::ComponentError with
    // the reader's message.
    void NoTempo(double tempo, std::vector<double>& dz);
    // The first stored time and the output interval (s).
    double TempoInicial() const { return fInicio; }
    double IntervaloEspacial() const { return fIntervalo; }
    // The stored fields read so far (files opened, missing ones included).
    int64_t ArquivosLidos() const { return fLidos; }

protected:
    // A reader of a model (ativo) whose fields are stored every `intervalo`
    // seconds from `inicio`; `mensagemFalta` holds "%g" for the stored time.
    TLeitorFundoTempo(bool ativo, double inicio, double intervalo, QString mensagemFalta);
    // The field of the stored time `tempo` into `v` (one value per record);
    // false, `v` untouched, when its file is missing.
    virtual bool leArquivo(double tempo, std::vector<double>& v) = 0;

private:
    bool fAtivo;
    double fInicio, fIntervalo;
    QString fMensagemFalta;
    std::vector<double> fT0, fT1; // the stored fields at k0 and k0 + 1
    int64_t fK0 = -1;             // index of the stored time in fT0, -1: none
    bool fT1Pronto = false;       // fT1 holds the field of k0 + 1 (or a copy of fT0 past the last)
    bool fT1Lido = false;         // ... read from its file
    int64_t fLidos = 0;
    bool le(double tempo, std::vector<double>& v);
};
