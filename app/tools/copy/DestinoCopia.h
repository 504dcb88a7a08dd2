// The target database of a copy run into another project database.
#pragma once

#include <QString>

class TADOConnectionZV;
class TdmKqz;

namespace corvane::copy {

// The data module's second connection on `arquivo`, its schema brought to the
// current version. Raises "A base de destino deve ser diferente da base do
// projeto." when the file is the project database itself (links included);
// returns null when the user declines the conversion of an old base.
TADOConnectionZV* ConectaOutraBase(TdmKqz& dm, const QString& arquivo);

// True when both names lead to the same file.
bool mesmoArquivo(const QString& a, const QString& b);

} // namespace corvane::copy
