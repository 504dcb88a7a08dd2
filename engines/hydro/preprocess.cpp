/*
 * Checks the mesh and its boundary lists, then derives dry marks, vertex flags, the
 * node-to-element table, straightened midside nodes, boundary normals, land bed gradients and the
 * Coriolis factor. The stages of Preprocessor run in a fixed order because later ones use what
 * earlier ones leave: NODREP is first a plain element count and later also carries junction marks,
 * and the element centres come out of the straightening. A refused mesh ends the run at once with
 * a code in codErro, whereas a dry node sets a code but lets the run go on.
 */
#include "preprocess.h"

#include "arrays.h"

#include "elements/elements.h"

#include "Kelvra.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace corvane::kelvra {

namespace el = corvane::elements;

namespace {

constexpr double kPi = 3.14159265358979323846;

bool inSet(int t, std::initializer_list<int> set)
{
    return std::find(set.begin(), set.end(), t) != set.end();
}
// These kinds take the direction of the normal from ANX2 instead of from the mesh geometry.
bool givenDirection(int t)
{
    return inSet(t, {2, 6, 7, 9, 12, 16, 17, 19});
}
// For these kinds the sign of the gradient counts: bankSlopes refuses one that is not negative,
// where the other kinds just use its magnitude.
bool slopeChecked(int t)
{
    return inSet(t, {8, 9, 18, 19});
}
// At these kinds HN keeps the value bankSlopes made from SLOPE; at the others normals() may
// replace it with landGradient.
bool keepsSlopeGradient(int t)
{
    return inSet(t, {1, 8, 9, 11, 18, 19});
}

// The result lies between -180 and 180, and a zero vector gives 0.
double degrees(double s, double c)
{
    return std::atan2(s, c) * 180.0 / kPi;
}

class Preprocessor {
public:
    explicit Preprocessor(const PreprocessArgs& a) : a_(a), elem_{a.Elementos, a.NE}, nbv2_{a.NBV2, a.NN2} {}

    void run()
    {
        *a_.codErro = 0;
        *a_.IMEIO = 0;
        // The order of the calls matters: node numbers are checked first because the other two
        // stages index Z, EUV1 and HN with them.
        if (!nodeNumbersInRange() || !dryNodes() || !bankSlopes())
            return;
        vertexFlags();
        // jacobians() divides by the counts from incidence() and still sees the midside nodes as
        // supplied, since straighten() moves them only afterwards.
        if (!incidence() || !jacobians() || !straighten())
            return;
        normals();
        coriolis();
    }

private:
    const PreprocessArgs& a_;
    Mat<const int32_t> elem_;
    Mat<const int32_t> nbv2_;
    bool dry_ = false;
    std::vector<double> dzdx_, dzdy_;
    // The limits start reversed so that the first element centre sets both corners of the box.
    double boxMin_[2] = {9e12, 9e12}, boxMax_[2] = {-9e12, -9e12};
    std::vector<double> cx_, cy_;

    int nodes(int e) const { return elementNodeCount(elem_, e); }
    void fail(int code) const { *a_.codErro = code; }
    // The floor of 0.03 keeps the depth ratio in meshNormal positive at dry nodes.
    double total(int n) const { return std::max(a_.Z[n - 1] + a_.EUV1[3 * (n - 1)], 0.03); }

    // An element or a land entry naming a node outside 1..NN is refused
    // before anything indexes with it.
    bool nodeNumbersInRange() const
    {
        auto ok = [&](int n) { return n >= 1 && n <= a_.NN; };
        for (int e = 1; e <= a_.NE; ++e)
            for (int k = 1; k <= nodes(e); ++k)
                if (!ok(elem_(e, k))) {
                    *a_.IELERR = e;
                    fail(KELVRA_PRE_JACOBIAN);
                    return false;
                }
        // Column 1 of NBV2 is the node, column 2 its kind, which bankSlopes checks.
        for (int j = 1; j <= a_.NN2; ++j)
            if (!ok(nbv2_(j, 1))) {
                *a_.INOERR = nbv2_(j, 1);
                fail(KELVRA_PRE_KIND);
                return false;
            }
        for (int i = 1; i <= a_.NN1; ++i)
            if (!ok(a_.NBV1[i - 1])) {
                *a_.INOERR = a_.NBV1[i - 1];
                fail(KELVRA_PRE_KIND);
                return false;
            }
        return true;
    }

