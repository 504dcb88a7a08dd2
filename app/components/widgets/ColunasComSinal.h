// The stored columns whose values may be negative: a number box over one of
// them takes the minus key whatever its own setting says.
#pragma once

#include <QString>

namespace corvane {

// True for a column that holds a coordinate, a level or elevation, an angle
// or a phase, a signed velocity component, a relation coefficient, an air or
// water temperature or a flow at a network's boundary (name compared without
// regard to case).
bool colunaComSinal(const QString& coluna);

} // namespace corvane
