// The editor control of a substance-dependent input of a transport model.
// The editor orders its substance families salinity, temperature, ammonium,
// zooplankton, nitrate, organic nitrogen, inorganic phosphorus, organic
// phosphorus, dissolved oxygen, BOD; a family's controls are numbered from a
// base in that order. The models keep their substances by slot (the
// TTipoSubstancia ordinal), so a slot goes through this table; substances
// outside the families (chlorophyll, organic carbon) name no control (0).
#pragma once

// Control of the land-boundary series interval of slot `subst` (base 39).
int ControleFronteiraTerra(int subst);
// Control of the open-boundary series interval of slot `subst` (base 250).
int ControleFronteiraAberta(int subst);
// Control of the source series of slot `subst` (base 49).
int ControleFonte(int subst);
// The place of slot `subst` in the editor's families, -1 outside them.
int FamiliaSubstancia(int subst);
