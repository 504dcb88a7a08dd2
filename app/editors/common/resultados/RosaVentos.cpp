/*
 * Draws the wind rose of a uniform wind or of one wind station in Grapher. DesenhaRosaVentos
 * writes a worksheet of compass names, reads the direction and speed rows from the project
 * database, turns them into text lines and writes these to a second scratch file. Only then does
 * it start a graph, because the plot and its angular axis refer to the two files by name. Both
 * line builders pass directions through AzimuteVento and put a caption first, which is how an
 * empty series is recognised later.
 */
#include "RosaVentos.h"

#include "ArquivosRascunho.h"
#include "ConstrutorForm.h"
#include "DelphiFormat.h"
#include "GraficoGrapher.h"
#include "GraphDocument.h"
#include "Grapher.h"
#include "SqliteStatement.h"
#include "TdmKqz.h"
#include "TemposModelo.h"

#include <QCoreApplication>
#include <QFile>

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace {

using Serie = std::vector<std::pair<double, double>>;

// (direction, speed) rows of a series query; NULL reads as 0.
Serie leSerie(const QString& sql, const QVariantList& valores)
{
    corvane::SqliteStatement st(ProjectConnection().handle(), sql);
    VinculaValores(st, valores);
    Serie r;
    while (st.step())
        r.emplace_back(st.value(0).toDouble(), st.value(1).toDouble());
    return r;
}

// Right-aligned in 14 characters with six decimals: 22.5 becomes five blanks and "22.500000".
QString fixo(double x)
{
    char b[64];
    std::snprintf(b, sizeof b, "%14.6f", x);
    return QString::fromLatin1(b);
}

} // namespace

// Formats the magnitude, then rebuilds sign and exponent by hand: 22.5 gives "
// 2.25000000000000E+0001", with a blank where a minus would stand.
QString TextoRealPadrao(double x)
{
    char b[64];
    std::snprintf(b, sizeof b, "%.14E", std::fabs(x));
    // "2.25000000000000E+01": the exponent to four digits.
    const QString t = QString::fromLatin1(b);
    // Splits at the "E": the mantissa is kept as text, and the exponent is read as a number so
    // that it can be padded again.
    const int e = t.indexOf(QLatin1Char('E'));
    const int expoente = t.mid(e + 1).toInt();
    // The test against 0 gives negative zero a blank instead of a minus.
    return QStringLiteral("%1%2E%3%4")
        .arg(std::signbit(x) && x != 0 ? QStringLiteral("-") : QStringLiteral(" "), t.left(e),
             expoente < 0 ? QStringLiteral("-") : QStringLiteral("+"))
        .arg(std::abs(expoente), 4, 10, QLatin1Char('0'));
}

// For type 0 the angle is reversed and shifted by the north angle: 30 with north at 90 gives 240,
// and 0 with north at 270 gives 450, brought back to 90. Other types keep the angle, apart from
// the same reduction. At most one turn is taken off; exactly 360 and negative results stay as they
// are.
double AzimuteVento(double angulo, int tipoDirecao, double anguloNorteX)
{
    double a = tipoDirecao == 0 ? 180.0 - angulo + anguloNorteX : angulo;
    if (a > 360)
        a -= 360;
    return a;
}

QStringList LinhasCardinais()
{
    // The order is the rule here: entry i stands for i × 22.5 degrees, so entry 2, "NE", is 45 and
    // entry 3, "ENE", is 67.5.
    static const char* const nomes[16] = {"N", "NNE", "NE", "ENE", "E", "ESE", "SE", "SSE",
                                          "S", "SSO", "SO", "OSO", "O", "ONO", "NO", "NNO"};
    const QString angulo = traduz(QT_TRANSLATE_NOOP("Corvane", "Ângulo")) + QLatin1Char('_') +
                           traduz(QT_TRANSLATE_NOOP("Corvane", "Azimute"));
    const QString nome = traduz(QT_TRANSLATE_NOOP("Corvane", "Nome"));
    QStringList r{angulo + QLatin1Char('\t') + nome + QLatin1Char('\t') + angulo + QLatin1Char('\t') + nome};
    for (int i = 0; i < 16; ++i) {
        // Multiples of 45 as integers, the half sectors in the default real form.
        const QString a = i % 2 == 0 ? QString::number(i * 45 / 2) : TextoRealPadrao(i * 22.5);
        r << a + QLatin1Char('\t') + QString::fromLatin1(nomes[i]);
    }
    return r;
}

// The caption line is there even for an empty series, so a result of one line means no data.
QStringList LinhasVentoUniforme(const Serie& serie, int tipoDirecao, double anguloNorteX)
{
    QStringList r{QStringLiteral("Dir-X\t") + traduz(QT_TRANSLATE_NOOP("Corvane", "Intensidade")) + QLatin1Char('\t')};
    for (const auto& [direcao, velocidade] : serie)
        r << fixo(AzimuteVento(direcao, tipoDirecao, anguloNorteX)) + QLatin1Char('\t') + fixo(velocidade);
    return r;
}

