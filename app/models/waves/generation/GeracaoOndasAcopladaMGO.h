// The wave-generation model (TModGeracaoOnda) as the model a running
// hydrodynamic model couples: built beside that model for its times and
// stepped from the hydrodynamic model's wave step thread.
// RegistraModGeracaoOnda registers its builder.
#pragma once

#include "GeracaoOndasAcoplada.h"
#include "TModGeracaoOnda.h"

class GeracaoOndasAcopladaMGO : public CoupledWaveGenerationModel {
public:
    // Builds model mgoid coupled to `kelvra`: the simulation's start and
    // end, its own stored step.
    GeracaoOndasAcopladaMGO(QObject* janela, THidro& kelvra, int32_t mgoid, bool iraExecutar, double tempoInicial,
                            double tempoFinal);

    TModelo& modelo() override { return fMGO; }
    const QString& EstadoExecucao() const override { return fMGO.EstadoExecucao(); }
    const TModGeracaoOndaVista& Vista() const override { return fMGO; }
    void Verifica(bool iraExecutar, bool acoplado) override { fMGO.Verifica(iraExecutar, acoplado); }
    void DefineNosCalculo(const std::vector<int32_t>& nos) override;
    void CopiaVento(const TVentoMH& vento) override;
    void Inicializa(bool continua) override { fMGO.Inicializa(continua); }
    void SetNivelMedio(double nivel) override { fMGO.SetNivelMedio(nivel); }
    void ExecutaUmPassoTempo(const std::vector<double>& H) override { fMGO.ExecutaUmPassoTempo(H); }
    void Finaliza() override { fMGO.Finaliza(); }
    void AlteraTempoInicialeFinal(double tempoInicial, double tempoFinal) override
    {
        fMGO.AlteraTempoInicialeFinal(tempoInicial, tempoFinal);
    }

    TModGeracaoOnda& geracao() { return fMGO; }

private:
    TModGeracaoOnda fMGO;
};
