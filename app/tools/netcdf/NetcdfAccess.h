// The run-time binding of netCDF-C shared by the three netCDF data tools.
// The library is opened by name the first time a tool needs it and every
// routine the tools call is looked up once, in one table; every call holds
// the process-wide netCDF lock (the library is not thread-safe).
#pragma once

#include <QString>

#include <netcdf.h>

#include <functional>
#include <mutex>
#include <string>

namespace corvane::netcdf {

// Every routine the tools call, in the order the binding looks them up.
#define CORVANE_NETCDF_ROUTINES(X) \
    X(nc_open)                     \
    X(nc_close)                    \
    X(nc_inq)                      \
    X(nc_inq_varid)                \
    X(nc_inq_dimlen)               \
    X(nc_get_var_double)           \
    X(nc_inq_attlen)               \
    X(nc_get_att_text)             \
    X(nc_inq_varids)               \
    X(nc_get_vara_short)           \
    X(nc_inq_var)                  \
    X(nc_get_att_double)           \
    X(nc_inq_ndims)                \
    X(nc_get_vara_float)           \
    X(nc_inq_dimid)                \
    X(nc_inq_varndims)             \
    X(nc_get_vara_double)          \
    X(nc_get_vara_int)

// One slot per routine, with the published netCDF-C signature.
struct NetcdfRoutines {
#define CORVANE_NETCDF_SLOT(name) decltype(&::name) name = nullptr;
    CORVANE_NETCDF_ROUTINES(CORVANE_NETCDF_SLOT)
#undef CORVANE_NETCDF_SLOT
};

// How the library is opened, searched and closed (dlopen/dlsym/dlclose by
// default; tests inject their own).
struct NetcdfLoader {
    std::function<void*(const std::string& name)> open;
    std::function<void*(void* handle, const char* routine)> symbol;
    std::function<void(void* handle)> close;
};
NetcdfLoader defaultNetcdfLoader();
// Replaces the loader (an empty loader restores the default).
void setNetcdfLoader(NetcdfLoader loader);

// The library opened by name: by default the soname of the netCDF-C that
// the client dataset links, so the copy already in the process is reused.
std::string netcdfLibraryName();
void setNetcdfLibraryName(const std::string& name);

// Loads and binds the library unless it is loaded already. Raises "Não foi
// possível carregar a biblioteca %s" or "Não foi encontrada a rotina %s na
// biblioteca %s"; after a failure nothing stays loaded, so a later call tries
// again.
void CarregaNetcdf();
// Closes the library and empties the handle (the reanalysis and ocean-model
// windows when they close).
void LiberaNetcdf();
// Empties the handle and the slots without closing the library (the atlas
// window when it is created); the next CarregaNetcdf opens it anew.
void EsvaziaHandleNetcdf();
bool netcdfCarregada();

// The bound routines, with the netCDF lock held until the end of the full
// expression: `netcdfApi()->nc_close(id)`. Raises when nothing is bound.
// Never call it twice in one expression.
class NetcdfLocked {
public:
    NetcdfLocked();
    const NetcdfRoutines* operator->() const { return routines_; }

private:
    std::unique_lock<std::mutex> lock_;
    const NetcdfRoutines* routines_;
};
inline NetcdfLocked netcdfApi()
{
    return NetcdfLocked();
}

} // namespace corvane::netcdf
