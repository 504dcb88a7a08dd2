// The hydrodynamic model a transport model is coupled to (as its water
// quality or its cohesive sediment), when there is one: its key and its
// results folder.
#pragma once

#include <QString>

#include <optional>

struct THidroAcoplado {
    int mdhid = 0;
    QString pasta;
};

std::optional<THidroAcoplado> HidroAcopladoTransporte(int mt2id);
