/*
 * Draws one graph of results from a worksheet file: time series or profiles, ellipses, or the
 * discharge through a section. DesenhaGraficoResultados opens the document, adds the curves of the
 * chosen kind, then sets clipping, axes and titles and shows the result. The curve functions share
 * one worksheet layout, in which each point has a block of LarguraBloco columns, so the offsets
 * here must agree with what the writer laid down. Curves come before axes, because the axis steps
 * address the graph that the first curve creates. The other functions compute colours, symbols,
 * texts and angles without touching the program.
 */
#include "GraficosResultado.h"

#include "ConstrutorForm.h"
#include "DataPrograma.h"
#include "DateTimeDays.h"
#include "DelphiFormat.h"
#include "GraficoGrapher.h"
#include "GraphProgram.h"
#include "Grapher.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

const QString kSimbolos = QStringLiteral("GSI Default Symbols");

// One curve of a time series: name, offset in its block, colour.
struct CurvaSerie {
    // The offset counts from 0 at the start of the sheet for the first point, so offset 4 is
    // column 5 and the block's columns begin there.
    const char* nome;
    int deslocamento;
    int cor;
};

// In the order of TVariavelSerie. The wave offsets are those of the columns
// Hs, Dp_X, Ubmax, Tp; the curve takes the column of its meaning instead.
constexpr CurvaSerie kCurvasSerie[NumVariaveisSerie] = {
    {"Elev.: ", 4, 255},
    {"U", 5, 16711680},
    {"V", 6, 2263842},
    {"Mod-Vel", 7, 9419919},
    {QT_TRANSLATE_NOOP("Corvane", "Coluna-de-Água"), 8, 42495},
    {"Q-U", 9, 16748574},
    {"Q-V", 10, 32768},
    {"Mod-Q", 11, 8519755},
    {"Mod-Tensao-fundo", 12, 0},
    {"Onda-Hs", 13, 5737262},
    {"Onda-Dp_X", 14, 16760576},
    {"Onda-Tp", 16, 14381203},
    {"Onda-Ubmax", 15, 14822282},
};

constexpr std::array<int, 14> kSimbolosCurva = {3, 8, 11, 13, 20, 22, 25, 6, 10, 12, 15, 21, 24, 27};

// The offset of a curve in the block, or -1 when the block lacks its column
// (a wave column the writer did not lay).
int deslocamentoCurva(const TPedidoGrafico& p, int v)
{
    // Listed in the order of the wave items of TVariavelSerie, since it is indexed by the distance
    // from vsAlturaOnda. The column then follows from the position in p.ondas: with Hs, Dp, Ubmax,
    // Tp the period has position 3 and offset 16, with Hs, Dp, Tp position 2 and offset 15.
    static const TColunaOnda ondaDe[] = {TColunaOnda::Hs, TColunaOnda::Dp, TColunaOnda::Tp, TColunaOnda::Ubmax};
    if (v < vsAlturaOnda)
        return kCurvasSerie[v].deslocamento;
    const auto it = std::find(p.ondas.begin(), p.ondas.end(), ondaDe[v - vsAlturaOnda]);
    return it == p.ondas.end() ? -1 : 13 + int(it - p.ondas.begin());
}

QString nomePonto(const TPedidoGrafico& p, int k)
{
    // value(k) gives an empty text for an index outside the list instead of failing.
    const QString nome = p.pontos.value(k).trimmed();
    return p.nos ? traduz("Nó") + QLatin1Char(' ') + nome : nome;
}

QString tituloPonto(const TPedidoGrafico& p, int k)
{
    if (p.nos)
        return Format(QStringLiteral(" : %s %s "), {traduz("Nó"), p.pontos.value(k).trimmed()});
    return QStringLiteral(" : ") + p.pontos.value(k).trimmed();
}

