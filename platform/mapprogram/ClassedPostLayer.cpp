/*
 * Sorts the points of a post layer into classes and reports the limits of each class. The class
 * count is the size of the symbol list, so setting it also creates or drops symbols. Classes are
 * worked out from the table on each call, not stored, so changes to the method, limits or data
 * take effect at the next call. The ranges build on the class assignment, except with given
 * limits, which are passed on as they stand.
 */
#include "ClassedPostLayer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

namespace corvane {

// Existing symbols keep their settings and shrinking drops the last ones. References obtained from
// BinSymbol must not be kept across this call, as resizing may move the symbols.
void ClassedPostLayer::SetNumClasses(int n)
{
    if (n < 1)
        throw std::runtime_error(fmt::format("Número de classes {} inválido.", n));
    symbols_.resize(size_t(n));
}

SymbolProps& ClassedPostLayer::BinSymbol(int k)
{
    // Casting away const is valid because the object itself is not const here; the range check
    // stays in one place.
    return const_cast<SymbolProps&>(std::as_const(*this).BinSymbol(k));
}

const SymbolProps& ClassedPostLayer::BinSymbol(int k) const
{
    if (k < 1 || k > NumClasses())
        throw std::runtime_error(fmt::format("Classe {} inexistente.", k));
    return symbols_[size_t(k - 1)];
}

void ClassedPostLayer::setBinningMethod(int method)
{
    if (method < 1 || method > 3)
        throw std::runtime_error(fmt::format("Método de classificação {} inválido.", method));
    BinningMethod = method;
}

void ClassedPostLayer::SetInputData(const std::string& dataFile, int xColumn, int yColumn, int classColumn, int)
{
    // Read first: if it throws, the layer still has its old table and columns.
    table = DataTable::read(dataFile);
    fileName = dataFile;
    xCol = xColumn;
    yCol = yColumn;
    classCol = classColumn;
}

std::vector<int> ClassedPostLayer::classes() const
{
    const std::vector<Point> pts = points();
    std::vector<double> v(pts.size());
    std::vector<bool> numero(pts.size());
    // A point whose cell is not a number keeps class 0 under every method.
    for (size_t i = 0; i < pts.size(); ++i)
        numero[i] = parseDataNumber(table.text(pts[i].row, classCol), v[i]);
    std::vector<int> out(pts.size(), 0);
    const int n = NumClasses();
    if (BinningMethod == 3) {
        // A class without both limits is passed over. With limits 0, 10, 10, 20 the value 10 goes
        // to class 2, and 20 does too, because the last class includes its upper limit.
        for (size_t i = 0; i < pts.size(); ++i)
            for (int k = 0; numero[i] && k < n && size_t(2 * k + 1) < limits_.size(); ++k)
                if (const double lo = limits_[size_t(2 * k)], hi = limits_[size_t(2 * k + 1)];
                    lo <= v[i] && (v[i] < hi || (k == n - 1 && v[i] == hi))) {
                    out[i] = k + 1;
                    break;
                }
        return out;
    }
    std::vector<size_t> ordem;
    for (size_t i = 0; i < pts.size(); ++i)
        if (numero[i])
            ordem.push_back(i);
    if (ordem.empty())
        return out;
    if (BinningMethod == 1) {
        // The stable sort keeps equal values in point order, which makes the split repeatable;
        // equal values can still fall on both sides of a class boundary.
        std::stable_sort(ordem.begin(), ordem.end(), [&](size_t a, size_t b) { return v[a] < v[b]; });
        for (size_t j = 0; j < ordem.size(); ++j)
            out[ordem[j]] = int(j * size_t(n) / ordem.size()) + 1;
        return out;
    }
    const auto [lo, hi] =
        std::minmax_element(ordem.begin(), ordem.end(), [&](size_t a, size_t b) { return v[a] < v[b]; });
    // From 0 to 10 in 4 classes the width is 2.5, so 5 falls in class 3. The maximum would compute
    // as class 5 and is clamped to 4. When all values are equal the width is zero and everything
    // goes to class 1.
    const double vmin = v[*lo], largura = (v[*hi] - vmin) / n;
    for (size_t i : ordem)
        out[i] = largura > 0 ? std::clamp(int((v[i] - vmin) / largura) + 1, 1, n) : 1;
    return out;
}

std::vector<std::pair<double, double>> ClassedPostLayer::binRanges() const
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    const int n = NumClasses();
    std::vector<std::pair<double, double>> out(size_t(n), {nan, nan});
    if (BinningMethod == 3) {
        // With an odd number of limits the last class given has a lower limit only; the rest stays
        // NaN.
        for (size_t k = 0; k < out.size(); ++k) {
            if (2 * k < limits_.size())
                out[k].first = limits_[2 * k];
            if (2 * k + 1 < limits_.size())
                out[k].second = limits_[2 * k + 1];
        }
        return out;
    }
    const std::vector<Point> pts = points();
    const std::vector<int> cls = classes();
    double vmin = nan, vmax = nan;
    for (size_t i = 0; i < pts.size(); ++i) {
        double v;
        if (cls[i] < 1 || !parseDataNumber(table.text(pts[i].row, classCol), v))
            continue;
        // NaN marks a class not yet met, so its first value becomes both limits.
        auto& [lo, hi] = out[size_t(cls[i] - 1)];
        lo = std::isnan(lo) ? v : std::min(lo, v);
        hi = std::isnan(hi) ? v : std::max(hi, v);
        vmin = std::isnan(vmin) ? v : std::min(vmin, v);
        vmax = std::isnan(vmax) ? v : std::max(vmax, v);
    }
    // Equal intervals replace the limits found from the points, so classes without points get
    // theirs too. The last upper limit is the maximum itself, free of rounding.
    if (BinningMethod == 2 && !std::isnan(vmin)) {
        const double largura = (vmax - vmin) / n;
        for (int k = 0; k < n; ++k)
            out[size_t(k)] = {vmin + k * largura, k == n - 1 ? vmax : vmin + (k + 1) * largura};
    }
    return out;
}

} // namespace corvane
