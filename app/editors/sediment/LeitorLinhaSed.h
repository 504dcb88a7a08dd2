// The line reader of the sediment window's text imports: a line's fields
// split at tabs and blanks, or at commas in a line that holds neither, and
// numbers read with a decimal point always and with the user's decimal
// comma too (so "1,5" is one field, 1.5, under a comma locale).
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The fields of one line (trimmed; runs of tabs and blanks count once).
QStringList CamposLinhaSed(const QString& linha);
// The index-th field (1-based) of a line; empty past the last field.
QString CampoSed(const QString& linha, int indice);
// The field converted; a missing or malformed field raises
// "Formato de arquivo incorreto".
int CampoInteiroSed(const QString& linha, int indice);
double CampoRealSed(const QString& linha, int indice);
// A number with "." always and the user's decimal separator too; false when
// the text is not a number.
bool LeNumeroSed(const QString& texto, double& valor);

// One line of the stations import, its fields at tabs: the name, then the
// node number or, with the node empty, X and Y.
struct TLinhaEstacaoSed {
    QString nome;
    std::optional<int> no;
    double x = 0, y = 0;
};
// A field that does not read raises "Formato de arquivo incorreto"; a node
// number below 1 "Número de nó inválido.".
TLinhaEstacaoSed LeLinhaEstacaoSed(const QString& linha);
