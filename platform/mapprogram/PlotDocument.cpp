/*
 * Builds, rearranges and measures the shapes on a page whose y runs upwards. The layer adders fill
 * a layer from its file and hand it to newFrame, which takes the limits from the data and lets
 * AddEmptyMap size and append the frame. Shapes pass through copyShapes both into the clipboard
 * and out of it, so a pasted map has layers of its own. Contour layers keep a plain pointer to
 * their document: adoptLayers sets it after a paste and the destructor clears it. Changes to the
 * set of shapes here that add or join maps also reset Saved.
 */
#include "PlotDocument.h"

#include "ClassLegend.h"
#include "ClassedPostLayer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "MapProgram.h"
#include "MapRenderer.h"

namespace corvane {

// Layers are shared and may outlive the document, so their back pointer is cleared here. Only
// pointers to this document are touched: a layer that another document has adopted keeps its new
// owner.
PlotDocument::~PlotDocument()
{
    for (const auto& s : Shapes)
        if (s->Type() == ShapeType::MapFrame)
            for (const auto& l : static_cast<const MapFrame&>(*s).Overlays)
                if (auto* c = dynamic_cast<ContourLayer*>(l.get()); c && c->document == this)
                    c->document = nullptr;
}

void PlotDocument::adoptLayers()
{
    for (const auto& s : Shapes)
        if (s->Type() == ShapeType::MapFrame)
            for (const auto& l : static_cast<const MapFrame&>(*s).Overlays)
                if (auto* c = dynamic_cast<ContourLayer*>(l.get()))
                    c->document = this;
}

// Finds the layer by identity, not by name; the first frame holding it does the reordering.
void PlotDocument::setZOrder(const Layer* layer, int code)
{
    for (const auto& s : Shapes)
        if (s->Type() == ShapeType::MapFrame) {
            auto& f = static_cast<MapFrame&>(*s);
            if (std::any_of(f.Overlays.begin(), f.Overlays.end(), [&](const auto& l) { return l.get() == layer; })) {
                f.setZOrder(layer, code);
                return;
            }
        }
    throw std::runtime_error("Camada não pertence ao documento.");
}

std::shared_ptr<Shape> PlotDocument::Item(int i) const
{
    // Item(1) is Shapes[0]; both 0 and Count() + 1 throw.
    if (i < 1 || i > Count())
        throw std::out_of_range(fmt::format("Forma {} inexistente (o documento tem {}).", i, Count()));
    return Shapes[size_t(i) - 1];
}

std::shared_ptr<MapFrame> PlotDocument::newFrame(std::shared_ptr<Layer> layer)
{
    double x0, x1, y0, y1;
    // Asked before a frame is made, so a layer without data throws and leaves the shapes
    // unchanged.
    if (!layer->extent(x0, x1, y0, y1))
        throw std::runtime_error(fmt::format("A camada \"{}\" não tem dados.", layer->name));
    auto f = AddEmptyMap(x0, x1, y0, y1);
    f->Overlays.push_back(std::move(layer));
    return f;
}

std::shared_ptr<MapFrame> PlotDocument::AddEmptyMap(double x0, double x1, double y0, double y1)
{
    auto f = std::make_shared<MapFrame>();
    // An empty or reversed range becomes two units around its first limit, 5 to 5 turning into 4
    // to 6. Otherwise a single point would give a scale of 0 to divide by.
    if (x1 <= x0)
        x1 = x0 + 1, x0 -= 1;
    if (y1 <= y0)
        y1 = y0 + 1, y0 -= 1;
    f->xMin = x0;
    f->xMax = x1;
    f->yMin = y0;
    f->yMax = y1;
    // Equal scales along x and y; the longer side takes 15 cm.
    const double side = 15.0;
    // Map units per cm. A map of 300 by 100 units gives 20, hence a frame of 15 by 5 cm.
    const double scale = std::max(x1 - x0, y1 - y0) / side;
    f->Width = (x1 - x0) / scale;
    f->Height = (y1 - y0) / scale;
    f->Left = (pageSetup.width - f->Width) / 2;
    // On the default page this is 27.94 - 2.54 - 1 = 24.4 cm above the bottom edge.
    f->Top = pageSetup.height - pageSetup.topMargin - 1;
    f->Name = fmt::format("Map {}", Count() + 1);
    Shapes.push_back(f);
    Saved = false;
    return f;
}

std::shared_ptr<MapFrame> PlotDocument::AddBaseMap(const std::string& bln, const std::string&)
{
    auto l = std::make_shared<BaseLayer>();
    l->fileName = bln;
    l->polylines = readBlnFile(bln);
    l->name = "Base";
    return newFrame(l);
}

std::shared_ptr<MapFrame> PlotDocument::AddPostMap(const std::string& dataFile, int xCol, int yCol, int labelCol,
                                                   int sizeCol, int angleCol)
{
    auto l = std::make_shared<PostLayer>();
    l->fileName = dataFile;
    l->table = DataTable::read(dataFile);
    l->xCol = xCol;
    l->yCol = yCol;
    l->labelCol = labelCol;
    l->sizeCol = sizeCol;
    l->angleCol = angleCol;
    l->name = "Post";
    return newFrame(l);
}

std::shared_ptr<MapFrame> PlotDocument::AddClassedPostMap(const std::string& dataFile, int xCol, int yCol, int classCol)
{
    auto l = std::make_shared<ClassedPostLayer>();
    l->SetInputData(dataFile, xCol, yCol, classCol);
    l->name = "Classed Post";
    return newFrame(l);
}

std::shared_ptr<MapFrame> PlotDocument::AddContourMap(const std::string& gridFile)
{
    auto l = std::make_shared<ContourLayer>();
    l->fileName = gridFile;
    l->grid = readSurferGrid(gridFile);
    double lo, hi;
    l->grid.zRange(lo, hi);
    if (lo != kBlankValue) {
        // Default levels: about ten round steps over the range.
        const double range = std::max(hi - lo, 1e-300);
        // The power of ten at or below a tenth of the range, so the loop finds a step at factor 10
        // at the latest. Values from 3 to 40 have range 37 and mag 1: factors 1 and 2 give 37 and
        // 18.5 intervals, too many, and 5 gives 7.4, so the levels run from 0 to 40 by 5.
        const double mag = std::pow(10.0, std::floor(std::log10(range / 10)));
        double step = mag;
        for (double m : {1.0, 2.0, 5.0, 10.0})
            if (range / (m * mag) <= 12) {
                step = m * mag;
                break;
            }
        l->AutoGenerate(std::floor(lo / step) * step, std::ceil(hi / step) * step, step);
    }
    l->name = "Contours";
    // newFrame sets no owner, so the layer learns its document here.
    l->document = this;
    return newFrame(l);
}

std::shared_ptr<TextShape> PlotDocument::AddText(double x, double y, const std::string& text)
{
    auto t = std::make_shared<TextShape>();
    t->x = x;
    t->y = y;
    t->Text = text;
    t->Left = x;
    // The given point is the lower-left corner, while shapes are placed by their top edge: a 10
    // point font adds 10 / 72 * 2.54 = 0.35 cm.
    t->Top = y + t->Font.Size / 72.0 * 2.54;
    t->Height = t->Font.Size / 72.0 * 2.54;
    // An estimate of 0.6 of the height for each byte of the text, made without font metrics.
    t->Width = t->Height * 0.6 * double(text.size());
    t->Name = "Text";
    Shapes.push_back(t);
    Saved = false;
    return t;
}

void PlotDocument::SelectAll()
{
    for (auto& s : Shapes)
        s->Selected = true;
}

void PlotDocument::DeselectAll()
{
    for (auto& s : Shapes)
        s->Selected = false;
}

std::vector<std::shared_ptr<Shape>> PlotDocument::selection() const
{
    std::vector<std::shared_ptr<Shape>> out;
    for (const auto& s : Shapes)
        if (s->Selected)
            out.push_back(s);
    return out;
}

bool PlotDocument::OverlayMaps()
{
    std::vector<std::shared_ptr<MapFrame>> frames;
    for (const auto& s : Shapes)
        if (s->Selected && s->Type() == ShapeType::MapFrame)
            frames.push_back(std::static_pointer_cast<MapFrame>(s));
    if (frames.size() < 2)
        return false;
    auto& first = frames.front();
    // Read before the limits grow, so that SetScale gets the first map's own scale and not one
    // stretched by the joined limits.
    const double xs = first->xMapPerPU(), ys = first->yMapPerPU(), top = first->Top;
    for (size_t k = 1; k < frames.size(); ++k) {
        auto& f = frames[k];
        first->xMin = std::min(first->xMin, f->xMin);
        first->xMax = std::max(first->xMax, f->xMax);
        first->yMin = std::min(first->yMin, f->yMin);
        first->yMax = std::max(first->yMax, f->yMax);
        // The layers are shared, not copied, and follow the first map's own layers in the order of
        // the frames.
        for (auto& l : f->Overlays)
            first->Overlays.push_back(l);
        // Shapes shrinks here, but the loop walks the separate list of frames, which also keeps
        // this frame alive.
        std::erase(Shapes, std::static_pointer_cast<Shape>(f));
    }
    first->SetScale(xs, ys);
    // Set again so that the upper edge stays in place whatever SetScale does to it.
    first->Top = top;
    Saved = false;
    return true;
}

namespace {

// Copies of the shapes with their own layers; colour scales copied with
// their map follow the copied layer.
std::vector<std::shared_ptr<Shape>> copyShapes(const std::vector<std::shared_ptr<Shape>>& shapes)
{
    std::vector<std::shared_ptr<Shape>> out;
    // Old and new layer of each copied map, paired by index; this relies on clone keeping the
    // order of the layers.
    std::vector<std::pair<const Layer*, std::shared_ptr<Layer>>> moved;
    for (const auto& s : shapes) {
        out.push_back(std::shared_ptr<Shape>(s->clone()));
        if (s->Type() == ShapeType::MapFrame) {
            const auto& from = static_cast<const MapFrame&>(*s).Overlays;
            const auto& to = static_cast<const MapFrame&>(*out.back()).Overlays;
            for (size_t k = 0; k < from.size(); ++k) {
                moved.emplace_back(from[k].get(), to[k]);
                // A copy belongs to no document until a paste adopts it, so it must not point back
                // to the source's owner.
                if (auto* c = dynamic_cast<ContourLayer*>(to[k].get()))
                    c->document = nullptr;
            }
        }
    }
    // A second pass, because a colour scale may come before its map in the list. A scale copied
    // without its map goes on referring to the original layer.
    for (auto& s : out)
        if (s->Type() == ShapeType::ColorScale) {
            auto& cs = static_cast<ColorScaleShape&>(*s);
            const auto old = cs.layer.lock();
            for (const auto& [was, now] : moved)
                if (was == old.get())
                    cs.layer = std::static_pointer_cast<ContourLayer>(now);
        }
    return out;
}

} // namespace

std::vector<std::shared_ptr<Shape>> PlotDocument::copySelection() const
{
    std::vector<std::shared_ptr<Shape>> sel;
    for (const auto& s : Shapes)
        if (s->Selected)
            sel.push_back(s);
    return copyShapes(sel);
}

// Copies once more, so the same clipboard can be pasted repeatedly and each paste gets separate
// layers.
void PlotDocument::paste(const std::vector<std::shared_ptr<Shape>>& shapes)
{
    for (auto& s : copyShapes(shapes)) {
        s->Selected = false;
        Shapes.push_back(std::move(s));
    }
    // Has to follow the insertion, since it walks Shapes to find the new layers.
    adoptLayers();
    Saved = false;
}

void PlotDocument::Copy()
{
    if (!Application)
        throw std::runtime_error("Documento sem programa de mapas.");
    Application->clipboard = copySelection();
}

void PlotDocument::Paste(int format)
{
    if (format != 1)
        throw std::runtime_error(fmt::format("Formato de colagem {} não disponível.", format));
    if (!Application)
        throw std::runtime_error("Documento sem programa de mapas.");
    paste(Application->clipboard);
}

void PlotDocument::Zoom(int mode)
{
    if (mode != 1)
        throw std::runtime_error(fmt::format("Modo de zoom {} não disponível.", mode));
    // PlotView multiplies its fit-to-window scale by this value, so 1 shows the whole drawing.
    zoom = 1;
}

// A scale is recognised by the layer it refers to. One that already exists is left as it stands,
// so its position and size survive repeated calls.
void PlotDocument::updateColorScale(const std::shared_ptr<ContourLayer>& layer)
{
    auto it = std::find_if(Shapes.begin(), Shapes.end(), [&](const auto& s) {
        return s->Type() == ShapeType::ColorScale && static_cast<ColorScaleShape&>(*s).layer.lock() == layer;
    });
    if (!layer->ShowColorScale()) {
        if (it != Shapes.end())
            Shapes.erase(it);
        return;
    }
    std::shared_ptr<ColorScaleShape> cs;
    if (it == Shapes.end()) {
        cs = std::make_shared<ColorScaleShape>();
        cs->layer = layer;
        cs->Name = "Color Scale";
        // Next to the right edge of the frame holding the layer.
        for (const auto& s : Shapes)
            if (s->Type() == ShapeType::MapFrame) {
                const auto& f = static_cast<const MapFrame&>(*s);
                if (std::any_of(f.Overlays.begin(), f.Overlays.end(), [&](const auto& l) { return l == layer; })) {
                    cs->Left = f.Left + f.Width + 0.5;
                    cs->Top = f.Top;
                    cs->Height = f.Height;
                }
            }
        cs->Width = 1.0;
        Shapes.push_back(cs);
    }
}

bool PlotDocument::drawingExtent(double& left, double& bottom, double& right, double& top) const
{
    // Starts inside out, so the first shape sets all four sides and a page without shapes fails
    // the test at the end.
    left = bottom = 1e300;
    right = top = -1e300;
    for (const auto& s : Shapes) {
        double ml = 0, mb = 0, mr = 0, mt = 0;
        if (s->Type() == ShapeType::ColorScale)
            mr = 2.5; // room for the labels
        if (s->Type() == ShapeType::MapFrame)
            static_cast<const MapFrame&>(*s).axisMargins(ml, mb, mr, mt);
        left = std::min(left, s->Left - ml);
        right = std::max(right, s->Left + s->Width + mr);
        top = std::max(top, s->Top + mt);
        // Shapes hang down from Top: a top of 24.4 and a height of 15 end at 9.4, before the
        // margin.
        bottom = std::min(bottom, s->Top - s->Height - mb);
        if (s->Type() != ShapeType::MapFrame)
            continue;
        // Legends may stand beyond their frame.
        const auto& f = static_cast<const MapFrame&>(*s);
        for (const auto& l : f.Overlays)
            if (const auto* c = dynamic_cast<const ClassedPostLayer*>(l.get()); c && c->ShowLegend) {
                const ClassLegendLayout box = layoutClassLegend(*c);
                double x, y;
                classLegendCorner(*c, f, box, x, y);
                // The corner is the upper-left one; the box extends right by its width and down by
                // its height.
                left = std::min(left, x);
                right = std::max(right, x + box.width);
                top = std::max(top, y);
                bottom = std::min(bottom, y - box.height);
            }
    }
    // Strict, because PlotView divides by both differences; a drawing without width or height
    // gives false too.
    return left < right && bottom < top;
}

void PlotDocument::Export(const std::string& fileName, bool selectionOnly, const std::string& options)
{
    exportPlot(*this, fileName, selectionOnly, options);
}

} // namespace corvane
