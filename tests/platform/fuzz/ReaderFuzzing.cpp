/*
 * Writes one fuzz input to a scratch file, hands it to the chosen reader and then walks whatever
 * was read, so that values which parse but disagree with each other are found too. Control runs
 * from readInput through writeScratch to one read function, which opens the file by its path; the
 * scratch file is the state they share. Each read function catches its reader's documented error
 * and returns normally. A broken consistency check throws std::logic_error, which those handlers
 * do not catch, so it reaches the caller as a failure.
 */
#include "ReaderFuzzing.h"

#include "BlnFile.h"
#include "ClientDataSet.h"
#include "DataTable.h"
#include "LevelFile.h"
#include "PlotDocument.h"
#include "SurferGrid.h"

#include <QFile>

#include <algorithm>
#include <fstream>
#include <optional>
#include <stdexcept>

namespace corvane::fuzz {

namespace {

void writeScratch(const std::string& bytes, const std::string& scratchFile)
{
    // Binary mode keeps newline bytes untranslated, and truncation drops the tail of a longer
    // earlier input under the same name. The stream closes when the function returns, before a
    // reader opens the path.
    std::ofstream out(scratchFile, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::logic_error("cannot write the scratch file " + scratchFile);
}

// Every value of the first rows, through the conversions a window uses.
void walkDataSet(const ClientDataSet& ds)
{
    // The cap bounds the time spent on a file with very many rows: with 3 fields, at most 60000
    // cells are converted.
    const std::size_t rows = std::min<std::size_t>(ds.rowCount(), 20000);
    for (std::size_t r = 0; r < rows; ++r)
        for (int c = 0; c < ds.fieldCount(); ++c) {
            (void)ds.valueAt(r, c);
            (void)ds.stringAt(r, c);
        }
}

// The row count read from the header alone is the whole read's, and
// refuses no file the whole read takes.
void readDataSet(const std::string& scratchFile)
{
    const QString path = QFile::decodeName(scratchFile.c_str());
    // Stays empty when the header count is refused, which is kept apart from a count of 0.
    std::optional<std::size_t> counted;
    try {
        counted = ClientDataSet::storedRowCount(path);
    } catch (const ClientDataSetError&) {
    }
    try {
        ClientDataSet ds;
        ds.loadFromFile(path);
        // An empty optional compares unequal to every number, so a refused count fails here once
        // the whole read has succeeded. If loadFromFile throws, this line is not reached and the
        // count goes unchecked.
        if (counted != ds.rowCount())
            throw std::logic_error("a file of " + std::to_string(ds.rowCount()) + " rows counted as " +
                                   (counted ? std::to_string(*counted) : std::string("refused")));
        walkDataSet(ds);
    } catch (const ClientDataSetError&) {
    }
}

void readGrid(const std::string& scratchFile)
{
    try {
        const SurferGrid g = readSurferGrid(scratchFile);
        // Both factors are widened before multiplying; 65536 x 65536 would overflow a 32-bit int.
        if (g.z.size() != std::size_t(g.nx) * std::size_t(g.ny))
            throw std::logic_error("grid of " + std::to_string(g.z.size()) + " values read as " + std::to_string(g.nx) +
                                   " x " + std::to_string(g.ny));
        double lo, hi;
        g.zRange(lo, hi);
        (void)g.sample((g.xMin + g.xMax) / 2, (g.yMin + g.yMax) / 2);
    } catch (const std::runtime_error&) {
    }
}

void readBln(const std::string& scratchFile)
{
    try {
        for (const BlnPolyline& line : readBlnFile(scratchFile))
            if (!line.points.empty())
                (void)insidePolygon(line.points, 0.5, 0.5);
    } catch (const std::runtime_error&) {
    }
}

void readLevels(const std::string& scratchFile)
{
    try {
        for (const ContourLevel& level : readLevelFile(scratchFile))
            (void)colorName(level.Line.ForeColor);
    } catch (const std::runtime_error&) {
    }
}

// Every layer of a map document as its drawing reads it, then the document
// saved and read back.
void walkLayer(const Layer& layer)
{
    double x0, x1, y0, y1;
    (void)layer.extent(x0, x1, y0, y1);
    // The checks depend on the layer's dynamic type; a layer of none of these three types only has
    // its extent computed.
    if (const auto* c = dynamic_cast<const ContourLayer*>(&layer)) {
        if (c->grid.z.size() != std::size_t(c->grid.nx) * std::size_t(c->grid.ny))
            throw std::logic_error("contour grid of " + std::to_string(c->grid.z.size()) + " values read as " +
                                   std::to_string(c->grid.nx) + " x " + std::to_string(c->grid.ny));
        double lo, hi;
        c->grid.zRange(lo, hi);
        (void)c->grid.sample((c->grid.xMin + c->grid.xMax) / 2, (c->grid.yMin + c->grid.yMax) / 2);
    } else if (const auto* b = dynamic_cast<const BaseLayer*>(&layer)) {
        for (const BlnPolyline& line : b->polylines)
            if (!line.points.empty())
                (void)insidePolygon(line.points, 0.5, 0.5);
    } else if (const auto* p = dynamic_cast<const PostLayer*>(&layer)) {
        // A point's row indexes the table from zero, so with 3 rows the valid values are 0 to 2
        // and a point of row 3 throws.
        for (const PostLayer::Point& q : p->points())
            if (q.row >= p->table.rows.size())
                throw std::logic_error("a post point of row " + std::to_string(q.row) + " of a table of " +
                                       std::to_string(p->table.rows.size()));
    }
}

void readMapDocument(const std::string& scratchFile)
{
    try {
        const auto doc = loadPlotDocument(scratchFile);
        for (const auto& shape : doc->Shapes)
            if (const auto* frame = dynamic_cast<const MapFrame*>(shape.get()))
                for (const auto& layer : frame->Overlays)
                    walkLayer(*layer);
        double l, b, r, t;
        (void)doc->drawingExtent(l, b, r, t);
        // The copy gets its own name beside the scratch file, so the input that produced it is not
        // overwritten.
        doc->SaveAs(scratchFile + ".salvo.srf");
        (void)loadPlotDocument(scratchFile + ".salvo.srf");
    } catch (const std::runtime_error&) {
    }
}

// A worksheet as the map program opens a data file, and its numeric rows as
// a post map takes them.
void readWorksheet(const std::string& scratchFile)
{
    try {
        const DataTable t = DataTable::read(scratchFile);
        std::vector<std::size_t> lines;
        const auto rows = t.numericRows({1, 2, 3}, &lines);
        // The two lists run in parallel, one line number for each numeric row.
        if (rows.size() != lines.size())
            throw std::logic_error("numeric rows without their line numbers");
        for (std::size_t r = 0; r < std::min<std::size_t>(t.rows.size(), 20000); ++r)
            (void)t.text(r, 2);
    } catch (const std::runtime_error&) {
    }
}

} // namespace

// The names must differ from the importers' folder names, since the importer test rejects a name
// used twice. The libFuzzer target also ends its scratch file names with them.
const char* corpusFolder(Reader reader)
{
    switch (reader) {
    case Reader::ClientDataSet:
        return "cds";
    case Reader::SurferGrid:
        return "grid";
    case Reader::Bln:
        return "bln";
    case Reader::Level:
        return "lvl";
    case Reader::MapDocument:
        return "srf";
    case Reader::Worksheet:
        return "planilha";
    }
    // Reached only by a value outside the enumerators. A new reader needs a case here and in
    // readInput, and an entry in kReaders.
    return "";
}

void readInput(Reader reader, const std::string& bytes, const std::string& scratchFile)
{
    writeScratch(bytes, scratchFile);
    switch (reader) {
    case Reader::ClientDataSet:
        readDataSet(scratchFile);
        break;
    case Reader::SurferGrid:
        readGrid(scratchFile);
        break;
    case Reader::Bln:
        readBln(scratchFile);
        break;
    case Reader::Level:
        readLevels(scratchFile);
        break;
    case Reader::MapDocument:
        readMapDocument(scratchFile);
        break;
    case Reader::Worksheet:
        readWorksheet(scratchFile);
        break;
    }
}

} // namespace corvane::fuzz
