/*
 * Changes finished grids node by node and compares them with data. Blanking tests each node
 * against the outline polygons and overwrites the rejected ones with the blank value. Filtering
 * first turns the settings into a weight table, then runs a weighted mean over the grid once per
 * pass, each pass reading the result of the one before. Residuals sample the grid at the data
 * positions. Blank nodes share one marker value, so the code tests for it before using a node in
 * arithmetic.
 */
#include "GridOperations.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace corvane {

void blankGrid(SurferGrid& grid, const std::vector<BlnPolyline>& polygons)
{
    bool anyOutside = false;
    // Outlines with fewer than three points enclose nothing and are ignored here as in the loop
    // below. Otherwise a degenerate flag 0 outline would blank the whole grid.
    for (const auto& p : polygons)
        anyOutside = anyOutside || (p.flag == 0 && p.points.size() >= 3);
    for (int j = 0; j < grid.ny; ++j)
        for (int i = 0; i < grid.nx; ++i) {
            const double x = grid.x(i), y = grid.y(j);
            bool blank = false, insideKeep = false;
            for (const auto& p : polygons) {
                if (p.points.size() < 3)
                    continue;
                const bool in = insidePolygon(p.points, x, y);
                // Flag 0 outlines act as a union: being inside one of them is enough to keep the
                // node. Any other flag value blanks the inside.
                if (p.flag == 0)
                    insideKeep = insideKeep || in;
                else if (in)
                    blank = true;
            }
            // Blanking wins over keeping, so a flag 1 hole inside a flag 0 outline is blanked.
            if (blank || (anyOutside && !insideKeep))
                grid.at(i, j) = kBlankValue;
        }
}

namespace {

std::vector<double> filterWeights(const GridFilterSettings& s)
{
    // Odd sizes give the window a central node, which the half widths in filterGrid() rely on.
    if (s.rows < 1 || s.cols < 1 || s.rows % 2 == 0 || s.cols % 2 == 0 || s.rows > 49 || s.cols > 49)
        throw GridError(fmt::format("Filtro: janela {} x {} inválida (tamanhos ímpares de 1 a 49).", s.rows, s.cols));
    std::vector<double> w(size_t(s.rows) * s.cols, 1.0);
    switch (s.filter) {
    case GridFilterType::MovingAverage:
        break;
    case GridFilterType::User:
        if (int(s.userWeights.size()) != s.rows)
            throw GridError("Filtro do usuário: número de linhas dos pesos diferente da janela.");
        for (int r = 0; r < s.rows; ++r) {
            if (int(s.userWeights[size_t(r)].size()) != s.cols)
                throw GridError("Filtro do usuário: número de colunas dos pesos diferente da janela.");
            for (int c = 0; c < s.cols; ++c)
                w[size_t(r) * s.cols + c] = s.userWeights[size_t(r)][size_t(c)];
        }
        break;
    case GridFilterType::Gaussian: {
        auto binom = [](int n, int k) {
            double v = 1;
            // Multiplying before dividing keeps each intermediate value a whole binomial
            // coefficient: for n = 4, k = 2 the steps are 3, then 3 * 4 / 2 = 6.
            for (int i = 1; i <= k; ++i)
                v = v * (n - k + i) / i;
            return v;
        };
        for (int r = 0; r < s.rows; ++r)
            for (int c = 0; c < s.cols; ++c)
                w[size_t(r) * s.cols + c] = binom(s.rows - 1, r) * binom(s.cols - 1, c);
        break;
    }
    default:
        throw GridError(fmt::format("Filtro {} não disponível.", int(s.filter)));
    }
    double sum = 0;
    for (double v : w)
        sum += v;
    // The filter divides by the sum of the weights it used, so user weights that cancel out, such
    // as -1 0 1, are refused. The negated test catches a NaN sum too.
    if (!(std::abs(sum) > 0))
        throw GridError("Filtro: a soma dos pesos é zero.");
    return w;
}

} // namespace

