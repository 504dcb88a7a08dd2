/*
 * Fills and reads back four tables of an in-memory SQLite base, each shown through its own query.
 * The period and response tables have a fixed shape, so they are emptied or extended and then
 * requeried. The two series tables are dropped and rebuilt on each write, because their value
 * columns follow the number of series. Rows are inserted in one transaction per write, which is
 * undone unless it is explicitly completed.
 */
#include "DadosThompson.h"

#include "DateTimeDays.h"
#include "SqliteStatement.h"
#include "TField.h"

namespace corvane::convert {

namespace {

// The brackets are required: SQLite reads a bare @NAME as a bind parameter, not as a column name.
QString colchetes(const QString& nome)
{
    return QLatin1Char('[') + nome + QLatin1Char(']');
}

// A time in seconds in the unit of the time column (a date keeps seconds).
double naUnidade(double segundos, EixoTempo unidade)
{
    // 5400 s gives 1.5 in hours and 0.0625 in days.
    switch (unidade) {
    case EixoTempo::Horas:
        return segundos / 3600;
    case EixoTempo::Dias:
        return segundos / 86400;
    case EixoTempo::Segundos:
    case EixoTempo::DataHora:
        break;
    }
    return segundos;
}

// Adds the elapsed seconds to the start date as a fraction of a day: start 45000 and 21600 s give
// 45000.25. Without a start date the count begins at day 0.
QDateTime dataHora(double segundos, const TempoThompson& t)
{
    return dateTimeFromDays(t.dataInicial.value_or(0) + segundos / 86400);
}

// Rows inserted through one prepared statement inside one transaction.
class Insercao {
public:
    // Takes the column names without brackets and adds them here. The order of the names fixes the
    // order of the values that each linha() call must pass.
    Insercao(TADOConnectionZV& base, const QString& tabela, const QStringList& colunas) : base_(base)
    {
        QStringList marcas, nomes;
        for (const QString& c : colunas) {
            nomes << colchetes(c);
            marcas << QStringLiteral("?");
        }
        st_ = std::make_unique<SqliteStatement>(
            base.handle(), QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                               .arg(tabela, nomes.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))));
        // The transaction begins only after the statement was prepared; if preparing throws, the
        // destructor does not run and there is no transaction to undo.
        base_.BeginTrans();
    }
    // Leaving the scope without conclui(), for instance through an exception in linha(), discards
    // every row inserted so far.
    ~Insercao()
    {
        if (aberta_)
            base_.RollbackTrans();
    }
    void linha(const QVariantList& valores)
    {
        // A statement that has been stepped must be reset before it can take new values and run
        // again.
        st_->reset();
        // SQL parameters count from 1 and the list from 0. Date values are bound with an explicit
        // field type so that they are stored as the dataset's date fields expect.
        for (int i = 0; i < valores.size(); ++i)
            st_->bind(i + 1, valores[i], valores[i].typeId() == QMetaType::QDateTime ? ftDateTime : ftUnknown);
        st_->step();
    }
    void conclui()
    {
        // The statement is released before the commit, and the flag falls only after it, so a
        // commit that throws still leads to the rollback in the destructor.
        st_.reset();
        base_.CommitTrans();
        aberta_ = false;
    }

private:
    TADOConnectionZV& base_;
    std::unique_ptr<SqliteStatement> st_;
    bool aberta_ = true;
};

// Callers run this after opening the query, when its fields exist; a name that matches no field is
// ignored.
void formato(TADOQueryZv& q, const QString& campo, const QString& f)
{
    if (TField* c = q.FindField(campo))
        c->setDisplayFormat(f);
}

} // namespace

// Turns a 0-based column into a 1-based name: 0 gives "@VALOR1". Writing a table and formatting
// its fields both use it, so the names agree.
QString TDadosThompson::campoValor(std::size_t coluna)
{
    return QStringLiteral("@VALOR%1").arg(coluna + 1);
}

