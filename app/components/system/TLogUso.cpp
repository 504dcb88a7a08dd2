/*
 * Writes the usage log: INSERTs when a run or a login starts, UPDATEs when its row is refreshed or
 * closed. A factory method picks the time source, then start() prepares the query and inserts the
 * run row. inicio_ and entrada_ hold the times by which later updates find the run row and the
 * current login row. Clock times come from HoraAtual, which shares one last time among the
 * instances of the process. Without a connection there is no query object, and the same calls keep
 * their state but write nothing.
 */
#include "TLogUso.h"

#include "DatabaseError.h"
#include "TADOConnectionZV.h"
#include "TADOQueryZv.h"

#include <unistd.h>
#include <mutex>
#include <thread>

namespace {

std::mutex lastTimeMutex;
// The last time HoraAtual gave out in this process; null before the first call and after
// resetLastTime.
QDateTime lastTime;

const char* kPlataforma = "NT";

// The login name of the user, at most 19 characters, else "(local)".
QString systemUser()
{
    QString name = qEnvironmentVariable("USER");
    if (name.isEmpty()) {
        // getlogin can return null, for instance without a login terminal; the name then stays
        // empty and becomes "(local)".
        if (const char* l = getlogin())
            name = QString::fromLocal8Bit(l);
    }
    // A long name is replaced, not cut: 19 characters pass, 20 give "(local)".
    if (name.isEmpty() || name.size() > 19)
        return QStringLiteral("(local)");
    return name;
}

} // namespace

// With a null last time the next unique HoraAtual returns at once instead of waiting.
void TLogUso::resetLastTime()
{
    std::lock_guard<std::mutex> lock(lastTimeMutex);
    lastTime = QDateTime();
}

std::unique_ptr<TLogUso> TLogUso::Inicia(const QString& sistema, const QString&, const QString& logTabela,
                                         const QString& ident, TADOConnectionZV* connection)
{
    std::unique_ptr<TLogUso> log(new TLogUso);
    log->suspenso_ = false;
    log->tipoHora_ = thSistemaLocal;
    log->start(sistema, logTabela, ident, connection);
    return log;
}

std::unique_ptr<TLogUso> TLogUso::IniciaHora(const QString& sistema, const QString&, const QString& logTabela,
                                             const QString& ident, const QDateTime& hora, TADOConnectionZV* connection)
{
    std::unique_ptr<TLogUso> log(new TLogUso);
    // The time source must be set before start, which already uses it for the SQL text and the key
    // of the run row.
    log->SetaHora(hora);
    log->start(sistema, logTabela, ident, connection);
    return log;
}

std::unique_ptr<TLogUso> TLogUso::IniciaHoraStr(const QString& sistema, const QString&, const QString& logTabela,
                                                const QString& ident, const QString& horaStr,
                                                TADOConnectionZV* connection)
{
    std::unique_ptr<TLogUso> log(new TLogUso);
    log->SetaHoraStr(horaStr);
    log->start(sistema, logTabela, ident, connection);
    return log;
}

void TLogUso::start(const QString& sistema, const QString& logTabela, const QString& ident,
                    TADOConnectionZV* connection)
{
    // Without a connection sqlLog_ stays null, which the other methods test before they touch the
    // database.
    if (connection) {
        dbDataType_ = dtAdo;
        sqlLog_ = std::make_unique<TADOQueryZv>(connection);
    }
    logTable_ = logTabela;
    nomeComp_ = ident.left(20);
    nomeSistema_ = sistema.left(20);
    entrada_ = QDateTime();
    user_ = systemUser();

    QString sql = "INSERT INTO " + logTable_ + "(Sistema, Transacao, Usuario, Maquina, Entrada, Saida, Plataforma) ";
    // In string mode stringHora_ becomes part of the SQL text, as an expression for the database
    // to work out; the other modes bind their times as parameters.
    if (tipoHora_ == thString)
        sql += "VALUES (:Sistema, 'S', :User, :Ident, " + stringHora_ + ", " + stringHora_ + ", :Plataforma)";
    else
        sql += QStringLiteral("VALUES (:Sistema, 'S', :User, :Ident, :Inicio, :Saida, :Plataforma)");
    if (!sqlLog_)
        return;
    sqlLog_->setSQLText(sql);
    sqlLog_->SetParam("Sistema", sistema);
    sqlLog_->SetParam("User", user_.toUpper());
    // The row is found again by the computer name as the closing statements
    // give it: at most 20 characters.
    sqlLog_->SetParam("Ident", nomeComp_);
    sqlLog_->SetParam("Plataforma", QString::fromLatin1(kPlataforma));
    // One reading fills both Entrada and Saida, so a new run row has no length until Salva or the
    // destructor moves Saida on.
    if (tipoHora_ != thString) {
        inicio_ = HoraAtual(true);
        sqlLog_->SetParam("Inicio", inicio_, ftDateTime);
        sqlLog_->SetParam("Saida", inicio_, ftDateTime);
    }
    sqlLog_->ExecSQL();
}

