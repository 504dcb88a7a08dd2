/*
 * Turns a series file into a line graph with legend and axes in the graph program.
 * DesenhaGraficoSeries chooses the series, and ColunaSerieTransporte finds the file column of
 * each, so its arithmetic has to match the layout of the exported file. AdicionaSerieGrapher
 * creates the graph with the first series and adds the later ones to it, with feito and graph
 * carried by the caller between calls. Legend and axes come last, because they count and adjust
 * the plots already there.
 */
#include "GraficoSeriesTransporte.h"

#include "ConstrutorForm.h"
#include "CoresSeries.h"
#include "DelphiFormat.h"
#include "GraficoGrapher.h"
#include "GraphProgram.h"
#include "Grapher.h"
#include "SeriesTransporte.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

bool qualidade(int k)
{
    return k >= 1 && k <= 10;
}

constexpr std::array<int, 39> kSimbolos = {11, 3,  8,  11,  13, 20, 22, 25, 6,   10,  12, 15, 21,
                                           24, 27, 0,  28,  39, 34, 31, 40, 42,  44,  37, 58, 55,
                                           76, 51, 53, 108, 49, 82, 86, 91, 100, 102, 46, 48, 111};

// The variables of kinds 0 and 20, in drawing order: name and whether checked.
struct Variavel {
    QString nome;
    bool marcada;
};

std::vector<Variavel> variaveis(const TPedidoGraficoSeries& p)
{
    std::vector<Variavel> v{{traduz("Concentração"), p.concentracao}};
    if (p.tipoModelo == 20) {
        v.push_back({QStringLiteral("Delta-H"), p.deltaH});
        v.push_back({QStringLiteral("Delta Z"), p.deltaZ});
    } else {
        // Two unchecked placeholders keep the water age at index 3, the index
        // ColunaSerieTransporte tests for. They are never drawn, as unchecked entries are skipped.
        v.push_back({QString(), false});
        v.push_back({QString(), false});
        v.push_back({traduz("Idade da Água"), p.idade});
    }
    return v;
}

int numMarcadas(const std::vector<Variavel>& v)
{
    return static_cast<int>(std::count_if(v.begin(), v.end(), [](const Variavel& x) { return x.marcada; }));
}

} // namespace

int OpcoesGraficoSeries(const TPedidoGraficoSeries& p)
{
    int o = 0;
    if (p.concentracao)
        o |= osConcentracao;
    if (p.deltaH)
        o |= osDeltaH;
    if (p.deltaZ)
        o |= osDeltaZ;
    // The age has one option bit per time unit; time index 3, date and time, falls in with days.
    if (p.idade)
        o |= p.indiceTempo == 0 ? osIdadeSegundos : p.indiceTempo == 1 ? osIdadeHoras : osIdadeDias;
    return o;
}

int ColunaSerieTransporte(int tipoModelo, bool comIdade, int i, int variavel, int numItens)
{
    // The stations follow each other in blocks of numItens columns after the four time columns.
    // With 3 enabled items, station 2 and item 1 give (2 - 1) * 3 + 1 + 5 = 9. numItens counts the
    // unchecked items too, since they also have columns.
    if (qualidade(tipoModelo))
        return (i - 1) * numItens + variavel + 5;
    // Three columns per station: station 1 has 5, 6 and 7, station 2 starts at 8.
    if (tipoModelo == 20)
        return 3 * i + 2 + variavel;
    // With age each station has a pair, 5 and 6 for the first, 7 and 8 for the second; without it
    // one column, 5, 6 and so on. comIdade must therefore agree with the way the file was
    // exported.
    return comIdade ? 2 * i + 3 + (variavel == 3 ? 1 : 0) : i + 4;
}

int CorSubstancia(TTipoSubstancia s)
{
    // Blue is in the high byte and red in the low one: 26367 is 0066FF hex, so blue 0, green 102
    // and red 255, an orange. Substances without a case share the dark red 128.
    switch (s) {
    case TTipoSubstancia::Sal:
        return 6710886;
    case TTipoSubstancia::Temp:
        return 255;
    case TTipoSubstancia::Amonia:
        return 10027161;
    case TTipoSubstancia::Nitrato:
        return 13395660;
    case TTipoSubstancia::Zooplancton:
        return 26367;
    case TTipoSubstancia::NitOrg:
        return 16711935;
    case TTipoSubstancia::FosfInorg:
        return 52479;
    case TTipoSubstancia::FosfOrg:
        return 65433;
    case TTipoSubstancia::DBO:
        return 3368601;
    case TTipoSubstancia::OD:
        return 16711680;
    case TTipoSubstancia::Clorofila:
        return 3381504;
    case TTipoSubstancia::NitrogenioKjeldahl:
        return 16724940;
    case TTipoSubstancia::NitrogenioTotal:
        return 13382553;
    case TTipoSubstancia::FosforoTotal:
        return 3394611;
    case TTipoSubstancia::ODSat:
        return 6684672;
    default:
        return 128;
    }
}

