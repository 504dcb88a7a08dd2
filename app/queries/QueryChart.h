// The chart of a query result: a document that records what each output
// kind draws (series, titles, legend, axes), filled from the result's
// columns, and its drawing with QPainter on a widget or into an image.
#pragma once

#include <QColor>
#include <QImage>
#include <QStringList>
#include <QWidget>
#include <vector>

namespace corvane {
class SqlDataset;
}

enum class ChartSide { Bottom, Left, Right };

struct QuerySeries {
    QString title;
    QColor color;
    bool marksVisible = false;
    bool dateValues = false; // the values are dates (days from 1899-12-30)
    // Values by role: y (line, bars, area, pie slices), x and y (points,
    // bubbles), start and end (Gantt), x, y, x2, y2 (arrows), radius (bubbles).
    std::vector<double> x, y, x2, y2, radius;
    std::vector<int> next; // Gantt: index of the next task, -1 when none
    QStringList labels;    // category labels (c0) or slice and bar labels
    std::vector<QColor> sliceColors;
};

struct QueryChartDoc {
    int kind = 0;
    QStringList title;
    bool legendVisible = false;
    ChartSide legendSide = ChartSide::Bottom;
    QString bottomTitle, leftTitle;
    ChartSide categoryAxis = ChartSide::Bottom; // where the c0 labels go
    bool leftLogarithmic = false;
    bool bottomDates = false;
    bool view3D = false;
    bool sideBySide = true; // bar series side by side, else one behind the other
    int barWidth = 6;
    QColor background = QColor(Qt::white);
    std::vector<QuerySeries> series;
    double leftMin = 0, leftMax = 0, leftStep = 0;
};

// What a drawing takes beside the result.
struct QueryChartInput {
    int kind = 1;
    QString title;          // the query title
    QStringList paramLines; // the printable parameter lines
    bool onScreen = true;   // the second title line only on screen
    bool marks = false;     // "Marcas"
    bool view3D = false;    // VIEW3D
    QString tituloEixoX, tituloEixoY;
};

// Builds the document of a kind from the open result. Raises when the
// result lacks a column the kind needs, or a value is not a number or date.
QueryChartDoc MontaGrafico(const QueryChartInput& in, corvane::SqlDataset& result);

// Draws the document into the rectangle.
class QPainter;
void drawQueryChart(QPainter& p, const QRect& area, const QueryChartDoc& doc);
// The document on white, as the image-only entry gives it.
QImage renderQueryChart(const QueryChartDoc& doc, const QSize& size);

// The chart page's drawing area.
class QueryChartView : public QWidget {
    Q_OBJECT
public:
    explicit QueryChartView(QWidget* parent = nullptr);
    void setDocument(const QueryChartDoc& doc);
    const QueryChartDoc& document() const { return doc_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QueryChartDoc doc_;
};
