// The 2DH-1D couplings of a hydrodynamic model: one TAcoplamento1D per
// coupled 1D model, ordered by attachments times sections, largest first.
// Built with the model (after the land boundary and the mesh); checked by
// its verification; configured, started and stepped by its time loop.
#pragma once

#include "Modelo1DAcoplado.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class TFronteiraTerraMH;
class TMalha;
class TModelo;

// The 2DH model's result intervals, which the 1D models take.
struct IntervalosHidro {
    double espacial = 0;
    double temporal = 0;
};

// What the check of the coupled 1D transport models reads of the 2DH
// water-quality model.
struct QualidadeAcoplada {
    TModelo& modelo;                  // its checks, times and step
    bool continua = false;            // a continued run
    std::vector<int32_t> substancias; // the substance indices (below 16) its kind computes
    std::vector<int32_t> fISubst;     // per substance index, its 1-based position in the arrays
    const std::vector<double>& C1;    // its initial concentrations, numNos per position
    int32_t numNos = 0;
    IntervalosHidro intervalos;
};

class TAcopla1D {
public:
    // Reads the couplings of model `mdhid` and builds their 1D models
    // through the registered builder (none registered: no couplings).
    TAcopla1D(TModelo& kelvra, int32_t mdhid, const TMalha& malha, const TFronteiraTerraMH& ft);

    int32_t Getqtd() const { return static_cast<int32_t>(ac.size()); }
    // The first coupling of 1D hydrodynamic model mh1id and 1D transport
    // model mt1id (0 on either side matches any); null when none.
    TAcoplamento1D* get_Acoplamento(int32_t mh1id, int32_t mt1id);

    // The couplings' checks (through the 2DH model's TestaCondicao) and the
    // alignment of the 1D models' times with it.
    void Verifica(TModelo& kelvra, bool iraExecutar, const IntervalosHidro& intervalos);

    // The coupled 1D transport models: their checks and initial state, the
    // initial concentrations against the 2DH ones at the attachments, the
    // step rule and their times aligned with the water-quality model's.
    void VerificaTransporte1D(const QualidadeAcoplada& q, bool iraExecutar);

    // Before the first step: every 1D model's run settings.
    void ConfiguraExecucao(bool continua, double tolConv, double tolPerm, int32_t solver, int32_t ntermos);
    // Every 1D model started, its discharges written into BV2.
    void Inicializa(TFronteiraTerraMH& ft);
    // One 1D step of every coupling with the 2DH solution, then its
    // discharges into BV2. A failed 1D step raises its message.
    void ExecutaUmPassoTempo(const std::vector<double>& GRHS, TFronteiraTerraMH& ft);
    // The discharges of one coupling into the land-boundary values.
    static void TransfereVazao(const TAcoplamento1D& a, TFronteiraTerraMH& ft);

    std::vector<TAcoplamento1D> ac;

private:
    void VerificaNos(TModelo& kelvra, const TAcoplamento1D& a);
    static void VerificaPassoETempos(TModelo& dono, TModelo& acoplado, double intEspacialAcoplado,
                                     double intTemporalAcoplado, const IntervalosHidro& intervalos,
                                     const QString& textoPasso, const std::function<void()>& alinha);
    const TFronteiraTerraMH& fFT;
    int32_t fMDHID;
};
