#include "GraficoSerieMare.h"

#include "DatabaseError.h"
#include "DateTimeDays.h"
#include "DelphiFormat.h"
#include "Grapher.h"
#include "JetSql.h"

#include <QCoreApplication>
#include <QFile>

namespace {
QString txt(const char* s)
{
    return QCoreApplication::translate("Corvane", s);
}
} // namespace

void GraficoSerieMare(TformCorvane* janela, corvane::SqlDataset& serie, const QString& arquivo)
{
    TGrapher app;
    app.Connect();
    TFormZv::HourGlass(janela, true);
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        TFormZv::HourGlass(janela, false);
        throw corvane::ComponentError(txt("Não foi possível criar o arquivo %1.").arg(arquivo));
    }
    QByteArray texto;
    for (int r = 0; r < serie.RecordCount(); ++r) {
        const QVariant d = serie.valueAt(r, 1);
        const double t = corvane::daysFromDateTime(
            d.metaType().id() == QMetaType::QDateTime ? d.toDateTime() : corvane::parseSqlDateTime(d.toString()));
        texto += (FormatFloat("0.000000", t, FormatoPrograma()) + QLatin1Char(',') +
                  FormatFloat("#0.000000", serie.valueAt(r, 2).toDouble(), FormatoPrograma()) + QLatin1Char('\n'))
                     .toUtf8();
    }
    f.write(texto);
    f.close();
    app.setVisible(false);
    corvane::GraphDocument& doc = app.Documents().add(0);
    corvane::GraphGraph& graph = doc.Shapes().AddLinePlotGraph(arquivo, 1, 2);
    graph.set(QStringLiteral("Title.Text"), txt("Curva de Maré "));
    graph.axis(2).set(QStringLiteral("title.Text"), txt("Elevação (m)"));
    graph.axis(1).set(QStringLiteral("title.Text"), txt("Data"));
    TFormZv::HourGlass(janela, false);
    app.setVisible(true);
    doc.ViewFitToWindow();
}
