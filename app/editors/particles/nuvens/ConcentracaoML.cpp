/*
 * Reads the saved concentration results, one file per time, and derives from them tables, a time
 * series around a point, text files and the boxes used to place a grid. The free functions keep no
 * state: each opens the file it needs from the folder and the time. TEscopoConcentracao holds one
 * TLimites per time for a set of times. Its prepara must come first and fills the concentration
 * ranges; calculaLimites then adds the boxes for a threshold, and limitesGrade merges the boxes of
 * a range of times.
 */
#include "ConcentracaoML.h"

#include "ClientDataSet.h"
#include "ConstrutorForm.h"
#include "DelphiFormat.h"
#include "GraficoGrapher.h"
#include "GraphProgram.h"
#include "GraphShapes.h"
#include "Grapher.h"
#include "StudyFolders.h"
#include "TextoCientificoPonto.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

using corvane::ClientDataSet;
using corvane::FieldType;

namespace {

[[noreturn]] void recusa(const QString& texto)
{
    throw std::runtime_error(texto.toStdString());
}

void abreConcentracao(ClientDataSet& ds, const QString& pasta, double tempo)
{
    ds.loadFromFile(QDir(pasta).filePath(NomeArquivoResultado(QStringLiteral("CON"), tempo)));
}

} // namespace

int EscreveTabelaConcentracao(const QString& pasta, double tempo, bool porFonte, const TListaFontes& fontes,
                              const QString& arquivo)
{
    TCursorEspera espera;
    ClientDataSet ds;
    abreConcentracao(ds, pasta, tempo);
    // The source column is looked up only when it is wanted; the -1 is not used as an index,
    // because the reads below depend on the same flag.
    const int cX = ColunaArquivo(ds, "POSICAOX"), cY = ColunaArquivo(ds, "POSICAOY"),
              cC = ColunaArquivo(ds, "CONCENTRACAO"), cF = porFonte ? ColunaArquivo(ds, "FONTE") : -1;
    // Comes after the results were loaded, so an exception while reading them leaves the previous
    // table in place.
    QFile::remove(arquivo);
    ClientDataSet t;
    for (const char* c : {"POSICAO_X", "POSICAO_Y", "CONCENTRACAO"})
        t.addFieldDef(QString::fromLatin1(c), FieldType::Double);
    if (porFonte)
        t.addFieldDef(QStringLiteral("FONTE"), FieldType::Double);
    t.createDataSet();
    t.appendRows(ds.rowCount());
    for (std::size_t r = 0; r < ds.rowCount(); ++r) {
        t.setFloatAt(r, 0, ds.floatAt(r, cX));
        t.setFloatAt(r, 1, ds.floatAt(r, cY));
        t.setFloatAt(r, 2, ds.floatAt(r, cC));
        if (porFonte) {
            const int id = ds.integerAt(r, cF);
            // The id is the fallback. If the label listed for id 57 is "3", 3 is written; if it is
            // "Norte", which is no integer, 57 is written, as it is for an id missing from the
            // list.
            double numero = id;
            for (const auto& [texto, i] : fontes)
                if (i == id) {
                    bool ok = false;
                    const int n = texto.trimmed().toInt(&ok);
                    if (ok)
                        numero = n;
                    // The first entry with this id decides, even if its label is not a number.
                    break;
                }
            t.setFloatAt(r, 3, numero);
        }
    }
    t.saveToFile(arquivo);
    return int(ds.rowCount());
}

