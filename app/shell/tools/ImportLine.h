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

// A data line refused in its own words: the format message of the line with
// what is wrong on it. Nothing of the file is kept.
class ELinhaRecusada : public EImportacaoRecusada {
public:
    ELinhaRecusada(int linha, const QString& causa);
    int linha() const { return linha_; }
    const QString& causa() const { return causa_; }

private:
    int linha_;
    QString causa_;
};

// A line on which a comma between two digits would split a number ("1 0,3"
// gives 0 and 3 under the default separators): the values stored would be
// other numbers (TextoVirgulaDecimal).
class EVirgulaDecimal : public ELinhaRecusada {
public:
    explicit EVirgulaDecimal(int linha);
};

// A line with more fields than its format gives (TextoCamposAMais).
class ECamposAMais : public ELinhaRecusada {
public:
    ECamposAMais(int linha, int campos);
};

// The causes of those refusals, as the user reads them after the line's
// number: a decimal comma, and more than `campos` fields.
QString TextoVirgulaDecimal();
QString TextoCamposAMais(int campos);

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
    // FormatoArquivoIncorreto(), as GetIntField does, or EVirgulaDecimal when
    // a decimal comma on the line is what shifted the fields (confere).
    QString campo(int indice);
    int inteiro(int indice);
    double real(int indice);

    // Raises EVirgulaDecimal when a comma between two digits splits a number
    // anywhere on the line (SplitsNumberAtComma over the whole line, with
    // the fields read so far), the fields after those read included.
    void confere() const;
    // The same, then raises ECamposAMais when the line holds more than
    // `campos` fields: for a format that gives a fixed number of fields per
    // line, where a field too many is a number the file meant and the
    // import would drop.
    void confere(int campos);
    // The number of fields the line holds (up to the last one not empty), and
    // the last field read so far (for a format whose fields are those its
    // kind of line reads).
    int numeroCampos();
    int lidos() const { return lidos_; }

private:
    QString texto_;
    int numero_;
    QChar sep_;
    int lidos_ = 0;
    // The fields, split once at the first one read.
    std::optional<QStringList> campos_;
};
