// The map program's session: documents, the running instance, the gridding
// members over real files, and its viewer window.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <thread>

#include <QApplication>
#include <QDialog>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include "MapProgram.h"
#include "MapViewer.h"

using namespace corvane;
namespace fs = std::filesystem;

namespace {

// Gives each test its own directory holding nodes.txt, written by SetUp and removed by TearDown
// with whatever the test added. Gridding tests start from args() and change only the fields they
// are about.
class MapProgramTest : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override
    {
        // The process id and test name keep test processes running side by side from overwriting
        // or deleting each other's files.
        dir = fs::temp_directory_path() / ("corvane-mapapp-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
        // x, y, depth, roughness: a header line as the program's node tables have.
        std::ofstream d(path("nodes.txt"), std::ios::binary);
        d << "X\tY\tProfundidade\tRugosidade\r\n";
        // Depth is 2i + j at x = 10i, y = 10j, so it is the plane 0.2x + 0.1y, from 0 to 30, while
        // roughness is constant. x varies fastest, so point (i, j) is data row 11j + i.
        for (int j = 0; j <= 10; ++j)
            for (int i = 0; i <= 10; ++i)
                d << 10 * i << '\t' << 10 * j << '\t' << 2 * i + j << "\t0,03\r\n";
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string path(const std::string& n) const { return (dir / n).string(); }

    // Nodes are 100 / 20 = 5 apart in x and 100 / 10 = 10 apart in y: column c, row r lies at (5c,
    // 10r), and each data point falls exactly on a node.
    GridDataArgs args(int algorithm) const
    {
        GridDataArgs a;
        a.DataFile = path("nodes.txt");
        a.xCol = 1;
        a.yCol = 2;
        a.zCol = 3;
        a.NumCols = 21;
        a.NumRows = 11;
        a.xMin = 0;
        a.xMax = 100;
        a.yMin = 0;
        a.yMax = 100;
        a.Algorithm = algorithm;
        a.OutGrid = path("out.grd");
        a.OutFmt = 3;
        return a;
    }
};

} // namespace

TEST_F(MapProgramTest, DocumentsAddOpenCloseAndTheActiveOne)
{
    auto app = MapApplication::create();
    EXPECT_EQ(app->NumDocs(), 0);
    EXPECT_EQ(app->ActiveDocument(), nullptr);
    auto plot = std::static_pointer_cast<PlotDocument>(app->Add(DocumentType::Plot));
    auto wks = app->Add(DocumentType::Worksheet);
    EXPECT_EQ(app->NumDocs(), 2);
    EXPECT_EQ(app->ActiveDocument(), wks);
    app->setActiveDocument(plot.get());
    EXPECT_EQ(app->ActiveDocument(), plot);
    plot->AddPostMap(path("nodes.txt"), 1, 2, 3);
    plot->SaveAs(path("m.srf"));
    plot->Close(kSaveChangesNo, {});
    EXPECT_EQ(app->NumDocs(), 1);
    auto reopened = app->Open(path("m.srf"));
    EXPECT_EQ(reopened->Type(), DocumentType::Plot);
    EXPECT_EQ(reopened->Name, "m.srf");
    EXPECT_EQ(app->Open(path("nodes.txt"))->Type(), DocumentType::Worksheet);
    EXPECT_THROW(app->Open(path("missing.srf")), std::runtime_error);
    EXPECT_THROW(app->Item(9), std::out_of_range);
    // A base map brought over through the clipboard.
    auto source = std::static_pointer_cast<PlotDocument>(reopened);
    source->SelectAll();
    source->Copy();
    auto target = std::static_pointer_cast<PlotDocument>(app->Add(DocumentType::Plot));
    target->Paste(1);
    ASSERT_EQ(target->Count(), 1);
    EXPECT_NE(target->Item(1), source->Item(1)); // a copy, not the same shape
    // The copy has to go below the frame: if Paste duplicated the MapFrame but shared its
    // overlays, the check above would pass and this one fail.
    EXPECT_NE(static_cast<MapFrame&>(*target->Item(1)).Overlays[0],
              static_cast<MapFrame&>(*source->Item(1)).Overlays[0]);
    EXPECT_THROW(target->Paste(2), std::runtime_error);
    target->Zoom(1);
    EXPECT_TRUE(app->CloseAll(kSaveChangesNo));
    EXPECT_EQ(app->NumDocs(), 0);
}

TEST_F(MapProgramTest, RunningInstanceAndQuit)
{
    // An earlier test in this process may have left a running instance. If so, a new one would not
    // become the running one, so the existing one is used.
    auto first = MapApplication::running();
    if (!first)
        first = MapApplication::create();
    auto second = MapApplication::create();
    EXPECT_EQ(MapApplication::running(), first);
    EXPECT_NE(second, first);
    // seenByWorker starts non-null, so a null afterwards must come from the worker. workerOwn is
    // declared out here to keep the worker's instance alive while running() is checked again.
    std::shared_ptr<MapApplication> seenByWorker = first, workerOwn;
    std::thread([&] {
        seenByWorker = MapApplication::running();
        workerOwn = MapApplication::create();
    }).join();
    EXPECT_EQ(seenByWorker, nullptr);            // a worker thread never shares the window thread's documents
    EXPECT_EQ(MapApplication::running(), first); // nor takes the window thread's place
    EXPECT_EQ(first->Application(), first.get());
    // Quit ends the session but not the object: first is still held here, so alive() and Version()
    // still answer while Application() throws.
    first->Quit();
    EXPECT_FALSE(first->alive());
    EXPECT_THROW(first->Application(), std::runtime_error);
    EXPECT_NE(MapApplication::running(), first);
    EXPECT_EQ(std::string(first->Version()), MapApplication::kVersion);
}

TEST_F(MapProgramTest, GridDataWritesTheGridForEveryAlgorithm)
{
    auto app = MapApplication::create();
    for (int alg : {1, 2, 3, 5, 6, 9, 10}) {
        GridDataArgs a = args(alg);
        // Only algorithm 10 is given a search radius. With data 10 apart, 15 around (50, 50) takes
        // in nine points: the one there, four at 10 and four diagonal ones at about 14.1.
        if (alg == 10) {
            a.SearchRad1 = 15;
            a.SearchRad2 = 15;
        }
        ASSERT_TRUE(app->GridData(GridDataMember::GridData6, a)) << alg;
        const SurferGrid g = readSurferGrid(path("out.grd"));
        EXPECT_EQ(g.nx, 21);
        EXPECT_EQ(g.ny, 11);
        // The data are a plane: every method but the averaging ones returns it at a node.
        if (alg != 10) {
            EXPECT_NEAR(g.at(10, 5), 0.2 * 50 + 0.1 * 50, 1e-3) << alg;
        }
    }
    GridDataArgs flat = args(2);
    // Column 4 is the constant roughness, which GridData must refuse as a horizontal plane. The
    // try block is there to compare the message; ADD_FAILURE reports a call that does not throw.
    flat.zCol = 4;
    try {
        app->GridData(GridDataMember::GridData6, flat);
        ADD_FAILURE();
    } catch (const GridError& e) {
        EXPECT_STREQ(e.what(), kHorizontalPlaneMessage);
    }
    // Without limits the plane spans 0 to 30, so 10 and 20 cut it at both ends and must become the
    // exact range.
    GridDataArgs limited = args(2);
    limited.ZLimitMinMethod = 2;
    limited.ZLimitMin = 10;
    limited.ZLimitMaxMethod = 2;
    limited.ZLimitMax = 20;
    app->GridData(GridDataMember::GridData6, limited);
    double lo, hi;
    readSurferGrid(path("out.grd")).zRange(lo, hi);
    EXPECT_DOUBLE_EQ(lo, 10);
    EXPECT_DOUBLE_EQ(hi, 20);
    GridDataArgs bad = args(2);
    bad.OutFmt = 7;
    EXPECT_THROW(app->GridData(GridDataMember::GridData6, bad), GridError);
    bad = args(2);
    bad.DataFile = path("none.txt");
    EXPECT_THROW(app->GridData(GridDataMember::GridData6, bad), std::runtime_error);
    EXPECT_THROW(app->NewVarioComponent(1, 1, 1, 1, 1, 0), GridError);
    const VarioComponent v = app->NewVarioComponent(3, 2.0, 1.0, 1.0, 1.0, 0.0);
    EXPECT_EQ(v.variogram.type, VariogramType::Linear);
    EXPECT_EQ(v.variogram.param1, 2.0);
}

TEST_F(MapProgramTest, BlankFilterAndResidualsOverFiles)
{
    auto app = MapApplication::create();
    app->GridData(GridDataMember::GridData6, args(9));
    BlnPolyline hole;
    hole.points = {{20, 20}, {60, 20}, {60, 60}, {20, 60}, {20, 20}};
    writeBlnFile(path("hole.bln"), {hole});
    ASSERT_TRUE(app->GridBlank(path("out.grd"), path("hole.bln"), path("out.grd"), 3));
    SurferGrid g = readSurferGrid(path("out.grd"));
    // Column 8, row 4 is (40, 40), inside the 20 to 60 square; column 0, row 0 is (0, 0), outside
    // it.
    EXPECT_TRUE(g.blank(8, 4));
    EXPECT_FALSE(g.blank(0, 0));
    const std::vector<std::vector<double>> w{{1, 2, 1}, {2, 3, 2}, {1, 2, 1}};
    ASSERT_TRUE(app->GridFilter(path("out.grd"), 4, 3, 2, 2, 0, 0, 3, 3, 0, 0, w, path("f.grd"), 1));
    const SurferGrid f = readSurferGrid(path("f.grd"));
    EXPECT_TRUE(f.blank(8, 4));
    // Column 16, row 8 is (80, 80), whose neighbours span x 75 to 85 and y 70 to 90, clear of the
    // blanked square. Opposite neighbours have equal weights and average to the centre value, 24.
    EXPECT_NEAR(f.at(16, 8), g.at(16, 8), 1e-9); // a plane survives symmetric weights
    EXPECT_THROW(app->GridFilter(path("out.grd"), 4, 9, 2, 1, 0, 0, 3, 3, 0, 0, w, path("f.grd"), 1), GridError);
    // The residual goes to column 5, index 4 in Cells. Row 5 * 11 + 4 checked below is i = 4, j =
    // 5, the point (40, 50).
    auto wks = app->GridResiduals(path("out.grd"), path("nodes.txt"), 1, 2, 3, 5);
    ASSERT_EQ(wks->Cells.size(), 121u); // the header line is no data row
    EXPECT_NEAR(std::stod(wks->Cells[0][4]), 0, 1e-9);
    EXPECT_EQ(wks->Cells[5 * 11 + 4][4], ""); // inside the blanked square
}

TEST_F(MapProgramTest, ViewerKeepsThePlotsOpenAndReopensSrfDocuments)
{
    auto app = MapApplication::create();
    MapViewer* viewer = MapViewer::forApplication(app);
    EXPECT_EQ(MapViewer::forApplication(app), viewer);
    auto plot = std::static_pointer_cast<PlotDocument>(app->Add(DocumentType::Plot));
    plot->AddPostMap(path("nodes.txt"), 1, 2, 3);
    EXPECT_FALSE(viewer->isVisible());
    app->Caption = "Mapas de teste";
    app->setVisible(true);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(viewer->windowTitle(), "Mapas de teste");
    ASSERT_EQ(viewer->pageCount(), 1);
    plot->SaveAs(path("v.srf"));
    // The saved file gets a page of its own even though the plot it came from is still open.
    viewer->openFile(QString::fromStdString(path("v.srf")));
    EXPECT_EQ(viewer->pageCount(), 2);
    viewer->resize(400, 300);
    const QImage shot = viewer->page(1)->grab().toImage();
    int dark = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            dark += qGray(shot.pixel(x, y)) < 64;
    EXPECT_GT(dark, 0); // the frame and its labels are drawn
    app->WindowState = int(WindowState::Maximized);
    viewer->refresh();
    EXPECT_TRUE(viewer->isMaximized());
    app->WindowState = int(WindowState::Minimized);
    viewer->refresh();
    EXPECT_TRUE(viewer->isMinimized());
    plot->Close();
    EXPECT_EQ(viewer->pageCount(), 1);
    EXPECT_THROW(viewer->openFile(QString::fromStdString(path("none.srf"))), std::runtime_error);
    // The viewer is still queried after Quit, so Quit must hide it without deleting it at once.
    app->Quit();
    EXPECT_FALSE(viewer->isVisible());
}

// The map window stands for an outside program: opened while a modal window
// of ours is up, it is not blocked by it (Qt tells a window when a modal
// window blocks or frees it) and its pages can be chosen.
TEST_F(MapProgramTest, ViewerOpenedUnderAModalWindowIsNotBlockedByIt)
{
    // Keeps the latest state, so a block followed by an unblock ends as false. Returning false
    // lets the viewer still handle the events watched.
    struct BlockWatch : QObject {
        bool blocked = false;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::WindowBlocked)
                blocked = true;
            else if (e->type() == QEvent::WindowUnblocked)
                blocked = false;
            return false;
        }
    } watch;
    QDialog modal;
    modal.resize(300, 200);
    // Both start at failing values, so the final checks fail if the timer's code never sets them.
    bool blocked = true;
    int current = -1;
    // exec() does not return until the dialog closes, so the steps are queued first and run inside
    // its event loop, while the dialog is modal.
    QTimer::singleShot(0, &modal, [&] {
        auto app = MapApplication::create();
        MapViewer* viewer = MapViewer::forApplication(app);
        // The filter goes on before the window is shown; a block sent during showing would
        // otherwise be missed.
        viewer->installEventFilter(&watch);
        for (int i = 0; i < 3; ++i)
            app->Add(DocumentType::Plot);
        app->setVisible(true);
        QApplication::processEvents();
        blocked = watch.blocked;
        auto* bar = viewer->findChild<QTabBar*>();
        // A plain if rather than an ASSERT: returning early would skip reject() below and leave
        // modal.exec() waiting.
        if (bar && bar->count() == 3) {
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
            current = bar->currentIndex();
        }
        viewer->removeEventFilter(&watch);
        viewer->hide();
        modal.reject();
    });
    modal.exec();
    EXPECT_FALSE(blocked);
    EXPECT_EQ(current, 2);
}

