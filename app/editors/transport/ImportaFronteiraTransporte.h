// The boundary conditions of a transport model filled in bulk: node values
// of the land and open boundaries from text files, time-series matrices (one
// column per node, one line per step) and the edits made in the mesh view.
// Columns only from the substance table, every value bound, each import one
// transaction.
#pragma once

#include "FronteirasTransporte.h"
#include "SharedRoutines.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class TADOConnectionZV;

// The outcome of an import: the message to show (none when all went in) and
// whether anything was stored.
struct TResultadoImportacaoTransporte {
    std::optional<QString> mensagem;
    bool gravou = false;
};

// Land node values: node, type (10 or more reduced by 10), value,
// transition per line; blank and "#" lines skipped. All or nothing.
TResultadoImportacaoTransporte ImportaValoresTerra(TADOConnectionZV& c, int mt2id, const TColunasFronteira& colunas,
                                                   const QStringList& linhas);
// Open node values: node, value, period per line; "#" lines skipped, a
// blank line fails. All or nothing.
TResultadoImportacaoTransporte ImportaValoresAberta(TADOConnectionZV& c, int mt2id, const TColunasFronteira& colunas,
                                                    const QStringList& linhas);

// A series matrix of the land (or open) boundary for substance `letra`:
// line 1 the node count and the nodes, each later line a step (field 1 not
// read), up to the end, a blank or a "#" line. The substance's earlier
// series rows of the model are replaced. A failure on the file's last line
// keeps the steps before it (and says so); another failure keeps the old
// series. `cancela`, asked after each line, stops and keeps the old series.
TResultadoImportacaoTransporte ImportaSerieFronteira(TADOConnectionZV& c, bool aberta, int mt2id, int malid,
                                                     QChar letra, const QStringList& linhas,
                                                     const std::function<bool()>& cancela = {});

// The boundary edits returned by the mesh view: for node nos[i] its land
// types, land values and open values in the order of the kind's groups, and
// its open period. `calcSal`, `calcTemp`: MT2TIPOCALCSALINIDADE and
// MT2TIPOCALCTEMPERATURA are "1". One transaction.
void GravaEdicoesVista(TADOConnectionZV& c, int mt2id, int tipo, bool calcSal, bool calcTemp, const TIntArray& nos,
                       const TIntArrays& tipos, const std::vector<TRealArray>& valores,
                       const std::vector<TRealArray>& limites, const TRealArray& periodos);