TDadosThompson::TDadosThompson()
{
    base_.OpenInMemory();
    base_.ExecuteNative(QStringLiteral("CREATE TABLE PERIODOS (ID INTEGER PRIMARY KEY, PERIODO REAL)"));
    base_.ExecuteNative(QStringLiteral("CREATE TABLE RESPOSTA (ID INTEGER PRIMARY KEY, X REAL, R REAL, L REAL)"));
    serie_ = std::make_unique<TADOQueryZv>(&base_);
    periodos_ = std::make_unique<TADOQueryZv>(&base_, QStringLiteral("SELECT * FROM PERIODOS ORDER BY ID"));
    resposta_ = std::make_unique<TADOQueryZv>(&base_, QStringLiteral("SELECT * FROM RESPOSTA ORDER BY ID"));
    filtrada_ = std::make_unique<TADOQueryZv>(&base_);
    periodos_->Open();
    formato(*periodos_, QStringLiteral("PERIODO"), QStringLiteral("#0.0000"));
    resposta_->Open();
    for (const char* c : {"X", "R", "L"})
        formato(*resposta_, QString::fromLatin1(c), QStringLiteral("0.0000E+00"));
    // Building both series tables with no value columns leaves all four datasets open from the
    // start, before a series is imported.
    escreveSerie({}, {});
    escreveFiltrada({}, {}, {});
}

// The queries are closed while the base still exists; it is declared before them and therefore
// destroyed after them.
TDadosThompson::~TDadosThompson()
{
    for (TADOQueryZv* q : {serie_.get(), periodos_.get(), resposta_.get(), filtrada_.get()})
        q->Close();
}

// Table and column names cannot be bound as parameters and go into the SQL text as they are, so
// special names must arrive already in brackets.
void TDadosThompson::recria(const QString& tabela, const QStringList& colunas)
{
    base_.ExecuteNative(QStringLiteral("DROP TABLE IF EXISTS %1").arg(tabela));
    base_.ExecuteNative(QStringLiteral("CREATE TABLE %1 (%2)").arg(tabela, colunas.join(QStringLiteral(", "))));
}

void TDadosThompson::escreveSerie(const SerieThompson& serie, const TempoThompson& tempo)
{
    // The query is closed before its table is dropped and opened again after the commit, so that
    // its fields match the new columns.
    serie_->Close();
    // Two lists grow side by side: the definitions with types and brackets for CREATE TABLE, and
    // the plain names for Insercao.
    QStringList definicao{QStringLiteral("[@NUMREG@] INTEGER PRIMARY KEY")}, colunas{QStringLiteral("@NUMREG@")};
    for (std::size_t c = 0; c < serie.valores.size(); ++c) {
        definicao << colchetes(campoValor(c)) + QStringLiteral(" REAL");
        colunas << campoValor(c);
    }
    definicao << QStringLiteral("[@TEMPO@] REAL") << QStringLiteral("[@DATAHORA@] DATETIME");
    colunas << QStringLiteral("@TEMPO@") << QStringLiteral("@DATAHORA@");
    recria(QStringLiteral("SERIE"), definicao);
    Insercao ins(base_, QStringLiteral("SERIE"), colunas);
    for (std::size_t r = 0; r < serie.linhas(); ++r) {
        // The first row is at time 0. With dt = 600, r = 3 is row number 4 at 1800 s, shown as 0.5
        // in hours.
        const double s = static_cast<double>(r) * tempo.dt;
        QVariantList v{qlonglong(r + 1)};
        // The row count comes from the first column, so every other column must be at least as
        // long.
        for (const std::vector<double>& c : serie.valores)
            v << c[r];
        v << naUnidade(s, tempo.unidade) << dataHora(s, tempo);
        ins.linha(v);
    }
    ins.conclui();
    serie_->setSQLText(QStringLiteral("SELECT * FROM SERIE ORDER BY [@NUMREG@]"));
    serie_->Open();
    for (std::size_t c = 0; c < serie.valores.size(); ++c)
        formato(*serie_, campoValor(c), QStringLiteral("#0.0000"));
    formato(*serie_, QStringLiteral("@TEMPO@"), QStringLiteral("#0.0000"));
    formato(*serie_, QStringLiteral("@DATAHORA@"), tempo.formatoDataHora);
}

