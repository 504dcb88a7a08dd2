// Drawing of plot documents with QPainter, and their export as pictures.
#pragma once

#include <string>
#include <vector>

#include <QImage>

namespace corvane {

class PlotDocument;

// The drawing of the document (its drawing extent) at `pixelsPerCm`.
QImage renderPlot(const PlotDocument& doc, double pixelsPerCm, bool selectionOnly = false);

// A label of a contour line: the level's value written along its line.
struct ContourLabel {
    double value = 0;
    std::string text;
    double x = 0, y = 0; // centre of the text, map coordinates
    double X = 0, Y = 0; // the same in picture pixels
    double angle = 0;    // of the text's baseline, degrees counter-clockwise on the page, in (-90, 90]
};

// The contour labels renderPlot draws at `pixelsPerCm`, frame after frame in
// the document's order: on the lines of the levels whose flag 1 is set (the
// "Flags" column of a level file), one label on every line long enough to
// hold it and one more for each further stretch of the label spacing.
std::vector<ContourLabel> contourLabels(const PlotDocument& doc, double pixelsPerCm, bool selectionOnly = false);

// Export options: "Height=%d", "Width=%d", "ColorDepth=8|24", "KeepAspect=0|1".
struct ExportOptions {
    int height = 0, width = 0;
    int colorDepth = 24;
    bool keepAspect = true;
};
ExportOptions parseExportOptions(const std::string& options);

// Writes the picture (".png", ".gif" by extension); throws std::runtime_error.
void exportPlot(const PlotDocument& doc, const std::string& fileName, bool selectionOnly, const std::string& options);

} // namespace corvane
