// V, u and f of a few constituents of a constituent set along a time axis,
// for the tide engines that evaluate them at every sample of a long series.
//
// The tidal routines' ASTRO runs on a reduced table (the chosen
// constituents and the components of the shallow-water ones) at whole
// absolute hours only. Within the hour [T0, T0 + 1) the phase V + u of a
// constituent is carried from T0 by its frequency there plus the linear
// change of u over the hour, and f is interpolated linearly. V is
// polynomial in time with a second derivative that moves it by less than
// 1e-14 cycles over an hour, and u and f change with the lunar perigee and
// node (8.85 and 18.6 years), so the linear form stays within 1e-10 of an
// evaluation of ASTRO at the sample itself.
#pragma once

#include "tide.h"

#include <cstdint>
#include <vector>

namespace corvane::tide {

// Outcome of the consistency check of a constituent set's tables.
enum class TableCheck {
    ok,
    badCounts,       // a negative count or nj, ntidal > ntotal, nj sums that disagree with nsat or ncar
    unknownComponent // a shallow-water component code that is not in konall
};

// The tables of an export's argument struct (members named as the tide
// engines' argument lists name them).
template <class Args>
ConstituentTables tablesOf(const Args& a)
{
    ConstituentTables t;
    t.ntotal = a.ntotal;
    t.ntidal = a.ntidal;
    t.nsat = a.nsat;
    t.ncar = a.ncar;
    t.ii = a.ii;
    t.jj = a.jj;
    t.kk = a.kk;
    t.ll = a.ll;
    t.mm = a.mm;
    t.nn = a.nn;
    t.nj = a.nj;
    t.semi = a.semi;
    t.ldel = a.ldel;
    t.mdel = a.mdel;
    t.ndel = a.ndel;
    t.ir = a.ir;
    t.ampsat = a.ampsat;
    t.ph = a.ph;
    t.coef = a.coef;
    t.konall = a.konall;
    t.konco = a.konco;
    return t;
}

// Checks the counts, the satellite and component sums and that every
// shallow-water component is a table entry. Touches no array of a count 0.
TableCheck checkTables(const ConstituentTables& t);

// Frequency in cycles per hour of a main constituent with Doodson numbers
// (i, j, k, l, m, n) from the rates of ARGASTRO (cycles per 365 days).
double doodsonFrequency(int32_t i, int32_t j, int32_t k, int32_t l, int32_t m, int32_t n, double dh, double dpp,
                        double ds, double dp, double dnp);

// Frequencies (cycles per hour) of every table constituent at absolute hour
// T: main ones from their Doodson numbers, shallow-water ones combined from
// their components by ASTRO. V, U and F are work arrays of ntotal entries.
// The tables must have passed checkTables.
void tableFrequencies(const ConstituentTables& t, double T, double latitude, double* freq, double* V, double* U,
                      double* F);

// Linear model of the chosen constituents over one hour starting at T0:
// phase (cycles) = phase0 + rate (T - T0), f = f0 + fRate (T - T0).
struct ConstituentHour {
    double T0 = 0.0;
    std::vector<double> phase0, rate, f0, fRate;
};

class ConstituentSeries {
public:
    // positions: 1-based table positions of the chosen constituents (a
    // position may appear more than once). The tables must have passed
    // checkTables. Allocates here only.
    ConstituentSeries(const ConstituentTables& full, const int32_t* positions, int32_t count, double latitude);

    // The model of the hour that holds absolute hour T (nodes are rebuilt
    // only when T leaves the current hour).
    const ConstituentHour& hourOf(double T);

    int32_t count() const { return static_cast<int32_t>(chosen_.size()); }

private:
    struct Node {
        double T = 0.0;
        std::vector<double> V, U, F, freq; // reduced table
    };

    void evaluate(Node& node, double T);
    void buildHour();

    // The reduced table and its arrays.
    ConstituentTables sub_;
    std::vector<int32_t> ii_, jj_, kk_, ll_, mm_, nn_, nj_, ldel_, mdel_, ndel_, ir_, konall_, konco_;
    std::vector<double> semi_, ph_, ampsat_, coef_;
    std::vector<int32_t> chosen_; // 0-based reduced-table entry of each chosen constituent
    double latitude_ = 0.0;
    Node left_, right_;
    bool valid_ = false;
    ConstituentHour hour_;
};

} // namespace corvane::tide
