// Moving or stretching a mesh in place with everything placed by
// coordinates on it (nodes, model stations, particle sources and regions,
// wind and flux stations), and invalidating the results computed on the old
// geometry.
#pragma once

#include <QString>

struct ExtensaoMalha {
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
};

// The node extents of a mesh (all 0 for a mesh without nodes).
ExtensaoMalha extensaoMalha(int malid);

// The models on the mesh whose results a change of geometry would lose:
// hydrodynamic, sediment and wave-generation models not in state "NT".
int modelosComResultados(int malid);

// Adds (dx, dy) to every coordinate on the mesh. With `invalida`, the run
// states of the models on the mesh are reset in the same transaction and
// their result folders emptied and removed after the commit.
void TransladaMalha(int malid, double dx, double dy, bool invalida);

// Multiplies every coordinate by (fx, fy); with `mantemCentro` the centre of
// the node extents `ext` stays where it was. A factor of 0 is refused ("O
// fator de escala deve ser diferente de zero."): it would collapse the mesh.
void EscalaMalha(int malid, double fx, double fy, bool mantemCentro, const ExtensaoMalha& ext, bool invalida);
