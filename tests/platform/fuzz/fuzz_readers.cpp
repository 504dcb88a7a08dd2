// libFuzzer target of the file readers (clang, -DCORVANE_LIBFUZZER=ON):
//   fuzz_readers -max_len=65536 work-corpus/ tests/platform/fuzz/corpus/*
// Every input goes to every reader, so the seeds of any reader serve as
// they are; each reader refuses the others' files by their first bytes.
#include "ReaderFuzzing.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace corvane::fuzz;
    static const std::string scratch = "/tmp/corvane-fuzz-" + std::to_string(::getpid()) + ".";
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    for (Reader reader : kReaders)
        readInput(reader, bytes, scratch + corpusFolder(reader));
    return 0;
}
