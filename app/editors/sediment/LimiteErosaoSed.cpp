/*
 * Writes erosion limits into LIMITEEROSAOSED, as one value for a set of nodes or as a node/limit
 * list read line by line. Each path runs its updates inside a single transaction. The import
 * reports through its result object, which the callbacks fill, and a counter shared with the loop
 * tells which line failed.
 */
#include "LimiteErosaoSed.h"

#include "ConstrutorForm.h"
#include "ImportLine.h"
#include "SqliteStatement.h"
#include "TADOConnectionZV.h"

#include <exception>

void AplicaLimiteErosaoSed(TADOConnectionZV& c, int msdid, const std::optional<std::vector<int>>& nos, double valor)
{
    NumaTransacao(c, [&] {
        // An absent list means the whole model, while a list that is present but empty runs no
        // update at all.
        if (!nos) {
            ExecutaSql(c, QStringLiteral("UPDATE LIMITEEROSAOSED SET LESLIMITE = :V WHERE MSDID = :MSDID"),
                       {{QStringLiteral("V"), valor}, {QStringLiteral("MSDID"), msdid}});
        } else {
            corvane::SqliteStatement up(c.handle(), QStringLiteral("UPDATE LIMITEEROSAOSED SET LESLIMITE = ?1 "
                                                                   "WHERE MSDID = ?2 AND NONUMERO = ?3"));
            for (int no : *nos) {
                up.reset();
                VinculaValores(up, {valor, msdid, no});
                up.step();
            }
        }
    });
}

TImportacaoLimiteSed ImportaLimiteErosaoSed(TADOConnectionZV& c, int msdid, int malid, const QStringList& linhas)
{
    TImportacaoLimiteSed r;
    int linha = 0;
    // The counter is captured by reference, so the message names the line reached when the
    // exception was thrown.
    const TRegrasImportacao regras{[&linha](const std::exception&) { return TextoFormatoIncorreto(linha); }, {}, {}};
    TImportacaoUi ui;
    ui.addLog = [&r](const QString& texto) { r.erro = texto; };
    if (!ImportaEmTransacao(c, ui, regras, r.mensagem, [&] {
            corvane::SqliteStatement up(c.handle(), QStringLiteral("UPDATE LIMITEEROSAOSED SET LESLIMITE = ?1 WHERE "
                                                                   "MSDID = ?2 AND MALID = ?3 AND NONUMERO = ?4"));
            for (const QString& texto : linhas) {
                // Counted before the title test: with a title first, a bad second line is reported
                // as 2.
                ++linha;
                if (texto.startsWith(QLatin1Char('#')))
                    continue;
                TLinhaImportacao l(texto, linha);
                const int no = l.inteiro(1);
                const double limite = l.real(2);
                l.confere();
                up.reset();
                VinculaValores(up, {limite, msdid, malid, no});
                up.step();
            }
        }))
        r.linhaErro = std::max(linha, 1);
    return r;
}
