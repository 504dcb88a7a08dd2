/*
 * Collects boundary values per node and lays them out as a text table with one column per node.
 * Both series functions first fix the list of nodes, whose order becomes the column order, and
 * then run one prepared query per node to fill in the values. Formatting and writing are separate
 * steps that know nothing of the database.
 */
#include "ExportaFronteira.h"

#include "SharedRoutines.h"
#include "TADOQueryZv.h"
#include "TdmKqz.h"

#include <QCoreApplication>
#include <QSaveFile>

#include <stdexcept>

namespace {

// The caller must have set every parameter except NONUMERO, and the query must give the value as
// its first column, already in step order.
void leValores(TADOQueryZv& q, std::vector<TSerieNo>& series)
{
    for (TSerieNo& s : series) {
        // The query is reused for each node, so it is closed before the parameter changes and
        // reopened to fetch that node's rows.
        q.Close();
        q.SetParam(QStringLiteral("NONUMERO"), s.no, ftInteger);
        q.Open();
        for (q.First(); !q.Eof(); q.Next())
            s.valores.push_back(q.Fields(0).AsFloat());
    }
}

std::vector<TSerieNo> nosDaConsulta(TADOQueryZv& q)
{
    std::vector<TSerieNo> series;
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
        series.push_back({q.Fields(0).AsInteger(), {}});
    return series;
}

} // namespace

std::vector<TSerieNo> SeriesAbertas(int mdhid, int malid, bool serieUnica, int primeiroNo)
{
    std::vector<TSerieNo> series;
    if (serieUnica) {
        // In this mode the node is taken as given, without looking at the boundary tables; a node
        // with no elevations still gets its column, with no values.
        series.push_back({primeiroNo, {}});
    } else {
        TADOQueryZv q(&ProjectConnection(),
                      QStringLiteral("SELECT C.NONUMERO FROM CONDICOESFRONTEIRA C INNER JOIN FRONTEIRA F ON "
                                     "C.MALID=F.MALID AND C.NONUMERO=F.NONUMERO WHERE C.MDHID=:MDHID AND "
                                     "C.CFRTIPOFRONTEIRA<>'TE' ORDER BY C.CFRPOSICAOCONABERTO"));
        q.SetParam(QStringLiteral("MDHID"), mdhid, ftInteger);
        series = nosDaConsulta(q);
    }
    TADOQueryZv v(&ProjectConnection(), QStringLiteral("SELECT EFRELEVACAO FROM ELEVACAOFRONTEIRAABERTA WHERE "
                                                       "MDHID=:MDHID AND MALID=:MALID AND NONUMERO=:NONUMERO "
                                                       "ORDER BY EFRPASSOTEMPO"));
    v.SetParam(QStringLiteral("MDHID"), mdhid, ftInteger);
    v.SetParam(QStringLiteral("MALID"), malid, ftInteger);
    leValores(v, series);
    return series;
}

std::vector<TSerieNo> SeriesTerra(int mdhid)
{
    // The EXISTS clause drops nodes without values, so no land column comes out empty.
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT C.NONUMERO FROM CONDICOESFRONTEIRA C WHERE C.MDHID=:MDHID AND "
                                 "C.CFRTIPOFRONTEIRA<>'AG' AND EXISTS (SELECT 1 FROM VALORFRONTEIRATERRA V WHERE "
                                 "V.MDHID=C.MDHID AND V.MALID=C.MALID AND V.NONUMERO=C.NONUMERO) ORDER BY "
                                 "C.CFRPOSICAO"));
    q.SetParam(QStringLiteral("MDHID"), mdhid, ftInteger);
    std::vector<TSerieNo> series = nosDaConsulta(q);
    TADOQueryZv v(&ProjectConnection(), QStringLiteral("SELECT VFRVALOR FROM VALORFRONTEIRATERRA WHERE MDHID=:MDHID "
                                                       "AND NONUMERO=:NONUMERO ORDER BY VFRPASSOTEMPO"));
    v.SetParam(QStringLiteral("MDHID"), mdhid, ftInteger);
    leValores(v, series);
    return series;
}

QByteArray TextoExportacao(const std::vector<TSerieNo>& series)
{
    // No nodes give no bytes at all, not a header with a count of 0.
    if (series.empty())
        return {};
    QString texto = QString::number(series.size());
    size_t linhas = 0;
    for (const TSerieNo& s : series) {
        texto += QLatin1Char('\t') + QString::number(s.no);
        linhas = std::max(linhas, s.valores.size());
    }
    texto += QStringLiteral("\r\n");
    for (size_t k = 0; k < linhas; ++k) {
        texto += QString::number(k + 1);
        for (const TSerieNo& s : series) {
            texto += QLatin1Char('\t');
            if (k < s.valores.size())
                texto += FormataPonto(QStringLiteral("%g"), {s.valores[k]});
        }
        texto += QStringLiteral("\r\n");
    }
    return texto.toLatin1();
}

void GravaExportacao(const QString& arquivo, const QByteArray& texto)
{
    QSaveFile f(arquivo);
    // QSaveFile writes to a temporary file and replaces the target only at commit, so a failed or
    // short write leaves an existing file as it was. The tests must stay in this order, since
    // commit ends the writing.
    if (!f.open(QIODevice::WriteOnly) || f.write(texto) != texto.size() || !f.commit())
        throw std::runtime_error(f.errorString().toStdString());
}
