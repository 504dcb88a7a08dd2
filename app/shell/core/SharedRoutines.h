// Routines that the whole program shares: one statement or one value on the
// project connection, numbers written and read with the program's own format
// (decimal point) for SQL text and exchange files, registry values with
// defaults, the text of a duration, right-justified text, the validity of
// folder names, the user's profile folder, the compatibility of two meshes
// and a binary search.
#pragma once

#include "DelphiFormat.h"

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <cstdint>
#include <vector>

using TIntArray = std::vector<int>;
using TSmallIntArray = std::vector<int16_t>;
using TRealArray = std::vector<double>;
using TIntArrays = std::vector<TIntArray>;
using TRealArrays = std::vector<TRealArray>;

struct TParametro1 {
    QString Nome;
    QVariant Valor;
};
using TParametros = std::vector<TParametro1>;

// ---- statements on the project connection (the data module's bdKqzADO)

// Runs one statement that returns no rows; the database error reaches the caller.
void ExecutaSQL(const QString& sql);
// The first field of the first row as text: "(vazia)" without rows, "" for NULL.
QString ConsultaValor(const QString& sql);

// ---- numbers with the program's format (FormatoPrograma: decimal ".")

// Format (%d %s %f %g ...) with the program's format.
QString FormataPonto(const QString& format, const QVariantList& args);
// A real by a mask such as "#0.000", with the program's format.
QString FormataReal(const QString& mask, double x);
// The shortest general text of a real, with the program's format.
QString RealParaTexto(double x);
// A real written with a decimal point; raises the conversion error otherwise.
double TextoParaReal(const QString& s);
// A real written with the user's regional settings.
double TextoParaRealLocal(const QString& s);
// "%2dh %2dm %2.0fs" of a duration in seconds (" 1h  2m  5s" for 3725.4).
QString FormataDuracao(double seconds);
// The trimmed text preceded by blanks up to n characters (a longer text whole).
QString AlinhaDireita(const QString& s, int n);

// ---- registry values (see RegistrySettings for the key paths)

enum class TRegistryRoot { CurrentUser, LocalMachine };

// The value read as a Boolean ('B'), an Integer ('I') or a string ('S'); any
// other kind gives an empty variant. A missing value gives `defaultValue`; a
// value that is no Boolean or no Integer as asked raises an error.
QVariant LeValorRegistro(TRegistryRoot root, const QString& keyPath, const QString& valueName, QChar kind,
                         const QVariant& defaultValue);
inline QVariant LeValorRegistro(const QString& keyPath, const QString& valueName, QChar kind,
                                const QVariant& defaultValue)
{
    return LeValorRegistro(TRegistryRoot::CurrentUser, keyPath, valueName, kind, defaultValue);
}
// Reads `valueName` under `key` with the default 0; false when the key path
// cannot be used (it lies outside "\Software\<Organisation>").
bool LeValorRegistroChave(TRegistryRoot root, const QString& key, QChar kind, const QString& valueName,
                          QVariant& value);

// ---- files and folders

// Whether every component of the path is a name that files brought from any
// of the users' systems may carry: no control characters, none of < > : " | ? *,
// no reserved device name (CON, PRN, AUX, NUL, COM1..9, LPT1..9), no component
// longer than 255 bytes, no blank or dot at a component's end.
bool NomeCaminhoValido(const QString& path);
// The one rule of a folder name inside another (a model's results folder
// under "Resultados"): not empty, not "." or "..", no "\" or "/", and
// NomeCaminhoValido. The name as it is stored: callers trim it first.
bool SubDiretorioValido(const QString& name);
// The current user's home folder (at most 260 characters).
QString DiretorioPerfilUsuario();

// ---- meshes

// Whether a model's current mesh and a newly chosen mesh have the same numbers
// of nodes, elements and contours and the same last boundary node on every
// contour of the new mesh (open-boundary contours of kind "IU" excepted).
bool MalhasIguais(int malidAtual, int malidNova);

// ---- search

// Binary search of `valor` in an ascending array: true and its index, or
// false and the index where it would be inserted.
bool BuscaBinaria(int valor, const TIntArray& lista, int& indice);
