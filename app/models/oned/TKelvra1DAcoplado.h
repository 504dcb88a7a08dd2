// The 1D hydrodynamic model as a 2DH model couples it: TKelvra1D behind the
// 2DH side's Coupled1DModel. RegistraModelo1DAcoplado makes the 2DH models
// build their coupled 1D models as this.
#pragma once

#include "Modelo1DAcoplado.h"
#include "TKelvra1D.h"

class TKelvra1DAcoplado : public TKelvra1D, public Coupled1DModel {
public:
    TKelvra1DAcoplado(QObject* janela, int32_t mh1id, double tempoInicial, double tempoFinal);

    TModelo& modelo() override { return *this; }
    int32_t id() const override { return TKelvra1D::id(); }
    int32_t PosicaoSecao(int32_t se1id) const override;
    int32_t PosicaoFronteiraAberta(int32_t se1id) const override;
    double IntResultEspacial() const override;
    double IntResultTemporal() const override { return TKelvra1D::IntResultTemporal(); }
    void Verifica(bool iraExecutar) override { TKelvra1D::Verifica(iraExecutar); }
    void AlteraTempos(double tempoInicial, double tempoFinal, double passoTempo, double intTempoEspacial,
                      double intTempoTemporal) override;
    void ConfiguraExecucao(bool continua, double tolConv, double tolPerm, int32_t solver, int32_t ntermos,
                           int32_t modoInt) override;
    void Inicializa() override { TKelvra1D::Inicializa(); }
    void ExecutaUmPassoTempo(const TAcoplamento1D& acp, const std::vector<double>& GRHS) override;
    const std::vector<double>& VAZFIL() const override { return fVAZFIL; }
};

// The 2DH models' builder of coupled 1D models.
void RegistraModelo1DAcoplado();
