/*
 * Keeps one connection to a map program server and forwards property, document and gridding calls
 * to it. Connect obtains the server through the factory and reads its major version into versao,
 * which later selects the residuals and gridding members and the arguments they receive. The
 * forwarding calls go through app(), which picks the direct or the wrapped route by comObj and
 * throws when there is no server, so Connect must come first. Maximiza works on the viewer window
 * of the connected server and swallows its failures.
 */
#include "TAppSurfer.h"

#include <cmath>
#include <stdexcept>

#include <QApplication>
#include <QMessageBox>
#include <QThread>
#include <QWidget>

#include <fmt/format.h>

#include "DelphiFormat.h"
#include "MapViewer.h"
#include "OutsideWindow.h"
#include "ParametrosGrade.h"
#include "TAppControl.h"

using namespace corvane;

namespace {

constexpr const char* kNotInstalled = "O Programa Surfer não esta instalado.";

// The cast yields null both for a console QCoreApplication and when no application object exists,
// and the && then stops before qApp is used. Widgets may be touched only when this returns true.
bool onWindowThread()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance()) && QThread::currentThread() == qApp->thread();
}

std::shared_ptr<MapApplication> startServer()
{
    return MapApplication::create();
}

// The major version: the number formed by the text up to and including its
// first "." (with "." as decimal separator), truncated. A text without a "."
// leaves the empty text, refused as the program refuses any text that is not
// a number.
int majorVersion(const std::string& text)
{
    // The cut keeps the separator: for "12.3.4" the point is at index 2, left(3) gives "12." and
    // the result is 12. Without a point indexOf returns -1, so left(0) gives the empty text.
    const QString version = QString::fromStdString(text);
    return int(std::trunc(StrToFloat(version.left(version.indexOf(QLatin1Char('.')) + 1), FormatoPrograma())));
}

} // namespace

MapServerFactory MapServerFactory::standard()
{
    // Both creation routes use the same function, so with the standard factory the third step of
    // Connect is a second attempt at starting a server.
    return {[] { return MapApplication::running(); }, startServer, startServer};
}

TAppSurfer::TAppSurfer() : TAppSurfer(MapServerFactory::standard())
{
}

TAppSurfer::TAppSurfer(MapServerFactory factory) : factory_(std::move(factory))
{
    // The program log of the application control, when there is one.
    log = [](const std::string& text) {
        // AppControl is tested at each message and not when the lambda is made, so a TAppSurfer
        // may be built before the application control exists.
        if (AppControl)
            AppControl->AddLog(QString::fromStdString(text));
    };
    errorBox = [](const std::string& text) {
        // Off the window thread the message is dropped, because a message box may be opened only
        // on that thread.
        if (onWindowThread())
            QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationName(),
                                  QString::fromStdString(text));
    };
}

TAppSurfer::~TAppSurfer() = default;

