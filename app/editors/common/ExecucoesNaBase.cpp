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

#include <stdexcept>

namespace {

namespace c = col::EXECUCAOVIVA;
const QString kTabela = QStringLiteral("EXECUCAOVIVA");

} // namespace

QString InicioProcesso(qint64 pid)
{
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
    return campos.size() > 19 ? QString::fromLatin1(campos[19]) : QString();
}

namespace {

// A base made before the table was declared lacks it: made here from the
// declaration, as a new base has it.
bool garanteTabela(TADOConnectionZV& conexao)
{
    if (ValorSql(conexao, QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type='table' AND name=:T"),
                 {{QStringLiteral("T"), kTabela}})
            .toInt() > 0)
        return true;
    const corvane::schema::DeclaredSchema& schema = corvane::schema::DeclaredSchema::embedded();
    const corvane::schema::Table* t = schema.table(kTabela);
    if (!t)
        return false;
    QString sql = corvane::schema::createTableStatement(*t, corvane::schema::sharedIndexNames(schema));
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

QList<Registro> registros(TADOConnectionZV& conexao, const QString& filtro, const TParametrosSql& parametros)
{
    QList<Registro> r;
    if (!garanteTabela(conexao))
        return r;
    TADOQueryZv q(&conexao, QStringLiteral("SELECT %1, %2, %3, %4, %5, %6 FROM %7%8")
                                .arg(c::EXVTABELA, c::EXVCHAVE, c::EXVCOMPUTADOR, c::EXVPROCESSO, c::EXVINICIOPROCESSO,
                                     c::EXVINICIO, kTabela, filtro));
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
        r << x;
    }
    return r;
}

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

bool InstanciaViva(const TInstanciaExecucao& i)
{
    if (i.computador != QSysInfo::machineHostName())
        return true; // another host's process cannot be seen from here
    const QString inicio = InicioProcesso(i.processo);
    return !inicio.isEmpty() && inicio == i.inicioProcesso;
}

QString TextoExecucaoDeOutraInstancia(const TInstanciaExecucao& i)
{
    return traduz(QT_TRANSLATE_NOOP("Corvane",
                                    "O modelo está sendo executado por outra instância do programa "
                                    "(computador %1, processo %2, desde %3)."))
        .arg(i.computador)
        .arg(i.processo)
        .arg(i.inicio);
}

std::optional<TInstanciaExecucao> ExecucaoDeOutraInstancia(TADOConnectionZV& conexao, const QString& tabela, int chave)
{
    const TInstanciaExecucao eu = EstaInstancia();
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
    for (const Registro& r : registros(conexao, QString(), {}))
        if (!mesmaInstancia(r.instancia, eu) && InstanciaViva(r.instancia))
            return true;
    return false;
}

QList<int> ChavesReservadas(TADOConnectionZV& conexao, const QString& tabela)
{
    const TInstanciaExecucao eu = EstaInstancia();
    QList<int> chaves;
    for (const Registro& r : registros(conexao, QStringLiteral(" WHERE %1=:TABELA").arg(c::EXVTABELA),
                                       {{QStringLiteral("TABELA"), tabela}}))
        if (mesmaInstancia(r.instancia, eu))
            chaves << r.chave;
    return chaves;
}

std::unique_ptr<TReservaExecucao> ReservaExecucao(TADOConnectionZV& conexao, const QString& tabela, int chave)
{
    if (const std::optional<TInstanciaExecucao> outra = ExecucaoDeOutraInstancia(conexao, tabela, chave))
        throw std::runtime_error(TextoExecucaoDeOutraInstancia(*outra).toStdString());
    return std::make_unique<TReservaExecucao>(conexao, tabela, chave);
}

TReservaExecucao::TReservaExecucao(TADOConnectionZV& conexao, const QString& tabela, int chave)
    : conexao_(conexao), tabela_(tabela), chave_(chave)
{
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
}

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
