#include "ConstrutorForm.h"
#include "PaginasEntradaTransporte.h"
#include "SchemaColumns.h"
#include "TdmMQA.h"

#include "DataSource.h"

#include <QWidget>

namespace c = col::MODELOTRANSPORTE2DH;

TPaginaSedimentosFinos::TPaginaSedimentosFinos(TJanelaModelo& j) : TPaginaTransporte(j)
{
    ColocaNaAba(abasDe("tabSedimentosFinos"), 1);
    MontaCampos(aba("tabParametrosFundo"), janela.srcModelo(),
                {{"txtMassaEspecifica", c::MT2MASSAESPECIFICASEDIMENTO,
                  QT_TRANSLATE_NOOP("Corvane", "Massa específica do sedimento (kg/m³)")},
                 {"txtTensaoCriticaDeposicao", c::MT2TENSAOCRITICADEPOSICAO,
                  QT_TRANSLATE_NOOP("Corvane", "Tensão crítica de deposição (N/m²)")},
                 {"txtVelocidadeErosao", c::MT2VELEROSAO, QT_TRANSLATE_NOOP("Corvane", "Velocidade de erosão")},
                 {"txtMassaEspAgua", c::MT2MASSAESPAGUA, QT_TRANSLATE_NOOP("Corvane", "Massa específica da água")},
                 {"txtNumeroPrandtl", c::MT2NUMEROPRANDTL, QT_TRANSLATE_NOOP("Corvane", "Número de Prandtl")}});
    QWidget* leito = aba("tabLeito");
    MontaGrade(leito, new TDataSource(leito, &dados().sqlRegiao), "grdRegiao");
    MontaGrade(leito, new TDataSource(leito, &dados().sqlEstratos), "grdEstratos");
}
