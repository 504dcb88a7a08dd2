// The rate map of a transport model's infiltration of one substance: the
// nodal values of the model's infiltration object brought to a model time,
// drawn as the hydrodynamic window draws its flux maps ("Fluxo.txt" in the
// study's scratch folder, isolines over the base map).
#pragma once

#include "FluxosHidro.h"
#include "Substancias.h"

// The nodal values of the infiltration of substance `subst` of model `mt2id`
// on mesh `malid` whose run starts at `tempoInicial` (s): the values at the
// time asked, its general field and its node values apart. (The first two
// arguments of the result are not read: the model is the one given here.)
TCalculaFluxo InfiltracaoDoModeloTransporte(int mt2id, int malid, TTipoSubstancia subst, double tempoInicial);
