/*
 * Copies query rows into plain model and station structures, one query per call, with the SQL
 * chosen by the model kind. Models are read by row index and stations by moving the query's
 * cursor, and both lists keep the order of their query.
 */
#include "ModelosCombinacao.h"

#include "TADOQueryZv.h"

namespace corvane::convert {

// Reads through the row index and leaves the cursor of `q` where it is, so a caller can ask for
// any row of an open query. `linha` counts from 0, as the loop in LeModelos shows.
ModeloCombinacao ModeloDaLinha(const TADOQueryZv& q, int linha)
{
    // Columns are looked up by name, so the order of the fields in the SELECT does not matter.
    const auto valor = [&](const char* campo) {
        return q.valueAt(linha, q.FieldByName(QString::fromLatin1(campo)).Index());
    };
    ModeloCombinacao m;
    m.id = valor("ID").toInt();
    m.titulo = valor("TITULO").toString();
    m.diretorio = valor("DIRETORIO").toString();
    m.intTempoResultTemp = valor("INTTEMPORESULTTEMP").toDouble();
    m.tempoInicial = valor("TEMPOINICIAL").toDouble();
    m.tempoFinal = valor("TEMPOFINAL").toDouble();
    m.malId = valor("MALID").toInt();
    return m;
}

std::vector<ModeloCombinacao> LeModelos(TADOConnectionZV& db, TipoModeloCombinacao tipo, int estudoId)
{
    TADOQueryZv q(&db, SqlModelos(tipo));
    q.SetParam(QStringLiteral("ESTID"), estudoId);
    q.Open();
    std::vector<ModeloCombinacao> modelos;
    for (int r = 0; r < q.RecordCount(); ++r)
        modelos.push_back(ModeloDaLinha(q, r));
    return modelos;
}

std::vector<EstacaoCombinacao> LeEstacoes(TADOConnectionZV& db, TipoModeloCombinacao tipo, int id)
{
    TADOQueryZv q(&db, SqlEstacoes(tipo));
    q.SetParam(QStringLiteral("ID"), id);
    q.Open();
    std::vector<EstacaoCombinacao> estacoes;
    for (q.First(); !q.Eof(); q.Next()) {
        EstacaoCombinacao e;
        e.estId = q.FieldByName(QStringLiteral("ESTID")).AsInteger();
        e.nome = q.FieldByName(QStringLiteral("NOMEESTACAO")).AsString();
        e.no = q.FieldByName(QStringLiteral("NONUMERO")).AsInteger();
        e.x = q.FieldByName(QStringLiteral("COORDX")).AsFloat();
        e.y = q.FieldByName(QStringLiteral("COORDY")).AsFloat();
        e.numero = q.FieldByName(QStringLiteral("NUMERO")).AsInteger();
        estacoes.push_back(e);
    }
    return estacoes;
}

} // namespace corvane::convert
