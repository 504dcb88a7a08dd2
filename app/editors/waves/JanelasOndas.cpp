/*
 * Registers two functions under text names, each opening its own wave window and ignoring the
 * integer it is passed.
 */
#include "JanelasOndas.h"

#include "EntryPoints.h"
#include "TfrmGeracaoOndas.h"
#include "TfrmPropagOndas.h"

namespace corvane {

void registerWaveEntryPoints()
{
    registerEntryPoint(QStringLiteral("TfrmGeracaoOndas::Edita"), [](int) { TfrmGeracaoOndas::Edita(); });
    registerEntryPoint(QStringLiteral("TfrmPropagOndas::Edita"), [](int) { TfrmPropagOndas::Edita(); });
}

} // namespace corvane
