// The map program automation object: connection rules, version routing of
// the gridding members, and its operations over our own map program.
#include <filesystem>
#include <fstream>

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include "EnglishTexts.h"
#include "MapViewer.h"
#include "TAppControl.h"
#include "TAppSurfer.h"

using namespace corvane;
namespace fs = std::filesystem;

namespace {

// A server that reports a chosen version and records the calls it gets.
class RecordingServer : public MapApplication {
public:
    // The default major version is 22, which sends gridding to GridData4. Tests that need another
    // route set the version before connecting.
    explicit RecordingServer(std::string version = "22.1.151") : version_(std::move(version)) {}
    std::string Version() const override { return version_; }
    // Keeps the last member and arguments for the test to read. An answer of false plays a
    // gridding that failed, which the automation object turns into an exception.
    bool GridData(GridDataMember m, const GridDataArgs& a) override
    {
        member = m;
        args = a;
        ++gridCalls;
        return answer;
    }
    // The two residual members differ only in the options argument, so residualMember records
    // which one was chosen: 1 here, 2 for the other, 0 for neither.
    std::shared_ptr<WksDocument> GridResiduals(const std::string&, const std::string&, int, int, int, int) override
    {
        residualMember = 1;
        return nullptr;
    }
    std::shared_ptr<WksDocument> GridResiduals2(const std::string&, const std::string&, int, int, int, int,
                                                const std::string& options) override
    {
        residualMember = 2;
        residualOptions = options;
        return nullptr;
    }
    std::string version_;
    GridDataMember member{};
    GridDataArgs args;
    int gridCalls = 0;
    bool answer = true;
    int residualMember = 0;
    std::string residualOptions;
};

// Holds what the factory will offer and counts what it made. The lambdas keep a pointer to this
// object, so it must outlive every automation object made from it; tests declare it first for that
// reason.
struct Servers {
    std::shared_ptr<MapApplication> runningServer;
    std::string version = "22.1.151";
    bool typedFails = false;
    int created = 0;
    std::vector<std::string> logged;

    MapServerFactory factory()
    {
        MapServerFactory f;
        // The fields are read when the lambda runs, not when the factory is built, so a test can
        // alter the version or the running server between two connections. A null pointer means
        // that no program is running.
        f.running = [this] { return runningServer; };
        // The throw stands for a typed interface that cannot be created, which makes Connect fall
        // back to createFromId. Both routes raise the same counter.
        f.createTyped = [this]() -> std::shared_ptr<MapApplication> {
            if (typedFails)
                throw std::runtime_error("class not registered");
            ++created;
            return std::make_shared<RecordingServer>(version);
        };
        f.createFromId = [this]() -> std::shared_ptr<MapApplication> {
            ++created;
            return std::make_shared<RecordingServer>(version);
        };
        return f;
    }
    std::unique_ptr<TAppSurfer> automation()
    {
        auto s = std::make_unique<TAppSurfer>(factory());
        // Collects the messages in the test instead of the program log, so their number and text
        // can be checked.
        s->log = [this](const std::string& m) { logged.push_back(m); };
        return s;
    }
};

// One fixed argument list for all versions, so that any difference in what the server receives
// comes from the routing. The limits -1 and 5 reach the server only through GridData6.
void callGridData(TAppSurfer& s)
{
    s.GridData("in.dat", "out.grd", 0, 10, 0, 20, -1, 5, 50, 40, 2.5, 5, 0.01, 2, 1, 2, 3, 3, 1, 4, 0, 6, 16, 4, 64,
               100000, 0, 0, 1, 2, 2, "");
}

} // namespace