// Makes the graph with its first plot, or adds a plot to it.
corvane::GraphPlot& novaCurva(corvane::GraphDocument& doc, corvane::GraphGraph*& grafico, const QString& arquivo, int x,
                              int y)
{
    // The pointer is passed by reference: the first call creates the graph and stores it for the
    // caller, and later calls add their plots to that same graph.
    if (!grafico) {
        grafico = &doc.Shapes().AddLinePlotGraph(arquivo, x, y);
        grafico->set(QStringLiteral("title.text"), QStringLiteral(" "));
        return grafico->plot(1);
    }
    return grafico->AddLinePlot(arquivo, x, y);
}

struct Titulos {
    QString x, y;
};

// ---- time series and profiles

corvane::GraphGraph& curvasSeries(corvane::GraphDocument& doc, const TPedidoGrafico& p, int frequencia)
{
    corvane::GraphGraph* g = nullptr;
    const int B = LarguraBloco(p);
    int curva = 1;
    for (int k = 0; k < p.pontos.size(); ++k) {
        const int c = k * B;
        QString titulo = tituloPonto(p, k);
        // The water column is added to the name for station profiles; the size test covers a
        // writer that returned fewer depths than there are points, or none.
        if (p.perfil && !p.nos && k < int(p.colunaAgua.size()))
            titulo += Format(QStringLiteral(" (H=%5.2fm)"), {p.colunaAgua[std::size_t(k)]});
        for (int v = 0; v < NumVariaveisSerie; ++v) {
            const int o = deslocamentoCurva(p, v);
            if (!p.variaveis[std::size_t(v)] || o < 0)
                continue;
            // A profile puts the variable on X against column 1, a time series puts it on Y
            // against the column of the time unit. For the second point without waves c is 9, so U
            // with offset 5 is column 12 in a profile and column 15 in a series.
            const int x = p.perfil ? c + o - 2 : p.unidadeTempo + 1;
            const int y = p.perfil ? 1 : c + o + 1;
            corvane::GraphPlot& plot = novaCurva(doc, g, p.arquivo, x, y);
            const int cor = kCurvasSerie[v].cor;
            const int simbolo = SimboloCurva(curva) + 32;
            if (v == vsElevacao) {
                plot.set(QStringLiteral("symbolFreq"), frequencia);
                plot.Line().set(QStringLiteral("width"), 0.05);
                plot.Line().set(QStringLiteral("ForeColor"), cor);
                plot.SymbolSetProperties(simbolo, kSimbolos, 0.16, 255, 255, false);
                plot.set(QStringLiteral("Name"), QString::fromUtf8(kCurvasSerie[v].nome) + nomePonto(p, k));
            } else {
                plot.Line().set(QStringLiteral("ForeColor"), cor);
                plot.Line().set(QStringLiteral("width"), 0.05);
                plot.SymbolSetProperties(simbolo, kSimbolos, 0.16, cor, cor, false);
                plot.set(QStringLiteral("symbolFreq"), frequencia);
                plot.set(QStringLiteral("Name"), traduz(kCurvasSerie[v].nome) + titulo);
            }
            // Counted for drawn curves alone and across the points, so the symbols follow one
            // another without gaps when variables are left out.
            ++curva;
        }
    }
    // No curve was added, either because nothing was chosen or because the chosen wave columns
    // were not written; going on would dereference a null graph.
    if (!g)
        throw std::runtime_error(
            traduz(QT_TRANSLATE_NOOP("Corvane", "Nenhuma das variáveis escolhidas existe no arquivo de resultados."))
                .toStdString());
    g->set(QStringLiteral("title.text"), QStringLiteral(" "));
    return *g;
}

