// Registers the netCDF data tools' windows with the main menu at start-up.
#pragma once

namespace corvane {

void registerNetcdfTools();

} // namespace corvane
