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

#include <functional>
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

// The 1D side of the import from a stored result: the initial condition of
// 1D transport model `mt1id` (of 1D mesh `m1did`, kind `tipo`) from its
// result at `tempo` in `pasta`; false when it failed (it reports itself).
// Installed by the 1D transport editor; none: the 1D models are skipped.
using TImportaCondInicial1D = std::function<bool(int tipo, int mt1id, int m1did, const QString& pasta, double tempo)>;
void DefineImportaCondInicial1DDoResultado(TImportaCondInicial1D importa);
const TImportaCondInicial1D& ImportaCondInicial1DDoResultado();

// The initial condition of model `mt2id` (kind `tipo`, mesh `malid` of
// `totalNos` nodes) from its spatial result at `tempo` in `pasta`: record i
// of the file gives node i the fields of the kind (kind 20 also delta h),
// bound by name; each coupled 1D transport model takes its own result of
// that time in a savepoint of its own and returns to "NT". One
// transaction: a file whose record count differs from the mesh's nodes, or
// any failure, stores nothing and raises. Returns the 1D models' result
// folders, to be emptied once the caller is done.
QStringList ImportaCondicaoInicialDoResultado(TADOConnectionZV& c, int mt2id, int malid, int tipo, int totalNos,
                                              const QString& pasta, double tempo);
