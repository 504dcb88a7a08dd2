#include "ConstrutorForm.h"
#include "PaginasEntradaTransporte.h"
#include "SchemaColumns.h"
#include "TdmMQA.h"

#include "DataSource.h"

#include <QWidget>

namespace c = col::MODELOTRANSPORTE2DH;

TPaginaFronteirasTransporte::TPaginaFronteirasTransporte(TJanelaModelo& j)
    : TPaginaSubstancia(j, "tabFronteira", "tbcFronteira", false)
{
    ColocaNaAba(abasDe("tabFronteira"), 1);
    TDataSource* s = janela.srcModelo();
    MontaCampos(aba("tabFronteiraTerra"), s,
                {{"txtIntTempoFrontTerra", c::MT2INTTEMPOCONCFRONTTERRA,
                  QT_TRANSLATE_NOOP("Corvane", "Intervalo de tempo (s)")}});
    MontaGrade(aba("tabFronteiraTerra"), new TDataSource(pagina_, &dados().sqlCondFronteiraTerra), "grdFronteiraTerra");
    MontaCampos(
        aba("tabFronteiraAberta"), s,
        {{"txtIntervalodeTempoFA", c::MT2INTTEMPOFLUXOFTABERTA, QT_TRANSLATE_NOOP("Corvane", "Salinidade (s)")},
         {"txtIntervalodeTempoFATemp", c::MT2INTTEMPOFLUXOTEMPFTABERTA,
          QT_TRANSLATE_NOOP("Corvane", "Temperatura (s)")},
         {"txtIntervalodeTempoFAAmonia", c::MT2INTTEMPOFLUXOAMONIAFTABERTA, QT_TRANSLATE_NOOP("Corvane", "Amônio (s)")},
         {"txtIntervalodeTempoFAZooplancton", c::MT2INTTEMPOFLUXOZOOFTABERTA,
          QT_TRANSLATE_NOOP("Corvane", "Zooplâncton (s)")},
         {"txtIntervalodeTempoFANitrato", c::MT2INTTEMPOFLUXONITRATOFTABERTA,
          QT_TRANSLATE_NOOP("Corvane", "Nitrato (s)")},
         {"txtIntervalodeTempoFANitOrg", c::MT2INTTEMPOFLUXONITORGFTABERTA,
          QT_TRANSLATE_NOOP("Corvane", "Nitrogênio orgânico (s)")},
         {"txtIntervalodeTempoFAFosfInorg", c::MT2INTTEMPOFLUXOFOSINORFTABERTA,
          QT_TRANSLATE_NOOP("Corvane", "Fósforo inorgânico (s)")},
         {"txtIntervalodeTempoFAFosfOrg", c::MT2INTTEMPOFLUXOFOSFORGFTABERTA,
          QT_TRANSLATE_NOOP("Corvane", "Fósforo orgânico (s)")},
         {"txtIntervalodeTempoFAOD", c::MT2INTTEMPOFLUXOODFTABERTA, QT_TRANSLATE_NOOP("Corvane", "OD (s)")},
         {"txtIntervalodeTempoFADBO", c::MT2INTTEMPOFLUXODBOFTABERTA, QT_TRANSLATE_NOOP("Corvane", "DBO (s)")}});
    MontaGrade(aba("tabFronteiraAberta"), new TDataSource(pagina_, &dados().sqlCondFronteiraAberta),
               "grdFronteiraAberta");
}