TEST(TAppSurfer, VisibleRunningProgramIsLeftAloneUnlessAVisibleOneIsWanted)
{
    Servers sv;
    sv.runningServer = std::make_shared<RecordingServer>();
    sv.runningServer->setVisible(true);
    auto a = sv.automation();
    a->Connect(false, false);
    // The user's visible program must not be taken over by a connection that wants to stay hidden,
    // so a second server is created.
    EXPECT_NE(a->ISurfer, sv.runningServer);
    EXPECT_EQ(sv.created, 1);
    EXPECT_FALSE(a->comObj);
    // The wrapper and the interface must refer to the same server, as calls go through the wrapper
    // while tests inspect ISurfer.
    EXPECT_EQ(a->Surfer->server(), a->ISurfer.get());

    auto b = sv.automation();
    b->Connect(true, false);
    EXPECT_EQ(b->ISurfer, sv.runningServer);
    EXPECT_EQ(sv.created, 1);

    // An invisible running program is used whatever bVisible says ...
    sv.runningServer->setVisible(false);
    auto c = sv.automation();
    c->Connect(false, false);
    EXPECT_EQ(c->ISurfer, sv.runningServer);
    // ... but never by a connection that asks for a new instance.
    auto d = sv.automation();
    // The second argument asks for a new instance and outranks a running program that would
    // otherwise be usable.
    d->Connect(true, true);
    EXPECT_NE(d->ISurfer, sv.runningServer);
}

TEST(TAppSurfer, VersionTextGivesTheMajorVersion)
{
    struct Case {
        const char* text;
        int versao;
    };
    // Only the text before the first dot counts, and it must be a number: 22.1.151 gives 22, 8.
    // gives 8, and 11.9 is not rounded up.
    for (const Case c : {Case{"9.0", 9}, Case{"22.1.151", 22}, Case{"8.", 8}, Case{"11.9", 11}}) {
        Servers sv;
        sv.version = c.text;
        auto a = sv.automation();
        a->Connect(true, false);
        EXPECT_EQ(a->versao, c.versao) << c.text;
    }
    // Without a dot there is no text to convert, so even 22 fails, as do an empty version, one
    // that starts with the dot and one with a letter.
    for (const char* bad : {"22", "", ".5", "v9.1"}) {
        Servers sv;
        sv.version = bad;
        auto a = sv.automation();
        try {
            a->Connect(true, false);
            ADD_FAILURE() << bad;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "O Programa Surfer não esta instalado.");
        }
        // A first connection that fails must leave the object as if never connected, with a single
        // log entry.
        EXPECT_EQ(a->ISurfer, nullptr);
        EXPECT_EQ(a->versao, 0);
        EXPECT_EQ(sv.logged.size(), 1u) << bad;
    }
}

// The log names the version text that is no number in the program's words
// and language: the text up to the first "." (empty without one).
TEST(TAppSurfer, AnUnreadableVersionIsLoggedInTheProgramsLanguage)
{
    const auto logged = [](const char* version) {
        Servers sv;
        sv.version = version;
        // The temporary automation object is gone at the end of this statement, before sv, whose
        // fields its log writes to.
        EXPECT_THROW(sv.automation()->Connect(true, false), std::runtime_error);
        return sv.logged;
    };
    EXPECT_EQ(logged("v9.1"), std::vector<std::string>{"'v9.' não é um valor real válido."});
    EXPECT_EQ(logged("22"), std::vector<std::string>{"'' não é um valor real válido."});
    // Declared after the Portuguese checks because it switches the language of the messages from
    // here on. It stays local to this test, as later ones expect Portuguese again.
    EnglishTexts english;
    EXPECT_EQ(logged("v9.1"), std::vector<std::string>{"'v9.' is not a valid floating point value."});
}

