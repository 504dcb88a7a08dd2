#include "ModelosCombinacao.h"

#include "TADOQueryZv.h"

namespace corvane::convert {

std::vector<ModeloCombinacao> LeModelos(TADOConnectionZV& db, TipoModeloCombinacao tipo, int estudoId)
{
    TADOQueryZv q(&db, SqlModelos(tipo));
    q.SetParam(QStringLiteral("ESTID"), estudoId);
    q.Open();
    std::vector<ModeloCombinacao> modelos;
    for (q.First(); !q.Eof(); q.Next()) {
        ModeloCombinacao m;
        m.id = q.FieldByName(QStringLiteral("ID")).AsInteger();
        m.titulo = q.FieldByName(QStringLiteral("TITULO")).AsString();
        m.diretorio = q.FieldByName(QStringLiteral("DIRETORIO")).AsString();
        m.intTempoResultTemp = q.FieldByName(QStringLiteral("INTTEMPORESULTTEMP")).AsFloat();
        m.tempoInicial = q.FieldByName(QStringLiteral("TEMPOINICIAL")).AsFloat();
        m.tempoFinal = q.FieldByName(QStringLiteral("TEMPOFINAL")).AsFloat();
        m.malId = q.FieldByName(QStringLiteral("MALID")).AsInteger();
        modelos.push_back(m);
    }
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
