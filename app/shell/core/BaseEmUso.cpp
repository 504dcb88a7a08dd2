#include "BaseEmUso.h"

#include <QCoreApplication>
#include <QLockFile>
#include <QSysInfo>

const QString kSufixoMarcaBase = QStringLiteral(".emuso");

namespace {

// The mark lasts as long as its process: never taken over by age, only when
// the process that left it is gone (a crash).
std::unique_ptr<QLockFile> novaTrava(const QString& base)
{
    auto t = std::make_unique<QLockFile>(base + kSufixoMarcaBase);
    t->setStaleLockTime(0);
    return t;
}

OutraInstancia dono(const QLockFile& t)
{
    OutraInstancia o;
    QString programa;
    t.getLockInfo(&o.processo, &o.computador, &programa);
    return o;
}

// The holder of a mark that is taken, unless it is this process (a second
// data module of one program, as tests make): no other instance then.
std::optional<OutraInstancia> outraQueNaoEsta(const QLockFile& t)
{
    if (t.error() != QLockFile::LockFailedError)
        return std::nullopt;
    const OutraInstancia o = dono(t);
    if (o.processo == QCoreApplication::applicationPid() && o.computador == QSysInfo::machineHostName())
        return std::nullopt;
    return o;
}

} // namespace

QString textoBaseEmUso(const QString& base, const OutraInstancia& outra)
{
    return QCoreApplication::translate("Corvane",
                                       "A base de dados %1 já está aberta em outra instância do Corvane (processo %2 "
                                       "em %3). As duas podem usá-la, mas uma gravação que encontrar a base ocupada "
                                       "pela outra espera alguns segundos e, se ela continuar ocupada, é cancelada "
                                       "com um aviso, sem alterar a base.")
        .arg(base)
        .arg(outra.processo)
        .arg(outra.computador);
}

MarcaBaseEmUso::MarcaBaseEmUso() = default;
MarcaBaseEmUso::~MarcaBaseEmUso() = default;

std::optional<OutraInstancia> MarcaBaseEmUso::marca(const QString& base)
{
    libera();
    auto t = novaTrava(base);
    if (t->tryLock(0)) {
        trava_ = std::move(t);
        return std::nullopt;
    }
    return outraQueNaoEsta(*t);
}

void MarcaBaseEmUso::libera()
{
    trava_.reset(); // unlocks and removes the mark
}

bool MarcaBaseEmUso::marcada() const
{
    return trava_ && trava_->isLocked();
}

std::optional<OutraInstancia> MarcaBaseEmUso::outraInstancia(const QString& base)
{
    auto t = novaTrava(base);
    if (t->tryLock(0))
        return std::nullopt; // released with `t`
    return outraQueNaoEsta(*t);
}
