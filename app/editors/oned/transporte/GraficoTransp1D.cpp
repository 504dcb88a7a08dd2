/*
 * Turns a request for a 1D transport time-series graph into a list of series, then drives the
 * graph program to draw them. SeriesGraficoTransp1D decides what is drawn (file columns, captions,
 * colours) without touching the program; GraficoGrapherTransp1D adds one line plot per series to a
 * new document and then finishes the legend and the axes. That order matters: the legend is laid
 * out from the entries already added, and the axes belong to a graph that the first series
 * creates. With no series the document is shown bare.
 */
#include "GraficoTransp1D.h"

#include "ConstrutorForm.h"
#include "CoresSeries.h"
#include "GraficosPradun.h"
#include "GraficosResultado.h"
#include "GraphDocument.h"
#include "GraphShapes.h"
#include "Grapher.h"

#include <QCoreApplication>

namespace {

// Each unit text starts with a space because it is appended straight to the value type's caption.
// Signs such as ° and μ make it UTF-8, hence the fromUtf8 where it is read.
struct CorUnidade {
    char codigo;
    int cor;
    const char* unidade;
};

constexpr CorUnidade kCores[] = {
    {'S', 6710886, " (ups)"},  {'T', 255, " (°C)"},        {'Z', 16750950, " (mg/L)"}, {'C', 3381504, " (μg/L)"},
    {'A', 6684774, " (mg/L)"}, {'N', 3381708, " (mg/L)"},  {'G', 3394713, " (mg/L)"},  {'I', 16711935, " (mg/L)"},
    {'F', 52479, " (mg/L)"},   {'O', 16711680, " (mg/L)"},
};

// The pointer leads into the constant table, so it stays valid; a code without a row gives
// nullptr, which the two public lookups turn into their defaults.
const CorUnidade* porCodigo(QChar codigo)
{
    for (const CorUnidade& c : kCores)
        if (codigo == QLatin1Char(c.codigo))
            return &c;
    return nullptr;
}

QString tituloY(const TPedidoGraficoTransp1D& p)
{
    // Concentration wins when both titles apply: a generic graph is titled with the water age only
    // while concentration is unticked. In the remaining cases the title is empty.
    if (p.concentracao)
        return traduz(QT_TRANSLATE_NOOP("Corvane", "Concentração"));
    if (p.opcoes.tipo == 0 && p.opcoes.idade)
        return traduz(QT_TRANSLATE_NOOP("Corvane", "Idade da Água"));
    return QString();
}

// The legend under the graph, centred on the page.
void legenda(corvane::GraphDocument& doc, corvane::GraphGraph& grafico)
{
    corvane::GraphLegend& l = doc.Shapes().addLegend(true, QStringLiteral("L1"));
    l.set(QStringLiteral("titleText"), traduz(QT_TRANSLATE_NOOP("Corvane", "Séries Temporais")));
    // The number of entries picks the columns, and the width and height read below depend on them,
    // so the position is set last.
    int colunas = ColunasLegenda1D(l.EntryCount());
    l.set(QStringLiteral("ColumnCount"), colunas);
    for (int i = 1; i <= l.EntryCount(); ++i) {
        l.EntryFont(i).set(QStringLiteral("size"), 10);
        l.EntrySymbolSize(i, 0.16);
        l.EntrySymbolMode(i, 2);
    }
    // One column is dropped, once, when the legend is wider than 21.1: 3 columns become 2, while a
    // single column stays.
    if (l.number(QStringLiteral("width")) > 21.1 && colunas > 1)
        l.set(QStringLiteral("ColumnCount"), --colunas);
    l.set(QStringLiteral("top"), grafico.number(QStringLiteral("top")) + l.number(QStringLiteral("height")));
    // The width is read again because dropping a column may have changed it: a legend 11.1 wide
    // starts at (21.1 - 11.1) * 0.5 = 5.
    l.set(QStringLiteral("Left"), (21.1 - l.number(QStringLiteral("width"))) * 0.5);
}

// The axes' titles and, for dates, the tick labels; a program that refuses
// one keeps the graph as it is.
void eixos(corvane::GraphGraph& grafico, const TPedidoGraficoTransp1D& p)
{
    // A failure skips the steps after it but does not undo those already done; the caller then
    // goes on to the clipping and shows the graph.
    try {
        corvane::GraphAxis& a1 = grafico.axis(1);
        // The axes may come in either order: axis 1 is the time axis if its type is 1, otherwise
        // axis 2 is, and ey takes the one left over.
        corvane::GraphAxis& ex = a1.integer(QStringLiteral("axistype")) == 1 ? a1 : grafico.axis(2);
        corvane::GraphAxis& ey = &ex == &a1 ? grafico.axis(2) : a1;
        for (corvane::GraphAxis* e : {&ex, &ey}) {
            e->Title().set(QStringLiteral("Font.Size"), 14);
            e->Title().set(QStringLiteral("Font.HAlign"), 2);
            e->Title().set(QStringLiteral("MOde"), 1);
        }
        ey.Title().set(QStringLiteral("Text"), tituloY(p));
        ex.Title().set(QStringLiteral("Text"), TituloEixoTempo1D(p.tipoTempo));
        if (p.tipoTempo == 3) {
            ex.TickLabels().set(QStringLiteral("MajorFormat.DateTimeFormat"), 25);
            ex.TickLabels().set(QStringLiteral("MajorFreq"), 1);
            ex.TickLabels().set(QStringLiteral("MinorFreq"), 1);
            ex.TickLabels().set(QStringLiteral("MajorOn"), true);
            ex.TickLabels().set(QStringLiteral("MinorOn"), false);
            ex.TickLabels().set(QStringLiteral("MajorAngle"), 90);
            ex.TickLabels().set(QStringLiteral("UseDateTimeFormat"), true);
        }
    } catch (const std::exception&) {
    }
}

// The program shown, then the document maximised and fitted.
void mostra(TGrapher& app, corvane::GraphDocument& doc)
{
    app.setVisible(true);
    doc.Maximize();
    app.setWindowState(1);
    doc.ViewFitToWindow();
}

} // namespace

