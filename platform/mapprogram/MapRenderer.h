// Drawing of plot documents with QPainter, and their export as pictures.
#pragma once

#include <string>

#include <QImage>

namespace corvane {

class PlotDocument;

// The drawing of the document (its drawing extent) at `pixelsPerCm`.
QImage renderPlot(const PlotDocument& doc, double pixelsPerCm, bool selectionOnly = false);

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
