#include "TextImport.h"

#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "ImportLine.h"
#include "ImportTransaction.h"
#include "SharedRoutines.h"
#include "TADOQueryZv.h"
#include "TdmKqz.h"
#include "TextFileLines.h"
#include "WindRecords.h"
#include "u_str.h"

#include <sqlite3.h>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("Corvane", text);
}

// A failure on a data line: the line shown to the user and the cause logged
// (its text). A base that refuses (held, read-only) is no failure of a line:
// it goes on as the base's own error, told in its own words.
struct LineFailure : std::runtime_error {
    LineFailure(int line, const QString& cause, bool duplicate = false, const QString& told = {})
        : std::runtime_error(cause.toStdString()), line(line), duplicate(duplicate), told(told)
    {
    }
    // The same failure on the parent's line `line`.
    LineFailure(int line, const LineFailure& f) : LineFailure(f) { this->line = line; }
    int line;
    bool duplicate;
    // What is wrong on the line in its own words (a decimal comma, a field
    // too many), told after the line's number; empty for the format message.
    QString told;
};

struct ImportTarget {
    QString table;
    QStringList keyColumns;
    std::vector<int> keyValues;
    std::vector<TCamposTabela> fields;
    std::vector<TCamposTabela> childFields;
    QString childTable;
};

QString insertText(const ImportTarget& t)
{
    QString cols = t.keyColumns.join(QLatin1Char(','));
    QString vals;
    for (std::size_t i = 0; i < t.keyValues.size(); ++i)
        vals += (i ? QStringLiteral(",") : QString()) + QString::number(t.keyValues[i]);
    for (const TCamposTabela& c : t.fields)
        if (!c.nome.isEmpty()) {
            cols += QLatin1Char(',') + c.nome;
            vals += QStringLiteral(",:") + c.nome;
        }
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(t.table, cols, vals);
}

void removeExisting(const ImportTarget& t)
{
    QString sql = QStringLiteral("DELETE FROM %1 WHERE %2=%3").arg(t.table, t.keyColumns[0]).arg(t.keyValues[0]);
    for (qsizetype i = 1; i < t.keyColumns.size(); ++i)
        sql += QStringLiteral(" AND %1=%2").arg(t.keyColumns[i]).arg(t.keyValues[i]);
    ExecutaSQL(sql);
}

// The id column (the last of kind tcIdField) and its current maximum.
QString prepareIds(TADOQueryZv& q, const ImportTarget& t)
{
    QString idColumn;
    for (const TCamposTabela& c : t.fields)
        if (c.tipo == tcIdField)
            idColumn = c.nome;
    if (idColumn.isEmpty())
        return idColumn;
    q.setIdField(idColumn);
    const QString max = ConsultaValor(QStringLiteral("SELECT MAX(%1) FROM %2").arg(idColumn, t.table));
    bool ok = false;
    const qlonglong m = max.toLongLong(&ok);
    if (ok && m > 0)
        q.setLastID(static_cast<uint32_t>(m));
    return idColumn;
}

// The fields a line of the columns' format holds: up to the last position
// that a column reads.
int formatFields(const std::vector<TCamposTabela>& fields)
{
    int n = 0;
    for (const TCamposTabela& c : fields)
        if (c.tipo != tcContador && c.tipo != tcIdField)
            n = std::max(n, c.posicao);
    return n;
}

// Sets the parameters of one data line; returns the child file it names.
// `rest` tells an indicator "0", after which the line is not read.
QString setLineParameters(TADOQueryZv& q, TLinhaImportacao& line, const std::vector<TCamposTabela>& fields, int counter,
                          const QString& folder, bool& rest)
{
    QString childFile;
    bool nextIsFile = false;
    rest = false;
    for (const TCamposTabela& c : fields) {
        if (rest) {
            // After an indicator "0" the line holds nothing more.
            if (!c.nome.isEmpty() && c.tipo != tcIdField)
                q.SetParam(c.nome, QVariant());
            continue;
        }
        if (nextIsFile) {
            // A file written on Windows may name its child with backslash separators.
            childFile = ConcatPath(folder, line.campo(c.posicao).replace(QLatin1Char('\\'), QLatin1Char('/')));
            nextIsFile = false;
            continue;
        }
        const bool named = !c.nome.isEmpty();
        switch (c.tipo) {
        case tcContador:
            if (named)
                q.SetParam(c.nome, counter, ftInteger);
            break;
        case tcIdField:
            break;
        case tcIndArquivo: {
            const QString v = line.campo(c.posicao);
            if (named)
                q.SetParam(c.nome, v.toInt(), ftInteger);
            nextIsFile = v == QLatin1String("2");
            rest = v == QLatin1String("0");
            break;
        }
        case tcInteiro:
        case tcSmallInt: {
            const int v = c.posicao < 1 ? c.valor.toInt() : line.inteiro(c.posicao);
            if (named)
                q.SetParam(c.nome, v, c.tipo == tcInteiro ? ftInteger : ftSmallint);
            break;
        }
        case tcReal: {
            const double v = line.real(c.posicao);
            if (named)
                q.SetParam(c.nome, v, ftFloat);
            break;
        }
        case tcString: {
            const QString v = line.campo(c.posicao);
            if (named)
                q.SetParam(c.nome, v, ftString);
            break;
        }
        }
    }
    return childFile;
}

bool isDuplicate(const corvane::DatabaseError& e)
{
    return e.extendedCode() == SQLITE_CONSTRAINT_PRIMARYKEY || e.extendedCode() == SQLITE_CONSTRAINT_UNIQUE;
}

void importRows(const QString& file, const ImportTarget& t, int counter, const TImportacaoUi& ui, bool stepWait);

