// The file readers (client datasets, Surfer grids, .bln, .lvl, the map
// program's documents and worksheets) fed the
// crafted files of corpus/ and a fixed-seed series of their mutations. Each
// input must end in a clean read or the reader's documented error: never a
// crash, a sanitizer report, a leak or an allocation far beyond the input
// (the address space is capped; under AddressSanitizer its allocator limit
// does the same). A crash leaves its input in the working directory as
// "fuzz-input-<test>.<reader>". CORVANE_FUZZ_ITERATIONS runs a longer series,
// CORVANE_FUZZ_SEED another one, CORVANE_FUZZ_CORPUS reads another corpus
// folder of the same layout, and CORVANE_FUZZ_EXTRA folders of further
// crafted files (the shared reproducers beside the sources are read when
// they are there).
#include "AddressSpaceCap.h"
#include "FuzzRun.h"
#include "Mutator.h"
#include "ReaderFuzzing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <typeinfo>
#include <vector>

#ifdef CORVANE_ADDRESS_SANITIZER
// An allocation over 1 GiB is a reported error, as the capped address space is
// in the other builds (the environment's ASAN_OPTIONS add to these).
extern "C" const char* __asan_default_options()
{
    return "max_allocation_size_mb=1024:allocator_may_return_null=0";
}
#endif

using namespace corvane::fuzz;
namespace fs = std::filesystem;