// Unlike the uniform wind, directions past half a turn come out negative: an azimuth of 270 is
// written as about -90.
QStringList LinhasVentoEstacao(const Serie& serie, int tipoDirecao, double anguloNorteX)
{
    // Degrees per radian: dividing by k gives radians for the sine and cosine, multiplying turns
    // the arctangent back into degrees.
    const double k = 180.0 / std::acos(-1.0);
    QStringList r{QStringLiteral("Dir-X\t") + traduz(QT_TRANSLATE_NOOP("Corvane", "Intensidade"))};
    for (const auto& [direcao, velocidade] : serie) {
        // The sums of one row: the direction through its unit vector, which
        // brings it into (−180°, 180°].
        const double a = AzimuteVento(direcao, tipoDirecao, anguloNorteX);
        const double C = std::cos(a / k), N = std::sin(a / k), S = velocidade;
        r << FloatToStr(std::atan2(N, C) * k) + QLatin1Char('\t') + FloatToStr(S);
    }
    return r;
}

// Path separators and control characters become "_", so that a station's name can neither name a
// subfolder nor break the file name: "A/B" ends in "-A_B.txt". Names that differ only in such
// characters share one file.
QString NomePlanilhaEstacao(const QString& estacao)
{
    QString seguro;
    for (const QChar c : estacao)
        seguro += c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control
                      ? QLatin1Char('_')
                      : c;
    return Format(QStringLiteral("%s-%s.txt"), {traduz(QT_TRANSLATE_NOOP("Corvane", "Vento")), seguro});
}

// Replaces the content of an existing file. Lines are written as UTF-8 and end in a bare LF, since
// the file is not opened in text mode.
void GravaArquivoTexto(const QString& arquivo, const QStringList& linhas)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error(QStringLiteral("Não foi possível gravar o arquivo %1").arg(arquivo).toStdString());
    for (const QString& l : linhas)
        f.write((l + QLatin1Char('\n')).toUtf8());
}

// Index 1 creates the graph; a higher index adds a plot to the document's last graph. Calls for
// one graph therefore have to run 1, 2, 3 and so on, because the plot and its legend are then
// fetched by that index.
void AdicionaGraficoVento(corvane::GraphDocument& doc, const QString& arquivo, const QString& titulo, int indice,
                          int colunaDirecao, int colunaVelocidade)
{
    corvane::GraphGraph* graph =
        indice == 1 ? &doc.Shapes().AddWindChartGraph(arquivo, colunaDirecao, colunaVelocidade, 5) : doc.lastGraph();
    if (indice != 1)
        graph->AddWindChart(arquivo, colunaDirecao, colunaVelocidade, 5);
    corvane::GraphPlot& plot = graph->plot(indice);
    plot.SetZOrder(2);
    // Name and title belong to the graph, not the plot, so with several plots the title of the
    // last call remains.
    graph->set(QStringLiteral("name"), titulo);
    graph->set(QStringLiteral("title.text"), titulo);
    plot.set(QStringLiteral("Name"), traduz(QT_TRANSLATE_NOOP("Corvane", "Rosa dos Ventos")));
    // The bins already in the plot go first, so that the seven added below are numbers 1 to 7 and
    // the fill loop's i + 1 meets the class at i.
    plot.DeleteAllSpeedBins();
    for (int i = 0; i < 7; ++i) {
        const TClasseVento& c = kClassesVento[i];
        if (i == 0)
            plot.AddSpeedBin(c.minimo, c.maximo, true);
        else if (i == 6)
            plot.AddSpeedBin(c.minimo, c.maximo, false, true);
        else
            plot.AddSpeedBin(c.minimo, c.maximo);
    }
    for (int i = 0; i < 7; ++i)
        plot.SpeedBinFill(i + 1).set(QStringLiteral("foreColor"), kClassesVento[i].cor);
    plot.set(QStringLiteral("AutoBin"), false);
    plot.set(QStringLiteral("BinSize"), 22.5);
    plot.set(QStringLiteral("ArcSizeAuto"), true);
    plot.set(QStringLiteral("AutoBin"), true);
    // Half a 22.5 degree sector before north (360 - 11.25), so that the first sector is centred on
    // north and runs from 348.75 to 11.25.
    plot.set(QStringLiteral("StartAt"), 348.75);
    corvane::GraphLegend& legend = graph->legend(indice);
    legend.set(QStringLiteral("Title.text"),
               traduz(QT_TRANSLATE_NOOP("Corvane", "Velocidade")) + QStringLiteral(" (m/s)"));
    // Moves the legend relative to its present position, so the shift adds to wherever it was
    // placed.
    legend.set(QStringLiteral("Left"), legend.get(QStringLiteral("Left")).toDouble() + 0.4);
    // All plots use the same speed classes, so the first plot's legend serves for them all.
    if (indice > 1)
        legend.set(QStringLiteral("visible"), false);
}

