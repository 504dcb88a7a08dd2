// The organic-carbon source of a water-quality model: a point source whose
// kind "S" nodes also carry the oxidation, leaching and mineralisation rates
// of their flooded plant mass and the fractions of each, scaled by the stock.
#pragma once

#include "TFonteEuleriano.h"

class TFonteCarbonoOrganico : public TFonteEuleriano {
public:
    TFonteCarbonoOrganico(TModTransporte& modTransp, TTipoSubstancia tipoSbs);

    // Per source node, blocks of numNos: oxidation, leaching, mineralisation.
    std::vector<double> fKOXF;
    // The three fractions times the node's stock (column 2 of cnf).
    std::vector<double> fCOPF;
};
