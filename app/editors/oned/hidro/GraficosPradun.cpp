/*
 * Draws the time series of the 1D results in the graph program and supplies the numbers and texts
 * the result map needs. The drawing function turns a request into one graph: each checked quantity
 * of each listed station or section becomes a line plot with a legend entry, then the legend is
 * laid out and the axes are dressed. The worksheet must already exist with its time columns first
 * and a block of six columns per station after them. The small functions keep no state, so the map
 * code can call them in any order.
 */
#include "GraficosPradun.h"
#include "GraficosResultado.h"

#include "ConstrutorForm.h"
#include "DelphiFormat.h"
#include "GraficoGrapher.h"
#include "GraphDocument.h"
#include "GraphShapes.h"
#include "Grapher.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

// Offsets that SimboloSerie1D adds to 32. The order decides which symbol each series gets, and the
// length must stay equal to the 38 used there as modulus.
constexpr int kSimbolos[38] = {3,  8,  11, 13, 20, 22, 25, 6,  10, 12,  15, 21, 24, 27, 0,   28,  39, 34, 31,
                               40, 42, 44, 37, 58, 55, 76, 51, 53, 108, 49, 82, 86, 91, 100, 102, 46, 48, 111};

int cor(const TQuantidade1D& q)
{
    // Red goes in the lowest byte and blue in the highest: (0, 128, 64) gives 128 * 256 + 64 *
    // 65536 = 4227072.
    return q.r + 256 * q.g + 65536 * q.b;
}

} // namespace

int SimboloSerie1D(int j)
{
    // Series 1 gives 32 + 3 = 35, series 38 gives 32 + 111 = 143, and series 39 is back at 35. A j
    // below 1 counts as 1, which keeps the index from going negative.
    return 32 + kSimbolos[(std::max(j, 1) - 1) % 38];
}

int ColunasLegenda1D(int entradas)
{
    // Seven entries give 2.5, which rounds to 2 columns; eight give 2.75, hence 3.
    return std::min(3, static_cast<int>(Round((entradas - 1) / 4.0 + 1)));
}

QString TituloEixoTempo1D(int tipoTempo)
{
    const QString tempo = traduz(QT_TRANSLATE_NOOP("Corvane", "Tempo"));
    switch (tipoTempo) {
    case 0:
        return tempo + QStringLiteral(" (s)");
    case 1:
        return tempo + QStringLiteral(" (h)");
    case 2:
        return tempo + QStringLiteral(" (") + traduz(QT_TRANSLATE_NOOP("Corvane", "dias")) + QLatin1Char(')');
    default:
        return traduz(QT_TRANSLATE_NOOP("Corvane", "Data"));
    }
}

const std::array<TQuantidade1D, 6>& Quantidades1D()
{
    static const std::array<TQuantidade1D, 6> q = {{
        {QT_TRANSLATE_NOOP("Corvane", "Elevação"), 5, 0, 128, 64},
        {QT_TRANSLATE_NOOP("Corvane", "Velocidade"), 6, 0, 30, 188},
        {QT_TRANSLATE_NOOP("Corvane", "Vazão"), 7, 0, 0, 0},
        {QT_TRANSLATE_NOOP("Corvane", "Area_Hidraulica"), 8, 255, 0, 0},
        {QT_TRANSLATE_NOOP("Corvane", "Raio_Hidraulico"), 9, 255, 0, 0},
        {QT_TRANSLATE_NOOP("Corvane", "Tensão_Fundo"), 10, 0, 128, 64},
    }};
    return q;
}