void legendaSeries(corvane::GraphDocument& doc, corvane::GraphGraph& g, const TPedidoGrafico& p)
{
    corvane::GraphLegend& l = doc.Shapes().addLegend(true, QStringLiteral("GRAPH"));
    l.set(QStringLiteral("titleText"),
          p.perfil ? Format(traduz(QT_TRANSLATE_NOOP("Corvane", "Perfis de Velocidade (t=%s) ")),
                            {TextoTempoPerfil(p.tempoPerfil, p.unidadeTempo, p.dataInicial)})
                   : traduz(QT_TRANSLATE_NOOP("Corvane", "Séries Temporais")));
    // The entry count is read after the curves were added, since the legend's columns and the loop
    // over its entries depend on it.
    const int n = l.EntryCount();
    int colunas = ColunasLegenda(n);
    l.set(QStringLiteral("ColumnCount"), colunas);
    for (int i = 1; i <= n; ++i) {
        l.EntryFont(i).set(QStringLiteral("size"), 10);
        l.EntrySymbolSize(i, 0.16);
        l.EntrySymbolMode(i, 2);
    }
    // The width is measured after the fonts and symbols are set, as they change it. One column at
    // most is taken away.
    if (l.number(QStringLiteral("width")) > 21.1 && colunas > 1)
        l.set(QStringLiteral("ColumnCount"), --colunas);
    l.set(QStringLiteral("top"), g.number(QStringLiteral("top")) + l.number(QStringLiteral("height")));
    // Centres the legend on a width of 21.1: a legend 15.1 wide starts at 3.0. The sizes are read
    // here, once the column count is final.
    l.set(QStringLiteral("Left"), (21.1 - l.number(QStringLiteral("width"))) * 0.5);
}

QVariantList argumentosEixoTempo(double tempoInicial)
{
    // Ten empty values hold the places of the optional arguments before the start time, which must
    // arrive as the eleventh.
    QVariantList a(10, QVariant());
    a << tempoInicial << 79200;
    return a;
}

Titulos eixosSeries(corvane::GraphDocument& doc, const TPedidoGrafico& p)
{
    if (p.perfil) {
        doc.EditAxis(QStringLiteral("Graph 1:X Axis 1"));
        return {traduz("Velocidade") + QStringLiteral(" (m/s)"),
                traduz(QT_TRANSLATE_NOOP("Corvane", "Distância Relativa do Fundo  [ (z+h)/H ]"))};
    }
    doc.EditAxis(QStringLiteral("Graph 1:X Axis 1"), argumentosEixoTempo(p.tempoInicial));
    return {TituloEixoTempo(p.unidadeTempo), TituloEixoYSeries(p.variaveis)};
}

// ---- ellipses

const char* const kEixosElipse[] = {QT_TRANSLATE_NOOP("Corvane", "Elevação"),
                                    QT_TRANSLATE_NOOP("Corvane", "Velocidade em X (U)"),
                                    QT_TRANSLATE_NOOP("Corvane", "Velocidade em Y (V)")};

int curvasElipses(corvane::GraphDocument& doc, corvane::GraphGraph*& g, const TPedidoGrafico& p)
{
    static const char* const rotulos[] = {"Elev", "U", "V"};
    const int B = LarguraBloco(p);
    int q = 0;
    for (int k = 0; k < p.pontos.size(); ++k)
        for (int j = 0; j < 3; ++j) {
            // A variable that is not ticked draws no curve; with none ticked the graph stays null,
            // and the caller raises an error.
            if (!p.eixoY[std::size_t(j)])
                continue;
            // Elevation, U and V are the first three columns of a block, so the choices 0 to 2 are
            // added directly. For the second point without waves, U on X and V on Y are columns 15
            // and 16.
            corvane::GraphPlot& plot = novaCurva(doc, g, p.arquivo, k * B + p.eixoX + 5, k * B + j + 5);
            const int cor = CorPaleta(++q);
            // The number is raised before use because palette positions start at 1; its final
            // value is the count of curves that acabaElipses needs.
            plot.Line().set(QStringLiteral("width"), 0.05);
            plot.Line().set(QStringLiteral("ForeColor"), cor);
            plot.Symbol().set(QStringLiteral("LineColor"), cor);
            plot.set(QStringLiteral("Name"), QString::fromLatin1(rotulos[j]) + tituloPonto(p, k));
        }
    return q;
}

