#include "PaginaParametros.h"

#include "DBControls.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>

namespace {

QString traduz(const char* s)
{
    return QCoreApplication::translate("Corvane", s);
}

template <class Controle>
Controle* campo(QFormLayout* lay, TDataSource* src, const char* nome, const char* coluna, const char* rotulo)
{
    auto* c = new Controle(lay->parentWidget());
    c->setObjectName(QString::fromLatin1(nome));
    c->setDataSource(src);
    c->setDataField(QString::fromLatin1(coluna));
    lay->addRow(traduz(rotulo), c);
    return c;
}

} // namespace

TPaginaParametros::TPaginaParametros(TJanelaHidro& j) : TPaginaHidro(j)
{
    tabParametros = janela.pagina(QStringLiteral("tabParametros"));
    TDataSource* src = janela.srcHidro();
    auto* lay = new QHBoxLayout(tabParametros);

    auto* tempos = new QGroupBox(traduz(QT_TRANSLATE_NOOP("Corvane", "Tempos de Simulação")), tabParametros);
    auto* ft = new QFormLayout(tempos);
    txtTempoInicial = campo<TDBEditZv>(ft, src, "txtTempoInicial", "MDHTEMPOINICIALSIMULACAO",
                                       QT_TRANSLATE_NOOP("Corvane", "Tempo inicial (s)"));
    txtTempoFinal = campo<TDBEditZv>(ft, src, "txtTempoFinal", "MDHTEMPOFINALSIMULACAO",
                                     QT_TRANSLATE_NOOP("Corvane", "Tempo final (s)"));
    txtPassoTempo = campo<TDBEditZv>(ft, src, "txtPassoTempo", "MDHPASSOTEMPOSIMULACAO",
                                     QT_TRANSLATE_NOOP("Corvane", "Passo de tempo (s)"));
    txtDataInicialModelo = campo<TDBDateEditZv>(ft, src, "txtDataInicialModelo", "MDHDATAINICIALMODELO",
                                                QT_TRANSLATE_NOOP("Corvane", "Data inicial"));
    lay->addWidget(tempos);

    auto* result = new QGroupBox(traduz(QT_TRANSLATE_NOOP("Corvane", "Resultados")), tabParametros);
    auto* fr = new QFormLayout(result);
    txtsubDiretorio =
        campo<TDBEditZv>(fr, src, "txtsubDiretorio", "MDHDIRETORIO", QT_TRANSLATE_NOOP("Corvane", "Subdiretório"));
    txtIntTempoResultEsp = campo<TDBEditZv>(fr, src, "txtIntTempoResultEsp", "MDHINTTEMPORESULTESP",
                                            QT_TRANSLATE_NOOP("Corvane", "Intervalo dos mapas (s)"));
    txtIntTempoResultTemp = campo<TDBEditZv>(fr, src, "txtIntTempoResultTemp", "MDHINTTEMPORESULTTEMP",
                                             QT_TRANSLATE_NOOP("Corvane", "Intervalo das estações (s)"));
    txtNumPontosVertical = campo<TDBEditZv>(fr, src, "txtNumPontosVertical", "MDHNUMPONTOSVERTICAL",
                                            QT_TRANSLATE_NOOP("Corvane", "Pontos na vertical"));
    lay->addWidget(result);
    lay->addStretch(1);
}

std::unique_ptr<TPaginaHidro> CriaPaginaParametros(TJanelaHidro& janela)
{
    return std::make_unique<TPaginaParametros>(janela);
}
