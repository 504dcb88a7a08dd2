/*
 * Turns the chosen variables, formulas and classes into worksheet columns and draws them as a
 * Grapher document. CurvasSerieSed and CurvasSecaoSed only calculate columns, names and styles;
 * DesenhaGraficoSerieSed calls one of them, according to o.secao, and builds the plots. Columns
 * count from 1: the time columns come first, station values start at column 5 with one block per
 * station, and the section totals follow the last block. This arithmetic must match the layout of
 * the worksheet, or the curves show other data.
 */
#include "GraficoSerieSed.h"
#include "GraficosResultado.h"

#include "ConstrutorForm.h"
#include "DelphiFormat.h"
#include "GraficoGrapher.h"
#include "GraphProgram.h"
#include "GraphShapes.h"
#include "Grapher.h"

#include <algorithm>
#include <cmath>

namespace {

struct TRotuloFormula {
    int codigo;
    const char* rotulo;
};
// The dialog's order of the formula boxes.
constexpr TRotuloFormula kFormulas[] = {{7, "vRijn-84"}, {5, "MP&M"},     {2, "Eng&Han"}, {6, "Nielsen"},
                                        {8, "Yalin"},    {3, "vRijn_07"}, {4, "Madsen"},  {1, "Ack&Whi"}};

// Each row holds red, green and blue from 0 to 255. CorGraficoSed wraps at 30, so a change in the
// number of rows must be made there too.
constexpr int kPaleta[30][3] = {{204, 51, 0},    {153, 204, 51},  {153, 153, 255}, {204, 102, 204}, {255, 204, 0},
                                {102, 255, 204}, {0, 0, 255},     {153, 0, 204},   {255, 0, 0},     {204, 204, 51},
                                {0, 255, 0},     {102, 51, 0},    {102, 153, 153}, {51, 0, 102},    {255, 51, 153},
                                {255, 255, 0},   {51, 204, 102},  {0, 204, 255},   {153, 0, 153},   {255, 153, 204},
                                {255, 153, 102}, {153, 102, 51},  {153, 204, 204}, {0, 255, 255},   {0, 0, 0},
                                {255, 102, 0},   {153, 153, 102}, {102, 153, 51},  {102, 153, 255}, {204, 153, 204}};

// SimboloGraficoSed wraps at 38, the length of this table, and adds 32 to the entry.
constexpr int kSimbolos[38] = {3,  8,  11, 13, 20, 22, 25, 6,  10, 12,  15, 21, 24, 27, 0,   28,  39, 34, 31,
                               40, 42, 44, 37, 58, 55, 76, 51, 53, 108, 49, 82, 86, 91, 100, 102, 46, 48, 111};

// Gives the position counted from 0, or -1 when the code is not in the list; callers use it as a
// column offset.
int posicao(const std::vector<int>& lista, int codigo)
{
    const auto i = std::find(lista.begin(), lista.end(), codigo);
    return i == lista.end() ? -1 : static_cast<int>(i - lista.begin());
}

} // namespace

const std::vector<int>& OrdemFormulasGraficoSed()
{
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const std::vector<int> o = [] {
        std::vector<int> v;
        for (const TRotuloFormula& f : kFormulas)
            v.push_back(f.codigo);
        return v;
    }();
    return o;
}

QString RotuloFormulaGraficoSed(int codigo)
{
    for (const TRotuloFormula& f : kFormulas)
        if (f.codigo == codigo)
            return QString::fromLatin1(f.rotulo);
    return {};
}

// Red goes in the lowest byte: entry 0 gives 204 + 256 * 51 + 65536 * 0 = 13260. The double
// remainder also handles negative values: 30 returns to entry 0 and -1 gives entry 29.
int CorGraficoSed(int w)
{
    const int* c = kPaleta[((w % 30) + 30) % 30];
    return c[0] + 256 * c[1] + 65536 * c[2];
}

// Counts from 1, unlike the colour index: 1 gives 3 + 32 = 35, and 39 starts the table again with
// 35.
int SimboloGraficoSed(int c)
{
    return kSimbolos[((c - 1) % 38 + 38) % 38] + 32;
}

