#include "PaginaParametrosTransp1D.h"

#include "ConstrutorForm.h"
#include "DBControls.h"
#include "DataSource.h"
#include "PlainButtons.h"
#include "SchemaColumns.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QVBoxLayout>

TPaginaParametrosTransp1D::TPaginaParametrosTransp1D(TJanelaModelo& j) : TPaginaModelo(j)
{
    QWidget* tab = aba("tabParametros");
    auto* lay = new QVBoxLayout(tab);
    TDataSource* src = janela.srcModelo();

    auto* simulacao = nomeado<QGroupBox>(tab, "grpSimulacao");
    simulacao->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Simulação")));
    auto* fs = new QFormLayout(simulacao);
    txtTempoInicial = campo(fs, src, "txtTempoInicial", col::MODTRANSP1D::MT1TEMPOINICIAL,
                            QT_TRANSLATE_NOOP("Corvane", "Instante Inicial (s)"));
    txtTempoFinal = campo(fs, src, "txtTempoFinal", col::MODTRANSP1D::MT1TEMPOFINAL,
                          QT_TRANSLATE_NOOP("Corvane", "Instante Final (s)"));
    txtPassoTempo = campo(fs, src, "txtPassoTempo", col::MODTRANSP1D::MT1INTERVALOTEMPO,
                          QT_TRANSLATE_NOOP("Corvane", "Passo de Tempo (s) "));
    lay->addWidget(simulacao);

    auto* resultados = nomeado<QGroupBox>(tab, "grpIntervalos");
    resultados->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Intervalo de Resultados")));
    auto* fr = new QFormLayout(resultados);
    txtIntEspacial = campo(fr, src, "txtIntEspacial", col::MODTRANSP1D::MT1INTTEMPORESULTTESP,
                           QT_TRANSLATE_NOOP("Corvane", "Espacial (s)"));
    txtIntTemporal = campo(fr, src, "txtIntTemporal", col::MODTRANSP1D::MT1INTTEMPORESULTTEMP,
                           QT_TRANSLATE_NOOP("Corvane", "Temporal (s)"));
    lay->addWidget(resultados);

    auto* sub = nomeado<QGroupBox>(tab, "grpSubDiretorio");
    sub->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Subdiretório de Resultados")));
    auto* fsub = new QVBoxLayout(sub);
    txtsubDiretorio = nomeado<TDBEditZv>(sub, "txtsubDiretorio");
    txtsubDiretorio->setMaxLength(100);
    txtsubDiretorio->setDataSource(src);
    txtsubDiretorio->setDataField(QString::fromLatin1(col::MODTRANSP1D::MT1DIRETORIO));
    fsub->addWidget(txtsubDiretorio);
    lay->addWidget(sub);

    auto* malha = nomeado<QGroupBox>(tab, "grpMalha");
    malha->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Malha")));
    auto* lm = new QVBoxLayout(malha);
    btnEditaMalha = botao(malha, "btnEditaMalha", "...", QT_TRANSLATE_NOOP("Corvane", "Altera a malha"), [this] {
        if (editaMalha)
            editaMalha();
    });
    lm->addWidget(btnEditaMalha);
    lay->addWidget(malha);
    lay->addStretch();
}
