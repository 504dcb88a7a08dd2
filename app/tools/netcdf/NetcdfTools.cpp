#include "NetcdfTools.h"

#include "EntryPoints.h"
#include "TfrmExtraiElevHycom.h"
#include "TfrmImportaReanaliseVento.h"

namespace corvane {

void registerNetcdfTools()
{
    registerOneUseWindow("TfrmExtraiElevHycom", [] { return new TfrmExtraiElevHycom(); });
    registerOneUseWindow("TfrmImportaReanaliseVento", [] { return new TfrmImportaReanaliseVento(); });
}

} // namespace corvane
