/*
 * Decides whether an edited stored query may be saved and charted, and writes its parameter rows
 * and grants. For a store, verificaGravacao tests the values of the row and textoSomenteLeitura
 * lets SQLite judge the statement by the rule of TConsultaLeitura. For a parameter, a field type
 * becomes a type code and then a TIPOPARAM, which yields a name and a test value. Result columns
 * pass through classificaColuna into verificaColunas, while ordemGraficos fixes which chart kind
 * is looked at first. SincronizaParametros and gravaPermissoes write inside a savepoint, so a
 * failure part way undoes their rows.
 */
#include "QueryDefinitionRules.h"

#include "DatabaseError.h"
#include "JetSql.h"
#include "ReadOnlyQuery.h"
#include "SqliteStatement.h"
#include "TADOConnectionZV.h"
#include "TADOQueryZv.h"

#include <sqlite3.h>
#include <QDate>
#include <QDateTime>
#include <QTime>

// ---- parameter types

int TipoDoParametro(int code)
{
    // Several codes share one TIPOPARAM. For example, ftDateTime gives code 11 in fieldTypeCode,
    // which becomes 7 here and "DateTime" in nomeTipoParametro. A result of 0 means no type: it
    // has no name and no test value.
    switch (code) {
    case 0:  // unknown
    case 23: // fixed char
    case 24: // wide string
        return 0;
    case 2:
    case 3:
    case 4:
    case 12:
    case 13:
    case 14:
        return 2;
    case 5:
        return 3;
    case 6:
    case 7:
    case 8:
        return 4;
    case 9:
        return 5;
    case 10:
        return 6;
    case 11:
        return 7;
    default:
        return 1;
    }
}

int fieldTypeCode(TFieldType t)
{
    switch (t) {
    case ftUnknown:
        return 0;
    case ftString:
        return 1;
    case ftSmallint:
        return 2;
    case ftInteger:
        return 3;
    case ftBoolean:
        return 5;
    case ftFloat:
        return 6;
    case ftCurrency:
        return 7;
    case ftDate:
        return 9;
    case ftTime:
        return 10;
    case ftDateTime:
        return 11;
    case ftAutoInc:
        return 14;
    case ftBlob:
        return 15;
    case ftMemo:
        return 16;
    case ftWideString:
        return 24;
    case ftLargeint:
        return 25;
    case ftWideMemo:
        return 38;
    }
    // A field type without a case above counts as unknown.
    return 0;
}

QString nomeTipoParametro(const QVariant& tipo)
{
    static const char* const nomes[] = {"String", "Integer", "Boolean", "Float", "Date", "Time", "DateTime"};
    bool ok = false;
    // For a null value `ok` stays false, so null, text that is no number and numbers outside 1 to
    // 7 all end in the same answer. The range test also guards the array index: 7 reads nomes[6],
    // "DateTime".
    const int t = tipo.isNull() ? 0 : tipo.toInt(&ok);
    if (!ok || t < 1 || t > 7)
        return QStringLiteral("Indefinido");
    return QString::fromLatin1(nomes[t - 1]);
}

bool buscaHabilitada(const QVariant& busca)
{
    // Trimming and upper-casing let " s " count as "S". A null value turns into an empty text,
    // which matches none of the words and so means no.
    const QString t = busca.toString().trimmed().toUpper();
    for (const char* yes : {"Y", "T", "S", "-1", "1", "TRUE"})
        if (t == QLatin1String(yes))
            return true;
    return false;
}

// ---- store checks

