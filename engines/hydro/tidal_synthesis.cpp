#include "tidal_synthesis.h"

#include "Kelvra.h"
#include "tide.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace corvane::kelvra {

namespace {

constexpr double kTwoPi = 6.283185307179586476925286766559;

// Work data of a call that rebuilds the tide: V, u, f and the frequencies of
// the full table (the caller's frequency table is shared between threads and
// is only read).
struct AstroWork {
    std::vector<double> V, U, F, freq;

    explicit AstroWork(const TidalSynthesisArgs& a)
        : V(a.ntotal, 0.0), U(a.ntotal, 0.0), F(a.ntotal, 1.0), freq(a.freq, a.freq + a.ntotal)
    {
    }
};

// V, u, f and the frequencies at absolute hour `hours` (ASTRO itself moves a
// latitude near the equator to 5 degrees).
int32_t astroAt(const TidalSynthesisArgs& a, double hours, AstroWork& w)
{
    std::copy(a.freq, a.freq + a.ntotal, w.freq.begin());
    const int32_t missing = tide::ASTRO(a.ntotal, a.ntidal, a.nsat, a.ncar, hours, a.Latitude, a.ii, a.jj, a.kk, a.ll,
                                        a.mm, a.nn, a.nj, a.semi, a.ldel, a.mdel, a.ndel, a.ir, a.ampsat, a.ph,
                                        w.V.data(), w.U.data(), w.F.data(), a.coef, w.freq.data(), a.konall, a.konco);
    return missing == 0 ? KELVRA_TIDE_OK : KELVRA_TIDE_UNKNOWN_COMPONENT;
}

void monthOf(double absoluteHours, int32_t& month, int32_t& year)
{
    int32_t day = 0;
    tide::DMY(static_cast<int32_t>(std::trunc(absoluteHours / 24.0)), day, month, year);
}

} // namespace

int32_t abandonTidalSynthesis(const TidalSynthesisArgs& a, int32_t code) noexcept
{
    const std::ptrdiff_t count = std::max<std::ptrdiff_t>(0, static_cast<std::ptrdiff_t>(a.nPontos) * a.ntc);
    std::fill(a.ch, a.ch + count, 0.0);
    std::fill(a.chp, a.chp + count, 0.0);
    *a.IMMP = 0;
    return code;
}

int32_t tidalSynthesis(const TidalSynthesisArgs& a)
{
    if (a.ntc <= 0)
        return KELVRA_TIDE_OK;
    if (a.ntotal <= 0 || a.nPontos < 0 || a.ntidal < 0 || a.ntidal > a.ntotal)
        return abandonTidalSynthesis(a, KELVRA_TIDE_UNKNOWN_CONSTITUENT);

    const double dth = a.passoTempoModelo / 3600.0;
    int32_t d0 = a.IDD0, m0 = a.IMM0, y0 = a.IYY0, kd0 = 0;
    if (!tide::GDAY(d0, m0, y0, kd0))
        return abandonTidalSynthesis(a, KELVRA_TIDE_BAD_DATE);
    const double O = a.TEMPOINICIOSIMULACAO / 3600.0 + 24.0 * kd0;
    const double N = (a.Tempo - a.TEMPOINICIOSIMULACAO) / 3600.0;

    std::optional<AstroWork> w; // only a call that rebuilds the tide needs it
    int32_t month = 0, year = 0;
    double L = N;
    const bool setup = std::fabs(a.TempoReinicio - a.Tempo) < 0.001;
    if (setup) {
        for (int32_t j = 0; j < a.ntc; ++j) {
            const int32_t k = tide::findConstituent(a.konall, a.ntotal, a.kon[j]);
            a.indx[j] = k;
            if (k == 0)
                return abandonTidalSynthesis(a, KELVRA_TIDE_UNKNOWN_CONSTITUENT);
            a.sig[j] = a.freq[k - 1];
        }
        *a.IMMP = 0;
        monthOf(O, month, year);
        const double tmid =
            24.0 * kd0 + 0.5 * (a.TEMPOINICIOSIMULACAO + a.tempoFinal - a.passoTempoModelo) / 3600.0 + 1.0;
        w.emplace(a);
        if (const int32_t code = astroAt(a, tmid, *w); code != KELVRA_TIDE_OK)
            return abandonTidalSynthesis(a, code);
        for (int32_t j = 0; j < a.ntc; ++j) {
            a.sig[j] = w->freq[a.indx[j] - 1];
            a.twoc[j] = 2.0 * std::cos(kTwoPi * dth * a.sig[j]);
        }
        L = a.TEMPOINICIOSIMULACAO == a.TempoReinicio ? N : 0.0;
    } else {
        for (int32_t j = 0; j < a.ntc; ++j)
            if (a.indx[j] < 1 || a.indx[j] > a.ntotal) // no set-up, or a failed one
                return abandonTidalSynthesis(a, KELVRA_TIDE_UNKNOWN_CONSTITUENT);
        monthOf(O + N, month, year);
    }

    if (month != *a.IMMP) {
        int32_t d16 = 16, m = month, y = year, kd16 = 0;
        if (!tide::GDAY(d16, m, y, kd16))
            return abandonTidalSynthesis(a, KELVRA_TIDE_BAD_DATE);
        const double tref = 24.0 * kd16;
        if (!w)
            w.emplace(a);
        if (const int32_t code = astroAt(a, tref, *w); code != KELVRA_TIDE_OK)
            return abandonTidalSynthesis(a, code);
        const int32_t np = a.nPontos;
        for (int32_t j = 0; j < a.ntc; ++j) {
            const int32_t k = a.indx[j] - 1;
            const double Y = w->F[k] * a.amp[j];
            const double sg = a.sig[j];
            const double base = w->V[k] + w->U[k] - a.pha[j] / 360.0;
            for (int32_t i = 0; i < np; ++i) {
                double theta = base + sg * ((O + L) - tref - dth + a.phabv1[i] / 3600.0);
                theta -= std::trunc(theta);
                a.ch[i + static_cast<std::ptrdiff_t>(j) * np] = Y * std::cos(kTwoPi * theta);
                a.chp[i + static_cast<std::ptrdiff_t>(j) * np] = Y * std::cos(kTwoPi * (theta - sg * dth));
            }
        }
        // A restart: march the tide built at the simulation start to the
        // restart time by whole steps of the recurrence.
        if (setup && a.Tempo == a.TempoReinicio && a.TEMPOINICIOSIMULACAO != a.TempoReinicio && N > L && dth > 0.0) {
            // Steps until L reaches N, counted in whole steps so that
            // accumulated round-off in L adds no extra step.
            const std::ptrdiff_t count = static_cast<std::ptrdiff_t>(np) * a.ntc;
            const long steps = static_cast<long>(std::ceil((N - L) / dth - 1e-6));
            for (long step = 0; step < steps; ++step)
                for (std::ptrdiff_t m2 = 0; m2 < count; ++m2) {
                    const double c = a.ch[m2];
                    a.ch[m2] = a.twoc[m2 / np] * c - a.chp[m2];
                    a.chp[m2] = c;
                }
        }
        *a.IMMP = month;
    }
    return KELVRA_TIDE_OK;
}

} // namespace corvane::kelvra