TEST(TAppSurfer, ConnectionRoutesAndDisconnection)
{
    Servers sv;
    sv.typedFails = true;
    auto a = sv.automation();
    a->Connect(true, false);
    EXPECT_TRUE(a->comObj); // made from the program identifier
    // The typed wrapper exists only on the typed route; a server made from the identifier is
    // reached without it.
    EXPECT_EQ(a->Surfer, nullptr);
    a->DisConnect();
    // On this route disconnecting drops the server but keeps the version already learnt. The next
    // connection therefore has to create a server again, which brings the count to 2.
    EXPECT_EQ(a->ISurfer, nullptr);
    EXPECT_EQ(a->versao, 22);
    a->Connect(true, false); // through the creation steps again
    EXPECT_EQ(sv.created, 2);

    Servers typed;
    auto b = typed.automation();
    b->Connect(true, false);
    const auto server = b->ISurfer;
    b->DisConnect();
    EXPECT_EQ(b->ISurfer, server); // the interface stays, the wrapper is detached
    // The document count goes through the detached wrapper, so it fails although ISurfer is still
    // held.
    EXPECT_THROW(b->GetNumDocs(), std::runtime_error);
    b->Connect(true, false); // the held interface passes the liveness test
    // The count of 1 shows that reconnecting attached the held server again and created no other.
    EXPECT_EQ(typed.created, 1);
    EXPECT_EQ(b->GetNumDocs(), 0);

    // A server closed since: the liveness test fails and the reference is kept.
    server->Quit();
    try {
        b->Connect(true, false);
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "O servidor de mapas foi encerrado.");
    }
    // Unlike an unreadable version at a first connection, a failed liveness test does not clear
    // ISurfer.
    EXPECT_EQ(b->ISurfer, server);
}

TEST(TAppSurfer, KnownVersionAndFailedCreationLeaveNoLiveConnection)
{
    Servers sv;
    sv.typedFails = true;
    auto a = sv.automation();
    a->Connect(true, false);
    a->DisConnect();
    // The next server reports a version without a dot. Having learnt 22 earlier, Connect logs the
    // problem but does not throw, and the check on GetVisible shows that no usable connection
    // results.
    sv.version = "no dot";
    EXPECT_NO_THROW(a->Connect(true, false)); // versao 22 was learnt before
    EXPECT_EQ(a->versao, 22);
    EXPECT_EQ(sv.logged.size(), 1u);
    EXPECT_THROW(a->GetVisible(), std::runtime_error);
}

TEST(TAppSurfer, ConnectionFailuresReachTheProgramLogByDefault)
{
    TAppControl control;
    Servers sv;
    sv.version = "v9.1";
    // Built directly, not through automation(), so the log callback keeps its default and the
    // message goes to the program log.
    TAppSurfer a(sv.factory());
    QStringList before;
    // The log may already hold entries, so the test compares sizes before and after instead of
    // expecting exactly one line.
    control.GetLog(before);
    EXPECT_THROW(a.Connect(true, false), std::runtime_error);
    QStringList log;
    control.GetLog(log);
    EXPECT_EQ(log.size(), before.size() + 1);
}