int CorSubstanciaTransp1D(QChar codigo)
{
    const CorUnidade* c = porCodigo(codigo);
    return c ? c->cor : 128;
}

QString UnidadeSubstanciaTransp1D(QChar codigo)
{
    const CorUnidade* c = porCodigo(codigo);
    return QString::fromUtf8(c ? c->unidade : " (mg/L)");
}

std::vector<TSerieTransp1D> SeriesGraficoTransp1D(const TPedidoGraficoTransp1D& p)
{
    const TSaidaTransp1D saida = p.porSecao ? TSaidaTransp1D::TextoSecoes : TSaidaTransp1D::TextoEstacoes;
    const bool generico = p.opcoes.tipo == 0;
    TOpcoesSaida1D o = p.opcoes;
    // Water age is masked for the water-quality kinds before the columns are worked out, so a tick
    // left in the request adds no series there.
    o.idade = generico && p.opcoes.idade;
    const TColunasSaida1D colunas = ColunasSaidaTransp1D(saida, o);
    std::vector<TItemTipoValor1D> itens = p.itens;
    // The generic kind's one value type is always drawn; its water age beside it.
    if (generico)
        itens = {{traduz(QT_TRANSLATE_NOOP("Corvane", "Concentração")), QLatin1Char('E'), true, true}};
    // The time columns come first in the file, in the order of tipoTempo, and columns count from
    // 1: hours (1) are read from column 2, date and time (3) from column 4.
    const int x = p.tipoTempo + 1;
    std::vector<TSerieTransp1D> r;
    int contador = 0; // series drawn so far: the generic kind's colours
    for (const TItemTipoValor1D& item : itens) {
        if (!item.marcado || !item.habilitado)
            continue;
        const TTipoSubstancia tipo = SubstanciaItemTransp1D(o.tipo, item.codigo);
        for (int i = 1; i <= p.nomes.size(); ++i) {
            // 0 means the file has no column for this substance; the test comes before a colour of
            // the running count is used up.
            const int y = ColunaGraficoSaida1D(colunas, i, tipo);
            if (y == 0)
                continue;
            const QString nome =
                item.descricao + (generico ? QStringLiteral(" (mg/L)") : UnidadeSubstanciaTransp1D(item.codigo)) +
                (p.porSecao ? QStringLiteral(" Seção ") : QStringLiteral(" ")) + p.nomes[i - 1].trimmed();
            // Generic series share one substance, so their colours follow the count: with water
            // age, the first station takes 0 and 1, the second 2 and 3. Water-quality series keep
            // the substance's colour, and the row number i tells the stations apart by symbol.
            r.push_back({nome, x, y, generico ? CoresSeries(contador++) : CorSubstanciaTransp1D(item.codigo), i});
            if (o.idade)
                r.push_back({traduz(QT_TRANSLATE_NOOP("Corvane", "Idade da Água")) + QStringLiteral(" - ") + nome, x,
                             ColunaGraficoSaida1D(colunas, i, tipo, true), CoresSeries(contador++), i});
        }
    }
    return r;
}