QString UnidadeSubstancia(TTipoSubstancia s)
{
    // The blanks around the unit separate it from the item name before it and the station label
    // after it in the series name.
    if (s == TTipoSubstancia::Sal)
        return QStringLiteral(" (ups) ");
    if (s == TTipoSubstancia::Temp)
        return QStringLiteral(" (°C) ");
    if (s == TTipoSubstancia::Clorofila)
        return QStringLiteral(" (μg/L) ");
    return QStringLiteral(" (mg/L) ");
}

int SimboloLinha(int i)
{
    // The result comes from table positions 1 to 38, never position 0. For i = 39 the remainder is
    // 0 and the position 1 again, as for i = 1; values below 1 also take position 1.
    return kSimbolos[static_cast<std::size_t>(i < 1 ? 1 : ((i - 1) % 38) + 1)];
}

int ColunasLegendaSeries(int entradas)
{
    // trunc returns a double, so the division keeps its fraction: 3 entries give 1.5 and so 2
    // columns, 7 give 2.5 and also 2, 8 give 2.75 and so 3.
    return static_cast<int>(Round(std::min(3.0, std::trunc(entradas - 1) / 4.0 + 1)));
}

std::vector<int> OrdenaNos(std::vector<int> nos)
{
    std::sort(nos.begin(), nos.end());
    // unique only drops neighbouring duplicates, so the sort has to come first.
    nos.erase(std::unique(nos.begin(), nos.end()), nos.end());
    return nos;
}

void AdicionaSerieGrapher(const QString& arquivo, const QString& nome, int colunaX, int colunaY, int cor, int simbolo,
                          int frequencia, bool& feito, corvane::GraphDocument& doc, corvane::GraphGraph*& graph)
{
    corvane::GraphPlot* serie = nullptr;
    // Both are tested, so a null graph is never used even if feito is already true.
    if (!feito || !graph) {
        graph = &doc.Shapes().AddLinePlotGraph(arquivo, colunaX, colunaY);
        graph->title().set(QStringLiteral("text"), QStringLiteral("  "));
        serie = &graph->plot(1);
        feito = true;
    } else {
        serie = &graph->AddLinePlot(arquivo, colunaX, colunaY);
    }
    serie->Line().set(QStringLiteral("ForeColor"), cor);
    serie->Line().set(QStringLiteral("width"), 0.05);
    serie->SymbolSetProperties(32 + simbolo, QStringLiteral("GSI Default Symbols"), 0.16, cor, cor, false);
    serie->set(QStringLiteral("symbolFreq"), frequencia);
    serie->set(QStringLiteral("Name"), nome);
}

void LegendaSeries(corvane::GraphGraph& graph, const QString& titulo)
{
    corvane::GraphDocument& doc = *graph.document();
    corvane::GraphLegend& l = doc.Shapes().addLegend(true, QStringLiteral("L1"));
    l.Title().set(QStringLiteral("Text"), titulo);
    // The entry count depends on the plots, so the series have to be in the graph before the
    // legend is made.
    const int colunas = ColunasLegendaSeries(l.EntryCount());
    l.set(QStringLiteral("ColumnCount"), colunas);
    for (int e = 1; e <= l.EntryCount(); ++e) {
        l.EntryFont(e).set(QStringLiteral("size"), 10);
        l.EntrySymbolSize(e, 0.16);
        l.EntrySymbolMode(e, 2);
    }
    // The width is read after font and symbol sizes are set, since they change it. A legend wider
    // than 21.1 gives up one column, once, and a single column is kept.
    if (l.number(QStringLiteral("width")) > 21.1 && colunas > 1)
        l.set(QStringLiteral("ColumnCount"), colunas - 1);
    // Height and width are read again here because dropping a column changes both. The left edge
    // centres the legend in a width of 21.1: a legend 15.1 wide starts at 3.
    l.set(QStringLiteral("top"), graph.number(QStringLiteral("top")) + l.number(QStringLiteral("Height")));
    l.set(QStringLiteral("left"), (21.1 - l.number(QStringLiteral("width"))) * 0.5);
}

