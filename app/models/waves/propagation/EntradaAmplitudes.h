// The first row's complex amplitudes read from the LINHAMPL.CDS of the grid
// that feeds a run (an offshore run or the coupled outer model): one block
// of records per frequency (spectral: per component) at lateral spacing
// Delta from the first point of the feeding grid's last row, interpolated
// linearly onto the run's subdivided row.
#pragma once

#include "Swelkin.h"

#include <QString>

#include <stdexcept>
#include <vector>

// The file holds fewer records than a row needs.
class FaltaAmplitudes : public std::runtime_error {
public:
    FaltaAmplitudes() : std::runtime_error("amplitude file too short") {}
};

class TEntradaAmplitudes {
public:
    // Reads the file; false when it does not exist. `delta` is the feeding
    // grid's point spacing, `Ly` its row length, `L` the distance from its
    // last row's first point to the run's origin.
    bool Abre(const QString& arquivo, double delta, double Ly, double L);
    // Fills a[0 .. NPTS-1] at spacing `delta` from the run's origin out of
    // the current block; FaltaAmplitudes when the block runs out.
    void Interpola(SwelkinComplex* a, int npts, double delta) const;
    // The next frequency's (or component's) block: `registros` records on,
    // or the block length when 0.
    void ProximoBloco(size_t registros = 0);
    void Fecha() { fRegistros.clear(); }
    size_t RegistrosPorBloco() const { return fBloco; }

private:
    std::vector<SwelkinComplex> fRegistros;
    size_t fInicio = 0, fBloco = 0;
    double fDelta = 1, fL = 0;
};