void GraficoGrapherTransp1D(TGrapher& app, const TPedidoGraficoTransp1D& p, const TPoePropriedade& poe)
{
    const std::vector<TSerieTransp1D> series = SeriesGraficoTransp1D(p);
    const TGraficoIniciado inicio = IniciaGrafico(app, false, poe);
    corvane::GraphDocument& doc = *inicio.doc;
    const int f = FrequenciaSimbolo(p.linhas);
    corvane::GraphGraph* grafico = nullptr;
    for (const TSerieTransp1D& s : series) {
        corvane::GraphPlot* plot = nullptr;
        // The first series creates the graph and is its plot 1; later ones join that same graph.
        if (!grafico) {
            grafico = &doc.Shapes().AddLinePlotGraph(p.arquivo, s.x, s.y);
            grafico->set(QStringLiteral("title.text"), QStringLiteral("  "));
            plot = &grafico->plot(1);
        } else {
            plot = &grafico->AddLinePlot(p.arquivo, s.x, s.y);
        }
        plot->set(QStringLiteral("symbolFreq"), f);
        plot->Line().set(QStringLiteral("ForeColor"), s.cor);
        plot->Line().set(QStringLiteral("width"), 0.05);
        plot->SymbolSetProperties(SimboloSerie1D(s.linha), QStringLiteral("GSI Default Symbols"), 0.16, s.cor, s.cor,
                                  false);
        // The plot is named before its legend entry is added, because the entry refers to the plot
        // by that name.
        plot->set(QStringLiteral("Name"), s.nome);
        doc.AddLegendEntry({QStringLiteral("L1"), QStringLiteral("Graph 1:") + s.nome, s.nome, QVariant(), QVariant(),
                            QVariant(), 0, 1, 0.5});
    }
    if (!grafico)
        return mostra(app, doc);
    doc.Reloadworksheets();
    legenda(doc, *grafico);
    doc.EditAxis(QStringLiteral("Graph 1:Y Axis 1"));
    // Ten empty values leave the earlier arguments unset, so the start time lands in position 11
    // and 79200 in position 12.
    QVariantList eixoX(10, QVariant());
    eixoX << p.tempoInicial << 79200;
    doc.EditAxis(QStringLiteral("Graph 1:X Axis 1"), eixoX);
    eixos(*grafico, p);
    for (int i = 1; i <= grafico->plotCount(); ++i) {
        grafico->plot(i).set(QStringLiteral("clipping.xminMode"), 1);
        grafico->plot(i).set(QStringLiteral("clipping.xMaxMode"), 1);
    }
    mostra(app, doc);
}
