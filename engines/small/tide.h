// Astronomical tidal routines shared by the tide engines and the
// hydrodynamic engine: day numbers of the Gregorian calendar, the mean
// astronomical arguments, and per constituent the astronomical argument V,
// the nodal phase correction u and the nodal amplitude factor f.
//
// The routines keep no state; every result goes to the caller's variables.
// Their rare diagnostics go to the text file "fort.30" of the working folder,
// created on the first message of the process and written under one mutex,
// so any thread may call them.
//
// Arrays are 1-based in the descriptions and passed as plain pointers.
// Phases, arguments and corrections are in cycles, frequencies in cycles per
// hour, times in hours counted from 00:00 of day number 0 (absolute hours =
// 24 kd + hours of the day).
#pragma once

#include <cstdint>
#include <string_view>

namespace corvane::tide {

// Day number of a Gregorian date (year with four digits): kd = 1 on 1 January
// of year 0, kd(1 January 2000) = 730486. Invalid input (negative century,
// month outside 1..12, day outside the month, 29 February of a common year)
// leaves kd unchanged, puts the year within its century (year mod 100) into
// year and returns false; a negative century is also written to the
// diagnostics file.
bool GDAY(int32_t& day, int32_t& month, int32_t& year, int32_t& kd);

// Date of a day number, the inverse of GDAY.
void DMY(int32_t kd, int32_t& day, int32_t& month, int32_t& year);

// Mean astronomical arguments in fractions of a revolution at d days from
// 12:00 of 31 December 1899: mean longitudes of the sun (h), of the solar
// perigee (pp), of the moon (s), of the lunar perigee (p) and minus the
// longitude of the lunar ascending node (np), and their rates (dh .. dnp) in
// cycles per 365 days.
void ARGASTRO(double d, double& h, double& pp, double& s, double& p, double& np, double& dh, double& dpp, double& ds,
              double& dp, double& dnp);

// Tables of a constituent set. ntotal = ntidal main constituents followed by
// the shallow-water constituents; nsat satellite rows and ncar component
// rows in all.
//  - Per main constituent k = 1..ntidal: Doodson numbers ii..nn, phase
//    constant semi (cycles) and nj(k), its number of satellites; the
//    satellites are listed constituent after constituent (nsat in all) with
//    their changes of the 4th, 5th and 6th Doodson numbers ldel, mdel, ndel,
//    phase ph (cycles), amplitude ratio ampsat and flag ir (0 plain ratio,
//    1 scaled by the diurnal, 2 by the semidiurnal latitude factor).
//  - Per shallow-water constituent k = ntidal+1..ntotal: nj(k), its number of
//    components; the components are listed constituent after constituent by
//    code (konco) and coefficient (coef).
//  - konall(k): the code of table entry k.
struct ConstituentTables {
    int32_t ntotal = 0, ntidal = 0, nsat = 0, ncar = 0;
    const int32_t *ii = nullptr, *jj = nullptr, *kk = nullptr, *ll = nullptr, *mm = nullptr, *nn = nullptr,
                  *nj = nullptr;
    const double* semi = nullptr;
    const int32_t *ldel = nullptr, *mdel = nullptr, *ndel = nullptr, *ir = nullptr;
    const double *ampsat = nullptr, *ph = nullptr;
    const double* coef = nullptr;
    const int32_t *konall = nullptr, *konco = nullptr;
};

// V, u and f of every constituent of the tables at absolute hour `time` and
// the latitude in degrees (moved to 5 degrees from the equator when closer,
// where the diurnal latitude factor is singular). Writes V, U, F (ntotal
// each) and freq of the shallow-water constituents, formed from freq of
// their components. Returns 0, or the code of a shallow-water component that
// is not in konall (reported to the diagnostics file; the constituents from
// there on are left as they were).
int32_t ASTRO(const ConstituentTables& t, double time, double latitude, double* V, double* U, double* F, double* freq);

// The same with the argument list of the tide engines.
int32_t ASTRO(int32_t ntotal, int32_t ntidal, int32_t nsat, int32_t ncar, double time, double latitude,
              const int32_t* ii, const int32_t* jj, const int32_t* kk, const int32_t* ll, const int32_t* mm,
              const int32_t* nn, const int32_t* nj, const double* semi, const int32_t* ldel, const int32_t* mdel,
              const int32_t* ndel, const int32_t* ir, const double* ampsat, const double* ph, double* V, double* U,
              double* F, const double* coef, double* freq, const int32_t* konall, const int32_t* konco);

// Position (1-based) of code in konall(1..n), 0 when absent.
int32_t findConstituent(const int32_t* konall, int32_t n, int32_t code);

// Appends one message line to the diagnostics file "fort.30" (created on the
// first message of the process).
void writeDiagnostic(std::string_view line);

} // namespace corvane::tide