    bool dryNodes()
    {
        std::fill(a_.NSECO, a_.NSECO + a_.NN, 0);
        for (int n = 1; n <= a_.NN; ++n) {
            const double e = a_.Rugosidade[n - 1];
            // Written as a negation so that a NaN roughness is refused too.
            if (!(e > 0.0)) {
                *a_.INOERR = n;
                fail(KELVRA_PRE_ROUGHNESS);
                return false;
            }
            // With Z = 1.0 and a level of -0.96 the depth is 0.04, which is dry for a roughness of
            // 0.05. DryNode is written at dry nodes only; the entries of wet nodes are not cleared
            // here.
            if (e >= a_.Z[n - 1] + a_.EUV1[3 * (n - 1)]) {
                a_.NSECO[n - 1] += 100;
                a_.DryNode[n - 1] = n;
                dry_ = true;
            }
        }
        return true;
    }

    bool bankSlopes()
    {
        for (int j = 1; j <= a_.NN2; ++j) {
            const int m = nbv2_(j, 1), t = nbv2_(j, 2);
            if (t < 0 || t > 20) {
                *a_.INOERR = m;
                fail(KELVRA_PRE_KIND);
                return false;
            }
            // The 1e-6 keeps the gradient finite for a SLOPE of 0, which gives about -1e6; a SLOPE
            // of 2 gives about -0.5.
            const double g = -1.0 / (a_.SLOPE[j - 1] + 1e-6);
            if (slopeChecked(t) && g >= 0.0) {
                a_.HN[m - 1] = g;
                *a_.INOERR = m;
                fail(KELVRA_PRE_SLOPE);
                return false;
            }
            a_.HN[m - 1] = -std::fabs(g);
        }
        *a_.codErro = dry_ ? KELVRA_PRE_DRY : 0;
        // Dry nodes do not stop the run: KELVRA_PRE_DRY stays in codErro unless a later stage
        // fails and overwrites it.
        return true;
    }

    // Works in two passes: the first sets NN2T where the land node is a corner of the last element
    // holding it, the second takes the flag away at the ends of the list and at or just before
    // certain kinds. Unless ModoVertices is 1, NN2T is left as supplied.
    void vertexFlags()
    {
        if (a_.ModoVertices != 1 || a_.NN2 < 1)
            return;
        // The last element (and column) holding each node decides.
        std::vector<int> lastColumn(static_cast<std::size_t>(a_.NN) + 1, 0), lastElement(lastColumn.size(), 0);
        for (int e = 1; e <= a_.NE; ++e)
            for (int k = 1; k <= 9; ++k) {
                const int n = elem_(e, k);
                if (n >= 1 && n <= a_.NN) {
                    lastColumn[n] = k;
                    lastElement[n] = e;
                }
            }
        for (int j = 1; j <= a_.NN2; ++j) {
            const int n = nbv2_(j, 1);
            const int k = n >= 1 && n <= a_.NN ? lastColumn[n] : 0;
            if (k == 0)
                continue;
            // Columns 1 to 3 are corners in both element shapes; column 4 is a corner of a
            // quadrilateral but a midside node of a triangle, which has 0 in column 7.
            if (k <= 3)
                a_.NN2T[j - 1] = 1;
            else if (k == 4)
                a_.NN2T[j - 1] = elem_(lastElement[n], 7) != 0 ? 1 : 0;
            else
                a_.NN2T[j - 1] = 0;
        }
        for (int j = 1; j <= a_.NN2; ++j) {
            if (a_.NN2T[j - 1] != 1)
                continue;
            const int t = nbv2_(j, 2);
            // The test reads kinds, not flags, so clearing one entry has no effect on the next.
            if (j == 1 || j == a_.NN2 || t >= 10 || t == 2 || (j < a_.NN2 && nbv2_(j + 1, 2) >= 10))
                a_.NN2T[j - 1] = 0;
        }
    }

