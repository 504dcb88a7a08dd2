// Draws a graph document's page: line graphs through Qt Charts, with the
// titles (formatting codes), axes placed at a value of the other axis and
// the legends drawn over the chart; wind charts (wind roses) with QPainter.
// Needs a widget application (Qt Charts items are graphics widgets).
#pragma once

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QStringList>

class QPainter;

namespace corvane {

class GraphDocument;
class GraphGraph;
class GraphLegend;

// Page centimetres (lower left origin, y up) to device pixels.
struct PageTransform {
    double scale = 1; // pixels per centimetre
    QPointF origin;   // pixel of the page's upper left corner
    double pageHeight = 29.7;
    QPointF toPx(double xCm, double yCm) const
    {
        return {origin.x() + xCm * scale, origin.y() + (pageHeight - yCm) * scale};
    }
    // A rectangle whose y() is its lower edge, in cm, as a pixel rectangle.
    QRectF rectPx(const QRectF& cm) const;
    double px(double cm) const { return cm * scale; }
    double pointsPx(double points) const { return points * 2.54 / 72.0 * scale; }
};

class GraphRenderer {
public:
    // Draws the page into `target`, keeping its proportions, centred.
    static void paint(const GraphDocument& doc, QPainter& p, const QRectF& target);
    // The page as an image `widthPx` wide on white.
    static QImage image(const GraphDocument& doc, int widthPx);

    static void paintLineGraph(const GraphGraph& graph, QPainter& p, const PageTransform& t);
    static void paintWindRose(const GraphGraph& graph, QPainter& p, const PageTransform& t);
    static void paintLegend(const GraphLegend& legend, QPainter& p, const PageTransform& t);
};

class GraphAxis;
// The major tick labels an axis shows, in order.
QStringList graphTickLabels(const GraphAxis& axis);

// Tick-label text of a day number (days from 1899-12-30) in one of the
// date-time formats; 25 is date and time ("dd/MM/yyyy hh:mm").
QString graphDateTimeText(double dayNumber, int format);
// A tick-label number: NumericFormat 0 compact (significant digits),
// 1 decimal (fixed digits), 2 exponential.
QString graphNumberText(double value, int numericFormat, int digits);

} // namespace corvane
