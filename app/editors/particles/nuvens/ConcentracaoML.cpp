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

#include <cmath>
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
    const int cX = ColunaArquivo(ds, "POSICAOX"), cY = ColunaArquivo(ds, "POSICAOY"),
              cC = ColunaArquivo(ds, "CONCENTRACAO"), cF = porFonte ? ColunaArquivo(ds, "FONTE") : -1;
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
            double numero = id;
            for (const auto& [texto, i] : fontes)
                if (i == id) {
                    bool ok = false;
                    const int n = texto.trimmed().toInt(&ok);
                    if (ok)
                        numero = n;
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
    if (x < minX)
        recusa(traduz(QT_TRANSLATE_NOOP("Corvane", "A posicao X é menor que o menor valor X dos pontos da malha.")));
    if (y < minY)
        recusa(traduz(QT_TRANSLATE_NOOP("Corvane", "A posicao Y é menor que o menor valor Y dos pontos da malha.")));
    if (x > maxX)
        recusa(traduz(QT_TRANSLATE_NOOP("Corvane", "A posicao X é maior que o maior valor X dos pontos da malha.")));
    if (y > maxY)
        recusa(traduz(QT_TRANSLATE_NOOP("Corvane", "A posicao Y é maior que o maior valor Y dos pontos da malha.")));
    const double s = std::min(maxX - minX, maxY - minY);
    if (raio < 0.001 * s || raio > 0.05 * s)
        recusa(
            Format(traduz(QT_TRANSLATE_NOOP("Corvane", "O raio de relevância deve estar compreendido entre %g e %g.")),
                   {0.001 * s, 0.05 * s}));
}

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
        for (std::size_t r = 0; r < ds.rowCount(); ++r)
            if (std::fabs(ds.floatAt(r, cX) - x) <= raio && std::fabs(ds.floatAt(r, cY) - y) <= raio) {
                soma += ds.floatAt(r, cC);
                ++pontos;
            }
        if (cancelado && cancelado())
            return {};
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
    char buf[kTamanhoTextoCientifico];
    for (const auto& [t, c] : serie) {
        dados += FormatFloat(QStringLiteral("#0.00"), t, FormatoPrograma()).toLatin1() + ' ';
        // Concentrations of 1e-6 to 1e-3 need the exponent: "#0.00" made them 0.00.
        dados.append(buf, TextoCientificoPonto(c, 4, buf));
        dados += '\n';
    }
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(dados) != dados.size())
        throw std::runtime_error(QStringLiteral("Não foi possível gravar %1").arg(arquivo).toStdString());
}

void GraficoSerieConcentracao(TGrapher& app, const QString& arquivo, int unidade)
{
    TGraficoIniciado g = IniciaGrafico(app);
    corvane::GraphDocument& doc = *g.doc;
    corvane::GraphGraph& graph = doc.Shapes().AddLinePlotGraph(arquivo, 1, 2);
    graph.set(QStringLiteral("title.text"), QStringLiteral("  "));
    corvane::GraphPlot& plot = graph.plot(1);
    plot.set(QStringLiteral("Name"), traduz(QT_TRANSLATE_NOOP("Corvane", "Série Temporal")));
    plot.Line().set(QStringLiteral("ForeColor"), 255);
    plot.Line().set(QStringLiteral("width"), 500);
    const char* titulos[] = {QT_TRANSLATE_NOOP("Corvane", "Tempo (s)"), QT_TRANSLATE_NOOP("Corvane", "Tempo (h)"),
                             QT_TRANSLATE_NOOP("Corvane", "Tempo (dias)")};
    graph.axis(1).Title().set(QStringLiteral("Text"), traduz(titulos[std::clamp(unidade, 0, 2)]));
    for (int k : {1, 2}) {
        graph.axis(k).Title().set(QStringLiteral("Font.Size"), 14);
        graph.axis(k).Title().set(QStringLiteral("Font.HAlign"), 2);
        graph.axis(k).Title().set(QStringLiteral("MOde"), 1);
    }
    FinalizaGrafico(app, doc);
}