TEST(TAppSurfer, GriddingMemberAndArgumentsFollowTheVersion)
{
    struct Case {
        const char* version;
        GridDataMember member;
        bool shepardZero, reportArgs, zLimits, triangleOptions;
    };
    // Each row gives a version, the member it must reach and the optional arguments that member
    // gets. 7.0 ends at GridData6 just like 23.0, so the choice is not a plain rising scale of
    // versions.
    for (const Case c : {Case{"8.0", GridDataMember::GridData, true, false, false, false},
                         Case{"11.2", GridDataMember::GridData, true, false, false, false},
                         Case{"12.0", GridDataMember::GridData2, true, false, false, true},
                         Case{"15.1", GridDataMember::GridData3, false, false, false, false},
                         Case{"16.0", GridDataMember::GridData4, false, true, false, false},
                         Case{"22.1.151", GridDataMember::GridData4, false, true, false, false},
                         Case{"23.0", GridDataMember::GridData6, false, true, true, false},
                         Case{"7.0", GridDataMember::GridData6, false, true, true, false}}) {
        Servers sv;
        sv.version = c.version;
        auto a = sv.automation();
        a->Connect(true, false);
        callGridData(*a);
        // The cast holds because no running server is set, so the server can only be a
        // RecordingServer from the factory.
        auto& srv = static_cast<RecordingServer&>(*a->ISurfer);
        EXPECT_EQ(srv.member, c.member) << c.version;
        const auto& g = srv.args;
        // An optional without a value means the argument was not passed at all, which differs from
        // passing 0. Versions 8 to 12 pass an explicit 0 here; the others leave it out.
        EXPECT_EQ(g.ShepSmoothFactor.has_value(), c.shepardZero) << c.version;
        if (c.shepardZero) {
            EXPECT_EQ(*g.ShepSmoothFactor, 0);
            EXPECT_EQ(*g.RBRSquared, 0);
        }
        EXPECT_EQ(g.ReportFormat.has_value(), c.reportArgs) << c.version;
        EXPECT_EQ(g.ZLimitMin.has_value(), c.zLimits) << c.version;
        EXPECT_EQ(g.TriangleFileOptions.has_value(), c.triangleOptions) << c.version;
        if (c.zLimits) {
            EXPECT_EQ(*g.ZLimitMin, -1);
            EXPECT_EQ(*g.ZLimitMax, 5);
            EXPECT_EQ(*g.ZLimitMinMethod, 2);
            EXPECT_EQ(*g.ZTransformMethod, 0);
        }
        // Arguments every member takes.
        EXPECT_EQ(g.DataFile, "in.dat");
        EXPECT_EQ(g.OutGrid, "out.grd");
        EXPECT_EQ(*g.NumCols, 50);
        EXPECT_EQ(*g.NumRows, 40);
        EXPECT_EQ(*g.Algorithm, 2);
        EXPECT_EQ(*g.DupMethod, 3);
        EXPECT_EQ(*g.SearchNumSectors, 4);
        EXPECT_EQ(*g.SearchMinData, 6);
        EXPECT_EQ(*g.SearchDataPerSect, 16);
        EXPECT_EQ(*g.SearchMaxEmpty, 4);
        EXPECT_EQ(*g.SearchMaxData, 64);
        EXPECT_EQ(*g.OutFmt, 3);
        EXPECT_EQ(*g.IDPower, 2);
        EXPECT_EQ(*g.KrigDriftType, 1);
        EXPECT_EQ(*g.LocalPolyPower, 2);
        EXPECT_FALSE(g.xDupTol.has_value());
        // Has to be a fatal check, as the next line reads the first element and an empty list has
        // none.
        ASSERT_EQ(g.KrigVariogram.size(), 1u);
        EXPECT_EQ(g.KrigVariogram[0].variogram.type, VariogramType::Linear);
    }
    Servers sv;
    auto a = sv.automation();
    a->Connect(true, false);
    // Set after Connect because the server does not exist earlier. A false answer has to surface
    // as the exception, not as a silent return.
    static_cast<RecordingServer&>(*a->ISurfer).answer = false;
    try {
        callGridData(*a);
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Não foi possível fazer a interpolação.");
    }
}

TEST(TAppSurfer, ResidualsTakeTheDataOptionsFromVersionNine)
{
    // Version 8 reaches the member that takes no options, so the text is dropped without an error;
    // version 9 must pass it on unchanged.
    for (auto [version, member] : {std::pair{"8.0", 1}, {"9.0", 2}}) {
        Servers sv;
        sv.version = version;
        auto a = sv.automation();
        a->Connect(true, false);
        a->GridResiduals("g.grd", "d.dat", 1, 2, 3, 4, "Delimiter=tab");
        auto& srv = static_cast<RecordingServer&>(*a->ISurfer);
        EXPECT_EQ(srv.residualMember, member) << version;
        if (member == 2) {
            EXPECT_EQ(srv.residualOptions, "Delimiter=tab");
        }
    }
}

TEST(TAppSurfer, MaximizaOfNothingAndOpenMapXOfAMissingFile)
{
    // The factory is empty, so Maximiza has to return on a null document before it needs a server.
    TAppSurfer idle(MapServerFactory{});
    EXPECT_NO_THROW(idle.Maximiza(nullptr)); // not even connected

    Servers sv;
    auto a = sv.automation();
    std::string shown;
    // Replaces the message box, so the text can be compared and no dialog waits for a user.
    a->errorBox = [&](const std::string& m) { shown = m; };
    a->Connect(true, false);
    auto doc = a->OpenMapX("/nonexistent/base.srf");
    EXPECT_EQ(shown, "Não consegui abrir o arquivo /nonexistent/base.srf.");
    // OpenMapX reports a missing file and still returns a new empty plot document, hence the count
    // of 1. OpenMap throws for the same path instead.
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->Type(), DocumentType::Plot);
    EXPECT_EQ(a->GetNumDocs(), 1);
    EXPECT_THROW(a->OpenMap("/nonexistent/base.srf"), std::runtime_error);
}

