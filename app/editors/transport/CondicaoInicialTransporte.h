// The initial conditions of a transport model: the column of each
// substance, the column groups a kind processes together, the bulk edit by a
// factor and an offset, the text import (node, value, delta h per line) and
// the smoothing of node values over the mesh. Every change is one
// transaction with its values bound; rows are matched by node number.
#pragma once

#include "MeshSmoothing.h"
#include "Substancias.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class TADOConnectionZV;

// The column of substance `s` (organic carbon on BOD, the generic substance
// on salinity).
const char* ColunaCondicaoInicial(TTipoSubstancia s);
// The columns of every group of kind `tipo`, in group order (kind 10 takes
// those of kind 1).
std::vector<const char*> ColunasCondicaoInicialDoTipo(int tipo);

struct TEdicaoCondicaoInicialTransporte {
    std::optional<double> valor; // column := column * fator + valor
    double fator = 1;
    std::optional<double> deltaH; // CINDELTAH := CINDELTAH * fatorDeltaH + deltaH
    double fatorDeltaH = 1;
};
// Edits `coluna` (one of the fixed columns) of the model's rows on mesh
// `malid`: all in one statement, or with `nos` the rows of those nodes.
// Returns the rows changed.
int EditaCondicaoInicial(TADOConnectionZV& c, int mt2id, int malid, const char* coluna,
                         const TEdicaoCondicaoInicialTransporte& e, const std::vector<int>* nos = nullptr);

// Imports `linhas` into `coluna`: field 1 the node, field 2 the value and,
// with `comDeltaH`, field 3 delta h (else 0); blank lines and lines starting
// with "#" are skipped. All or nothing: the message naming the first line
// that fails (a field that does not convert, a node outside 1..totalNos),
// none on success.
std::optional<QString> ImportaCondicaoInicial(TADOConnectionZV& c, int mt2id, int malid, const char* coluna,
                                              bool comDeltaH, const QStringList& linhas, int totalNos);

// Smooths `colunas` of the model's rows over the mesh (`nod`, `x`, `y` of
// the mesh loader; `totalNos` nodes), each value staying on its node.
void SuavizaCondicaoInicial(TADOConnectionZV& c, int mt2id, int malid, const std::vector<const char*>& colunas,
                            const TIntArray& nod, const TRealArray& x, const TRealArray& y, int totalNos,
                            const TParamSuavizacao& p);
