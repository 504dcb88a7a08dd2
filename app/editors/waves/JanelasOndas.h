// The wave-model windows as the program registers them at start-up.
#pragma once

namespace corvane {

// The main menu's "TfrmGeracaoOndas::Edita" and "TfrmPropagOndas::Edita".
void registerWaveEntryPoints();

} // namespace corvane
