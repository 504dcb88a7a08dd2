// The initial conditions of a 1D transport model copied from one of its
// stored spatial results: the constituents of the model's kind, section by
// section, in one transaction.
#pragma once

#include <QString>

#include <functional>
#include <utility>
#include <vector>

class TADOConnectionZV;

// The CONDICAOINICIALSORVEL columns a model of kind `tpMod` takes from a
// result, each with the result field it reads, in the table's order.
std::vector<std::pair<const char*, const char*>> ColunasCondInicialResultado1D(int tpMod);

// Copies into the initial conditions of model `mt1id` (kind `tpMod`, mesh
// `m1did`) the result of time `tempo` in folder `pasta`: each row of the
// file updates the section of its name (or of its id when the file has
// "IDENT"); a row naming no section of the mesh changes nothing. Raises on
// a missing file or field, every change undone.
void CopiaCondInicialResultadoTransp1D(TADOConnectionZV& c, int tpMod, int mt1id, int m1did, const QString& pasta,
                                       double tempo);

// The same with the program's answer to a failure: "Não foi possível fazer
// a importação." through `erro` (the program's error box when empty), the
// failure's own text to the log; false then, so that no caller goes on to
// delete results or reset states.
bool ImportaCondInicial1DDoResultado(int tpMod, int mt1id, int m1did, const QString& diretorio, double tempo,
                                     const std::function<void(const QString&)>& erro = {});

// The copy the 2DH transport window makes for each coupled 1D model, by the
// kind stored with that model (the caller's kind is a 2DH one).
bool ImportaCondInicial1DAcoplado(int tipo2DH, int mt1id, int m1did, const QString& diretorio, double tempo);
