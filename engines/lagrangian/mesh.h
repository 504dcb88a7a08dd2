// The mesh as the particle engine reads it: 1-based views over the caller's
// connectivity and node arrays, the corner nodes of an element and the
// quadratic shape functions of its 6-node triangle or 9-node quadrilateral.
#pragma once

#include <cstddef>
#include <cstdint>

namespace corvane::driftan {

// Largest element or boundary node number the 16-bit tables can hold.
inline constexpr int kMaxMeshEntities = 32767;

struct Mesh {
    int ne = 0, nn = 0;
    const int32_t* Elementos = nullptr; // ne x 9
    const double* X = nullptr;
    const double* Y = nullptr;

    int node(int e, int col) const { return Elementos[(e - 1) + static_cast<std::ptrdiff_t>(col - 1) * ne]; }
    bool isQuad(int e) const { return node(e, 7) != 0; }
    int corners(int e) const { return isQuad(e) ? 4 : 3; }
    int nodes(int e) const { return isQuad(e) ? 9 : 6; }
    double x(int n) const { return X[n - 1]; }
    double y(int n) const { return Y[n - 1]; }
    // Corner k (1-based, cyclic) of element e.
    int corner(int e, int k) const { return node(e, (k - 1) % corners(e) + 1); }
};

// Values of the element's shape functions at local (xi, eta); N[i] belongs
// to the node of column i + 1.
void shapeFunctions(bool quad, double xi, double eta, double N[9]);

// A nodal field interpolated in element e at local (xi, eta).
double interpolate(const Mesh& m, int e, const double* field, double xi, double eta);

// Largest |dx| and |dy| over the straight corner-to-corner edges of e.
void elementExtent(const Mesh& m, int e, double& dx, double& dy);

} // namespace corvane::driftan
