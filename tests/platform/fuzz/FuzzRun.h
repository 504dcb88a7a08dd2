// What one run of a fuzz test reads, each with the test's own default:
// CORVANE_FUZZ_CORPUS, a corpus folder of the built-in corpus's layout (one
// folder per reader or importer) in place of it; CORVANE_FUZZ_SEED, the
// mutation seed; CORVANE_FUZZ_ITERATIONS, the number of mutations;
// CORVANE_FUZZ_EXTRA, folders of further crafted inputs read besides the
// corpus (below). So a longer or another series runs without editing the
// tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace corvane::fuzz {

struct FuzzRun {
    std::filesystem::path corpus;
    std::uint64_t seed = 0;
    std::size_t iterations = 0;
};

// The run from the environment, or the defaults given. Throws
// std::invalid_argument naming the variable for a seed or count that is not
// a whole number, or a corpus folder that does not exist.
FuzzRun fuzzRun(const std::filesystem::path& builtInCorpus, std::uint64_t seed, std::size_t iterations);

// The files of one reader's or importer's folder of the corpus, sorted by
// name (the same series on every machine). Throws std::invalid_argument
// naming a folder the corpus lacks.
std::vector<std::filesystem::path> corpusFiles(const std::filesystem::path& corpus, const std::string& folder);

// The bytes of a file.
std::string fileBytes(const std::filesystem::path& file);

// A crafted input from outside the corpus: a file at the top of an extra
// folder goes to every reader or importer (`folder` empty), one in a
// subfolder to the one whose corpus folder has that name.
struct ExtraInput {
    std::string folder;
    std::filesystem::path file;
};

// The inputs of the folders of CORVANE_FUZZ_EXTRA (separated by ':') and of
// `shared` when that folder exists (the reproducers kept beside the
// sources), sorted by folder and name. Throws std::invalid_argument naming
// the variable for a folder that does not exist.
std::vector<ExtraInput> extraInputs(const std::filesystem::path& shared);

// The test process's own folder for the inputs it writes, under the system's
// temporary folder: removed when the process ends, unless keepScratchFolder
// was called (an input that failed stays there to be run again).
const std::filesystem::path& scratchFolder();
void keepScratchFolder();

} // namespace corvane::fuzz
