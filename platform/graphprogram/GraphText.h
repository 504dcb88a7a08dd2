// Texts of the graph program with their formatting codes: "\upN" raises the
// text by N % of the font size, "\dnN" lowers it, "\fsN" scales the font to
// N % of the current size; a blank right after a code ends the code.
// "10\up30 \fs60 6\dn50 \fs166.67 m²" reads as 10, a raised smaller 6, m².
#pragma once

#include <QFont>
#include <QPointF>
#include <QString>

#include <vector>

class QPainter;

namespace corvane {

struct GraphTextRun {
    QString text;
    double scale = 1.0; // of the base font size
    double rise = 0.0;  // baseline shift upwards, in base font sizes
};

std::vector<GraphTextRun> parseGraphText(const QString& text);
// The text without its codes.
QString plainGraphText(const QString& text);

// Width and height in pixels of the text in `font`.
QSizeF graphTextSize(const QString& text, const QFont& font);
// Draws the text centred on `centre` (rotated by `angle` degrees, counter-clockwise).
void drawGraphText(QPainter& p, const QString& text, const QFont& font, QPointF centre, double angle = 0.0);

} // namespace corvane
