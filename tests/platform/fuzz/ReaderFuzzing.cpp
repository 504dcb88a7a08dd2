#include "ReaderFuzzing.h"

#include "BlnFile.h"
#include "ClientDataSet.h"
#include "LevelFile.h"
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
    std::ofstream out(scratchFile, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::logic_error("cannot write the scratch file " + scratchFile);
}

// Every value of the first rows, through the conversions a window uses.
void walkDataSet(const ClientDataSet& ds)
{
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
    std::optional<std::size_t> counted;
    try {
        counted = ClientDataSet::storedRowCount(path);
    } catch (const ClientDataSetError&) {
    }
    try {
        ClientDataSet ds;
        ds.loadFromFile(path);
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

} // namespace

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
    }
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
    }
}

} // namespace corvane::fuzz
