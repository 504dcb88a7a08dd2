#include "JanelasOndas.h"

#include "EntryPoints.h"
#include "TfrmGeracaoOndas.h"

namespace corvane {

void registerWaveEntryPoints()
{
    registerEntryPoint(QStringLiteral("TfrmGeracaoOndas::Edita"), [](int) { TfrmGeracaoOndas::Edita(); });
}

} // namespace corvane