TLogUso::~TLogUso()
{
    if (!sqlLog_)
        return;
    // An exception leaving a destructor would end the program, so a failed closing update is
    // dropped.
    try {
        const QString saida =
            tipoHora_ == thString ? "Saida = " + stringHora_ + " " : QStringLiteral("Saida = :Saida ");
        runClosing("UPDATE " + logTable_ + " Set FimNormal = :FimNormal, " + saida +
                       "Where Maquina = :Maquina and Entrada = :Entrada",
                   inicio_, true, true);
        sqlLog_->Close();
    } catch (...) {
    }
    sqlLog_.reset();
}

// Runs one UPDATE on the row keyed by nomeComp_ and `entrada`. The flags must agree with `sql`,
// which has to name the parameters they bind; in string mode Saida is not bound, as its value is
// already in the text.
void TLogUso::runClosing(const QString& sql, const QDateTime& entrada, bool withSaida, bool withFimNormal)
{
    if (!sqlLog_)
        return;
    sqlLog_->SQLClear();
    sqlLog_->setSQLText(sql);
    sqlLog_->SetParam("Maquina", nomeComp_);
    // A null time, as entrada_ is while nobody is logged in, is sent as 0.
    sqlLog_->SetParam("Entrada", entrada.isValid() ? QVariant(entrada) : QVariant(0), ftDateTime);
    if (withFimNormal)
        sqlLog_->SetParam("FimNormal", QStringLiteral("T"));
    if (withSaida && tipoHora_ != thString)
        sqlLog_->SetParam("Saida", HoraAtual(false), ftDateTime);
    sqlLog_->ExecSQL();
}

// Inserts a row with Transacao "U" (the run row has "S") and keeps its time in entrada_. Call
// LogOut before the next Login: a second Login overwrites entrada_, the key needed to close the
// earlier row.
void TLogUso::Login(const QString& quem, const QString& orgaoLogin)
{
    orgao_ = orgaoLogin.left(20);
    QString sql = "INSERT INTO " + logTable_ + "(Sistema, Transacao, Usuario, Maquina, Entrada, Orgao, Plataforma) ";
    sql += tipoHora_ == thString
               ? "VALUES (:Sistema, :Transacao, :User, :Ident, " + stringHora_ + ", :Orgao, :Plataforma)"
               : QStringLiteral("VALUES (:Sistema, :Transacao, :User, :Ident, :Entrada, :Orgao, :Plataforma)");
    // Set before the query test, so Entrada() shows the login even without a database. The unique
    // time can make this wait: after a run row of 10:00:00.000, a login at 10:00:00.300 is held
    // until past 10:00:01.000.
    if (tipoHora_ != thString)
        entrada_ = HoraAtual(true);
    if (!sqlLog_)
        return;
    sqlLog_->setSQLText(sql);
    sqlLog_->SetParam("Sistema", nomeSistema_);
    sqlLog_->SetParam("Transacao", QStringLiteral("U"));
    sqlLog_->SetParam("User", quem.toUpper());
    sqlLog_->SetParam("Ident", nomeComp_);
    sqlLog_->SetParam("Orgao", orgao_);
    sqlLog_->SetParam("Plataforma", QString::fromLatin1(kPlataforma));
    if (tipoHora_ != thString)
        sqlLog_->SetParam("Entrada", entrada_, ftDateTime);
    sqlLog_->ExecSQL();
}

