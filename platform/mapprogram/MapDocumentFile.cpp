// The ".srf" map document: a JSON file holding the page, every shape and
// every layer with its data (outlines, post tables and grids are stored in
// the document, so it reopens after the exchange files are overwritten).
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <fmt/format.h>

#include "ClassedPostLayer.h"
#include "PlotDocument.h"

namespace corvane {

namespace {

// The loader compares this text with the stored "format" value, so changing it makes every
// existing document unreadable.
constexpr const char* kFormat = "corvane-map";
// Version 2 keeps every axis setting; version 1 kept only visibility and labels.
constexpr int kFormatVersion = 2;

QString qs(const std::string& s)
{
    return QString::fromStdString(s);
}
std::string ss(const QJsonValue& v)
{
    return v.toString().toStdString();
}

// Writers and readers come in pairs with the same name, and the argument type picks the direction:
// a struct gives JSON, a JSON value gives the struct back. A key changed in one half of a pair
// must be changed in the other.
QJsonArray color(const MapColor& c)
{
    return {c.r, c.g, c.b};
}
MapColor color(const QJsonValue& v)
{
    // Qt returns an undefined value for a missing array position, and toInt() turns it into 0, so
    // an absent or short colour is filled up with zeros instead of failing.
    const auto a = v.toArray();
    return {a.at(0).toInt(), a.at(1).toInt(), a.at(2).toInt()};
}
QJsonObject line(const LineProps& l)
{
    return {{"color", color(l.ForeColor)}, {"style", qs(l.Style)}, {"width", l.width}};
}
LineProps line(const QJsonObject& o)
{
    // The values are given by position, so their order must follow the members of LineProps; the
    // order of the keys in the JSON does not matter.
    return {color(o["color"]), ss(o["style"]), o["width"].toDouble()};
}
QJsonObject fill(const FillProps& f)
{
    return {{"pattern", qs(f.Pattern)}, {"fore", color(f.ForeColor)}, {"back", color(f.BackColor)}, {"mode", f.Mode}};
}
FillProps fill(const QJsonObject& o)
{
    return {ss(o["pattern"]), color(o["fore"]), color(o["back"]), o["mode"].toInt()};
}
QJsonObject font(const FontProps& f)
{
    // A font colour is stored as one integer, unlike the three-number arrays that lines and fills
    // use.
    return {{"face", qs(f.Face)}, {"size", f.Size}, {"color", f.Color}, {"bold", f.Bold}};
}
FontProps font(const QJsonObject& o)
{
    // Absent keys give an empty face, size 0, colour 0 and not bold; the defaults of FontProps are
    // not consulted.
    return {ss(o["face"]), o["size"].toDouble(), o["color"].toInt(), o["bold"].toBool()};
}
QJsonObject labelFormat(const LabelFormatProps& f)
{
    return {{"type", f.type}, {"digits", f.NumDigits}, {"prefix", qs(f.prefix)}, {"postfix", qs(f.postFix)}};
}
LabelFormatProps labelFormat(const QJsonObject& o)
{
    return {o["type"].toInt(), o["digits"].toInt(), ss(o["prefix"]), ss(o["postfix"])};
}
// An unset value becomes JSON null, which keeps it apart from a real 0: 0.0 is written as a number
// and comes back as 0.0, while null comes back as unset.
QJsonValue opt(const std::optional<double>& v)
{
    return v ? QJsonValue(*v) : QJsonValue();
}
std::optional<double> opt(const QJsonValue& v)
{
    // isDouble() is true for any JSON number, whole ones included, and false for null or a missing
    // key.
    return v.isDouble() ? std::optional<double>(v.toDouble()) : std::nullopt;
}

QJsonObject axisJson(const AxisProps& a)
{
    // The six numbers under "scale" carry no names, so their order is part of the format and must
    // match the pointer list in axisFrom.
    return {{"visible", a.Visible},
            {"labels", a.ShowLabels},
            {"title", qs(a.Title)},
            {"auto", a.AutoScale},
            {"scale", QJsonArray{a.Minimum, a.Maximum, a.MajorInterval, a.FirstTick, a.LastTick, a.Cross}},
            {"grid", a.MajorGridVisible},
            {"gridColor", a.MajorGridColor}};
}

// An axis as stored; `side` tells the right and top axes of version 1 files,
// whose labels were never drawn, so that they reopen as they were shown.
AxisProps axisFrom(const QJsonValue& v, size_t side)
{
    // Starting from the defaults of this side lets missing "visible" and "labels" keys fall back
    // to what a new frame shows there. The at() call throws for a side above 3, so the caller has
    // to limit the index.
    AxisProps a = MapFrame::defaultAxes().at(side);
    // The older layout is recognised by its form, a [visible, labels] array instead of an object;
    // the version number is not consulted. For example, [true, true] gives a visible, labelled
    // bottom axis, but for the right axis the labels stay off as set by the defaults.
    if (v.isArray()) {
        a.Visible = v.toArray().at(0).toBool(true);
        if (side != AxisRight && side != AxisTop)
            a.ShowLabels = v.toArray().at(1).toBool(true);
        return a;
    }
    const QJsonObject o = v.toObject();
    a.Visible = o["visible"].toBool(a.Visible);
    a.ShowLabels = o["labels"].toBool(a.ShowLabels);
    a.Title = ss(o["title"]);
    // Without this key the axis is automatic, so an object that carries no scale does not end up
    // with a fixed one.
    a.AutoScale = o["auto"].toBool(true);
    const QJsonArray sc = o["scale"].toArray();
    double* values[] = {&a.Minimum, &a.Maximum, &a.MajorInterval, &a.FirstTick, &a.LastTick, &a.Cross};
    // A short list leaves the remaining values at their defaults and extra entries are ignored;
    // the bound of 6 also keeps the index inside the pointer list.
    for (qsizetype k = 0; k < sc.size() && k < 6; ++k)
        *values[k] = sc.at(k).toDouble();
    a.MajorGridVisible = o["grid"].toBool();
    a.MajorGridColor = o["gridColor"].toInt();
    return a;
}

// Turns one layer into a JSON object. The "kind" text written by each case is what layerFrom uses
// to choose the class to build, so a new layer type needs a case here and a branch there. The
// casts are static, so layerType() has to agree with the real class of the layer.
QJsonObject layerJson(const Layer& l)
{
    QJsonObject o{{"name", qs(l.name)}};
    switch (l.layerType()) {
    case LayerType::Base: {
        const auto& b = static_cast<const BaseLayer&>(l);
        o["kind"] = "base";
        o["file"] = qs(b.fileName);
        o["line"] = line(b.Line);
        o["fill"] = fill(b.Fill);
        QJsonArray polys;
        // Points stay grouped by polyline together with its flag, so the breaks between outlines
        // survive the round trip.
        for (const auto& p : b.polylines) {
            QJsonArray pts;
            for (const auto& q : p.points)
                pts.append(QJsonArray{q.x, q.y});
            polys.append(QJsonObject{{"flag", p.flag}, {"points", pts}});
        }
        o["polylines"] = polys;
        break;
    }
    case LayerType::Post: {
        const auto& p = static_cast<const PostLayer&>(l);
        o["kind"] = "post";
        o["file"] = qs(p.fileName);
        // Read back by position in layerFrom, so a new column may only be added at the end if
        // existing documents are to keep their meaning.
        o["columns"] = QJsonArray{p.xCol, p.yCol, p.labelCol, p.sizeCol, p.angleCol};
        QJsonArray rows;
        // Cells are kept as text, not converted to numbers, so their digits come back exactly as
        // they were, and rows may differ in length.
        for (const auto& r : p.table.rows) {
            QJsonArray a;
            for (const auto& c : r)
                a.append(qs(c));
            rows.append(a);
        }
        o["rows"] = rows;
        o["symbol"] = QJsonObject{
            {"set", qs(p.Symbol.Set)}, {"index", p.Symbol.Index}, {"size", p.Symbol.Size}, {"color", p.Symbol.Color}};
        o["labelPos"] = p.LabelPos;
        o["labelFont"] = font(p.LabelFont);
        // The key is left out when no format is set; layerFrom tests for its presence, which keeps
        // "no format" apart from a format whose fields are all zero or empty.
        if (p.LabelFormat)
            o["labelFormat"] = labelFormat(*p.LabelFormat);
        o["scaling"] = QJsonArray{p.scaling.method,   p.scaling.minHeight, p.scaling.maxHeight,
                                  p.scaling.minValue, p.scaling.maxValue,  p.scaling.column};
        // A classed layer reports the same LayerType as a plain post layer, so only the dynamic
        // cast tells them apart. The presence of "classes" then makes layerFrom build the derived
        // class.
        if (const auto* c = dynamic_cast<const ClassedPostLayer*>(&p)) {
            QJsonArray simbolos, limites;
            // Classes are numbered from 1 but JSON arrays from 0: class 1 is stored at index 0,
            // and the reader adds the 1 back.
            for (int k = 1; k <= c->NumClasses(); ++k) {
                const SymbolProps& b = c->BinSymbol(k);
                simbolos.append(
                    QJsonObject{{"set", qs(b.Set)}, {"index", b.Index}, {"size", b.Size}, {"color", b.Color}});
            }
            for (double v : c->binLimits())
                limites.append(v);
            const ClassLegendProps& g = c->Legend;
            o["classes"] = QJsonObject{{"column", c->classCol},
                                       {"binning", c->BinningMethod},
                                       {"symbols", simbolos},
                                       {"limits", limites},
                                       {"showLegend", c->ShowLegend},
                                       {"legend", QJsonObject{{"title", qs(g.Title)},
                                                              {"template", qs(g.Template)},
                                                              {"frameLine", line(g.FrameLine)},
                                                              {"margins", g.margins},
                                                              {"titleFont", font(g.Titlefont)},
                                                              {"labelFont", font(g.LabelFont)},
                                                              {"symbolSize", g.SymbolSize},
                                                              {"left", opt(g.Left)},
                                                              {"top", opt(g.top)}}}};
        }
        break;
    }
    case LayerType::Contour: {
        const auto& c = static_cast<const ContourLayer&>(l);
        o["kind"] = "contour";
        o["file"] = qs(c.fileName);
        const auto& g = c.grid;
        QJsonArray z;
        // Blank nodes are written as null, so the file does not depend on the number that marks a
        // blank in memory. A grid holding 1.5, blank, 2 is stored as [1.5, null, 2].
        for (double v : g.z)
            z.append(SurferGrid::isBlank(v) ? QJsonValue() : QJsonValue(v));
        // The node values form one flat list in the order the grid holds them, so nx and ny are
        // needed to rebuild the grid, and their product must equal the length of "z".
        o["grid"] = QJsonObject{{"nx", g.nx},     {"ny", g.ny},     {"xMin", g.xMin}, {"xMax", g.xMax},
                                {"yMin", g.yMin}, {"yMax", g.yMax}, {"z", z}};
        QJsonArray levels;
        for (const auto& lv : c.Levels)
            levels.append(QJsonObject{
                {"value", lv.Value}, {"flags", lv.Flags}, {"line", line(lv.Line)}, {"fill", fill(lv.Fill)}});
        o["levels"] = levels;
        o["fillContours"] = c.FillContours;
        o["showColorScale"] = c.ShowColorScale();
        o["levelMethod"] = c.LevelMethod;
        o["smooth"] = c.SmoothContours;
        // These settings belong to the layer. The scale's own place on the page is saved with its
        // shape, which refers to the layer by number.
        const auto& cs = c.ColorScale;
        o["colorScale"] = QJsonObject{{"name", qs(cs.name)},
                                      {"labelFormat", labelFormat(cs.LabelFormat)},
                                      {"frameLine", line(cs.FrameLine)},
                                      {"left", opt(cs.Left)},
                                      {"top", opt(cs.top)},
                                      {"width", opt(cs.width)},
                                      {"height", opt(cs.height)}};
        break;
    }
    }
    return o;
}

// Rebuilds a layer from the object layerJson wrote. Problems are thrown as runtime_error with a
// bare message; loadPlotDocument catches them and adds the file name.
std::shared_ptr<Layer> layerFrom(const QJsonObject& o)
{
    const QString kind = o["kind"].toString();
    std::shared_ptr<Layer> out;
    if (kind == "base") {
        auto b = std::make_shared<BaseLayer>();
        b->fileName = ss(o["file"]);
        b->Line = line(o["line"].toObject());
        b->Fill = fill(o["fill"].toObject());
        for (const auto& pv : o["polylines"].toArray()) {
            BlnPolyline pl;
            pl.flag = pv.toObject()["flag"].toInt();
            for (const auto& q : pv.toObject()["points"].toArray())
                pl.points.push_back({q.toArray().at(0).toDouble(), q.toArray().at(1).toDouble()});
            b->polylines.push_back(std::move(pl));
        }
        out = b;
    } else if (kind == "post") {
        std::shared_ptr<PostLayer> p;
        if (o.contains("classes")) {
            const QJsonObject c = o["classes"].toObject();
            auto cp = std::make_shared<ClassedPostLayer>();
            cp->classCol = c["column"].toInt();
            cp->setBinningMethod(c["binning"].toInt());
            const QJsonArray simbolos = c["symbols"].toArray();
            // The number of classes is set before symbols are assigned by class number. An empty
            // symbol list still asks for one class.
            cp->SetNumClasses(std::max<int>(1, int(simbolos.size())));
            for (int k = 0; k < simbolos.size(); ++k) {
                const QJsonObject b = simbolos.at(k).toObject();
                cp->BinSymbol(k + 1) = {ss(b["set"]), b["index"].toInt(), b["size"].toDouble(), b["color"].toInt()};
            }
            std::vector<double> limites;
            for (const auto& v : c["limits"].toArray())
                limites.push_back(v.toDouble());
            cp->SetBinLimits(limites);
            // Documents written before legends existed keep the defaults.
            cp->ShowLegend = c["showLegend"].toBool();
            if (c.contains("legend")) {
                const QJsonObject g = c["legend"].toObject();
                ClassLegendProps& to = cp->Legend;
                to.Title = ss(g["title"]);
                to.Template = ss(g["template"]);
                to.FrameLine = line(g["frameLine"].toObject());
                to.margins = g["margins"].toDouble();
                to.Titlefont = font(g["titleFont"].toObject());
                to.LabelFont = font(g["labelFont"].toObject());
                to.SymbolSize = g["symbolSize"].toDouble();
                to.Left = opt(g["left"]);
                to.top = opt(g["top"]);
            }
            // From here on both kinds are handled through the base pointer, so the fields common
            // to plain and classed layers are read in one place.
            p = cp;
        } else
            p = std::make_shared<PostLayer>();
        p->fileName = ss(o["file"]);
        const auto cols = o["columns"].toArray();
        p->xCol = cols.at(0).toInt();
        p->yCol = cols.at(1).toInt();
        p->labelCol = cols.at(2).toInt();
        p->sizeCol = cols.at(3).toInt();
        p->angleCol = cols.at(4).toInt();
        for (const auto& r : o["rows"].toArray()) {
            std::vector<std::string> row;
            for (const auto& c : r.toArray())
                row.push_back(ss(c));
            p->table.rows.push_back(std::move(row));
        }
        const auto sym = o["symbol"].toObject();
        p->Symbol = {ss(sym["set"]), sym["index"].toInt(), sym["size"].toDouble(), sym["color"].toInt()};
        p->LabelPos = o["labelPos"].toInt();
        p->LabelFont = font(o["labelFont"].toObject());
        if (o.contains("labelFormat"))
            p->LabelFormat = labelFormat(o["labelFormat"].toObject());
        const auto sc = o["scaling"].toArray();
        // Positional again: method, the two heights, the two values, then the column, in the order
        // layerJson wrote them.
        p->scaling = {sc.at(0).toInt(),    sc.at(1).toDouble(), sc.at(2).toDouble(),
                      sc.at(3).toDouble(), sc.at(4).toDouble(), sc.at(5).toInt()};
        out = p;
    } else if (kind == "contour") {
        auto c = std::make_shared<ContourLayer>();
        c->fileName = ss(o["file"]);
        const auto g = o["grid"].toObject();
        // The sizes are checked against the values stored before the grid is made.
        const int nx = g["nx"].toInt(), ny = g["ny"].toInt();
        const auto z = g["z"].toArray();
        // The product is computed in 64 bits because it can exceed an int: 100000 x 100000 nodes
        // is 10000000000. Since the count must match the values really present, a small file
        // cannot ask for a huge grid, and the copy loop below can rely on the equality.
        if (nx < 2 || ny < 2 || static_cast<long long>(nx) * ny != static_cast<long long>(z.size()))
            throw std::runtime_error(fmt::format("a grade do mapa de contornos tem {} x {} nós e {} valores", nx, ny,
                                                 static_cast<long long>(z.size())));
        c->grid =
            SurferGrid(nx, ny, g["xMin"].toDouble(), g["xMax"].toDouble(), g["yMin"].toDouble(), g["yMax"].toDouble());
        // Values go back in their stored order. Anything that is not a number, null included,
        // becomes a blank node.
        for (qsizetype k = 0; k < z.size(); ++k)
            c->grid.z[size_t(k)] = z.at(k).isDouble() ? z.at(k).toDouble() : kBlankValue;
        for (const auto& lv : o["levels"].toArray()) {
            const auto lo = lv.toObject();
            // Level order is kept as stored; the fields are positional, so value, flags, line and
            // fill must follow the order of the level struct.
            c->Levels.push_back({lo["value"].toDouble(), lo["flags"].toInt(), line(lo["line"].toObject()),
                                 fill(lo["fill"].toObject())});
        }
        c->FillContours = o["fillContours"].toBool();
        c->SetShowColorScale(o["showColorScale"].toBool()); // no document yet: the shape is read with the rest
        c->LevelMethod = o["levelMethod"].toInt();
        c->SmoothContours = o["smooth"].toInt();
        const auto cs = o["colorScale"].toObject();
        c->ColorScale.name = ss(cs["name"]);
        c->ColorScale.LabelFormat = labelFormat(cs["labelFormat"].toObject());
        c->ColorScale.FrameLine = line(cs["frameLine"].toObject());
        c->ColorScale.Left = opt(cs["left"]);
        c->ColorScale.top = opt(cs["top"]);
        c->ColorScale.width = opt(cs["width"]);
        c->ColorScale.height = opt(cs["height"]);
        out = c;
    } else {
        // A missing "kind" ends here too, because it reads as an empty text that matches no
        // branch. One bad layer stops the whole document from loading.
        throw std::runtime_error("camada de tipo desconhecido");
    }
    // The name is common to all kinds, so it is set once after the branches.
    out->name = ss(o["name"]);
    return out;
}

} // namespace

// Builds the whole JSON tree in memory first and only then touches the disk. Throws if the file
// cannot be written, in which case FullName and Saved keep their former values.
void PlotDocument::SaveAs(const std::string& fileName)
{
    QJsonObject root{{"format", kFormat}, {"version", kFormatVersion}};
    root["page"] = QJsonObject{
        {"width", pageSetup.width},        {"height", pageSetup.height},     {"orientation", pageSetup.orientation},
        {"left", pageSetup.leftMargin},    {"right", pageSetup.rightMargin}, {"top", pageSetup.topMargin},
        {"bottom", pageSetup.bottomMargin}};
    // Layers shared by several shapes (a colour scale and its map) are stored once.
    QJsonArray layers, shapes;
    // Layers are compared by address, not by content: two equal but separate layers are stored
    // twice. Both lists grow together, so a position in this one is also the layer's index in the
    // JSON array.
    std::vector<const Layer*> seen;
    // Returns the index of a layer, storing the layer the first time it is met. A frame with
    // layers A and B followed by a colour scale for A gives the frame ids 0 and 1 and the scale id
    // 0.
    auto layerId = [&](const std::shared_ptr<Layer>& l) {
        for (size_t k = 0; k < seen.size(); ++k)
            if (seen[k] == l.get())
                return int(k);
        seen.push_back(l.get());
        layers.append(layerJson(*l));
        return int(seen.size() - 1);
    };
    for (const auto& s : Shapes) {
        // The shape type is saved as the number of its enumerator, so renumbering ShapeType would
        // change the meaning of existing documents.
        QJsonObject o{{"type", int(s->Type())}, {"name", qs(s->Name)}, {"left", s->Left},
                      {"top", s->Top},          {"width", s->Width},   {"height", s->Height}};
        if (s->Type() == ShapeType::MapFrame) {
            const auto& f = static_cast<const MapFrame&>(*s);
            QJsonArray ids, axes;
            // The ids are listed in drawing order, which the loader restores by appending them in
            // turn.
            for (const auto& l : f.Overlays)
                ids.append(layerId(l));
            for (const auto& a : f.Axes)
                axes.append(axisJson(a));
            o["layers"] = ids;
            o["axes"] = axes;
            o["limits"] = QJsonArray{f.xMin, f.xMax, f.yMin, f.yMax};
        } else if (s->Type() == ShapeType::Text) {
            const auto& t = static_cast<const TextShape&>(*s);
            o["text"] = qs(t.Text);
            o["font"] = font(t.Font);
            o["at"] = QJsonArray{t.x, t.y};
        } else if (s->Type() == ShapeType::ColorScale) {
            const auto l = static_cast<const ColorScaleShape&>(*s).layer.lock();
            o["layer"] = l ? layerId(l) : -1;
        }
        shapes.append(o);
    }
    root["layers"] = layers;
    root["shapes"] = shapes;
    // QSaveFile writes to a temporary file and replaces the target only in commit(). If opening,
    // writing or committing fails, a map already stored under this name is left as it was.
    QSaveFile f(qs(fileName));
    if (!f.open(QIODevice::WriteOnly) || f.write(QJsonDocument(root).toJson(QJsonDocument::Compact)) < 0 || !f.commit())
        throw std::runtime_error(fmt::format("Não foi possível gravar o mapa {}.", fileName));
    // Reached only after a successful commit, so the document never takes the name of a file that
    // could not be written.
    FullName = fileName;
    Saved = true;
}

// Rebuilds a document from a file written by SaveAs. The result is returned only when every layer
// and shape has been read; on an exception the partly built document is destroyed with its
// unique_ptr.
std::unique_ptr<PlotDocument> loadPlotDocument(const std::string& fileName)
{
    QFile f(qs(fileName));
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(fmt::format("Não foi possível abrir o mapa {}.", fileName));
    QJsonParseError perr;
    const auto doc = QJsonDocument::fromJson(f.readAll(), &perr);
    const QJsonObject root = doc.object();
    // A root that is not an object gives an empty object in Qt, so its format text is empty and it
    // is refused with the same message as a parse error.
    if (perr.error != QJsonParseError::NoError || root["format"].toString() != kFormat)
        throw std::runtime_error(fmt::format("O arquivo {} não é um mapa deste programa.", fileName));
    try {
        auto d = std::make_unique<PlotDocument>();
        const auto page = root["page"].toObject();
        // Width, height and orientation have fallback values for documents that lack them, while
        // missing margins read as 0.
        d->pageSetup = {page["width"].toDouble(21.59), page["height"].toDouble(27.94), page["orientation"].toInt(1),
                        page["left"].toDouble(),       page["right"].toDouble(),       page["top"].toDouble(),
                        page["bottom"].toDouble()};
        std::vector<std::shared_ptr<Layer>> layers;
        // Layers are read before any shape because shapes refer to them by their position in this
        // list; skipping an entry would shift every later reference.
        for (const auto& l : root["layers"].toArray())
            layers.push_back(layerFrom(l.toObject()));
        auto layerAt = [&](const QJsonValue& v) {
            // A missing or non-integer reference becomes -1 and fails the range check. With two
            // layers, only 0 and 1 are accepted.
            const int k = v.toInt(-1);
            if (k < 0 || size_t(k) >= layers.size())
                throw std::runtime_error("referência de camada inválida");
            // Hands out the same shared pointer for the same id, so a map and its colour scale
            // share one layer object again after loading.
            return layers[size_t(k)];
        };
        for (const auto& sv : root["shapes"].toArray()) {
            const auto o = sv.toObject();
            std::shared_ptr<Shape> s;
            switch (ShapeType(o["type"].toInt())) {
            case ShapeType::MapFrame: {
                auto fr = std::make_shared<MapFrame>();
                for (const auto& id : o["layers"].toArray())
                    fr->Overlays.push_back(layerAt(id));
                const auto axes = o["axes"].toArray();
                // The bound of 4 matches the four axes a frame is created with. If fewer are
                // stored, the remaining sides keep their defaults.
                for (qsizetype k = 0; k < axes.size() && k < 4; ++k)
                    fr->Axes[size_t(k)] = axisFrom(axes.at(k), size_t(k));
                const auto lim = o["limits"].toArray();
                fr->xMin = lim.at(0).toDouble();
                fr->xMax = lim.at(1).toDouble();
                fr->yMin = lim.at(2).toDouble();
                fr->yMax = lim.at(3).toDouble();
                s = fr;
                break;
            }
            case ShapeType::Text: {
                auto t = std::make_shared<TextShape>();
                t->Text = ss(o["text"]);
                t->Font = font(o["font"].toObject());
                t->x = o["at"].toArray().at(0).toDouble();
                t->y = o["at"].toArray().at(1).toDouble();
                s = t;
                break;
            }
            case ShapeType::ColorScale: {
                auto c = std::make_shared<ColorScaleShape>();
                // A valid index is not enough: the layer may be a base or post layer, for which
                // the cast gives null and the document is refused.
                auto l = std::dynamic_pointer_cast<ContourLayer>(layerAt(o["layer"]));
                if (!l)
                    throw std::runtime_error("escala de cores sem mapa de contornos");
                c->layer = l;
                s = c;
                break;
            }
            default:
                throw std::runtime_error("forma de tipo desconhecido");
            }
            // Name and position are common to all shapes and are set after the switch, whichever
            // class was built.
            s->Name = ss(o["name"]);
            s->Left = o["left"].toDouble();
            s->Top = o["top"].toDouble();
            s->Width = o["width"].toDouble();
            s->Height = o["height"].toDouble();
            d->Shapes.push_back(s);
        }
        // Called once all shapes, and through them their layers, are in the document.
        d->adoptLayers();
        d->FullName = fileName;
        return d;
    } catch (const std::runtime_error& e) {
        // Puts the file name in front of the short messages thrown while reading layers and
        // shapes.
        throw std::runtime_error(fmt::format("Mapa {} inválido: {}.", fileName, e.what()));
    } catch (const std::bad_alloc&) {
        throw std::runtime_error(
            fmt::format("Mapa {} inválido: não há memória para os dados que ele descreve.", fileName));
    } catch (const std::length_error&) {
        // length_error derives from logic_error, so the runtime_error handler does not catch it.
        // Standard containers throw it when asked for more elements than they can ever hold, which
        // the user sees as the same lack of memory.
        throw std::runtime_error(
            fmt::format("Mapa {} inválido: não há memória para os dados que ele descreve.", fileName));
    }
}

} // namespace corvane
