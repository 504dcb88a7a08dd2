// The symbols of plots and legend entries. Callers number them in the set
// "GSI Default Symbols" from 32 on; our set draws index - 32 as one of
// sixteen marks: eight outlines (circle, square, triangle, diamond, inverted
// triangle, plus, cross, star) and the same eight filled.
#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>

class QPainter;

namespace corvane {

void drawGraphSymbol(QPainter& p, int index, QPointF centre, double sizePx, const QColor& fill, const QColor& line);
// The symbol alone on a transparent square image `sizePx` wide (plus its pen).
QImage graphSymbolImage(int index, double sizePx, const QColor& fill, const QColor& line);

} // namespace corvane