void EixosSeries(corvane::GraphDocument& doc, corvane::GraphGraph& graph, int indiceTempo, const QString& tituloY,
                 int formatoNumero, double digitos)
{
    doc.EditAxis(QStringLiteral("Graph 1:Y Axis 1"));
    doc.EditAxis(QStringLiteral("Graph 1:X Axis 1"));
    // The horizontal axis may be either of the two, so the type of the first one decides which is
    // x and which is y.
    const bool primeiroX = graph.axis(1).integer(QStringLiteral("axistype")) == 1;
    corvane::GraphAxis& x = graph.axis(primeiroX ? 1 : 2);
    corvane::GraphAxis& y = graph.axis(primeiroX ? 2 : 1);
    const QString tempo = traduz("Tempo");
    const QString titulos[] = {Format(QStringLiteral("%s (s)"), {tempo}), Format(QStringLiteral("%s (h)"), {tempo}),
                               Format(QStringLiteral("%s (%s)"), {tempo, traduz("dias")}), traduz("Data")};
    for (corvane::GraphAxis* a : {&x, &y}) {
        a->Title().set(QStringLiteral("Font.size"), 14);
        a->Title().set(QStringLiteral("Font.HAlign"), 2);
        a->Title().set(QStringLiteral("MOde"), 1);
    }
    x.Title().set(QStringLiteral("Text"), titulos[std::clamp(indiceTempo, 0, 3)]);
    y.Title().set(QStringLiteral("Text"), tituloY);
    if (indiceTempo == 3) {
        x.TickLabels().set(QStringLiteral("MajorFormat.DateTimeFormat"), 25);
        x.TickLabels().set(QStringLiteral("MajorFreq"), 1);
        x.TickLabels().set(QStringLiteral("MinorFreq"), 1);
        x.TickLabels().set(QStringLiteral("MajorOn"), true);
        x.TickLabels().set(QStringLiteral("MinorOn"), false);
        x.TickLabels().set(QStringLiteral("MajorAngle"), 90);
        x.TickLabels().set(QStringLiteral("UseDateTimeFormat"), true);
    }
    // The program's number formats run opposite to the choice index: 0 becomes 2, 1 stays 1 and 2
    // becomes 0. Values outside the range are clamped first.
    y.TickLabels().set(QStringLiteral("MajorFormat.NumericFormat"), 2 - std::clamp(formatoNumero, 0, 2));
    y.TickLabels().set(QStringLiteral("MajorFormat.NumDigits"), static_cast<int>(Round(digitos)));
    for (int k = 1; k <= graph.plotCount(); ++k) {
        graph.plot(k).set(QStringLiteral("clipping.xminMode"), 1);
        graph.plot(k).set(QStringLiteral("clipping.xMaxMode"), 1);
    }
}

void DesenhaGraficoSeries(TGrapher& app, const TPedidoGraficoSeries& p)
{
    const TGraficoIniciado g = IniciaGrafico(app);
    corvane::GraphDocument& doc = *g.doc;
    const int frequencia = std::max(1, static_cast<int>(std::trunc(p.linhas / 31.1 + 1)));
    const int colunaX = p.indiceTempo + 1;
    corvane::GraphGraph* graph = nullptr;
    bool feito = false;
    QString tituloY;
    if (qualidade(p.tipoModelo)) {
        const int numItens = static_cast<int>(p.itens.size());
        int marcados = 0;
        for (int j = 0; j < numItens; ++j) {
            // A marcados list shorter than itens counts the remaining items as unchecked. For a
            // checked item, however, substancias must have an entry, or at() throws.
            if (j >= static_cast<int>(p.marcados.size()) || !p.marcados[static_cast<std::size_t>(j)])
                continue;
            ++marcados;
            tituloY = p.itens[j];
            const TTipoSubstancia s = p.substancias.at(static_cast<std::size_t>(j));
            // Colour tells the substance and symbol the station, so one station has the same
            // symbol in every substance.
            for (int i = 1; i <= static_cast<int>(p.rotulos.size()); ++i)
                AdicionaSerieGrapher(p.arquivo, p.itens[j] + UnidadeSubstancia(s) + p.rotulos[i - 1], colunaX,
                                     ColunaSerieTransporte(p.tipoModelo, false, i, j, numItens), CorSubstancia(s),
                                     SimboloLinha(i), frequencia, feito, doc, graph);
        }
        // The loop leaves the name of the last checked item in the title; it only suits the axis
        // when that item is the only one.
        if (marcados != 1)
            tituloY.clear();
    } else {
        const std::vector<Variavel> vs = variaveis(p);
        const int marcadas = numMarcadas(vs);
        int k = 0;
        for (int i = 1; i <= static_cast<int>(p.rotulos.size()); ++i)
            for (int v = 0; v < static_cast<int>(vs.size()); ++v) {
                if (!vs[static_cast<std::size_t>(v)].marcada)
                    continue;
                const QString& nomeVar = vs[static_cast<std::size_t>(v)].nome;
                // With several variables each name carries its variable, as "variable: station".
                // With one, the station label is enough and the variable becomes the title of the
                // vertical axis.
                const QString nome =
                    marcadas > 1 ? Format(QStringLiteral("%s: %s"), {nomeVar, p.rotulos[i - 1]}) : p.rotulos[i - 1];
                // k advances with each drawn series, so the variables of one station differ in
                // colour but share its symbol.
                AdicionaSerieGrapher(p.arquivo, nome, colunaX, ColunaSerieTransporte(p.tipoModelo, p.idade, i, v, 0),
                                     CoresSeries(k++), SimboloLinha(i), frequencia, feito, doc, graph);
                if (marcadas == 1)
                    tituloY = nomeVar;
            }
    }
    if (graph) {
        LegendaSeries(*graph, traduz("Estações"));
        EixosSeries(doc, doc.Shapes().item(QStringLiteral("Graph 1")), p.indiceTempo, tituloY, p.formatoNumero,
                    p.digitos);
    }
    FinalizaGrafico(app, doc);
}
