// One call of ANALISE on the reference constituent set, with result arrays
// filled with sentinels, and series made by PREVISAO for it.
#pragma once

#include "analise.h"
#include "prediction_case.h"
#include "tide_tables.h"

#include <cstdint>
#include <vector>

namespace tide_test {

constexpr double kGap = 1.0e35;

// One harmonic constant: code, amplitude, phase in degrees.
struct Constant {
    int32_t code;
    double amplitude, phase;
};

// Hourly heights of the constants from 00:00 of the given date, by PREVISAO.
std::vector<double> predictedSeries(const TideTables& t, const std::vector<Constant>& constants, int d, int m, int y,
                                    int32_t values, double latitude = -23.0, double interval = 60.0);

struct AnalysisCase {
    TideTables t; // a copy: a test may break it
    std::vector<double> serie;
    int32_t horaIni = 0, diaIni = 1, mesIni = 3, anoIni = 2021;
    int32_t horaFim = 0, diaFim = 31, mesFim = 3, anoFim = 2021;
    double intervalo = 60.0, lat = -23.0, lon = -45.0, rayleigh = 1.0, ampMinima = 0.001;
    std::vector<int32_t> konAnalisada, konInferida;
    std::vector<double> relAmplitude, difFase;

    int32_t nresult = -7;
    std::vector<int32_t> konResult;
    std::vector<double> ampResult, faseResult;

    explicit AnalysisCase(const TideTables& tables) : t(tables) {}

    // An inference rule: the inferred constituent from the analysed one.
    AnalysisCase& rule(int32_t analysed, int32_t inferred, double ratio, double phaseDifference);

    // Sizes the result arrays to mtot, filled with sentinels, and calls
    // ANALISE.
    int32_t run();
    bool resultsUntouched() const;

    // The result of a constituent, or null when not reported.
    const Constant* result(int32_t code) const;

private:
    std::vector<Constant> results_;
};

// The ten constants of the round trip: Z0, M2, S2, N2, K1, O1, Q1, M4, MS4,
// MN4.
std::vector<Constant> tenConstants();

} // namespace tide_test
