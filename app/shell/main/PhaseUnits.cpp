/*
 * Judges from the largest stored phase which unit a table is in and, when that disagrees with the
 * base's unit, converts the phases after a confirmation. VerificaUnidadesDeFase() goes through
 * kTables, gets the figure from maximum() and fills one of two UPDATE statements with the table's
 * names.
 */
#include "PhaseUnits.h"

#include "SharedRoutines.h"
#include "TADOQueryZv.h"
#include "TdmKqz.h"

#include <QCoreApplication>
#include <optional>

namespace corvane {

namespace {

// Degrees in a radian, as the conversion statements write it.
const QString kRadiano = QStringLiteral("57.295779513082320876798154814114");

// MAX over no rows still gives one row, holding NULL, so both that and an empty result become
// nullopt and the caller skips the table.
std::optional<double> maximum(const QString& table, const QString& column)
{
    TADOQueryZv q(&ProjectConnection(), QStringLiteral("SELECT MAX(%1) AS M FROM %2").arg(column, table));
    q.Open();
    if (q.IsEmpty() || q.Fields(0).IsNull())
        return std::nullopt;
    return q.Fields(0).AsFloat();
}

struct PhaseTable {
    const char* table;
    const char* column;
    const char* key; // the station or prediction the rows belong to
    const char* toRadians;
    const char* toDegrees;
};

const PhaseTable kTables[] = {
    {"CONSTANTEDEMARE", "CTMFASE", "EDMID",
     "Verifique as constantes da maré das malhas cadastradas pois existem valores que devem estar em graus, apesar "
     "do projeto estar configurado para radianos. Deseja converte-los para radianos?",
     "Verifique as constantes da maré das malhas cadastradas pois existem valores que devem estar em radianos, "
     "apesar do projeto estar configurado para graus. Deseja converte-los para graus?"},
    {"CONSTANTESDAPREVISAO", "CDAFASE", "PRMID",
     "Verifique as constantes harmônicas na tabela da Previsão de Maré pois existem valores em graus, apesar do "
     "projeto estar configurado para radianos. Deseja converte-los para radianos?",
     "Verifique as constantes harmônicas na tabela da Previsão de Maré pois existem valores em radianos, apesar do "
     "projeto estar configurado para graus. Deseja converte-los para graus?"},
};

} // namespace

void VerificaUnidadesDeFase(int tipoFase, const std::function<bool(const QString&)>& confirm)
{
    for (const PhaseTable& t : kTables) {
        const QString table = QString::fromLatin1(t.table);
        const QString col = QString::fromLatin1(t.column);
        const QString key = QString::fromLatin1(t.key);
        const std::optional<double> m = maximum(table, col);
        if (!m)
            continue;
        // One phase over 7 marks its whole station for division. With phases 350 and 5 under one
        // EDMID, both are divided and become about 6.109 and 0.087, though 5 alone would pass for
        // radians; a station whose maximum is 6 is left alone.
        if (*m > 7 && tipoFase == 0) {
            if (confirm(QCoreApplication::translate("Corvane", t.toRadians)))
                ExecutaSQL(QStringLiteral("UPDATE %1 SET %2=%2/%3 WHERE %4 IN (SELECT %4 FROM %1 WHERE %2>7)")
                               .arg(table, col, kRadiano, key));
        } else if (*m < 7 && tipoFase == 1) {
            // Degrees are expected but the largest phase is under 7: 3.14159 becomes about 180. A
            // maximum of exactly 7 enters neither branch.
            if (confirm(QCoreApplication::translate("Corvane", t.toDegrees)))
                ExecutaSQL(QStringLiteral("UPDATE %1 SET %2=%2*%3 WHERE %4 IN "
                                          "(SELECT %4 FROM %1 GROUP BY %4 HAVING MAX(%2)<7)")
                               .arg(table, col, kRadiano, key));
        }
    }
}

} // namespace corvane
