/*
 * Copies rows by reading them from the project connection and running a parameterised INSERT on
 * the destination connection. DuplicaRegistro prepares one insert from MontaInsert and refills its
 * parameters for each source row, first from the fields, then with the new key and the overrides.
 * After a parent row is inserted, copyChildren repeats the same steps for its child rows with the
 * parent's new id. That order matters, because each step overwrites values set by the one before.
 */
#include "RecordDuplication.h"

#include "TADOConnectionZV.h"
#include "TADOQueryZv.h"
#include "TdmKqz.h"

#include <memory>

namespace {

// Overrides apply only to parameters that hold a value: a column that is
// null in the source stays null in the copy.
void applyOverrides(TADOQueryZv& q, const TParametros& overrides, bool namesMustExist)
{
    // Works on the values the parameters hold now, so it must run after the fields of the current
    // row are copied; run earlier, it would test those of the previous row.
    for (const TParametro1& p : overrides) {
        TParameter* param = q.Parameters().FindParam(p.Nome);
        if (!param) {
            // Strict for the parent table, lenient for the children, where one list serves several
            // tables and a name may be absent from some.
            if (namesMustExist)
                q.SetParam(p.Nome, p.Valor); // raises "Parâmetro %s não encontrado"
            continue;
        }
        if (!param->Value.isNull())
            q.SetParam(p.Nome, p.Valor);
    }
}

void copyChildren(TADOQueryZv& childSource, TADOQueryZv& childInsert, const QStringList& tables, const QString& campoId,
                  const QVariant& sourceId, uint32_t newId, const TParametros& parametros, const TParametros& filhos)
{
    for (const QString& child : tables) {
        // One query object serves all child tables in turn, so it is closed before it gets the
        // next table's SQL.
        childSource.Close();
        // `campoId` names both the column and the parameter, so the child's link column must be
        // called the same as the parent's id column.
        childSource.setSQLText(QStringLiteral("SELECT * FROM %1 WHERE %2=:%2").arg(child, campoId));
        childSource.SetParam(campoId, sourceId);
        childSource.Open();
        childInsert.setSQLText(MontaInsert(child));
        for (childSource.First(); !childSource.Eof(); childSource.Next()) {
            CopiaCamposParaParametros(childSource, childInsert);
            // The order gives `parametros` precedence: a non-null value set from `filhos` is
            // replaced when both lists name the parameter.
            applyOverrides(childInsert, filhos, false);
            applyOverrides(childInsert, parametros, false);
            // Set last, so that neither the copied field nor an override can leave the row
            // attached to the source record.
            childInsert.SetParam(campoId, static_cast<qint64>(newId));
            childInsert.ExecSQL();
        }
    }
}

} // namespace

QString MontaInsert(const QString& Tabela)
{
    QStringList cols;
    // The columns come from the project database even when the insert runs elsewhere, so the
    // destination table must have all of them.
    ProjectConnection().ExtractTableColumns(Tabela, cols);
    QString names, params;
    for (const QString& c : cols) {
        names += QLatin1Char(' ') + c + QLatin1Char(',');
        params += QLatin1Char(':') + c + QLatin1Char(',');
    }
    names.chop(1);
    params.chop(1);
    return QStringLiteral("INSERT INTO [%1] (%2) VALUES (%3)").arg(Tabela, names, params);
}

void CopiaCamposParaParametros(const corvane::SqlDataset& Origem, TADOQueryZv& Destino)
{
    for (int i = 0; i < Origem.FieldCount(); ++i) {
        const TField& f = Origem.Fields(i);
        if (f.FieldName().compare(Destino.IdField(), Qt::CaseInsensitive) == 0)
            continue;
        // The type is passed as well because the empty QVariant of a null field carries none.
        Destino.SetParamIfExists(f.FieldName(), f.IsNull() ? QVariant() : f.Value(), f.DataType());
    }
}

// 1. The insert on the destination, its ids above the destination's maximum.
// 2. The source rows on the project connection.
// 3. For each row: its fields, the new key, the overrides; the insert; the
//    old and new values of CampoRegistro; then its rows in every child table,
//    pointed at the copy's new id.
void DuplicaRegistro(TADOConnectionZV& ConexaoDestino, const QString& Tabela, const QString& CampoId,
                     const QStringList& TabelasFilhas, const QString& CampoIdFilho, const QString& CampoChave,
                     const QString& CampoRegistro, int ValorChave, int NovoValorChave, QStringList& AntigosIds,
                     QStringList& NovosIds, const TParametros& Parametros, const TParametros& ParametrosFilhos,
                     const QString& CondicaoExtra)
{
    TADOQueryZv insert(&ConexaoDestino, MontaInsert(Tabela));
    if (!CampoId.isEmpty()) {
        TADOQueryZv max(&ConexaoDestino, QStringLiteral("SELECT MAX(%1) FROM %2").arg(CampoId, Tabela));
        max.Open();
        insert.setIdField(CampoId);
        // MAX over an empty table returns null; the last id is then left as the query object had
        // it.
        if (!max.IsEmpty() && !max.Fields(0).IsNull())
            insert.setLastID(static_cast<uint32_t>(max.Fields(0).AsInteger()));
    }
    QString sql = QStringLiteral("SELECT * FROM [%1] WHERE %2=%3").arg(Tabela, CampoChave).arg(ValorChave);
    if (!CondicaoExtra.isEmpty())
        sql += QLatin1Char(' ') + CondicaoExtra;
    TADOQueryZv source(&ProjectConnection(), sql);
    source.Open();

    TADOQueryZv childSource(&ProjectConnection());
    TADOQueryZv childInsert(&ConexaoDestino);
    // One insert object serves every table in TabelasFilhas, so this id column name applies to all
    // of them.
    if (!CampoIdFilho.isEmpty())
        childInsert.setIdField(CampoIdFilho);

    // Without CampoRegistro the caller's two lists are neither cleared nor filled.
    if (!CampoRegistro.isEmpty()) {
        AntigosIds.clear();
        NovosIds.clear();
    }
    // No transaction is opened here; a caller that needs all rows or none must open one on
    // ConexaoDestino around the call.
    for (source.First(); !source.Eof(); source.Next()) {
        CopiaCamposParaParametros(source, insert);
        // Zero or a negative value keeps the source's key. It has to follow the field copy, which
        // would overwrite it, and Parametros can still replace it afterwards.
        if (NovoValorChave > 0)
            insert.SetParam(CampoChave, NovoValorChave);
        applyOverrides(insert, Parametros, true);
        insert.ExecSQL();
        if (!CampoRegistro.isEmpty()) {
            AntigosIds << source.FieldByName(CampoRegistro).AsString();
            TParameter* p = insert.Parameters().FindParam(CampoRegistro);
            // Read after ExecSQL, from the insert's own parameter. A missing parameter adds an
            // empty string, so the two lists stay the same length and equal positions pair an old
            // value with its new one.
            NovosIds << (p ? p->Value.toString() : QString());
        }
        // Runs before the next parent insert, while LastID() still belongs to this copy. CampoId
        // must not be empty when there are child tables, since it names both the field read here
        // and the column they are selected by.
        if (!TabelasFilhas.isEmpty())
            copyChildren(childSource, childInsert, TabelasFilhas, CampoId, source.FieldByName(CampoId).Value(),
                         insert.LastID(), Parametros, ParametrosFilhos);
    }
}
