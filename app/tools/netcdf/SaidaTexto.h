// Text output of the data tools: UTF-8 with LF line ends.
#pragma once

#include <QString>

namespace corvane::netcdf {

// Creates (overwrites) the file with the text; raises "Não foi possível
// criar o arquivo %s." when it cannot be written.
void escreveTexto(const QString& path, const QString& text);

} // namespace corvane::netcdf
