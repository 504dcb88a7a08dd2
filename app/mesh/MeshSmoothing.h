// Bulk rewrites of a mesh's node values that keep its connectivity: the
// smoothing of coordinates, depth and roughness over the elements, and the
// node table pasted from the clipboard.
#pragma once

#include "FiltroGrade.h"
#include "SharedRoutines.h"

#include <QString>
#include <QStringList>

#include <functional>

// The choices of one smoothing.
struct TParamSuavizacao {
    bool coordenadas = true, batimetria = false, rugosidade = false;
    int passos = 1;           // passes of the smoothing routine
    bool ponderaCoord = true; // weights by distance
    bool limites = false;     // clamp to [valorMin, valorMax] (else to the field's own range)
    double valorMin = 0, valorMax = 0;
    TIntArray nosSelecionados; // node numbers that keep their values
    TIntArray nosFronteira;    // boundary node numbers that keep their values
};

// Smooths the chosen fields of the mesh arrays in place (the 11-column `nod`
// of the mesh loader): x then y (so y sees x smoothed), then h, then rh, one
// FILTRAVALOR call each. Raises on an engine error code.
void SuavizaMalha(const TIntArray& nod, TRealArray& x, TRealArray& y, TRealArray& h, TRealArray& rh,
                  const TParamSuavizacao& p);

// Writes the smoothed fields of nodes `nos` (node numbers; array index =
// number - 1) to the mesh's node table, in one transaction.
void GravaNosSuavizados(int malid, const TIntArray& nos, const TRealArray& x, const TRealArray& y, const TRealArray& h,
                        const TRealArray& rh, const TParamSuavizacao& p);

// The text of `linha` up to its first TAB, removed from it with the TAB; a
// line without TAB is returned whole (and emptied).
QString ProximoCampoTab(QString& linha);

// The clipboard text as lines (CR LF or LF; a final line break ends the last).
QStringList LinhasDaAreaTransferencia(const QString& texto);

// How a pasted node table fits the mesh.
enum class TConferenciaTabela { Ok, SemCincoColunas, OutroNumeroLinhas };
TConferenciaTabela ConfereTabelaNos(const QStringList& linhas, int nNos);

// Writes line k (from 0) to node k + 1: X, Y, depth and roughness from
// columns 2-5 (user's locale); the first column is not read. Returns the
// number of lines not stored (unreadable number, database refusal).
int ColaTabelaNos(int malid, const QStringList& linhas, const std::function<void()>& passo = {});

// The closing information of a paste.
QString MensagemColagemNos(int falhas);

// The node grid's filter: criteria of the grids' shared filter model.
using TFiltroNos = std::vector<TCriterioFiltro>;
// The criteria as the dataset's filter expression (all must hold); "" for
// none. Raises on an unknown operator or a column name that is not plain.
QString ExpressaoFiltroNos(const TFiltroNos& filtro);

// Smooths one node field `valores` (one value per node) in place over the
// elements, as SuavizaMalha smooths the depth: one INIFLT and one
// FILTRAVALOR call, the coordinates only weighing. `p.coordenadas`,
// `p.batimetria` and `p.rugosidade` are not read. Raises on an engine error.
void SuavizaValoresNos(const TIntArray& nod, const TRealArray& x, const TRealArray& y, TRealArray& valores,
                       const TParamSuavizacao& p);
