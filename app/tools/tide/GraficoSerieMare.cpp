/*
 * Writes a tide series to a text file, one time and level per line, and has Grapher draw that file
 * as a line graph. Both GraficoSerieMare overloads hand desenhaSerie a function that writes the
 * file; it runs first, because the graph is built from the finished file. The hourglass goes on
 * before the writing and stays on into DesenhaGraficoMare, which takes it off whether the drawing
 * succeeds or fails.
 */
#include "GraficoSerieMare.h"

#include "DatabaseError.h"
#include "DateTimeDays.h"
#include "DelphiFormat.h"
#include "FormZv.h"
#include "GraphDocument.h"
#include "GraphShapes.h"
#include "Grapher.h"
#include "SqlDataset.h"
#include "formCorvane.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <functional>

namespace {

QString txt(const char* text)
{
    return QCoreApplication::translate("Corvane", text);
}

// One line per value; the program's decimal point keeps the two columns
// apart whatever the user's decimal separator.
QString linha(double tempo, double valor)
{
    // Six decimals of a day are steps of 0.0864 s, so times one second apart stay distinct.
    const TFormatSettings& ponto = FormatoPrograma();
    return FormatFloat(QStringLiteral("0.000000"), tempo, ponto) + QLatin1Char(',') +
           FormatFloat(QStringLiteral("#0.000000"), valor, ponto) + QLatin1Char('\n');
}

// Asks `texto` for rows 0 to linhas - 1 in turn. The result of each write is not tested, because
// QSaveFile remembers a write error and commit then fails. Until commit succeeds, an earlier file
// of that name is left as it was.
void gravaSerie(const QString& arquivo, int linhas, const std::function<QString(int)>& texto)
{
    QSaveFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly))
        throw corvane::ComponentError(Format(txt("Não foi possível criar o arquivo %s."), {arquivo}));
    for (int i = 0; i < linhas; ++i)
        f.write(texto(i).toUtf8());
    if (!f.commit())
        throw corvane::ComponentError(Format(txt("Não foi possível criar o arquivo %s."), {arquivo}));
}

// The connection comes before the hourglass, so a failure to connect leaves the cursor untouched.
void desenhaSerie(TformCorvane* janela, const QString& arquivo, const std::function<void()>& grava)
{
    TGrapher app;
    app.Connect();
    TFormZv::HourGlass(janela, true);
    try {
        grava();
    } catch (...) {
        // DesenhaGraficoMare is not reached when the writing fails, so the hourglass must come off
        // here before the error goes on.
        TFormZv::HourGlass(janela, false);
        throw;
    }
    TOpcoesGraficoMare o;
    o.tituloX = txt("Data");
    DesenhaGraficoMare(app, janela, arquivo, o);
}

} // namespace

