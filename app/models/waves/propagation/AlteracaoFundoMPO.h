// The bed change a wave propagation model adds to the depths of the
// hydrodynamic mesh it borrows: the stored results of the non-cohesive
// sediment model coupled to that hydrodynamic model, at the hydrodynamic
// time the propagation model names.
#pragma once

#include <QString>

#include <functional>
#include <vector>

class THidro;

// Fills one bed change per mesh node (the nodes beyond the sediment run's
// keep theirs), or returns false with the reader's message.
using LeitorAlteracaoFundo = std::function<bool(std::vector<double>& dz, QString& msg)>;

// The reader of `kelvra`'s coupled non-cohesive sediment model (its id and
// the hydrodynamic model's sediment formula, no cycle) brought to `tempoMH`
// with `kelvra`'s step; empty when `kelvra` couples none.
LeitorAlteracaoFundo CriaLeitorAlteracaoFundo(const THidro& kelvra, double tempoMH);
