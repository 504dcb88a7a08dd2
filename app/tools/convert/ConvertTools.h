// Registers the converter windows with the tools menu at start-up.
#pragma once

namespace corvane {

void registerConvertTools();

} // namespace corvane
