// The regular grids of a wave propagation model: the interpolation grid on
// which the map program grids the scattered depth or current points
// (TGrade), and the rotated propagation grid (GPO) or offshore grid whose
// points sample it (GeometriaGPO).
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>

// An interpolation grid in the bathymetry's coordinates.
struct TGrade {
    double numDivX = 0; // grid nodes in X
    double numDivY = 0; // grid nodes in Y
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    int32_t MetodoInterpolacao = 0; // gridding method, a "TPINTERPOLACAO" code
};

// A propagation grid: `nLTC` points along the side across the coast (index
// k), `nLIO` lines along the side on which the waves come in (index j), the
// origin at the corner where the two sides meet, the sides rotated by the
// angle a from the X axis. Point (j, k) lies at
//   x = x0 + k dx cos a - j dy sin a,  y = y0 + k dx sin a + j dy cos a
// and is element j * nLTC + k of every field array.
struct GeometriaGPO {
    double x0 = 0, y0 = 0;
    double dx = 0, dy = 0; // spacing along LTC and along LIO
    double cosA = 1, sinA = 0;
    int32_t nLTC = 0, nLIO = 0;

    // Sides of lengths ltc and lio with mr and nr points; a = (north angle
    // + LTC-to-north angle) in degrees. A side of one point has no spacing.
    static GeometriaGPO De(double x0, double y0, double ltc, double lio, int32_t mr, int32_t nr, double anguloGraus)
    {
        GeometriaGPO g;
        const double a = anguloGraus * M_PI / 180.0;
        g.x0 = x0;
        g.y0 = y0;
        g.dx = mr > 1 ? ltc / (mr - 1) : 0.0;
        g.dy = nr > 1 ? lio / (nr - 1) : 0.0;
        g.cosA = std::cos(a);
        g.sinA = std::sin(a);
        g.nLTC = mr;
        g.nLIO = nr;
        return g;
    }

    std::size_t numPontos() const
    {
        return nLTC > 0 && nLIO > 0 ? static_cast<std::size_t>(nLTC) * static_cast<std::size_t>(nLIO) : 0;
    }
    double x(int32_t j, int32_t k) const { return x0 + k * dx * cosA - j * dy * sinA; }
    double y(int32_t j, int32_t k) const { return y0 + k * dx * sinA + j * dy * cosA; }
};
