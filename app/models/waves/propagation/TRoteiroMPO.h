// The coupled wave propagation script of a 2DH hydrodynamic run: its wave
// conditions in time order, each with the propagation model that computes
// it. While the hydrodynamic model steps, the script runs the next
// condition's model when the time reaches it, keeps the fields of two
// consecutive conditions at the 2DH nodes (states 0 and 1) and hands the
// hydrodynamic model the fields blended between them with a cosine ramp.
//
// Runs in the hydrodynamic run's thread; the propagation runs are
// synchronous. The depth grids of the models not in use wait in "DR" scratch
// files (raw little-endian doubles), written to a temporary file and renamed.
#pragma once

#include "ExecucaoMPO.h"
#include "TOndas.h"

#include <cstdint>
#include <memory>
#include <vector>

class MHAcopladoMPO;
class TSwelkin;

// The blended fields at one hydrodynamic time, one value per 2DH node.
struct TCamposRoteiroMPO {
    std::vector<double> SXX, SYY, SXY, direcao, periodo, UBM, wmsl, altura;
    std::vector<int16_t> arrebentou;
};

class TRoteiroMPO {
public:
    // Reads the script rows and the coupled nodes of `kelvra` (bound
    // parameters) and builds one propagation model per distinct RDFID.
    TRoteiroMPO(MHAcopladoMPO& kelvra, int32_t tipoTransfValores);
    ~TRoteiroMPO();
    TRoteiroMPO(const TRoteiroMPO&) = delete;
    TRoteiroMPO& operator=(const TRoteiroMPO&) = delete;

    // The script's checks through the hydrodynamic model, then VerificaMPOs.
    void Verifica(MHAcopladoMPO& kelvra);
    // Every control code (above 0) the checks and the construction can send,
    // ascending: what a window's error map has to place.
    static std::vector<int> CodigosControle();
    // Each model in coupled mode; a spectral model is refused (control 38,
    // code 237); a bathymetry linked to another hydrodynamic model is told.
    void VerificaMPOs(MHAcopladoMPO& kelvra);
    // The starting row's model into state 1, then the next row.
    void Inicializa(MHAcopladoMPO& kelvra, double tempoIncial, const std::vector<double>& H);
    // Advances (running each row's model) until the current row is not
    // before `tempo`.
    void Recupera(MHAcopladoMPO& kelvra, double tempo, const std::vector<double>& H);
    // The same, then the fields at `tempo` blended between states 0 and 1.
    void Recupera(MHAcopladoMPO& kelvra, double tempo, const std::vector<double>& H, TCamposRoteiroMPO& saida);
    // The breaking index of the current row's model; 0 without a script.
    double indArrebentacaoAtual() const;
    // Rows whose time is not after `tempo`.
    int32_t NumModelosAte(double tempo) const;

    // The scratch file of a model's grids.
    static QString ArquivoDR(const TSwelkin& m);
    // Writes / reads back a model's grids and the node depths it absorbed;
    // a file whose size does not match is not read (false).
    static void SalvaDR(TSwelkin& m);
    static bool LeDR(TSwelkin& m, const std::vector<double>& X, const std::vector<double>& Y);

    std::vector<std::unique_ptr<TSwelkin>> fMPO;
    std::vector<std::unique_ptr<TSwelkin>> fMPOAcoplado;
    std::vector<TRoteiro> fRoteiro;
    int32_t PassoTempo = 0;
    double fTempoRestante = 0, fTempoTotal = 0, fDesempenho = 0, fintTempo = 0;
    TCamposNosMPO estado0, estado1;
    TnosAcoplados fnosAcoplados;

private:
    void avancaUmaLinha(MHAcopladoMPO& kelvra, const std::vector<double>& H);
    void executaLinha(MHAcopladoMPO& kelvra, const std::vector<double>& H, bool inicial);
    void preparaAcoplado(MHAcopladoMPO& kelvra, int ind, const std::vector<double>& H);
    void batimetria(MHAcopladoMPO& kelvra, TSwelkin& m, const std::vector<double>& H, bool inicial);
    void verificaJanelas(MHAcopladoMPO& kelvra);
    void verificaLinhas(MHAcopladoMPO& kelvra);
    void verificaModelo(MHAcopladoMPO& kelvra, TSwelkin& m);
};
