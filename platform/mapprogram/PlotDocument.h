// Plot documents: shapes (map frames with their layers, text, colour scales)
// on a page measured in centimetres. Members are named as the map program's
// automation names them, so callers read like their scripts.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "BaseLayer.h"
#include "ContourLayer.h"
#include "MapFrame.h"
#include "MapProgramDocument.h"
#include "MapShape.h"
#include "PostLayer.h"

namespace corvane {

struct PageSetup {
    double width = 21.59, height = 27.94; // cm
    int orientation = 1;                  // 1 portrait, 2 landscape
    double leftMargin = 2.54, rightMargin = 2.54, topMargin = 2.54, bottomMargin = 2.54;
};

class PlotDocument : public Document {
public:
    PlotDocument() = default;
    PlotDocument(const PlotDocument&) = delete;
    PlotDocument& operator=(const PlotDocument&) = delete;
    ~PlotDocument() override;
    DocumentType Type() const override { return DocumentType::Plot; }
    std::vector<std::shared_ptr<Shape>> Shapes;
    PageSetup pageSetup;
    double zoom = 1;

    // Shape collection operations (1-based items as the automation counts them).
    int Count() const { return int(Shapes.size()); }
    std::shared_ptr<Shape> Item(int i) const;
    // Adds a map frame with one layer, sized to the page; throws on a bad file.
    std::shared_ptr<MapFrame> AddBaseMap(const std::string& bln, const std::string& importOptions = {});
    std::shared_ptr<MapFrame> AddPostMap(const std::string& dataFile, int xCol, int yCol, int labelCol, int sizeCol = 0,
                                         int angleCol = 0);
    std::shared_ptr<MapFrame> AddContourMap(const std::string& gridFile);
    // A map frame without layers over the given limits (its axes alone), sized
    // to the page as the frames of a layer are.
    std::shared_ptr<MapFrame> AddEmptyMap(double xMin, double xMax, double yMin, double yMax);
    // A classed post layer (ClassedPostLayer.h) of X, Y and class columns.
    std::shared_ptr<MapFrame> AddClassedPostMap(const std::string& dataFile, int xCol, int yCol, int classCol);
    std::shared_ptr<TextShape> AddText(double x, double y, const std::string& text);
    void SelectAll();
    void DeselectAll();
    std::vector<std::shared_ptr<Shape>> selection() const;
    // Joins the selected map frames into the first of them; false when fewer than two.
    bool OverlayMaps();
    // Copies of the selected shapes (the program's clipboard).
    std::vector<std::shared_ptr<Shape>> copySelection() const;
    void paste(const std::vector<std::shared_ptr<Shape>>& shapes);
    // The selection to the application's clipboard, and the clipboard into
    // this document (format 1: the program's own shapes).
    void Copy();
    void Paste(int format = 1);
    // Zoom of the document's window: mode 1 shows the whole page.
    void Zoom(int mode);
    // Shows or hides the colour scale shape of a contour layer (as its ShowColorScale says).
    void updateColorScale(const std::shared_ptr<ContourLayer>& layer);
    // Z-order of a layer within the map frame that holds it (MapFrame::setZOrder).
    void setZOrder(const Layer* layer, int code);
    // Makes this document the owner of the layers of its map frames.
    void adoptLayers();

    // The page area covered by the shapes (cm); false when there are none.
    bool drawingExtent(double& left, double& bottom, double& right, double& top) const;

    // Saves as our ".srf" map document (JSON); throws on an I/O failure.
    void SaveAs(const std::string& fileName);
    // Exports a picture (".png" or ".gif" by extension) of the drawing, the
    // options "Height=%d,ColorDepth=8,KeepAspect=1" fixing its pixel size.
    void Export(const std::string& fileName, bool selectionOnly = false, const std::string& options = {});

private:
    std::shared_ptr<MapFrame> newFrame(std::shared_ptr<Layer> layer);
};

// Reads a ".srf" document written by SaveAs; throws std::runtime_error.
std::unique_ptr<PlotDocument> loadPlotDocument(const std::string& fileName);

} // namespace corvane
