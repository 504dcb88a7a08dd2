#include "ConvertTools.h"

#include "EntryPoints.h"
#include "TfrmConverteDadosVento.h"
#include "TfrmReduzBLN.h"

namespace corvane {

void registerConvertTools()
{
    registerOneUseWindow("TfrmConverteDadosVento", [] { return new TfrmConverteDadosVento(); });
    registerOneUseWindow("TfrmReduzBLN", [] { return new TfrmReduzBLN(); });
}

} // namespace corvane