std::optional<RecusaGravacao> verificaGravacao(int tipoConsulta, const QString& nome, const QString& descricao,
                                               const QString& titulo, const QString& sql)
{
    // The order of the tests decides which field gets the focus when several are wrong, since the
    // first refusal returns at once.
    if (tipoConsulta == 0)
        return RecusaGravacao{CampoConsulta::Tabela, QStringLiteral("Forneça um tipO para a consulta")};
    // Tested on the name as it is stored, so a name that is only "\" is refused as empty.
    if (nomeSemBarraInicial(nome).isEmpty())
        return RecusaGravacao{CampoConsulta::Nome, QStringLiteral("Forneça um nome para a consulta")};
    if (descricao.isEmpty())
        return RecusaGravacao{CampoConsulta::Descricao, QStringLiteral("Forneça uma descrição para a consulta")};
    if (titulo.isEmpty())
        return RecusaGravacao{CampoConsulta::Titulo, QStringLiteral("Forneça um título para a consulta")};
    if (sql.isEmpty())
        return RecusaGravacao{CampoConsulta::Texto, QStringLiteral("Forneça um texto para a consulta")};
    // Plain substrings anywhere: a column whose name holds one of the words
    // is refused as well.
    const QString upper = sql.toUpper();
    // The words are compared with the upper-cased text, so "update" is caught too. As an example
    // of the substring rule, a column called UPDATED_AT is refused because it contains UPDATE.
    for (const char* word : {"INSERT", "UPDATE", "DELETE", "DROP", "CREATE", "ALTER"})
        if (upper.contains(QLatin1String(word)))
            return RecusaGravacao{CampoConsulta::Texto, TConsultaLeitura::refusedText()};
    return std::nullopt;
}

QString nomeSemBarraInicial(const QString& nome)
{
    // Removes a single character at most: "\\A" with two leading bars becomes "\A".
    return nome.startsWith(QLatin1Char('\\')) ? nome.mid(1) : nome;
}

namespace {

// Sees a prepared statement through the read-only runner's own rule.
class VerificaTexto : public TConsultaLeitura {
public:
    // checkStatement is protected and reports a refusal by throwing; this turns the outcome into a
    // bool. The object carries no parameters of its own, so only the keyword, read-only and tail
    // tests matter here.
    bool aceita(sqlite3_stmt* statement, const QString& tail) const
    {
        try {
            checkStatement(statement, tail);
            return true;
        } catch (const corvane::ComponentError&) {
            return false;
        }
    }
};

} // namespace

bool textoSomenteLeitura(TADOConnectionZV& connection, const QString& sql)
{
    // The connection has to be open before its handle is used to prepare the text.
    connection.Open();
    // The text is translated and its parameter markers made positional first, so that SQLite gets
    // a form it can prepare. The statement is prepared but never stepped here, so nothing in it
    // runs.
    const corvane::ParameterMarkers markers = corvane::parseParameterMarkers(corvane::translateJetSql(sql));
    QString tail;
    std::unique_ptr<corvane::SqliteStatement> st;
    try {
        st = std::make_unique<corvane::SqliteStatement>(connection.handle(), markers.positional, &tail);
    } catch (const corvane::DatabaseError&) {
        // A text SQLite cannot read (a missing table, a typing slip) is
        // stored, and its test run marks it wrong.
        return true;
    }
    // A text of blanks or comments gives no statement, and checkStatement needs one to read.
    if (st->empty())
        return true;
    // `tail` is what SQLite left after the first statement. For "SELECT 1; SELECT 2" it holds the
    // second SELECT, and the text is refused.
    return VerificaTexto().aceita(st->get(), tail);
}

// ---- synchronisation