namespace {

// The graph in the order the graph program expects; `escondida` tells when
// the hourglass has been hidden.
void desenhaGrafico(TGrapher& app, QWidget* janela, const QString& arquivo, const TOpcoesGraficoMare& opcoes,
                    bool& escondida)
{
    // The program stays hidden while the graph is built and is shown once it is complete.
    app.setVisible(false);
    corvane::GraphDocument& doc = app.Documents().add(0);
    // Any standard exception while the page is set up is reported as a Grapher that is too old;
    // later failures keep their own message.
    try {
        doc.windows(1).set(QStringLiteral("PageUnits"), 1);
        corvane::GraphObject& pagina = doc.PageSetup();
        pagina.set(QStringLiteral("Orientation"), 1);
        pagina.set(QStringLiteral("pageSize"), 9);
        for (const char* m : {"BottomMargin", "LeftMargin", "RightMargin", "TopMargin"})
            pagina.set(QString::fromLatin1(m), 2.5);
    } catch (const std::exception&) {
        throw corvane::ComponentError(txt("Versão do Grapher muito antiga"));
    }
    // Plots columns 1 and 2 of the file, the time and the level. The file must already be complete
    // at this point.
    corvane::GraphGraph& grafico = doc.Shapes().AddLinePlotGraph(arquivo, 1, 2);
    grafico.set(QStringLiteral("title.text"), QStringLiteral("  "));
    doc.EditAxis(QStringLiteral("Graph 1:X Axis 1"));
    doc.EditAxis(QStringLiteral("Graph 1:Y Axis 1"));
    corvane::GraphAxis& x = grafico.axis(1);
    corvane::GraphAxis& y = grafico.axis(2);
    // The labels are set up as dates only on request; otherwise the axis keeps its own number
    // format.
    if (opcoes.rotulosData) {
        corvane::GraphMember rotulos = x.TickLabels();
        rotulos.set(QStringLiteral("MajorFormat.DateTimeFormat"), 25);
        if (opcoes.formatoMenor)
            rotulos.set(QStringLiteral("MinorFormat.DateTimeFormat"), 11);
        rotulos.set(QStringLiteral("MinorOn"), false);
        rotulos.set(QStringLiteral("MajorOn"), true);
        rotulos.set(QStringLiteral("UseDateTimeFormat"), true);
        rotulos.set(QStringLiteral("MajorFreq"), 1);
        rotulos.set(QStringLiteral("MinorFreq"), 1);
        rotulos.set(QStringLiteral("MajorAngle"), 90);
    }
    // Without a given minimum the axis is left to choose its own start.
    if (opcoes.minimoX)
        x.set(QStringLiteral("MIN"), *opcoes.minimoX);
    corvane::GraphPlot& plot = grafico.plot(1);
    plot.Line().set(QStringLiteral("ForeColor"), 16711680);
    plot.Line().set(QStringLiteral("width"), 0.05);
    for (const char* m : {"xminMode", "xMaxMode", "yminMode", "yMaxMode"})
        plot.clipping().set(QString::fromLatin1(m), 1);
    y.Title().set(QStringLiteral("MOde"), 1);
    x.Title().set(QStringLiteral("MOde"), 1);
    y.Title().set(QStringLiteral("Text"), txt("Elevação (m)"));
    x.Title().set(QStringLiteral("Text"), opcoes.tituloX);
    grafico.set(QStringLiteral("Title.Text"), txt("Curva de Maré "));
    grafico.set(QStringLiteral("Title.Line.Style"), QStringLiteral("Invisible"));
    doc.Minimize();
    // The hourglass goes off before the program window appears. The flag is set right after, so a
    // failure in the remaining steps does not take it off a second time.
    TFormZv::HourGlass(janela, false);
    escondida = true;
    app.setVisible(true);
    doc.Maximize();
    app.setWindowState(1);
    if (opcoes.recarregaPlanilhas)
        doc.Reloadworksheets();
    doc.ViewFitToWindow();
}

} // namespace

// Expects the hourglass to be on already and leaves it off on every way out. The error itself is
// passed on unchanged, after the cursor has been restored.
void DesenhaGraficoMare(TGrapher& app, QWidget* janela, const QString& arquivo, const TOpcoesGraficoMare& opcoes)
{
    bool escondida = false;
    try {
        desenhaGrafico(app, janela, arquivo, opcoes, escondida);
    } catch (...) {
        // No failure leaves the hourglass on.
        if (!escondida)
            TFormZv::HourGlass(janela, false);
        throw;
    }
}

// Rows are fetched by index as they are written, so no list of lines is built first.
void GraficoSerieMare(TformCorvane* janela, TUserDataSource& serie, const QString& arquivo)
{
    desenhaSerie(janela, arquivo, [&] {
        gravaSerie(arquivo, serie.GetRecordCount(),
                   [&](int i) { return linha(serie.TempoSerie(i), serie.ValorSerie(i)); });
    });
}

void GraficoSerieMare(TformCorvane* janela, corvane::SqlDataset& serie, const QString& arquivo)
{
    desenhaSerie(janela, arquivo, [&] {
        // The dataset is read by moving its cursor, whereas gravaSerie wants a row count and
        // access by index, so the lines are gathered first. The cursor is left at the end of the
        // series. A series without rows gives an empty file, which is still handed on to be drawn.
        QStringList linhas;
        for (serie.First(); !serie.Eof(); serie.Next())
            linhas << linha(corvane::daysFromDateTime(serie.Fields(1).AsDateTime()), serie.Fields(2).AsFloat());
        gravaSerie(arquivo, static_cast<int>(linhas.size()), [&](int i) { return linhas[i]; });
    });
}
