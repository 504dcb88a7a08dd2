#include "PaginasEntradaTransporte.h"
#include "TdmMQA.h"

#include "DataSource.h"

#include <QWidget>

TPaginaAbsorcaoTransporte::TPaginaAbsorcaoTransporte(TJanelaModelo& j) : TPaginaTransporte(j)
{
    QWidget* pagina = aba("tabAbsorcao");
    MontaGrade(pagina, new TDataSource(pagina, &dados().sqlGrupoAbsorcao), "grdGrupoAbsorcao");
}
