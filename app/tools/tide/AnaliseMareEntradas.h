// The main menu's entries of the tide analysis windows.
#pragma once

namespace corvane {

// Registers "TfrmAnaliseMare::Mostra" and "TfrmConstantesHarmonicas::Mostra".
void registerTideAnalysisEntryPoints();

} // namespace corvane
