// The grid a propagation run marches over (the model's own GPO or its
// offshore grid), its rotation and the grid coordinates of a point.
#pragma once

#include <cstdint>

class TSwelkin;

struct TGradeCorrida {
    int32_t MR = 0, NR = 0, ND = 0, NPTS = 0;
    double dx = 0, dy = 0, X0 = 0, Y0 = 0;
    double alfa = 0;             // rotation from the X axis, radians
    double c = 1, s = 0, s2 = 0; // cos(-alfa), sin(-alfa), sin(-2 alfa)

    // Row r (from 1) lies at xg = r - 1, line l (from 0) at yg = l.
    void Coordenadas(double x, double y, double& xg, double& yg) const
    {
        xg = (c * (x - X0) - s * (y - Y0)) / dx;
        yg = (s * (x - X0) + c * (y - Y0)) / dy;
    }
    // Whether a point of grid coordinates (xg, yg) lies between the first
    // and the last row and on the lines.
    bool Dentro(double xg, double yg) const { return xg >= 0 && xg < MR - 1 && yg >= 0 && yg <= NR - 1; }
    int32_t P() const { return NR * ND; }
};

TGradeCorrida GradeDaCorrida(const TSwelkin& m, bool modeloAoLargo);

inline constexpr double kEPS = 1e-5;
inline constexpr double kDEG = 0.017453292519943295;
inline constexpr double kRho = 1025.0; // sea water density of the library's stresses, kg/m3
