// The map files of a mesh (base map, land and water contours, the image
// under the mesh view): stored as plain names of files in the study's
// "Mapas" folder, picked into it and removed from it.
#pragma once

#include <QString>

// The file of a stored name in `estudo` + "Mapas", or "" when the name is not
// a plain file name (empty, ".", "..", or holding a folder separator).
QString CaminhoArquivoMapa(const QString& estudo, const QString& nome);

// Deletes the file of a stored name from the "Mapas" folder; a name that is
// not plain is never deleted. True when a file was deleted.
bool ApagaArquivoMapa(const QString& estudo, const QString& nome);
