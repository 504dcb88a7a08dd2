// The settling velocity of cohesive sediment by the flocculation law
// Ws = alfa * C^n, bounded below by a minimum, as the bed page's tester shows it.
#pragma once

#include <QString>

struct TLeiSedimentacao {
    double alfa = 0;
    double n = 0;
    double minima = 0;
};

// Ws (m/s) at a concentration in mg/L (0.001 converts it to kg/m³).
double VelocidadeSedimentacao(const TLeiSedimentacao& lei, double concMgL);
// The tester's text of that velocity ("0.0000E+00").
QString TextoVelocidadeSedimentacao(const TLeiSedimentacao& lei, double concMgL);
