// The shared series palette: 51 colours, numbered from 1, used in turn to
// tell items apart on maps and graphs.
#pragma once

#include <QColor>

inline constexpr int TamanhoPaletaSeries = 51;

// Entry n (1..51) of the palette; any other n gives black, the colour of
// an item drawn before the first entry.
QColor CorPaletaSeries(int n);
