/*
 * Turns environment variables into a fuzz run's settings and input lists, and owns the process's
 * scratch folder. An unset or empty variable leaves the caller's default, while an unusable value
 * throws, so a mistyped setting stops the run instead of quietly fuzzing something else. Variables
 * are read again on each call; only the scratch folder is kept between calls.
 */
#include "FuzzRun.h"

#include <QTemporaryDir>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>
#include <tuple>

namespace corvane::fuzz {

namespace {

namespace fs = std::filesystem;

// T comes from the fallback and sets the accepted range. from_chars has to consume the whole text:
// "12x" stops at the x and throws, as do "-1" for an unsigned T, a leading space and a number too
// large for T.
template <class T>
T wholeNumber(const char* variable, T fallback)
{
    const char* text = std::getenv(variable);
    if (!text || !*text)
        return fallback;
    const char* end = text + std::char_traits<char>::length(text);
    T value{};
    const auto [at, error] = std::from_chars(text, end, value);
    if (error != std::errc() || at != end)
        throw std::invalid_argument(std::string(variable) + "=\"" + text + "\" is not a whole number");
    return value;
}

} // namespace

FuzzRun fuzzRun(const fs::path& builtInCorpus, std::uint64_t seed, std::size_t iterations)
{
    FuzzRun run{builtInCorpus, wholeNumber("CORVANE_FUZZ_SEED", seed),
                wholeNumber("CORVANE_FUZZ_ITERATIONS", iterations)};
    // Only a folder named by the variable is checked here; a missing built-in one shows up in
    // corpusFiles.
    if (const char* corpus = std::getenv("CORVANE_FUZZ_CORPUS"); corpus && *corpus) {
        run.corpus = corpus;
        if (!fs::is_directory(run.corpus))
            throw std::invalid_argument("CORVANE_FUZZ_CORPUS=\"" + run.corpus.string() + "\" is not a folder");
    }
    return run;
}

std::vector<fs::path> corpusFiles(const fs::path& corpus, const std::string& folder)
{
    const fs::path dir = corpus / folder;
    if (!fs::is_directory(dir))
        throw std::invalid_argument("the corpus " + corpus.string() + " has no folder " + folder);
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.is_regular_file())
            files.push_back(entry.path());
    // Directory iteration has no specified order.
    std::sort(files.begin(), files.end());
    return files;
}

namespace {

// Goes one level down: dir/a is added with an empty folder, dir/kml/b with "kml", and anything
// deeper is ignored.
void addInputs(const fs::path& dir, std::vector<ExtraInput>& out)
{
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.is_regular_file()) {
            out.push_back({std::string(), entry.path()});
        } else if (entry.is_directory()) {
            for (const auto& inner : fs::directory_iterator(entry.path()))
                if (inner.is_regular_file())
                    out.push_back({entry.path().filename().string(), inner.path()});
        }
    }
}

} // namespace

std::vector<ExtraInput> extraInputs(const fs::path& shared)
{
    std::vector<fs::path> dirs;
    if (const char* extra = std::getenv("CORVANE_FUZZ_EXTRA"); extra && *extra) {
        const std::string list = extra;
        // min turns npos into the list's size, so the last piece also ends the loop. "a::b" gives
        // "a" at 0, an empty piece at 2 that is skipped, and "b" at 3; then at is 5, past the size
        // of 4.
        for (std::size_t at = 0; at <= list.size();) {
            const std::size_t end = std::min(list.find(':', at), list.size());
            const fs::path dir = list.substr(at, end - at);
            if (!dir.empty()) {
                if (!fs::is_directory(dir))
                    throw std::invalid_argument("CORVANE_FUZZ_EXTRA names \"" + dir.string() + "\", not a folder");
                dirs.push_back(dir);
            }
            at = end + 1;
        }
    }
    // With an error code a missing shared folder is simply left out. equivalent compares the
    // folders themselves, not their spelling, so a shared folder also named in the variable is not
    // read twice.
    std::error_code ec;
    if (!shared.empty() && fs::is_directory(shared, ec) &&
        std::none_of(dirs.begin(), dirs.end(), [&](const fs::path& d) { return fs::equivalent(d, shared, ec); }))
        dirs.push_back(shared);
    std::vector<ExtraInput> inputs;
    for (const fs::path& dir : dirs)
        addInputs(dir, inputs);
    std::sort(inputs.begin(), inputs.end(), [](const ExtraInput& a, const ExtraInput& b) {
        return std::tie(a.folder, a.file) < std::tie(b.folder, b.file);
    });
    return inputs;
}

std::string fileBytes(const fs::path& file)
{
    // Binary mode keeps line ends as stored. A file that cannot be opened gives an empty string,
    // not an exception.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

namespace {

// Created on first use and removed by its destructor at normal process exit, which is why both
// functions below go through this one object.
QTemporaryDir& scratchDir()
{
    static QTemporaryDir dir;
    return dir;
}

} // namespace

const std::filesystem::path& scratchFolder()
{
    // Converted once and kept, so the returned reference stays valid between calls.
    static const std::filesystem::path folder = scratchDir().path().toStdString();
    return folder;
}

void keepScratchFolder()
{
    scratchDir().setAutoRemove(false);
}

} // namespace corvane::fuzz
