// FILTRAVALOR: ten passes over a mesh of about 200,000 nodes (a lattice of
// nine-node quadrilaterals), with and without distance weights, boundary
// nodes kept. Prints the best of three runs.
#include "bench_timing.h"
#include "filtro.h"

#include <cmath>
#include <cstdio>
#include <vector>

// Builds a square lattice of nine-node elements with a wavy field, lists the nodes of its outline,
// and lets INIFLT prepare the per-node table that each filter call then receives. The filter is
// timed twice on the same mesh, first with equal weights and then with distance weights. Since it
// changes the field in place, each repetition starts from a fresh copy of h.
int main()
{
    const int quads = 223, lado = 2 * quads + 1; // 447 x 447 = 199,809 nodes
    const int32_t nn = lado * lado, ne = quads * quads;
    const auto n = static_cast<size_t>(nn);
    std::vector<double> x(n), y(n), h(n);
    // Node numbers are 1-based and run along x first, so arrays are indexed with no(i, j) - 1.
    auto no = [lado](int i, int j) { return j * lado + i + 1; };
    for (int j = 0; j < lado; ++j)
        for (int i = 0; i < lado; ++i) {
            const size_t k = size_t(no(i, j) - 1);
            x[k] = 5.0 * i;
            y[k] = 5.0 * j;
            h[k] = 10 + std::sin(0.3 * i) * std::cos(0.2 * j);
        }
    // Stored slot by slot, not element by element: node s of element e is at s * ne + e.
    std::vector<int32_t> el(size_t(ne) * 9);
    std::vector<int32_t> fronteira;
    int32_t e = 0;
    for (int b = 0; b < quads; ++b)
        for (int a = 0; a < quads; ++a, ++e) {
            const int i = 2 * a, j = 2 * b;
            // Corners come first, anticlockwise from the lower left, then the mid-sides from the
            // bottom one round to the left, then the centre. For the first element the corners are
            // 1, 3, 897, 895 and the centre is 449.
            const int32_t slots[9] = {no(i, j),         no(i + 2, j), no(i + 2, j + 2),
                                      no(i, j + 2),     no(i + 1, j), no(i + 2, j + 1),
                                      no(i + 1, j + 2), no(i, j + 1), no(i + 1, j + 1)};
            for (int s = 0; s < 9; ++s)
                el[size_t(s) * size_t(ne) + size_t(e)] = slots[s];
        }
    // Each i adds a node on all four sides, which puts every corner in twice: 4 x 447 = 1788
    // entries for 1784 different nodes.
    for (int i = 0; i < lado; ++i)
        for (int j : {0, lado - 1}) {
            fronteira.push_back(no(i, j));
            fronteira.push_back(no(j, i));
        }
    std::vector<int32_t> porNo(n);
    // Must succeed before any filter call, as porNo is passed on as NumElemNo.
    if (INIFLT(ne, nn, el.data(), porNo.data()) != FILTRO_OK)
        return 1;
    for (int pondera : {0, 1}) {
        std::vector<double> campo;
        const double t = bench::bestOf(3, [&] {
            // Without this copy the second repetition would filter a field already smoothed; its
            // cost is part of the time.
            campo = h;
            FiltroFiltravalorArgs a{};
            a.NE = ne;
            a.NN = nn;
            a.NumNosSel = 0;
            a.NumNosFront = int32_t(fronteira.size());
            a.NumPassos = 10;
            a.PonderaCoord = pondera;
            a.ComLimites = 0;
            a.CampoCoord = 0;
            a.Elementos = el.data();
            a.NumElemNo = porNo.data();
            a.NosFront = fronteira.data();
            a.NosSel = nullptr;
            a.X = x.data();
            a.Y = y.data();
            a.Valores = campo.data();
            a.ValorMax = 0;
            a.ValorMin = 0;
            if (a.callWith(FILTRAVALOR) != FILTRO_OK)
                std::printf("FILTRAVALOR failed\n");
        });
        // Ten passes over 199,809 nodes are 1,998,090 node updates, so 0.02 s would be about 10 ns
        // each.
        std::printf("FILTRAVALOR, %d nodes, %d elements, 10 passes, %s: %.3f s (%.1f ns per node and pass)\n", nn, ne,
                    pondera ? "distance weights" : "equal weights", t, t / (10.0 * nn) * 1e9);
    }
    return 0;
}