Titulos eixosElipses(corvane::GraphDocument& doc, const TPedidoGrafico& p)
{
    // Elevation and velocity have different units, so the title names one or both according to
    // what is ticked.
    const bool elev = p.eixoY[0], vel = p.eixoY[1] || p.eixoY[2];
    QString y;
    if (elev && !vel)
        y = traduz("Elevação") + QStringLiteral(" (m)");
    else if (elev)
        y = Format(QStringLiteral("%s (m) & %s (m/s)"), {traduz("Elevação"), traduz("Velocidade")});
    else
        y = traduz("Velocidade") + QStringLiteral(" (m/s)");
    doc.EditAxis(QStringLiteral("Graph 1:X Axis 1"), argumentosEixoTempo(p.tempoInicial));
    return {traduz(kEixosElipse[std::clamp(p.eixoX, 0, 2)]), y};
}

// The X axis (AxisType 1) and the Y axis of the graph.
std::pair<corvane::GraphAxis*, corvane::GraphAxis*> eixosXY(corvane::GraphGraph& g)
{
    corvane::GraphAxis* x = &g.axis(1);
    corvane::GraphAxis* y = &g.axis(2);
    // The program may list the axes in either order, so the type decides which one is X.
    if (x->integer(QStringLiteral("AxisType")) != 1)
        std::swap(x, y);
    return {x, y};
}

// Symmetric ranges about zero; axes crossing at the origin; the legend.
void acabaElipses(corvane::GraphDocument& doc, corvane::GraphGraph& g, const TPedidoGrafico& p, int versao, int curvas,
                  const Titulos& titulos)
{
    auto [x, y] = eixosXY(g);
    for (corvane::GraphAxis* a : {x, y}) {
        a->Grid().set(QStringLiteral("MajorLine.ForeColor"), 11776947);
        a->Grid().set(QStringLiteral("AtMajorTicks"), true);
    }
    doc.Reloadworksheets();
    for (corvane::GraphAxis* a : {x, y}) {
        // Automatic limits and spacing are switched off before the symmetric values are set, so
        // that those values hold.
        a->set(QStringLiteral("AutoMax"), false);
        a->set(QStringLiteral("AutoMin"), false);
        a->TickMarks().set(QStringLiteral("MajorSpacingAuto"), false);
    }
    const auto mod = [](corvane::GraphAxis* a, const char* m) { return std::abs(a->number(QString::fromLatin1(m))); };
    const auto escala = [versao](corvane::GraphAxis* a, double s, double max, bool eixoX) {
        a->TickMarks().set(QStringLiteral("MajorSpacing"), s);
        a->set(QStringLiteral("Max"), max);
        // Y is made symmetric in every version, X just above version 14; otherwise the minimum of
        // X is left as the program has it.
        if (!eixoX || versao > 14)
            a->set(QStringLiteral("Min"), -max);
    };
    // With velocities on both axes one range serves both, so the ellipses keep their proportions.
    // X from -0.3 to 0.5 and Y from -0.8 to 0.4 give m = 0.8: both run to 0.8 with ticks every
    // 0.2.
    if (p.eixoX != 0 && !p.eixoY[0]) {
        const double m = std::max({mod(x, "Max"), mod(y, "Max"), mod(x, "Min"), mod(y, "Min")});
        escala(x, m / 4, m, true);
        escala(y, m / 4, m, false);
    } else {
        // Elevation is on one of the axes, the units may differ, and each axis gets a range of its
        // own.
        const double m = std::max(mod(x, "Max"), mod(x, "Min"));
        escala(x, m / 4, m, true);
        const double my = std::max(mod(y, "Max"), mod(y, "Min"));
        // Adds 0 to 0.04 to a quarter of the largest value, so four steps cover at least that
        // value. For my = 1.1 the quarter is 0.275, 27 % 5 is 2, s becomes 0.295 and the axis ends
        // at 1.18.
        const double s = my / 4 + double(static_cast<long long>(100 * my / 4) % 5) / 100;
        escala(y, s, 4 * s, false);
    }
    x->Title().set(QStringLiteral("Text"), titulos.x);
    // One curve per point means that a single variable is ticked, and Y then takes the name of
    // that variable in place of the general title.
    if (curvas == p.pontos.size())
        for (int j = 0; j < 3; ++j)
            if (p.eixoY[std::size_t(j)])
                y->Title().set(QStringLiteral("Text"), traduz(kEixosElipse[j]));
    for (corvane::GraphAxis* a : {x, y})
        a->Link().set(QStringLiteral("ToAxis"), QStringLiteral("None"));
    // The axes cross at the value 0 of each other, which the symmetric range of Y has in its
    // middle; this comes after the links are removed and the ranges set.
    y->PositionAxis(3, x->name(), 0.0, 1);
    x->PositionAxis(3, y->name(), 0.0, 2);
    x->Title().set(QStringLiteral("YOffSet"), -7.0);
    y->Title().set(QStringLiteral("XOffSet"), -6.5);

    corvane::GraphLegend& l = g.addLegend(true);
    QString titulo = traduz(QT_TRANSLATE_NOOP("Corvane", "Elipses das Estações"));
    if (p.nos)
        titulo = p.pontos.size() == 1
                     ? Format(traduz(QT_TRANSLATE_NOOP("Corvane", "Elipses do Nó %s")), {p.pontos[0].trimmed()})
                     : traduz(QT_TRANSLATE_NOOP("Corvane", "Elipses do Nós"));
    l.set(QStringLiteral("titleText"), titulo);
    // Legend entries and plots are both numbered from 1 in the same order, so entry q takes the
    // name of plot q.
    for (int q = 1; q <= g.plotCount(); ++q)
        l.EntryName(q, g.plot(q).displayName());
    corvane::GraphObject& janela = doc.windows(1);
    // The two position values are given in page unit 0; unit 1, chosen by IniciaGrafico, is put
    // back right after them.
    janela.set(QStringLiteral("PageUnits"), 0);
    l.set(QStringLiteral("Left"), 3.92);
    l.set(QStringLiteral("top"), 10.24);
    janela.set(QStringLiteral("PageUnits"), 1);
    l.set(QStringLiteral("frameStyle"), 1);
    doc.Reloadworksheets();
    for (corvane::GraphAxis* a : {x, y}) {
        a->Title().set(QStringLiteral("Font.Size"), 14);
        a->Title().set(QStringLiteral("Text"), a->text(QStringLiteral("Title.Text")));
    }
}

