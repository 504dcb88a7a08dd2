/*
 * Draws the two Thompson graphs in Grapher from text files already written, choosing columns by
 * their position. Both drawing functions open a new document, let the first line plot create the
 * graph and add further plots to it. Legend, axes and clipping come after the plots, since they
 * work on whatever the graph holds by then. The application is made visible only at the end, when
 * the graph is complete.
 */
#include "GraficosThompson.h"

#include "GraphProgram.h"
#include "GraphShapes.h"
#include "Grapher.h"

#include <QCoreApplication>

namespace corvane::convert {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("Corvane", text);
}

// Colours are packed with red in the lowest byte and blue in the highest: 255 is full red and 255
// * 65536 = 16711680 is full blue.
constexpr int kVermelho = 255, kAzul = 16711680, kVerde = 6723891, kAzulClaro = 16750950;

GraphDocument& novoDocumento(TGrapher& app)
{
    // The connection has to be made before the document collection is used.
    app.Connect();
    GraphDocument& doc = app.Documents().add(0);
    doc.windows(1).set(QStringLiteral("PageUnits"), 1);
    GraphObject& pagina = doc.PageSetup();
    pagina.set(QStringLiteral("Orientation"), 1);
    pagina.set(QStringLiteral("pageSize"), 9);
    for (const char* m : {"BottomMargin", "LeftMargin", "RightMargin", "TopMargin"})
        pagina.set(QString::fromLatin1(m), 2.5);
    return doc;
}

// Styles a plot and binds it to its data: x and y are 1-based columns of the text file. One colour
// serves as both colours of the symbol.
void linha(GraphPlot& p, int cor, double largura, int simbolo, int corSimbolo, int frequencia, int x, int y,
           const QString& nome)
{
    p.Line().set(QStringLiteral("ForeColor"), cor);
    p.Line().set(QStringLiteral("width"), largura);
    p.SymbolSetProperties(simbolo, QStringLiteral("GSI Default Symbols"), 1600, corSimbolo, corSimbolo, false);
    p.set(QStringLiteral("symbolFreq"), frequencia);
    p.set(QStringLiteral("XCol"), x);
    p.set(QStringLiteral("YCol"), y);
    p.set(QStringLiteral("Name"), nome);
}

void legenda(GraphGraph& g, const QString& titulo)
{
    GraphLegend& l = g.addLegend(true, QStringLiteral("GRAPH"));
    l.set(QStringLiteral("titleText"), titulo);
    // Entries count from 1. The legend must be made after the last plot was added, or later plots
    // would miss this styling.
    for (int i = 1; i <= l.EntryCount(); ++i) {
        l.EntryFont(i).set(QStringLiteral("size"), 10);
        l.EntrySymbolSize(i, 1600);
        l.EntrySymbolMode(i, 2);
    }
    // Position is worked out last, from the size the legend has once its title and entries are
    // set. It is centred across a width of 21.1: a legend width of 5 becomes 12.7 and leaves a
    // left edge of 4.2.
    l.set(QStringLiteral("top"), g.number(QStringLiteral("top")) + l.number(QStringLiteral("height")) * 2.54);
    l.set(QStringLiteral("Left"), (21.1 - l.number(QStringLiteral("width")) * 2.54) * 0.5);
}

// The X axis is the first one when its type is 1, otherwise the second.
void eixos(GraphGraph& g, const QString& tituloX, const QString& tituloY, GraphAxis*& x)
{
    g.title().set(QStringLiteral("text"), QStringLiteral("  "));
    GraphAxis& a1 = g.axis(1);
    GraphAxis& a2 = g.axis(2);
    // The order of the two axes is not assumed; the type of the first decides. The chosen X axis
    // goes back through the reference parameter so that the caller can set its labels.
    const bool primeiro = a1.integer(QStringLiteral("axistype"), 1) == 1;
    x = primeiro ? &a1 : &a2;
    GraphAxis* y = primeiro ? &a2 : &a1;
    for (GraphAxis* a : {x, y}) {
        a->Title().set(QStringLiteral("Font.Size"), 14);
        a->Title().set(QStringLiteral("HAlign"), 2);
        a->Title().set(QStringLiteral("MOde"), 1);
    }
    x->Title().set(QStringLiteral("Text"), tituloX);
    // An empty Y title leaves the axis with the text it already has.
    if (!tituloY.isEmpty())
        y->Title().set(QStringLiteral("Text"), tituloY);
}

