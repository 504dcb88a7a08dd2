// The weights of the absorption groups: the automatic choice of the nodes
// inside a rotated rectangle, with weights falling off from its centre, and
// the coefficients recomputed around a pivot node.
#pragma once

#include <utility>
#include <vector>

// A rotated rectangle and its weight law, in the mesh's metric coordinates.
struct TRetanguloAbsorcao {
    double x0 = 0, y0 = 0; // centre
    double angulo = 0;     // length axis against x, degrees
    double comprimento = 0, largura = 0;
    double pesoMaximo = 1; // Pmax
    double alfa = 2;       // exponent
    int tipo = 1;          // 1: Pmax (1 − ξ^α)(1 − η^α); other: Pmax (1 − ξ)^α (1 − η)^α
};

// The corners, in the order of the local offsets (−L/2, +W/2), (+L/2, +W/2),
// (+L/2, −W/2), (−L/2, −W/2).
void CantosRetangulo(const TRetanguloAbsorcao& r, double xs[4], double ys[4]);
// The weight of a point of the rectangle (ξ, η its local offsets over the half sides).
double PesoAbsorcao(const TRetanguloAbsorcao& r, double x, double y);
// Every node n = 1..N (at x[n-1], y[n-1]) inside the rectangle with its
// weight, in node order: one test per node.
std::vector<std::pair<int, double>> NosNoRetangulo(const TRetanguloAbsorcao& r, const std::vector<double>& x,
                                                   const std::vector<double>& y);

// The coefficients of a group's nodes (at xs, ys) around the pivot (xp, yp):
// distances scaled by 1.05 times the largest offset in x and in y (never
// below the smallest positive double, so one node gives Pmax).
std::vector<double> CoeficientesPivot(const std::vector<double>& xs, const std::vector<double>& ys, double xp,
                                      double yp, double pesoMaximo, double alfa, int tipo);
