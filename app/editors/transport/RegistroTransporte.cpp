/*
 * Registers the transport editor under a name, with a callback taking the type.
 */
#include "EntryPoints.h"
#include "TfrmModeloEuleriano.h"

namespace corvane {

void registerTransportEditor()
{
    registerEntryPoint(QStringLiteral("TfrmModeloEuleriano::Edita"),
                       [](int tipo) { TfrmModeloEuleriano::Edita(tipo); });
}

} // namespace corvane
