// The model checks' test of whether one interval is a whole multiple of the
// model step, both counted in units of 1e-5 s, and the run windows' test of
// an output interval that comes at every step.
#pragma once

// True when `a` is not a whole multiple of `b`. Both are rounded to the
// nearest 1e-5 s, not truncated: 0.29 s in binary is 0.28999..., which would
// truncate to 28999 units and fail 0.58 s. A step that rounds to 0 units
// divides nothing.
bool NaoMultiploPasso(double a, double b);

// Whether outputs every `intervalo` come at every step of `passo`: an
// interval that the checks take (greater than 0) of at most one step, by the
// nearest whole number of steps. An interval of 0 or less is no such
// interval (the checks refuse it), nor is any interval of a step of 0 or less.
bool ResultadosACadaPasso(double intervalo, double passo);
