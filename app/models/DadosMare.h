// The tidal constituent set of the project database as the tide engines take
// it: astronomical constituents with their Doodson numbers and satellites,
// shallow-water constituents as combinations of astronomical ones. One
// instance serves the whole program; it is read once and only read afterwards.
#pragma once

#include <cstdint>
#include <vector>

using TabInt = std::vector<int32_t>;
using TabReal = std::vector<double>;

// Reads NOMECONSTANTEMARE, INF_SATELITE and CONSTITUINTES_AGUAS_RASAS on the
// project connection into the 26 outputs, in this order. `freq`, `kontab`,
// `parRayleigh` and `numConst` list the usable constituents (type other than
// '0') by rising frequency; `konall` the astronomical constituents by number,
// then the shallow-water ones by number; `nj` per entry of `konall` its
// satellite rows (at least 1) or its shallow-water terms.
void LeConstituintesMare(int32_t& mtot, int32_t& ntotal, int32_t& ncar, int32_t& ntidal, int32_t& nsat, TabReal& freq,
                         TabReal& semi, TabReal& ph, TabReal& ampsat, TabReal& coef, TabInt& kontab,
                         TabInt& parRayleigh, TabInt& konall, TabInt& konco, TabInt& numConst, TabInt& ii, TabInt& jj,
                         TabInt& kk, TabInt& ll, TabInt& mm, TabInt& nn, TabInt& nj, TabInt& ldel, TabInt& mdel,
                         TabInt& ndel, TabInt& ir);

class TDadosMare {
public:
    // Reads the tables (window thread, project connection).
    TDadosMare();

    // Sets u, v and f to zero.
    void Inicializa();

    int32_t mtot = 0, ntotal = 0, ncar = 0, ntidal = 0, nsat = 0;
    TabReal freq;       // cycles per hour of the usable constituents, by frequency (mtot)
    TabReal freqKonall; // cycles per hour of every entry of konall, in its order (ntotal)
    TabReal semi, ph, ampsat, coef;
    TabInt kontab, konall, konco, ii, jj, kk, ll, mm, nn, nj, ldel, mdel, ndel, ir;
    TabReal u, v, f; // ntotal entries, zero
};

// The program's constituent set, read from the project database at the first
// call (made in the window thread when the first dated tide is set up).
const TDadosMare& DadosMare();
