// The text imports of the particle editor: sources and regions (each line a
// row, a decay curve from a second file), the decay curve of one source or
// region, a region's particle positions and a boom's positions over time.
// Each import is one transaction: a bad line rolls it back and is reported
// by its line number.
#pragma once

#include "TextImport.h"

#include <QString>

#include <vector>

class TADOConnectionZV;

// The field layouts of the files, by position on the line.
std::vector<TCamposTabela> CamposFontes();
std::vector<TCamposTabela> CamposCurvaFonte();
std::vector<TCamposTabela> CamposRegioes();
std::vector<TCamposTabela> CamposCurvaRegiao();
std::vector<TCamposTabela> CamposPosicoesRegiao();
std::vector<TCamposTabela> CamposPosicoesContencao();

// The imports; true when the rows were committed. `ui` asks whether the
// existing rows go, shows the error line and the wait window.
bool ImportaFontes(const QString& arquivo, int mtlid, const TImportacaoUi& ui);
bool ImportaRegioes(const QString& arquivo, int mtlid, const TImportacaoUi& ui);
bool ImportaCurvaFonte(const QString& arquivo, int fonid, const TImportacaoUi& ui);
bool ImportaPosicoesRegiao(const QString& arquivo, int regid, const TImportacaoUi& ui);
bool ImportaPosicoesContencao(const QString& arquivo, int cttid, const TImportacaoUi& ui);

// Replaces the rows of `tabela` whose `campoChave` is `valorChave` by one
// row per data line of `arquivo` (first field to `campo1`, second to
// `campo2`, a new id in `campoId`). Returns -1 for a missing file, 0 when
// every line was stored, otherwise the number of the line that failed; in a
// transaction a failure rolls everything back (the old rows stay) and is
// shown through `ui`.
int ImportaPares(const QString& tabela, const QString& campo1, const QString& campo2, const QString& campoId,
                 const QString& campoChave, int valorChave, const QString& arquivo, bool emTransacao,
                 const TImportacaoUi& ui);

// The decay curve of a region, replaced without a question, in a transaction.
int ImportaCurvaRegiao(const QString& arquivo, int regid, const TImportacaoUi& ui);