namespace {

constexpr std::size_t kHeadroom = std::size_t(1) << 30;
constexpr std::size_t kMaxInput = 64 * 1024;

struct Seed {
    Reader reader;
    std::string name;
    std::string bytes;
};

// The run's corpus, seed and mutation count (FuzzRun.h).
FuzzRun run()
{
    return fuzzRun(FUZZ_CORPUS_DIR, 20260101, 4000);
}

std::vector<Seed> corpus()
{
    const fs::path dir = run().corpus;
    std::vector<Seed> seeds;
    for (Reader reader : kReaders)
        for (const fs::path& file : corpusFiles(dir, corpusFolder(reader)))
            seeds.push_back({reader, file.filename().string(), fileBytes(file)});
    return seeds;
}

// One scratch file per test and reader, so tests run side by side never share one.
std::string scratchFile(Reader reader)
{
    const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    return (scratchFolder() / ("fuzz-input-" + test + "." + corpusFolder(reader))).string();
}

// Runs one input; an escaping exception is a failure naming the input.
void check(const Seed& seed, const std::string& bytes, const std::string& what)
{
    try {
        readInput(seed.reader, bytes, scratchFile(seed.reader));
    } catch (const std::exception& e) {
        keepScratchFolder();
        ADD_FAILURE() << what << " of " << corpusFolder(seed.reader) << "/" << seed.name << ": " << typeid(e).name()
                      << ": " << e.what() << " (input kept in " << scratchFile(seed.reader) << ")";
        throw;
    }
}

TEST(ReaderFuzz, CorpusHoldsSeedsForEveryReader)
{
    const std::vector<Seed> seeds = corpus();
    for (Reader reader : kReaders)
        EXPECT_TRUE(std::any_of(seeds.begin(), seeds.end(), [&](const Seed& s) { return s.reader == reader; }))
            << corpusFolder(reader);
}

// One environment variable set for a scope, and put back afterwards.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value) : name_(name)
    {
        if (const char* old = std::getenv(name))
            old_ = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedVariable()
    {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

// A longer or another series runs without editing the test: the corpus
// folder and the seed come from the environment, and a value the run cannot
// use stops it with the variable's name rather than running another series.
TEST(ReaderFuzz, TheCorpusFolderAndTheSeedComeFromTheEnvironment)
{
    const fs::path other = fs::temp_directory_path() / ("corvane-fuzz-corpus-" + std::to_string(::getpid()));
    for (Reader reader : kReaders) {
        fs::create_directories(other / corpusFolder(reader));
        std::ofstream(other / corpusFolder(reader) / "only.bin") << corpusFolder(reader);
    }
    {
        ScopedVariable corpusVariable("CORVANE_FUZZ_CORPUS", other.string());
        ScopedVariable seedVariable("CORVANE_FUZZ_SEED", "7");
        std::vector<std::string> read, expected;
        for (const Seed& s : corpus())
            read.push_back(std::string(corpusFolder(s.reader)) + "/" + s.name + "=" + s.bytes);
        for (Reader reader : kReaders)
            expected.push_back(std::string(corpusFolder(reader)) + "/only.bin=" + corpusFolder(reader));
        EXPECT_EQ(read, expected);
        EXPECT_EQ(run().seed, 7u);
        EXPECT_EQ(run().iterations, 4000u);
        fs::remove_all(other / "lvl");
        EXPECT_THROW(corpus(), std::invalid_argument);
    }
    fs::remove_all(other);
    EXPECT_EQ(run().corpus, fs::path(FUZZ_CORPUS_DIR));
    const struct {
        const char* variable;
        const char* value;
    } refused[] = {
        {"CORVANE_FUZZ_SEED", "12x"},
        {"CORVANE_FUZZ_SEED", "-1"},
        {"CORVANE_FUZZ_ITERATIONS", "many"},
        {"CORVANE_FUZZ_CORPUS", "/no/such/corpus"},
        {"CORVANE_FUZZ_EXTRA", "/no/such/folder"},
    };
    // Extra inputs: a loose file for every reader, one in a reader's folder
    // for that reader; the shared folder is read once even when named again.
    const fs::path extra = fs::temp_directory_path() / ("corvane-fuzz-extra-" + std::to_string(::getpid()));
    fs::create_directories(extra / "grid");
    std::ofstream(extra / "solto.bin") << "x";
    std::ofstream(extra / "grid" / "grade.grd") << "DSAA";
    {
        ScopedVariable extraVariable("CORVANE_FUZZ_EXTRA", extra.string() + ":" + extra.string() + "/grid");
        std::vector<std::string> read;
        for (const ExtraInput& in : extraInputs(extra))
            read.push_back(in.folder + "|" + in.file.filename().string());
        EXPECT_EQ(read, (std::vector<std::string>{"|grade.grd", "|solto.bin", "grid|grade.grd"}));
    }
    {
        ScopedVariable noExtra("CORVANE_FUZZ_EXTRA", "");
        EXPECT_EQ(extraInputs(extra / "none").size(), 0u);
        EXPECT_EQ(extraInputs(extra).size(), 2u);
    }
    fs::remove_all(extra);
    for (const auto& r : refused) {
        ScopedVariable v(r.variable, r.value);
        try {
            (void)run();
            (void)extraInputs({});
            ADD_FAILURE() << r.variable << "=" << r.value << " was taken";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(r.variable), std::string::npos) << e.what();
        }
    }
}

TEST(ReaderFuzz, EveryCraftedFileEndsInACleanReadOrTheReadersError)
{
    const std::vector<Seed> seeds = corpus();
    const std::vector<ExtraInput> extra = extraInputs(FUZZ_SHARED_REPRO_DIR);
    AddressSpaceCap cap(kHeadroom);
    for (const Seed& seed : seeds)
        check(seed, seed.bytes, "the file");
    for (const ExtraInput& in : extra) {
        const std::string bytes = fileBytes(in.file);
        for (Reader reader : kReaders)
            if (in.folder.empty() || in.folder == corpusFolder(reader))
                check({reader, in.file.filename().string(), bytes}, bytes, "the extra file " + in.file.string());
    }
}

TEST(ReaderFuzz, MutatedFilesEndInACleanReadOrTheReadersError)
{
    const std::vector<Seed> seeds = corpus();
    ASSERT_FALSE(seeds.empty());
    const FuzzRun r = run();
    Mutator mutator(r.seed);
    AddressSpaceCap cap(kHeadroom);
    for (std::size_t k = 0; k < r.iterations; ++k) {
        const Seed& seed = seeds[k % seeds.size()];
        check(seed, mutator.mutate(seed.bytes, kMaxInput),
              "mutation " + std::to_string(k) + " of seed " + std::to_string(r.seed));
    }
}

} // namespace