    // Inverts the element table: NODREP counts the elements of each node and NODCON lists them in
    // ascending order, because the elements are visited in that order.
    bool incidence()
    {
        const Mat<int32_t> nodcon{a_.NODCON, a_.NN};
        std::fill(a_.NODREP, a_.NODREP + a_.NN, 0);
        std::fill(a_.NODCON, a_.NODCON + static_cast<std::size_t>(a_.NN) * KELVRA_MAX_ELEMENTS_PER_NODE, 0);
        for (int e = 1; e <= a_.NE; ++e)
            for (int k = 1; k <= 9; ++k) {
                const int n = elem_(e, k);
                if (n < 1 || n > a_.NN)
                    continue;
                // Tested before the count goes up, so NODCON is not written past its last column.
                if (a_.NODREP[n - 1] == KELVRA_MAX_ELEMENTS_PER_NODE) {
                    *a_.INOERR = n;
                    fail(KELVRA_PRE_TOO_MANY_ELEMENTS);
                    return false;
                }
                ++a_.NODREP[n - 1];
                nodcon(n, a_.NODREP[n - 1]) = e;
            }
        // The neighbour list of the time step (the node itself included) has
        // a fixed width.
        std::vector<int> seen(static_cast<std::size_t>(a_.NN) + 1, 0);
        for (int n = 1; n <= a_.NN; ++n) {
            int count = 0;
            for (int c = 1; c <= a_.NODREP[n - 1]; ++c) {
                const int e = nodcon(n, c);
                for (int k = 1; k <= nodes(e); ++k) {
                    const int m = elem_(e, k);
                    // seen[m] holds the last node that counted m, so it needs no clearing between
                    // nodes. A corner shared by four nine-node quadrilaterals counts 5 x 5 = 25,
                    // itself included.
                    if (seen[m] != n) {
                        seen[m] = n;
                        ++count;
                    }
                }
            }
            if (count > KELVRA_MAX_NEIGHBOURS) {
                *a_.INOERR = n;
                fail(KELVRA_PRE_TOO_MANY_NEIGHBOURS);
                return false;
            }
        }
        dzdx_.assign(static_cast<std::size_t>(a_.NN), 0.0);
        dzdy_.assign(static_cast<std::size_t>(a_.NN), 0.0);
        return true;
    }

    // Requires a positive determinant at every node of each element, not just at its centre, and
    // on the way collects the gradient of Z at the nodes for landGradient.
    bool jacobians()
    {
        for (int e = 1; e <= a_.NE; ++e) {
            const int nk = nodes(e);
            double x[9], y[9], z[9];
            for (int k = 0; k < nk; ++k) {
                const int n = elem_(e, k + 1);
                x[k] = a_.X[n - 1];
                y[k] = a_.Y[n - 1];
                z[k] = a_.Z[n - 1];
            }
            for (int i = 1; i <= nk; ++i) {
                const double xi = nk == 6 ? el::kTriangleNodeXi[i - 1] : el::kQuadNodeXi[i - 1];
                const double eta = nk == 6 ? el::kTriangleNodeEta[i - 1] : el::kQuadNodeEta[i - 1];
                el::ShapeSet sh{};
                el::shape_functions(xi, eta, nk, sh);
                const el::Jacobian J = nk == 6 ? el::triangle_jacobian(x, y) : el::quad_jacobian_at(xi, eta, x, y);
                if (!(J.det > 0.0)) {
                    *a_.IELERR = e;
                    // For a quadrilateral INOERR receives the place in the element, 1 to 9, not a
                    // mesh node number; for a triangle it is not written.
                    if (nk == 9)
                        *a_.INOERR = i;
                    fail(KELVRA_PRE_JACOBIAN);
                    return false;
                }
                double dx[9], dy[9];
                el::physical_derivatives(J, nk, sh.dxi, sh.deta, dx, dy);
                double gx = 0.0, gy = 0.0;
                for (int k = 0; k < nk; ++k) {
                    gx += dx[k] * z[k];
                    gy += dy[k] * z[k];
                }
                const int n = elem_(e, i);
                // Makes the sum a plain mean over the node's elements: gradients 0.1, 0.2 and 0.3
                // give 0.2. NODREP must not yet carry the 100 that normals() adds.
                dzdx_[n - 1] += gx / a_.NODREP[n - 1];
                dzdy_[n - 1] += gy / a_.NODREP[n - 1];
            }
        }
        return true;
    }

