// The map program's application object: its window state, its documents and
// the gridding operations, as the system's map automation reaches them.
// Gridding, blanking and filtering need no window and may run on a worker
// thread; documents belong to the thread that made the application.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "GridDataFile.h"
#include "GridOperations.h"
#include "Gridding.h"
#include "PlotDocument.h"

namespace corvane {

// Page units.
enum class PageUnits : int { Inches = 1, Centimeters = 2 };
// Window states.
enum class WindowState : int { Normal = 1, Minimized = 2, Maximized = 3 };

// The gridding members of the map program's versions (all reach the same gridding).
enum class GridDataMember { GridData, GridData2, GridData3, GridData4, GridData6 };

class MapApplication {
public:
    // The version text this map program reports.
    static constexpr const char* kVersion = "24.1.181";

    // A new application; it becomes the calling thread's running one when
    // that thread has none.
    static std::shared_ptr<MapApplication> create();
    // The calling thread's running application (the first one it created and
    // not quit), or null: documents are never shared between threads, so a
    // worker thread starts an application of its own.
    static std::shared_ptr<MapApplication> running();

    MapApplication();
    virtual ~MapApplication();
    MapApplication(const MapApplication&) = delete;
    MapApplication& operator=(const MapApplication&) = delete;

    // Liveness: the application itself; throws once it has quit.
    MapApplication* Application();
    bool alive() const { return alive_; }
    // Closes every document and ends the application.
    void Quit();

    virtual std::string Version() const { return kVersion; }

    int PageUnits = int(corvane::PageUnits::Inches);
    bool ScreenUpdating = true;
    int WindowState = int(corvane::WindowState::Normal);
    std::string Caption = "Corvane Mapas";
    bool Visible() const { return visible_; }
    void setVisible(bool v);

    // Documents collection.
    int NumDocs() const { return int(docs_.size()); }
    std::shared_ptr<Document> Item(int i) const; // 1-based
    std::shared_ptr<Document> ActiveDocument() const;
    void setActiveDocument(const Document* doc);
    std::shared_ptr<Document> Add(DocumentType type);
    // Opens a ".srf" map document or a data table (as a worksheet); throws std::runtime_error.
    std::shared_ptr<Document> Open(const std::string& fileName, const std::string& options = {});
    bool CloseAll(int saveChanges);
    void closeDocument(const Document* doc);
    const std::vector<std::shared_ptr<Document>>& documents() const { return docs_; }

    // The program's clipboard of shapes.
    std::vector<std::shared_ptr<Shape>> clipboard;

    // Gridding. Returns true when the grid file was written; throws GridError
    // (inadequate data, bad settings) or std::runtime_error (files).
    virtual bool GridData(GridDataMember member, const GridDataArgs& args);
    VarioComponent NewVarioComponent(int varioType, double param1, double param2, double power, double anisotropyRatio,
                                     double anisotropyAngle) const;
    virtual bool GridBlank(const std::string& inGrid, const std::string& blankFile, const std::string& outGrid,
                           int outFmt);
    virtual bool GridFilter(const std::string& inGrid, int filter, int edgeOp, int blankOp, int numPasses,
                            double edgeFill, double blankFill, int numRow, int numCol, double param1, double param2,
                            const std::vector<std::vector<double>>& userFilter, const std::string& outGrid, int outFmt);
    // Residuals of the data file against the grid, as a new worksheet of the
    // data rows with the residual in column `residCol` (after the last column
    // when 0). The second member also takes the data file's options.
    virtual std::shared_ptr<WksDocument> GridResiduals(const std::string& inGrid, const std::string& dataFile, int xCol,
                                                       int yCol, int zCol, int residCol);
    virtual std::shared_ptr<WksDocument> GridResiduals2(const std::string& inGrid, const std::string& dataFile,
                                                        int xCol, int yCol, int zCol, int residCol,
                                                        const std::string& dataFileOptions);

    // Called when documents or visibility change (the viewer window listens).
    std::function<void()> onChanged;
    // Progress of the gridding members (fraction done, on the calling
    // thread) and a flag that cancels them.
    std::function<void(double)> gridProgress;
    const std::atomic<bool>* gridCancel = nullptr;

private:
    void changed();
    bool alive_ = true;
    bool visible_ = false;
    std::vector<std::shared_ptr<Document>> docs_;
    std::weak_ptr<Document> active_;
    int untitled_ = 0;
};

} // namespace corvane
