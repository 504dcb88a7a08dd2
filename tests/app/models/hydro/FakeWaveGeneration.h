// A wave-generation model behind the coupling interface that records its
// calls: every wave step writes period 4 s, height 0.5 m and SXX 2 at every
// node and advances its clock by its step.
#pragma once

#include "GeracaoOndasAcoplada.h"
#include "ModelViews.h"
#include "TModelo.h"

#include <atomic>
#include <cmath>
#include <utility>
#include <vector>

namespace hidrotest {

// One object plays the model, the coupling interface and the results view, so modelo() and Vista()
// both return it. Set numNos before Inicializa runs: the result arrays take their size there, and
// with the default of 0 they stay empty and the fills of each step write nothing.
class FakeWave : public TModelo, public CoupledWaveGenerationModel, public TModGeracaoOndaVista {
public:
    FakeWave(QObject* janela, const QString& estudo, double inicio, double fim, double passo)
    {
        setWindow(janela);
        DefineDiretorios(estudo, QStringLiteral("Ondas"));
        DefineTempos(inicio, fim, passo, 0, std::nullopt, std::nullopt);
        DefineResultados(1);
        fIntResultEspacial[0] = passo;
    }
    QString TipoModelo() const override { return QStringLiteral("MGO"); }
    void Executa() override {}

    TModelo& modelo() override { return *this; }
    const QString& EstadoExecucao() const override { return estado; }
    const TModGeracaoOndaVista& Vista() const override { return *this; }
    void Verifica(bool, bool) override {}
    void DefineNosCalculo(const std::vector<int32_t>& nos) override { nosCalculo = nos; }
    void CopiaVento(const TVentoMH&) override { ++ventos; }
    void Inicializa(bool) override
    {
        fTempo = TempoInicialModelo();
        for (auto* v : {&tp, &ubm, &hs, &sxx, &syy, &sxy, &ang})
            v->assign(numNos, 0.0);
    }
    void SetNivelMedio(double nivel) override { niveis.push_back(nivel); }
    void ExecutaUmPassoTempo(const std::vector<double>& H) override
    {
        // Logged before the clock moves, so tempos holds the start of each step: 0, 600, 1200 for
        // steps of 600 s from 0.
        tempos.push_back(fTempo);
        // Keeps the first node's depth as a sample; -1 marks an empty depth field.
        profundidade = H.empty() ? -1 : H[0];
        std::fill(tp.begin(), tp.end(), 4.0);
        std::fill(hs.begin(), hs.end(), 0.5);
        // UBM, SYY, SXY and the mean angle keep the zeros from Inicializa.
        std::fill(sxx.begin(), sxx.end(), 2.0);
        // Rounding to the millisecond stops binary error from building up: 0.2 + 0.1 is stored as
        // 0.3, not 0.30000000000000004. A step under half a millisecond would never advance the
        // clock.
        fTempo = std::nearbyint((fTempo + passoTempoModelo()) * 1000) / 1000;
    }
    // Holds the number of steps run by then, so 0 can also mean that it finished without a step.
    void Finaliza() override { finalizado = tempos.size(); }
    // Moves the limits but not the clock; fTempo changes in Inicializa and in each step.
    void AlteraTempoInicialeFinal(double inicio, double fim) override
    {
        alteracoes.emplace_back(inicio, fim);
        fTempoInicialModelo = inicio;
        fTempoFinalModelo = fim;
    }

    const std::vector<double>& fTP() const override { return tp; }
    const std::vector<double>& fUBM() const override { return ubm; }
    const std::vector<double>& fHSIG() const override { return hs; }
    const std::vector<double>& fSXX() const override { return sxx; }
    const std::vector<double>& fSYY() const override { return syy; }
    const std::vector<double>& fSXY() const override { return sxy; }
    const std::vector<double>& fangMedia() const override { return ang; }

    QString estado = QStringLiteral("NT");
    size_t numNos = 0;
    int ventos = 0;
    std::atomic<size_t> finalizado{0};
    double profundidade = 0;
    std::vector<int32_t> nosCalculo;
    std::vector<double> tempos, niveis;
    std::vector<std::pair<double, double>> alteracoes; // the times it was given
    std::vector<double> tp, ubm, hs, sxx, syy, sxy, ang;
};

} // namespace hidrotest
