// Binding tables of engine libraries that export the same name: each table
// reaches its own library's function, the name stays out of the program's
// global namespace, and a missing library or export is named.
#include "EngineBindings.h"
#include "FakeEngines.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

namespace {

using corvane::EngineBindingError;
using corvane::EngineLibrary;

CORVANE_BINDING(FakeTarvexBinding, FAKETARVEX_EXPORTS)
CORVANE_BINDING(FakeBrisolBinding, FAKEBRISOL_EXPORTS)
// A list naming an export that the stand-in libraries lack.
#define FAKE_INCOMPLETE_EXPORTS(X) X(SHAREDNAME) X(LIBERAMEM)
CORVANE_BINDING(FakeIncompleteBinding, FAKE_INCOMPLETE_EXPORTS)

TEST(EngineBindings, OneNameInTwoLibrariesBindsToEachLibrarysOwn)
{
    const EngineLibrary tarvex(FAKE_ENGINE_DIR, "libFakeTarvex.so");
    const EngineLibrary brisol(FAKE_ENGINE_DIR, "libFakeBrisol.so");
    FakeTarvexBinding t;
    FakeBrisolBinding b;
    CORVANE_BIND_TABLE(brisol, b, FAKEBRISOL_EXPORTS);
    CORVANE_BIND_TABLE(tarvex, t, FAKETARVEX_EXPORTS);
    ASSERT_NE(t.SHAREDNAME, nullptr);
    ASSERT_NE(b.SHAREDNAME, nullptr);
    EXPECT_NE(reinterpret_cast<void*>(t.SHAREDNAME), reinterpret_cast<void*>(b.SHAREDNAME));
    EXPECT_EQ(t.SHAREDNAME(), FAKE_TARVEX_VALUE);
    EXPECT_EQ(b.SHAREDNAME(), FAKE_BRISOL_VALUE);
    // Opened locally: a later library, or the program, cannot pick either up
    // by name.
    EXPECT_EQ(dlsym(RTLD_DEFAULT, "SHAREDNAME"), nullptr);
}

TEST(EngineBindings, MissingLibraryOrExportIsNamed)
{
    try {
        const EngineLibrary none(FAKE_ENGINE_DIR, "libFakeNone.so");
        ADD_FAILURE() << "a missing library was opened";
    } catch (const EngineBindingError& e) {
        EXPECT_NE(std::string(e.what()).find("libFakeNone.so"), std::string::npos) << e.what();
    }
    const EngineLibrary tarvex(FAKE_ENGINE_DIR, "libFakeTarvex.so");
    FakeIncompleteBinding table;
    try {
        CORVANE_BIND_TABLE(tarvex, table, FAKE_INCOMPLETE_EXPORTS);
        ADD_FAILURE() << "a missing export was bound";
    } catch (const EngineBindingError& e) {
        const std::string text = e.what();
        EXPECT_NE(text.find("LIBERAMEM"), std::string::npos) << text;
        EXPECT_NE(text.find("libFakeTarvex.so"), std::string::npos) << text;
    }
}

} // namespace
