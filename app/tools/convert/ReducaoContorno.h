// Thinning the polylines of an outline file in the blanking layout: a point
// is kept when it lies farther than a minimum distance from the last kept
// point (a closed polyline keeps its closing point); optionally polylines are
// cut at long jumps, the cut pieces closed and pieces with too few points
// dropped.
#pragma once

#include <QString>
#include <functional>

namespace corvane::convert {

struct OpcoesReducao {
    double distMinima = 10;        // d_min
    bool separaSegmentos = false;  // cut at jumps longer than distNovoSegmento
    double distNovoSegmento = 500; // d_new
    bool fechaSegmento = true;     // close a segment that a jump ends
    bool longLat = false;          // x, y are degrees: distances in UTM metres
    int numPontos = 4;             // n_min: fewer points drop a segment
    bool comTitulos = false;       // skip a first title line
};

struct ResultadoReducao {
    int lidos = 0;    // point lines read, skipped blocks included
    int gravados = 0; // points written, closing copies not counted
};

// The k-th field (from 1) of a line whose fields are separated by runs of
// tabs, blanks and commas; empty past the last field.
QString CampoDaLinha(const QString& linha, int k);

// Reduces `entrada` into `saida` (CR LF lines, numbers with a decimal point).
// An input that cannot be read raises and leaves `saida` untouched; a line
// that does not read as numbers raises after the lines gathered so far are
// saved. The output is replaced in one rename. `linhaLida` runs after every
// line read.
ResultadoReducao ReduzContorno(const QString& entrada, const QString& saida, const OpcoesReducao& opcoes,
                               const std::function<void()>& linhaLida = {});

} // namespace corvane::convert