void filterGrid(SurferGrid& g, const GridFilterSettings& s)
{
    if (s.passes < 0)
        throw GridError("Filtro: número de passagens negativo.");
    // Built before the pass loop, so bad settings throw before the grid is changed, even with zero
    // passes.
    const std::vector<double> w = filterWeights(s);
    const int hr = s.rows / 2, hc = s.cols / 2;
    // Results go to a separate buffer because neighbouring nodes still need the unfiltered values.
    // The swap after each pass makes them the input of the next.
    std::vector<double> out(g.z.size());
    for (int pass = 0; pass < s.passes; ++pass) {
        for (int j = 0; j < g.ny; ++j)
            for (int i = 0; i < g.nx; ++i) {
                const double self = g.at(i, j);
                // Under Expand and Ignore a blank node stays blank. Only Fill gives it a value
                // computed from its window.
                if (SurferGrid::isBlank(self) && s.blankOp != FilterBlankOp::Fill) {
                    out[size_t(j) * g.nx + i] = kBlankValue;
                    continue;
                }
                double sw = 0, swz = 0;
                bool blank = false;
                for (int r = -hr; r <= hr && !blank; ++r)
                    for (int c = -hc; c <= hc && !blank; ++c) {
                        int ii = i + c, jj = j + r;
                        double v;
                        const bool outside = ii < 0 || jj < 0 || ii >= g.nx || jj >= g.ny;
                        if (outside) {
                            switch (s.edgeOp) {
                            case FilterEdgeOp::Blank:
                                blank = true;
                                // This continues the column loop, not the switch. The flag set
                                // just before then ends both window loops.
                                continue;
                            case FilterEdgeOp::Ignore:
                                continue;
                            case FilterEdgeOp::Replicate:
                                v = g.at(std::clamp(ii, 0, g.nx - 1), std::clamp(jj, 0, g.ny - 1));
                                break;
                            case FilterEdgeOp::Mirror:
                                // Reflects about the edge node without repeating it: with nx = 10,
                                // column -1 reads 1 and column 10 reads 8. The clamp below covers
                                // windows so wide that the reflection lands outside again.
                                ii = ii < 0 ? -ii : (ii >= g.nx ? 2 * (g.nx - 1) - ii : ii);
                                jj = jj < 0 ? -jj : (jj >= g.ny ? 2 * (g.ny - 1) - jj : jj);
                                v = g.at(std::clamp(ii, 0, g.nx - 1), std::clamp(jj, 0, g.ny - 1));
                                break;
                            case FilterEdgeOp::Fill:
                                v = s.edgeFill;
                                break;
                            default:
                                throw GridError(
                                    fmt::format("Filtro: operação de borda {} não disponível.", int(s.edgeOp)));
                            }
                        } else {
                            v = g.at(ii, jj);
                        }
                        // Values supplied by the edge rule pass through this test as well, so a
                        // replicated or mirrored blank follows blankOp.
                        if (SurferGrid::isBlank(v)) {
                            if (s.blankOp == FilterBlankOp::Expand) {
                                blank = true;
                                continue;
                            }
                            if (s.blankOp == FilterBlankOp::Ignore)
                                continue;
                            v = s.blankFill;
                        }
                        const double wt = w[size_t(r + hr) * s.cols + size_t(c + hc)];
                        sw += wt;
                        swz += wt * v;
                    }
                // Dividing by the weights actually used rescales the mean when nodes were skipped:
                // a 3 x 3 uniform window at a corner with Ignore averages four nodes. The sum is
                // zero if every node was skipped or the remaining weights cancel.
                out[size_t(j) * g.nx + i] = (blank || sw == 0) ? kBlankValue : swz / sw;
            }
        g.z.swap(out);
    }
}

std::vector<double> gridResiduals(const SurferGrid& grid, const std::vector<DataPoint>& points)
{
    std::vector<double> r;
    r.reserve(points.size());
    for (const auto& p : points) {
        const double v = grid.sample(p.x, p.y);
        // One entry is written per point, blank or not, so results stay aligned with the input
        // order.
        r.push_back(SurferGrid::isBlank(v) ? kBlankValue : p.z - v);
    }
    return r;
}

} // namespace corvane
