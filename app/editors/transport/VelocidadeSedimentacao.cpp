/*
 * Computes the settling velocity and formats that same result as text.
 */
#include "VelocidadeSedimentacao.h"

#include "SharedRoutines.h"

#include <algorithm>
#include <cmath>

double VelocidadeSedimentacao(const TLeiSedimentacao& lei, double concMgL)
{
    // With alfa 0.0015, n 1.3333 and minimum 0.00001, 1000 mg/L gives 0.0015 and zero
    // concentration gives the minimum.
    return std::max(lei.minima, lei.alfa * std::pow(0.001 * concMgL, lei.n));
}

QString TextoVelocidadeSedimentacao(const TLeiSedimentacao& lei, double concMgL)
{
    return FormataReal(QStringLiteral("0.0000E+00"), VelocidadeSedimentacao(lei, concMgL));
}
