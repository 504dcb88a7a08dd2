// The table of admissible time steps of a hydrodynamic run: built from the
// model's step and output intervals and those of its coupled models.
#pragma once

#include <cstdint>
#include <vector>

// One model's step and its first spatial result interval.
struct PassosModelo {
    double passo;
    double intResultEspacial;
};

struct TabelaPassos {
    std::vector<double> fPassosTempo; // ascending
    double fMDCPassoTempo = 0;
    int32_t findPassoTempo = 0; // position of the model step
    double fpassoTempoExec = 0;
};

// The hydrodynamic model first, then each coupled model in order (water
// quality, cohesive sediment, non-cohesive sediment), each with the station
// interval `intResultTemporal` of the hydrodynamic model.
TabelaPassos MontaTabelaPassos(const PassosModelo& hidro, const std::vector<PassosModelo>& acoplados,
                               double intResultTemporal);
