// The land boundary of a hydrodynamic model: the flux condition at the land
// nodes of its mesh, contour by contour, with constant values and hydrographs.
#pragma once

#include "LandBoundaryGeometry.h"
#include "SeriesWindow.h"

#include <QStringList>

#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class TModelo;
class TADOQueryZv;

// The model row's land-boundary columns.
struct ParamFronteiraTerra {
    int32_t tipo = 1;            // MDHTIPOFRONTEIRATERRA: 1 constants, 2 hydrographs
    int32_t MQBV2 = 0;           // MDHCONDICAOLIMITE: 0 normal velocity, 1 discharge per width
    int32_t modoVertices = 0;    // MDHMODOVERTICESFRONTEIRATERRA
    double TaludeMaximo = 0;     // MDHMAXDECLIVNORMAL
    double CoefDeslizamento = 0; // MDHCOEFDESFRONTTERRA
    double intervaloTempo = 0;   // MDHPASSOTEMPOELEVFRONTTERRA
};

class TFronteiraTerraMH {
public:
    // Loads the land nodes of model `mdhid` on mesh `malid`; `contornosAbertos`
    // gives the open-node count of each contour (by CONID as text) that has
    // open nodes; `tempoInicialModelo` is the time of the first series value.
    // A contour that cannot be a land boundary stops through TestaCondicao.
    TFronteiraTerraMH(TModelo& kelvra, int32_t mdhid, int32_t malid, const std::map<QString, int32_t>& contornosAbertos,
                      double tempoInicialModelo, const ParamFronteiraTerra& p);
    ~TFronteiraTerraMH();

    // BV2 at `tempoModelo`: constants plus each node's hydrograph (kind 2).
    void Recupera(double tempoModelo);
    // Position of `no` among the land nodes, -1 when it is not one.
    int32_t BuscaPosicaoNo(int32_t no) const;
    // Whether the longest series covers `tempoTotal` (and holds the three
    // samples a window needs); `no` gets its node.
    bool PossuiValoresSuficientes(double tempoTotal, int32_t& no) const;
    // The land-boundary checks, reported through the model's TestaCondicao;
    // `xy` gives node coordinates, `aberto` the open nodes of each contour.
    void Verifica(double tempoTotal, const CoordenadaNo& xy, const NoAbertoDoContorno& aberto);

    // Writes the normal angles and slopes of the pre-processing back to the
    // model's land nodes (user-given angles and slopes are kept); `fHN` is
    // the pre-processing's per-node array (empty: the maximum slope).
    void GravaAngulosNormais(const std::vector<double>& fHN, const std::function<void(const QString&)>& executa) const;
    // The condition code of land node `no` for the 1D coupling checks: "V" and
    // the type for a node with a series, else "P", the type and the sign of
    // its constant; "" for a node that is not on the land boundary.
    static QString CodigoCondicaoNo(int32_t mdhid, int32_t no);

    // Node numbers (as text, sorted) that carry a discharge in model `mdhid`.
    static QStringList NosFTComVazao(int32_t mdhid);

    int32_t NumMaxInf = 0;
    int32_t modoVertices = 0;
    double intervaloTempo = 0;
    double CoefDeslizamento = 0;
    double TaludeMaximo = 0;
    uint8_t tipo = 1;
    int32_t nn2v = 0;
    int32_t MQBV2 = 0;
    int32_t NN2 = 0;
    std::vector<int32_t> nn2c, nn1c;
    std::vector<int32_t> NBV2; // NN2 node numbers, then NN2 node types
    std::vector<double> anx2, slope, cbv2, ZALAGA, BV2;
    std::vector<int32_t> List2;
    std::vector<int32_t> nosComVazao;

private:
    void RecuperaNumMaxInf();
    void RecuperaNos(int32_t malid, const std::map<QString, int32_t>& contornosAbertos);
    void RecuperaNosComVazao();
    // A question about `nos`: on refusal the nodes go to the editor, then the stop.
    void perguntaComLista(bool condicao, int codigo, const QString& texto, const std::vector<int32_t>& nos);
    void VerificaIlhasNodais();
    void VerificaCantosTerra(const CoordenadaNo& xy, const NoAbertoDoContorno& aberto);
    void PreparaSeries();
    void LePasso(int32_t passo, std::vector<double>& valores);

    TModelo& fKelvra;
    int32_t fMDHID;
    double fTempoInicialModelo;
    int32_t fNoMaisValores = 0;
    std::vector<int32_t> fNosSerie; // node numbers with a series, ascending
    std::unique_ptr<TADOQueryZv> qryVar;
    SeriesWindow fJanela;
    bool fSeriesPreparadas = false;
};