namespace {

// Works in three passes: delete unused rows, append missing ones, renumber. It has no protection
// of its own against stopping half way; the savepoint of SincronizaParametros provides it.
void sincroniza(TADOQueryZv& p, int consultaId, const QStringList& nomes)
{
    const QStringList& lista = nomes;
    QStringList upper;
    for (const QString& n : lista)
        upper << n.toUpper();
    p.First();
    while (!p.Eof()) {
        // Names are compared without regard to case. After a Delete the cursor already stands on
        // the following row, so Next is called only for a row that stays; calling it in both cases
        // would skip rows.
        if (!upper.contains(p.FieldByName(QStringLiteral("NOMEPARAM")).AsString().toUpper()))
            p.Delete();
        else
            p.Next();
    }
    for (int i = 0; i < lista.size(); ++i) {
        const QString& nome = lista[i];
        // This can be reached after rows were deleted or appended. The exception leaves the
        // undoing to the caller's rollback.
        if (nome.trimmed().isEmpty())
            throw corvane::ComponentError(QStringLiteral("O nome do parametro não pode ser nulo"));
        // A name that already has a row keeps it untouched, with the label and type it was given
        // earlier.
        if (p.Locate(QStringLiteral("NOMEPARAM"), {nome}))
            continue;
        p.Append();
        p.FieldByName(QStringLiteral("CONSULTAID")).setValue(consultaId);
        p.FieldByName(QStringLiteral("NOMEPARAM")).setValue(nome);
        p.FieldByName(QStringLiteral("NOMEPARAMDISPLAY")).setValue(nome);
        // A provisional number that sorts new rows behind kept ones numbered below 1000, in the
        // order of the statement. With kept rows 1 and 2 and a new name at index 0, the new row
        // gets 1000 and ends as 3.
        p.FieldByName(QStringLiteral("SEQPARAM")).setValue(i + 1000);
        p.Post();
    }
    // The rows come back ordered by SEQPARAM; numbering them from the first
    // never takes a number a later row still holds.
    p.Requery();
    p.First();
    int k = 1;
    while (!p.Eof()) {
        TField& seq = p.FieldByName(QStringLiteral("SEQPARAM"));
        // Only rows whose number differs are written. Rows numbered 1, 3 and 1000 lead to two
        // updates, 3 to 2 and 1000 to 3.
        if (seq.IsNull() || seq.AsInteger() != k) {
            p.Edit();
            seq.setValue(k);
            p.Post();
        }
        p.Next();
        ++k;
    }
}

} // namespace

// The query must have a connection; it is opened here if it is not yet active. On failure the rows
// go back to their earlier state and the exception is passed on.
void SincronizaParametros(TADOQueryZv& sqlParams, int consultaId, const QStringList& nomes, QStringList& paramList)
{
    // Filled before any row is touched, so the list holds the new names even when the
    // synchronisation fails. Names that differ only in case appear once.
    paramList.clear();
    for (const QString& n : nomes)
        if (!paramList.contains(n.toUpper()))
            paramList << n.toUpper();
    TADOConnectionZV* connection = sqlParams.Connection();
    if (!connection)
        throw corvane::ComponentError(QStringLiteral("QUELLAN: DatabaseName ou Connection não definida"));
    if (!sqlParams.Active())
        sqlParams.Open();
    // Held in an optional so that the handler below can end the savepoint at a chosen moment,
    // before the rows are read again.
    std::optional<corvane::Savepoint> sp;
    sp.emplace(*connection, QStringLiteral("corvane_sync_params"));
    try {
        sincroniza(sqlParams, consultaId, nomes);
        sp->release();
    } catch (...) {
        // A pending edit or insert is dropped first, so that it is not left open over rows that
        // the rollback takes away.
        if (sqlParams.State() == dsEdit || sqlParams.State() == dsInsert)
            sqlParams.Cancel();
        sp.reset(); // rolled back
        // The dataset still shows the rows of the failed attempt; reading again after the rollback
        // brings back the stored ones.
        sqlParams.Requery();
        throw;
    }
}

// ---- test run

QVariant valorTeste(int tipoParam)
{
    // Each value is valid and of the parameter's own type, which matters because
    // TConsultaLeitura::checkStatement refuses a parameter whose value is invalid.
    switch (tipoParam) {
    case 1:
        return QStringLiteral(" ");
    case 2:
        return 1000;
    case 3:
        return true;
    case 4:
        return 0.0;
    case 5:
        return QDate(1999, 10, 10);
    case 6:
        return QTime(1, 1, 1);
    case 7:
        return QDateTime(QDate(1999, 10, 10), QTime(1, 1, 1));
    default:
        return {};
    }
}

