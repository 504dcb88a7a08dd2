// The one reader of the data lines of every text import: the fields of a
// line (the component library's splitter), its integers and reals, and the
// decimal-comma rule over the fields read, with the line's number in the
// refusal. Importers read each line's fields through a TLinhaImportacao and
// call `confere` before storing what they read.
#pragma once

#include "ImportTransaction.h"
#include "u_str.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <optional>

// A line whose fields read split a number at a comma between two digits
// ("1 0,3" gives 0 and 3 under the default separators): the values stored
// would be other numbers. Its text is the format message of the line with
// the cause (TextoVirgulaDecimal).
class EVirgulaDecimal : public EImportacaoRecusada {
public:
    explicit EVirgulaDecimal(int linha);
    int linha() const { return linha_; }

private:
    int linha_;
};

// The cause of that refusal, as the user reads it after the line's number.
QString TextoVirgulaDecimal();

// The real of a text: the user's regional format first, then a decimal
// point. Under a decimal-comma format the comma separates the fields of a
// line, so a file of that user could not hold a decimal otherwise. Raises
// FormatoArquivoIncorreto() when neither reads it.
double LeRealImportacao(const QString& texto);

// One data line of a file: its text and its 1-based number in the file. The
// line is split once, so reading its fields takes the time of one walk.
class TLinhaImportacao {
public:
    // `sep` as GetField takes it: the null character for TAB, blank and
    // comma; another character alone separates (and no comma splits a number).
    TLinhaImportacao(const QString& texto, int numero, QChar sep = QChar(0));

    const QString& texto() const { return texto_; }
    int numero() const { return numero_; }

    // Field `indice` (1-based): as text, as an integer, as a real. A field
    // that does not convert (an empty one included) raises
    // FormatoArquivoIncorreto(), as GetIntField does.
    QString campo(int indice);
    int inteiro(int indice);
    double real(int indice);

    // Raises EVirgulaDecimal when a comma between two digits splits a number
    // among the fields read so far (SplitsNumberAtComma); columns after them
    // are not looked at.
    void confere() const;

private:
    QString texto_;
    int numero_;
    QChar sep_;
    int lidos_ = 0;
    // The fields, split once at the first one read.
    std::optional<QStringList> campos_;
};
