#include "MareMeteorologica.h"

#include <cmath>
#include <numbers>

double TermoMareMeteorologica(const MareMeteorologica& m, double tempoModelo, double defasagem, double defasagemMin,
                              double defasagemMax, bool formaAntiga)
{
    const double w = 2 * std::numbers::pi * m.freqMareMet / 3600.0;
    const double fase = formaAntiga ? m.phaMareMet : -m.phaMareMet;
    const double tMax = (tempoModelo + defasagemMax * m.fatorAmplificacao) * w + fase;
    const double tMin = (tempoModelo + defasagemMin * m.fatorAmplificacao) * w + fase;
    const auto onda = [&](double t) { return m.ampMareMet * (formaAntiga ? std::sin(t) : std::cos(t)); };
    const double cMin = onda(tMin);
    if (tMax == tMin)
        return cMin;
    // The node's phase measured from the smallest lag's, so the line runs
    // from cMin at the first node to cMax at the last.
    return cMin + (onda(tMax) - cMin) / (tMax - tMin) * ((defasagem - defasagemMin) * m.fatorAmplificacao * w);
}