// ---- discharge through a section

corvane::GraphGraph& curvaVazao(corvane::GraphDocument& doc, const TPedidoGrafico& p)
{
    corvane::GraphGraph* g = nullptr;
    // The discharge column follows the last block. Blocks start at column 5, so two points without
    // waves fill columns 5 to 22 and the discharge is in column 23.
    corvane::GraphPlot& plot =
        novaCurva(doc, g, p.arquivo, p.unidadeTempoVazao + 1, int(p.pontos.size()) * LarguraBloco(p) + 5);
    plot.Line().set(QStringLiteral("ForeColor"), 255);
    plot.Line().set(QStringLiteral("width"), 0.05);
    plot.Symbol().set(QStringLiteral("LineColor"), 255);
    const QString vazao = traduz("Vazão") + QStringLiteral(" (m³/s)");
    g->axis(1).Title().set(QStringLiteral("Text"), traduz("Tempo"));
    g->axis(2).Title().set(QStringLiteral("Text"), vazao);
    g->set(QStringLiteral("title.text"), TituloVazao(p.angulo, p.nos, p.pontos));
    return *g;
}

// ---- the axis step that every kind shares

void eixosComuns(corvane::GraphDocument& doc, corvane::GraphGraph& g, const TPedidoGrafico& p, int versao,
                 const Titulos& titulos)
{
    // The discharge graph has a time unit of its own, and the date labels below must follow the
    // unit of the kind drawn.
    const int unidade = p.tipo == TTipoGrafico::Vazao ? p.unidadeTempoVazao : p.unidadeTempo;
    if (versao == 3 && doc.Shapes().Count() >= 2) {
        corvane::GraphGraph& segundo = doc.Shapes().item(2);
        for (int i = 1; i <= segundo.plotCount(); ++i)
            for (const char* m : {"yminMode", "xminMode", "yMaxMode", "xMaxMode"})
                segundo.plot(i).clipping().set(QString::fromLatin1(m), 1);
    }
    // The steps done before a failure stay in effect and those after it are skipped, so the order
    // decides what a partly supported axis still gets.
    try {
        auto [x, y] = eixosXY(g);
        for (corvane::GraphAxis* a : {x, y}) {
            a->Title().set(QStringLiteral("Font.Size"), 14);
            a->Title().set(QStringLiteral("HAlign"), 2);
            a->Title().set(QStringLiteral("MOde"), 1);
        }
        x->Title().set(QStringLiteral("Text"), titulos.x);
        y->Title().set(QStringLiteral("Text"), titulos.y);
        // A profile has velocity on X, so date labels apply only when the time choice for profiles
        // is off.
        if (unidade == utData && !p.rgrTempo) {
            corvane::GraphMember t = x->TickLabels();
            t.set(QStringLiteral("MajorFormat.DateTimeFormat"), 25);
            t.set(QStringLiteral("MajorFreq"), 1);
            t.set(QStringLiteral("MinorFreq"), 1);
            t.set(QStringLiteral("MajorOn"), true);
            t.set(QStringLiteral("MinorOn"), false);
            t.set(QStringLiteral("MajorAngle"), 90);
            t.set(QStringLiteral("UseDateTimeFormat"), true);
        }
        // The choices 0, 1 and 2 map to the program's formats 2, 1 and 0, with any other value
        // clamped to that range. Ellipses keep their own number format.
        if (p.tipo != TTipoGrafico::Elipses) {
            static const int formatos[] = {2, 1, 0};
            y->TickLabels().set(QStringLiteral("MajorFormat.NumericFormat"),
                                formatos[std::clamp(p.formatoNumerico, 0, 2)]);
            y->TickLabels().set(QStringLiteral("MajorFormat.NumDigits"), int(Round(p.digitos)));
        }
    } catch (const std::exception&) {
        // An axis the program does not offer: the graph stays as it is.
    }
}

} // namespace

