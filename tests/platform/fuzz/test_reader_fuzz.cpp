// The file readers (client datasets, Surfer grids, .bln, .lvl) fed the
// crafted files of corpus/ and a fixed-seed series of their mutations. Each
// input must end in a clean read or the reader's documented error: never a
// crash, a sanitizer report, a leak or an allocation far beyond the input
// (the address space is capped; under AddressSanitizer its allocator limit
// does the same). A crash leaves its input in the working directory as
// "fuzz-input-<test>.<reader>". CORVANE_FUZZ_ITERATIONS runs a longer series.
#include "AddressSpaceCap.h"
#include "Mutator.h"
#include "ReaderFuzzing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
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

std::vector<Seed> corpus()
{
    std::vector<Seed> seeds;
    for (Reader reader : kReaders) {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(fs::path(FUZZ_CORPUS_DIR) / corpusFolder(reader)))
            if (entry.is_regular_file())
                files.push_back(entry.path());
        std::sort(files.begin(), files.end()); // the same series on every machine
        for (const fs::path& file : files) {
            std::ifstream in(file, std::ios::binary);
            seeds.push_back({reader,
                             file.filename().string(),
                             {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}});
        }
    }
    return seeds;
}

// One scratch file per test and reader, so tests run side by side never share one.
std::string scratchFile(Reader reader)
{
    const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    return (fs::current_path() / ("fuzz-input-" + test + "." + corpusFolder(reader))).string();
}

// Runs one input; an escaping exception is a failure naming the input.
void check(const Seed& seed, const std::string& bytes, const std::string& what)
{
    try {
        readInput(seed.reader, bytes, scratchFile(seed.reader));
    } catch (const std::exception& e) {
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

TEST(ReaderFuzz, EveryCraftedFileEndsInACleanReadOrTheReadersError)
{
    const std::vector<Seed> seeds = corpus();
    AddressSpaceCap cap(kHeadroom);
    for (const Seed& seed : seeds)
        check(seed, seed.bytes, "the file");
}

TEST(ReaderFuzz, MutatedFilesEndInACleanReadOrTheReadersError)
{
    const std::vector<Seed> seeds = corpus();
    ASSERT_FALSE(seeds.empty());
    std::size_t iterations = 4000;
    if (const char* n = std::getenv("CORVANE_FUZZ_ITERATIONS"))
        iterations = std::strtoull(n, nullptr, 10);
    Mutator mutator(20260101);
    AddressSpaceCap cap(kHeadroom);
    for (std::size_t k = 0; k < iterations; ++k) {
        const Seed& seed = seeds[k % seeds.size()];
        check(seed, mutator.mutate(seed.bytes, kMaxInput), "mutation " + std::to_string(k));
    }
}

} // namespace
