// The meshes of a model's boundary rows, as a condition that an update of
// those rows by node can add: the rows are keyed by model, mesh and node, so
// with the mesh named each update finds its rows through the key instead of
// reading every boundary row of the model.
#pragma once

#include <QString>

#include <cstdint>

// " AND MALID IN (m1,m2,...)" with every mesh that has boundary rows of
// model mdhid (every such row matches it), or an empty text when it has
// none. Runs on the project connection.
QString CondicaoMalhasDaFronteira(int32_t mdhid);
