#include "FuzzRun.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

namespace corvane::fuzz {

namespace {

namespace fs = std::filesystem;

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
    std::sort(files.begin(), files.end());
    return files;
}

std::string fileBytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace corvane::fuzz
