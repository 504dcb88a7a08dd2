// The map program's documents: plot documents holding shapes (map frames
// with their layers, text, colour scales) on a page measured in centimetres,
// and worksheet documents holding tables. Members are named as the map
// program's automation names them, so callers read like their scripts.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BlnFile.h"
#include "DataTable.h"
#include "LevelFile.h"
#include "SurferGrid.h"

namespace corvane {

// Document kinds.
enum class DocumentType : int { Plot = 1, Worksheet = 2 };
// Shape kinds (the numbers the shape type reports).
enum class ShapeType : int { Text = 6, MapFrame = 11, ColorScale = 18 };
// Layer kinds inside a map frame.
enum class LayerType : int { Base = 1, Post = 2, Contour = 3 };

// Save options of Close.
inline constexpr int kSaveChangesNo = 2;

struct FontProps {
    std::string Face = "Arial";
    double Size = 10;   // points
    int32_t Color = 0;  // red + 256 green + 65536 blue
    bool Bold = false;
};

// Number format of labels: type 1 fixed with NumDigits decimals, 2
// exponential with NumDigits decimals, 3 general with NumDigits significant digits.
struct LabelFormatProps {
    int type = 3;
    int NumDigits = 6;
    std::string prefix, postFix;
    std::string format(double v) const;
};

class PlotDocument;

class Layer : public std::enable_shared_from_this<Layer> {
public:
    virtual ~Layer() = default;
    virtual LayerType layerType() const = 0;
    virtual std::shared_ptr<Layer> clone() const = 0;
    std::string name;
    // Extent of the layer's data (false when it has none).
    virtual bool extent(double& x0, double& x1, double& y0, double& y1) const = 0;
};

class BaseLayer : public Layer {
public:
    std::shared_ptr<Layer> clone() const override { return std::make_shared<BaseLayer>(*this); }
    LayerType layerType() const override { return LayerType::Base; }
    bool extent(double& x0, double& x1, double& y0, double& y1) const override;
    std::string fileName;
    std::vector<BlnPolyline> polylines;
    LineProps Line;
    FillProps Fill; // Pattern "None": outlines only
};

struct SymbolProps {
    std::string Set = "GS CENTERED"; // symbol set, or a font name (Index = character code)
    int Index = 12;
    double Size = 0.2; // cm
    int32_t Color = 0;
};

// Symbol scaling: method 1 fixed size, 2 proportional, 3 square root.
struct SymbolScaling {
    int method = 1;
    double minHeight = 0.2, maxHeight = 0.2, minValue = 0, maxValue = 1;
    int column = 0;
};

class PostLayer : public Layer {
public:
    std::shared_ptr<Layer> clone() const override { return std::make_shared<PostLayer>(*this); }
    LayerType layerType() const override { return LayerType::Post; }
    bool extent(double& x0, double& x1, double& y0, double& y1) const override;
    std::string fileName;
    int xCol = 1, yCol = 2, labelCol = 0, sizeCol = 0, angleCol = 0;
    DataTable table;
    SymbolProps Symbol;
    // Label position: 0 centred on the point, 1 right, 2 left, 3 above, 4 below.
    int LabelPos = 1;
    FontProps LabelFont;
    std::optional<LabelFormatProps> LabelFormat; // unset: the text of the file
    SymbolScaling scaling;
    void SetSymbolScaling(int method, double minH, double maxH, double minV, double maxV, int column);
    // Rows with numeric x and y: (x, y, row index into the table).
    struct Point {
        double x, y;
        size_t row;
    };
    std::vector<Point> points() const;
};

struct ColorScaleProps {
    std::string name;
    LabelFormatProps LabelFormat;
    LineProps FrameLine;
    // Page position and size (cm) of the upper-left corner; unset: those of
    // the colour scale shape, which stands beside the map frame.
    std::optional<double> Left, top, width, height;
};

class ContourLayer : public Layer {
public:
    std::shared_ptr<Layer> clone() const override { return std::make_shared<ContourLayer>(*this); }
    LayerType layerType() const override { return LayerType::Contour; }
    bool extent(double& x0, double& x1, double& y0, double& y1) const override;
    std::string fileName;
    SurferGrid grid;
    std::vector<ContourLevel> Levels;
    bool FillContours = false;
    bool ShowColorScale() const { return showColorScale_; }
    // Shows the layer's colour scale as a shape of its document (beside the
    // right edge of its map frame) or removes it.
    void SetShowColorScale(bool show);
    PlotDocument* document = nullptr; // the document holding the layer
    ColorScaleProps ColorScale;
    int LevelMethod = 0;
    // Smoothing of the drawn contours: 0 none; 1 to 4 the grid is refined by
    // bicubic interpolation into 2, 3, 4 or 5 parts per cell.
    int SmoothContours = 0;
    // The surface drawn: bilinear between nodes, bicubic when smoothed;
    // kBlankValue outside the grid and next to blank nodes.
    double valueAt(double x, double y) const;
    // Levels read from a level file.
    void loadLevels(const std::string& levelFile);
    // Levels from first to last by step; throws for a bad range.
    void AutoGenerate(double first, double last, double step);

private:
    bool showColorScale_ = false;
};

struct AxisProps {
    bool Visible = true;
    bool ShowLabels = true;
};

class Shape {
public:
    virtual ~Shape() = default;
    virtual ShapeType Type() const = 0;
    virtual std::unique_ptr<Shape> clone() const = 0;
    std::string Name;
    // Page position (cm, y upwards from the bottom of the page).
    double Left = 0, Top = 0, Width = 0, Height = 0;
    bool Selected = false;
};

class MapFrame : public Shape {
public:
    ShapeType Type() const override { return ShapeType::MapFrame; }
    std::unique_ptr<Shape> clone() const override;
    std::vector<std::shared_ptr<Layer>> Overlays; // drawn first to last
    double xMin = 0, xMax = 1, yMin = 0, yMax = 1;
    std::vector<AxisProps> Axes{4};
    double xMapPerPU() const { return Width > 0 ? (xMax - xMin) / Width : 0; }
    double yMapPerPU() const { return Height > 0 ? (yMax - yMin) / Height : 0; }
    // Map units per centimetre: the frame is resized, its corner kept.
    void SetScale(double xMapPerPU, double yMapPerPU);
    void setXMapPerPU(double v) { SetScale(v, yMapPerPU()); }
    void setYMapPerPU(double v) { SetScale(xMapPerPU(), v); }
    // New limits; the frame keeps its scale and grows or shrinks.
    void SetLimits(double xMin, double xMax, double yMin, double yMax);
    // Z-order of one of the frame's layers: 0 to the front, 1 one place
    // forward, 2 to the back, 3 one place backward. A new layer sent to the
    // back keeps the base map's land, the mesh and the vectors over its colour bands.
    void setZOrder(const Layer* layer, int code);
};

class TextShape : public Shape {
public:
    ShapeType Type() const override { return ShapeType::Text; }
    std::unique_ptr<Shape> clone() const override { return std::make_unique<TextShape>(*this); }
    std::string Text;
    FontProps Font;
    double x = 0, y = 0; // page position of the text's lower-left corner
};

// The colour scale of a contour layer, standing on the page as its own shape.
class ColorScaleShape : public Shape {
public:
    ShapeType Type() const override { return ShapeType::ColorScale; }
    std::unique_ptr<Shape> clone() const override { return std::make_unique<ColorScaleShape>(*this); }
    std::weak_ptr<ContourLayer> layer;
};

struct PageSetup {
    double width = 21.59, height = 27.94; // cm
    int orientation = 1;                  // 1 portrait, 2 landscape
    double leftMargin = 2.54, rightMargin = 2.54, topMargin = 2.54, bottomMargin = 2.54;
};

class MapApplication;

class Document {
public:
    virtual ~Document() = default;
    virtual DocumentType Type() const = 0;
    std::string Name;
    std::string FullName; // file it was opened from or saved to
    bool Saved = true;
    MapApplication* Application = nullptr;
    // Closes the document in its application.
    void Close(int saveChanges = kSaveChangesNo, const std::string& fileName = {});
};

class WksDocument : public Document {
public:
    DocumentType Type() const override { return DocumentType::Worksheet; }
    std::vector<std::vector<std::string>> Cells;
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