void ValidaPontoSerieTemporal(double x, double y, double raio, double minX, double maxX, double minY, double maxY)
{
    // The four comparisons are strict, so a point exactly on the mesh's border is accepted.
    if (x < minX)
        recusa(traduz(QT_TRANSLATE_NOOP("Corvane", "A posicao X é menor que o menor valor X dos pontos da malha.")));
    if (y < minY)
        recusa(traduz(QT_TRANSLATE_NOOP("Corvane", "A posicao Y é menor que o menor valor Y dos pontos da malha.")));
    if (x > maxX)
        recusa(traduz(QT_TRANSLATE_NOOP("Corvane", "A posicao X é maior que o maior valor X dos pontos da malha.")));
    if (y > maxY)
        recusa(traduz(QT_TRANSLATE_NOOP("Corvane", "A posicao Y é maior que o maior valor Y dos pontos da malha.")));
    // The radius is judged against the shorter side of the mesh: for 2000 by 1000 it must lie
    // between 1 and 50, both included.
    const double s = std::min(maxX - minX, maxY - minY);
    if (raio < 0.001 * s || raio > 0.05 * s)
        recusa(
            Format(traduz(QT_TRANSLATE_NOOP("Corvane", "O raio de relevância deve estar compreendido entre %g e %g.")),
                   {0.001 * s, 0.05 * s}));
}

// Builds one pair (scaled time, mean concentration) per entry of tempos, in their order, loading
// one result file at a time.
std::vector<std::pair<double, double>> SerieTemporalConcentracao(const QString& pasta,
                                                                 const std::vector<double>& tempos, double x, double y,
                                                                 double raio, double fatorTempo,
                                                                 const std::function<bool()>& cancelado)
{
    std::vector<std::pair<double, double>> serie;
    for (double t : tempos) {
        ClientDataSet ds;
        abreConcentracao(ds, pasta, t);
        const int cX = ColunaArquivo(ds, "POSICAOX"), cY = ColunaArquivo(ds, "POSICAOY"),
                  cC = ColunaArquivo(ds, "CONCENTRACAO");
        double soma = 0;
        int pontos = 0;
        // The two axes are compared separately, so the neighbourhood is a square of side 2 x raio,
        // border included, not a circle. With a radius of 10, a point 9 away on both axes counts
        // although it is about 12.7 away.
        for (std::size_t r = 0; r < ds.rowCount(); ++r)
            if (std::fabs(ds.floatAt(r, cX) - x) <= raio && std::fabs(ds.floatAt(r, cY) - y) <= raio) {
                soma += ds.floatAt(r, cC);
                ++pontos;
            }
        // Asked once per time, after its file was summed. A cancelled run gives up the times
        // already done and returns an empty series, so the caller must not take an empty result
        // for a finished one.
        if (cancelado && cancelado())
            return {};
        // A time with no point in the square keeps its place in the series with 0, which also
        // avoids dividing by zero. The factor converts the time only: 7200 with 1/3600 is stored
        // as 2.
        serie.emplace_back(t * fatorTempo, pontos > 0 ? soma / pontos : 0.0);
    }
    return serie;
}

void EscreveSerieTabela(const std::vector<std::pair<double, double>>& serie, const QString& arquivo)
{
    QFile::remove(arquivo);
    ClientDataSet t;
    t.addFieldDef(QStringLiteral("TEMPO"), FieldType::Double);
    t.addFieldDef(QStringLiteral("CS"), FieldType::Double);
    t.createDataSet();
    t.appendRows(serie.size());
    for (std::size_t r = 0; r < serie.size(); ++r) {
        t.setFloatAt(r, 0, serie[r].first);
        t.setFloatAt(r, 1, serie[r].second);
    }
    t.saveToFile(arquivo);
}

void EscreveSerieTexto(const std::vector<std::pair<double, double>>& serie, const QString& arquivo)
{
    QByteArray dados = "TEMPO CONCENTRACAO\n";
    // Reused for every row: TextoCientificoPonto fills it and returns the length, and append
    // copies that many characters before the next call.
    char buf[kTamanhoTextoCientifico];
    for (const auto& [t, c] : serie) {
        dados += FormatFloat(QStringLiteral("#0.00"), t, FormatoPrograma()).toLatin1() + ' ';
        // Concentrations of 1e-6 to 1e-3 need the exponent: "#0.00" made them 0.00.
        dados.append(buf, TextoCientificoPonto(c, 4, buf));
        dados += '\n';
    }
    QFile f(arquivo);
    // A short write counts as a failure just like a file that cannot be opened.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(dados) != dados.size())
        throw std::runtime_error(QStringLiteral("Não foi possível gravar %1").arg(arquivo).toStdString());
}

