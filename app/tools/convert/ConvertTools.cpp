/*
 * Ties each converter window's class name to a function that creates it, so that the window can be
 * opened by name.
 */
#include "ConvertTools.h"

#include "EntryPoints.h"
#include "TfrmCds2Txt.h"
#include "TfrmCombinaResultadoEstacoes.h"
#include "TfrmConverteDadosVento.h"
#include "TfrmExtraiValFrontDeResult.h"
#include "TfrmFiltroDeThompson.h"
#include "TfrmReduzBLN.h"

namespace corvane {

void registerConvertTools()
{
    // Registering builds no window; each lambda creates a new one when it is called. The string is
    // the lookup key and must match the name used to open the window.
    registerOneUseWindow("TfrmCds2Txt", [] { return new TfrmCds2Txt(); });
    registerOneUseWindow("TfrmCombinaResultadoEstacoes", [] { return new TfrmCombinaResultadoEstacoes(); });
    registerOneUseWindow("TfrmConverteDadosVento", [] { return new TfrmConverteDadosVento(); });
    registerOneUseWindow("TfrmExtraiValFrontDeResult", [] { return new TfrmExtraiValFrontDeResult(); });
    registerOneUseWindow("TfrmFiltroDeThompson", [] { return new TfrmFiltroDeThompson(); });
    registerOneUseWindow("TfrmReduzBLN", [] { return new TfrmReduzBLN(); });
}

} // namespace corvane