void TDadosThompson::escreveFiltrada(const SerieThompson& serie, const ResultadoThompson& r, const TempoThompson& tempo)
{
    filtrada_->Close();
    // ID is left out of the inserted columns. SQLite numbers the rows itself in rising order, so
    // ORDER BY ID returns them as inserted.
    QStringList definicao{QStringLiteral("ID INTEGER PRIMARY KEY")}, colunas;
    for (std::size_t c = 0; c < serie.valores.size(); ++c) {
        definicao << colchetes(campoValor(c)) + QStringLiteral(" REAL");
        colunas << campoValor(c);
    }
    definicao << QStringLiteral("[@TEMPO@] REAL") << QStringLiteral("[@TEMPOCONV@] REAL")
              << QStringLiteral("[@DATAHORA@] DATETIME");
    colunas << QStringLiteral("@TEMPO@") << QStringLiteral("@TEMPOCONV@") << QStringLiteral("@DATAHORA@");
    recria(QStringLiteral("FILTRADA"), definicao);
    Insercao ins(base_, QStringLiteral("FILTRADA"), colunas);
    for (std::size_t j = 0; j < r.linhas(); ++j) {
        QVariantList v;
        // The columns follow the series, not the result: a series without a filtered column gets
        // nulls, and an empty result gives a table with no rows.
        for (std::size_t c = 0; c < serie.valores.size(); ++c)
            v << (c < r.filtrada.size() ? QVariant(r.filtrada[c][j]) : QVariant());
        // The seconds are kept in "@TEMPO@" whatever the unit, and "@TEMPOCONV@" carries the
        // converted value. The times already include the samples lost at the start, so each row
        // keeps the time of its original sample.
        v << r.tempos[j] << naUnidade(r.tempos[j], tempo.unidade) << dataHora(r.tempos[j], tempo);
        ins.linha(v);
    }
    ins.conclui();
    filtrada_->setSQLText(QStringLiteral("SELECT * FROM FILTRADA ORDER BY ID"));
    filtrada_->Open();
    for (std::size_t c = 0; c < serie.valores.size(); ++c)
        formato(*filtrada_, campoValor(c), QStringLiteral("#0.0000"));
    formato(*filtrada_, QStringLiteral("@TEMPOCONV@"), QStringLiteral("#0.0000"));
    formato(*filtrada_, QStringLiteral("@DATAHORA@"), tempo.formatoDataHora);
}

// Replaces the whole curve. The three vectors of the result must have equal lengths, as x alone
// sets the number of rows.
void TDadosThompson::escreveResposta(const ResultadoThompson& r)
{
    base_.ExecuteNative(QStringLiteral("DELETE FROM RESPOSTA"));
    Insercao ins(base_, QStringLiteral("RESPOSTA"), {QStringLiteral("X"), QStringLiteral("R"), QStringLiteral("L")});
    for (std::size_t i = 0; i < r.x.size(); ++i)
        ins.linha({r.x[i], r.r[i], r.l[i]});
    ins.conclui();
    resposta_->Requery();
}

std::vector<double> TDadosThompson::valoresPeriodos()
{
    // A value still being typed is not in the table yet; posting it first makes it part of the
    // result.
    if (periodos_->State() == dsEdit || periodos_->State() == dsInsert)
        periodos_->Post();
    std::vector<double> p;
    const int campo = periodos_->FieldByName(QStringLiteral("PERIODO")).Index();
    for (int r = 0; r < periodos_->RecordCount(); ++r)
        p.push_back(periodos_->valueAt(r, campo).toDouble()); // an empty period counts as 0
    return p;
}

// New periods follow the existing ones, as their IDs are higher; duplicates are kept. A pending
// edit is posted before the transaction begins, so a failure of the insertion does not undo it.
void TDadosThompson::acrescentaPeriodos(const std::vector<double>& periodos)
{
    if (periodos_->State() == dsEdit || periodos_->State() == dsInsert)
        periodos_->Post();
    Insercao ins(base_, QStringLiteral("PERIODOS"), {QStringLiteral("PERIODO")});
    for (double p : periodos)
        ins.linha({p});
    ins.conclui();
    periodos_->Requery();
}

void TDadosThompson::removePeriodos()
{
    // The pending edit is dropped rather than posted, since its row would be deleted at once.
    if (periodos_->State() == dsEdit || periodos_->State() == dsInsert)
        periodos_->Cancel();
    base_.ExecuteNative(QStringLiteral("DELETE FROM PERIODOS"));
    periodos_->Requery();
}

} // namespace corvane::convert
