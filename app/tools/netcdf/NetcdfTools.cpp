/*
 * Ties three window names to functions that build a new window when called, so registering them
 * constructs no window.
 */
#include "NetcdfTools.h"

#include "EntryPoints.h"
#include "TfrmExtraiDadosFES.h"
#include "TfrmExtraiElevHycom.h"
#include "TfrmImportaReanaliseVento.h"

namespace corvane {

void registerNetcdfTools()
{
    registerOneUseWindow("TfrmExtraiDadosFES", [] { return new TfrmExtraiDadosFES(); });
    registerOneUseWindow("TfrmExtraiElevHycom", [] { return new TfrmExtraiElevHycom(); });
    registerOneUseWindow("TfrmImportaReanaliseVento", [] { return new TfrmImportaReanaliseVento(); });
}

} // namespace corvane