// A server kept from an earlier connection is reused when it still answers. Otherwise the search
// goes from the running server (skipped with EverNewInstance) to typed creation and then to
// creation from the identifier, and the first server found ends it. Failures within the search are
// logged rather than thrown at once. bVisible only decides whether a running server is acceptable;
// Connect itself does not change the visibility.
void TAppSurfer::Connect(bool bVisible, bool EverNewInstance)
{
    try {
        bool alive = false;
        if (versao != 0 && ISurfer) {
            // A server closed since the last connection fails here.
            alive = ISurfer->Application() != nullptr;
        }
        if (!alive) {
            comObj = false;
            if (!ISurfer) {
                try {
                    if (!EverNewInstance) {
                        // A failure while looking up the running server or asking for its
                        // visibility counts as "none found", so the search goes on to creation.
                        try {
                            auto running = factory_.running ? factory_.running() : nullptr;
                            // A visible program is left to its user unless a visible one is wanted.
                            if (running && !(running->Visible() && !bVisible))
                                ISurfer = running;
                        } catch (...) {
                        }
                    }
                    if (!ISurfer && factory_.createTyped) {
                        try {
                            ISurfer = factory_.createTyped();
                        } catch (...) {
                        }
                    }
                    if (!ISurfer) {
                        // On this last route a failure must be an exception: the handler below
                        // turns it into a log entry and drops the server.
                        if (!factory_.createFromId)
                            throw std::runtime_error("Surfer.Application: servidor não registrado");
                        ISurfer = factory_.createFromId();
                        if (!ISurfer)
                            throw std::runtime_error("Surfer.Application: interface não disponível");
                        // Set only once a server is held, since app() then uses ISurfer directly
                        // and the wrapper is left unattached.
                        comObj = true;
                    }
                    std::string text;
                    for (int k = 0; k < 3; ++k)
                        text = ISurfer->Version();
                    // Assigned only after the text has been parsed; a version that is not a number
                    // throws and leaves versao as it was.
                    versao = majorVersion(text);
                } catch (const std::exception& e) {
                    if (log)
                        log(e.what());
                    // Without this a server whose version could not be read would stay in ISurfer,
                    // and the next Connect would skip the search.
                    ISurfer.reset();
                }
            }
        }
        if (!comObj) {
            // The wrapper is made once and attached anew on each connection. Attaching a null
            // server is allowed and leaves app() throwing.
            if (!Surfer)
                Surfer = std::make_unique<TSurfer22>();
            Surfer->ConnectTo(ISurfer);
        }
        // Maps drawn from the window thread are shown in the program's window.
        if (ISurfer && ISurfer->alive() && onWindowThread())
            MapViewer::forApplication(ISurfer);
        // On a first connection the failed search shows itself here, through versao still being 0.
        if (versao == 0)
            throw std::runtime_error(kNotInstalled);
    } catch (const std::exception& e) {
        // Callers get a single exception type with the original text; the more specific type is
        // lost.
        throw std::runtime_error(e.what());
    }
}

// The wrapped route releases only the wrapper's hold. ISurfer keeps the server, so a later Connect
// reattaches to it without a search. The direct route releases ISurfer itself. versao survives
// both, and app() throws until the next Connect.
void TAppSurfer::DisConnect()
{
    if (comObj)
        ISurfer.reset();
    else if (Surfer)
        Surfer->Disconnect();
}

// The reference is owned by ISurfer or the wrapper, so it must not be kept across DisConnect or a
// new Connect.
MapApplication& TAppSurfer::app()
{
    MapApplication* a = comObj ? ISurfer.get() : (Surfer ? Surfer->server() : nullptr);
    if (!a)
        throw std::runtime_error("O programa de mapas não está conectado.");
    // Called for its side effect: a server that was closed in the meantime fails here, before a
    // property or document is touched.
    a->Application();
    return *a;
}

void TAppSurfer::Quit()
{
    app().Quit();
}

int TAppSurfer::GetPageUnits()
{
    return app().PageUnits;
}
void TAppSurfer::SetPageUnits(int v)
{
    app().PageUnits = v;
}
bool TAppSurfer::GetVisible()
{
    return app().Visible();
}
void TAppSurfer::SetVisible(bool v)
{
    app().setVisible(v);
}
int TAppSurfer::GetNumDocs()
{
    return app().NumDocs();
}
std::shared_ptr<Document> TAppSurfer::GetActiveDocument()
{
    return app().ActiveDocument();
}
bool TAppSurfer::GetScreenUpdating()
{
    return app().ScreenUpdating;
}
void TAppSurfer::SetScreenUpdating(bool v)
{
    auto& a = app();
    // ScreenUpdating is a plain field, so writing it notifies nobody; the callback has to be
    // called by hand. The window state and the caption follow the same pattern.
    a.ScreenUpdating = v;
    if (a.onChanged)
        a.onChanged();
}
int TAppSurfer::GetWindowState()
{
    return app().WindowState;
}
void TAppSurfer::SetWindowState(int v)
{
    auto& a = app();
    a.WindowState = v;
    if (a.onChanged)
        a.onChanged();
}
std::string TAppSurfer::GetCaption()
{
    return app().Caption;
}
void TAppSurfer::SetCaption(const std::string& v)
{
    auto& a = app();
    a.Caption = v;
    if (a.onChanged)
        a.onChanged();
}
std::string TAppSurfer::GetVersion()
{
    return app().Version();
}

std::shared_ptr<Document> TAppSurfer::OpenMap(const std::string& nomeMapa)
{
    return app().Open(nomeMapa, {});
}

