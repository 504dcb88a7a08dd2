#include "EstimadorAlagaSeca.h"

AlagaSecaResultado CalculaExemploAlagaSeca(const AlagaSecaEntrada& e, const AlagaSecaResultado& anterior)
{
    AlagaSecaResultado r = anterior;
    const double K = e.K, EMP = e.EMP, ET = e.ET;
    // With K >= 1 the layer would conduct at least as well as open water: the
    // transition level is undefined (or lies below the bed), so no column is
    // shown and the settings are marked risky.
    if (K < 1.0) {
        const double Zc = e.Zf + ET / 2 + (EMP + ET / 2) * K / (1 - K);
        const double A = K * (e.NA + EMP - e.Zf + ET / 2);
        double H = A;
        if (e.NA >= Zc)
            H = A + (1 - K) * (e.NA - Zc + ET / 2);
        else if (e.NA > Zc - ET && ET != 0)
            H = A + (1 - K) * (e.NA - Zc + ET) * (e.NA - Zc + ET) / (2 * ET);
        r.Zc = Zc;
        r.HTotal = H;
        r.amarelo = Zc >= e.Zf + 0.9 * ET || H <= 1.5 * e.R;
    } else {
        r.Zc.reset();
        r.HTotal.reset();
        r.amarelo = true;
    }
    if (EMP + 0.9 * ET != 0)
        r.PermeabilidadeMaxima = 0.4 * ET / (EMP + 0.9 * ET);
    if (K != 0)
        r.EMPMaxima = ET * (0.4 - 0.9 * K) / K;
    // At K = 0.4/0.9 the minimum transition thickness is unbounded: keep the
    // last value, as for the other limits.
    if (0.4 - 0.9 * K != 0)
        r.ETMinima = K * EMP / (0.4 - 0.9 * K);
    r.ETMaxima = EMP / 3;
    return r;
}
