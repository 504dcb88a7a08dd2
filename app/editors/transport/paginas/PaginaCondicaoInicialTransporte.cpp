#include "PaginasEntradaTransporte.h"
#include "TdmMQA.h"

#include "DataSource.h"

#include <QWidget>

TPaginaCondicaoInicialTransporte::TPaginaCondicaoInicialTransporte(TJanelaModelo& j)
    : TPaginaSubstancia(j, "tabCondicaoInicial", "tbcCondicaoInicial", false)
{
    MontaGrade(pagina_, new TDataSource(pagina_, &dados().sqlCondicaoInicial), "grdCondicaoInicial");
}