TipoColuna classificaColuna(const QString& declared, const QVariant& firstValue)
{
    const QString d = declared.trimmed().toUpper();
    // SQLite gives an expression such as COUNT(*) no declared type, so the first value decides. A
    // null or missing first value counts as a number.
    if (d.isEmpty()) {
        switch (firstValue.typeId()) {
        case QMetaType::QString:
            return TipoColuna::Texto;
        case QMetaType::QByteArray:
            return TipoColuna::Longo;
        default:
            return TipoColuna::Numero;
        }
    }
    // The words are searched anywhere in the type, and the order of the tests settles the class.
    // TIMESTAMP is a date, VARBINARY is long data and VARCHAR(20) is text; whatever matches
    // nothing, such as INTEGER, is a number.
    if (d.contains(QLatin1String("DATE")) || d.contains(QLatin1String("TIME")))
        return TipoColuna::Data;
    if (d.contains(QLatin1String("MEMO")) || d.contains(QLatin1String("BLOB")) || d.contains(QLatin1String("CLOB")) ||
        d.contains(QLatin1String("BINARY")) || d.contains(QLatin1String("OLE")) || d.contains(QLatin1String("IMAGE")))
        return TipoColuna::Longo;
    if (d.contains(QLatin1String("CHAR")) || d.contains(QLatin1String("TEXT")) || d.contains(QLatin1String("STRING")))
        return TipoColuna::Texto;
    return TipoColuna::Numero;
}

QString palavraOrdinal(int n)
{
    static const char* const palavras[] = {
        "primeira",        "segunda",        "terceira",        "quarta",        "quinta",
        "sexta",           "sétima",         "oitava",          "nona",          "décima",
        "décima primeira", "décima segunda", "décima terceira", "décima quarta", "décima quinta"};
    // The array holds 15 words, so 15 reads the last one and 16 gives "16ª".
    if (n >= 1 && n <= 15)
        return QString::fromUtf8(palavras[n - 1]);
    return QStringLiteral("%1ª").arg(n);
}

const std::vector<int>& ordemGraficos()
{
    // The numbers are bit positions in tipoConsulta, not positions in the panel. Changing the
    // order changes both the check that reports first and the kind that tipoSaidaTeste picks.
    static const std::vector<int> ordem{1, 2, 3, 4, 5, 6, 9, 10, 7, 8};
    return ordem;
}

namespace {

// Applies to all chart kinds alike. Text is allowed in the first column only, and long data in
// none. A later column's message replaces an earlier one: for number, text, long data the answer
// is "Tipo de coluna inválida".
QString verificaTipos(const std::vector<TipoColuna>& c)
{
    QString msg;
    for (size_t i = 0; i < c.size(); ++i) {
        if (i >= 1 && c[i] == TipoColuna::Texto)
            msg = QStringLiteral("A %1 coluna deve ser numérica").arg(palavraOrdinal(static_cast<int>(i) + 1));
        if (c[i] == TipoColuna::Longo)
            msg = QStringLiteral("Tipo de coluna inválida");
    }
    return msg;
}

// The first text column among the first `n`, named in the kind's message.
QString primeirasNumericas(const std::vector<TipoColuna>& c, size_t n, const QString& grafico)
{
    // When called from verificaColunas, text beyond the first column has already been refused by
    // verificaTipos, so what this still finds is text in the first column. The bound on c.size()
    // keeps a short list from being read past its end.
    for (size_t i = 0; i < n && i < c.size(); ++i)
        if (c[i] == TipoColuna::Texto)
            return QStringLiteral("Para se fazer o gráfico de %1, a %2 coluna deve ser numérica")
                .arg(grafico, palavraOrdinal(static_cast<int>(i) + 1));
    return {};
}

// An empty result means the kind accepts the columns. The column count is tested before the types,
// so a result that is too narrow is reported as such.
QString verificaGrafico(int kind, const std::vector<TipoColuna>& c)
{
    const size_t n = c.size();
    switch (kind) {
    case 8:
        return n < 3 ? QStringLiteral("São necessárias pelo menos 3 séries para o gráfico de Gantt") : QString();
    case 10:
        if (n < 4)
            return QStringLiteral("São necessárias pelo menos 4 séries para o gráfico de Flechas");
        return primeirasNumericas(c, 4, QStringLiteral("Flechas"));
    case 9:
        if (n < 3)
            return QStringLiteral("São necessárias pelo menos 3 séries para o gráfico de Bolhas");
        return primeirasNumericas(c, 3, QStringLiteral("Bolhas"));
    case 7:
        for (size_t i = 1; i + 1 < n; ++i)
            if (c[i] == TipoColuna::Data)
                return QStringLiteral(
                           "Para se fazer o gráfico de linha com escala logarítmica, a %1 coluna não "
                           "pode ser data")
                    .arg(palavraOrdinal(static_cast<int>(i) + 1));
        return {};
    default:
        return n < 2 ? QStringLiteral("Para se fazer o gráfico são necessárias pelo menos 2 séries (colunas)")
                     : QString();
    }
}

} // namespace

