/*
 * Records in the project base which program instance runs which model, and judges from those
 * records whether a run is still alive. Queries first make sure the table exists, then read its
 * rows and drop those of this instance or of dead ones. A reservation writes its row on
 * construction, is renewed while the run goes on and deletes the row on destruction. Liveness
 * rests on the process start time for this host and on the age of the last renewal for another.
 */
#include "ExecucoesNaBase.h"

#include "ConstrutorForm.h"
#include "DeclaredSchema.h"
#include "SchemaColumns.h"
#include "SqliteDdl.h"
#include "TADOConnectionZV.h"
#include "TADOQueryZv.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QSysInfo>
#include <QTimeZone>

#include <stdexcept>

namespace {

namespace c = col::EXECUCAOVIVA;
const QString kTabela = QStringLiteral("EXECUCAOVIVA");

} // namespace

QString InicioProcesso(qint64 pid)
{
    // A process that is gone has no such file, so the open fails and the empty result stands for
    // "not running" in InstanciaViva.
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray stat = f.readAll();
    // The command name (field 2) may hold blanks and parentheses: the
    // fields after it start behind its last ')'.
    const qsizetype fim = stat.lastIndexOf(')');
    if (fim < 0)
        return {};
    const QList<QByteArray> campos = stat.mid(fim + 2).split(' ');
    // Skipping the parenthesis and the blank after it makes entry 0 field 3 of the line, so field
    // 22, the start time, is entry 19. A shorter line gives an empty text.
    return campos.size() > 19 ? QString::fromLatin1(campos[19]) : QString();
}

namespace {

// Whether the base's table has the renewal column; a table made before the
// column was declared gets it here when the base can be written.
bool garanteColunaRenovacao(TADOConnectionZV& conexao, const corvane::schema::Table& t)
{
    // Asks the base itself, so the same test serves before the column is added and again
    // afterwards to confirm it.
    const auto tem = [&] {
        return ValorSql(conexao, QStringLiteral("SELECT COUNT(*) FROM pragma_table_info(:T) WHERE name=:C"),
                        {{QStringLiteral("T"), kTabela}, {QStringLiteral("C"), QString::fromLatin1(c::EXVRENOVADO)}})
                   .toInt() > 0;
    };
    if (tem())
        return true;
    for (const corvane::schema::Column& coluna : t.columns)
        if (coluna.name == QLatin1String(c::EXVRENOVADO)) {
            try {
                conexao.ExecuteNative(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                                          .arg(kTabela, coluna.name, corvane::schema::sqliteColumnType(coluna.type)));
            } catch (const std::exception&) {
                return false; // a read-only base: its records are read without renewals
            }
            return tem();
        }
    // Reached when the declaration does not hold the column either; the caller then works without
    // renewals.
    return false;
}

const corvane::schema::Table* tabelaDeclarada()
{
    return corvane::schema::DeclaredSchema::embedded().table(kTabela);
}

// Whether the table is there, and has the renewal column (`renovacao`). A
// base made before the table was declared lacks it: made here from the
// declaration, as a new base has it.
bool garanteTabela(TADOConnectionZV& conexao, bool* renovacao = nullptr)
{
    const corvane::schema::Table* t = tabelaDeclarada();
    if (ValorSql(conexao, QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type='table' AND name=:T"),
                 {{QStringLiteral("T"), kTabela}})
            .toInt() > 0) {
        // Without a declaration an existing table is still usable, but is reported as having no
        // renewal column.
        const bool tem = t && garanteColunaRenovacao(conexao, *t);
        if (renovacao)
            *renovacao = tem;
        // The missing column does not make the result false: callers that need renewals look at
        // the flag as well.
        return true;
    }
    const corvane::schema::DeclaredSchema& schema = corvane::schema::DeclaredSchema::embedded();
    if (!t)
        return false;
    // Set before the table is made, so the flag has a meaning just when the function returns true.
    if (renovacao)
        *renovacao = true;
    QString sql = corvane::schema::createTableStatement(*t, corvane::schema::sharedIndexNames(schema));
    // Another instance may create the table between the check above and this statement; with IF
    // NOT EXISTS that is no error.
    sql.replace(QStringLiteral("CREATE TABLE "), QStringLiteral("CREATE TABLE IF NOT EXISTS "));
    try {
        conexao.ExecuteNative(sql);
    } catch (const std::exception&) {
        return false; // a read-only base: no run starts there
    }
    return true;
}

struct Registro {
    QString tabela;
    int chave = 0;
    TInstanciaExecucao instancia;
};

// `filtro` is appended directly after the table name, so it must be empty or start with a blank;
// its values travel in `parametros`. A base where the table cannot be made gives an empty list,
// the same as one without runs.
QList<Registro> registros(TADOConnectionZV& conexao, const QString& filtro, const TParametrosSql& parametros)
{
    QList<Registro> r;
    bool renovacao = false;
    if (!garanteTabela(conexao, &renovacao))
        return r;
    // Fields are read by position below, so NULL takes the place of a missing renewal column and
    // keeps seven fields in the row.
    TADOQueryZv q(
        &conexao,
        QStringLiteral("SELECT %1, %2, %3, %4, %5, %6, %7 FROM %8%9")
            .arg(c::EXVTABELA, c::EXVCHAVE, c::EXVCOMPUTADOR, c::EXVPROCESSO, c::EXVINICIOPROCESSO, c::EXVINICIO,
                 renovacao ? QString::fromLatin1(c::EXVRENOVADO) : QStringLiteral("NULL"), kTabela, filtro));
    for (const auto& [nome, valor] : parametros)
        q.SetParam(nome, valor);
    q.Open();
    for (; !q.Eof(); q.Next()) {
        Registro x;
        x.tabela = q.Fields(0).AsString();
        x.chave = q.Fields(1).AsInteger();
        x.instancia.computador = q.Fields(2).AsString();
        x.instancia.processo = q.Fields(3).AsString().toLongLong();
        x.instancia.inicioProcesso = q.Fields(4).AsString();
        x.instancia.inicio = q.Fields(5).AsString();
        x.instancia.renovado = q.Fields(6).AsString();
        r << x;
    }
    return r;
}

// The run's start and the renewal are left out of the comparison: they differ from run to run
// within one process, and EstaInstancia leaves them empty.
bool mesmaInstancia(const TInstanciaExecucao& a, const TInstanciaExecucao& b)
{
    return a.computador == b.computador && a.processo == b.processo && a.inicioProcesso == b.inicioProcesso;
}

} // namespace

