/*
 * Keeps one process-wide binding of the netCDF library: the handle, the table of routine pointers,
 * the loader and the library name. CarregaNetcdf fills table and handle together, LiberaNetcdf
 * closes the library and empties both, and EsvaziaHandleNetcdf only forgets them. NetcdfLocked
 * reaches the table while it holds the library mutex, and it needs a successful CarregaNetcdf
 * first.
 */
#include "NetcdfAccess.h"

#include "NetCdfPacket.h"

#include <dlfcn.h>

#include "DatabaseError.h"

#include <stdexcept>

namespace corvane::netcdf {

namespace {

struct Binding {
    void* handle = nullptr;
    NetcdfRoutines routines;
    NetcdfLoader loader;
    std::string name;
};

Binding& binding()
{
    static Binding b;
    return b;
}

const NetcdfLoader& loader()
{
    Binding& b = binding();
    // An empty open function marks a loader that was not chosen yet or was reset, so the default
    // is put in place at the next use.
    if (!b.loader.open)
        b.loader = defaultNetcdfLoader();
    return b.loader;
}

ComponentError failure(const QString& text)
{
    return ComponentError(text);
}

} // namespace

NetcdfLoader defaultNetcdfLoader()
{
    // RTLD_NOW makes an unresolved symbol fail inside dlopen instead of at a later call;
    // RTLD_LOCAL keeps the library's symbols out of the lookups of other libraries.
    return {
        [](const std::string& name) { return dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL); },
        [](void* handle, const char* routine) { return dlsym(handle, routine); },
        [](void* handle) { dlclose(handle); },
    };
}

void setNetcdfLoader(NetcdfLoader l)
{
    binding().loader = std::move(l);
}

std::string netcdfLibraryName()
{
    Binding& b = binding();
    if (b.name.empty())
        b.name = netcdfpacket::libraryFileName();
    return b.name;
}

void setNetcdfLibraryName(const std::string& name)
{
    binding().name = name;
}

void CarregaNetcdf()
{
    Binding& b = binding();
    if (b.handle != nullptr)
        return;
    const std::string name = netcdfLibraryName();
    const NetcdfLoader& l = loader();
    std::lock_guard lock(netcdfpacket::libraryLock());
    void* handle = l.open(name);
    if (handle == nullptr)
        throw failure(QString("Não foi possível carregar a biblioteca %1").arg(QString::fromStdString(name)));
    // The routines are gathered in a local table and published with the handle only once all are
    // found, so a failure leaves the shared binding as it was.
    NetcdfRoutines found;
    const char* missing = nullptr;
#define CORVANE_NETCDF_BIND(routine)                                                           \
    if (missing == nullptr) {                                                                  \
        found.routine = reinterpret_cast<decltype(found.routine)>(l.symbol(handle, #routine)); \
        if (found.routine == nullptr)                                                          \
            missing = #routine;                                                                \
    }
    CORVANE_NETCDF_ROUTINES(CORVANE_NETCDF_BIND)
#undef CORVANE_NETCDF_BIND
    if (missing != nullptr) {
        // A partly bound table would let a tool call an empty slot.
        l.close(handle);
        throw failure(QString("Não foi encontrada a rotina %1 na biblioteca %2")
                          .arg(QString::fromLatin1(missing), QString::fromStdString(name)));
    }
    b.routines = found;
    b.handle = handle;
}

void LiberaNetcdf()
{
    Binding& b = binding();
    if (b.handle == nullptr)
        return;
    std::lock_guard lock(netcdfpacket::libraryLock());
    loader().close(b.handle);
    b.handle = nullptr;
    b.routines = NetcdfRoutines{};
}

void EsvaziaHandleNetcdf()
{
    Binding& b = binding();
    b.handle = nullptr;
    b.routines = NetcdfRoutines{};
}

bool netcdfCarregada()
{
    return binding().handle != nullptr;
}

// The lock is taken before the handle is tested. If the test throws, the already built lock_
// member is destroyed and the mutex is released.
NetcdfLocked::NetcdfLocked() : lock_(netcdfpacket::libraryLock()), routines_(&binding().routines)
{
    if (binding().handle == nullptr)
        throw std::runtime_error("netCDF library not bound");
}

} // namespace corvane::netcdf