TEST(TAppSurfer, DrivesOurOwnMapProgramEndToEnd)
{
    const fs::path dir = fs::temp_directory_path() / ("corvane-tappsurfer-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string data = (dir / "IsoVelo.TXT").string(), grid = (dir / "v.grd").string();
    {
        std::ofstream d(data, std::ios::binary);
        // Writes 21 by 21 points 5 units apart. The third column equals x * y / 2500, which is 4
        // at (100, 100), and the fourth is 7 everywhere.
        for (int j = 0; j <= 20; ++j)
            for (int i = 0; i <= 20; ++i)
                d << 5 * i << ' ' << 5 * j << ' ' << i * j * 0.01 << ' ' << 7 << "\r\n";
    }
    TAppSurfer s;
    s.Connect(true, false);
    EXPECT_EQ(s.versao, 24);
    s.SetPageUnits(2);
    EXPECT_EQ(s.GetPageUnits(), 2);
    s.SetScreenUpdating(false);
    // The cast relies on type 1 giving a plot document; the contour map is added to it further
    // down.
    auto plot = std::static_pointer_cast<PlotDocument>(s.AddDocumentX(1));
    s.GridData(data, grid, 0, 100, 0, 100, 0, 4, 51, 51, 25, 25, 0.004, 2, 1, 2, 3, 3, 1, 4, 0, 6, 16, 4, 64, 100000, 0,
               0, 1, 2, 2, "");
    // With 51 nodes over 100 units the spacing is 2, so node (50, 50) lies on the data point (100,
    // 100) and must hold its value, 4.
    const SurferGrid g = readSurferGrid(grid);
    EXPECT_EQ(g.nx, 51);
    EXPECT_NEAR(g.at(50, 50), 4.0, 1e-9);
    try {
        // The Z column is now the fourth, constant at 7, and both Z limits are 7, so there is no
        // surface to interpolate and the call is refused.
        s.GridData(data, grid, 0, 100, 0, 100, 7, 7, 51, 51, 25, 25, 0, 2, 1, 2, 4, 3, 1, 4, 0, 6, 16, 4, 64, 100000, 0,
                   0, 1, 2, 2, "");
        ADD_FAILURE();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), kHorizontalPlaneMessage);
    }
    bool ok = false;
    BlnPolyline corner;
    // The first point is repeated to close the triangle. Node (1, 1) at (2, 2) lies inside it, and
    // is read back after the filter to show that blanked nodes stay blank.
    corner.points = {{0, 0}, {30, 0}, {0, 30}, {0, 0}};
    writeBlnFile((dir / "b.bln").string(), {corner});
    s.GridBlank(grid, (dir / "b.bln").string(), grid, 3, ok);
    EXPECT_TRUE(ok);
    // Reset so that a true value can only come from the filter call, not from the blanking before
    // it.
    ok = false;
    s.GridFilter(grid, 4, 3, 2, 1, 0, 0, 3, 3, 0, 0, {{1, 2, 1}, {2, 3, 2}, {1, 2, 1}}, grid, 3, ok);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(readSurferGrid(grid).blank(1, 1));
    plot->AddContourMap(grid);
    s.SetVisible(true);
    s.SetScreenUpdating(true);
    s.SetCaption("Corvane Mapas");
    s.Maximiza(plot);
    // The window is looked up by the server it shows, which ties the checks to the connection made
    // above.
    MapViewer* viewer = MapViewer::forApplication(s.ISurfer);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_TRUE(viewer->isMaximized());
    EXPECT_EQ(viewer->pageCount(), 1);
    s.DisConnect();
    EXPECT_TRUE(viewer->isVisible()); // the plots stay open for the user
    s.Connect(true, false);
    // The document made before the disconnection is still counted, so the second connection
    // reached the same program.
    EXPECT_EQ(s.GetNumDocs(), 1);
    fs::remove_all(dir);
}