std::vector<TColunaOnda> OndasEscritas(bool escritor3D, int W)
{
    std::vector<TColunaOnda> ordem =
        escritor3D ? std::vector<TColunaOnda>{TColunaOnda::Hs, TColunaOnda::Dp, TColunaOnda::Tp}
                   : std::vector<TColunaOnda>{TColunaOnda::Hs, TColunaOnda::Dp, TColunaOnda::Ubmax, TColunaOnda::Tp};
    // The clamp keeps W between 0 and the list's length, so resize can shorten the list but not
    // add entries: W = 2 gives Hs and Dp, and W = 4 for the 3D writer still gives three.
    ordem.resize(std::size_t(std::clamp(W, 0, int(ordem.size()))));
    return ordem;
}

int LarguraBloco(const TPedidoGrafico& p)
{
    // Nine fixed columns, offsets 4 to 12 of kCurvasSerie, plus the wave columns actually written;
    // the three curve functions step from point to point by this width.
    return 9 + int(p.ondas.size());
}

const std::array<int, 30>& PaletaCores()
{
    static const std::array<int, 30> paleta = {
        13260,   3394713, 16751001, 13395660, 52479,    13434726, 16711680, 13369497, 255,      3394764,
        65280,   13158,   10066278, 6684723,  10040319, 65535,    6736947,  16763904, 10027161, 13408767,
        6724095, 3368601, 13421721, 16776960, 0,        26367,    6723993,  3381606,  16750950, 13408716};
    return paleta;
}

int CorPaleta(int q)
{
    // Positions start at 1 and repeat after 30, so 31 gives the first colour again; values below 1
    // count as 1.
    return PaletaCores()[std::size_t((std::max(q, 1) - 1) % 30)];
}

int SimboloCurva(int p)
{
    // The same cycle over 14 symbols: curve 15 takes the symbol of curve 1.
    return kSimbolosCurva[std::size_t((std::max(p, 1) - 1) % kSimbolosCurva.size())];
}

