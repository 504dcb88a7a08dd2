// How a mesh's stored coordinates become metres: a mesh in longitude and
// latitude converts about its own origin (the minimum stored longitude and
// latitude of its nodes), so a run never depends on the mesh loaded last
// elsewhere in the program.
#pragma once

#include "Coordinates.h"

struct TGeoreferencia {
    bool geografica = false;
    TOrigemGeografica origem;

    // In place: longitude and latitude in degrees to metres; nothing for a
    // metric mesh.
    void ParaMetrico(double& x, double& y) const
    {
        if (geografica)
            GeoParaMetrico(origem, x, y);
    }
};
