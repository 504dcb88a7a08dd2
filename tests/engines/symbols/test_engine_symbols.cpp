// Every engine library's dynamic symbol table holds exactly the exports its
// header lists: nothing of the sparse library, the tidal routines or the C++
// runtime leaks out, and nothing declared is missing.
#include "Brisol.h"
#include "Driftan.h"
#include "Kelvra.h"
#include "Marquel.h"
#include "Pradun.h"
#include "Sorvel.h"
#include "Swelkin.h"
#include "Tarvex.h"
#include "Tolvik.h"
#include "analise.h"
#include "filtro.h"
#include "onda.h"
#include "previsao.h"

#include <gtest/gtest.h>
#include <array>
#include <cstdio>
#include <set>
#include <sstream>
#include <string>

namespace {

// The X-macro lists become null-terminated name lists; naming an export that
// the header does not declare fails to compile.
#define CORVANE_NAME(n) (static_cast<void>(&::n), #n),

struct Library {
    const char* name;
    const char* path;
    std::set<std::string> declared;
};

template <typename... T>
std::set<std::string> collect(T... items)
{
    std::set<std::string> s;
    for (const char* n : {static_cast<const char*>(items)...})
        if (n)
            s.insert(n);
    return s;
}

const Library kLibraries[] = {
#include "engine_libraries.inc"
};

// Defined dynamic symbols of a shared library, from nm.
std::set<std::string> exportedSymbols(const std::string& path)
{
    std::set<std::string> out;
    const std::string cmd = std::string(NM_PROGRAM) + " -D --defined-only --format=posix '" + path + "'";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p)
        return out;
    std::array<char, 512> line{};
    while (fgets(line.data(), line.size(), p)) {
        std::istringstream in(line.data());
        std::string sym, type;
        in >> sym >> type;
        // Version-definition entries ("A") are not code or data.
        if (!sym.empty() && type != "A")
            out.insert(sym);
    }
    pclose(p);
    return out;
}

} // namespace

TEST(EngineSymbols, EachLibraryExportsExactlyItsHeader)
{
    ASSERT_EQ(std::size(kLibraries), 13u); // twelve engines and the wave propagation library
    for (const auto& lib : kLibraries) {
        const auto exported = exportedSymbols(lib.path);
        for (const auto& s : exported)
            EXPECT_TRUE(lib.declared.count(s)) << lib.name << " exports undeclared symbol " << s;
        for (const auto& s : lib.declared)
            EXPECT_TRUE(exported.count(s)) << lib.name << " does not export declared " << s;
    }
}
