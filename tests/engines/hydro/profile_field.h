// A layered field of NN nodes by NPV vertical points, stored point by point
// (node fastest), as the engine keeps U0, U2, V0, V2 and W0.
#pragma once

#include <cstddef>
#include <vector>

namespace hydro_test {

// Value at node n, vertical point k (both from 1).
inline double& profileAt(std::vector<double>& f, int NN, int n, int k)
{
    return f[(n - 1) + static_cast<std::size_t>(k - 1) * NN];
}

// Trapezoidal depth mean of the profile at node n.
inline double profileMean(std::vector<double>& f, int NN, int NPV, int n)
{
    double sum = 0;
    for (int k = 1; k < NPV; ++k)
        sum += 0.5 * (profileAt(f, NN, n, k) + profileAt(f, NN, n, k + 1));
    return sum / (NPV - 1);
}

} // namespace hydro_test
