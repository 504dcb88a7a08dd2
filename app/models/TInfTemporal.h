// Inputs of a model as functions of time: constants, or samples at a fixed
// interval read once from the project database (sample k at k·intTempo on
// the caller's clock), interpolated linearly and extrapolated from the last
// pair. Built in the window thread, read-only afterwards.
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

class TInfTemporal {
public:
    // tipo 1: the constants `valores`; any other code: the rows of `sql`
    // (field j of each row is a sample of quantity j + 1).
    TInfTemporal(uint8_t tipo, const std::vector<double>& valores, double intTempo, const QString& sql, int numValores);
    // Samples given directly: amostras[j] are the samples of quantity j + 1.
    TInfTemporal(uint8_t tipo, std::vector<std::vector<double>> amostras, double intTempo);
    virtual ~TInfTemporal() = default;

    // The value of quantity `indice` (1-based) at `tempo`. No samples give 0,
    // one sample that sample; a non-positive interval gives 0.
    void getValor(double tempo, double& Valor, int indice) const;
    // Whether the samples reach tempoSimulacao (always for codes other than 2);
    // a series counts up to one interval past its last sample.
    bool ExistemValoresSuficientes(double tempoSimulacao) const;

    int32_t NumMaxInf = 0;
    int32_t numValores = 0;
    std::vector<std::vector<double>> val;
    uint8_t tipo = 1;
    double intTempo = 0;
};
