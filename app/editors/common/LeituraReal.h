// The one reader of reals of the editors' text imports: numbers in the user's
// regional format, and with a decimal point too. Under a decimal-comma format
// the comma already separates the fields of a line, so a file of that user
// could not hold a decimal otherwise; a text read before reads the same.
#pragma once

#include <QChar>
#include <QString>

// The real of a text: the user's format first, then the decimal point.
// Raises "Formato de arquivo incorreto" when neither reads it.
double LeRealImportacao(const QString& texto);
// The real of field `indice` (1-based, GetField's separators) of a line.
double CampoRealImportacao(const QString& linha, int indice, QChar sep = QChar(0));
