#include "LandBoundaryGeometry.h"

#include <cmath>
#include <numbers>

std::vector<int> OrdemNosContorno(const std::vector<QString>& tipos, bool comNosAbertos)
{
    const int n = static_cast<int>(tipos.size());
    int inicio = 0;
    if (comNosAbertos) {
        for (int r = 0; r < n; ++r) {
            if (tipos[r] != QLatin1String("TA"))
                continue;
            // The first transition either begins a land stretch (a land node
            // follows) or ends one (the next transition begins the next).
            inicio = std::min(r + 1, n - 1);
            if (tipos[inicio] == QLatin1String("TE"))
                inicio = r;
            break;
        }
    }
    std::vector<int> ordem;
    ordem.reserve(n);
    for (int k = 0; k < n; ++k)
        ordem.push_back((inicio + k) % n);
    return ordem;
}

namespace {

// Inner angle at P between the previous node A and the next node B, in [0, 2π).
double anguloInterno(double ax, double ay, double x, double y, double bx, double by)
{
    double t = std::atan2(ay - y, ax - x) - std::atan2(by - y, bx - x);
    if (t < 0)
        t += 2 * std::numbers::pi;
    return t;
}

} // namespace

std::vector<int32_t> VerificaCantos(const NosTerra& nos, const CoordenadaNo& xy, const NoAbertoDoContorno& aberto,
                                    bool protuberante, double limiteGraus)
{
    const double limite = limiteGraus * std::numbers::pi / 180.0;
    std::vector<int32_t> lista;
    size_t s = 0;
    for (size_t c = 0; c < nos.nn2c->size(); ++c) {
        const int32_t nc = (*nos.nn2c)[c];
        const size_t inicio = s;
        s += static_cast<size_t>(std::abs(nc));
        if (nc < 3) // user contours, and contours without a corner to test
            continue;
        const auto no = [&](int k) { return (*nos.nos)[inicio + k]; };
        const auto passa = [&](int a, int k, int b) {
            if ((*nos.tipos)[inicio + k] != 0)
                return false;
            double ax, ay, x, y, bx, by;
            xy(no(a), ax, ay);
            xy(no(k), x, y);
            xy(no(b), bx, by);
            const double t = anguloInterno(ax, ay, x, y, bx, by);
            return protuberante ? t > limite : t < limite;
        };
        const bool comAbertos = (*nos.nn1c)[c] > 0;
        for (int k = 1; k <= nc - 2; ++k) {
            if (!passa(k - 1, k, k + 1))
                continue;
            if (comAbertos && aberto(c, no(k + 1))) {
                ++k; // the corner next to the open boundary is left to it
                continue;
            }
            lista.push_back(no(k));
        }
        if (!comAbertos) {
            if (passa(nc - 2, nc - 1, 0))
                lista.push_back(no(nc - 1));
            if (passa(nc - 1, 0, 1))
                lista.push_back(no(0));
        }
    }
    return lista;
}
