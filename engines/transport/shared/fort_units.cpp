/*
 * Appends one line to a numbered unit's file, opening and closing it within a process-wide lock.
 */
#include "fort_units.h"

#include <cstdio>
#include <mutex>

namespace corvane::transport {

namespace {
std::mutex g_unitMutex;
}

void writeUnitLine(int unit, const std::string& line)
{
    const std::lock_guard<std::mutex> lock(g_unitMutex);
    const std::string name = "fort." + std::to_string(unit);
    // If the file cannot be opened, the line is dropped and the caller is not told.
    if (FILE* f = std::fopen(name.c_str(), "a")) {
        std::fputs(line.c_str(), f);
        std::fputc('\n', f);
        std::fclose(f);
    }
}

} // namespace corvane::transport
