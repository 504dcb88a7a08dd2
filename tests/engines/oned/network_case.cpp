/*
 * Builds 1D channel networks section by section and runs the hydrodynamic step on them. Reaches
 * must be added before anything else, because links, open boundaries and start states index arrays
 * that addReach has grown. A start state then turns levels into areas, radii and velocities
 * through the geometry exports. The argument block holds raw pointers into the network's own
 * vectors, so a step works on this object in place, and the step counter decides both the
 * first-step flag and the time. Section and point numbers are 1-based and shifted by one at each
 * vector access.
 */
#include "network_case.h"

#include <algorithm>

namespace oned_test {

// Only the bed is described: a wall exists wherever water stands above an end point. The middle
// point splits the bed into two segments of half the width.
std::vector<ProfilePoint> rectangle(double width, double zb, double roughness)
{
    return {{0.0, zb, roughness}, {0.5 * width, zb, roughness}, {width, zb, roughness}};
}

int32_t Network::addReach(const std::vector<double>& xs, int32_t firstType, int32_t lastType,
                          const std::vector<std::vector<ProfilePoint>>& profiles)
{
    const int32_t first = n + 1, count = static_cast<int32_t>(xs.size());
    for (int32_t i = 0; i < count; ++i) {
        const int32_t k = first + i;
        // Stencil (previous, itself, next), shifted inward at the reach ends.
        const int32_t mid = std::clamp(k, first + 1, first + count - 2);
        // With first = 6 and count = 5, sections 6 and 7 both get 6, 7, 8 and sections 9 and 10
        // both get 8, 9, 10, so no stencil reaches into another reach. Fewer than three sections
        // would cross the clamp's bounds, which std::clamp forbids.
        J1.push_back(mid - 1);
        J2.push_back(mid);
        J3.push_back(mid + 1);
        Tipo.push_back(i == 0 ? firstType : i == count - 1 ? lastType : 2);
        X.push_back(xs[i]);
        Con1.push_back(0);
        Con2.push_back(0);
        // A short list repeats its last profile, so one entry serves a whole reach; an empty list
        // is not allowed.
        const auto& profile = profiles[std::min<std::size_t>(i, profiles.size() - 1)];
        // Taken before the points are appended, so it is the 1-based number of this section's
        // first point: 1, 4, 7 for three-point profiles.
        PerfilInic.push_back(static_cast<int32_t>(Distancia.size()) + 1);
        Perfil.push_back(static_cast<int32_t>(profile.size()));
        for (const auto& p : profile) {
            Distancia.push_back(p.y);
            Profundidade.push_back(p.z);
            Rugosidade.push_back(p.r);
        }
        for (auto* v : {&QL, &QLF, &qf, &tmf, &EA, &E1, &EF, &UA, &u, &UF, &VAZFIL, &AHF, &RH})
            v->push_back(0.0);
    }
    n += count;
    return first;
}

// The junction stores both branches; a branch stores the junction first and the other branch
// second.
void Network::linkBifurcation(int32_t j, int32_t a, int32_t b)
{
    Con1[j - 1] = a;
    Con2[j - 1] = b;
    Con1[a - 1] = j;
    Con2[a - 1] = b;
    Con1[b - 1] = j;
    Con2[b - 1] = a;
    X[a - 1] = X[b - 1] = X[j - 1];
}

// Here a branch stores the other branch first and the junction second, the reverse of the
// bifurcation's order.
void Network::linkConfluence(int32_t j, int32_t a, int32_t b)
{
    Con1[j - 1] = a;
    Con2[a - 1] = j;
    Con2[j - 1] = b;
    Con1[a - 1] = b;
    Con1[b - 1] = a;
    Con2[b - 1] = j;
    X[a - 1] = X[b - 1] = X[j - 1];
}

void Network::openBoundary(int32_t k, double h)
{
    // Both lists grow together: elev is indexed by boundary, not by section.
    is1.push_back(k);
    elev.push_back(h);
}

void Network::rest(double h, double v)
{
    // The zero discharges give zero velocities, so v has to be written afterwards; VAZFIL stays at
    // zero.
    setState(std::vector<double>(n, h), std::vector<double>(n, 0.0));
    for (auto* w : {&UA, &u, &UF})
        std::fill(w->begin(), w->end(), v);
}

void Network::setState(const std::vector<double>& h, const std::vector<double>& q)
{
    EA = E1 = EF = h;
    std::vector<double> perimeter(n);
    AREAHID(n, static_cast<int32_t>(Distancia.size()), PerfilInic.data(), Perfil.data(), Distancia.data(),
            Profundidade.data(), E1.data(), AHF.data());
    PERIMHID(n, static_cast<int32_t>(Distancia.size()), PerfilInic.data(), Perfil.data(), Distancia.data(),
             Profundidade.data(), E1.data(), perimeter.data());
    for (int32_t k = 0; k < n; ++k) {
        // Dry sections get radius and velocity 0 instead of a division by zero. A 10 m wide
        // section with 2 m of water has area 20, perimeter 14 and radius 1.43; q = 5 gives 0.25
        // m/s.
        RH[k] = perimeter[k] != 0.0 ? AHF[k] / perimeter[k] : 0.0;
        UA[k] = u[k] = UF[k] = AHF[k] != 0.0 ? q[k] / AHF[k] : 0.0;
        VAZFIL[k] = q[k];
    }
}

double Network::deepestBed(int32_t k) const
{
    const int32_t first = PerfilInic[k - 1] - 1;
    return *std::min_element(Profundidade.begin() + first, Profundidade.begin() + first + Perfil[k - 1]);
}

PradunPradunmcArgs Network::args(bool first)
{
    PradunPradunmcArgs a{};
    a.NumSecoes = n;
    a.ns1 = static_cast<int32_t>(is1.size());
    a.NumPontos = static_cast<int32_t>(Distancia.size());
    a.fFiltroElev = filtroElev;
    a.fFiltroVazao = filtroVazao;
    a.primeiroPasso = first ? 1 : 0;
    a.fConstGravidade = g;
    a.fpassoTempoExec = dt;
    // Time at the end of the step: 60 s for the first one with dt = 60.
    a.fTempo = dt * (steps + 1);
    a.tolConvExec = tolConv;
    a.tolPermExec = tolPerm;
    a.fForcaFiltroElev = forcaElev;
    a.fForcaFiltroVazao = forcaVazao;
    // Adding a reach or boundary can reallocate these vectors, so a block must be built again
    // after such a change.
    a.fJ1 = J1.data();
    a.fJ2 = J2.data();
    a.fJ3 = J3.data();
    a.fTipo = Tipo.data();
    a.fPerfil = Perfil.data();
    a.fPerfilInic = PerfilInic.data();
    a.is1 = is1.data();
    a.fCon1 = Con1.data();
    a.fCon2 = Con2.data();
    a.fX = X.data();
    a.fRugosidade = Rugosidade.data();
    a.fDistancia = Distancia.data();
    a.fProfundidade = Profundidade.data();
    a.QL = QL.data();
    a.QLF = QLF.data();
    a.elev = elev.data();
    a.qf = qf.data();
    a.tmf = tmf.data();
    a.EA = EA.data();
    a.E1 = E1.data();
    a.EF = EF.data();
    a.UA = UA.data();
    a.u = u.data();
    a.UF = UF.data();
    a.VAZFIL = VAZFIL.data();
    a.AHF = AHF.data();
    a.RH = RH.data();
    return a;
}

void Network::step()
{
    args(steps == 0).callWith(PRADUNMC);
    ++steps;
}

YNetwork makeY(bool reversed, double zb, double h0)
{
    YNetwork y;
    y.reversed = reversed;
    Network& net = y.net;
    const auto profile = std::vector<std::vector<ProfilePoint>>{rectangle(10.0, zb)};
    // Bifurcation numbering: main reach 1-5, branches 6-10 and 11-15. Confluence numbering:
    // branches 1-5 and 6-10, main reach 11-15, with the junction at 11 and the open boundary at
    // 15.
    if (!reversed) {
        const int32_t main = net.addReach({0, 100, 200, 300, 400}, 1, 3, profile);
        y.branchA = net.addReach({400, 500, 600, 700, 800}, 7, 6, profile);
        y.branchB = net.addReach({400, 500, 600, 700, 800}, 7, 6, profile);
        y.junction = main + 4;
        y.open = main;
        y.upstreamA = y.branchA + 4;
        y.upstreamB = y.branchB + 4;
        net.linkBifurcation(y.junction, y.branchA, y.branchB);
    } else {
        const int32_t a = net.addReach({0, 100, 200, 300, 400}, 6, 4, profile);
        const int32_t b = net.addReach({0, 100, 200, 300, 400}, 6, 4, profile);
        const int32_t main = net.addReach({400, 500, 600, 700, 800}, 5, 1, profile);
        y.junction = main;
        y.branchA = a + 4;
        y.branchB = b + 4;
        y.upstreamA = a;
        y.upstreamB = b;
        y.open = main + 4;
        net.linkConfluence(y.junction, y.branchA, y.branchB);
    }
    net.openBoundary(y.open, h0);
    net.rest(h0);
    return y;
}

} // namespace oned_test