// A map opened from a dialog over a modal window (the 1D mesh window's map
// dialog): when the dialog closes, the map joins the window still open under
// it, so that window does not block it; and a new map page comes to the front.
TEST_F(MapProgramTest, ViewerOutlivesTheDialogItWasOpenedFromAndShowsTheNewPage)
{
    QDialog janela;
    janela.resize(400, 300);
    bool clicked = false;
    int current = -1;
    QWindow* parent = nullptr;
    QTimer::singleShot(0, &janela, [&] {
        auto app = MapApplication::create();
        MapViewer* viewer = MapViewer::forApplication(app);
        QDialog dialogo(&janela);
        // Runs inside dialogo.exec(), so the map window is first shown with both dialogs open. app
        // outlives that call, so capturing it by reference is valid.
        QTimer::singleShot(0, &dialogo, [&] {
            app->Add(DocumentType::Plot);
            app->setVisible(true);
            QApplication::processEvents();
            dialogo.accept();
        });
        dialogo.exec();
        // Lets pending events from the closing of dialogo be handled before the next page is
        // added.
        QApplication::processEvents();
        app->Add(DocumentType::Plot);
        viewer->refresh();
        QApplication::processEvents();
        // windowHandle() is null until the widget has a native window, so this must come after the
        // viewer was shown.
        parent = viewer->windowHandle()->transientParent();
        auto* bar = viewer->findChild<QTabBar*>();
        current = bar->currentIndex();
        // The user can still choose the first page.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
        clicked = bar->currentIndex() == 0;
        viewer->hide();
        janela.reject();
    });
    janela.exec();
    // janela is closed but not destroyed, so its window handle can still be compared.
    EXPECT_EQ(parent, janela.windowHandle());
    EXPECT_EQ(current, 1);
    EXPECT_TRUE(clicked);
}
