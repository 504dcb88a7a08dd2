// The system's one way to the map program: connection, the application's
// properties, documents and the gridding operations with the argument lists
// of the connected program's version.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "MapProgram.h"

namespace corvane {

// How map program servers are found and made. The defaults look up the
// running map program and start our own (with its viewer window when called
// from the window thread of a widget application).
struct MapServerFactory {
    std::function<std::shared_ptr<MapApplication>()> running;      // the running server, or null
    std::function<std::shared_ptr<MapApplication>()> createTyped;  // through the typed interface
    std::function<std::shared_ptr<MapApplication>()> createFromId; // from the program identifier
    static MapServerFactory standard();
};

} // namespace corvane

// The typed wrapper component: attached to a server and detached again.
class TSurfer22 {
public:
    void ConnectTo(std::shared_ptr<corvane::MapApplication> server) { server_ = std::move(server); }
    void Disconnect() { server_.reset(); }
    corvane::MapApplication* server() const { return server_.get(); }

private:
    std::shared_ptr<corvane::MapApplication> server_;
};

class TAppSurfer {
public:
    TAppSurfer();
    explicit TAppSurfer(corvane::MapServerFactory factory);
    ~TAppSurfer();

    // True when the connection was made from the program identifier (calls
    // go straight to the interface), false when through the typed wrapper.
    bool comObj = false;
    std::unique_ptr<TSurfer22> Surfer;
    std::shared_ptr<corvane::MapApplication> ISurfer;
    int versao = 0; // major version of the connected server; 0 = none yet

    // Program log (the application control's by default); messages of connection failures go there.
    std::function<void(const std::string&)> log;
    // Error box of OpenMapX (window thread only).
    std::function<void(const std::string&)> errorBox;

    void Connect(bool bVisible, bool EverNewInstance);
    void DisConnect();
    void Quit();

    int GetPageUnits();
    void SetPageUnits(int v);
    bool GetVisible();
    void SetVisible(bool v);
    int GetNumDocs();
    std::shared_ptr<corvane::Document> GetActiveDocument();
    bool GetScreenUpdating();
    void SetScreenUpdating(bool v);
    int GetWindowState();
    void SetWindowState(int v);
    std::string GetCaption();
    void SetCaption(const std::string& v);
    std::string GetVersion();

    std::shared_ptr<corvane::Document> OpenMap(const std::string& nomeMapa);
    std::shared_ptr<corvane::Document> OpenMapX(const std::string& nomeMapa);
    std::shared_ptr<corvane::Document> AddDocument(int DocType);
    std::shared_ptr<corvane::Document> AddDocumentX(int DocType);
    bool CloseAllDoc(int SaveChanges);

    std::shared_ptr<corvane::WksDocument> GridResiduals(const std::string& InGrid, const std::string& DataFile,
                                                        int xCol, int yCol, int zCol, int ResidCol,
                                                        const std::string& DataFileOptions);
    void GridBlank(const std::string& InGrid, const std::string& BlankFile, const std::string& OutGrid, int OutFmt,
                   bool& result);
    void GridFilter(const std::string& InGrid, int Filter, int EdgeOp, int BlankOp, int NumPasses, double EdgeFill,
                    double BlankFill, int NumRow, int NumCol, double Param1, double Param2,
                    const std::vector<std::vector<double>>& UserFilter, const std::string& OutGrid, int OutFmt,
                    bool& result);
    void GridData(const std::string& nomeArqIso, const std::string& arqSai, double MinimoX, double MaximoX,
                  double MinimoY, double MaximoY, double MinimoZ, double MaximoZ, double SubDivisoesX,
                  double SubDivisoesY, double SearchRad1, double SearchRad2, double MCMaxResidual, int Metodo, int ColX,
                  int ColY, int colProp, int MetodoDuplicata, int SearchEnable, int SearchNumberSector, int SearchAngle,
                  int MinData, int DataPerSect, int MaxEmpty, int SearchMaxData, int MCMaxIterations,
                  int MCInternalTension, int MCBoundaryTension, int MCRelaxationFactor, int ZLimitMinMethod,
                  int ZLimitMaxMethod, const std::string& exclusionFilter);

    // Brings the finished map in front of the user; a null document does nothing.
    void Maximiza(const std::shared_ptr<corvane::Document>& docPost);

    // The gridding member chosen for a major version (exposed for tests).
    static corvane::GridDataMember gridMember(int versao);

private:
    corvane::MapApplication& app();
    corvane::MapServerFactory factory_;
};