QString verificaColunas(int tipoConsulta, const std::vector<TipoColuna>& colunas)
{
    // Values up to 1 hold no chart bit, and 2048 is bit 11, so from there on the checks are
    // skipped.
    if (tipoConsulta <= 1 || tipoConsulta >= 2048)
        return {};
    QString msg = verificaTipos(colunas);
    // Stops at the first message. With tipoConsulta 514 (bits 1 and 9) and two numeric columns,
    // kind 1 passes and kind 9 then asks for at least 3 series.
    for (int kind : ordemGraficos()) {
        if (!msg.isEmpty())
            break;
        if (tipoConsulta & (1 << kind))
            msg = verificaGrafico(kind, colunas);
    }
    return msg;
}

int tipoSaidaTeste(int tipoConsulta)
{
    // Bit 0 wins over any chart bit. Without it, 640 (bits 7 and 9) gives 9, because 9 comes
    // before 7 in ordemGraficos. A value with bit 11 alone also falls through to 0.
    if (tipoConsulta & 1)
        return 0;
    for (int kind : ordemGraficos())
        if (tipoConsulta & (1 << kind))
            return kind;
    return 0;
}

// ---- grants

namespace {

// Replaces all grants of the query in one table: an empty list only deletes. The table and column
// names are put into the text because SQL cannot bind identifiers, so they must stay fixed
// literals of the caller; the ids are bound.
void rewrite(TADOConnectionZV& c, const char* table, const char* column, int consultaId, const std::vector<int>& ids)
{
    TParameters p;
    p.append({QStringLiteral("CONSULTAID"), ftInteger, consultaId});
    c.Execute(QStringLiteral("DELETE FROM %1 WHERE CONSULTAID = :CONSULTAID").arg(QLatin1String(table)), &p);
    for (int id : ids) {
        TParameters row;
        row.append({QStringLiteral("ID"), ftInteger, id});
        row.append({QStringLiteral("CONSULTAID"), ftInteger, consultaId});
        c.Execute(QStringLiteral("INSERT INTO %1 (%2, CONSULTAID, PERMISSAO) VALUES (:ID, :CONSULTAID, 1)")
                      .arg(QLatin1String(table), QLatin1String(column)),
                  &row);
    }
}

} // namespace

void gravaPermissoes(TADOConnectionZV& connection, int consultaId, const std::optional<std::vector<int>>& grupos,
                     const std::optional<std::vector<int>>& usuarios)
{
    // An absent list differs from an empty one: absent leaves that table alone, empty removes all
    // its grants for the query.
    if (!grupos && !usuarios)
        return;
    // Covers both tables, so an error while writing the user grants also undoes the group grants.
    // Leaving without reaching release rolls back.
    corvane::Savepoint sp(connection, QStringLiteral("corvane_grants"));
    if (grupos)
        rewrite(connection, "BIB_GRPCT", "GRPID", consultaId, *grupos);
    if (usuarios)
        rewrite(connection, "BIB_USRCT", "USRID", consultaId, *usuarios);
    sp.release();
}
