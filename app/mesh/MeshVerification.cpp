/*
 * Checks mesh geometry and gathers depth and roughness ranges. VerificaGeometriaMalha tests the
 * element angles first and builds the boundary loops only if they pass, so one call reports one
 * kind of problem. Both checks collect every offending number before the error is raised. Node
 * numbers count from 1 while the coordinate arrays count from 0, hence the subtractions in the
 * helpers. The coordinate range test and the database summary stand apart from this path.
 */
#include "MeshVerification.h"

#include "BoundaryContours.h"
#include "DatabaseError.h"
#include "TADOQueryZv.h"
#include "TdmKqz.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Limits are in radians because they are compared directly with the results of acos and atan2.
constexpr double kAnguloMinimo = 0.3490658; // 20°
constexpr double kAnguloMaximo = 2.7925268; // 160°
constexpr double kDobra = 2.96705972;       // 170°

// The node in slot k (1-based) of element e.
int slot(const TIntArray& nod, int nElem, int e, int k)
{
    return nod[size_t(e) + size_t(nElem) * size_t(k - 1)];
}

// The angle between sides a and b, opposite side c (law of cosines).
double ang(double a, double b, double c)
{
    // Rounding can push the cosine of nearly collinear sides just past 1 or -1, where acos is
    // undefined; the clamp prevents that.
    return std::acos(std::clamp((a * a + b * b - c * c) / (2 * a * b), -1.0, 1.0));
}

bool elementoRuim(int nElem, const TIntArray& nod, int e, const TRealArray& x, const TRealArray& y)
{
    const int cantos = slot(nod, nElem, e, 8) != 0 ? 4 : 3;
    double cx[4], cy[4];
    for (int k = 0; k < cantos; ++k) {
        // Slots index the coordinates without a range check, so the corner slots must already hold
        // valid node numbers.
        const size_t n = size_t(slot(nod, nElem, e, k + 1) - 1);
        cx[k] = x[n];
        cy[k] = y[n];
    }
    return CantosComAnguloRuim(cx, cy, cantos);
}

// Whether each node is a corner of some element.
std::vector<bool> vertices(int nElem, const TIntArray& nod, size_t nNos)
{
    // One extra entry lets the vector be indexed directly by the 1-based node number.
    std::vector<bool> canto(nNos + 1, false);
    for (int e = 0; e < nElem; ++e) {
        const int cantos = slot(nod, nElem, e, 7) != 0 ? 4 : 3;
        for (int k = 1; k <= cantos; ++k) {
            const int n = slot(nod, nElem, e, k);
            if (n >= 1 && size_t(n) <= nNos)
                canto[n] = true;
        }
    }
    return canto;
}

// Going (0,0), (10,0), (1,-1), the raw angle is about -0.111, which wraps to 3.031 (173.7°), and
// the path of 19.06 far exceeds the direct 1.41, so it is a fold. With (20,1) as third point the
// angle is 174.3°, but path and direct distance nearly agree, so it is not.
bool dobra(const TRealArray& x, const TRealArray& y, int a, int b, int n)
{
    --a, --b, --n;
    double theta = std::atan2(y[b] - y[a], x[b] - x[a]) - std::atan2(y[b] - y[n], x[b] - x[n]);
    // The difference of two atan2 values can lie anywhere from -2π to 2π; steps of π bring it into
    // 0..π.
    while (theta > M_PI)
        theta -= M_PI;
    while (theta < 0)
        theta += M_PI;
    const double d1 = std::hypot(x[b] - x[a], y[b] - y[a]);
    const double d2 = std::hypot(x[n] - x[b], y[n] - y[b]);
    const double d3 = std::hypot(x[n] - x[a], y[n] - y[a]);
    // The length test is needed because an almost straight path can also give an angle near 180°.
    // The path must differ from the direct distance by more than 5 %.
    return theta > kDobra && std::abs(d1 + d2 - d3) > 0.05 * (d1 + d2);
}

} // namespace

bool CantosComAnguloRuim(const double* x, const double* y, int cantos)
{
    auto d = [&](int i, int j) { return std::hypot(x[i] - x[j], y[i] - y[j]); };
    const double d12 = d(0, 1), d23 = d(1, 2), d13 = d(0, 2);
    double angulos[4];
    bool ladoNulo;
    if (cantos == 4) {
        const double d34 = d(2, 3), d41 = d(3, 0), d24 = d(1, 3);
        // Each diagonal serves two opposite corners: d13 faces corners 2 and 4, d24 faces corners
        // 1 and 3. The order of the results does not matter, as any bad one fails the element.
        angulos[0] = ang(d12, d23, d13);
        angulos[1] = ang(d34, d41, d13);
        angulos[2] = ang(d41, d12, d24);
        angulos[3] = ang(d34, d23, d24);
        ladoNulo = d12 == 0 || d23 == 0 || d34 == 0 || d41 == 0;
    } else {
        angulos[0] = ang(d12, d23, d13);
        angulos[1] = ang(d13, d12, d23);
        angulos[2] = ang(d23, d13, d12);
        // A triangle has no fourth corner; 1 radian (about 57°) lies inside the limits and so
        // never fails the test.
        angulos[3] = 1.0;
        ladoNulo = d12 == 0 || d23 == 0 || d13 == 0;
    }
    // NaN (a degenerate element) fails too.
    return ladoNulo || std::any_of(std::begin(angulos), std::end(angulos),
                                   [](double a) { return !(a >= kAnguloMinimo && a <= kAnguloMaximo); });
}

