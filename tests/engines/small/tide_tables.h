// The constituent set of the reference rows (constituents, satellites and
// shallow-water combinations) as the arrays the tidal routines take.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tide_test {

struct TideTables {
    // Full table: main constituents first, then the shallow-water ones.
    std::vector<int32_t> konall, ii, jj, kk, ll, mm, nn, nj;
    std::vector<double> semi, freq; // freq in cycles per hour
    std::vector<std::string> names;
    // Satellites, constituent after constituent.
    std::vector<int32_t> ldel, mdel, ndel, ir;
    std::vector<double> ph, ampsat;
    // Shallow-water components, constituent after constituent.
    std::vector<int32_t> konco;
    std::vector<double> coef;
    int32_t ntidal = 0, ntotal = 0, nsat = 0, ncar = 0;
    // Usable constituents (type other than 0) in rising frequency, with
    // their Rayleigh pairs (0 when none) and frequencies (cycles per hour),
    // as the analysis takes them.
    std::vector<int32_t> kontab, parRayleigh;
    std::vector<double> freqTab;
    int32_t mtot = 0;

    // Position (0-based) of a constituent code, -1 when absent.
    int position(int32_t code) const;
};

// Reads the three reference-row files of the schema.
TideTables loadTideTables();

// Points the table members of an engine's argument struct (or of the tidal
// routines' ConstituentTables) at the arrays of t.
template <class Args>
void setTables(Args& a, const TideTables& t)
{
    a.ntotal = t.ntotal;
    a.ntidal = t.ntidal;
    a.nsat = t.nsat;
    a.ncar = t.ncar;
    a.ii = t.ii.data();
    a.jj = t.jj.data();
    a.kk = t.kk.data();
    a.ll = t.ll.data();
    a.mm = t.mm.data();
    a.nn = t.nn.data();
    a.nj = t.nj.data();
    a.ldel = t.ldel.data();
    a.mdel = t.mdel.data();
    a.ndel = t.ndel.data();
    a.ir = t.ir.data();
    a.semi = t.semi.data();
    a.ampsat = t.ampsat.data();
    a.ph = t.ph.data();
    a.coef = t.coef.data();
    a.konall = t.konall.data();
    a.konco = t.konco.data();
}

} // namespace tide_test