    // Puts midside and centre nodes at the mean of their neighbours, overwriting X and Y in place,
    // so a failure leaves the coordinates handled so far already moved. A midside node shared by
    // two elements gets the same value from both.
    bool straighten()
    {
        cx_.assign(static_cast<std::size_t>(a_.NE) + 1, 0.0);
        cy_.assign(cx_.size(), 0.0);
        static constexpr int kTriMid[3][3] = {{4, 1, 2}, {5, 2, 3}, {6, 1, 3}};
        // The digits spell out the edge: 142 is node 4 between corners 1 and 2, and a single 9 is
        // the centre of a quadrilateral. The code ends up in IMEIO.
        static constexpr int kTriCode[3] = {142, 253, 361};
        static constexpr int kQuadMid[4][3] = {{5, 1, 2}, {6, 2, 3}, {7, 3, 4}, {8, 1, 4}};
        static constexpr int kQuadCode[5] = {152, 263, 374, 481, 9};
        for (int e = 1; e <= a_.NE; ++e) {
            const bool quad = elem_(e, 7) != 0;
            auto X = [&](int k) -> double& { return a_.X[elem_(e, k) - 1]; };
            auto Y = [&](int k) -> double& { return a_.Y[elem_(e, k) - 1]; };
            // The area uses corners only, with a quadrilateral split along its diagonal 1-3, so
            // the midside positions have no influence on it.
            double area = corvane::elements::heron_area(X(1), Y(1), X(2), Y(2), X(3), Y(3));
            if (quad)
                area += corvane::elements::heron_area(X(1), Y(1), X(3), Y(3), X(4), Y(4));
            if (!(area > 0.0)) {
                *a_.IELERR = e;
                fail(KELVRA_PRE_AREA);
                return false;
            }
            int code = 0;
            auto replace = [&](double& v, double nv, int c) {
                // A move larger than 5 percent of the new coordinate is reported, so at 200 the
                // limit is 10. The coordinate is replaced either way, and the last place over the
                // limit is the one kept.
                if (std::fabs(v - nv) > 0.05 * std::fabs(nv))
                    code = c;
                v = nv;
            };
            for (int axis = 0; axis < 2; ++axis) {
                auto C = [&](int k) -> double& { return axis == 0 ? X(k) : Y(k); };
                if (!quad) {
                    for (int m = 0; m < 3; ++m)
                        replace(C(kTriMid[m][0]), 0.5 * (C(kTriMid[m][1]) + C(kTriMid[m][2])), kTriCode[m]);
                } else {
                    for (int m = 0; m < 4; ++m)
                        replace(C(kQuadMid[m][0]), 0.5 * (C(kQuadMid[m][1]) + C(kQuadMid[m][2])), kQuadCode[m]);
                    // Comes after the four midside nodes, so the centre equals the mean of the
                    // four corners.
                    replace(C(9), 0.25 * (C(5) + C(6) + C(7) + C(8)), kQuadCode[4]);
                }
            }
            if (code != 0) {
                *a_.IMEIO = code;
                *a_.IELERR = e;
                fail(KELVRA_PRE_JACOBIAN);
                return false;
            }
            double xc, yc;
            if (quad) {
                xc = X(9);
                yc = Y(9);
            } else {
                xc = (X(4) + X(5) + X(6)) / 3.0;
                yc = (Y(4) + Y(5) + Y(6)) / 3.0;
            }
            cx_[e] = xc;
            cy_[e] = yc;
            boxMin_[0] = std::min(boxMin_[0], xc);
            boxMin_[1] = std::min(boxMin_[1], yc);
            boxMax_[0] = std::max(boxMax_[0], xc);
            boxMax_[1] = std::max(boxMax_[1], yc);
        }
        return true;
    }