QString ElementosComAngulosRuins(int nElem, const TIntArray& nod, const TRealArray& x, const TRealArray& y)
{
    QStringList ruins;
    for (int e = 0; e < nElem; ++e)
        if (elementoRuim(nElem, nod, e, x, y))
            ruins << QString::number(e + 1);
    return ruins.join(QStringLiteral(", "));
}

QString NosProtuberantes(int nElem, const TIntArray& nod, const TIntArray& contornos, const TRealArray& x,
                         const TRealArray& y)
{
    const std::vector<bool> canto = vertices(nElem, nod, x.size());
    QStringList nos;
    // Cell 1 holds the number of loops, and from cell 2 each loop is its entry count followed by
    // its entries. A count of 5 with nodes 10, 11, 12, 13, 10 tests 11, 12 and 13 as the middle
    // node.
    const int lacos = contornos.size() > 1 ? contornos[1] : 0;
    size_t p = 2;
    for (int l = 0; l < lacos && p < contornos.size(); ++l) {
        const int c = contornos[p];
        // Entries 2 .. c-1 of the loop; entry c repeats entry 1.
        for (int k = 2; k <= c - 1 && p + k + 1 <= contornos.size() - 1; ++k) {
            const int a = contornos[p + k - 1], b = contornos[p + k], n = contornos[p + k + 1];
            // Only corner nodes can be reported; mid-side nodes are passed over. The range test
            // must come before canto[b].
            if (b >= 1 && size_t(b) <= x.size() && canto[b] && dobra(x, y, a, b, n))
                nos << QString::number(b);
        }
        // Skips the count cell and its c entries to reach the next loop.
        p += size_t(c) + 1;
    }
    return nos.join(QStringLiteral(", "));
}

void VerificaGeometriaMalha(int nElem, const TIntArray& nod, const TRealArray& x, const TRealArray& y)
{
    const QString ruins = ElementosComAngulosRuins(nElem, nod, x, y);
    if (!ruins.isEmpty())
        throw corvane::ComponentError(
            QCoreApplication::translate("Corvane",
                                        "O(s) elemento(s) %1 possui(em) ângulo(s) interno(s) > 160° ou <200°.")
                .arg(ruins));
    TIntArray contornos;
    MontaContornos(nElem, nod, contornos);
    // Without any loop there is no boundary to test, and the mesh passes.
    if (contornos.size() < 2 || contornos[1] <= 0)
        return;
    const QString nos = NosProtuberantes(nElem, nod, contornos, x, y);
    if (!nos.isEmpty())
        throw corvane::ComponentError(
            QCoreApplication::translate("Corvane",
                                        "Nó(s) protuberante(s) na fronteira de terra. Verifique o(s) nó(s) %1,")
                .arg(nos));
}

bool CoordenadasGeograficasValidas(const TRealArray& x, const TRealArray& y)
{
    const auto [ymin, ymax] = std::minmax_element(y.begin(), y.end());
    const auto [xmin, xmax] = std::minmax_element(x.begin(), x.end());
    // For an empty array minmax_element returns end iterators, so emptiness is tested before they
    // are dereferenced. Empty arrays count as valid, and both limits are inclusive.
    if (!y.empty() && (*ymin < -90 || *ymax > 90))
        return false;
    return x.empty() || (*xmin >= -180 && *xmax <= 180);
}

namespace {

// A column name cannot be a bound parameter, so it goes into the text; pass only fixed names, as
// the caller below does. The mesh number is bound.
TIntArray nosSem(int malid, const char* coluna)
{
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT NONUMERO FROM [NO] WHERE %1 IS NULL AND MALID=:MALID ORDER BY NONUMERO")
                      .arg(QLatin1String(coluna)));
    q.SetParam(QStringLiteral("MALID"), malid, ftInteger);
    q.Open();
    TIntArray nos;
    for (q.First(); !q.Eof(); q.Next())
        nos.push_back(q.Fields(0).AsInteger());
    return nos;
}

} // namespace

TResumoCotaRugosidade LeResumoCotaRugosidade(int malid)
{
    TResumoCotaRugosidade r;
    r.semRugosidade = nosSem(malid, "NORUGOSIDADE");
    r.semZ = nosSem(malid, "NOCOORDENADAZ");
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT MAX(NOCOORDENADAZ) AS MAXCOORDENADAZ, MIN(NOCOORDENADAZ) AS MINCOORDENADAZ, "
                                 "MAX(NORUGOSIDADE) AS MAXRUGOSIDADE, MIN(NORUGOSIDADE) AS MINRUGOSIDADE FROM [NO] "
                                 "WHERE MALID=:MALID"));
    q.SetParam(QStringLiteral("MALID"), malid, ftInteger);
    q.Open();
    q.First();
    // An aggregate query without grouping yields one row even for a mesh without nodes, with null
    // values. Fields are read by position, maximum before minimum, so this order must follow the
    // SELECT.
    if (!q.Eof()) {
        r.maxZ = q.Fields(0).Value();
        r.minZ = q.Fields(1).Value();
        r.maxRugosidade = q.Fields(2).Value();
        r.minRugosidade = q.Fields(3).Value();
    }
    return r;
}
