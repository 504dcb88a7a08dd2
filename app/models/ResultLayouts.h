// The kinds of spatial result file (one client-dataset file per output time)
// and their columns in order, shared by the model that writes a kind and by
// every reader; the depth label of 3D results; the names of substance and
// sediment-formula columns.
#pragma once

#include "ClientDataSetTypes.h"

#include <QString>

#include <cstdint>
#include <vector>

using TCamposArquivo = std::vector<corvane::FieldDef>;

// File-name prefixes of the kinds.
namespace PrefixoResultado {
inline const QString Hidro = QStringLiteral("M");           // levels and currents per node
inline const QString Niveis3D = QStringLiteral("N");        // 3D currents at stored levels
inline const QString Profundidades3D = QStringLiteral("P"); // 3D currents at stored depths
inline const QString Concentracao = QStringLiteral("CON");  // transport, quality, particles
inline const QString Niveis3DQualidade = QStringLiteral("CNI");
inline const QString Profundidades3DQualidade = QStringLiteral("CPL");
inline const QString Nuvem = QStringLiteral("NUV");     // particle cloud
inline const QString Deposicao = QStringLiteral("SED"); // particle deposition grid
inline const QString Sedimento = QStringLiteral("MSD"); // non-cohesive sediment
inline const QString Ondas = QStringLiteral("OND");     // wind-wave generation
inline const QString Hidro1D = QStringLiteral("M1D");
inline const QString Qualidade1D = QStringLiteral("MQU");
} // namespace PrefixoResultado

// The result column of a substance code (1-based): "CONC_SALINIDADE" ...
// "CONC_CARBORG", "CONC" (13), the sums of 14-16, "CONC_OD-ODSAT" (17),
// "CONC_CARBINORG" (18), "CONC_DETRITO" (19).
QString ColunaSubstancia(int codigo);
// The code of a sediment formula 1-8: "AW", "EH", "V7", "MA", "MP", "NI", "VR", "YA".
QString CodigoFormulaSedimento(int formula);

// The label of a depth plane of 3D results: the integer part of the
// single-precision depth × 100000 (0.01 mm); a depth stored as 0.7 gives 69999.
int32_t PLANO(float profundidade);

// ---- columns by kind
TCamposArquivo CamposHidro(bool comEfeitoOndas);            // M
TCamposArquivo CamposNiveis3D();                            // N
TCamposArquivo CamposProfundidades3D();                     // P
TCamposArquivo CamposConcentracaoEuleriana();               // CON, one substance
TCamposArquivo CamposConcentracaoCoesivo();                 // CON, cohesive sediment
TCamposArquivo CamposConcentracaoQualidade();               // CON, 2DH water quality
TCamposArquivo CamposNiveis3DQualidade();                   // CNI
TCamposArquivo CamposProfundidades3DQualidade();            // CPL
TCamposArquivo CamposConcentracaoParticulas(bool porFonte); // CON, particles
TCamposArquivo CamposNuvem(bool comMassaOriginal);          // NUV
TCamposArquivo CamposDeposicao();                           // SED
// MSD: the formulas selected (codes 1-8, in the model's order); a layered bed
// uses the first formula and its classes.
TCamposArquivo CamposSedimento(bool leitoEmCamadas, const std::vector<int>& formulas, int numClasses);
TCamposArquivo CamposOndas();   // OND
TCamposArquivo CamposHidro1D(); // M1D
// MQU: water quality with the active substance codes, or scalar transport.
TCamposArquivo CamposQualidade1D(bool qualidade, const std::vector<int>& substancias);

// Row of node `no` (0-based) and its k-th stored level or depth, in a file of
// `porNo` rows per node.
inline std::size_t LinhaVertical(int no, int k, int porNo)
{
    return static_cast<std::size_t>(no) * porNo + k;
}

namespace corvane {
class ClientDataSet;
}

// Defines the columns and creates the dataset (an empty file when it has a
// file name).
void CriaArquivoResultado(corvane::ClientDataSet& ds, const TCamposArquivo& campos);
// An N or P file (also CNI, CPL): the columns of `campos`, one row per node and
// stored level (or depth, labelled by PLANO), node by node, the label column
// filled; the writer fills the others at LinhaVertical.
void CriaArquivoNiveis(corvane::ClientDataSet& ds, const TCamposArquivo& campos, int numNos,
                       const std::vector<int32_t>& niveis);
void CriaArquivoProfundidades(corvane::ClientDataSet& ds, const TCamposArquivo& campos, int numNos,
                              const std::vector<float>& profundidades);
