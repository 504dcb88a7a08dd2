// The run states of a particle model as its window shows them: the codes
// that have a text, with the program's text of each. A code outside them (an accepted partial result,
// "AC", among them) shows no text.
#pragma once

#include "EstadosExecucao.h"

#include <QString>

#include <span>

struct TEstadoDriftan {
    const char* codigo;
    const char* texto;
};

// Every state with a text, in the table's order.
std::span<const TEstadoDriftan> EstadosDriftan();

// The text of a run-state code ("" for a code without one).
QString TextoEstadoDriftan(const QString& codigo);

// Whether a model in `estado` has results the window counts and keeps
// (anything but never run and verified).
inline bool TemResultados(const QString& estado)
{
    return EstadoTemResultados(estado);
}
