// The run-time binding of netCDF-C: loading by name, the lookup of every
// routine, the messages of a missing library or routine, release and reuse.
#include "NetcdfAccess.h"
#include "NetcdfFixture.h"

#include "DatabaseError.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <QTemporaryDir>

#include <cstring>

using namespace corvane::netcdf;
using corvane::test::messageOf;

namespace {

// The default loader, recording opens and closes, optionally hiding one routine
// or failing the open.
struct RecordingLoader {
    // Counts only opens passed on to the real loader; a refusal through failOpen returns before
    // the increment, so it needs no matching close.
    int opens = 0;
    int closes = 0;
    // Compared by content with each routine name asked for. Left empty it matches none, so all
    // lookups reach the real library.
    std::string hidden;
    bool failOpen = false;

    // The open, symbol and close functions returned here capture this, so the recorder must
    // outlive their use. The real loader is captured by value and needs no such care.
    NetcdfLoader loader()
    {
        const NetcdfLoader real = defaultNetcdfLoader();
        return {
            [this, real](const std::string& name) -> void* {
                if (failOpen)
                    return nullptr;
                ++opens;
                return real.open(name);
            },
            [this, real](void* h, const char* routine) -> void* {
                return routine == hidden ? nullptr : real.symbol(h, routine);
            },
            [this, real](void* h) {
                ++closes;
                real.close(h);
            },
        };
    }
};

class NetcdfAccessTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // The recording loaders of the tests are gone by now.
        setNetcdfLoader({});
        // Releasing calls the installed loader's close function, so it has to follow the
        // replacement above; otherwise it would reach a recorder that was a local of the finished
        // test.
        LiberaNetcdf();
        setNetcdfLibraryName("");
    }
};

TEST_F(NetcdfAccessTest, DefaultNameIsTheLinkedSoname)
{
    const std::string name = netcdfLibraryName();
    // rfind with position 0 can match only at the start, which makes this a prefix test: a version
    // suffix after "libnetcdf.so" is accepted.
    EXPECT_EQ(name.rfind("libnetcdf.so", 0), 0u) << name;
}

TEST_F(NetcdfAccessTest, FailuresNameTheLibraryOrRoutineAndLeaveNothingLoaded)
{
    struct Case {
        bool failOpen;
        std::string hidden;
        QString expected;
    };
    const QString lib = QString::fromStdString(netcdfLibraryName());
    // The first row fails the open itself; the others open the library and then miss one routine.
    // Messages are compared whole, accents and library name included.
    const Case cases[] = {
        {true, "", "Não foi possível carregar a biblioteca " + lib},
        {false, "nc_get_vara_int", "Não foi encontrada a rotina nc_get_vara_int na biblioteca " + lib},
        {false, "nc_open", "Não foi encontrada a rotina nc_open na biblioteca " + lib},
        {false, "nc_get_vara_double", "Não foi encontrada a rotina nc_get_vara_double na biblioteca " + lib},
    };
    for (const Case& c : cases) {
        RecordingLoader rec;
        rec.failOpen = c.failOpen;
        rec.hidden = c.hidden;
        setNetcdfLoader(rec.loader());
        EXPECT_EQ(messageOf([] { CarregaNetcdf(); }), c.expected);
        EXPECT_FALSE(netcdfCarregada()) << c.hidden;
        // For the failed open this compares 0 with 0; for a missing routine the library was
        // already open and must have been closed again.
        EXPECT_EQ(rec.opens, rec.closes) << "a failed binding must not keep the library";
        EXPECT_THROW(netcdfApi(), std::runtime_error) << "nothing is callable after a failed binding";
    }
}

TEST_F(NetcdfAccessTest, EveryRoutineIsBoundOnceAndCallable)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("grid.nc").toStdString();
    corvane::test::writeFixture(path, {{{"lat", 3}},
                                       {{"lat", NC_DOUBLE, {"lat"}, {-23, -22.5, -22}, {{"units", "degrees"}}, {}},
                                        {"u10", NC_SHORT, {"lat"}, {1, 2, 3}, {}, {{"scale_factor", 0.5}}}}});
    RecordingLoader rec;
    setNetcdfLoader(rec.loader());
    CarregaNetcdf();
    CarregaNetcdf(); // already loaded: nothing more
    EXPECT_EQ(rec.opens, 1);
    {
        auto api = netcdfApi();
// Expanded once for each entry of CORVANE_NETCDF_ROUTINES, so a routine added to that list is
// checked without an edit here. The stringized name tells which slot was null.
#define CHECK_SLOT(name) EXPECT_NE(api->name, nullptr) << #name;
        CORVANE_NETCDF_ROUTINES(CHECK_SLOT)
#undef CHECK_SLOT
    }
    int id = -1;
    ASSERT_EQ(netcdfApi()->nc_open(path.c_str(), NC_NOWRITE, &id), NC_NOERR);
    int ndims = 0, nvars = 0, natts = 0, unlim = 0;
    ASSERT_EQ(netcdfApi()->nc_inq(id, &ndims, &nvars, &natts, &unlim), NC_NOERR);
    EXPECT_EQ(nvars, 2);
    int var = -1;
    ASSERT_EQ(netcdfApi()->nc_inq_varid(id, "u10", &var), NC_NOERR);
    short values[3] = {};
    const size_t start[1] = {0}, count[1] = {3};
    ASSERT_EQ(netcdfApi()->nc_get_vara_short(id, var, start, count, values), NC_NOERR);
    // The raw routine returns the stored number: 3, not the 1.5 that applying scale_factor 0.5
    // would give.
    EXPECT_EQ(values[2], 3);
    EXPECT_EQ(netcdfApi()->nc_close(id), NC_NOERR);
}

TEST_F(NetcdfAccessTest, ReleaseClosesEmptyingDoesNotAndBothBindAgain)
{
    RecordingLoader rec;
    setNetcdfLoader(rec.loader());
    CarregaNetcdf();
    EsvaziaHandleNetcdf();
    EXPECT_FALSE(netcdfCarregada());
    // Emptying forgets the handle without closing it, so the next load opens a second time and the
    // later release closes only that second handle: two opens, one close.
    EXPECT_EQ(rec.closes, 0);
    CarregaNetcdf();
    EXPECT_EQ(rec.opens, 2);
    LiberaNetcdf();
    EXPECT_EQ(rec.closes, 1);
    EXPECT_FALSE(netcdfCarregada());
    LiberaNetcdf(); // nothing loaded: nothing closed
    EXPECT_EQ(rec.closes, 1);
    // This last binding is left for TearDown, which releases it through the replacement loader.
    CarregaNetcdf();
    EXPECT_TRUE(netcdfCarregada());
}

} // namespace
