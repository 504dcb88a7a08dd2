// The text imports of a per-area flux (infiltration, evaporation,
// precipitation, or the infiltration of a substance): permanent stations or
// node values through ImportaTabelaFluxos, whose tables the caller names, and
// the hydrodynamic model's station series, node series and the series of one
// node. Each import reads the lines of one file in one transaction of the
// project connection; a failure rolls it back whole (an answered removal
// too), logs the failure's own text and shows "Arquivo com formato
// incorreto. Erro encontrado na linha %d." with the failing line of the file
// (comments and blank lines counted), or "O nó %d não existe" for a node the
// mesh lacks.
#pragma once

#include "TextImport.h"

#include <QString>
#include <QStringList>

class QWidget;
namespace corvane {
class SqlDataset;
}

// The table of ImportaTabelaFluxos and its columns (the station, X and Y
// columns empty for node values).
struct TTabelaFluxos {
    QString tabela, campoPai, campoId, campoEstacao, campoX, campoY, campoTaxa;
};

// Permanent stations (`porNo` false: station, X, Y, rate; the station's first
// 10 characters kept) or node values (`porNo` true: node, rate; the rows get
// MALID `malid`) into the table, each row with `campoPai` = `idPai` and a new
// clock-based id. With `temLinhas` the user is first asked "Deseja remover as
// estações existentes?" (Yes deletes the parent's rows). Lines without data
// are skipped. Table and column names must be plain identifiers (raises
// otherwise, before anything changes). Returns whether it committed.
bool ImportaTabelaFluxosLinhas(const QStringList& linhas, bool porNo, int idPai, const TTabelaFluxos& t, bool temLinhas,
                               int malid, const TImportacaoUi& ui);

// The frame's import: the open dialog (owner `owner`; text and ".inp" files),
// then the lines above with the questions and boxes of the data module;
// `dados` (the dataset that shows the table) is reopened at the end.
void ImportaTabelaFluxos(QWidget* owner, bool porNo, int idPai, const QString& tabela, const QString& campoPai,
                         const QString& campoId, const QString& campoEstacao, const QString& campoX,
                         const QString& campoY, const QString& campoTaxa, corvane::SqlDataset& dados, int malid);

// The file types of the flux imports' open dialogs (text, ".inp", all).
QStringList FiltroArquivosFluxos();

// One station with its series into ESTACAODEFLUXOS / ESTACAOFLUXOVARTEMPO of
// flux `fluid`: leading "#" lines passed over, then the header (station, X,
// Y; the name kept whole), then one rate per line (field 2), steps 1, 2, ...
// When the flux has stations, "Deseja remover as estações existentes?" (Yes
// deletes them with their series). Returns the new station's EFLID, 0 on a
// failure.
int ImportaEstacaoSerieFluxo(const QStringList& linhas, int fluid, const TImportacaoUi& ui);

// Node rows with their series into ESTACAOFLUXOSNOESP / FLUXOSVARTEMPONOESP of
// flux `fluid` on mesh `malid`: the header gives N and the N node numbers
// (each looked up in the mesh), every following line the N rates (fields 2
// to N+1) of one step. The removal question as above. Returns whether it
// committed.
bool ImportaNosSerieFluxo(const QStringList& linhas, int fluid, int malid, const TImportacaoUi& ui);

// The series of one node row `efeid` (FLUXOSVARTEMPONOESP): one rate per
// line (field 2). When it has steps, "Deseja remover as informações
// existentes?": Yes numbers from 1, No after the last step. Returns whether
// it committed.
bool ImportaSerieNoFluxo(const QStringList& linhas, int efeid, const TImportacaoUi& ui);
