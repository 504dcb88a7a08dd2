// The internal conditions of one substance of a transport model
// (NOSRECIRCULACAO, with the series NOSRECIRCVARTEMPO): the flag column of
// the substance, the copy of the coupled hydrodynamic model's sills and
// ducts, the text export, and the removal of a series step with the later
// steps renumbered. Writes run in one transaction with bound values.
#pragma once

#include "TextImport.h"

#include <QChar>
#include <QString>
#include <QStringList>

class TADOConnectionZV;

// The model row's "Considera Condições Internas" column of a substance
// letter (organic carbon on BOD's, the generic substance on salinity's).
QString ColunaComCondInterna(QChar letra);

// Two conditions per node pair of each sill (type "2": the crest elevation
// in NREC, the gate by the side it opens towards, the gate height in NREB of
// the condition whose opening leads into it) and of each duct (type "3") of
// hydrodynamic model `mdhid`, for model `mt2id` and substance `letra`. When
// the substance has conditions the user is asked whether to remove them. Any
// failure (a node that already has a condition included) rolls the copy back
// and shows "Não foi possível fazer a importação."; true when committed.
bool CopiaSoleirasDutosMH(TADOConnectionZV& db, int mt2id, int mdhid, const QString& letra, const TImportacaoUi& ui);

// The export lines of the substance's conditions, by conditioned node: the
// node, A, B and type separated by tabs, then "\t%12.4f" with the interval
// (type 1), the coefficients A and B and the value (type 0) or the crest
// (type 2), nothing for a duct; "." as decimal separator.
QStringList LinhasCondicoesInternas(TADOConnectionZV& db, int mt2id, const QString& letra);

// Deletes step `passo` of a condition's series and lowers every later one.
void RemovePassoCondInterna(TADOConnectionZV& db, int mt2id, int noCondicionado, const QString& letra, int passo);
