#include "ConstrutorForm.h"
#include "PaginasEntradaTransporte.h"
#include "SchemaColumns.h"
#include "TdmMQA.h"

#include "DataSource.h"

#include <QWidget>

namespace c = col::INFILTRACAOMT;

TPaginaInfiltracaoTransporte::TPaginaInfiltracaoTransporte(TJanelaModelo& j)
    : TPaginaSubstancia(j, "tabFluxo", "tbcInfiltracao", true)
{
    ColocaNaAba(abasDe("tabFluxo"), 1);
    auto* fonte = new TDataSource(pagina_, &dados().sqlInfiltracao);
    MontaCampos(aba("tabFluxoGeral"), fonte,
                {{"txtIntTempo", c::INFINTTEMPOGERAL, QT_TRANSLATE_NOOP("Corvane", "Intervalo de tempo (s)")},
                 {"txtIntervaloTempo", c::INFINTTEMPOGERAL,
                  QT_TRANSLATE_NOOP("Corvane", "Intervalo de tempo das estações (s)")},
                 {"txtPotencia", c::INFPOTENCIA, QT_TRANSLATE_NOOP("Corvane", "Potência")},
                 {"txtPotenciaVariavel", c::INFPOTENCIA, QT_TRANSLATE_NOOP("Corvane", "Potência das estações")}});
    MontaGrade(aba("tabFluxoEsp"), nullptr, "grdEstacaoPermEsp");
}
