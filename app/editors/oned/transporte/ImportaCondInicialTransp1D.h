// The initial condition of one constituent read from a text file: one line
// per section, its name (field 1) and its value (field 2).
#pragma once

#include <QString>
#include <QStringList>

class TADOConnectionZV;

// Sets column `coluna` (an initial-condition column of a constituent) of the
// sections of mesh `m1did` that the lines of a file name, for model
// `mt1id`, in one transaction; blank and "#" lines are skipped, sections the
// file does not name keep their values. On a failure (the whole file rolled
// back) `textos` holds what to show, in order, and `registro` the failure's
// own message for the program log; both empty when it succeeded.
struct TImportacaoCondInicial1D {
    QStringList textos;
    QString registro;
};
TImportacaoCondInicial1D ImportaCondInicialArquivoTransp1D(TADOConnectionZV& conexao, const QStringList& linhas,
                                                           int mt1id, int m1did, const QString& coluna);
