// The wave-generation model beside a hydrodynamic run, driven the way the
// hydrodynamic model drives it: built and checked in the window thread,
// prepared in the hydrodynamic worker, stepped in a thread per hydrodynamic
// step with the sea level and the hydrodynamic depths, its fields handed to
// the wave-result reader.
#include "LeitoresOnda.h"
#include "TMalha.h"
#include "TVento.h"
#include "WaveFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <thread>

using namespace ondatest;

namespace {

class WaveCoupled : public WaveFixture {};

TEST_F(WaveCoupled, StepsBesideTheHydrodynamicLoopOnItsNodesDepthsAndLevel)
{
    base();
    exec(
        QStringLiteral("INSERT INTO VENTO (VENID,MDHID,VENTIPODISTGERAL,VENTIPODISTESPECIFICO,VENTIPODIRECAOGERAL,"
                       "VENTIPODIRECAOESPECIFICO,VENINTTEMPOGERAL,VENINTTEMPOESPECIFICO,VENDISTMINIMA,VENPOTENCIA,"
                       "VENINTENSIDADE,VENANGULO,VENPARAMETROCWGERAL,VENPARAMETROCWESPECIFICO) VALUES "
                       "(50,5,11,0,0,0,0,0,0,2,15,45,1,1)"));
    criaPastaResultados();
    // Window thread: built for the hydrodynamic times, checked, given the coupled nodes.
    auto m = constroi(0.0, 7200.0, 0, true);
    m->Verifica(false, true);
    ASSERT_EQ(m->codErro(), 0);
    const std::vector<int32_t> acoplados{2, 5, 9};
    m->fNosCalculo = acoplados;
    m->fNumNosCalculo = 3;
    auto ventoMH = std::make_unique<TVentoMH>(NosDaMalha(*m->mal()), 5, 0, 1.2, 1025);
    window.received.clear();

    std::vector<double> H(numNos(), 7.0); // the hydrodynamic depths
    TResultGeracaoOnda leitor(numNos(), 0, 7200, 3600, QStringLiteral("NT"), resultados());
    std::atomic<bool> fim{false};
    std::string erro;
    std::thread hidro([&] {
        try {
            m->CopiaVento(*ventoMH);
            m->PreparaDiretorioResultados(false, m->TempoInicialSimulacao(), ModelMessage::TemposGuardadosMH);
            m->Inicializa(false);
            // One step thread per hydrodynamic step of 1800 s; the first
            // computes the start and the next two wave steps.
            const double dt = m->passoTempoModelo();
            auto passa = [&](double alvo, double nivel) {
                std::thread passo([&] {
                    while (alvo > m->Tempo() - dt) {
                        m->SetNivelMedio(nivel);
                        m->ExecutaUmPassoTempo(H);
                    }
                });
                passo.join();
            };
            passa(m->TempoInicialSimulacao() + 2 * dt, 0.25);
            for (double t = 1800; t <= 7200; t += 1800)
                passa(t, 0.5);
            m->Finaliza();
        } catch (const std::exception& e) {
            erro = e.what();
        }
        fim = true;
    });
    ASSERT_TRUE(modeltest::waitFor([&] { return fim.load(); }, 20000));
    hidro.join();
    ASSERT_EQ(erro, "");

    EXPECT_EQ(registro().gera, 3) << "the first thread computes the three steps of the run";
    EXPECT_EQ(registro().niveis, (std::vector<double>{0.25, 0.25, 0.25}));
    EXPECT_EQ(registro().gerados.NumNosCalculo, 3);
    EXPECT_EQ(registro().gerados.NosCalculo, m->fNosCalculo.data());
    EXPECT_EQ(registro().gerados.H, H.data());
    EXPECT_DOUBLE_EQ(m->vento()->velMedia()[0], 15) << "the hydrodynamic wind";
    EXPECT_EQ(registro().final, 1);
    // Coupled, no run messages of its own: folder, step files and progress only.
    EXPECT_EQ(mensagens(), (std::vector<int>{1029, 1041, 1074, 1074, 1031, 1074}));
    EXPECT_EQ(m->Tempo(), 10800);

    // What the wave-result reader takes of the last step.
    const TModGeracaoOndaVista& vista = *m;
    EXPECT_DOUBLE_EQ(vista.fHSIG()[4], 5.3);
    EXPECT_DOUBLE_EQ(vista.fTP()[4], 2.0);
    EXPECT_DOUBLE_EQ(vista.fUBM()[4], 0.125);
    EXPECT_DOUBLE_EQ(vista.fSXY()[4], 30);
    EXPECT_NEAR(vista.fangMedia()[4], std::atan(1.0), 1e-12);
    leitor.Absorve(vista);
}

} // namespace
