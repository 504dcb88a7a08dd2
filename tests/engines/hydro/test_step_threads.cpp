// The threads of the time step: the element colours, the pool that runs a
// job on every participant, the thread count of a run, and steps that give
// the same bits on 1, 2 and 4 threads.
#include "hydro_case.h"
#include "ordering.h"
#include "setup.h"
#include "state.h"
#include "step_threads.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <set>
#include <string>
#include <thread>
#include <vector>

using namespace hydro_test;
namespace kv = corvane::kelvra;

namespace {

// Sets CORVANE_KELVRA_THREADS for the scope of a test.
class ThreadSetting {
public:
    explicit ThreadSetting(const char* value)
    {
        if (value)
            setenv("CORVANE_KELVRA_THREADS", value, 1);
        else
            unsetenv("CORVANE_KELVRA_THREADS");
    }
    ~ThreadSetting() { unsetenv("CORVANE_KELVRA_THREADS"); }
};

TEST(ElementColours, NoTwoBlocksOfAColourShareANodeAndEachNodeIsClearedAtItsFirstElement)
{
    for (const Shape shape : {Shape::Quadrilaterals, Shape::Triangles}) {
        const ChannelMesh m(shape, 21, 10, 2100.0, 1000.0);
        kv::HydroState& s = kv::state();
        kv::releaseState();
        kv::RunShape r;
        r.NN = m.NN, r.NE = m.NE, r.NEQ = 3 * m.NN, r.NN1 = 0, r.NPV = 2, r.Solver = 2;
        kv::allocateState(r);
        ASSERT_EQ(kv::buildAdjacency(s, m.NE, m.Elementos.data()), 0);
        auto node = [&](int e, int k) { return m.Elementos[(e - 1) + static_cast<std::size_t>(k) * m.NE]; };
        const int nk = shape == Shape::Quadrilaterals ? 9 : 6;

        std::multiset<int> listed(s.EORDER.begin(), s.EORDER.end());
        ASSERT_EQ(static_cast<int>(listed.size()), m.NE);
        for (int e = 1; e <= m.NE; ++e)
            EXPECT_EQ(listed.count(e), 1u) << "element " << e;
        const int colours = static_cast<int>(s.COLOURSTART.size()) - 1;
        const int blocks = static_cast<int>(s.BLOCKSTART.size()) - 1;
        ASSERT_EQ(s.COLOURSTART[colours], blocks);
        ASSERT_EQ(s.BLOCKSTART[blocks], m.NE);
        // Blocks of consecutive elements, so that a thread keeps to one part
        // of the mesh; few colours, so that each has many blocks to share.
        EXPECT_LE(colours, 3) << blocks << " blocks";
        std::vector<int> firstSeen(m.NN + 1, 0);
        for (int c = 0; c < colours; ++c) {
            std::vector<int> owner(m.NN + 1, -1); // the colour's block holding each node
            for (int b = s.COLOURSTART[c]; b < s.COLOURSTART[c + 1]; ++b)
                for (int k = s.BLOCKSTART[b]; k < s.BLOCKSTART[b + 1]; ++k) {
                    const int e = s.EORDER[k];
                    if (k > s.BLOCKSTART[b]) {
                        EXPECT_EQ(e, s.EORDER[k - 1] + 1) << "block " << b;
                    }
                    for (int j = 0; j < nk; ++j) {
                        const int n = node(e, j);
                        EXPECT_TRUE(owner[n] == -1 || owner[n] == b)
                            << "colour " << c << ": node " << n << " in blocks " << owner[n] << " and " << b;
                        owner[n] = b;
                        if (firstSeen[n] == 0)
                            firstSeen[n] = e;
                    }
                }
        }
        for (int n = 1; n <= m.NN; ++n)
            EXPECT_EQ(s.NFIRST[n - 1], firstSeen[n]) << "node " << n;
        kv::releaseState();
    }
}

TEST(StepThreadsPool, EveryParticipantRunsEachJobAndTheBarrierHoldsThemTogetherAcrossResizes)
{
    kv::StepThreads pool;
    struct Work {
        kv::StepThreads* pool;
        std::atomic<int> ran[8];
        std::atomic<int> phase;
        std::atomic<int> early;
    };
    Work w{&pool, {}, {0}, {0}};
    const auto job = [](void* context, int index, int count) {
        Work& w = *static_cast<Work*>(context);
        ++w.ran[index];
        for (int round = 0; round < 3; ++round) {
            ++w.phase;
            w.pool->barrier();
            // Everyone has counted this round before anyone goes on.
            if (w.phase.load() < count * (round + 1))
                ++w.early;
            w.pool->barrier();
        }
    };
    // Workers started after earlier jobs must not take a finished job again.
    // A job for fewer participants than threads runs on the first ones only
    // and its barriers wait for them alone.
    const struct {
        int threads, participants;
    } cases[] = {{4, 4}, {2, 2}, {4, 4}, {1, 1}, {3, 3}, {4, 2}, {4, 9}, {3, 1}};
    for (const auto& c : cases) {
        pool.resize(c.threads);
        ASSERT_EQ(pool.count(), c.threads);
        const int active = std::min(c.participants, c.threads);
        for (auto& r : w.ran)
            r = 0;
        for (int repeat = 0; repeat < 5; ++repeat) {
            w.phase = 0;
            pool.run(job, &w, c.participants);
        }
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(w.ran[i].load(), i < active ? 5 : 0)
                << c.threads << " threads, " << c.participants << " asked, participant " << i;
    }
    EXPECT_EQ(w.early.load(), 0);
}

TEST(StepThreadCount, TheSettingWhenItIsAWholeNumberFrom1To64ElseTheCoresUpTo8)
{
    const int cores = static_cast<int>(std::max(1u, std::min(std::thread::hardware_concurrency(), 8u)));
    const struct {
        const char* value;
        int expected;
    } cases[] = {{"3", 3},      {"1", 1},      {"64", 64},  {"0", cores},   {"65", cores},
                 {"-2", cores}, {"4x", cores}, {"", cores}, {"abc", cores}, {nullptr, cores}};
    for (const auto& c : cases) {
        ThreadSetting setting(c.value);
        EXPECT_EQ(kv::stepThreadCount(), c.expected) << (c.value ? c.value : "(unset)");
    }
}

// A run whose every step goes through the threaded assembly and products.
struct ThreadCase {
    const char* name;
    Shape shape;
    int solver, method, advection;
};

// Every thread takes a share of a small system for the scope of a test, and
// the iterative solver's numbering is cut into as many parts as it takes,
// so that its sweeps are shared too.
class EveryThreadWorks {
public:
    EveryThreadWorks() { kv::state().rowsPerThread = kv::state().elementsPerThread = kv::state().nodesPerPart = 1; }
    ~EveryThreadWorks()
    {
        kv::state().rowsPerThread = rows_, kv::state().elementsPerThread = elements_;
        kv::state().nodesPerPart = nodes_;
    }

private:
    int rows_ = kv::state().rowsPerThread, elements_ = kv::state().elementsPerThread;
    int nodes_ = kv::state().nodesPerPart;
};

uint64_t runDigest(const ThreadCase& t, const char* threads, int steps, int& stepCode)
{
    ThreadSetting setting(threads);
    EveryThreadWorks share;
    // 13 x 5 cells: no colour divides evenly among 2 or 4 threads.
    HydroCase c(t.shape, Ends::Channel, 13, 5, 1300.0, 500.0);
    for (int n = 0; n < c.mesh.NN; ++n)
        c.H[n] = 3.0 + 1e-3 * c.mesh.X[n] + 2e-3 * c.mesh.Y[n];
    c.HANT = c.H;
    c.Solver = t.solver;
    c.MetodoSolucao = t.method;
    c.ComAdveccao = t.advection;
    c.DT = 20.0;
    c.ModoViscosidade = 1;
    std::fill(c.EdVis.begin(), c.EdVis.end(), 2.0);
    c.ZCor = 1.0;
    c.Latitude = -23.0;
    c.TolConv = 1e-10;
    c.TolPerm = 1e-6;
    c.NumTermos = 20;
    c.setInflow(0.4);
    c.setOutletLevel(0.1);
    stepCode = c.preprocess();
    if (stepCode != 0)
        return 0;
    c.setState(
        [](int, double x, double y, double& z, double& u, double& v) { z = 1e-4 * x, u = 0.3 + 1e-4 * y, v = 0.05; });
    for (int k = 1; k <= steps && stepCode == 0; ++k)
        stepCode = c.step();
    const uint64_t d = c.digest();
    EXPECT_EQ(kv::state().threads.count(), std::atoi(threads));
    if (t.solver == 2) {
        // The sweeps' numbering has its most parts, whatever the threads.
        EXPECT_EQ(kv::state().PARTROW.size(), static_cast<std::size_t>(kv::kMaxSweepParts) + 1);
    }
    LIBERAMEM();
    return d;
}

class SameBitsOnAnyThreadCount : public ::testing::TestWithParam<ThreadCase> {};

TEST_P(SameBitsOnAnyThreadCount, ThreeStepsGiveTheDigestOfOneThread)
{
    const ThreadCase& t = GetParam();
    int code = 0;
    const uint64_t one = runDigest(t, "1", 3, code);
    ASSERT_EQ(code, 0);
    for (const char* threads : {"2", "4", "3"}) {
        const uint64_t d = runDigest(t, threads, 3, code);
        ASSERT_EQ(code, 0) << threads << " threads";
        EXPECT_EQ(d, one) << threads << " threads";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SameBitsOnAnyThreadCount,
                         ::testing::Values(ThreadCase{"quadsIterative", Shape::Quadrilaterals, 2, 0, 1},
                                           ThreadCase{"trianglesIterative", Shape::Triangles, 2, 0, 1},
                                           ThreadCase{"quadsDirectLinear", Shape::Quadrilaterals, 1, 0, 0},
                                           ThreadCase{"collocationQuads", Shape::Quadrilaterals, 2, 1, 1},
                                           ThreadCase{"collocationTriangles", Shape::Triangles, 1, 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
