// Small text routines: the field splitter of the text-file importers, the
// path joiner, padding, trimming and upper-casing.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

// The Index-th field (1-based) of Line. Without a separator (the null
// character) fields are split at TAB, blank and comma: runs of blanks count
// once, each TAB or comma opens a field; apostrophes quote a field and are
// dropped. With a separator, only that character splits. Empty past the last field.
QString GetField(const QString& line, int index, QChar sep = QChar(0));
// Every field of Line in one walk: element i - 1 is GetField(line, i, sep)
// for each i up to the last field that holds a character (past them
// GetField gives the empty text).
QStringList GetFields(const QString& line, QChar sep = QChar(0));
// Whether a comma between two digits ("300,5") splits a number anywhere on
// Line, as GetField splits it with the default separators: a comma after the
// `fieldsRead`-th field or a later one before a digit (the rest of the last
// number read, or a number no field takes), or one after an earlier field on
// a line whose fields are not all parted by commas ("1 300,5 25", "1,5 2",
// "1 2 3,5"; while "1,300.5,25" is a line of commas).
bool SplitsNumberAtComma(const QString& line, int fieldsRead);
// The one text of a field that does not read: "Formato de arquivo incorreto".
QString FormatoArquivoIncorreto();
// GetField converted; any failure raises FormatoArquivoIncorreto().
int GetIntField(const QString& line, int index, QChar sep = QChar(0));
double GetFloatField(const QString& line, int index, QChar sep = QChar(0));
// A real read with the user's regional settings.
double StrToReal(const QString& s);

// Dir + Name with one separator between them; an empty Dir gives "/" + Name.
QString ConcatPath(const QString& dir, const QString& name);

QString AllTrim(const QString& s);
QString LTrim(const QString& s);
QString RemoveSpaces(const QString& s);
// N blanks, at most 255.
QString Space(int n);
QString Replicate(const QString& s, int len);
// S right-aligned in Width visible characters ("@", "~" and the null
// character take no room).
QString PadL(const QString& s, int width);
int DisplayLength(const QString& s);
QString LeftVisible(const QString& s, int count);
QString RightVisible(const QString& s, int count);
// Value in Width characters with leading zeros; the last Width characters
// when longer (-5 in 3 gives "0-5").
QString ZeroPad(int value, int width);
// a..z and the Portuguese accented letters to capitals; the rest unchanged.
QString UpperNoAccents(const QString& s);
// The Index-th piece (1-based) of S cut at Sep.
QString GetToken(const QString& s, const QString& sep, int index);
int MinIntArray(const std::vector<int>& a);
int MaxIntArray(const std::vector<int>& a);
QVariant IIfVariant(bool cond, const QVariant& a, const QVariant& b);
// The lines joined without separator and trimmed; "" for none.
QString StringsText(const QStringList* lines);
// Line breaks removed (a carriage return with the character after it, or a
// lone line feed), then trimmed.
QString RemoveLineBreaks(const QString& s);
