/*
 * Computes the friction that the momentum equations use at each node. VN4 comes first, with
 * wave-raised roughness and wall slip already in it, because both later branches build VNA from
 * it. The layered branch takes speeds from N3D and returns early; the other averages the speeds of
 * GUESS and EUV1 and adds structure drag in VNB. UBM, Largura and Quantidade may be altered in the
 * caller's arrays.
 */
#include "friction.h"

#include "depth_floor.h"

#include <algorithm>
#include <cmath>

namespace corvane::kelvra {

namespace {

constexpr double kPi = 3.14159265358979323846;

bool isWallKind(int t)
{
    return t == 3 || t == 5 || t == 6 || t == 9;
}

double clampSlip(double c)
{
    return std::min(1.0, std::max(0.001, c));
}

} // namespace

double chezy(double h, double roughness)
{
    // The floor inside the logarithm is 10^(10/18), so a thin or negative column gives 10; a ratio
    // of 60 gives about 32.
    return 18.0 * std::log10(std::max(6.0 * h / roughness, 3.593813664));
}

void frictionCoefficients(StepArgs& a, HydroState& s)
{
    const int NN = a.NN, NN2 = a.NN2;
    const Mat<const int32_t> nbv2{a.NBV2, NN2};
    const double g = a.Gravidade;

    if (a.ZBST != 0.0) {
        // Waves do not stir the bed at walls.
        for (int j = 1; j <= NN2; ++j)
            if (isWallKind(nbv2(j, 2)))
                a.UBM[nbv2(j, 1) - 1] = 0.0;

        for (int n = 1; n <= NN; ++n) {
            const double L = s.VQ[3 * (n - 1)], U = s.VQ[3 * (n - 1) + 1], V = s.VQ[3 * (n - 1) + 2];
            const double e = a.Rugosidade[n - 1], r = s.VN6[n - 1];
            const double h = L + s.VN5[n - 1];
            double ka = e;
            if (a.TipoEfeitoOndas != 0 && L + a.H[n - 1] > std::max(e, 0.05)) {
                // Apparent roughness of the wave-current boundary layer.
                const double speed = std::sqrt(U * U + V * V);
                double phi = speed == 0.0 ? std::fabs(a.DPO[n - 1]) : std::fabs(a.DPO[n - 1] - std::atan2(U, V));
                if (phi > kPi)
                    phi = 2.0 * kPi - phi;
                const double gamma = std::fabs(0.8 + phi - 0.3 * phi * phi);
                // The exponent is capped at log(5), so waves raise the roughness at most fivefold;
                // the 0.01 floor avoids a division by zero in still water.
                ka = e * std::exp(std::fabs(std::min(gamma * a.UBM[n - 1] / std::max(speed, 0.01), std::log(5.0))));
            }
            const double C = chezy(h, std::max(ka, r));
            s.VN4[n - 1] = a.ZBST * g / (C * C * std::max(h, r));
        }

        // Partial slip at walls: a stronger friction at wall nodes.
        const double sc = clampSlip(a.CoefDeslizamento);
        int lastRepeatedNode = 0;
        bool seenRepeated = false;
        for (int j = 1; j <= NN2; ++j) {
            const int n = nbv2(j, 1), t = nbv2(j, 2);
            if (t < 10) {
                s.VN4[n - 1] /= sc;
            } else {
                // Successive entries of kind 10 or more for one node count once: with sc = 0.1, a
                // second division would raise friction 100 times instead of 10.
                if (!seenRepeated || n != lastRepeatedNode)
                    s.VN4[n - 1] /= sc;
                seenRepeated = true;
                lastRepeatedNode = n;
            }
        }
    } else {
        std::fill(s.VN4.begin(), s.VN4.end(), 0.0);
    }

    // Cleared before the layered return, so no drag from an earlier call survives there.
    std::fill(s.VNB.begin(), s.VNB.end(), 0.0);

    const bool layered = a.Tipo3D != 0 && std::fabs((a.Tempo - a.TempoInicial) - 6.0 * a.DT) >= 1e-5;
    if (layered) {
        for (int n = 1; n <= NN; ++n) {
            const double h = s.VQ[3 * (n - 1)] + s.VN5[n - 1];
            const double hp = std::max(h, minimumDepth(a.Rugosidade[n - 1]));
            const double u1 = std::hypot(s.N3D[4][n - 1], s.N3D[5][n - 1]);
            const double u0 = std::hypot(s.N3D[6][n - 1], s.N3D[7][n - 1]);
            // Extrapolates half a step beyond u1: u1 = 0.04 and u0 = 0.02 give 0.05.
            s.VNA[n - 1] = std::fabs(1.5 * u1 - 0.5 * u0) * std::sqrt(hp * s.VN4[n - 1]) / hp;
        }
        return;
    }

    // Structures (piles, vegetation): drag area per node.
    for (int k = 1; k <= a.NumeroTotal; ++k) {
        const int j = a.NoEstrutura[k - 1];
        const double A = a.AREANO[j - 1];
        // The width is limited to the side of a square of the nodal area: with A = 4, 3 becomes 2.
        a.Largura[k - 1] = std::min(std::sqrt(A), a.Largura[k - 1]);
        if (a.Quantidade[k - 1] * a.AreaSecao[k - 1] > A)
            a.Quantidade[k - 1] = 1;
        const double column = s.VQ[3 * (j - 1)] + s.VN5[j - 1];
        const double z = std::min(column, a.Altura[k - 1]);
        s.VNB[j - 1] = a.CoefArrasto[k - 1] * z * a.Largura[k - 1] * a.Quantidade[k - 1];
    }

    for (int n = 1; n <= NN; ++n) {
        const double s1 = std::hypot(s.GUESS[3 * (n - 1) + 1], s.GUESS[3 * (n - 1) + 2]);
        const double s0 = std::hypot(a.EUV1[3 * (n - 1) + 1], a.EUV1[3 * (n - 1) + 2]);
        s.VNA[n - 1] = 0.5 * (s1 + s0) * s.VN4[n - 1];
        if (s.VNB[n - 1] != 0.0) {
            // Drag force per unit mass of the water column: the drag area times
            // the speed over the nodal area, divided by the column itself.
            const double column = s.VQ[3 * (n - 1)] + s.VN5[n - 1];
            const double hmin = minimumDepth(a.Rugosidade[n - 1]);
            // VNB turns here from drag area into a sink rate; 0.25 is the half of the drag law
            // times the half of the speed average.
            s.VNB[n - 1] = 0.25 * (s1 + s0) * s.VNB[n - 1] / (a.AREANO[n - 1] * std::max(column, hmin));
        }
    }
}

} // namespace corvane::kelvra