int ColunasLegenda(int entradas)
{
    // Roughly one more column for every four entries, up to three: 2 entries give 1 column, 4 give
    // 2, 9 give 3, and 20 are still held at 3.
    return std::min(3, int(Round((entradas - 1) / 4.0 + 1)));
}

QString TituloEixoYSeries(const std::array<bool, NumVariaveisSerie>& v)
{
    QString t;
    if (v[vsElevacao])
        t += traduz("Elevação") + QStringLiteral(" (m) & ");
    if (v[vsProfundidade])
        t += traduz("Profundidade") + QStringLiteral(" (m) & ");
    // Variables with a common unit share one part of the title, however many of them are chosen.
    if (v[vsVazaoU] || v[vsVazaoV] || v[vsModuloVazao])
        t += QStringLiteral("  (m³/s/m) & ");
    if (v[vsVelocidadeU] || v[vsVelocidadeV] || v[vsModuloVelocidade])
        t += traduz("Velocidade") + QStringLiteral(" (m/s) & ");
    if (v[vsTensaoFundo])
        t += traduz(QT_TRANSLATE_NOOP("Corvane", "Módulo Tensão Fundo")) + QStringLiteral(" (N/m²) & ");
    if (v[vsAlturaOnda])
        t += QStringLiteral("Hs (m) & ");
    if (v[vsDirecaoOnda])
        t += QStringLiteral("Dp_X (°) & ");
    if (v[vsUbMax])
        t += QStringLiteral("Ubmax (m/s) & ");
    // The parts end in the three characters " & ", and the last of these is cut off here.
    // Elevation with depth gives two parts joined by one separator; an empty title stays empty.
    t.chop(3);
    return t;
}

QString TituloEixoTempo(int unidade)
{
    static const char* const unidades[] = {QT_TRANSLATE_NOOP("Corvane", "Seg"), QT_TRANSLATE_NOOP("Corvane", "Hora"),
                                           QT_TRANSLATE_NOOP("Corvane", "dias")};
    // The date is handled before the clamp, which would otherwise turn a unit above 2 into days.
    if (unidade == utData)
        return traduz("Data");
    return Format(QStringLiteral("%s (%s)"), {traduz("Tempo"), traduz(unidades[std::clamp(unidade, 0, 2)])});
}

QString TextoTempoPerfil(double t, int unidade, double dataInicial)
{
    switch (unidade) {
    case utSegundos:
        return Format(QStringLiteral("%10.2f %s"), {t, traduz("Seg")});
    case utHoras:
        return Format(QStringLiteral("%8.2f %s"), {t / 3600, traduz("Hora")});
    case utDias:
        return Format(QStringLiteral("%8.2f %s"), {t / 86400, traduz("dias")});
    // The time is in seconds, while dates are counted in days: 43200 s adds half a day to the
    // start date.
    default: {
        return TextoDataPrograma(corvane::dateTimeFromDays(dataInicial + t / 86400), true);
    }
    }
}

QString TituloVazao(double angulo, bool nos, const QStringList& pontos)
{
    QStringList nomes;
    for (const QString& s : pontos)
        nomes << s.trimmed();
    // The angle comes in radians and is shown in degrees, so 0.7854 appears as 45.00. The carriage
    // return puts the list of points on a second title line.
    return Format(traduz(QT_TRANSLATE_NOOP("Corvane", "Vazão por seção com ângulo_X = %4.2fº")),
                  {angulo * 57.29577951308232}) +
           QLatin1Char('\r') +
           (nos ? traduz(QT_TRANSLATE_NOOP("Corvane", " Entre nós: "))
                : traduz(QT_TRANSLATE_NOOP("Corvane", " Entre estações: "))) +
           nomes.join(QLatin1Char(','));
}

double AnguloSecao(bool nos, double xPrimeiro, double yPrimeiro, double xUltimo, double yUltimo)
{
    // Nodes are taken from first to last and stations from last to first, so the same two ends
    // give opposite directions. From (0, 0) to (1, 1) the result is 0.785 for nodes and -2.356 for
    // stations. Using atan2 keeps the quadrant and allows a vertical section.
    return nos ? std::atan2(yUltimo - yPrimeiro, xUltimo - xPrimeiro)
               : std::atan2(yPrimeiro - yUltimo, xPrimeiro - xUltimo);
}

