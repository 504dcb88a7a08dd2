// The numerics and neighbours of a transport model: how often each filter
// of the dissipative interface runs (mode "U" once every N steps, "N" N
// times each step, "O" never), and the coupling of the model to the 1D
// transport model of each 1D hydrodynamic model.
#pragma once

#include "SqlDataset.h"

#include <QString>

#include <functional>
#include <optional>

class TADOConnectionZV;

// The columns of one filter of the dissipative interface.
struct TFiltroInterface {
    const char* modo;
    const char* contagem;
    const char* peso;
};
// Concentrations, delta h and accumulated delta h.
const TFiltroInterface& FiltroConcentracao();
const TFiltroInterface& FiltroDeltaH();
const TFiltroInterface& FiltroDeltaHAcumulado();

// Stores the mode of filter `f` in the model row `t` from the group's
// buttons (`umaVezCada`: once every N steps, `nenhuma`: never, else N
// times each step), raising a count below 2 to 2 for "U". Nothing while
// `notNow` is set or the mode column is null; `notNow` is set for the write.
// True when stored.
bool GravaModoFiltro(corvane::SqlDataset& t, const TFiltroInterface& f, bool umaVezCada, bool nenhuma, bool& notNow);

// One coupling row being accepted.
struct TAcoplamento1D {
    int mt2id = 0;
    int ahtid = 0;    // the coupling row
    int mh1id = 0;    // its 1D hydrodynamic model
    int mt1id = 0;    // the 1D transport model chosen now (0: none)
    int mt1idAnt = 0; // the one coupled when the dialog opened
    // The 2DH model's times copied to the chosen model.
    QVariant tempoInicial, tempoFinal, inicioCiclo, fimCiclo, intervaloTemporal, intervaloEspacial;
    bool ciclo = false;
};
// Accepts the coupling: refused (the message) when the chosen model is
// coupled to another 2DH model of the same 1D hydrodynamic model; else the
// row takes the chosen model (its times made the 2DH model's and its
// coupling boundaries distribution kind 2, on `confirma`'s Yes) or none,
// and a model no longer coupled gets its eleven kinds back to 0. One
// transaction.
std::optional<QString> AceitaAcoplamento1D(TADOConnectionZV& c, const TAcoplamento1D& a,
                                           const std::function<bool(const QString&)>& confirma);

// The coupling rows of a transport model on hydrodynamic model `mdhid`: its
// rows replaced by one per 1D hydrodynamic model coupled with `mdhid`, in
// one transaction. The number of rows.
int CriaAcoplamentos1D(TADOConnectionZV& c, int mt2id, int mdhid);
