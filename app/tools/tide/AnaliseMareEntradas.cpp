/*
 * Registers the two tide windows by name, each with a callback that runs its static Mostra and
 * ignores the integer it receives.
 */
#include "AnaliseMareEntradas.h"

#include "EntryPoints.h"
#include "TfrmAnaliseMare.h"
#include "TfrmConstantesHarmonicas.h"

namespace corvane {

void registerTideAnalysisEntryPoints()
{
    registerEntryPoint(QStringLiteral("TfrmAnaliseMare::Mostra"), [](int) { TfrmAnaliseMare::Mostra(); });
    registerEntryPoint(QStringLiteral("TfrmConstantesHarmonicas::Mostra"),
                       [](int) { TfrmConstantesHarmonicas::Mostra(); });
}

} // namespace corvane
