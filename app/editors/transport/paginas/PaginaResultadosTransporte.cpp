#include "PaginasEntradaTransporte.h"
#include "SchemaColumns.h"

namespace c = col::MODELOTRANSPORTE2DH;

TPaginaResultadosTransporte::TPaginaResultadosTransporte(TJanelaModelo& j) : TPaginaTransporte(j)
{
    MontaCampos(aba("tabResultados"), janela.srcModelo(),
                {{"txtPassoTempoResultado", c::MT2INTTEMPORESULTESP,
                  QT_TRANSLATE_NOOP("Corvane", "Intervalo dos resultados espaciais (s)")},
                 {"txtTempoResultadoTemporal", c::MT2INTTEMPORESULTTEMP,
                  QT_TRANSLATE_NOOP("Corvane", "Intervalo dos resultados temporais (s)")}});
}
