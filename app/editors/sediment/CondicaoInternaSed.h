// The internal conditions of a sediment model apart from the window: the
// condition file (written by the export, read by the import), the series of
// one time-varying condition, the removal of one step of a series, and the
// sill and duct conditions taken from the coupled hydrodynamic model.
#pragma once

#include "FronteiraSed.h"

#include <QString>
#include <QStringList>

#include <functional>

class TADOConnectionZV;

// Kinds of condition (CISTIPO).
enum TTipoCondInternaSed { ciPermanente = 0, ciVariavel = 1, ciSoleira = 2, ciDuto = 3 };

// The lines of the condition file of model `msdid`, by conditioned node:
// "cond\tA\tB\tkind" then the kind's values with four decimals and a point.
QStringList ExportaCondInternaSed(TADOConnectionZV& c, int msdid);

// One condition per data line (conditioned node, node A, node B, kind, the
// kind's values); with `substitui` the model's conditions go first. Lines
// beginning with "#" in the first column and blank lines carry nothing. A
// failing line, the last one too, rolls the whole file back (the removal
// included) and is reported. `passo` is called once per line.
TErroImportacaoSed ImportaCondInternaSed(TADOConnectionZV& c, int msdid, bool substitui, const QStringList& linhas,
                                         const std::function<void()>& passo = {});
// The series of condition `no`: lines "index coefA coefB value", steps 1, 2,
// ... for the data lines only; the old series is replaced; a failing line
// rolls the file back.
TErroImportacaoSed ImportaSerieCondInternaSed(TADOConnectionZV& c, int msdid, int no, const QStringList& linhas,
                                              const std::function<void()>& passo = {});
// Removes step `passo` of the series of condition `no` and moves the later steps down.
void RemovePassoCondInternaSed(TADOConnectionZV& c, int msdid, int no, int passo);

// Kind-2 conditions from the sills of hydrodynamic model `mdhid` (one per
// node pair; gate "A" gives 1 and height 0, "B" 2 and the gate's height) and
// kind-3 from its ducts, in one transaction; with `substitui` the model's
// conditions go first. False (and nothing changed) when a row fails.
bool CondInternaDoHidroSed(TADOConnectionZV& c, int msdid, int mdhid, bool substitui,
                           const std::function<void()>& passo = {});
// The sill and duct rows of `mdhid` (the wait window's step count).
int ContaSoleirasDutosHidro(TADOConnectionZV& c, int mdhid);