// Lists the curves station by station, in the order in which they are plotted and appear in the
// legend. The symbol changes with each curve, while the colour changes with each group, so the
// variables of one formula or class at one station share a colour.
std::vector<TCurvaSed> CurvasSerieSed(const TModeloSerieSed& m, const QStringList& rotulos, const TOpcoesGraficoSed& o)
{
    std::vector<TCurvaSed> curvas;
    int c = 1, w = 0;
    const int J = o.tempo;
    // M is the number of value columns before the block and k the place of the variable in it,
    // counted from 1. The 4 skips the time columns, and J, counted from 0, picks one of them as X.
    const auto curva = [&](const QString& nome, const QString& rotulo, int M, int k) {
        curvas.push_back({nome + rotulo, J + 1, M + k + 4, CorGraficoSed(w), SimboloGraficoSed(c)});
        ++c;
    };
    const int E = static_cast<int>(m.unico ? m.formulas.size() : m.classes.size());
    const int G = m.unico ? 5 : 3;
    struct Variavel {
        bool marcada;
        const char* prefixo;
        int k;
    };
    for (int h = 1; h <= rotulos.size(); ++h) {
        const QString& rotulo = rotulos[h - 1];
        if (m.unico) {
            for (int codigo : o.formulas) {
                const int L = posicao(m.formulas, codigo);
                // A formula chosen in the options but absent from the model has no columns, and it
                // uses up no colour.
                if (L < 0)
                    continue;
                // Each station has five columns per formula, grouped by formula. With 2 formulas,
                // the second one (L = 1) at station 2 has M = 5 * (1 + 2) = 15, so Delta-h is
                // column 20 and Qs column 22.
                const int M = G * (L + E * (h - 1));
                const QString parte = RotuloFormulaGraficoSed(codigo);
                for (const Variavel& v :
                     {Variavel{o.deltaH, "Delta-h_", 1}, Variavel{o.deltaZ, "Delta-Z_", 2},
                      Variavel{o.modulo, "Qs_", 3}, Variavel{o.qx, "Qs_X_", 4}, Variavel{o.qy, "Qs_Y_", 5}})
                    if (v.marcada)
                        curva(QString::fromLatin1(v.prefixo) + parte, rotulo, M, v.k);
                ++w;
            }
            continue;
        }
        // A station block holds two bed columns, three per class and three for the total. With 2
        // classes B is 11, so station 2 starts at column 16 with Delta-h and 17 with Delta-Z.
        const int B = (E + 1) * 3 + 2, M0 = (h - 1) * B;
        if (o.deltaH) {
            curva(QStringLiteral("Delta-h_"), rotulo, M0, 1);
            ++w;
        }
        if (o.deltaZ) {
            curva(QStringLiteral("Delta-Z_"), rotulo, M0, 2);
            ++w;
        }
        // Class N counts from 0 and moves the block by three columns. At station 2 with 2 classes,
        // Qs of class 1 is 11 + 3 + 3 + 4 = column 21. Indexes outside the model are skipped.
        for (int N : o.classes) {
            if (N < 0 || N >= E)
                continue;
            const QString parte = QLatin1Char('_') + m.classes[N];
            for (const Variavel& v :
                 {Variavel{o.modulo, "Qs_", 3}, Variavel{o.qx, "Qs_X_", 4}, Variavel{o.qy, "Qs_Y_", 5}})
                if (v.marcada)
                    curva(QString::fromLatin1(v.prefixo) + parte, rotulo, M0 + 3 * N, v.k);
            ++w;
        }
        // The totals sit where a class number E would be, right after the last class: column 24
        // for Qs in the same example. Each total takes a colour of its own.
        for (const Variavel& v :
             {Variavel{o.modulo, "Qs_Total_", 3}, Variavel{o.qx, "Qs_XTotal_", 4}, Variavel{o.qy, "Qs_YTotal_", 5}})
            if (v.marcada) {
                curva(QString::fromLatin1(v.prefixo), rotulo, M0 + 3 * E, v.k);
                ++w;
            }
    }
    return curvas;
}

// Here n is the number of station blocks to skip, so the caller passes the count of all station
// labels.
std::vector<TCurvaSed> CurvasSecaoSed(const TModeloSerieSed& m, int n, const TOpcoesGraficoSed& o)
{
    std::vector<TCurvaSed> curvas;
    const int J = o.tempo;
    if (m.unico) {
        const int E = static_cast<int>(m.formulas.size());
        for (int codigo : o.formulas) {
            const int L = posicao(m.formulas, codigo);
            if (L >= 0)
                curvas.push_back({QString(), J + 1, 4 + 5 * E * n + L + 1, 255, 0});
        }
        return curvas;
    }
    const int E = static_cast<int>(m.classes.size());
    // With 2 classes and 3 stations the blocks fill columns 5 to 37, so the classes are 38 and 39
    // and the total is 40.
    const int y0 = ((E + 1) * 3 + 2) * n + 5;
    for (int N : o.classes)
        if (N >= 0 && N < E)
            curvas.push_back({traduz(QT_TRANSLATE_NOOP("Corvane", "Vazão")) + m.classes[N], J + 1, y0 + N, 255, 0});
    // The total is added whatever classes are chosen and must stay last, since the drawing gives
    // the last curve its line width.
    curvas.push_back({traduz(QT_TRANSLATE_NOOP("Corvane", "Vazão Total")), J + 1, y0 + E, 255, 0});
    return curvas;
}

