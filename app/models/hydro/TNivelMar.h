// The water level at the middle node of a hydrodynamic model's open
// boundary at any time asked, computed as the open boundary computes that
// node's level: base level, differential mean-level generator, variable mean
// level and the boundary kind's signal (undated tide with its meteorological
// term, elevation series, dated tide). A coupled wave-generation model takes
// it as its mean level, at its own times and step.
//
// Built in the run's worker thread; Recupera then runs in the wave step
// threads, one after the other. It reads only what the open boundary fixes
// at loading (never BV1), its series through queries of its own (one
// single-row query per series step) and keeps its own tide predictions.
#pragma once

#include "SeriesWindow.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class TConsultaAmostra;
class TFronteiraAbertaMH;
class TMalha;
class TPrevMare;

// What the level reads of the hydrodynamic model. The open boundary must be
// loaded and its tide constants prepared (PreparaPrevisaoMare).
struct OrigemNivelMar {
    const TFronteiraAbertaMH& fa;
    const TMalha& malha;
    int32_t mdhid = 0;
    double tempoInicialModelo = 0;
    std::optional<QDate> dataInicMare; // unset: no dated predictions
    double tempoInicialSimulacao = 0;
    double tempoFinalSimulacao = 0;
};

class TNivelMar {
public:
    // passoTempoModelo: the wave model's step, for the dated predictions.
    TNivelMar(const OrigemNivelMar& o, double passoTempoModelo);
    ~TNivelMar();
    TNivelMar(const TNivelMar&) = delete;
    TNivelMar& operator=(const TNivelMar&) = delete;

    // Prepares every dated prediction for step `passo` and the node's lag;
    // nothing without open nodes.
    void PreparaPrevisoes(double passo);
    // The level (m) at `tempoModelo`; PassoTempo is the dated predictions'
    // step. 0 without open nodes. Times do not decrease from call to call.
    double Recupera(double tempoModelo, double PassoTempo);

    int32_t fnoFA = 0;
    int32_t fIndNoFA = -1; // position in the open boundary's arrays, -1 without open nodes
    double fBV1No = 0;     // the last level computed

private:
    double Elevacao(double tempoModelo);
    double Gerador(double tempoModelo);
    double NivelVariavel(double tempoModelo);
    double MareDatada(double tempoModelo, double PassoTempo);
    double Le(TConsultaAmostra& q, int32_t passo, int32_t coluna);

    const TFronteiraAbertaMH& fFA;
    const TMalha& fMalha;
    double fLag = 0;            // the node's lag phabv1
    std::vector<double> fLagNo; // the same, as the predictions take it
    SeriesWindow fJanela[3];    // elevation series, variable mean level, generator
    std::unique_ptr<TConsultaAmostra> fConsulta[3];
    std::vector<std::unique_ptr<TPrevMare>> fprevisao;
    std::vector<double> fNivelPrevisto; // one level per prediction
    std::vector<double> fNivelUm;       // a prediction's level at the one node
};