TInstanciaExecucao EstaInstancia()
{
    TInstanciaExecucao i;
    i.computador = QSysInfo::machineHostName();
    i.processo = QCoreApplication::applicationPid();
    i.inicioProcesso = InicioProcesso(i.processo);
    return i;
}

QString TextoRenovacao(const QDateTime& instante)
{
    // The stored text carries no zone mark, so the conversion to UTC has to happen before
    // formatting; IdadeRenovacao relies on it.
    return instante.toUTC().toString(QString::fromLatin1(kFormatoRenovacao));
}

std::optional<qint64> IdadeRenovacao(const TInstanciaExecucao& i, const QDateTime& agora)
{
    QDateTime quando = QDateTime::fromString(i.renovado, QString::fromLatin1(kFormatoRenovacao));
    if (!quando.isValid())
        return std::nullopt;
    // The parsed text is taken as local time at first. Setting the zone keeps the clock reading
    // and declares it UTC, so 12:00:00 stored and 12:01:30 UTC now give an age of 90.
    quando.setTimeZone(QTimeZone::utc());
    return quando.secsTo(agora);
}

bool InstanciaViva(const TInstanciaExecucao& i, const QDateTime& agora)
{
    if (i.computador != QSysInfo::machineHostName()) {
        // Another host's process cannot be seen from here: its run lives
        // while it renews its record. Only a renewal that reads, within the
        // time of this computer's clock either way, tells of a live run.
        const std::optional<qint64> idade = IdadeRenovacao(i, agora);
        // Both bounds are exclusive: with a limit of 600, ages of 599 and -599 count as alive, 600
        // and -600 do not.
        return idade && *idade > -kPrazoRenovacaoSegundos && *idade < kPrazoRenovacaoSegundos;
    }
    const QString inicio = InicioProcesso(i.processo);
    // The start times must match too: a new process that received the recorded id has another
    // start and does not keep the old run alive.
    return !inicio.isEmpty() && inicio == i.inicioProcesso;
}

bool InstanciaViva(const TInstanciaExecucao& i)
{
    return InstanciaViva(i, QDateTime::currentDateTimeUtc());
}