    // Outward normal at c between boundary neighbours p and q, the tangent
    // weighted by the total depths.
    void meshNormal(int p, int c, int q) const
    {
        const double Hp = total(p), Hc = total(c), Hq = total(q);
        // Equal depths at p and q give r = 1 and a tangent along q - p; a deeper q gives s > 1 and
        // more weight to the edge towards q.
        const double r = (Hq + 2.0 * Hc) / (Hp + 2.0 * Hc), s = std::sqrt(r);
        const double ax = a_.X[c - 1] - a_.X[p - 1], ay = a_.Y[c - 1] - a_.Y[p - 1];
        const double bx = a_.X[q - 1] - a_.X[c - 1], by = a_.Y[q - 1] - a_.Y[c - 1];
        const double wx = ax / s + bx * s, wy = ay / s + by * s;
        const double Lp2 = ax * ax + ay * ay, Lq2 = bx * bx + by * by;
        const double dx = a_.X[q - 1] - a_.X[p - 1], dy = a_.Y[q - 1] - a_.Y[p - 1];
        // This is the squared length of (wx, wy), expanded with the chord from p to q; a rounding
        // error below zero is cut off. If the length is zero, c keeps the zero normal set at the
        // start of normals().
        const double w2 = Lp2 * (1.0 / r - 1.0) + Lq2 * (r - 1.0) + dx * dx + dy * dy;
        const double w = std::sqrt(std::max(w2, 0.0));
        if (w > 0.0) {
            // The tangent is turned clockwise: a boundary running along +x gives (0, -1), which
            // points outward when the mesh lies to the left of the list's direction.
            a_.CNX[c - 1] = wy / w;
            a_.SNX[c - 1] = -wx / w;
        }
    }

    void setNormal(int n, double angleDeg) const
    {
        a_.CNX[n - 1] = std::cos(kPi * angleDeg / 180.0);
        a_.SNX[n - 1] = std::sin(kPi * angleDeg / 180.0);
    }

    // normals() adds 100 at nodes found on both boundary lists, so one with 3 elements holds 103.
    // A node with no element would hold exactly 100: not a junction here, yet still passed over by
    // the loops that test for >= 100.
    bool junction(int n) const { return a_.NODREP[n - 1] > 100; }

    double landGradient(int n, bool noMeshNormals) const
    {
        // With TaludeMaximo = 5 the bound is -0.2: a bed gradient of -0.5 along the normal stays,
        // while 0.1 becomes -0.2. The 0.5 makes the bound win for any positive TaludeMaximo.
        const double d = noMeshNormals ? 0.5 : a_.CNX[n - 1] * dzdx_[n - 1] + a_.SNX[n - 1] * dzdy_[n - 1];
        return std::min(-1.0 / a_.TaludeMaximo, d);
    }

