#include "PaginasEntradaTransporte.h"
#include "TdmMQA.h"

#include "DataSource.h"

#include <QWidget>

TPaginaCondicoesInternasTransporte::TPaginaCondicoesInternasTransporte(TJanelaModelo& j)
    : TPaginaSubstancia(j, "tabCondicaoInterna", "tbcCondicaoInterna", true)
{
    MontaGrade(pagina_, new TDataSource(pagina_, &dados().sqlNosRecirc), "grdCondInterna");
}