void GraficoSerieConcentracao(TGrapher& app, const QString& arquivo, int unidade)
{
    TGraficoIniciado g = IniciaGrafico(app);
    corvane::GraphDocument& doc = *g.doc;
    // Column 1 is the time and column 2 the concentration, the order in which both series writers
    // put them.
    corvane::GraphGraph& graph = doc.Shapes().AddLinePlotGraph(arquivo, 1, 2);
    graph.set(QStringLiteral("title.text"), QStringLiteral("  "));
    corvane::GraphPlot& plot = graph.plot(1);
    plot.set(QStringLiteral("Name"), traduz(QT_TRANSLATE_NOOP("Corvane", "Série Temporal")));
    plot.Line().set(QStringLiteral("ForeColor"), 255);
    plot.Line().set(QStringLiteral("width"), 500);
    const char* titulos[] = {QT_TRANSLATE_NOOP("Corvane", "Tempo (s)"), QT_TRANSLATE_NOOP("Corvane", "Tempo (h)"),
                             QT_TRANSLATE_NOOP("Corvane", "Tempo (dias)")};
    // The unit chooses only the title; the times in the file must already have been scaled by the
    // matching factor. Clamping keeps the index inside the array: 7 shows days and -1 seconds.
    graph.axis(1).Title().set(QStringLiteral("Text"), traduz(titulos[std::clamp(unidade, 0, 2)]));
    for (int k : {1, 2}) {
        graph.axis(k).Title().set(QStringLiteral("Font.Size"), 14);
        graph.axis(k).Title().set(QStringLiteral("Font.HAlign"), 2);
        graph.axis(k).Title().set(QStringLiteral("MOde"), 1);
    }
    FinalizaGrafico(app, doc);
}

// Sets only the two concentration fields of l and leaves its box alone. With no rows the result is
// a minimum of 1e100 and a maximum of 0; the maximum is not below 0 in any case, since it starts
// there.
void FaixaConcentracao(const QString& pasta, double tempo, driftan::TLimites& l)
{
    ClientDataSet ds;
    abreConcentracao(ds, pasta, tempo);
    const int cC = ColunaArquivo(ds, "CONCENTRACAO");
    l.minconc = 1e100;
    l.maxConc = 0;
    for (std::size_t r = 0; r < ds.rowCount(); ++r) {
        l.minconc = std::min(l.minconc, ds.floatAt(r, cC));
        l.maxConc = std::max(l.maxConc, ds.floatAt(r, cC));
    }
}

// Finds the box around the points with at least the threshold concentration and returns whether
// there are any. The result stays in l and is reused until recalcula is set again.
bool LimitesConcentracao(const QString& pasta, double tempo, double limiar, driftan::TLimites& l)
{
    // Answers from the stored box. One without points was left with its minimum above its maximum,
    // so this gives false for it again.
    if (!l.recalcula)
        return l.xmin <= l.xmax;
    // Empties the box and clears recalcula, but carries over the concentration range that
    // FaixaConcentracao put there.
    l = {0, 0, 1e100, 1e100, l.minconc, l.maxConc, false};
    ClientDataSet ds;
    abreConcentracao(ds, pasta, tempo);
    const int cX = ColunaArquivo(ds, "POSICAOX"), cY = ColunaArquivo(ds, "POSICAOY"),
              cC = ColunaArquivo(ds, "CONCENTRACAO");
    bool algum = false;
    for (std::size_t r = 0; r < ds.rowCount(); ++r)
        if (ds.floatAt(r, cC) >= limiar) {
            const double x = ds.floatAt(r, cX), y = ds.floatAt(r, cY);
            // The first point sets both ends. Starting from the 0 of the emptied box would hold
            // the maximum at 0 for coordinates that are all negative.
            if (!algum)
                l.xmin = l.xmax = x, l.ymin = l.ymax = y;
            l.xmin = std::min(l.xmin, x), l.xmax = std::max(l.xmax, x);
            l.ymin = std::min(l.ymin, y), l.ymax = std::max(l.ymax, y);
            algum = true;
        }
    if (!algum)
        return false;
    // Adds a tenth of the extent on each side: 100 to 200 becomes 90 to 210. A single point has no
    // extent and keeps a box of zero size.
    const double dx = 0.1 * std::fabs(l.xmax - l.xmin), dy = 0.1 * std::fabs(l.ymax - l.ymin);
    l.xmin -= dx, l.xmax += dx, l.ymin -= dy, l.ymax += dy;
    return true;
}

