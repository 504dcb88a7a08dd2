// The infiltration of one substance of a transport model (its INFILTRACAOMT
// record): the copy of the hydrodynamic model's specific infiltration nodes,
// the value written into the node stations a grid shows, the removal of a
// T90 step, and the text imports of its stations (at points or at nodes,
// permanent or with their series). Each import reads the lines of one file
// in one transaction of the project connection with prepared, bound
// statements; any failure rolls it back whole (an answered removal too),
// logs its own text and names the line (TextoFormatoIncorreto, 1-based among
// all lines).
#pragma once

#include "TextImport.h"

#include <QStringList>

#include <vector>

class TADOConnectionZV;

// The node stations of hydrodynamic model `mdhid`'s infiltration (flux
// type 1) added to record `infid` on mesh `malid` with a rate of 0. With
// node stations already there the user is asked whether to remove them.
// Any failure rolls back and shows "Não foi possível fazer a importação.".
bool CopiaInfiltracaoMH(TADOConnectionZV& db, int infid, int mdhid, int malid, const TImportacaoUi& ui);

// Writes `valor` into EIETAXA of the node stations `eieids` of record
// `infid`, in one transaction; the rows changed.
int AlteraTaxaNosEspecificos(TADOConnectionZV& db, int infid, const std::vector<int>& eieids, double valor);

// Deletes T90 step `passo` of model `mt2id` and lowers every later step.
void RemovePassoT90(TADOConnectionZV& db, int mt2id, int passo);

// Permanent stations at points (name kept to 10 characters, X, Y, rate) or
// at nodes (node, rate; a node the mesh lacks: "O nó %d não existe"), after
// the removal question when the record has stations of that kind.
bool ImportaEstacoesPermanentesInfiltracao(const QStringList& linhas, bool porNo, int infid, int malid,
                                           const TImportacaoUi& ui);

// One station with its series: leading "#" lines passed over, the station
// line (name kept whole, X, Y), then one rate per line (field 2), steps 1,
// 2, ... With stations there the user is asked whether to remove them. A
// file with no station line is refused with the message of its first line.
// The new station's EILID, 0 on a failure.
int ImportaEstacaoSerieInfiltracao(const QStringList& linhas, int infid, const TImportacaoUi& ui);

// Node stations with their series: the first line not starting with "#"
// lists the nodes (up to the first field that is not an integer); every
// following line holds an unused index and the rates of those nodes, one
// step each. A list that cannot begin (a separator first on the file's
// first line) is answered with "Formato errado na primeira linha, a lista de
// nós não deve começar com um separador" and the import goes on with no
// node. The removal question as above; whether it committed.
bool ImportaNosSerieInfiltracao(const QStringList& linhas, int infid, int malid, const TImportacaoUi& ui);

// The series of node station `eieid`: one rate per line (field 2). With
// steps there "Deseja remover as informações existentes?": Yes numbers from
// 1, No after the existing steps.
bool ImportaSerieNoInfiltracao(const QStringList& linhas, int eieid, const TImportacaoUi& ui);