QString TextoExecucaoDeOutraInstancia(const TInstanciaExecucao& i, const QDateTime& agora)
{
    if (i.computador == QSysInfo::machineHostName())
        return traduz(QT_TRANSLATE_NOOP("Corvane",
                                        "O modelo está sendo executado por outra instância do programa neste "
                                        "computador (computador %1, processo %2 em execução, desde %3)."))
            .arg(i.computador)
            .arg(i.processo)
            .arg(i.inicio);
    const qint64 idade = IdadeRenovacao(i, agora).value_or(0);
    // The sign picks the wording and is then removed: an age of -30 reads as 30 s ahead of this
    // clock.
    const QString quando =
        idade >= 0 ? traduz(QT_TRANSLATE_NOOP("Corvane", "há %1 s pelo relógio deste computador")).arg(idade)
                   : traduz(QT_TRANSLATE_NOOP("Corvane", "%1 s à frente do relógio deste computador")).arg(-idade);
    return traduz(QT_TRANSLATE_NOOP("Corvane",
                                    "O modelo está sendo executado por outra instância do programa "
                                    "(computador %1, processo %2, desde %3; registro renovado pela última vez em "
                                    "%4 UTC, %5). Uma execução que não renova seu registro por %6 minutos é tida "
                                    "como interrompida."))
        .arg(i.computador)
        .arg(i.processo)
        .arg(i.inicio, i.renovado, quando)
        .arg(kPrazoRenovacaoSegundos / 60);
}

QString TextoExecucaoDeOutraInstancia(const TInstanciaExecucao& i)
{
    return TextoExecucaoDeOutraInstancia(i, QDateTime::currentDateTimeUtc());
}

std::optional<TInstanciaExecucao> ExecucaoDeOutraInstancia(TADOConnectionZV& conexao, const QString& tabela, int chave)
{
    const TInstanciaExecucao eu = EstaInstancia();
    // Rows of this instance are passed over, so a model it already runs itself is not reported
    // here; rows of ended instances are passed over as well.
    for (const Registro& r :
         registros(conexao, QStringLiteral(" WHERE %1=:TABELA AND %2=:CHAVE").arg(c::EXVTABELA, c::EXVCHAVE),
                   {{QStringLiteral("TABELA"), tabela}, {QStringLiteral("CHAVE"), chave}}))
        if (!mesmaInstancia(r.instancia, eu) && InstanciaViva(r.instancia))
            return r.instancia;
    return std::nullopt;
}

bool OutraInstanciaExecutando(TADOConnectionZV& conexao)
{
    const TInstanciaExecucao eu = EstaInstancia();
    // The empty filter reads the rows of all model tables, and the first live foreign one settles
    // the answer.
    for (const Registro& r : registros(conexao, QString(), {}))
        if (!mesmaInstancia(r.instancia, eu) && InstanciaViva(r.instancia))
            return true;
    return false;
}

QList<int> ChavesReservadas(TADOConnectionZV& conexao, const QString& tabela)
{
    const TInstanciaExecucao eu = EstaInstancia();
    QList<int> chaves;
    // No liveness test is needed, since a matching row names the very process that is asking.
    for (const Registro& r : registros(conexao, QStringLiteral(" WHERE %1=:TABELA").arg(c::EXVTABELA),
                                       {{QStringLiteral("TABELA"), tabela}}))
        if (mesmaInstancia(r.instancia, eu))
            chaves << r.chave;
    return chaves;
}

std::unique_ptr<TReservaExecucao> ReservaExecucao(TADOConnectionZV& conexao, const QString& tabela, int chave)
{
    // The check comes before the reservation is built, because the constructor replaces the
    // model's row without looking at its holder.
    if (const std::optional<TInstanciaExecucao> outra = ExecucaoDeOutraInstancia(conexao, tabela, chave))
        throw std::runtime_error(TextoExecucaoDeOutraInstancia(*outra).toStdString());
    return std::make_unique<TReservaExecucao>(conexao, tabela, chave);
}