void finaliza(TGrapher& app, GraphDocument& doc, GraphGraph& g)
{
    // Covers every plot of the graph, so it must run after the last one was added.
    for (int i = 1; i <= g.plotCount(); ++i) {
        g.plot(i).clipping().set(QStringLiteral("xminMode"), 1);
        g.plot(i).clipping().set(QStringLiteral("xMaxMode"), 1);
    }
    doc.Maximize();
    app.setVisible(true);
    app.setWindowState(1);
    doc.ViewFitToWindow();
}

} // namespace

void DesenhaSerieFiltrada(TGrapher& app, const QString& arquivo, const QStringList& titulos, EixoTempo eixo)
{
    GraphDocument& doc = novoDocumento(app);
    // The enum values 0 to 3 match the order of the four time columns, so the axis value plus 1 is
    // the column: days (2) are read from column 3.
    const int x = static_cast<int>(eixo) + 1;
    GraphGraph* g = nullptr;
    // Series i has its measured values in column 5 + 2i and its filtered ones in 6 + 2i, so the
    // second series uses 7 and 8. The titles must therefore be in the same order as those used to
    // write the file.
    for (int i = 0; i < titulos.size(); ++i) {
        GraphPlot& filtrada =
            g ? g->AddLinePlot(arquivo) : doc.Shapes().AddLinePlotGraph(arquivo, x, 6 + 2 * i).plot(1);
        // Only the first pass creates the graph; its pointer is kept, and the later plots join it.
        if (!g)
            g = filtrada.graph();
        linha(filtrada, kVermelho, 600, 34 + i, kVerde, 0, x, 6 + 2 * i, tr("Série Filtrada") + ' ' + titulos[i]);
        linha(g->AddLinePlot(arquivo), kAzul, 200, 35 + i, kAzulClaro, 0, x, 5 + 2 * i, tr("Séries") + titulos[i]);
    }
    // Without titles there is no graph to finish, and the function returns with the new document
    // left empty.
    if (!g)
        return;
    legenda(*g, tr("Séries"));
    // Indexed by the enum value, so it covers only seconds (0) and hours (1); days need a
    // translated unit and are handled separately.
    static const char* const unidades[] = {" (s)", " (h)"};
    QString tituloX = tr("Tempo");
    if (eixo == EixoTempo::Segundos || eixo == EixoTempo::Horas)
        tituloX += QString::fromLatin1(unidades[static_cast<int>(eixo)]);
    else if (eixo == EixoTempo::Dias)
        tituloX += QStringLiteral(" (") + tr("dias") + QLatin1Char(')');
    else
        tituloX = tr("Data");
    GraphAxis* eixoX = nullptr;
    eixos(*g, tituloX, QString(), eixoX);
    // Only the date axis needs its own label settings: a date format, text turned by 90 and no
    // minor labels.
    if (eixo == EixoTempo::DataHora) {
        eixoX->TickLabels().set(QStringLiteral("MajorFormat.DateTimeFormat"), 25);
        eixoX->TickLabels().set(QStringLiteral("MajorFreq"), 1);
        eixoX->TickLabels().set(QStringLiteral("MinorFreq"), 1);
        eixoX->TickLabels().set(QStringLiteral("MajorOn"), true);
        eixoX->TickLabels().set(QStringLiteral("MinorOn"), false);
        eixoX->TickLabels().set(QStringLiteral("MajorAngle"), 90);
        eixoX->TickLabels().set(QStringLiteral("UseDateTimeFormat"), true);
    }
    finaliza(app, doc, *g);
}

void DesenhaResposta(TGrapher& app, const QString& arquivo)
{
    GraphDocument& doc = novoDocumento(app);
    // L, in column 3, is drawn first and creates the graph; R, in column 2, is added over the same
    // X column.
    GraphGraph& g = doc.Shapes().AddLinePlotGraph(arquivo, 1, 3);
    linha(g.plot(1), kVerde, 600, 34, kVerde, 1, 1, 3, QStringLiteral("L"));
    linha(g.AddLinePlot(arquivo), kAzulClaro, 200, 35, kAzulClaro, 1, 1, 2, QStringLiteral("R"));
    legenda(g, tr("Função Resposta"));
    GraphAxis* eixoX = nullptr;
    eixos(g, tr("Frequências (Hz)"), tr("Pesos"), eixoX);
    finaliza(app, doc, g);
}

} // namespace corvane::convert