void DesenhaGraficoSerieSed(TGrapher& app, const QString& arquivo, const TModeloSerieSed& m, const QStringList& rotulos,
                            const TOpcoesGraficoSed& o, int linhas, double tempoInicial, double inicio, double fim,
                            const QString& titulo)
{
    TGraficoIniciado g = IniciaGrafico(app);
    corvane::GraphDocument& doc = *g.doc;
    corvane::GraphGraph* graph = nullptr;
    QString tituloY;
    if (!o.secao) {
        const int s = FrequenciaSimbolo(linhas);
        int i = 0;
        for (const TCurvaSed& c : CurvasSerieSed(m, rotulos, o)) {
            ++i;
            // The first curve creates the graph along with its plot 1; later ones add a plot to
            // it, so i is both the curve count and the plot index. Without curves graph stays
            // null, and the blocks that need it are skipped.
            if (i == 1) {
                graph = &doc.Shapes().AddLinePlotGraph(arquivo);
                graph->set(QStringLiteral("title.text"), QStringLiteral("  "));
            } else {
                graph->AddLinePlot(arquivo);
            }
            corvane::GraphPlot& plot = graph->plot(i);
            plot.Line().set(QStringLiteral("ForeColor"), c.cor);
            plot.Line().set(QStringLiteral("width"), 0.05);
            plot.SymbolSetProperties(c.simbolo, QStringLiteral("GSI Default Symbols"), 0.16, c.cor, c.cor, false);
            plot.set(QStringLiteral("symbolFreq"), s);
            plot.set(QStringLiteral("XCol"), c.xCol);
            plot.set(QStringLiteral("YCol"), c.yCol);
            plot.set(QStringLiteral("Name"), c.nome);
        }
        if (graph) {
            corvane::GraphLegend& legenda = doc.Shapes().addLegend(true, QStringLiteral("GRAPH"));
            // Roughly one legend column for every three entries, up to three: 1 entry gives 1, 4
            // give 2, and 7 or more give 3.
            const double k = (legenda.EntryCount() - 1) / 3.0 + 1;
            int colunas = static_cast<int>(std::nearbyint(std::min(k, 3.0)));
            legenda.set(QStringLiteral("ColumnCount"), colunas);
            for (int e = 1; e <= legenda.EntryCount(); ++e) {
                legenda.EntryFont(e).set(QStringLiteral("size"), 10);
                legenda.EntrySymbolSize(e, 0.16);
                legenda.EntrySymbolMode(e, 2);
            }
            // A legend wider than 21.1 gives up one column, provided one remains.
            if (legenda.number(QStringLiteral("width")) > 21.1 && colunas > 1)
                legenda.set(QStringLiteral("ColumnCount"), --colunas);
            legenda.set(QStringLiteral("top"),
                        graph->number(QStringLiteral("top")) + legenda.number(QStringLiteral("height")));
            // Centred in a width of 21.1. The width is read here because the column count, now
            // final, affects it.
            legenda.set(QStringLiteral("Left"), (21.1 - legenda.number(QStringLiteral("width"))) * 0.5);
            legenda.set(QStringLiteral("titleText"), traduz(QT_TRANSLATE_NOOP("Corvane", "Séries Temporais")));
        }
        if (o.deltaH)
            tituloY += traduz(QT_TRANSLATE_NOOP("Corvane", "Delta h (m) & "));
        if (o.modulo || o.qx || o.qy)
            tituloY += traduz(QT_TRANSLATE_NOOP("Corvane", "Qs (ton/d/m) & "));
        // Cuts the last " & ", three characters, so translations of the parts above must end the
        // same way. An empty title stays empty.
        tituloY.chop(std::min<qsizetype>(3, tituloY.size()));
        doc.EditAxis(QStringLiteral("Graph 1:Y Axis 1"));
        // Only positions 10 and 11 carry values; the other 18 stay as invalid variants.
        QVariantList args(20);
        args[10] = tempoInicial;
        args[11] = 79200;
        doc.EditAxis(QStringLiteral("Graph 1:X Axis 1"), args);
    } else {
        const std::vector<TCurvaSed> curvas = CurvasSecaoSed(m, static_cast<int>(rotulos.size()), o);
        for (std::size_t i = 0; i < curvas.size(); ++i) {
            const TCurvaSed& c = curvas[i];
            corvane::GraphPlot* plot = nullptr;
            // With m.unico each formula gets a graph of its own; otherwise the first curve makes
            // the graph and the others join it.
            if (!graph || m.unico) {
                graph = &doc.Shapes().AddLinePlotGraph(arquivo, c.xCol, c.yCol);
                graph->set(QStringLiteral("title.text"), QStringLiteral("  "));
                plot = &graph->plot(1);
            } else {
                graph->AddLinePlot(arquivo, c.xCol, c.yCol);
                // The plot just added is the last one, so the plot count is its index.
                plot = &graph->plot(graph->integer(QStringLiteral("Plots.Count"), static_cast<int>(i) + 1));
            }
            plot->Line().set(QStringLiteral("ForeColor"), 255);
            plot->Symbol().set(QStringLiteral("LineColor"), 255);
            // In the class case only the last curve, the total, gets this width; with m.unico
            // every curve does.
            if (m.unico || i + 1 == curvas.size())
                plot->Line().set(QStringLiteral("width"), 0.05);
            if (!m.unico)
                plot->set(QStringLiteral("name"), c.nome);
        }
        tituloY = traduz(QT_TRANSLATE_NOOP("Corvane", "Vazão Sólida (ton/dia)"));
        if (graph)
            graph->set(QStringLiteral("Title.text"), titulo);
    }
    if (graph) {
        try {
            // The order of the two axes is not assumed: the type of the first decides which one is
            // X.
            const bool primeiroX = graph->axis(1).integer(QStringLiteral("axistype")) == 1;
            corvane::GraphAxis& x = graph->axis(primeiroX ? 1 : 2);
            corvane::GraphAxis& y = graph->axis(primeiroX ? 2 : 1);
            for (corvane::GraphAxis* a : {&x, &y}) {
                a->Title().set(QStringLiteral("Font.Size"), 14);
                a->Title().set(QStringLiteral("Font.HAlign"), 2);
                a->Title().set(QStringLiteral("MOde"), 1);
            }
            y.Title().set(QStringLiteral("text"), tituloY);
            const QString tempo = traduz(QT_TRANSLATE_NOOP("Corvane", "Tempo"));
            // Limits the choice to the four titles below, since J indexes that array.
            const int J = std::clamp(o.tempo, 0, 3);
            const QString titulos[] = {
                Format(QStringLiteral("%s (s)"), {tempo}), Format(QStringLiteral("%s (h)"), {tempo}),
                Format(QStringLiteral("%s (%s)"), {tempo, traduz(QT_TRANSLATE_NOOP("Corvane", "dias"))}),
                traduz(QT_TRANSLATE_NOOP("Corvane", "Data"))};
            x.Title().set(QStringLiteral("text"), titulos[J]);
            // The limits arrive in seconds and are converted to the unit of the X column: 7200
            // becomes 2 in hours. For dates they become days added to m.t0, so 43200 gives m.t0 +
            // 0.5.
            const double escala = J == 1 ? 3600.0 : J >= 2 ? 86400.0 : 1.0;
            const double a = inicio / escala + (J == 3 ? m.t0 : 0), b = fim / escala + (J == 3 ? m.t0 : 0);
            if (J == 3) {
                x.TickLabels().set(QStringLiteral("MajorFormat.DateTimeFormat"), 25);
                x.TickLabels().set(QStringLiteral("MajorFreq"), 1);
                x.TickLabels().set(QStringLiteral("MinorFreq"), 1);
                x.TickLabels().set(QStringLiteral("MajorOn"), true);
                x.TickLabels().set(QStringLiteral("MinorOn"), false);
                x.TickLabels().set(QStringLiteral("MajorAngle"), 90);
                x.TickLabels().set(QStringLiteral("UseDateTimeFormat"), true);
            }
            x.set(QStringLiteral("max"), b);
            x.set(QStringLiteral("min"), a);
            // The ticks are tied to the start of the range, with the automatic start turned off so
            // that this value counts.
            x.set(QStringLiteral("TickMarks.FirstTickValue"), a);
            x.set(QStringLiteral("TickMarks.StartAt"), a);
            x.set(QStringLiteral("TickMarks.StartAtAuto"), false);
            y.TickLabels().set(QStringLiteral("MajorFormat.NumericFormat"), o.formatoY == 0   ? 2
                                                                            : o.formatoY == 1 ? 1
                                                                                              : 0);
            y.TickLabels().set(QStringLiteral("NumDigits"), o.digitos);
        } catch (const std::exception&) {
            // The formatting of the axes is not essential to the graph.
        }
    }
    doc.Reloadworksheets();
    FinalizaGrafico(app, doc);
}
