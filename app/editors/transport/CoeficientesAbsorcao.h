// The weights of an absorption group's nodes: the two coefficient laws, the
// weights about a pivot node and the rotated rectangle of the automatic
// choice. Plain functions of their inputs, without the database.
#pragma once

#include <array>
#include <span>
#include <vector>

// The law of a group: maximum weight P, exponent alfa and type 1 or 2.
struct TLeiAbsorcao {
    double pesoMaximo = 1.0;
    double alfa = 2.0;
    int tipo = 1;
};

// The coefficient of a node at normalised distances a and b. Type 1 is
// P (1 - a^alfa)(1 - b^alfa), type 2 is P (1 - a)^alfa (1 - b)^alfa. A node that
// the edge tolerance of the inclusion test lets in can lie marginally outside,
// so a and b are clamped to [0, 1]: a power of a negative base would not be a
// number for a non-integer alfa.
double CoeficienteAbsorcao(const TLeiAbsorcao& lei, double a, double b);

// The coefficients of the nodes at (x[i], y[i]) about the pivot (xp, yp): the
// distances are scaled by 1.05 times the largest of each axis, never zero.
std::vector<double> CoeficientesPivo(const TLeiAbsorcao& lei, std::span<const double> x, std::span<const double> y,
                                     double xp, double yp);

// The rectangle of the automatic choice: centre, angle in degrees, length
// along its axis and width across it.
struct TRetanguloAbsorcaoMT {
    double cx = 0;
    double cy = 0;
    double angulo = 0;
    double comprimento = 0;
    double largura = 0;

    // The corners in order: (-L/2, +W/2), (+L/2, +W/2), (+L/2, -W/2), (-L/2, -W/2).
    std::array<double, 4> cantosX() const;
    std::array<double, 4> cantosY() const;
    // Whether the point lies inside (with the inclusion test's edge tolerance).
    bool contem(double x, double y) const;
    // The coefficient of a node at (x, y) by its distances along and across
    // the axis, each over the half side.
    double coeficiente(const TLeiAbsorcao& lei, double x, double y) const;
};
