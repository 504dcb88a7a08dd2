// The isoline map of the result page. Not drawn yet: the button does
// nothing.
#include "TfrmModTransporte1D.h"

void TfrmModTransporte1D::btnsurferConcentracaoClick()
{
}
