#include "PaginasSed.h"

#include "ConstrutorForm.h"
#include "DBControls.h"
#include "DataSource.h"
#include "DelphiFormat.h"
#include "DialogoFronteiraSed.h"
#include "FronteiraSed.h"
#include "PaginaEstacoesSed.h"
#include "PaginaLimiteErosaoSed.h"
#include "PaginaNosNulosSed.h"
#include "PaginaParametrosSed.h"
#include "SchemaColumns.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFormLayout>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace C = col::MODELOSEDIMENTO;

TPaginaResultadosSed::TPaginaResultadosSed(TJanelaModelo& j) : TPaginaModelo(j)
{
    QWidget* p = aba("tabResultado");
    auto* lay = new QVBoxLayout(p);
    auto* f = new QFormLayout;
    txtPassoTempoResultado = campo(f, janela.srcModelo(), "txtPassoTempoResultado", C::MSDINTTEMPORESULTESP,
                                   QT_TRANSLATE_NOOP("Corvane", "Intervalo de Resultados Espaciais (s)"));
    txtTempoResultadoTemporal = campo(f, janela.srcModelo(), "txtTempoResultadoTemporal", C::MSDINTTEMPORESULTTEMP,
                                      QT_TRANSLATE_NOOP("Corvane", "Intervalo de Resultados Temporais (s)"));
    lay->addLayout(f);
    vieResult = nomeado<QTableWidget>(p, "vieResult");
    vieResult->setColumnCount(4);
    vieResult->setHorizontalHeaderLabels(
        {traduz(QT_TRANSLATE_NOOP("Corvane", "Segundos")), traduz(QT_TRANSLATE_NOOP("Corvane", "Horas")),
         traduz(QT_TRANSLATE_NOOP("Corvane", "Dias")), traduz(QT_TRANSLATE_NOOP("Corvane", "Data"))});
    vieResult->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vieResult->setSelectionBehavior(QAbstractItemView::SelectRows);
    vieResult->horizontalHeader()->setStretchLastSection(true);
    lay->addWidget(vieResult, 1);
}

void TPaginaResultadosSed::MostraTempos(const std::vector<double>& tempos, const QDateTime& dataInicial)
{
    vieResult->setRowCount(static_cast<int>(tempos.size()));
    for (int i = 0; i < static_cast<int>(tempos.size()); ++i) {
        const double t = tempos[static_cast<std::size_t>(i)];
        const QString textos[] = {FormatFloat(QStringLiteral("#0.0000"), t, FormatoPrograma()),
                                  FormatFloat(QStringLiteral("#0.0000"), t / 3600, FormatoPrograma()),
                                  FormatFloat(QStringLiteral("#0.0000"), t / 86400, FormatoPrograma()),
                                  dataInicial.isValid()
                                      ? QLocale().toString(dataInicial.addMSecs(qint64(t * 1000)), QLocale::ShortFormat)
                                      : QString()};
        for (int c = 0; c < 4; ++c)
            vieResult->setItem(i, c, new QTableWidgetItem(textos[c]));
    }
    if (!tempos.empty())
        vieResult->selectRow(0);
}

std::unique_ptr<TPaginaModelo> CriaPaginaFundoSed(TJanelaModelo& j)
{
    return std::make_unique<TPaginaFundoSed>(j);
}
std::unique_ptr<TPaginaModelo> CriaPaginaResultadosSed(TJanelaModelo& j)
{
    return std::make_unique<TPaginaResultadosSed>(j);
}
std::unique_ptr<TPaginaModelo> CriaPaginaParametrosSed(TJanelaModelo& j)
{
    return std::make_unique<TPaginaParametrosSed>(j);
}
std::unique_ptr<TPaginaModelo> CriaPaginaNosNulosSed(TJanelaModelo& j)
{
    return std::make_unique<TPaginaNosNulosSed>(j);
}
std::unique_ptr<TPaginaModelo> CriaPaginaLimiteErosaoSed(TJanelaModelo& j)
{
    return std::make_unique<TPaginaLimiteErosaoSed>(j);
}
std::unique_ptr<TPaginaModelo> CriaPaginaEstacoesSed(TJanelaModelo& j)
{
    return std::make_unique<TPaginaEstacoesSed>(j);
}
