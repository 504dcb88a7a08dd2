#include "fetch.h"

#include <cmath>

namespace corvane::onda {

namespace {

// The bisection halves the last marching step ten times: DeltaP / 1024.
constexpr int kBisections = 10;

// Smallest cosine between the upwind direction and a land node's outward
// normal that counts as pointing out of the water (wind along the shore
// marches along it).
constexpr double kOffshore = 1e-9;

} // namespace

double nodeFetch(const OndaState& s, const FetchRules& r, int32_t i, double x, double y, double theta, long* locations)
{
    const double ux = -std::cos(theta), uy = -std::sin(theta);
    const uint8_t f = s.flags[i - 1];
    if ((f & kLandNode) && !(f & kTransitionNode) && ux * s.normalX[i - 1] + uy * s.normalY[i - 1] > kOffshore)
        return 0.0;
    int32_t e = s.locator.locate(x, y, s.firstElement(i));
    if (e == 0)
        return 0.0;

    // March while the next point is in the water.
    double inside = 0.0;
    long n = 0;
    for (;;) {
        const double t = inside + r.DeltaP;
        const int32_t next = s.locator.locate(x + t * ux, y + t * uy, e);
        ++n;
        if (!next)
            break;
        e = next;
        inside = t;
    }
    double outside = inside + r.DeltaP;
    for (int k = 0; k < kBisections; ++k) {
        const double t = 0.5 * (inside + outside);
        const int32_t next = s.locator.locate(x + t * ux, y + t * uy, e);
        ++n;
        if (next) {
            e = next;
            inside = t;
        } else {
            outside = t;
        }
    }
    *locations += n;
    const double exit = 0.5 * (inside + outside);

    int32_t n1, n2;
    s.locator.exitEdge(e, x + inside * ux, y + inside * uy, x + outside * ux, y + outside * uy, n1, n2);
    const bool open = (s.flags[n1 - 1] & kOpenNode) && (s.flags[n2 - 1] & kOpenNode);
    if (!open || r.restrictedOpen)
        return exit;
    return r.beyondOpen > 0.0 ? exit + r.beyondOpen : HUGE_VAL;
}

} // namespace corvane::onda