TReservaExecucao::TReservaExecucao(TADOConnectionZV& conexao, const QString& tabela, int chave)
    : conexao_(conexao), tabela_(tabela), chave_(chave)
{
    // Throwing here leaves the object unconstructed, so its destructor does not run and no row is
    // touched.
    if (!garanteTabela(conexao_))
        throw std::runtime_error(
            traduz(QT_TRANSLATE_NOOP("Corvane", "A execução não pode ser registrada na base de dados.")).toStdString());
    // One statement: a record left by an instance that ended (checked by the
    // caller) is replaced; a second instance racing for the same model
    // finds this one's record alive.
    const TInstanciaExecucao eu = EstaInstancia();
    ExecutaSql(
        conexao_,
        QStringLiteral("INSERT OR REPLACE INTO %1 (%2, %3, %4, %5, %6, %7) VALUES (:TABELA, :CHAVE, :COMPUTADOR, "
                       ":PROCESSO, :INICIOPROCESSO, :INICIO)")
            .arg(kTabela, c::EXVTABELA, c::EXVCHAVE, c::EXVCOMPUTADOR, c::EXVPROCESSO, c::EXVINICIOPROCESSO,
                 c::EXVINICIO),
        {{QStringLiteral("TABELA"), tabela_},
         {QStringLiteral("CHAVE"), chave_},
         {QStringLiteral("COMPUTADOR"), eu.computador},
         {QStringLiteral("PROCESSO"), eu.processo},
         {QStringLiteral("INICIOPROCESSO"), eu.inicioProcesso},
         {QStringLiteral("INICIO"), QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))}});
    // The insert does not name the renewal column, which an older base may lack. Renewing at once
    // fills it where it exists, so that other hosts see the run as alive from its beginning.
    renova();
}

void TReservaExecucao::renova()
{
    // Noted before the attempt, so a failed renewal also waits a full interval instead of being
    // repeated at each call of renovaSeDevido.
    ultimaRenovacao_ = std::chrono::steady_clock::now();
    // Only this instance's record; a base that cannot be written now is
    // tried again at the next renewal.
    try {
        bool renovacao = false;
        // A base without the renewal column still holds the reservation; there is just nothing to
        // renew in it.
        if (!garanteTabela(conexao_, &renovacao) || !renovacao)
            return;
        const TInstanciaExecucao eu = EstaInstancia();
        ExecutaSql(conexao_,
                   QStringLiteral("UPDATE %1 SET %2=:AGORA WHERE %3=:TABELA AND %4=:CHAVE AND %5=:COMPUTADOR AND "
                                  "%6=:PROCESSO")
                       .arg(kTabela, c::EXVRENOVADO, c::EXVTABELA, c::EXVCHAVE, c::EXVCOMPUTADOR, c::EXVPROCESSO),
                   {{QStringLiteral("AGORA"), TextoRenovacao(QDateTime::currentDateTimeUtc())},
                    {QStringLiteral("TABELA"), tabela_},
                    {QStringLiteral("CHAVE"), chave_},
                    {QStringLiteral("COMPUTADOR"), eu.computador},
                    {QStringLiteral("PROCESSO"), eu.processo}});
    } catch (const std::exception&) {
    }
}

void TReservaExecucao::renovaSeDevido(std::chrono::steady_clock::time_point agora)
{
    // Due from exactly 60 seconds on. The steady clock measures the interval, so setting the
    // computer's clock does not shift it. After abandona the connection is not used from here.
    if (!abandonada_ && agora - ultimaRenovacao_ >= std::chrono::seconds(kIntervaloRenovacaoSegundos))
        renova();
}

// The connection is held by reference, so it must outlive this object unless abandona was called
// first. Exceptions end inside, because one leaving a destructor would terminate the program.
TReservaExecucao::~TReservaExecucao()
{
    if (abandonada_)
        return;
    // Only this instance's record: a later instance's stays.
    try {
        const TInstanciaExecucao eu = EstaInstancia();
        ExecutaSql(conexao_,
                   QStringLiteral("DELETE FROM %1 WHERE %2=:TABELA AND %3=:CHAVE AND %4=:COMPUTADOR AND %5=:PROCESSO")
                       .arg(kTabela, c::EXVTABELA, c::EXVCHAVE, c::EXVCOMPUTADOR, c::EXVPROCESSO),
                   {{QStringLiteral("TABELA"), tabela_},
                    {QStringLiteral("CHAVE"), chave_},
                    {QStringLiteral("COMPUTADOR"), eu.computador},
                    {QStringLiteral("PROCESSO"), eu.processo}});
    } catch (...) {
        // A closed or read-only base keeps the record; the next instance
        // finds this process gone and replaces it.
    }
}
