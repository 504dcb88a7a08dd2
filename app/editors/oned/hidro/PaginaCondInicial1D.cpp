#include "PaginaCondInicial1D.h"

#include "ConstrutorForm.h"
#include "DBControls.h"
#include "SchemaColumns.h"

#include <QVBoxLayout>

TPaginaCondInicial1D::TPaginaCondInicial1D(TJanelaModelo& j)
    : TPaginaEntradas(j),
      sqlCondInicial(detalhe(QStringLiteral("SELECT C.*, S.SE1NOME, S.SE1DISTANCIA FROM CONDINICPRADUN C INNER JOIN "
                                            "SECAO1D S ON S.SE1ID = C.SE1ID WHERE C.MH1ID = :MH1ID ORDER BY S.SE1NOME, "
                                            "S.SE1DISTANCIA"),
                             InvalidaQuando::PostEDelete))
{
    QWidget* tab = aba("tabCondicoesIniciais");
    auto* lay = new QVBoxLayout(tab);
    rgrTipoValorCI = radios(tab, janela.srcHidro(), "rgrTipoValorCI", col::KELVRA1D::MH1TIPOVALORCI,
                            QT_TRANSLATE_NOOP("Corvane", "Segundo valor"),
                            {traduz(QT_TRANSLATE_NOOP("Corvane", "Velocidade (m/s)")),
                             traduz(QT_TRANSLATE_NOOP("Corvane", "Vazão (m³/s)"))},
                            {QStringLiteral("0"), QStringLiteral("1")});
    rgrTipoValorCI->setColumns(2);
    lay->addWidget(rgrTipoValorCI);
    grdCondInicial = grade(tab, "grdCondInicial", fonte(tab, sqlCondInicial),
                           {coluna("SE1NOME", QT_TRANSLATE_NOOP("Corvane", "Seção")),
                            coluna("SE1DISTANCIA", QT_TRANSLATE_NOOP("Corvane", "Distância (m)")),
                            coluna(col::CONDINICPRADUN::CIHELEVACAO, QT_TRANSLATE_NOOP("Corvane", "Elevação (m)")),
                            coluna(col::CONDINICPRADUN::CIHVELOCIDADE, QT_TRANSLATE_NOOP("Corvane", "Velocidade/Vazão"))});
    btnImportaResultado = botao(tab, "btnImportaResultado", QT_TRANSLATE_NOOP("Corvane", "Resultado..."));
    btnImportaResultado->setProperty("ActionType", atChange);
    lay->addLayout(comBotoes(grdCondInicial, {btnImportaResultado}), 1);
}