void TLogUso::LogOut()
{
    try {
        const QString saida =
            tipoHora_ == thString ? "Saida = " + stringHora_ + " " : QStringLiteral("Saida = :Saida ");
        runClosing("UPDATE " + logTable_ + " Set FimNormal = :FimNormal," + saida +
                       "Where Maquina = :Maquina and Entrada = :Entrada",
                   entrada_, true, true);
    } catch (...) {
    }
    // Cleared even when the update failed, so Salva leaves that login row alone from now on.
    entrada_ = QDateTime();
}

void TLogUso::DefineFimNormal()
{
    try {
        runClosing(
            "UPDATE " + logTable_ + " Set FimNormal = :FimNormal Where Maquina = :Maquina and Entrada = :Entrada",
            entrada_, false, true);
    } catch (...) {
    }
}

// Moves Saida of the open rows to the present and leaves FimNormal as it is, so a run that breaks
// off later still shows when it was last saved.
void TLogUso::Salva()
{
    const QString set =
        tipoHora_ == thString ? "Set Saida = " + stringHora_ + " " : QStringLiteral("Set Saida = :Saida ");
    const QString sql = "UPDATE " + logTable_ + " " + set + "Where Maquina = :Maquina and Entrada = :Entrada";
    // The two updates have separate try blocks, so a failure on the run row does not keep the
    // login row from being saved.
    try {
        runClosing(sql, inicio_, true, false);
    } catch (...) {
    }
    if (entrada_.isValid()) {
        try {
            runClosing(sql, entrada_, true, false);
        } catch (...) {
        }
    }
}

void TLogUso::Suspende()
{
    if (suspenso_)
        return;
    // A pause is the difference of two clock readings, and in string mode the program has no time
    // of its own to read.
    if (tipoHora_ == thString)
        throw corvane::ComponentError(
            QString::fromUtf8("TLogUso: Suspensão não implementada para marcação de tempo por string"));
    inicioDesc_ = HoraAtual(false);
    suspenso_ = true;
}

void TLogUso::Continua()
{
    if (!suspenso_)
        return;
    suspenso_ = false;
    if (tipoHora_ == thString)
        throw corvane::ComponentError(
            QString::fromUtf8("TLogUso: Suspensão não implementada para marcação de tempo por string"));
    if (inicioDesc_.isValid()) {
        // Milliseconds become days: a pause of 90 minutes adds 5400000 / 86400000 = 0.0625.
        // Successive pauses add up.
        descontado_ += inicioDesc_.msecsTo(HoraAtual(false)) / 86400000.0;
        inicioDesc_ = QDateTime();
    }
}

void TLogUso::ApagaHora()
{
    tipoHora_ = thSistemaLocal;
}

// From here on the time is `hora` plus what tickMarca_ has counted: with 10:00 set, a reading five
// minutes later gives 10:05.
void TLogUso::SetaHora(const QDateTime& hora)
{
    tipoHora_ = thValor;
    tickMarca_.start();
    horaMarca_ = hora;
}

void TLogUso::SetaHoraStr(const QString& horaStr)
{
    tipoHora_ = thString;
    stringHora_ = horaStr;
}

// Reads the chosen time source. With `unique` it waits in 50 ms steps until more than 1000 ms lie
// after the last time given: at 400 ms msecsTo is -400 and the loop goes on, at 1001 ms it is
// -1001 and the loop ends. Times that are not unique also set lastTime and so can delay the next
// unique one. Callers must keep out of string mode, where this throws.
QDateTime TLogUso::HoraAtual(bool unique)
{
    auto now = [this] {
        switch (tipoHora_) {
        case thSistemaLocal:
            return QDateTime::currentDateTime();
        case thValor:
            return horaMarca_.addMSecs(tickMarca_.elapsed());
        case thString:
            break;
        }
        throw corvane::ComponentError(QString::fromUtf8("TLogUso: Chamada indevida ao método interno HoraAtual"));
    };
    QDateTime t = now();
    // Held through the sleeps, so two threads cannot take the same unique time.
    std::lock_guard<std::mutex> lock(lastTimeMutex);
    // Rows are keyed on their time: keep start and login times more than a
    // second apart.
    while (unique && lastTime.isValid() && t.msecsTo(lastTime) >= -1000) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        t = now();
    }
    lastTime = t;
    return t;
}
