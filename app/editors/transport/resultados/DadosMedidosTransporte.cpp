/*
 * Writes the measured series to a tab-separated file, draws that file in the graph program and
 * removes single steps from the database table. The writer fixes the column order, four time
 * columns and then three values, and the graph depends on it: SerieDadosMedidos names the value
 * columns and indiceTempo + 1 the time column. The file therefore has to exist before the graph is
 * drawn from it.
 */
#include "DadosMedidosTransporte.h"

#include "ConstrutorForm.h"
#include "DelphiFormat.h"
#include "GraficoGrapher.h"
#include "GraficoSeriesTransporte.h"
#include "GraphProgram.h"
#include "GraphShapes.h"
#include "Grapher.h"
#include "TADOConnectionZV.h"

#include <QSaveFile>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

void EscreveDadosMedidos(const QString& arquivo, const std::vector<TLinhaDadosMedidos>& linhas,
                         const QStringList& variaveis)
{
    const TFormatSettings& fs = FormatoPrograma();
    const QString tempo = traduz("Tempo");
    QString texto = Format(QStringLiteral("%s_s\t%s_h\t%s_%s\t%s_%s\t%s\t%s\t%s"),
                           {tempo, tempo, tempo, traduz("dias"), tempo, traduz("Data"), variaveis.value(0),
                            variaveis.value(1), variaveis.value(2)},
                           fs) +
                    QLatin1Char('\n');
    for (const TLinhaDadosMedidos& l : linhas)
        texto += Format(QStringLiteral("%10.4f\t%6.2f\t%6.2f\t%g\t%g\t%g\t%g"),
                        {l.tempo, l.horas, l.dias, l.dataHora, l.radiacao, l.temperatura, l.umidade}, fs) +
                 QLatin1Char('\n');
    // QSaveFile collects the text in a temporary file and puts it in place only at commit, so a
    // failed write leaves an earlier file of that name as it was.
    QSaveFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly) || f.write(texto.toUtf8()) < 0 || !f.commit())
        throw std::runtime_error("cannot write " + arquivo.toStdString() + ": " + f.errorString().toStdString());
}

void RemovePassoRadTempUmd(TADOConnectionZV& conexao, int mt2id, int passo)
{
    corvane::Savepoint sp(conexao, QStringLiteral("remove_passo_rtu"));
    const TParametrosSql p{{QStringLiteral("MT2ID"), mt2id}, {QStringLiteral("PASSO"), passo}};
    ExecutaSql(conexao,
               QStringLiteral("DELETE FROM RADTEMPARUMDMODTRANS WHERE MT2ID = :MT2ID AND RTUPASSOTEMPO = :PASSO"), p);
    // Removing step 3 turns steps 4 and 5 into -3 and -4 here, and the next statement makes them 3
    // and 4. That statement flips every negative step of the model, so negative numbers are
    // reserved for this passage.
    ExecutaSql(conexao,
               QStringLiteral("UPDATE RADTEMPARUMDMODTRANS SET RTUPASSOTEMPO = -(RTUPASSOTEMPO - 1) WHERE MT2ID = "
                              ":MT2ID AND RTUPASSOTEMPO > :PASSO"),
               p);
    ExecutaSql(conexao,
               QStringLiteral("UPDATE RADTEMPARUMDMODTRANS SET RTUPASSOTEMPO = -RTUPASSOTEMPO WHERE MT2ID = :MT2ID AND "
                              "RTUPASSOTEMPO < 0"),
               {{QStringLiteral("MT2ID"), mt2id}});
    sp.release();
}

std::vector<TCamposTabela> CamposRadTempUmd()
{
    return {{QStringLiteral("RTUPASSOTEMPO"), tcContador, 0, {}, false},
            {QStringLiteral("RTURADIACAO"), tcReal, 2, {}, false},
            {QStringLiteral("RTUTEMPERATURAAR"), tcReal, 3, {}, false},
            {QStringLiteral("RTUUMIDADE"), tcReal, 4, {}, false}};
}

TSerieDadosMedidos SerieDadosMedidos(int variavel)
{
    // Columns 5 to 7 come right after the four time columns. An index outside 0 to 2 takes the
    // nearest entry.
    static constexpr std::array<TSerieDadosMedidos, 3> series = {
        TSerieDadosMedidos{5, 255, 3}, TSerieDadosMedidos{6, 3381504, 8}, TSerieDadosMedidos{7, 16711680, 11}};
    return series[static_cast<std::size_t>(std::clamp(variavel, 0, 2))];
}

void DesenhaGraficoDadosMedidos(TGrapher& app, const TPedidoDadosMedidos& p)
{
    const TGraficoIniciado g = IniciaGrafico(app);
    corvane::GraphDocument& doc = *g.doc;
    // Spaces the symbols out on long series: 300 rows give trunc(9.6 + 1) = 10, 30 rows give 1.
    const int frequencia = std::max(1, static_cast<int>(std::trunc(p.linhas / 31.1 + 1)));
    corvane::GraphGraph* graph = nullptr;
    bool feito = false;
    const bool marcadas[] = {p.radiacao, p.temperatura, p.umidade};
    for (int v = 0; v < 3; ++v) {
        if (!marcadas[v])
            continue;
        const TSerieDadosMedidos s = SerieDadosMedidos(v);
        AdicionaSerieGrapher(p.arquivo, p.variaveis.value(v), p.indiceTempo + 1, s.coluna, s.cor, s.simbolo, frequencia,
                             feito, doc, graph);
    }
    // With no variable checked graph stays null, so legend and axes are skipped, but the document
    // is still finished below.
    if (graph) {
        LegendaSeries(*graph, traduz("Dados Medidos"));
        EixosSeries(doc, doc.Shapes().item(QStringLiteral("Graph 1")), p.indiceTempo, QString(), p.formatoNumero,
                    p.digitos);
    }
    FinalizaGrafico(app, doc);
}
