// The import of a text file of measured tide levels into MEDICOES_MARE for one
// analysis: one measurement a line, as "day month year hours level" (hours
// as a decimal number) or as "date time level" in the user's regional date
// and time format; blank lines and lines starting with "#" are skipped.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

struct TLinhaMedicaoMare {
    QDateTime data;
    double nivel = 0;
};

// A date and time in the user's regional date and time format ("05/03/2021
// 13:30"); an invalid value when the text is not one.
QDateTime LeDataHoraRegional(const QString& texto);

// The measurement of line `numero` of a file; nothing when it fits neither
// form. A decimal comma among the fields of its form raises EVirgulaDecimal
// (ImportLine.h) with that number.
std::optional<TLinhaMedicaoMare> LeLinhaMedicaoMare(const QString& linha, int numero = 0);

// Stores the measurements of `linhas` (numbered from 1, skipped lines
// included) in one transaction. With `removeExistentes` the analysis's
// measurements go first; otherwise the new rows are numbered after the
// largest stored position. `passo` hears each line processed. A line that
// fits neither form rolls everything back and raises "Arquivo com formato
// incorreto. Erro encontrado na linha %d."; a database error (such as a base
// another instance holds past the wait) rolls back and raises its own text.
void ImportaMedicoesMare(int anmid, const QStringList& linhas, bool removeExistentes,
                         const std::function<void()>& passo = {});
