/*
 * Keeps an application's documents and runs gridding operations on files. A registry keyed by
 * thread lets running() find the application that create() stored for the calling thread. Add and
 * Open put a document in docs_, make it active and then call changed(), which informs the
 * listener. Blanking and filtering read a grid, work in memory and write last, while residuals go
 * into a worksheet made through Add.
 */
#include "MapProgram.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <stdexcept>

#include <fmt/format.h>

namespace corvane {

namespace {

// The running application of each thread.
std::mutex gRunningMutex;
// Weak entries, so the registry never keeps an application alive; gRunningMutex guards every
// access.
std::map<std::thread::id, std::weak_ptr<MapApplication>> gRunning;

std::string lowerExt(const std::string& fileName)
{
    // The dot stays in the result: "MAPA.SRF" gives ".srf", and a name without an extension gives
    // an empty string.
    std::string e = std::filesystem::path(fileName).extension().string();
    for (auto& c : e)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return e;
}

} // namespace

std::shared_ptr<MapApplication> MapApplication::create()
{
    auto app = std::make_shared<MapApplication>();
    std::lock_guard lock(gRunningMutex);
    auto& slot = gRunning[std::this_thread::get_id()];
    auto cur = slot.lock();
    // The slot changes only when its application is gone or has quit; a second application leaves
    // the first one registered.
    if (!cur || !cur->alive())
        slot = app;
    return app;
}

std::shared_ptr<MapApplication> MapApplication::running()
{
    std::lock_guard lock(gRunningMutex);
    const auto it = gRunning.find(std::this_thread::get_id());
    if (it == gRunning.end())
        return nullptr;
    auto cur = it->second.lock();
    return cur && cur->alive() ? cur : nullptr;
}

MapApplication::MapApplication() = default;
MapApplication::~MapApplication() = default;

MapApplication* MapApplication::Application()
{
    if (!alive_)
        throw std::runtime_error("O servidor de mapas foi encerrado.");
    return this;
}

void MapApplication::Quit()
{
    // State is cleared before changed(), so the listener already sees an ended application without
    // documents. The object itself stays until its last owner lets go.
    docs_.clear();
    alive_ = false;
    visible_ = false;
    changed();
}

void MapApplication::setVisible(bool v)
{
    Application();
    visible_ = v;
    changed();
}

void MapApplication::changed()
{
    if (onChanged)
        onChanged();
}

std::shared_ptr<Document> MapApplication::Item(int i) const
{
    if (i < 1 || i > NumDocs())
        throw std::out_of_range(fmt::format("Documento {} inexistente.", i));
    return docs_[size_t(i) - 1];
}

std::shared_ptr<Document> MapApplication::ActiveDocument() const
{
    // active_ is weak; once its document is destroyed, the last one in the list stands in.
    auto a = active_.lock();
    if (a)
        return a;
    return docs_.empty() ? nullptr : docs_.back();
}

void MapApplication::setActiveDocument(const Document* doc)
{
    for (const auto& d : docs_)
        if (d.get() == doc)
            active_ = d;
}

std::shared_ptr<Document> MapApplication::Add(DocumentType type)
{
    Application();
    std::shared_ptr<Document> d;
    if (type == DocumentType::Plot)
        d = std::make_shared<PlotDocument>();
    else if (type == DocumentType::Worksheet)
        d = std::make_shared<WksDocument>();
    else
        throw std::runtime_error(fmt::format("Tipo de documento {} inválido.", int(type)));
    // One counter serves both kinds: a plot and then a worksheet become "Plot1" and "Worksheet2".
    d->Name = fmt::format("{}{}", type == DocumentType::Plot ? "Plot" : "Worksheet", ++untitled_);
    d->Application = this;
    docs_.push_back(d);
    active_ = d;
    changed();
    return d;
}

std::shared_ptr<Document> MapApplication::Open(const std::string& fileName, const std::string&)
{
    Application();
    if (!std::filesystem::exists(fileName))
        throw std::runtime_error(fmt::format("O arquivo {} não foi encontrado.", fileName));
    // Loading comes before any change to docs_, so a file that fails to load leaves the collection
    // as it was.
    std::shared_ptr<Document> d;
    const std::string ext = lowerExt(fileName);
    if (ext == ".srf") {
        d = std::shared_ptr<PlotDocument>(loadPlotDocument(fileName));
    } else if (ext == ".dat" || ext == ".txt" || ext == ".csv") {
        auto w = std::make_shared<WksDocument>();
        w->Cells = DataTable::read(fileName).rows;
        d = w;
    } else {
        throw std::runtime_error(fmt::format("Formato do arquivo {} não reconhecido.", fileName));
    }
    d->Name = std::filesystem::path(fileName).filename().string();
    d->FullName = fileName;
    d->Application = this;
    docs_.push_back(d);
    active_ = d;
    changed();
    return d;
}

bool MapApplication::CloseAll(int)
{
    docs_.clear();
    changed();
    return true;
}

void MapApplication::closeDocument(const Document* doc)
{
    // Erasing may drop the last owner and destroy the document, so doc must not be dereferenced
    // after this line.
    std::erase_if(docs_, [&](const auto& d) { return d.get() == doc; });
    changed();
}

VarioComponent MapApplication::NewVarioComponent(int varioType, double param1, double param2, double power,
                                                 double anisotropyRatio, double anisotropyAngle) const
{
    if (varioType != int(VariogramType::Linear) && varioType != int(VariogramType::Power))
        throw GridError(fmt::format("Modelo de variograma {} não disponível.", varioType));
    // Written as a negation so that NaN is refused as well as zero and negative ratios.
    if (!(anisotropyRatio > 0))
        throw GridError("Razão de anisotropia inválida.");
    VarioComponent v;
    v.variogram.type = VariogramType(varioType);
    v.variogram.param1 = param1;
    v.variogram.param2 = param2;
    v.variogram.power = power;
    v.variogram.anisotropyRatio = anisotropyRatio;
    v.variogram.anisotropyAngle = anisotropyAngle;
    return v;
}

bool MapApplication::GridData(GridDataMember, const GridDataArgs& a)
{
    gridDataFile(a, gridProgress, gridCancel);
    return true;
}

bool MapApplication::GridBlank(const std::string& inGrid, const std::string& blankFile, const std::string& outGrid,
                               int outFmt)
{
    SurferGrid g = readSurferGrid(inGrid);
    blankGrid(g, readBlnFile(blankFile));
    // Written only once blanking has succeeded, so an error in reading the blanking file leaves
    // outGrid untouched.
    writeSurferGrid(g, outGrid, gridFileFormat(outFmt));
    return true;
}

bool MapApplication::GridFilter(const std::string& inGrid, int filter, int edgeOp, int blankOp, int numPasses,
                                double edgeFill, double blankFill, int numRow, int numCol, double, double,
                                const std::vector<std::vector<double>>& userFilter, const std::string& outGrid,
                                int outFmt)
{
    SurferGrid g = readSurferGrid(inGrid);
    GridFilterSettings f;
    f.filter = GridFilterType(filter);
    // Edge and blank codes are checked before the casts below, as a cast would accept any number.
    if (edgeOp < 1 || edgeOp > 5)
        throw GridError(fmt::format("Filtro: operação de borda {} não disponível.", edgeOp));
    if (blankOp < 1 || blankOp > 3)
        throw GridError(fmt::format("Filtro: operação de brancos {} não disponível.", blankOp));
    f.edgeOp = FilterEdgeOp(edgeOp);
    f.blankOp = FilterBlankOp(blankOp);
    f.passes = numPasses;
    f.edgeFill = edgeFill;
    f.blankFill = blankFill;
    f.rows = numRow;
    f.cols = numCol;
    f.userWeights = userFilter;
    filterGrid(g, f);
    writeSurferGrid(g, outGrid, gridFileFormat(outFmt));
    return true;
}

std::shared_ptr<WksDocument> MapApplication::GridResiduals2(const std::string& inGrid, const std::string& dataFile,
                                                            int xCol, int yCol, int zCol, int residCol,
                                                            const std::string&)
{
    return GridResiduals(inGrid, dataFile, xCol, yCol, zCol, residCol);
}

std::shared_ptr<WksDocument> MapApplication::GridResiduals(const std::string& inGrid, const std::string& dataFile,
                                                           int xCol, int yCol, int zCol, int residCol)
{
    const SurferGrid g = readSurferGrid(inGrid);
    const DataTable t = DataTable::read(dataFile);
    std::vector<size_t> rows;
    // rows[k] is the index in t.rows of the row that gave xyz[k], which ties each residual back to
    // its full row.
    const auto xyz = t.numericRows({xCol, yCol, zCol}, &rows);
    // Both files are read before this, so a read error adds no worksheet. The static cast holds
    // because Add makes a WksDocument for this type.
    auto w = std::static_pointer_cast<WksDocument>(Add(DocumentType::Worksheet));
    for (size_t k = 0; k < xyz.size(); ++k) {
        auto cells = t.rows[rows[k]];
        const double r = gridResiduals(g, {{xyz[k][0], xyz[k][1], xyz[k][2]}})[0];
        // Columns count from 1. For a row of 3 cells, residCol 0 gives column 4, while residCol 6
        // grows the row to 6 cells with 4 and 5 empty; residCol 2 replaces the second cell.
        const size_t col = residCol > 0 ? size_t(residCol) : cells.size() + 1;
        if (cells.size() < col)
            cells.resize(col);
        // A blank residual becomes an empty cell, not the blank marker's number.
        cells[col - 1] = SurferGrid::isBlank(r) ? std::string() : fmt::format("{:.15g}", r);
        w->Cells.push_back(std::move(cells));
    }
    return w;
}

} // namespace corvane
