#include "RowCopy.h"

#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "JetSql.h"
#include "RecordDuplication.h"
#include "SqliteStatement.h"
#include "TADOConnectionZV.h"
#include "TADOQueryZv.h"
#include "TParameters.h"
#include "TdmKqz.h"

#include <sqlite3.h>
#include <vector>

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

// The rows read whole through a query, then written one by one.
void copiaPorConsulta(TADOConnectionZV& Destino, const QString& tabela, const TParametros& filtros,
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
    TADOQueryZv source(&ProjectConnection(),
                       QStringLiteral("SELECT * FROM %1 WHERE %2=%3").arg(tabela, chave).arg(valorChave));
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

// The rows are read and written through two prepared statements, each value
// passed on as SQLite stores it; the overrides are bound once.
void CopiaRegistrosEntreBases(TADOConnectionZV& Destino, const QString& tabela, const TParametros& filtros,
                              const TParametros& overrides)
{
    using corvane::SqliteStatement;
    const corvane::ParameterMarkers ins = corvane::parseParameterMarkers(corvane::translateJetSql(MontaInsert(tabela)));
    const corvane::ParameterMarkers sel = corvane::parseParameterMarkers(
        corvane::translateJetSql(QStringLiteral("SELECT * FROM [%1] WHERE %2").arg(tabela, ClausulaFiltros(filtros))));
    for (const TParametro1& o : overrides) {
        bool found = false;
        for (const QString& n : ins.names)
            found = found || n.compare(o.Nome, Qt::CaseInsensitive) == 0;
        if (!found)
            throw corvane::ComponentError(Format(QStringLiteral("Parâmetro %s não encontrado"), {o.Nome}));
    }

    TADOConnectionZV& origem = ProjectConnection();
    if (&origem == &Destino) {
        // Rows read while the same connection writes the table could meet
        // the copies: they are read whole first.
        copiaPorConsulta(Destino, tabela, filtros, overrides);
        return;
    }
    origem.Open();
    Destino.Open();
    SqliteStatement read(origem.handle(), sel.positional);
    for (size_t j = 0; j < sel.names.size(); ++j)
        for (const TParametro1& f : filtros)
            if (sel.names[j].compare(QStringLiteral("P") + f.Nome, Qt::CaseInsensitive) == 0)
                read.bind(static_cast<int>(j + 1), f.Valor);
    SqliteStatement write(Destino.handle(), ins.positional);

    // Each marker of the insert takes an override or the source column of its name.
    const int ncols = sqlite3_column_count(read.get());
    std::vector<int> coluna(ins.names.size(), -1);
    for (size_t j = 0; j < ins.names.size(); ++j) {
        const TParametro1* over = nullptr;
        for (const TParametro1& o : overrides)
            if (ins.names[j].compare(o.Nome, Qt::CaseInsensitive) == 0)
                over = &o;
        if (over) {
            write.bind(static_cast<int>(j + 1), over->Valor);
            continue;
        }
        for (int c = 0; c < ncols; ++c)
            if (ins.names[j].compare(QString::fromUtf8(sqlite3_column_name(read.get(), c)), Qt::CaseInsensitive) == 0)
                coluna[j] = c;
    }
    while (read.step()) {
        for (size_t j = 0; j < coluna.size(); ++j)
            if (coluna[j] >= 0)
                sqlite3_bind_value(write.get(), static_cast<int>(j + 1), sqlite3_column_value(read.get(), coluna[j]));
        write.step();
        write.reset();
    }
}