void GraficoGrapher1D(TGrapher& app, const TPedidoGrafico1D& p)
{
    const TGraficoIniciado inicio = IniciaGrafico(app);
    corvane::GraphDocument& doc = *inicio.doc;
    const int f = FrequenciaSimbolo(p.linhas);
    // Time choices 0 to 3 read worksheet columns 1 to 4, just before the first quantity column, 5.
    const int x = p.tipoTempo + 1;
    corvane::GraphGraph* grafico = nullptr;
    for (int j = 1; j <= p.nomes.size(); ++j) {
        const QString nome = p.nomes[j - 1].trimmed();
        const QString sufixo = p.porSecao ? QStringLiteral(" : Seção ") + nome : QStringLiteral(" : ") + nome;
        // Each name owns six columns: the velocity of the second station is at 6 + 6 = 12.
        // Unchecked quantities keep their columns, so the offset doesn't depend on the choices.
        const int deslocamento = 6 * (j - 1);
        for (std::size_t q = 0; q < 6; ++q) {
            if (!p.quantidades[q])
                continue;
            const TQuantidade1D& qt = Quantidades1D()[q];
            const int y = deslocamento + qt.k;
            corvane::GraphPlot* plot = nullptr;
            // The first checked quantity creates the graph together with its plot 1; the later
            // ones join that graph and share its axes.
            if (!grafico) {
                grafico = &doc.Shapes().AddLinePlotGraph(p.planilha, x, y);
                grafico->set(QStringLiteral("title.text"), QStringLiteral("  "));
                plot = &grafico->plot(1);
            } else {
                plot = &grafico->AddLinePlot(p.planilha, x, y);
            }
            const QString titulo = traduz(qt.titulo) + sufixo;
            plot->set(QStringLiteral("symbolFreq"), f);
            plot->Line().set(QStringLiteral("ForeColor"), cor(qt));
            plot->Line().set(QStringLiteral("width"), 0.05);
            plot->SymbolSetProperties(SimboloSerie1D(j), QStringLiteral("GSI Default Symbols"), 0.16, cor(qt), cor(qt),
                                      false);
            plot->set(QStringLiteral("Name"), titulo);
            // The entry finds its plot by "Graph 1:" plus the name set just above, so both must
            // use the same text. Entries are filed under "L1" here, before the legend of that name
            // is added.
            doc.AddLegendEntry({QStringLiteral("L1"), QStringLiteral("Graph 1:") + titulo, titulo, QVariant(),
                                QVariant(), QVariant(), 0, 1, 0.5});
        }
    }
    // With no names or no checked quantity there is no graph to dress, and the lines below would
    // use a null pointer; the new document is still finished.
    if (!grafico)
        return FinalizaGrafico(app, doc);
    doc.Reloadworksheets();
    corvane::GraphLegend& l = doc.Shapes().addLegend(true, QStringLiteral("L1"));
    l.set(QStringLiteral("titleText"), traduz(QT_TRANSLATE_NOOP("Corvane", "Séries Temporais")));
    int colunas = ColunasLegenda1D(l.EntryCount());
    l.set(QStringLiteral("ColumnCount"), colunas);
    for (int i = 1; i <= l.EntryCount(); ++i) {
        l.EntryFont(i).set(QStringLiteral("size"), 10);
        l.EntrySymbolSize(i, 0.16);
        l.EntrySymbolMode(i, 2);
    }
    // Dropping a column makes a wide legend narrower. It happens at most once, and a single column
    // is kept whatever its width.
    if (l.number(QStringLiteral("width")) > 21.1 && colunas > 1)
        l.set(QStringLiteral("ColumnCount"), --colunas);
    l.set(QStringLiteral("top"), grafico->number(QStringLiteral("top")) + l.number(QStringLiteral("height")));
    // Centres the legend in the same 21.1 width: one 15 wide starts at 3.05. The width is read
    // again because the column count may just have changed.
    l.set(QStringLiteral("Left"), (21.1 - l.number(QStringLiteral("width"))) * 0.5);
    doc.EditAxis(QStringLiteral("Graph 1:Y Axis 1"));
    // Ten empty values hold the places of arguments left unset, so the start time lands in the
    // eleventh and 79200 in the twelfth.
    QVariantList eixoX(10, QVariant());
    eixoX << p.tempoInicial << 79200;
    doc.EditAxis(QStringLiteral("Graph 1:X Axis 1"), eixoX);
    // The axes' looks: a program that refuses one keeps the graph as it is.
    try {
        corvane::GraphAxis& a1 = grafico->axis(1);
        // The order of the two axes isn't assumed: the one with axistype 1 is taken as the time
        // axis and the other as the value axis.
        corvane::GraphAxis& ex = a1.integer(QStringLiteral("axistype")) == 1 ? a1 : grafico->axis(2);
        corvane::GraphAxis& ey = &ex == &a1 ? grafico->axis(2) : a1;
        for (corvane::GraphAxis* e : {&ex, &ey}) {
            e->Title().set(QStringLiteral("Font.Size"), 14);
            e->Title().set(QStringLiteral("Font.HAlign"), 2);
            e->Title().set(QStringLiteral("MOde"), 1);
        }
        ey.Title().set(QStringLiteral("Text"), QString());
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
    // Plots count from 1. This stands outside the try block, so the clipping is set even when an
    // axis property was refused.
    for (int i = 1; i <= grafico->plotCount(); ++i) {
        grafico->plot(i).set(QStringLiteral("clipping.xminMode"), 1);
        grafico->plot(i).set(QStringLiteral("clipping.xMaxMode"), 1);
    }
    FinalizaGrafico(app, doc);
}

TIsolinha1D Isolinha1D(int item)
{
    // The items in the order of "Tipo"; the columns of the section table.
    struct Item {
        const char* texto;
        int coluna, faixa;
    };
    static const Item itens[] = {{"Elevação", 3, 0},        {"Velocidade", 4, 1},      {"Vazão ", 5, 2},
                                 {"Tensão no fundo", 8, 5}, {"Área Hidráulica", 6, 3}, {"Raio Hidráulico", 7, 4}};
    // An item outside 0 to 5 takes the nearest end. The table follows the order of the list, not
    // of the columns, so bottom stress, item 3, reads column 8 and range 5.
    const Item& i = itens[std::clamp(item, 0, 5)];
    return {i.coluna, i.faixa, QString::fromUtf8(i.texto).trimmed() + QStringLiteral(".GRD")};
}

int SimboloVetor1D(bool centrada)
{
    return centrada ? 60 : 57;
}

TEscalaVetor1D EscalaVetor1D(bool defineEscala, bool raizQuadrada, double tamanhoMinimo, double tamanhoMaximo,
                             double valorMinimo, double valorMaximo, double velocidadeMaxima)
{
    // Without a user scale the values run from 0 to the highest velocity over sizes 0 to 1, and
    // the other arguments are ignored.
    if (!defineEscala)
        return {2, 0, 1, 0, velocidadeMaxima};
    return {raizQuadrada ? 3 : 2, tamanhoMinimo, tamanhoMaximo, valorMinimo, valorMaximo};
}

QString TextoCampoConstante1D(double velocidade)
{
    return Format(
        traduz(QT_TRANSLATE_NOOP("Corvane", "Não será gerado os vetores pois o campo é constante e igual a %g.")),
        {velocidade});
}

QString TextoIsolinhasUniformes1D(const QString& tempo)
{
    // The text is translated with its %s still in place and the time is put in afterwards, so the
    // lookup key stays constant.
    return traduz(QT_TRANSLATE_NOOP(
                      "Corvane",
                      "No tempo %s, todos os resultados da variável selecionada são iguais, o que impossibilita fazer "
                      "mapa de isolinhas, marque outro tempo. Dica: verifique se está marcando o tempo do resultado de "
                      "uma condição inicial com todos os valores da variável iguais. Se for o caso, selecione tempos "
                      "que não incluam o da condição inicial. Isso ocorre quando a condição inicial é uniforme e o "
                      "usuário quer fazer um mapa ou um filme incluindo o resultado da condição inicial."))
        .replace(QStringLiteral("%s"), tempo);
}