namespace {

// Axis 2 is the radial one and axis 1 the angular one. `cardinais` is the path of the compass
// worksheet, which must already be written.
void formataEixos(corvane::GraphGraph& graph, const QString& cardinais)
{
    corvane::GraphAxis& radial = graph.axis(2);
    radial.set(QStringLiteral("Grid.AtMajorTicks"), true);
    radial.set(QStringLiteral("Grid.AtMinorTicks"), true);
    radial.set(QStringLiteral("Grid.MinorLine.foreColor"), 13421772);
    radial.set(QStringLiteral("Grid.MajorLine.foreColor"), 5066061);
    radial.set(QStringLiteral("TickLabels.BetweenTicks"), false);
    radial.set(QStringLiteral("TickLabels.MajorOffset"), 0);
    radial.set(QStringLiteral("TickLabels.MajorFont.Size"), 16);
    radial.set(QStringLiteral("TickMarks.MinorDivision"), 5);
    // Automatic spacing is switched off so that the fixed step set next applies.
    radial.set(QStringLiteral("TickMarks.MajorSpacingAuto"), false);
    radial.set(QStringLiteral("TickMarks.MajorSpacing"), 0.05);
    corvane::GraphAxis& angular = graph.axis(1);
    angular.set(QStringLiteral("TickLabels.Worksheet"), cardinais);
    // Matches the layout made by LinhasCardinais: the angle in column 1, the name in column 2.
    angular.set(QStringLiteral("TickLabels.WorksheetDataCol"), 1);
    angular.set(QStringLiteral("TickLabels.WorksheetLabelCol"), 2);
    angular.set(QStringLiteral("TickLabels.Mode"), 2);
    angular.set(QStringLiteral("Grid.AtMinorTicks"), true);
}

} // namespace

// Returns false, without starting a graph, when the station is not found, the series is empty or
// `tipo` is neither 21 nor 23. The compass worksheet has been written by then in each of these
// cases.
bool DesenhaRosaVentos(TGrapher& app, int venid, int evhid, int eveid, int tipo, int tipoDirecao, double anguloNorteX)
{
    (void)eveid; // node points have no rose
    const QString cardinais = ArquivoRascunho(kArquivoCardinais);
    GravaArquivoTexto(cardinais, LinhasCardinais());
    QString planilha, titulo;
    QStringList linhas;
    if (tipo == 21) {
        linhas = LinhasVentoUniforme(
            leSerie(QStringLiteral("SELECT VVTANGULO, VVTINTENSIDADE FROM VENTOVARIAVELNOTEMPO WHERE VENID=?1 "
                                   "ORDER BY VVTPASSOTEMPO"),
                    {venid}),
            tipoDirecao, anguloNorteX);
        planilha = ArquivoRascunho(kArquivoVento);
        titulo = traduz(QT_TRANSLATE_NOOP("Corvane", "Vento"));
    } else if (tipo == 23) {
        // The station is looked up together with its wind record, so an `evhid` belonging to
        // another `venid` ends here; the series query below filters by `evhid` alone.
        corvane::SqliteStatement st(ProjectConnection().handle(),
                                    QStringLiteral("SELECT EVHESTACAO FROM ESTACAOVENTO WHERE VENID=?1 AND EVHID=?2"));
        st.bind(1, venid);
        st.bind(2, evhid);
        if (!st.step())
            return false;
        const QString estacao = st.value(0).toString();
        linhas = LinhasVentoEstacao(
            leSerie(QStringLiteral("SELECT EVTANGULO, EVTINTENSIDADE FROM ESTACAOVENTOVARTEMPO WHERE EVHID=?1 "
                                   "ORDER BY EVTPASSOTEMPO"),
                    {evhid}),
            tipoDirecao, anguloNorteX);
        planilha = ArquivoRascunho(NomePlanilhaEstacao(estacao));
        titulo = Format(QStringLiteral("%s: %s"), {traduz(QT_TRANSLATE_NOOP("Corvane", "Estação")), estacao});
    }
    // One line is the caption alone, and no line at all means a type without a rose.
    if (linhas.size() < 2)
        return false; // nothing to chart
    GravaArquivoTexto(planilha, linhas);
    const TGraficoIniciado g = IniciaGrafico(app, true);
    // Index 1 makes this the document's last graph, which is the one formatted next; columns 1 and
    // 2 are the direction and speed written above.
    AdicionaGraficoVento(*g.doc, planilha, titulo, 1, 1, 2);
    formataEixos(*g.doc->lastGraph(), cardinais);
    g.doc->Maximize();
    app.setWindowState(1);
    g.doc->ViewFitToWindow();
    return true;
}
