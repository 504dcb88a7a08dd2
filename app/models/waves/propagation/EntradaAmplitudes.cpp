/*
 * Loads the amplitude records of a feeding grid and turns them, one block at a time, into a row at
 * the run's own point spacing. Abre must succeed first, since it sets the spacing, the offset and
 * the block length. Interpola reads the current block without moving it, so the caller steps on
 * with ProximoBloco, and a short block ends in FaltaAmplitudes.
 */
#include "EntradaAmplitudes.h"

#include "ClientDataSet.h"

#include <QFileInfo>

#include <cmath>

bool TEntradaAmplitudes::Abre(const QString& arquivo, double delta, double Ly, double L)
{
    if (!QFileInfo::exists(arquivo))
        return false;
    corvane::ClientDataSet t;
    t.loadFromFile(arquivo);
    const int re = t.fieldIndex(QStringLiteral("LAMREAL"));
    const int im = t.fieldIndex(QStringLiteral("LAMIMAGINARIO"));
    fRegistros.resize(t.rowCount());
    for (size_t r = 0; r < t.rowCount(); ++r)
        fRegistros[r] = {t.floatAt(r, re), t.floatAt(r, im)};
    fDelta = delta;
    fL = L;
    fBloco = static_cast<size_t>(std::nearbyint(Ly / delta)) + 1;
    fInicio = 0;
    return true;
}

void TEntradaAmplitudes::Interpola(SwelkinComplex* a, int npts, double delta) const
{
    const size_t fim = std::min(fInicio + fBloco, fRegistros.size());
    size_t i = fInicio;
    double s = 0;
    SwelkinComplex ant{};
    // Leaves ant as the last record at or before the origin: with records 10 apart and fL = 25 it
    // stops at s = 30, holding the third record, at 20.
    do {
        s += fDelta;
        if (i >= fim)
            throw FaltaAmplitudes();
        ant = fRegistros[i++];
    } while (!(s > fL));
    double sAnt = s - fDelta;
    for (int p = 0; p < npts; ++p) {
        const double x = fL + p * delta;
        // More than one record per point when the feeding grid is finer.
        while (x >= s) {
            if (i >= fim)
                throw FaltaAmplitudes();
            ant = fRegistros[i++];
            sAnt = s;
            s += fDelta;
        }
        const double f = (x - sAnt) / fDelta;
        SwelkinComplex atual = ant;
        if (i < fim)
            atual = fRegistros[i];
        else if (f > 1e-9)
            throw FaltaAmplitudes();
        a[p] = {ant.re + (atual.re - ant.re) * f, ant.im + (atual.im - ant.im) * f};
    }
}

void TEntradaAmplitudes::ProximoBloco(size_t registros)
{
    fInicio += registros ? registros : fBloco;
}
