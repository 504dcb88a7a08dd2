// Export of a stored mesh as a text file: "ArgusOne" (the N layout that the
// import reads: corner nodes and element corners) or "DATANOD" (every node
// with depth and roughness, every element with its nine slots, the open
// boundary of the current contour and the contour blocks). Reals are written
// with a decimal point in any locale. The file is written whole to a
// temporary beside the target and then renamed over it, so a failure never
// leaves a half-written file.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

using TProgressoExportacao = std::function<void(int posicao, int maximo)>;

// The lines of the ArgusOne form of mesh `malid`.
QStringList LinhasArgusOne(int malid, const TProgressoExportacao& progresso = {});
// The lines of the DATANOD form; the open-boundary block is that of contour
// `conidCorrente` (none when it has no open-boundary rows or is 0).
QStringList LinhasDatanod(int malid, int conidCorrente);

// Writes `linhas` to `arquivo` (UTF-8, LF), replacing it only once the whole
// text is written; raises with the system's message when it cannot.
void GravaLinhas(const QStringList& linhas, const QString& arquivo);
