// The runs of every program instance that has the project base open, as the
// base records them (table EXECUCAOVIVA: model table and key, host, process
// and its start, the run's start). A model whose state is "EX" is running
// while an instance that is alive holds its record; the windows read the
// records before they mark a run that never ended as interrupted, and a run
// starts only once its model's record is this instance's.
//
// Whether an instance is alive is known on its own host (its process is
// there, with the start time recorded, so a reused process id is no match).
// Another host's process cannot be seen: its run renews its record every
// kIntervaloRenovacaoSegundos while it goes on, and a record not renewed for
// kPrazoRenovacaoSegundos (by this computer's clock), or without a renewal
// that reads, is of a run that was interrupted there.
#pragma once

#include <QList>
#include <QString>

#include <chrono>
#include <memory>
#include <optional>

class QDateTime;
class TADOConnectionZV;

// A live run renews its record once a minute; a record of another host not
// renewed for ten minutes is taken as interrupted (the margin holds a window
// busy for a while and clocks that differ by a few minutes).
constexpr int kIntervaloRenovacaoSegundos = 60;
constexpr int kPrazoRenovacaoSegundos = 600;
// The renewal times in the base: UTC, so that computers in other time zones
// compare them alike.
constexpr const char* kFormatoRenovacao = "yyyy-MM-dd HH:mm:ss";

// The program instance that holds a record.
struct TInstanciaExecucao {
    QString computador;
    qint64 processo = 0;
    QString inicioProcesso; // clock ticks since boot at the process's start
    QString inicio;         // the run's start, "YYYY-MM-DD HH:MM:SS"
    QString renovado;       // the last renewal (UTC, kFormatoRenovacao); empty when none is recorded
};

// A renewal time as the base stores it.
QString TextoRenovacao(const QDateTime& instante);

// This process as the records name it.
TInstanciaExecucao EstaInstancia();
// The start of process `pid` in clock ticks since boot (field 22 of
// /proc/<pid>/stat); empty when no such process runs here.
QString InicioProcesso(qint64 pid);
// The age in seconds at `agora` of the record's renewal (negative when it lies
// ahead of this clock); none when the record holds no renewal that reads.
std::optional<qint64> IdadeRenovacao(const TInstanciaExecucao& i, const QDateTime& agora);
// Whether the instance of a record is alive (this one is), at `agora` for
// another host's record: on this host while its process runs; another
// host's only while its renewal reads and lies less than
// kPrazoRenovacaoSegundos from `agora`, before it or after it (a record never
// renewed, one whose renewal does not read, one renewed long ago and one
// from further ahead than clocks differ are of interrupted runs).
bool InstanciaViva(const TInstanciaExecucao& i);
bool InstanciaViva(const TInstanciaExecucao& i, const QDateTime& agora);

// The record of this instance's run of model (tabela, chave), removed when
// the object goes. Made with `ReservaExecucao`.
class TReservaExecucao {
public:
    TReservaExecucao(TADOConnectionZV& conexao, const QString& tabela, int chave);
    ~TReservaExecucao();
    TReservaExecucao(const TReservaExecucao&) = delete;
    TReservaExecucao& operator=(const TReservaExecucao&) = delete;
    const QString& tabela() const { return tabela_; }
    int chave() const { return chave_; }
    // The connection is gone: the record stays (the next instance finds
    // this process ended, or the record no longer renewed, and replaces it).
    void abandona() { abandonada_ = true; }
    // Renews the record now (made renewed).
    void renova();
    // Renews it when kIntervaloRenovacaoSegundos have passed since the last
    // renewal; the run's window calls it while the run goes on.
    void renovaSeDevido(std::chrono::steady_clock::time_point agora = std::chrono::steady_clock::now());

private:
    TADOConnectionZV& conexao_;
    QString tabela_;
    int chave_;
    bool abandonada_ = false;
    std::chrono::steady_clock::time_point ultimaRenovacao_;
};

// Records this instance's run of model (tabela, chave). A record of an
// instance that ended, or of another host's run no longer renewed, is replaced; one of a live other instance refuses
// the run: throws std::runtime_error with `TextoExecucaoDeOutraInstancia`.
std::unique_ptr<TReservaExecucao> ReservaExecucao(TADOConnectionZV& conexao, const QString& tabela, int chave);

// Why a live other instance holds the model, with the holder's data: on this
// computer, its process running; on another, when its record was last
// renewed, how long before `agora` (or how far ahead of this clock) that is,
// and the time after which a record not renewed is taken as interrupted.
QString TextoExecucaoDeOutraInstancia(const TInstanciaExecucao& i, const QDateTime& agora);
QString TextoExecucaoDeOutraInstancia(const TInstanciaExecucao& i);

// The live instance other than this one that holds model (tabela, chave).
std::optional<TInstanciaExecucao> ExecucaoDeOutraInstancia(TADOConnectionZV& conexao, const QString& tabela, int chave);
// Whether a live instance other than this one holds any run in the base.
bool OutraInstanciaExecutando(TADOConnectionZV& conexao);
// The keys of `tabela` whose runs this instance holds.
QList<int> ChavesReservadas(TADOConnectionZV& conexao, const QString& tabela);
