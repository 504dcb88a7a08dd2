// The sediment side of a coupled run: what the hydrodynamic model's time
// loop calls at each of its steps for the sediment model it carries.
#pragma once

#include <cstdint>
#include <vector>

class TModSed;
class THidroVista;

// The sediment model steps at hydrodynamic time tempoHidro when its clock
// agrees within 0.001 s and its start has been reached; a sediment step k
// times the hydrodynamic one is thus taken every k hydrodynamic steps.
bool PassoSedimentoDevido(const TModSed& ms, double tempoHidro);

// When due, hands the hydrodynamic model's current field to the sediment
// model and takes one sediment step with the hydrodynamic model's wave
// switch, breaking index and wave arrays. True when it stepped.
bool PassoSedimentoAcoplado(TModSed& ms, const THidroVista& kelvra, double tempoHidro, int comOndas, double indArreb,
                            const std::vector<double>& UBM, const std::vector<double>& DPO,
                            const std::vector<double>& tp, const std::vector<int16_t>& arrebentou);
