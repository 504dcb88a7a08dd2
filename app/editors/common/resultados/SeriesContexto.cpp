/*
 * Finds two bed properties of a station: how much its bed has changed at a time, read off one
 * evenly sampled series, and its depth and roughness, taken from a node or weighted over an
 * element. Neither function keeps state or calls the other. An unusable series counts as no
 * change, but a bad node or element throws.
 */
#include "SeriesContexto.h"

#include <QCoreApplication>

#include <cmath>
#include <stdexcept>

double VariacaoFundoSerie(const SerieFundoEstacao& serie, double t)
{
    const std::size_t n = serie.valores.size();
    if (n == 0 || serie.dt <= 0)
        return 0;
    const double s = (t - serie.t0) / serie.dt;
    if (s < 0)
        return 0;
    // From the last sample's time on the series holds its last value.
    if (s >= static_cast<double>(n - 1))
        return serie.valores[n - 1];
    const auto i = static_cast<std::size_t>(std::trunc(s));
    const double si = serie.valores[i];
    if (s == std::trunc(s))
        return si;
    // With t0 = 100, dt = 10 and samples 1 and 3, t = 104 gives i = 0 and 1 + 2 / 10 * 4 = 1.8.
    // Sample i + 1 exists because the last one was handled above.
    return si + (serie.valores[i + 1] - si) / serie.dt * (t - static_cast<double>(i) * serie.dt - serie.t0);
}

FundoEstacao FundoNaEstacao(const TEstacao& e, const ContextoSeries& ctx)
{
    const MalhaSeries& m = ctx.malha;
    const auto noValido = [&](int no) { return no >= 1 && static_cast<std::size_t>(no) <= m.h.size(); };
    const auto erro = [&] {
        return std::runtime_error(
            QCoreApplication::translate("Corvane", textos_series::kElementoErrado).arg(e.nome).toStdString());
    };
    if (e.elemento == 0) {
        if (!noValido(e.no))
            throw erro();
        return {m.h[e.no - 1], m.rugosidade[e.no - 1]};
    }
    if (e.elemento < 1 || e.elemento > m.numElementos || !ctx.calcEst)
        throw erro();
    int32_t nn = 0, status = 0;
    double w[9] = {};
    ctx.calcEst(e.elemento, m.numElementos, static_cast<int32_t>(m.h.size()), &nn, &status, e.coordx, e.coordy,
                m.xc.data(), m.yc.data(), w, m.elementos.data());
    if (status != 0 || nn < 1 || nn > 9)
        throw erro();
    FundoEstacao f;
    for (int j = 0; j < nn; ++j) {
        // Each column holds one local node of all elements: with 100 elements, j = 2 of element 5
        // is at 2 * 100 + 4 = 204.
        const int no = m.elementos[static_cast<std::size_t>(j) * m.numElementos + (e.elemento - 1)];
        if (!noValido(no))
            throw erro();
        f.h += w[j] * m.h[no - 1];
        f.rugosidade += w[j] * m.rugosidade[no - 1];
    }
    return f;
}
