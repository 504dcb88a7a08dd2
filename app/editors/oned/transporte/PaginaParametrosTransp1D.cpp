#include "PaginaParametrosTransp1D.h"

#include "ConstrutorForm.h"
#include "DBControls.h"
#include "DBLookupCombo.h"
#include "DataSource.h"
#include "PlainButtons.h"
#include "SchemaColumns.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QVBoxLayout>

TPaginaParametrosTransp1D::TPaginaParametrosTransp1D(TJanelaModelo& j)
    : TPaginaModelo(j),
      sqlKelvra(detalhe(QStringLiteral("SELECT MH1ID, MH1TITULO, MH1TEMPOINICIAL, MH1TEMPOFINAL, MH1PASSOTEMPO, "
                                       "MH1INTTEMPORESULT, PRADUNIRETORIO, MH1ESTADOEXECUCAO, M1DID, "
                                       "PRADUNATAINICIALMODELO FROM KELVRA1D WHERE M1DID = :M1DID ORDER BY MH1TITULO"),
                        InvalidaQuando::Nunca))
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

    auto* hidro = nomeado<QGroupBox>(tab, "grpHidro");
    hidro->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Modelo Hidrodinâmico")));
    auto* fh = new QFormLayout(hidro);
    cmbMDHID = nomeado<TDBLookupComboBoxZv>(hidro, "cmbMDHID");
    auto* fonteKelvra = new TDataSource(hidro);
    fonteKelvra->setDataSet(&sqlKelvra);
    cmbMDHID->setListSource(fonteKelvra);
    cmbMDHID->setKeyField(QStringLiteral("MH1ID"));
    cmbMDHID->setListField(QStringLiteral("MH1TITULO"));
    cmbMDHID->setDataSource(src);
    cmbMDHID->setDataField(QString::fromLatin1(col::MODTRANSP1D::MH1ID));
    fh->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Título do Modelo")), cmbMDHID);
    chkCiclo = nomeado<TDBCheckBoxZv>(hidro, "chkCiclo");
    chkCiclo->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Ciclo")));
    chkCiclo->setDataSource(src);
    chkCiclo->setDataField(QString::fromLatin1(col::MODTRANSP1D::MT1CICLOVELOCIDADE));
    fh->addRow(chkCiclo);
    lay->addWidget(hidro);
    lay->addStretch();
}
