// Mesh outline files of a large quadratic mesh: 200,000 9-node
// quadrilaterals (a 500 x 400 block, about 803,000 nodes), outlines, internal
// lines with every element triangulated, element numbers and node
// properties, into a temporary folder.
#include <cstdio>
#include <filesystem>
#include <vector>

#include "ContornoMalha.h"
#include "bench_timing.h"

int main()
{
    const int nx = 500, ny = 400, ne = nx * ny;
    // Quadratic elements share mid-side nodes, so there are two node intervals per element: 1001
    // columns by 801 rows, 801,801 nodes.
    const int cols = 2 * nx + 1, rows = 2 * ny + 1;
    std::vector<double> x(size_t(cols) * rows), y(x.size()), h(x.size(), 12.5), rh(x.size(), 0.025);
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < cols; ++i) {
            x[size_t(j) * cols + i] = 312000.0 + 12.5 * i;
            // The small term in i tilts the rows: the last column lies 10 units above the first.
            y[size_t(j) * cols + i] = 7450000.0 + 12.5 * j + 0.01 * i;
        }
    // Node numbers start at 1 and run along the rows, so node(0, 1) is 1002; the coordinate arrays
    // start at 0, one less.
    auto node = [&](int i, int j) { return j * cols + i + 1; };
    std::vector<int32_t> nod(size_t(9) * ne);
    for (int ej = 0; ej < ny; ++ej)
        for (int ei = 0; ei < nx; ++ei) {
            const int e = ej * nx + ei, i = 2 * ei, j = 2 * ej;
            // Corners first, then the mid-sides in the same direction from the side between the
            // first two corners, then the centre. Element 0 gets 1, 3, 2005, 2003, 2, 1004, 2004,
            // 1002, 1003.
            const int n[9] = {node(i, j),         node(i + 2, j), node(i + 2, j + 2),
                              node(i, j + 2),     node(i + 1, j), node(i + 2, j + 1),
                              node(i + 1, j + 2), node(i, j + 1), node(i + 1, j + 1)};
            // Stored by local node, not by element: the second node of element 0 is at index
            // 200,000.
            for (int c = 0; c < 9; ++c)
                nod[size_t(c) * ne + e] = n[c];
        }
    const auto dir = std::filesystem::temp_directory_path() / "corvane-bench-bln";
    std::filesystem::create_directories(dir);
    const std::string num = (dir / "num.dat").string(), prop = (dir / "prop.dat").string();
    // Choice 0 also switches both label flags off, so the two timings show the least and the
    // fullest output.
    for (int choice : {0, 2}) {
        const double t = bench::bestOf(3, [&] {
            EscreveBLNMalhaEm(dir.string(), ne, nod, x, y, h, rh, num, prop, choice == 2, choice == 2, 0.95, 1.0,
                              choice);
        });
        // The size counts the two BLN files, not num.dat or prop.dat. file_size throws on a
        // missing file, so both must exist after either choice.
        std::printf("EscreveBLNMalha, %d quadratic elements, %zu nodes, internal lines %d%s: %.3f s (%.0f MB)\n", ne,
                    x.size(), choice, choice == 2 ? " + labels" : "", t,
                    double(std::filesystem::file_size(dir / "MALHA.BLN") +
                           std::filesystem::file_size(dir / "LININTMALHA.BLN")) /
                        1e6);
    }
    std::filesystem::remove_all(dir);
    return 0;
}