// Merges the boxes of several times into one grid area that stays within the mesh.
void LimitesGradeConcentracao(const std::vector<driftan::TLimites>& limites, double minXMalha, double maxXMalha,
                              double minYMalha, double maxYMalha, double& x0, double& x1, double& y0, double& y1)
{
    x0 = y0 = 1e100;
    x1 = y1 = 0;
    // A box without points, with minima of 1e100 and maxima of 0, leaves the merged values as they
    // are, so such times need no special case.
    for (const driftan::TLimites& l : limites) {
        x0 = std::min(x0, l.xmin), x1 = std::max(x1, l.xmax);
        y0 = std::min(y0, l.ymin), y1 = std::max(y1, l.ymax);
    }
    // With no usable box, or one without width or height, the whole mesh is taken. The negated
    // tests also catch NaN, for which a plain <= 0 would be false.
    if (!(x1 - x0 > 0) || !(y1 - y0 > 0) || x0 >= 1e100) {
        x0 = minXMalha, x1 = maxXMalha, y0 = minYMalha, y1 = maxYMalha;
    }
    // A further 5 % per side, cut at the mesh: 90 to 210 widens by 6 to 84 to 216, and on a mesh
    // from 0 to 200 it ends as 84 to 200.
    const double dx = 0.05 * std::fabs(x1 - x0), dy = 0.05 * std::fabs(y1 - y0);
    x0 = std::max(minXMalha, x0 - dx);
    y0 = std::max(minYMalha, y0 - dy);
    x1 = x1 == 0 ? maxXMalha : std::min(maxXMalha, x1 + dx);
    y1 = y1 == 0 ? maxYMalha : std::min(maxYMalha, y1 + dy);
}

// Starts a new set of times. Every result file is read here once for its concentration range,
// while the boxes wait for a threshold.
void TEscopoConcentracao::prepara(const QString& pasta, std::vector<double> tempos)
{
    pasta_ = pasta;
    tempos_ = std::move(tempos);
    limites_.assign(tempos_.size(), {});
    for (std::size_t r = 0; r < tempos_.size(); ++r)
        FaixaConcentracao(pasta_, tempos_[r], limites_[r]);
    // Without this, calculaLimites called with the previous threshold would return at once and
    // leave the new times without boxes.
    calculado_ = false;
    primeiroSem_ = -1;
}

void TEscopoConcentracao::calculaLimites(double limiar)
{
    // An unchanged threshold costs nothing; a different one reads every file again.
    if (calculado_ && limiar == limiar_)
        return;
    limiar_ = limiar;
    calculado_ = true;
    primeiroSem_ = -1;
    for (std::size_t r = 0; r < tempos_.size(); ++r) {
        // LimitesConcentracao clears this flag, so it must be set before each pass or the box of
        // the former threshold would be returned.
        limites_[r].recalcula = true;
        // The call stands first in the condition so that it runs for every time, also once
        // primeiroSem_ is known. That field keeps the index of the first time with no point at the
        // threshold, or -1 if there is none.
        if (!LimitesConcentracao(pasta_, tempos_[r], limiar, limites_[r]) && primeiroSem_ < 0)
            primeiroSem_ = int(r);
    }
}

