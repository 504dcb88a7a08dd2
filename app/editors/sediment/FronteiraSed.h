// The solid-discharge boundaries of a sediment model apart from the window:
// the hydrodynamic column of a node, the change of node types and discharges
// of a set of boundary rows, the removal of one step of a series, and the
// imports of permanent and time-varying discharges (one transaction a file).
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class TADOConnectionZV;

// The "MH" text: "P" or "V", the hydrodynamic node type, and "-" for an
// inflow at a permanent value.
QString TipoFronteiraHidroSed(const QString& tipoNo, double vazao, bool variavelNoNo, bool terraVariavel);

// One boundary row of the grid: its segment, node and class.
struct TLinhaFronteiraSed {
    int conid = 0, nonumero = 0, clsid = 0;
};
// Sets the node type (none: unchanged) and the step-0 discharge (none:
// unchanged) of the given rows, each under its own segment, in one
// transaction of bound statements.
void AlteraFronteiraSed(TADOConnectionZV& c, int msdid, int malid, const std::vector<TLinhaFronteiraSed>& linhas,
                        std::optional<int> tipo, std::optional<double> vazao);

// Removes step `passo` of a series and moves the later steps down by one.
void RemovePassoVazaoSed(TADOConnectionZV& c, int msdid, int malid, const TLinhaFronteiraSed& serie, int passo);

// The first failure of an import: its line and message (none when stored).
struct TErroImportacaoSed {
    int linha = 0;
    QString texto;
    bool falhou() const { return linha > 0; }
};
// Permanent values of class `clsid`: lines "node type discharge"; the
// discharge goes to the node in segment `conid` (every segment with 0).
TErroImportacaoSed ImportaVazaoPermanenteSed(TADOConnectionZV& c, int msdid, int malid, int conid, int clsid,
                                             const QStringList& linhas);
// A time-varying file of class `clsid`: line 1 the node count N and the N
// nodes, then one line per step (an informative index and N values; a blank
// or "#" line leaves its step empty). The class's series of segment `conid`
// (of every segment with 0, each node under its own) are replaced.
TErroImportacaoSed ImportaVazaoVariavelSed(TADOConnectionZV& c, int msdid, int malid, int conid, int clsid,
                                           const QStringList& linhas);
