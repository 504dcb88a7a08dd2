/*
 * Holds the program-wide values inside this unit: four texts behind one mutex and a flag in an
 * atomic of its own. The getters and setters of the texts go through read and write, which select
 * the text by a pointer to member and copy it under the lock.
 */
#include "ShellState.h"

#include <atomic>
#include <mutex>

namespace {

struct State {
    std::mutex mutex;
    QString diretorioBase;
    QString diretorioRascunho;
    QString diretorioLog;
    QString propriedadeArquivoBase;
};

State& state()
{
    static State s;
    return s;
}

std::atomic<bool> malhaGeografica{false};

QString read(QString State::*member)
{
    State& s = state();
    std::lock_guard lock(s.mutex);
    return s.*member;
}

void write(QString State::*member, const QString& value)
{
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.*member = value;
}

} // namespace

QString DiretorioBase()
{
    return read(&State::diretorioBase);
}

void setDiretorioBase(const QString& dir)
{
    QString d = dir;
    // An empty text stays empty: with a "/" added, "no study" would turn into the root folder.
    if (!d.isEmpty() && !d.endsWith('/'))
        d += '/';
    write(&State::diretorioBase, d);
}

QString DiretorioRascunho()
{
    return read(&State::diretorioRascunho);
}
void setDiretorioRascunho(const QString& dir)
{
    write(&State::diretorioRascunho, dir);
}
QString DiretorioLog()
{
    return read(&State::diretorioLog);
}
void setDiretorioLog(const QString& dir)
{
    write(&State::diretorioLog, dir);
}
QString PropriedadeArquivoBase()
{
    return read(&State::propriedadeArquivoBase);
}
void setPropriedadeArquivoBase(const QString& name)
{
    write(&State::propriedadeArquivoBase, name);
}

bool MalhaGeografica()
{
    return malhaGeografica.load(std::memory_order_acquire);
}
void setMalhaGeografica(bool on)
{
    malhaGeografica.store(on, std::memory_order_release);
}

void clearShellState()
{
    State& s = state();
    // One lock covers the four texts. Calling write here instead would lock the same non-recursive
    // mutex twice.
    std::lock_guard lock(s.mutex);
    s.diretorioBase.clear();
    s.diretorioRascunho.clear();
    s.diretorioLog.clear();
    s.propriedadeArquivoBase.clear();
    malhaGeografica.store(false);
}
