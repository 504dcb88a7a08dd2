/*
 * Makes height series with PREVISAO and hands series to ANALISE, keeping both calls behind plain
 * members. A test fills the series and its period, adds any inference rules and then starts the
 * run, after which the result queries have something to read. Each run rebuilds the output arrays
 * and the result list, so a case can be run again with changed inputs.
 */
#include "analysis_case.h"

#include <gtest/gtest.h>

namespace tide_test {

std::vector<double> predictedSeries(const TideTables& t, const std::vector<Constant>& constants, int d, int m, int y,
                                    int32_t values, double latitude, double interval)
{
    PredictionCase p(t);
    for (const Constant& c : constants)
        p.constant(c.code, c.amplitude, c.phase);
    p.day = d;
    p.month = m;
    p.year = y;
    p.lat = latitude;
    p.DTALT = interval;
    // The end lies one interval past the last wanted value: 721 values at 60 minutes end at 43260,
    // the last being due at 43200. HGTK is sized by maxreg, so the returned series has 721
    // entries.
    p.MinFimAlt = values * interval;
    p.maxreg = values;
    EXPECT_EQ(p.run(), PREVISAO_OK);
    return p.HGTK;
}

std::vector<Constant> tenConstants()
{
    return {{216, 0.80, 0.0},  {42, 0.520, 96.0}, {49, 0.210, 101.5}, {37, 0.082, 140.0}, {18, 0.065, 152.0},
            {11, 0.108, 83.0}, {9, 0.021, 60.0},  {76, 0.031, 210.0}, {82, 0.018, 300.0}, {72, 0.012, 180.0}};
}

AnalysisCase& AnalysisCase::rule(int32_t analysed, int32_t inferred, double ratio, double phaseDifference)
{
    // The four vectors grow together, entry i of each forming one rule; run() takes their common
    // length from konAnalisada alone.
    konAnalisada.push_back(analysed);
    konInferida.push_back(inferred);
    relAmplitude.push_back(ratio);
    difFase.push_back(phaseDifference);
    return *this;
}

int32_t AnalysisCase::run()
{
    konResult.assign(t.mtot, kDateSentinel);
    ampResult.assign(t.mtot, kValueSentinel);
    faseResult.assign(t.mtot, kValueSentinel);
    nresult = kDateSentinel;
    const std::vector<double> frequencies(konAnalisada.size(), 0.0);
    AnaliseArgs a{};
    setTables(a, t);
    a.ninf = static_cast<int32_t>(konAnalisada.size());
    a.nvalores = static_cast<int32_t>(serie.size());
    a.mtot = t.mtot;
    a.horaIni = horaIni;
    a.diaIni = diaIni;
    a.mesIni = mesIni;
    a.anoIni = anoIni;
    a.horaFim = horaFim;
    a.diaFim = diaFim;
    a.mesFim = mesFim;
    a.anoFim = anoFim;
    a.nresult = &nresult;
    a.intervalo = intervalo;
    a.lat = lat;
    a.lon = lon;
    a.rayleigh = rayleigh;
    a.ampMinima = ampMinima;
    a.konAnalisada = konAnalisada.data();
    a.konInferida = konInferida.data();
    a.kontab = t.kontab.data();
    a.parRayleigh = t.parRayleigh.data();
    a.konResult = konResult.data();
    a.freq = t.freqTab.data();
    a.freqAnalisada = frequencies.data();
    a.freqInferida = frequencies.data();
    a.relAmplitude = relAmplitude.data();
    a.difFase = difFase.data();
    a.serie = serie.data();
    a.ampResult = ampResult.data();
    a.faseResult = faseResult.data();
    const int32_t code = a.callWith(ANALISE);
    results_.clear();
    // If the call leaves nresult at its negative sentinel, the loop makes no pass and the list
    // stays empty.
    for (int32_t r = 0; r < nresult; ++r)
        results_.push_back({konResult[r], ampResult[r], faseResult[r]});
    return code;
}

bool AnalysisCase::resultsUntouched() const
{
    for (int32_t k = 0; k < t.mtot; ++k)
        if (konResult[k] != kDateSentinel || ampResult[k] != kValueSentinel || faseResult[k] != kValueSentinel)
            return false;
    return true;
}

const Constant* AnalysisCase::result(int32_t code) const
{
    // The pointer refers into results_ and dangles once run() is called again.
    for (const Constant& c : results_)
        if (c.code == code)
            return &c;
    return nullptr;
}

} // namespace tide_test
