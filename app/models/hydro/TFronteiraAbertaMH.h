// The open boundary of a hydrodynamic model: the level prescribed at the
// open-boundary nodes of its mesh, the sum of a base (or differential mean)
// level, an optional variable mean level from level stations and the
// boundary kind's own signal (none, undated harmonic tide with its synthetic
// meteorological tide, an elevation series per node, or the tide predicted
// for real dates).
#pragma once

#include "SeriesWindow.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class TModelo;
class TMalha;
class TPrevMare;
class TConsultaAmostra;

// The model row's open-boundary columns.
struct ParamFronteiraAberta {
    int32_t tipo = 1;                  // MDHTIPOFRONTEIRAABERTA: 1 permanent, 2 harmonic, 3 series, 4 dated
    int32_t formaAntiga = 0;           // MDHUSAFORMFRONTGENERICAANTIGA: 1 turns kind 2 into 5
    int32_t homogenea = 0;             // MDHFRONTEIRAABERTAHOMOGENIA
    int32_t utilizaGNMD = 0;           // MDHUTILIZAGNMD
    int32_t utilizaNivelVar = 0;       // MDHUTILIZANIVELMEDIOFA
    double intervaloTempo = 0;         // MDHPASSOTEMPOELEVFRONTABERTA
    double intervaloTempoSGNMD = 0;    // MDHINTTEMPOSERIEGMND
    double intervaloTempoNivelVar = 0; // MDHINTERVALOTEMPONIVELVARIAVEL
    double distMinima = 0;             // MDHDISTMINADMFA
    double potencia = 0;               // MDHPOTENCIAFA
};

class TFronteiraAbertaMH {
public:
    // Loads the open-boundary nodes of model `mdhid` on `malha` (its node
    // coordinates give the generator factors); `kelvra` gives the model times
    // and takes the checks.
    TFronteiraAbertaMH(TModelo& kelvra, int32_t mdhid, TMalha& malha, const ParamFronteiraAberta& p);
    ~TFronteiraAbertaMH();
    TFronteiraAbertaMH(const TFronteiraAbertaMH&) = delete;
    TFronteiraAbertaMH& operator=(const TFronteiraAbertaMH&) = delete;

    // Tide constants of the mesh and the dated predictions for a model built
    // for its own run; dataInicial: MDHDATAINICIALMODELO (unset when null).
    void PreparaPrevisaoMare(std::optional<QDate> dataInicial);

    // BV1 at `tempoModelo`, the dated predictions stepping with the model's
    // step in force.
    void Recupera(double tempoModelo);
    // BV1 at `tempoModelo`; passoTempo is the step of the dated predictions.
    void Recupera(double tempoModelo, double passoTempo);

    // Lets go of the series' connection, so that the next reads open one in
    // the thread that makes them (the run's worker calls it at its start).
    void LiberaConsultas();

    // Kind 4: restarts every prediction at `tempoModelo` with a new step.
    void MudaPassoTempo(double tempoModelo, double passoTempoNovo);
    // Kind 4: the predictions' step.
    void DefinePassoPrevisao(double passo);

    // The open-boundary checks, through the model's TestaCondicao.
    void Verifica();
    // Writes anx1 back to the model's open nodes (user-given kinds 1 and 2
    // keep their stored angle).
    void GravaAngulosNormais() const;

    // Stored level values of node `no` of model `mdhid`.
    static int32_t NumElevacoes(int32_t mdhid, int32_t no);
    // Whether the longest node series covers the model; `no` gets its node.
    bool PossuiElevacoesSuficientes(int32_t& no) const;
    // False when a tide station lies farther from the boundary's centre than
    // the diagonal of the boundary's extent.
    bool EstacoesMareProximas() const;
    // Position of `no` in NBV1, -1 when it is not an open node.
    int32_t BuscaPosicaoNo(int32_t no) const;
    // Whether `no` is an open node of contour `conid`.
    bool NoAbertoDoContorno(const QString& conid, int32_t no) const;

    // One entry per open contour (CONID as text, load order) with its open-node count.
    std::vector<std::pair<QString, int32_t>> contornos;
    std::vector<std::unique_ptr<TPrevMare>> fprevisao;
    std::vector<double> fL;      // generator factor per node, 0 outside every segment
    std::vector<int32_t> fSFAID; // segment of each node, 0 when none
    double fDistMinima = 0;
    double fPotencia = 0;
    double fintervaloTempoNivelVar = 0;
    double intervaloTempoSGNMD = 0;
    double intervaloTempo = 0;
    uint8_t tipo = 1;
    bool fUtilizaNivelVar = false;
    bool fUtilizaGNMD = false;
    int32_t NumMaxInfSGNMD = 0;
    int32_t fNumMaxInfNivelVar = 0;
    int32_t NumMaxInf = 0; // largest number of elevation steps of a node (kind 3)
    int32_t Homogenea = 0;
    int32_t NN1 = 0;
    int32_t NSBT = 0; // open nodes of the external basin
    int32_t NSBI = 0; // 1-based position of the first of them, 0 when none
    std::vector<int32_t> NBV1, MNX1;
    std::vector<double> tempoRad, phabv1, anx1, cbv1;
    std::vector<double> BV1;
    double phabv1Max = 0;
    double phabv1Min = 0;

    // The step counters of the three series (0 before their first read).
    int32_t fPassoTempo() const { return fElevacao.passoTempo(); }
    int32_t fPassoTempoSGNMD() const { return fGerador.passoTempo(); }
    int32_t fPassoTempoNivelVar() const { return fNivelVar.passoTempo(); }

private:
    struct Segmento {
        int32_t sfaid, pivot, posMin, posMax;
        double angulo, calibracao;
    };
    void RecuperaNos();
    std::vector<Segmento> RecuperaSegmentos() const;
    void FatorSegmento(size_t i, const Segmento& s);
    void ContaPassos();
    void PreparaSeries();
    void LeElevacoes(int32_t passo, std::vector<double>& v);
    void LeGerador(int32_t passo, std::vector<double>& v);
    void LeNivelVar(int32_t passo, std::vector<double>& v);
    void SomaMareNaoDatada(double tempoModelo);
    void SomaMareDatada(double tempoModelo, double passoTempo);
    void VerificaSegmentos();

    TModelo& fKelvra;
    int32_t fMDHID;
    TMalha& fMalha;
    bool fSeriesPreparadas = false;
    bool fPassosContados = false;
    SeriesWindow fElevacao, fGerador, fNivelVar;
    std::map<int32_t, size_t> fPosicaoNo;              // node number -> position
    std::vector<QString> fConidNo;                     // contour of each node
    std::vector<std::vector<double>> fNiveisPrevistos; // per station, kind 4
    // Sample queries of the three series (the stepping thread's connection).
    std::unique_ptr<TConsultaAmostra> fQryElevacao, fQryGerador, fQryNivelVar;
    QString fSqlElevacao, fSqlGerador, fSqlNivelVar;
};
