#include "EntryPoints.h"
#include "TAppControl.h"
#include "TfrmModeloEuleriano.h"

namespace corvane {

void registerTransportEditor()
{
    if (AppControl) {
        AppControl->RegisterFormClass(QStringLiteral("TfrmModeloEuleriano"), [] { return new TfrmModeloEuleriano(); });
        AppControl->RegisterFormClass(QStringLiteral("TfrmModelotransporte2dh"),
                                      [] { return new TfrmModelotransporte2dh(); });
    }
    registerEntryPoint(QStringLiteral("TfrmModeloEuleriano::Edita"),
                       [](int tipo) { TfrmModeloEuleriano::Edita(tipo); });
}

} // namespace corvane