double TEscopoConcentracao::maxConc() const
{
    // Returned as it is when there are no times. Otherwise the result is at least 0, because the
    // maximum of each time starts at 0.
    double m = -1e100;
    for (const driftan::TLimites& l : limites_)
        m = std::max(m, l.maxConc);
    return m;
}

// Both indices are included and cut to the stored times: with 5 times, 3 to 99 uses 3 and 4. An
// empty range yields the whole mesh. Call calculaLimites first, since prepara leaves the boxes
// unset.
void TEscopoConcentracao::limitesGrade(int inicio, int fim, double minXMalha, double maxXMalha, double minYMalha,
                                       double maxYMalha, double& x0, double& x1, double& y0, double& y1) const
{
    std::vector<driftan::TLimites> faixa;
    for (int r = std::max(0, inicio); r <= fim && r < int(limites_.size()); ++r)
        faixa.push_back(limites_[std::size_t(r)]);
    LimitesGradeConcentracao(faixa, minXMalha, maxXMalha, minYMalha, maxYMalha, x0, x1, y0, y1);
}

// Writes the points of one time as tab-separated text and returns how many there were. A fonte of
// 0 or less takes all sources, and the source column is then not looked up.
int GravaArquivoConcentracao(const QString& pasta, double tempo, const QString& arquivo, int fonte,
                             driftan::TLimites& caixa)
{
    ClientDataSet ds;
    abreConcentracao(ds, pasta, tempo);
    const int cX = ColunaArquivo(ds, "POSICAOX"), cY = ColunaArquivo(ds, "POSICAOY"),
              cC = ColunaArquivo(ds, "CONCENTRACAO"), cF = fonte > 0 ? ColunaArquivo(ds, "FONTE") : -1;
    QByteArray dados = (traduz(QT_TRANSLATE_NOOP("Corvane", "Posição_X")) + QLatin1Char('\t') +
                        traduz(QT_TRANSLATE_NOOP("Corvane", "Posição_Y")) + QLatin1Char('\t') +
                        traduz(QT_TRANSLATE_NOOP("Corvane", "Concentração")))
                           .toUtf8() +
                       '\n';
    // The box starts reversed, so the first point replaces both ends, negative coordinates
    // included. If no row matches it stays reversed, and the caller must look at the returned
    // count before using it. Unlike LimitesConcentracao, no margin is added.
    caixa = {-1e200, -1e200, std::numeric_limits<double>::max(), std::numeric_limits<double>::max(), 1e100,
             -1e100, false};
    char buf[kTamanhoTextoCientifico];
    int n = 0;
    for (std::size_t r = 0; r < ds.rowCount(); ++r) {
        if (cF >= 0 && ds.integerAt(r, cF) != fonte)
            continue;
        const double x = ds.floatAt(r, cX), y = ds.floatAt(r, cY), c = ds.floatAt(r, cC);
        dados.append(buf, TextoCientificoPonto(x, 10, buf));
        dados += '\t';
        dados.append(buf, TextoCientificoPonto(y, 10, buf));
        dados += '\t';
        dados.append(buf, TextoCientificoPonto(c, 8, buf));
        dados += '\n';
        caixa.xmin = std::min(caixa.xmin, x), caixa.xmax = std::max(caixa.xmax, x);
        caixa.ymin = std::min(caixa.ymin, y), caixa.ymax = std::max(caixa.ymax, y);
        caixa.minconc = std::min(caixa.minconc, c), caixa.maxConc = std::max(caixa.maxConc, c);
        ++n;
    }
    // The file is opened only after all rows are collected, so an exception while reading the
    // results leaves an existing file untouched. With no matching rows, it is written with the
    // header alone.
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(dados) != dados.size())
        throw std::runtime_error(QStringLiteral("Não foi possível gravar %1").arg(arquivo).toStdString());
    return n;
}
