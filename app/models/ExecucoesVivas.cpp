#include "ExecucoesVivas.h"

#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <vector>

namespace {

struct Viva {
    QString tabela;
    int chave;
};

// Tokens are made and dropped by worker threads and the window thread alike.
QMutex& guarda()
{
    static QMutex m;
    return m;
}

std::vector<Viva>& vivas()
{
    static std::vector<Viva> v;
    return v;
}

bool mesma(const Viva& v, const QString& tabela, int chave)
{
    return v.chave == chave && v.tabela.compare(tabela, Qt::CaseInsensitive) == 0;
}

} // namespace

TExecucaoViva::TExecucaoViva(const QString& tabela, int chave) : tabela_(tabela), chave_(chave)
{
    QMutexLocker trava(&guarda());
    vivas().push_back({tabela_, chave_});
}

TExecucaoViva::~TExecucaoViva()
{
    QMutexLocker trava(&guarda());
    auto& v = vivas();
    // One entry per token: a key held by two tokens stays live until both go.
    const auto it = std::find_if(v.begin(), v.end(), [&](const Viva& x) { return mesma(x, tabela_, chave_); });
    if (it != v.end())
        v.erase(it);
}

bool ExecucaoViva(const QString& tabela, int chave)
{
    QMutexLocker trava(&guarda());
    const auto& v = vivas();
    return std::any_of(v.begin(), v.end(), [&](const Viva& x) { return mesma(x, tabela, chave); });
}

QList<int> ChavesVivas(const QString& tabela)
{
    QMutexLocker trava(&guarda());
    QList<int> chaves;
    for (const Viva& x : vivas())
        if (x.tabela.compare(tabela, Qt::CaseInsensitive) == 0 && !chaves.contains(x.chave))
            chaves << x.chave;
    return chaves;
}