// Unlike OpenMap, a file that fails to open gives a message and an empty plot document instead of
// an exception. When there is no connection, the app() call in the handler throws again, so that
// case still reaches the caller.
std::shared_ptr<Document> TAppSurfer::OpenMapX(const std::string& nomeMapa)
{
    try {
        return app().Open(nomeMapa, {});
    } catch (...) {
        if (errorBox)
            errorBox(fmt::format("Não consegui abrir o arquivo {}.", nomeMapa));
        return app().Add(DocumentType::Plot);
    }
}

std::shared_ptr<Document> TAppSurfer::AddDocument(int DocType)
{
    // The cast is unchecked, so DocType must already be a valid DocumentType value.
    return app().Add(DocumentType(DocType));
}
std::shared_ptr<Document> TAppSurfer::AddDocumentX(int DocType)
{
    return app().Add(DocumentType(DocType));
}
bool TAppSurfer::CloseAllDoc(int SaveChanges)
{
    return app().CloseAll(SaveChanges);
}

std::shared_ptr<WksDocument> TAppSurfer::GridResiduals(const std::string& InGrid, const std::string& DataFile, int xCol,
                                                       int yCol, int zCol, int ResidCol,
                                                       const std::string& DataFileOptions)
{
    // Before version 9 the member takes no data file options.
    if (versao > 8)
        return app().GridResiduals2(InGrid, DataFile, xCol, yCol, zCol, ResidCol, DataFileOptions);
    // DataFileOptions is silently left out here: version 8 ends on this line, version 9 on the one
    // above.
    return app().GridResiduals(InGrid, DataFile, xCol, yCol, zCol, ResidCol);
}

void TAppSurfer::GridBlank(const std::string& InGrid, const std::string& BlankFile, const std::string& OutGrid,
                           int OutFmt, bool& result)
{
    // When the call throws, result keeps the value the caller gave it; GridFilter behaves the same
    // way.
    result = app().GridBlank(InGrid, BlankFile, OutGrid, OutFmt);
}

void TAppSurfer::GridFilter(const std::string& InGrid, int Filter, int EdgeOp, int BlankOp, int NumPasses,
                            double EdgeFill, double BlankFill, int NumRow, int NumCol, double Param1, double Param2,
                            const std::vector<std::vector<double>>& UserFilter, const std::string& OutGrid, int OutFmt,
                            bool& result)
{
    result = app().GridFilter(InGrid, Filter, EdgeOp, BlankOp, NumPasses, EdgeFill, BlankFill, NumRow, NumCol, Param1,
                              Param2, UserFilter, OutGrid, OutFmt);
}

// Versions outside 8 to 22 fall through to GridData6, so 23 gets it, and so do 0 and 7. At the
// borders, 15 gives GridData3 and 16 gives GridData4.
GridDataMember TAppSurfer::gridMember(int v)
{
    if (v >= 8 && v <= 11)
        return GridDataMember::GridData;
    if (v == 12)
        return GridDataMember::GridData2;
    if (v >= 13 && v <= 15)
        return GridDataMember::GridData3;
    if (v >= 16 && v <= 22)
        return GridDataMember::GridData4;
    return GridDataMember::GridData6;
}

