// The hook registry: a probe is asked each time, so a slot filled or emptied
// after registration is reported as it stands; slots of windows are probed on
// the window given and kept apart by class.
#include "ProgramHooks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

// Fills and empties slots, then checks that the registry's answers follow. The macros below
// register the probes at namespace scope, so the tests query names without registering them first.
// Process-wide probes read these two globals, while member probes receive the window to inspect as
// an argument. The globals keep their state between steps, so each check sets them beforehand.
std::function<void()> g_ganchoA, g_ganchoB;

// The cast matters: std::function converts to bool only explicitly, and a plain return would make
// the lambda yield a copy of the function.
PROGRAM_HOOK("teste::ganchoA", [] { return static_cast<bool>(g_ganchoA); });
PROGRAM_HOOK("teste::ganchoB", [] { return static_cast<bool>(g_ganchoB); });

struct JanelaA {
    std::function<void()> mostra, fecha;
};
struct JanelaB {
    std::function<void()> mostra;
};

PROGRAM_MEMBER_HOOK(JanelaA, "JanelaA::mostra", [](const JanelaA& w) { return static_cast<bool>(w.mostra); });
// Registered after mostra, yet the expected lists put fecha first, because names come back sorted.
PROGRAM_MEMBER_HOOK(JanelaA, "JanelaA::fecha", [](const JanelaA& w) { return static_cast<bool>(w.fecha); });
PROGRAM_MEMBER_HOOK(JanelaB, "JanelaB::mostra", [](const JanelaB& w) { return static_cast<bool>(w.mostra); });

bool contem(const std::vector<std::string>& v, const std::string& s)
{
    return std::find(v.begin(), v.end(), s) != v.end();
}

} // namespace

TEST(ProgramHooks, ProcessWideSlotsAreReportedAsTheyStandNow)
{
    const std::vector<std::string> nomes = corvane::ProgramHooks::names();
    EXPECT_TRUE(std::is_sorted(nomes.begin(), nomes.end()));
    // Looks for single names instead of comparing the whole list, so other hooks registered in the
    // same program do not matter.
    EXPECT_TRUE(contem(nomes, "teste::ganchoA") && contem(nomes, "teste::ganchoB"));

    struct Caso {
        bool a, b;
        bool faltaA, faltaB;
    };
    // The rows run in one process, so they also cover transitions: A goes from empty to filled in
    // the second row and back to empty in the fourth, where unset() must list A again but not B.
    for (const Caso& c : {Caso{false, false, true, true}, Caso{true, false, false, true},
                          Caso{true, true, false, false}, Caso{false, true, true, false}}) {
        // A lambda that does nothing still counts as filled; only nullptr leaves the function
        // empty.
        g_ganchoA = c.a ? std::function<void()>([] {}) : nullptr;
        g_ganchoB = c.b ? std::function<void()>([] {}) : nullptr;
        const std::vector<std::string> vazios = corvane::ProgramHooks::unset();
        EXPECT_EQ(contem(vazios, "teste::ganchoA"), c.faltaA) << c.a << c.b;
        EXPECT_EQ(contem(vazios, "teste::ganchoB"), c.faltaB) << c.a << c.b;
    }
    // A second registration under a taken name does not replace the probe.
    corvane::ProgramHooks::add("teste::ganchoA", [] { return true; });
    // With the slot empty the two probes disagree: the first reports it unset, the added one would
    // report it set and drop the name from the list.
    g_ganchoA = nullptr;
    EXPECT_TRUE(contem(corvane::ProgramHooks::unset(), "teste::ganchoA"));
}

TEST(ProgramHooks, WindowSlotsAreProbedOnTheWindowGivenAndKeptByClass)
{
    EXPECT_EQ(corvane::ProgramHooks::memberNames<JanelaA>(),
              (std::vector<std::string>{"JanelaA::fecha", "JanelaA::mostra"}));
    EXPECT_EQ(corvane::ProgramHooks::memberNames<JanelaB>(), std::vector<std::string>{"JanelaB::mostra"});
    const auto classes = corvane::ProgramHooks::memberClasses();
    // JanelaA registered two slots, but its class must be listed once.
    EXPECT_EQ(std::count(classes.begin(), classes.end(), std::type_index(typeid(JanelaA))), 1);
    EXPECT_EQ(std::count(classes.begin(), classes.end(), std::type_index(typeid(JanelaB))), 1);

    JanelaA vazia, meia, cheia;
    meia.mostra = [] {};
    cheia.mostra = cheia.fecha = [] {};
    EXPECT_EQ(corvane::ProgramHooks::unsetIn(vazia), (std::vector<std::string>{"JanelaA::fecha", "JanelaA::mostra"}));
    EXPECT_EQ(corvane::ProgramHooks::unsetIn(meia), std::vector<std::string>{"JanelaA::fecha"});
    EXPECT_TRUE(corvane::ProgramHooks::unsetIn(cheia).empty());
    // A class that registered nothing has nothing to report.
    struct Outra {};
    EXPECT_TRUE(corvane::ProgramHooks::unsetIn(Outra{}).empty());
    EXPECT_TRUE(corvane::ProgramHooks::memberNames<Outra>().empty());
}
