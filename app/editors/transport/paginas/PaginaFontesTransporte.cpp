#include "ConstrutorForm.h"
#include "PaginasEntradaTransporte.h"
#include "SchemaColumns.h"
#include "TdmMQA.h"

#include "DataSource.h"

#include <QWidget>

TPaginaFontesTransporte::TPaginaFontesTransporte(TJanelaModelo& j) : TPaginaSubstancia(j, "tabFonte", "tbcFonte", true)
{
    ColocaNaAba(abasDe("tabFonte"), 1);
    MontaGrade(aba("tabFontePermanente"), new TDataSource(pagina_, &dados().sqlFonte), "grdFontePermanente");
    MontaCampos(aba("tabFonteVariavel"), new TDataSource(pagina_, &dados().tblParamFonteTransp),
                {{"txtIntervaloTempoTE", col::PARAMFONTEMODTRANSP::PFTINTTEMPOFONTE,
                  QT_TRANSLATE_NOOP("Corvane", "Intervalo de tempo (s)")}});
    MontaGrade(aba("tabFonteVariavel"), new TDataSource(pagina_, &dados().sqlValorConcFonte), "grdValorConcFonte");
}
