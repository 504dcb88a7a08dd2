// The importers of internal conditions and of their time series, for the
// hydrodynamic model (CONDICAOINTERNAMH, CONDINTERNAMHVARTEMPO) and for one
// substance of a transport model (NOSRECIRCULACAO, NOSRECIRCVARTEMPO).
//
// Each takes the lines of a text file as the caller loaded them and writes in
// one transaction through one prepared insert, every column bound (NULL for
// what a line does not give). A bad line is written to the program log and
// reported as the format message of its line (TextoFormatoIncorreto,
// 1-based among all lines) through ui.showError, the warning over the wait
// window; the file is then rolled back, unless the bad line is the last line
// of the file, whose predecessors are kept. The caller reopens its datasets.
#pragma once

#include "Substancias.h"
#include "TextImport.h"

#include <QString>
#include <QStringList>

// Conditions of the model `mdhid` for the value type (0 level, 1 velocity);
// the old ones are removed when the user answers Yes, else extended.
void ImportaCondicoesInternasMH(const QStringList& linhas, int mdhid, int tipoValor, const TImportacaoUi& ui);
// The time series of one condition; its old steps are removed first.
void ImportaCondInternaVarTempoMH(const QStringList& linhas, int mdhid, int noCondicionado, int tipoValor,
                                  const TImportacaoUi& ui);
// Conditions of the transport model `mt2id` for one substance kind.
void ImportaCondicoesInternas(const QStringList& linhas, int mt2id, TTipoSubstancia substancia,
                              const TImportacaoUi& ui);
// The time series of one transport condition (substance as its one-letter code).
void ImportaCondInternaVarTempo(const QStringList& linhas, int mt2id, int noCondicionado, const QString& substancia,
                                const TImportacaoUi& ui);