    // Treats the open boundary first and the land pieces second, so at a junction next to a land
    // node the copy from the land side replaces the one from the open side.
    void normals()
    {
        for (int i = 1; i <= a_.NN1; ++i) {
            const int n = a_.NBV1[i - 1];
            a_.SNX[n - 1] = a_.CNX[n - 1] = 0.0;
            for (int j = 1; j <= a_.NN2; ++j) {
                const int m = nbv2_(j, 1);
                a_.SNX[m - 1] = a_.CNX[m - 1] = 0.0;
                if (m == n)
                    a_.NODREP[n - 1] += 100;
            }
        }
        // Without open-boundary nodes the loop above does not run, so the land normals are cleared
        // here.
        if (a_.NN1 == 0)
            for (int j = 1; j <= a_.NN2; ++j) {
                const int m = nbv2_(j, 1);
                a_.SNX[m - 1] = a_.CNX[m - 1] = 0.0;
            }

        // The first and last nodes of the list lack a neighbour on one side; this loop gives them
        // a normal only by copying it when they are junctions.
        if (a_.NN1 >= 3)
            for (int k = 2; k <= a_.NN1 - 1; ++k) {
                const int c = a_.NBV1[k - 1], p = a_.NBV1[k - 2], q = a_.NBV1[k];
                if (a_.NODREP[c - 1] >= 100)
                    continue;
                // An MNX1 of 0 or 100 asks for the normal from the mesh; other values take the
                // angle in ANX1.
                const bool given = a_.MNX1[k - 1] != 0 && a_.MNX1[k - 1] != 100;
                if (given)
                    setNormal(c, a_.ANX1[k - 1]);
                else
                    meshNormal(p, c, q);
                bool copied = false;
                for (int nb : {p, q})
                    if (junction(nb)) {
                        a_.SNX[nb - 1] = a_.SNX[c - 1];
                        a_.CNX[nb - 1] = a_.CNX[c - 1];
                        copied = true;
                    }
                // A given angle stays as supplied unless its normal was also handed to a junction;
                // then it is rewritten from the cosine and sine.
                if (!given || copied)
                    a_.ANX1[k - 1] = degrees(a_.SNX[c - 1], a_.CNX[c - 1]);
            }

        int first = 1;
        for (int piece = 1; piece <= a_.NN2CT; ++piece) {
            // The sign of NN2C is a flag and its magnitude the number of entries: -12 is a piece
            // of 12 nodes whose normals are not taken from the mesh.
            const int count = std::abs(a_.NN2C[piece - 1]);
            const int last = std::min(first + count - 1, a_.NN2);
            const bool closed = a_.NN1C[piece - 1] == 0;
            const bool noMesh = a_.NN2C[piece - 1] < 0;
            for (int j = first; j <= last; ++j) {
                // An open piece skips its two ends; a closed one treats them too, with jp and jq
                // wrapping round to the other end.
                if (!closed && (j == first || j == last))
                    continue;
                const int jp = j > first ? j - 1 : last;
                const int jq = j < last ? j + 1 : first;
                const int c = nbv2_(j, 1), t = nbv2_(j, 2);
                if (a_.NODREP[c - 1] >= 100)
                    continue;
                const int p = nbv2_(jp, 1), q = nbv2_(jq, 1);
                if (givenDirection(t))
                    setNormal(c, a_.ANX2[j - 1]);
                else if (noMesh)
                    a_.SNX[c - 1] = a_.CNX[c - 1] = 0.7071067811865;
                else
                    meshNormal(p, c, q);
                // Must follow the setting of the normal, onto which landGradient projects the bed
                // gradient.
                if (!keepsSlopeGradient(t))
                    a_.HN[c - 1] = landGradient(c, noMesh);
                for (const int jn : {jp, jq}) {
                    const int nb = nbv2_(jn, 1);
                    if (!junction(nb))
                        continue;
                    if (givenDirection(nbv2_(jn, 2))) {
                        setNormal(nb, a_.ANX2[j - 1]);
                    } else {
                        a_.SNX[nb - 1] = a_.SNX[c - 1];
                        a_.CNX[nb - 1] = a_.CNX[c - 1];
                    }
                    if (!keepsSlopeGradient(t))
                        a_.HN[nb - 1] = landGradient(nb, noMesh);
                }
            }
            first = last + 1;
        }
        // Has to wait until the pieces are done, since they read ANX2 as input. A given angle of
        // 270 comes back as -90.
        for (int j = 1; j <= a_.NN2; ++j) {
            const int n = nbv2_(j, 1);
            a_.ANX2[j - 1] = degrees(a_.SNX[n - 1], a_.CNX[n - 1]);
        }
        dzdx_.clear();
        dzdy_.clear();
    }

    void coriolis()
    {
        // Latitude is taken to hold at the middle of the box around the element centres, which
        // straighten() collected.
        const double x0 = 0.5 * (boxMin_[0] + boxMax_[0]), y0 = 0.5 * (boxMin_[1] + boxMax_[1]);
        const double theta = a_.AnguloNorteX * kPi / 180.0, phi0 = a_.Latitude * kPi / 180.0;
        const double m = 111132.954 - 559.822 * std::cos(2.0 * phi0) + 1.175 * std::cos(4.0 * phi0);
        for (int e = 1; e <= a_.NE; ++e) {
            const double d = (cx_[e] - x0) * std::cos(theta) + (cy_[e] - y0) * std::sin(theta);
            // d is the distance from that middle along the direction theta, and m the length of
            // one degree of latitude. At Latitude 0, m is about 110574, so an element that far
            // along gets a phi of one degree.
            const double phi = phi0 + (kPi / 180.0) * d / m;
            a_.CORIF[e - 1] = a_.ZCor * 1.454441043328608e-4 * std::sin(phi);
        }
    }
};

} // namespace

// Results and error codes go into the arrays behind a; the work vectors end with this call.
void preprocessMesh(const PreprocessArgs& a)
{
    Preprocessor(a).run();
}

} // namespace corvane::kelvra
