/*
 * Hands out two tables of library entry points, each behind an atomic pointer that, while not
 * null, takes the place of the program-wide table.
 */
#include "MeshEngines.h"

#include <atomic>

namespace {
std::atomic<const corvane::MarquelBinding*> installed{nullptr};
}

const corvane::MarquelBinding& meshEngines()
{
    const corvane::MarquelBinding* t = installed.load();
    return t ? *t : corvane::engines().marquel;
}

void setMeshEngines(const corvane::MarquelBinding* table)
{
    // Just the pointer is kept, so the table must outlive its use.
    installed.store(table);
}

namespace {
std::atomic<const corvane::FiltroBinding*> filtroInstalled{nullptr};
}

const corvane::FiltroBinding& filtroEngines()
{
    const corvane::FiltroBinding* t = filtroInstalled.load();
    return t ? *t : corvane::engines().filtro;
}

void setFiltroEngines(const corvane::FiltroBinding* table)
{
    filtroInstalled.store(table);
}
