// The residence time of the particles in their initial regions (the run's
// TEMPORESIDENCIA.CDS) as the result window's table or the map program's
// data file, with each region's box and the longest time; and the volumes a
// containment boom collected (its RECOLHA file) as the result window's table.
#pragma once

#include <QString>

#include <vector>

struct TTempoResidencia {
    int registros = 0;
    double tempoMaximo = 0; // seconds
    // The box of each region's points (1..n at 0..n-1).
    std::vector<double> xMin, yMin, xMax, yMax;
};

// Reads `pasta`/TEMPORESIDENCIA.CDS (regions 1..`regioes`) into `arquivo`:
// the map data file when `texto` (the titles, then per record X and Y
// "0.000000000E+00" in 19 characters, the time "0.0000E+00" in 16 and the
// region in 6, with a decimal point), else the table "result.cds" (REG,
// POSICAO_X, POSICAO_Y, TEMPORESIDENCIA, REGIAO). Times in hours, or days
// without `emHoras`. A region number outside 1..`regioes` widens no box.
TTempoResidencia LeTempoResidencia(const QString& pasta, const QString& arquivo, int regioes, bool texto, bool emHoras);

// The top of the map's scale: the longest time in the unit plus 0.5,
// rounded half to even.
double TopoEscalaResidencia(double tempoMaximo, bool emHoras);

// The RECOLHA file of a boom as "result.cds" at `arquivo` (TEMPO in seconds,
// VRCL, VTRCL the total retained, TPPARADA): a record whose stop time first
// becomes non-zero adds its volume to the total, and a stopped boom's
// current volume counts 0. Returns the rows.
int TabelaContencao(const QString& arquivoRecolha, const QString& arquivo);