// What the user reads about a failure of the import: a line's failure by
// its line; anything else (a wait window that fails) in its own words.
QString failureText(const std::exception& e)
{
    const auto* f = dynamic_cast<const LineFailure*>(&e);
    if (!f)
        return QString::fromUtf8(e.what());
    if (f->duplicate)
        return Format(tr("Tentativa de inclusão de um registro duplicado na linha %d."), {f->line});
    if (!f->told.isEmpty())
        return TextoFormatoIncorreto(f->line, f->told);
    return TextoFormatoIncorreto(f->line);
}

// The insert of one file's rows and the id column its child rows take.
struct RowInsert {
    explicit RowInsert(const ImportTarget& t) : q(&ProjectConnection(), insertText(t)), idColumn(prepareIds(q, t)) {}
    TADOQueryZv q;
    QString idColumn;
};

// The data lines of one file (inside the caller's transaction). A child
// file's failure is reported as the failure of the parent's line.
void importLines(RowInsert& insert, const QStringList& lines, const QString& file, const ImportTarget& t, int counter,
                 const TImportacaoUi& ui, bool stepWait)
{
    TADOQueryZv& q = insert.q;
    const QString& idColumn = insert.idColumn;
    const QString folder = QFileInfo(file).absolutePath();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int lineNo = static_cast<int>(i + 1);
        const QString trimmed = lines[i].trimmed();
        if (!trimmed.isEmpty() && !trimmed.startsWith(QLatin1Char('#'))) {
            try {
                TLinhaImportacao line(lines[i], lineNo);
                bool rest = false;
                const QString child = setLineParameters(q, line, t.fields, counter, folder, rest);
                // A line holds the fields of its format; after an indicator
                // "0" the rest of it is not read.
                if (rest)
                    line.confere();
                else
                    line.confere(formatFields(t.fields));
                q.ExecSQL();
                ++counter;
                if (!child.isEmpty()) {
                    ImportTarget ct{t.childTable, {idColumn}, {static_cast<int>(q.LastID())}, t.childFields, {}, {}};
                    importRows(child, ct, 1, ui, false);
                }
            } catch (const LineFailure& f) {
                throw LineFailure(lineNo, f);
            } catch (const ELinhaRecusada& e) {
                throw LineFailure(lineNo, QStringLiteral("%1 %2").arg(e.causa(), lines[i]), false, e.causa());
            } catch (const corvane::DatabaseError& e) {
                if (corvane::isBusyDatabaseError(e) || corvane::isReadOnlyDatabaseError(e))
                    throw;
                throw LineFailure(lineNo, e.message(), isDuplicate(e));
            } catch (const std::exception& e) {
                throw LineFailure(lineNo, QString::fromUtf8(e.what()));
            }
        }
        if (stepWait && ui.waitStep)
            ui.waitStep();
    }
}

void importRows(const QString& file, const ImportTarget& t, int counter, const TImportacaoUi& ui, bool stepWait)
{
    QStringList lines;
    if (!readUserTextLines(file, lines))
        throw LineFailure(0, Format(tr("O arquivo %s não foi encontrado"), {file}));
    RowInsert insert(t);
    importLines(insert, lines, file, t, counter, ui, stepWait);
}

} // namespace

bool ImportaTabela(const QString& Arquivo, const QString& Tabela, const QStringList& ChavesCampos,
                   const std::vector<int>& ChavesValores, const std::vector<TCamposTabela>& Campos, int UltimoContador,
                   const std::vector<TCamposTabela>& CamposFilhos, const QString& TabelaFilha, const TImportacaoUi& ui)
{
    if (ChavesCampos.isEmpty() || static_cast<std::size_t>(ChavesCampos.size()) != ChavesValores.size())
        throw corvane::ComponentError(QStringLiteral("ImportaTabela: chaves inválidas"));
    QStringList lines;
    if (!readUserTextLines(Arquivo, lines))
        throw corvane::ComponentError(Format(tr("O arquivo %s não foi encontrado"), {Arquivo}));
    const ImportTarget target{Tabela, ChavesCampos, ChavesValores, Campos, CamposFilhos, TabelaFilha};
    const bool ownWait = !(ui.waitShowing && ui.waitShowing());
    // Until the first data line (the question, the removal of the rows there,
    // the insert's preparation) a failure is raised to the caller.
    bool linesBegun = false;
    const TRegrasImportacao rules{failureText, [&linesBegun] { return !linesBegun; }, {}};
    const bool committed = ImportaEmTransacao(ProjectConnection(), ownWait ? EsperaFechadaNaFalha(ui) : ui, rules, [&] {
        int counter = UltimoContador + 1;
        if (UltimoContador != 0 && ui.confirm && ui.confirm(tr("Deseja remover os registros existentes?"))) {
            removeExisting(target);
            counter = 1;
        }
        RowInsert insert(target);
        linesBegun = true;
        if (ownWait && ui.waitStart)
            ui.waitStart(ContaLinhas(Arquivo));
        if (ui.hourGlass)
            ui.hourGlass(true);
        importLines(insert, lines, Arquivo, target, counter, ui, ownWait);
        if (ownWait && ui.waitClose)
            ui.waitClose();
    });
    if (committed && ui.hourGlass)
        ui.hourGlass(false);
    return committed;
}

bool ImportaSerie(const QString& Arquivo, const QString& Tabela, const QString& ChaveCampo, int ChaveValor,
                  const std::vector<TCamposTabela>& Campos, int UltimoContador,
                  const std::vector<TCamposTabela>& CamposFilhos, const QString& TabelaFilha, const TImportacaoUi& ui)
{
    return ImportaTabela(Arquivo, Tabela, {ChaveCampo}, {ChaveValor}, Campos, UltimoContador, CamposFilhos, TabelaFilha,
                         ui);
}
