#include "StudyFolders.h"

#include "SharedRoutines.h"
#include "ShellState.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

const std::array<QString, 6> SubDiretoriosProjeto = {
    QStringLiteral("Mapas"),     QStringLiteral("Documentos"), QStringLiteral("Resultados"),
    QStringLiteral("Planilhas"), QStringLiteral("Malhas"),     QStringLiteral("Rascunho"),
};

QString DiretorioResultados(const QString& modelDir)
{
    return DiretorioBase() + QStringLiteral("Resultados/") + modelDir.trimmed() + QLatin1Char('/');
}

QString NomeArquivoResultado(const QString& prefix, double tempo)
{
    // A writer's 3599.95 s is the 3600 s output time.
    const long long seconds = static_cast<long long>(std::trunc(tempo + 0.1));
    QString s = QString::number(seconds);
    if (s.size() < 8)
        s = QString(8 - s.size(), QLatin1Char(' ')) + s;
    s += QStringLiteral("m000.CDS");
    s.replace(QLatin1Char(' '), QLatin1Char('0'));
    return prefix + s;
}

namespace {

fs::path toPath(const QString& s)
{
    return fs::path(s.toStdString());
}

// The canonical form of a path whose tail may not exist yet.
fs::path canonicalOf(const fs::path& p)
{
    std::error_code ec;
    fs::path c = fs::weakly_canonical(fs::absolute(p, ec), ec);
    if (ec)
        return fs::absolute(p).lexically_normal();
    // Drop a trailing separator, so "a/b/" and "a/b" compare equal.
    if (!c.has_filename() && c.has_parent_path() && c != c.root_path())
        c = c.parent_path();
    return c;
}

// True when `inner` is `outer` or lies below it.
bool within(const fs::path& inner, const fs::path& outer)
{
    auto o = outer.begin();
    auto i = inner.begin();
    for (; o != outer.end(); ++o, ++i) {
        if (i == inner.end() || *i != *o)
            return false;
    }
    return true;
}

// Moves one file, replacing the destination; across file systems by copy and removal.
void moveFile(const fs::path& from, const fs::path& to)
{
    std::error_code ec;
    fs::rename(from, to, ec);
    if (!ec)
        return;
    if (ec != std::errc::cross_device_link)
        return;
    const fs::path tmp = to.parent_path() / (to.filename().string() + ".moving");
    if (!fs::copy_file(from, tmp, fs::copy_options::overwrite_existing, ec)) {
        fs::remove(tmp, ec);
        return;
    }
    fs::rename(tmp, to, ec);
    if (ec) {
        fs::remove(tmp, ec);
        return;
    }
    fs::remove(from, ec);
}

void moveTree(const fs::path& origem, const fs::path& destino, const fs::path& protectedRoot)
{
    std::error_code ec;
    std::vector<fs::directory_entry> entries;
    for (fs::directory_iterator it(origem, ec), end; !ec && it != end; it.increment(ec))
        entries.push_back(*it);
    for (const fs::directory_entry& e : entries) {
        const fs::path from = e.path();
        // The destination tree inside the source is never walked into.
        if (!protectedRoot.empty() && within(canonicalOf(from), protectedRoot))
            continue;
        const fs::path to = destino / from.filename();
        std::error_code sec;
        if (e.is_directory(sec) && !e.is_symlink(sec)) {
            moveTree(from, to, protectedRoot);
            fs::remove(from, sec); // only when it became empty
        } else {
            fs::create_directories(destino, sec);
            moveFile(from, to);
        }
    }
}

} // namespace

void MoveDiretorio(const QString& origem, const QString& destino)
{
    if (origem.isEmpty() || destino.isEmpty())
        return;
    const fs::path from = canonicalOf(toPath(origem));
    const fs::path to = canonicalOf(toPath(destino));
    std::error_code ec;
    if (!fs::is_directory(from, ec) || from == to)
        return;
    // Only a destination inside the source can be met on the walk.
    moveTree(from, to, within(to, from) ? to : fs::path());
}

namespace corvane {

std::optional<QString> resultFolderForDeletion(const QString& modelDir)
{
    return resultFolderForDeletion(modelDir, DiretorioBase());
}

std::optional<QString> resultFolderForDeletion(const QString& modelDir, const QString& studyDir)
{
    const QString name = modelDir.trimmed();
    if (!SubDiretorioValido(name) || studyDir.trimmed().isEmpty())
        return std::nullopt;
    const fs::path results = canonicalOf(toPath(studyDir) / "Resultados");
    const fs::path folder = canonicalOf(results / toPath(name));
    if (folder == results || !within(folder, results))
        return std::nullopt;
    return QString::fromStdString(folder.string());
}

bool deleteResultFiles(const QString& modelDir)
{
    return deleteResultFiles(modelDir, DiretorioBase());
}

bool deleteResultFiles(const QString& modelDir, const QString& studyDir)
{
    const std::optional<QString> folder = resultFolderForDeletion(modelDir, studyDir);
    if (!folder || !QFileInfo(*folder).isDir())
        return false;
    const auto removeFiles = [](const QDir& dir) {
        const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QString& n : names) {
            const QString path = dir.filePath(n);
            QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOwner | QFileDevice::ReadOwner);
            QFile::remove(path);
        }
    };
    const QDir dir(*folder);
    removeFiles(dir);
    // The animation pictures are drawn from the results: stale, a later
    // animation that reuses its pictures would show the old run. Only a
    // real folder of the model's own is emptied, never a link out of it.
    const QFileInfo gif(dir.filePath(QStringLiteral("GIF")));
    if (gif.isDir() && !gif.isSymLink()) {
        removeFiles(QDir(gif.filePath()));
        dir.rmdir(QStringLiteral("GIF")); // only when it became empty
    }
    return true;
}

} // namespace corvane