void TAppSurfer::GridData(const std::string& nomeArqIso, const std::string& arqSai, double MinimoX, double MaximoX,
                          double MinimoY, double MaximoY, double MinimoZ, double MaximoZ, double SubDivisoesX,
                          double SubDivisoesY, double SearchRad1, double SearchRad2, double MCMaxResidual, int Metodo,
                          int ColX, int ColY, int colProp, int MetodoDuplicata, int SearchEnable,
                          int SearchNumberSector, int SearchAngle, int MinData, int DataPerSect, int MaxEmpty,
                          int SearchMaxData, int MCMaxIterations, int MCInternalTension, int MCBoundaryTension,
                          int MCRelaxationFactor, int ZLimitMinMethod, int ZLimitMaxMethod,
                          const std::string& exclusionFilter)
{
    // Fetched first so that a missing connection fails before any arguments are built; the
    // variogram component below also comes from this server.
    MapApplication& a = app();
    const GridDataMember member = gridMember(versao);
    TParamGrade p;
    p.arquivoDados = nomeArqIso;
    p.arquivoGrade = arqSai;
    p.xMin = MinimoX;
    p.xMax = MaximoX;
    p.yMin = MinimoY;
    p.yMax = MaximoY;
    p.valorMin = MinimoZ;
    p.valorMax = MaximoZ;
    p.subDivisoesX = SubDivisoesX;
    p.subDivisoesY = SubDivisoesY;
    p.colX = ColX;
    p.colY = ColY;
    p.colValor = colProp;
    const TAjusteGrade ajuste{.Metodo = Metodo,
                              .SearchRad1 = SearchRad1,
                              .SearchRad2 = SearchRad2,
                              .MCMaxResidual = MCMaxResidual,
                              .MetodoDuplicata = MetodoDuplicata,
                              .SearchEnable = SearchEnable,
                              .SearchNumberSector = SearchNumberSector,
                              .SearchAngle = SearchAngle,
                              .MinData = MinData,
                              .DataPerSect = DataPerSect,
                              .MaxEmpty = MaxEmpty,
                              .SearchMaxData = SearchMaxData,
                              .MCMaxIterations = MCMaxIterations,
                              .MCInternalTension = MCInternalTension,
                              .MCBoundaryTension = MCBoundaryTension,
                              .MCRelaxationFactor = MCRelaxationFactor,
                              .ZLimitMinMethod = ZLimitMinMethod,
                              .ZLimitMaxMethod = ZLimitMaxMethod};
    // The arguments of the current member; the older members take fewer.
    GridDataArgs g = ArgumentosGrade(p, ajuste);
    g.ExclusionFilter = exclusionFilter;
    g.KrigVariogram = {a.NewVarioComponent(3, 1.0, 1.0, 1.0, 1.0, 0.0)};
    // The cuts build on each other and must follow ArgumentosGrade, which fills in everything.
    // Version 12 uses GridData2: these factors and the file options become 0, and the report and Z
    // fields are cleared. Version 14 uses GridData3 and loses only the report and Z fields;
    // version 18 loses only the Z fields.
    if (member == GridDataMember::GridData || member == GridDataMember::GridData2) {
        g.ShepSmoothFactor = g.ShepQuadraticNeighbors = g.ShepWeightingNeighbors = g.ShepRange1 = g.ShepRange2 = 0;
        g.RegrMaxXOrder = g.RegrMaxYOrder = g.RegrMaxTotalOrder = g.RBBasisType = g.RBRSquared = 0;
    }
    if (member == GridDataMember::GridData2) {
        g.TriangleFileOptions = 0;
        g.DataFileOptions = 0;
    }
    if (member != GridDataMember::GridData4 && member != GridDataMember::GridData6)
        g.ReportFormat.reset();
    if (member != GridDataMember::GridData6) {
        g.ZLimitMinMethod.reset();
        g.ZLimitMaxMethod.reset();
        g.ZLimitMin.reset();
        g.ZLimitMax.reset();
        g.ZTransformMethod.reset();
    }
    // A refusal comes back as false and not as an exception, so it is converted here; otherwise
    // the caller would go on without a grid.
    if (!a.GridData(member, g))
        throw std::runtime_error("Não foi possível fazer a interpolação.");
}

void TAppSurfer::Maximiza(const std::shared_ptr<Document>& docPost)
{
    if (!docPost)
        return;
    try {
        // Inside the try, so a lost connection also ends quietly.
        auto& a = app();
        // The program's window is known directly; it carries the caption.
        if (onWindowThread() && ISurfer.get() == &a) {
            MapViewer* w = MapViewer::forApplication(ISurfer);
            w->setWindowTitle(QString::fromStdString(a.Caption).trimmed());
            w->showMaximized();
            // In front of the modal window that drew it, which stays usable.
            corvane::showOutsideModal(w);
        }
        // Runs off the window thread too; other document types give a null cast and are left
        // alone.
        if (auto* plot = dynamic_cast<PlotDocument*>(docPost.get()))
            plot->zoom = 1;
    } catch (...) {
        // Showing the map is a courtesy; the map itself is done.
    }
}
