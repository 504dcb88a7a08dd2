/*
 * Opens each library listed in one table, looks up its exports and publishes the resulting
 * function pointers together through engines(). Binding runs into a local set first, so
 * bindEngines must have succeeded before a caller uses any pointer from engines().
 */
#include "EngineBindings.h"

#include <dlfcn.h>
#include <QDir>

namespace corvane {

namespace {

EngineBindings g_bindings;

struct Entry {
    const char* file;
    void (*bind)(const EngineLibrary&, EngineBindings&);
};

// The lambda captures nothing, so it converts to the plain function pointer that Entry holds.
#define CORVANE_BINDER(member, EXPORTS) \
    [](const EngineLibrary& lib, EngineBindings& all) { CORVANE_BIND_TABLE(lib, all.member, EXPORTS); }

const Entry kEntries[] = {
    {"libMarquel.so", CORVANE_BINDER(marquel, MARQUEL_EXPORTS)},
    {"libKelvra.so", CORVANE_BINDER(kelvra, KELVRA_EXPORTS)},
    {"libTarvex.so", CORVANE_BINDER(tarvex, TARVEX_EXPORTS)},
    {"libBrisol.so", CORVANE_BINDER(brisol, BRISOL_EXPORTS)},
    {"libTolvik.so", CORVANE_BINDER(tolvik, TOLVIK_EXPORTS)},
    {"libDriftan.so", CORVANE_BINDER(driftan, DRIFTAN_EXPORTS)},
    {"libSorvel.so", CORVANE_BINDER(sorvel, SORVEL_EXPORTS)},
    {"libPradun.so", CORVANE_BINDER(pradun, PRADUN_EXPORTS)},
    {"libprevisao.so", CORVANE_BINDER(previsao, PREVISAO_EXPORTS)},
    {"libanalise.so", CORVANE_BINDER(analise, ANALISE_EXPORTS)},
    {"libonda.so", CORVANE_BINDER(onda, ONDA_EXPORTS)},
    {"libfiltro.so", CORVANE_BINDER(filtro, FILTRO_EXPORTS)},
    {"libSwelkin.so", CORVANE_BINDER(swelkin, SWELKIN_EXPORTS)},
};

#undef CORVANE_BINDER

} // namespace

EngineLibrary::EngineLibrary(const QString& folder, const QString& file) : file_(file)
{
    const QByteArray path = QDir(folder).filePath(file).toLocal8Bit();
    // RTLD_NOW resolves the library's own undefined symbols here, so an unmet dependency fails at
    // opening and not at the first call into the engine.
    handle_ = dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_)
        throw EngineBindingError(QString("Biblioteca %1 não encontrada ou inválida: %2")
                                     .arg(file, QString::fromLocal8Bit(dlerror()))
                                     .toStdString());
}

void* EngineLibrary::symbol(const char* name) const
{
    dlerror();
    void* sym = dlsym(handle_, name);
    if (!sym)
        throw EngineBindingError(
            QString("Função %1 não encontrada na biblioteca %2").arg(QString::fromLatin1(name), file_).toStdString());
    return sym;
}

QStringList engineLibraryFiles()
{
    QStringList files;
    for (const auto& e : kEntries)
        files << QString::fromLatin1(e.file);
    return files;
}

void bindEngines(const QString& folder)
{
    EngineBindings bound;
    for (const auto& e : kEntries) {
        // `lib` goes out of scope on each pass, but the class has no destructor that closes the
        // handle. Closing it there could leave the pointers just bound dangling.
        const EngineLibrary lib(folder, QString::fromLatin1(e.file));
        e.bind(lib, bound);
    }
    // Reached only when every library was bound; an exception before this leaves the earlier
    // tables untouched.
    g_bindings = bound;
}

const EngineBindings& engines()
{
    return g_bindings;
}

} // namespace corvane
