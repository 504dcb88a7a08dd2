// Diagnostic lines on numbered units: unit N is the file "fort.N" in the
// working folder, created on the first line written and appended to after.
// Lines from all threads go through one mutex.
#pragma once

#include <string>

namespace corvane::transport {

void writeUnitLine(int unit, const std::string& line);

} // namespace corvane::transport
