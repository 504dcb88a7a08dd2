#include "NetcdfTools.h"

#include "EntryPoints.h"
#include "TfrmImportaReanaliseVento.h"

namespace corvane {

void registerNetcdfTools()
{
    registerOneUseWindow("TfrmImportaReanaliseVento", [] { return new TfrmImportaReanaliseVento(); });
}

} // namespace corvane
