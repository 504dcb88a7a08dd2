/*
 * Gathers system routines that need no windows: kernel and memory figures, file copy and deletion,
 * a sign function and folder helpers. They are independent and share no state. CopiaArquivo
 * reports failed opens, reads and writes by throwing, while the deletion and folder routines never
 * throw for a failed file operation themselves.
 */
#include "Rotform.h"

#include "DatabaseError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QTextStream>
#include <QVersionNumber>

void InfoSistema(QString& os, double& memLivre, double& memTotal, double& swapTotal, double& swapLivre)
{
    // Only the leading numbers are parsed: a kernel version "6.5.13-generic" gives "Linux 6.5
    // (Build 13: ...)", with the product name after the colon when there is one.
    const QVersionNumber v = QVersionNumber::fromString(QSysInfo::kernelVersion());
    const QString name =
        QSysInfo::kernelType() == QLatin1String("linux") ? QStringLiteral("Linux") : QSysInfo::kernelType();
    const QString pretty = QSysInfo::prettyProductName();
    if (!pretty.isEmpty())
        os = QStringLiteral("%1 %2.%3 (Build %4: %5)")
                 .arg(name)
                 .arg(v.majorVersion())
                 .arg(v.minorVersion())
                 .arg(v.microVersion())
                 .arg(pretty);
    else
        os = QStringLiteral("%1 %2.%3 (Build %4)")
                 .arg(name)
                 .arg(v.majorVersion())
                 .arg(v.minorVersion())
                 .arg(v.microVersion());

    // Zeroed first, so a figure stays 0 when /proc/meminfo cannot be opened or lacks its line.
    memLivre = memTotal = swapTotal = swapLivre = 0;
    QFile f(QStringLiteral("/proc/meminfo"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    // /proc files report no size: read them whole.
    const QStringList lines = QString::fromLatin1(f.readAll()).split('\n');
    for (const QString& line : lines) {
        // simplified() folds the padding blanks, so "MemTotal:   16384 kB" splits into three parts
        // with the number second.
        const QStringList parts = line.simplified().split(' ');
        if (parts.size() < 2)
            continue;
        const double kb = parts[1].toDouble();
        if (parts[0] == QLatin1String("MemTotal:"))
            memTotal = kb;
        else if (parts[0] == QLatin1String("MemAvailable:"))
            memLivre = kb;
        else if (parts[0] == QLatin1String("SwapTotal:"))
            swapTotal = kb;
        else if (parts[0] == QLatin1String("SwapFree:"))
            swapLivre = kb;
    }
}

void CopiaArquivo(const QString& origem, const QString& destino)
{
    QFile in(origem);
    if (!in.open(QIODevice::ReadOnly))
        throw corvane::ComponentError(QStringLiteral("Erro de E/S ao abrir \"%1\": %2").arg(origem, in.errorString()));
    QFile out(destino);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw corvane::ComponentError(
            QStringLiteral("Erro de E/S ao criar \"%1\": %2").arg(destino, out.errorString()));
    char block[8192];
    for (;;) {
        const qint64 n = in.read(block, sizeof block);
        if (n < 0)
            throw corvane::ComponentError(
                QStringLiteral("Erro de E/S ao ler \"%1\": %2").arg(origem, in.errorString()));
        if (n > 0 && out.write(block, n) != n)
            throw corvane::ComponentError(
                QStringLiteral("Erro de E/S ao gravar \"%1\": %2").arg(destino, out.errorString()));
        // A short block ends the copy. A file of 20000 bytes is read as 8192, 8192 and 3616; one
        // of exactly 8192 bytes needs a second read, which returns 0, writes nothing and stops
        // here.
        if (n < static_cast<qint64>(sizeof block))
            break;
    }
    in.close();
    // Closing writes out what is still buffered; done after the time is set below, it would move
    // the copy's modification time again.
    out.close();
    const QFileInfo src(origem);
    // Owner, group and others; the "user" bits only mirror them for this process.
    const QFileDevice::Permissions perms =
        src.permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
    QFile dest(destino);
    // The modification time is set through a handle; a read-only copy gets it first.
    QFile::setPermissions(destino, perms | QFileDevice::WriteOwner);
    if (dest.open(QIODevice::ReadWrite)) {
        dest.setFileTime(src.lastModified(), QFileDevice::FileModificationTime);
        dest.close();
    }
    // Takes back the owner's write bit added above: a source with mode 0444 has its copy at 0644
    // for a moment, then at 0444.
    QFile::setPermissions(destino, perms);
}

void ApagaArquivos(const QString& mask)
{
    const QFileInfo m(mask);
    const QString pattern = m.fileName();
    // A mask ending in a slash has an empty name part and deletes nothing.
    if (pattern.isEmpty() || pattern == QLatin1String(".") || pattern == QLatin1String(".."))
        return;
    QDir dir = m.dir();
    const QStringList names =
        dir.entryList({pattern}, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        const QString path = dir.filePath(name);
        QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOwner | QFileDevice::ReadOwner);
        QFile::remove(path);
    }
}

double Sinal(double x)
{
    return x == 0.0 ? 0.0 : (x > 0 ? 1.0 : -1.0);
}

bool DirExists(const QString& dir)
{
    return !dir.isEmpty() && QFileInfo(dir).isDir();
}

bool ForceDirs(const QString& dir)
{
    if (dir.isEmpty())
        return false;
    QDir().mkpath(dir);
    // The folder itself is checked, not mkpath's answer, so one that already existed counts as
    // success and a plain file of that name does not.
    return DirExists(dir);
}
