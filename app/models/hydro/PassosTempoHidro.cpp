/*
 * Pools the intervals of all the models into one list, has CalculaPassosTempo derive the table
 * from it, then locates the hydrodynamic step in that table by binary search.
 */
#include "PassosTempoHidro.h"

#include "TimeStepRoutines.h"

#include <algorithm>
#include <cmath>

TabelaPassos MontaTabelaPassos(const PassosModelo& hidro, const std::vector<PassosModelo>& acoplados,
                               double intResultTemporal)
{
    std::vector<double> intervalos{hidro.passo, hidro.intResultEspacial, intResultTemporal};
    for (const PassosModelo& m : acoplados)
        intervalos.insert(intervalos.end(), {m.passo, m.intResultEspacial, intResultTemporal});
    TabelaPassos t;
    t.fPassosTempo = CalculaPassosTempo(intervalos, t.fMDCPassoTempo);
    // Without entries, position and step stay 0; further down, size() - 1 would wrap around.
    if (t.fPassosTempo.empty())
        return t;
    // The model step is always in the table; the nearest entry guards against
    // a last-bit difference in how it was produced.
    const auto it = std::lower_bound(t.fPassosTempo.begin(), t.fPassosTempo.end(), hidro.passo);
    auto pos = it == t.fPassosTempo.end() ? t.fPassosTempo.size() - 1 : size_t(it - t.fPassosTempo.begin());
    // lower_bound never looks below the step: for 10 in {9.9999999, 20} it lands on 20, and this
    // moves back to 9.9999999.
    if (pos > 0 && std::abs(t.fPassosTempo[pos - 1] - hidro.passo) < std::abs(t.fPassosTempo[pos] - hidro.passo))
        --pos;
    t.findPassoTempo = static_cast<int32_t>(pos);
    t.fpassoTempoExec = t.fPassosTempo[pos];
    return t;
}
