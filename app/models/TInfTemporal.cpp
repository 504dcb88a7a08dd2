/*
 * Keeps one list of samples per quantity, taken from constants, from the rows of a query or from
 * lists handed in. A value at a given time comes from the straight line through two neighbouring
 * samples, and the sample count times the interval decides whether a simulation is covered.
 */
#include "TInfTemporal.h"

#include "TADOQueryZv.h"
#include "TdmKqz.h"

#include <algorithm>
#include <cmath>

TInfTemporal::TInfTemporal(uint8_t tipo_, const std::vector<double>& valores, double intTempo_, const QString& sql,
                           int numValores_)
    : numValores(numValores_), tipo(tipo_), intTempo(intTempo_)
{
    val.assign(std::max(numValores, 0), {});
    if (tipo == 1) {
        for (int j = 0; j < numValores; ++j)
            val[j].assign(1, j < static_cast<int>(valores.size()) ? valores[j] : 0.0);
        return;
    }
    TADOQueryZv q(&ProjectConnection(), sql);
    q.Open();
    const int n = q.RecordCount();
    for (auto& v : val)
        v.reserve(n);
    // A quantity with no matching column gets 0 in every row, so all lists keep the same length.
    for (; !q.Eof(); q.Next())
        for (int j = 0; j < numValores; ++j)
            val[j].push_back(j < q.FieldCount() ? q.Fields(j).AsFloat() : 0.0);
    NumMaxInf = static_cast<int32_t>(val.empty() ? n : val[0].size());
}

TInfTemporal::TInfTemporal(uint8_t tipo_, std::vector<std::vector<double>> amostras, double intTempo_)
    : numValores(static_cast<int32_t>(amostras.size())), val(std::move(amostras)), tipo(tipo_), intTempo(intTempo_)
{
    if (tipo != 1 && !val.empty())
        NumMaxInf = static_cast<int32_t>(val[0].size());
}

void TInfTemporal::getValor(double tempo, double& Valor, int indice) const
{
    const std::vector<double>& q = val[indice - 1];
    const int n = static_cast<int>(q.size());
    if (tipo == 1 || n == 1) {
        Valor = n > 0 ? q[0] : 0.0;
        return;
    }
    if (n == 0 || !(intTempo > 0)) {
        Valor = 0;
        return;
    }
    // The interval index, clamped before it becomes an integer: a time before
    // the first or past the last pair uses the first or last pair.
    const double c0 = std::clamp(std::trunc(tempo / intTempo), 0.0, static_cast<double>(n - 2));
    const int c = static_cast<int>(c0);
    // With samples 2, 6, 4 every 10 s, time 15 gives c = 1 and -0.2 * 15 + (2 * 6 - 1 * 4) = 5.
    // Time 25 keeps c = 1 and extrapolates to 3.
    Valor = (q[c + 1] - q[c]) / intTempo * tempo + ((c + 1) * q[c] - c * q[c + 1]);
}

bool TInfTemporal::ExistemValoresSuficientes(double tempoSimulacao) const
{
    // Three samples 10 s apart cover 30 s, although the last one lies at 20 s.
    return tipo != 2 || NumMaxInf * intTempo >= tempoSimulacao;
}
