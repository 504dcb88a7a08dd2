#include "RowCopy.h"

#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "RecordDuplication.h"
#include "TADOConnectionZV.h"
#include "TADOQueryZv.h"
#include "TdmKqz.h"

namespace corvane::copy {

namespace {

bool overridden(const QString& column, const TParametros& overrides)
{
    for (const TParametro1& p : overrides)
        if (p.Nome.compare(column, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Every override must name a column of the table: a name that is not a
// parameter of the statement raises "Parâmetro %s não encontrado".
void setOverrides(TADOQueryZv& q, const TParametros& overrides)
{
    for (const TParametro1& p : overrides)
        q.SetParam(p.Nome, p.Valor);
}

void setFilters(TADOQueryZv& q, const TParametros& filtros)
{
    for (const TParametro1& f : filtros)
        q.SetParam(QStringLiteral("P") + f.Nome, f.Valor);
}

} // namespace

QString ClausulaFiltros(const TParametros& filtros)
{
    QString s;
    for (size_t i = 0; i < filtros.size(); ++i) {
        s += QLatin1Char(' ') + filtros[i].Nome + QStringLiteral(" = :P") + filtros[i].Nome;
        if (i + 1 < filtros.size())
            s += QStringLiteral(" AND");
    }
    return s;
}

QString MontaInsertSelect(const QString& Tabela, const TParametros& filtros, const TParametros& overrides)
{
    QStringList cols;
    ProjectConnection().ExtractTableColumns(Tabela, cols);
    QString names, values;
    for (const QString& c : cols) {
        names += QLatin1Char(' ') + c + QLatin1Char(',');
        values += (overridden(c, overrides) ? QStringLiteral(":") : QString()) + c + QLatin1Char(',');
    }
    names.chop(1);
    values.chop(1);
    return QStringLiteral("INSERT INTO [%1] (%2) SELECT %3  FROM [%1] WHERE %4")
        .arg(Tabela, names, values, ClausulaFiltros(filtros));
}

} // namespace corvane::copy

using namespace corvane::copy;

int CopiaRegistro(TADOConnectionZV& Destino, const QString& tabela, const QString& chave, int valorChave,
                  const TParametros& overrides, bool novaChave)
{
    TADOQueryZv source(&ProjectConnection(), QStringLiteral("SELECT * FROM %1 WHERE %2=%3").arg(tabela, chave).arg(valorChave));
    source.Open();
    // A copy of nothing would be a row of nulls under a new key.
    if (source.IsEmpty())
        throw corvane::ComponentError(
            Format(QStringLiteral("Registro %d da tabela %s não encontrado."), {valorChave, tabela}));
    TADOQueryZv insert(&Destino, MontaInsert(tabela));
    if (novaChave)
        insert.setIdField(chave);
    CopiaCamposParaParametros(source, insert);
    setOverrides(insert, overrides);
    source.Close();
    insert.ExecSQL();
    TParameter* key = insert.Parameters().FindParam(chave);
    return key ? key->Value.toInt() : 0;
}

void CopiaRegistrosNaBase(TADOConnectionZV& Destino, const QString& tabela, const TParametros& filtros,
                          const TParametros& overrides)
{
    TADOQueryZv insert(&Destino, MontaInsertSelect(tabela, filtros, overrides));
    setOverrides(insert, overrides);
    setFilters(insert, filtros);
    insert.ExecSQL();
}

void CopiaRegistrosEntreBases(TADOConnectionZV& Destino, const QString& tabela, const TParametros& filtros,
                              const TParametros& overrides)
{
    TADOQueryZv insert(&Destino, MontaInsert(tabela));
    TADOQueryZv source(&ProjectConnection(),
                       QStringLiteral("SELECT * FROM [%1] WHERE %2").arg(tabela, ClausulaFiltros(filtros)));
    setFilters(source, filtros);
    source.Open();
    for (source.First(); !source.Eof(); source.Next()) {
        CopiaCamposParaParametros(source, insert);
        setOverrides(insert, overrides);
        insert.ExecSQL();
    }
}