corvane::GraphDocument& DesenhaGraficoResultados(TGrapher& app, const TPedidoGrafico& p)
{
    const TGraficoIniciado inicio = IniciaGrafico(app);
    corvane::GraphDocument& doc = *inicio.doc;
    // Depends on the number of data lines written, so long series do not get a symbol at every
    // point.
    const int frequencia = FrequenciaSimbolo(p.linhas);
    corvane::GraphGraph* g = nullptr;
    int curvasElipse = 0;
    switch (p.tipo) {
    case TTipoGrafico::SeriesTemporais:
        g = &curvasSeries(doc, p, frequencia);
        legendaSeries(doc, *g, p);
        break;
    case TTipoGrafico::Elipses:
        curvasElipse = curvasElipses(doc, g, p);
        // The pointer is set by the first ellipse curve, so null here means that no Y variable was
        // ticked or the list of points is empty.
        if (!g)
            throw std::runtime_error(
                traduz(QT_TRANSLATE_NOOP("Corvane", "Selecione uma variável a ser plotada.")).toStdString());
        break;
    case TTipoGrafico::Vazao:
        g = &curvaVazao(doc, p);
        break;
    }
    // Plots are numbered from 1. This runs after the curves are complete, so the clipping mode
    // reaches each plot of the graph.
    for (int i = 1; i <= g->plotCount(); ++i) {
        g->plot(i).clipping().set(QStringLiteral("xminMode"), 1);
        g->plot(i).clipping().set(QStringLiteral("xMaxMode"), 1);
        if (p.rgrTempo)
            g->plot(i).set(QStringLiteral("SmoothLine"), true);
    }
    doc.Reloadworksheets();
    doc.EditAxis(QStringLiteral("Graph 1:Y Axis 1"));
    // The kind decides the titles here, but eixosComuns writes them, which lets the three kinds
    // share one axis step.
    Titulos titulos;
    if (p.tipo == TTipoGrafico::SeriesTemporais)
        titulos = eixosSeries(doc, p);
    else if (p.tipo == TTipoGrafico::Elipses)
        titulos = eixosElipses(doc, p);
    else {
        titulos = {TituloEixoTempo(p.unidadeTempoVazao), traduz("Vazão") + QStringLiteral(" (m³/s)")};
        doc.EditAxis(QStringLiteral("Graph 1:X Axis 1"));
    }
    eixosComuns(doc, *g, p, inicio.versao, titulos);
    // Must follow eixosComuns, since it replaces the Y title when a single variable is drawn and
    // moves the titles to suit the crossed axes.
    if (p.tipo == TTipoGrafico::Elipses)
        acabaElipses(doc, *g, p, inicio.versao, curvasElipse, titulos);
    // The vertical axis of a profile is the relative height (z+h)/H, which runs from 0 at the
    // bottom to 1 at the surface.
    if (p.tipo == TTipoGrafico::SeriesTemporais && p.perfil && !p.tipoGraficoVisivel && p.rgrTempo) {
        corvane::GraphAxis* y = eixosXY(*g).second;
        y->set(QStringLiteral("Max"), 1.0);
        y->set(QStringLiteral("Min"), 0.0);
    }
    if (RamoGrapher(inicio.versao) == TRamoGrapher::Versoes4a8) {
        doc.Shapes().item(1).select();
        doc.Selection().copy();
        doc.Shapes().paste(2, 10, 10);
        doc.Selection().Delete();
    }
    // IniciaGrafico was called with the program hidden, so the graph appears here in its finished
    // state.
    FinalizaGrafico(app, doc);
    return doc;
}

int FrequenciaSimbolo(int e)
{
    // Keeps about 31 symbols on a long curve: 1000 lines give 33.15, cut to one symbol every 33
    // lines. Short series get a symbol on every line, and the lower bound of 1 covers a count
    // below zero.
    return std::max(1, static_cast<int>(e / 31.1 + 1));
}
