// The result files of a wave propagation run and their field lists, one
// list per option set. The run's writers and every reader (the propagation
// window, the result window) take the columns from here, so a reader never
// guesses which optional fields a file holds.
#pragma once

#include "ResultLayouts.h"

#include <QString>

#include <cstdint>

namespace corvane {
class ClientDataSet;
}

// The output options of a model that decide the optional fields.
struct TOpcoesResultadoMPO {
    bool laminaDagua = false;     // LAMINA
    bool velFundo = false;        // VELFUNDO
    bool tensaoRadSXX = false;    // SXX
    bool tensaoRadSXY = false;    // SXY
    bool tensaoRadSYY = false;    // SYY
    bool celeridadeOnda = false;  // CELONDA
    bool celeridadeGrupo = false; // CELGRUPO
    int32_t numFreqs = 1;         // more than one: the files carry RCFID
    bool monocromatico = true;    // the one-wave-per-frequency run (NMO only there in RESULT.CDS)

    // All three radiation stresses: the mean water level NMO can be given.
    bool comNMO() const { return tensaoRadSXX && tensaoRadSXY && tensaoRadSYY; }
};

namespace ArquivoResultadoMPO {
inline const QString Result = QStringLiteral("RESULT.CDS");
inline const QString Estacao = QStringLiteral("ESTACAO.CDS");
inline const QString NumDivEmX = QStringLiteral("NUMDIVEMX.CDS");
inline const QString LinhaAmplitude = QStringLiteral("LINHAMPL.CDS");
// SUPERFICIE<n>.CDS, n = 1 .. ND.
QString Superficie(int n);
} // namespace ArquivoResultadoMPO

// Values on the result window of the grid.
TCamposArquivo CamposResultMPO(const TOpcoesResultadoMPO& o);
// Values at the model's stations.
TCamposArquivo CamposEstacaoMPO(const TOpcoesResultadoMPO& o);
// Sub-rows per written row of the surface files.
TCamposArquivo CamposNumDivEmX(const TOpcoesResultadoMPO& o);
// The sea surface at one subdivision.
TCamposArquivo CamposSuperficie(const TOpcoesResultadoMPO& o);
// The complex amplitudes of the last grid row.
TCamposArquivo CamposLinhaAmplitude();

// The first line of the interpolation text file of a coupled run that hands
// its results to the map program (tab-separated column names).
QString CabecalhoArquivoInterpolacaoMPO();

// Defines `campos` on `tbl`, points it at `arquivo` and creates the empty
// dataset, ready to take records.
void CriaArquivoResultadoMPO(corvane::ClientDataSet& tbl, const QString& arquivo, const TCamposArquivo& campos);
