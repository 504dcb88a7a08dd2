// The hydrodynamic time loop on the fake engine: the messages of a run in
// order, every PASSOMH argument in its position, the clock on the
// millisecond grid, cancellation, a station that cannot be placed, a step
// code that ends the run, and a run too short for one step.
#include "ChannelFixture.h"
#include "ClientDataSet.h"
#include "ExecutaHidro.h"
#include "FakeKelvra.h"
#include "TFronteiraAbertaMH.h"
#include "TFronteiraTerraMH.h"
#include "TMalha.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cmath>

namespace hidrotest {
namespace {

class HydroRun : public ChannelFixture {
protected:
    void SetUp() override
    {
        nx = 4;
        ny = 1;
        ChannelFixture::SetUp();
        // A folder left by an earlier run: the run empties it (1029).
        QDir().mkpath(scratch.path(QStringLiteral("estudo/Resultados/Canal")));
        fake.tables.marquel = engines.marquel;
        fake.tables.kelvra.MONTACHD = engines.kelvra.MONTACHD;
    }
    void coluna(const QString& atribuicao) { exec(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET ") + atribuicao); }

    // Builds model 1 for a run with the real pre-processing, then runs it on the fake engine.
    std::unique_ptr<HidroAberto> executa()
    {
        auto h = constroi(true, false);
        EXPECT_EQ(h->codErro(), 0) << h->msgErro().toStdString();
        TParamExecucaoMH p;
        p.TolConvergenciaMH = 1e-6;
        p.TolPermanenciaMH = 1e-9;
        p.ISOLVER = 1;
        p.ntermosMH = 12;
        p.NTMinimo = 4;
        h->ConfiguraExecucao(false, p);
        window.received.clear();
        setModelEngines(&fake.tables);
        try {
            h->Executa();
        } catch (...) {
            for (const auto& r : window.received)
                ADD_FAILURE() << r.number << " " << r.status.msg.toStdString();
        }
        setModelEngines(&engines);
        return h;
    }
    std::vector<int> numeros() const { return window.numbers(); }
    int conta(int numero) const
    {
        const std::vector<int> n = numeros();
        return static_cast<int>(std::count(n.begin(), n.end(), numero));
    }

    FakeKelvra fake;
};

TEST_F(HydroRun, MessagesOfARunInOrder)
{
    canal(0.1);
    coluna(QStringLiteral("MDHTEMPOFINALSIMULACAO=1200, MDHINTTEMPORESULTESP=600, MDHINTTEMPORESULTTEMP=300"));
    estacaoModelo(1, no(2, 1));
    const auto h = executa();
    ASSERT_FALSE(h->executando());
    EXPECT_EQ(fake.passomh.size(), 20u);
    EXPECT_EQ(fake.liberamem, 1);

    // 1029 once per result family as the folder is emptied, then the run.
    const std::vector<int> n = numeros();
    const auto inicio = std::find_if(n.begin(), n.end(), [](int m) { return m != 1029; });
    EXPECT_EQ(inicio - n.begin(), 3);
    ASSERT_GE(n.end() - inicio, 6);
    EXPECT_EQ(std::vector<int>(inicio, inicio + 6), std::vector<int>({1036, 1073, 1030, 1031, 1032, 1033}));
    EXPECT_EQ(n.back(), 1025);
    EXPECT_EQ(conta(1025), 1);
    EXPECT_EQ(conta(1026), 0);
    EXPECT_EQ(conta(1027), 0);
    EXPECT_EQ(conta(1030), 3) << "initial, 600 s and 1200 s";
    EXPECT_EQ(conta(1046), 4) << "300, 600, 900 and 1200 s (the initial rows send none)";

    corvane::ClientDataSet e(h->DiretorioResultados() + QStringLiteral("/E2D00001.CDS"));
    e.open();
    ASSERT_EQ(e.rowCount(), 5u);
    EXPECT_EQ(e.floatAt(4, 0), 1200000.0);
    EXPECT_NEAR(e.floatAt(0, 1), 0.1, 1e-12);
    EXPECT_TRUE(QFile::exists(h->ArquivoResultado(QStringLiteral("M"), 1200)));
    QFile courant(scratch.path(QStringLiteral("estudo/Rascunho/#Courant.txt")));
    ASSERT_TRUE(courant.open(QIODevice::ReadOnly));
    EXPECT_EQ(courant.readLine().trimmed(), QByteArray("Elemento X Y #Courant"));
}

TEST_F(HydroRun, EveryPassomhArgumentInItsPosition)
{
    canal();
    coluna(QStringLiteral("MDHTEMPOFINALSIMULACAO=120"));
    const auto h = executa();
    ASSERT_EQ(fake.passomh.size(), 2u);
    const std::vector<Argumento> p = porPosicao(fake.passomh[1]);
    ASSERT_EQ(p.size(), 130u);
    for (int k = 1; k <= 130; ++k) {
        const Argumento& a = p[static_cast<size_t>(k - 1)];
        const bool endereco = k <= 71 || k >= 129, inteiro = k >= 72 && k <= 104;
        EXPECT_EQ(std::holds_alternative<const void*>(a), endereco) << "argument " << k;
        EXPECT_EQ(std::holds_alternative<int32_t>(a), inteiro) << "argument " << k;
        EXPECT_EQ(std::holds_alternative<double>(a), !endereco && !inteiro) << "argument " << k;
    }
    const TMalha& m = *h->Malha;
    const auto ptr = [&](int k) { return std::get<const void*>(p[static_cast<size_t>(k - 1)]); };
    const auto i32 = [&](int k) { return std::get<int32_t>(p[static_cast<size_t>(k - 1)]); };
    const auto dbl = [&](int k) { return std::get<double>(p[static_cast<size_t>(k - 1)]); };
    EXPECT_EQ(ptr(1), h->fHN.data());
    EXPECT_EQ(ptr(5), h->fEdVis.data());
    EXPECT_EQ(ptr(6), h->fFA->BV1.data());
    EXPECT_EQ(ptr(7), h->fFT->BV2.data());
    EXPECT_EQ(ptr(23), m.nos.X.data());
    EXPECT_EQ(ptr(24), m.nos.Y.data());
    EXPECT_EQ(ptr(27), m.nos.Rugosidade.data());
    EXPECT_EQ(ptr(28), h->fEUV1.data());
    EXPECT_EQ(ptr(29), h->fEUV2.data());
    EXPECT_EQ(ptr(30), h->fGRHS.data());
    EXPECT_EQ(ptr(53), m.NODREP.data());
    EXPECT_EQ(ptr(54), h->fNODCON.data());
    EXPECT_EQ(ptr(55), h->fFA->MNX1.data());
    EXPECT_EQ(ptr(56), h->fDryNode.data());
    EXPECT_EQ(ptr(58), m.Elementos.data());
    EXPECT_EQ(ptr(59), h->fFA->NBV1.data());
    EXPECT_EQ(ptr(60), h->fFT->NBV2.data());
    EXPECT_EQ(ptr(61), h->fFT->nn2c.data());
    EXPECT_EQ(ptr(67), &h->fSfwx);
    EXPECT_EQ(ptr(69), &h->fSfwt);
    EXPECT_EQ(i32(72), m.NumElementos);
    EXPECT_EQ(i32(73), m.numNos);
    EXPECT_EQ(i32(74), static_cast<int32_t>(h->fFT->nn2c.size()));
    EXPECT_EQ(i32(75), h->fTipo3D);
    EXPECT_EQ(i32(76), h->fNumPontosVertical);
    EXPECT_EQ(i32(77), h->fFA->NN1);
    EXPECT_EQ(i32(78), h->fFT->NN2);
    EXPECT_EQ(i32(80), 3 * m.numNos);
    EXPECT_EQ(i32(83), h->fFA->tipo);
    EXPECT_EQ(i32(84), h->fFT->tipo);
    EXPECT_EQ(i32(86), h->fFT->MQBV2);
    EXPECT_EQ(i32(94), 1) << "the direct solver";
    EXPECT_EQ(i32(95), 30) << "the first ten steps run with at least 30 terms";
    EXPECT_EQ(dbl(105), 120.0);
    EXPECT_EQ(dbl(106), 0.0);
    EXPECT_EQ(dbl(107), 120.0);
    EXPECT_EQ(dbl(108), 60.0);
    EXPECT_EQ(dbl(111), 9.81);
    EXPECT_EQ(dbl(117), 1e-8) << "tight tolerance while the run starts";
    EXPECT_EQ(dbl(118), 1e-12);
    EXPECT_EQ(dbl(122), 1000.0);
    EXPECT_EQ(ptr(129) != nullptr && ptr(130) != nullptr, true);
    EXPECT_EQ(fake.chamadas.back(), "LIBERAMEM");
}

TEST_F(HydroRun, TenthOfASecondStepsStayOnTheMillisecond)
{
    canal();
    coluna(
        QStringLiteral("MDHPASSOTEMPOSIMULACAO=0.1, MDHTEMPOFINALSIMULACAO=30, MDHINTTEMPORESULTESP=10, "
                       "MDHINTTEMPORESULTTEMP=10"));
    executa();
    ASSERT_EQ(fake.passomh.size(), 300u);
    for (size_t k = 0; k < fake.passomh.size(); ++k) {
        const double t = fake.passomh[k].Tempo;
        ASSERT_EQ(t, std::nearbyint(t * 1000) / 1000) << "step " << k;
        ASSERT_NEAR(t, 0.1 * static_cast<double>(k + 1), 1e-9) << "step " << k;
    }
    EXPECT_EQ(conta(1030), 4) << "0, 10, 20, 30 s";
}

TEST_F(HydroRun, CancelEndsTheRunWithout1027)
{
    canal();
    HidroAberto* modelo = nullptr;
    fake.aoPassomh = [&](const KelvraPassomhArgs&) {
        if (fake.passomh.size() == 3 && modelo)
            modelo->Setexecutando(false);
    };
    auto h = constroi(true, false);
    modelo = h.get();
    h->ConfiguraExecucao(false, TParamExecucaoMH{});
    window.received.clear();
    setModelEngines(&fake.tables);
    h->Executa();
    setModelEngines(&engines);
    EXPECT_EQ(fake.passomh.size(), 3u);
    EXPECT_EQ(numeros().back(), 1025);
    EXPECT_EQ(conta(1027), 0);
    EXPECT_EQ(conta(1026), 0);
    EXPECT_EQ(fake.liberamem, 1);
}

TEST_F(HydroRun, StationThatCannotBePlacedStopsWith206)
{
    canal();
    estacaoModelo(1, no(2, 1), 999);
    const auto h = executa();
    EXPECT_EQ(h->codErro(), 206);
    const auto erros = recebidas(1026);
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_EQ(erros[0].status.msg,
              QStringLiteral("- Erro no posicionamento da estação 'E1' - Tente removê-la e inserí-la novamente."));
    const std::vector<int> n = numeros();
    ASSERT_GE(n.size(), 3u);
    EXPECT_EQ(std::vector<int>(n.end() - 3, n.end()), std::vector<int>({1026, 1027, 1025}));
    EXPECT_EQ(fake.passomh.size(), 0u) << "the initial station rows fail before the first step";
    EXPECT_EQ(fake.liberamem, 1);
}

TEST_F(HydroRun, AStepCodeEndsTheRunWithItsText)
{
    canal();
    fake.codigosPassomh = {0, 0, 7};
    const auto h = executa();
    EXPECT_EQ(fake.passomh.size(), 3u);
    EXPECT_EQ(h->codErro(), 7);
    const auto erros = recebidas(1026);
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_EQ(erros[0].status.msg, QStringLiteral("Erro no pré-condicionador."));
    const auto parcial = recebidas(1027);
    ASSERT_EQ(parcial.size(), 1u);
    EXPECT_EQ(parcial[0].status.tempo, 120.0) << "the clock one step back";
    EXPECT_EQ(numeros().back(), 1025);
    EXPECT_FALSE(h->executando());
}

TEST_F(HydroRun, RunShorterThanOneStepStillWritesTheInitialResults)
{
    canal();
    coluna(QStringLiteral("MDHTEMPOFINALSIMULACAO=30"));
    const auto h = executa();
    EXPECT_EQ(fake.passomh.size(), 0u);
    const std::vector<int> n = numeros();
    EXPECT_EQ(n, std::vector<int>({1029, 1029, 1029, 1036, 1073, 1030, 1031, 1032, 1025}));
    EXPECT_TRUE(QFile::exists(h->ArquivoResultado(QStringLiteral("M"), 0)));
}

// A file that cannot be written (a folder stands in its place) in the second
// and in the third part of the set-up: the window hears the error, 1027 and
// 1025, and the engine is released.
TEST_F(HydroRun, SetUpFailuresTellTheWindow)
{
    canal();
    estacaoModelo(1, no(2, 1));
    const char* bloqueios[] = {"E2D00001.CDS", "M00000000m000.CDS"};
    for (const char* bloqueio : bloqueios) {
        const QString pasta = scratch.path(QStringLiteral("estudo/Resultados/Canal/")) + QLatin1String(bloqueio);
        ASSERT_TRUE(QDir().mkpath(pasta));
        fake.liberamem = 0;
        const auto h = executa();
        const std::vector<int> n = numeros();
        ASSERT_GE(n.size(), 3u) << bloqueio;
        EXPECT_EQ(std::vector<int>(n.end() - 3, n.end()), std::vector<int>({1026, 1027, 1025})) << bloqueio;
        EXPECT_FALSE(recebidas(1026).at(0).status.msg.isEmpty()) << bloqueio;
        EXPECT_NE(h->codErro(), 0) << bloqueio;
        EXPECT_FALSE(h->executando()) << bloqueio;
        EXPECT_EQ(fake.passomh.size(), 0u) << bloqueio;
        EXPECT_EQ(fake.liberamem, 1) << bloqueio;
        QDir(pasta).removeRecursively();
    }
}

TEST(HydroRunEstimate, RemainingTimeNeedsElapsedModelTime)
{
    EXPECT_DOUBLE_EQ(TempoRestanteEstimado(10, 100, 50, 0), 10);
    EXPECT_EQ(TempoRestanteEstimado(10, 100, 0, 0), 0) << "no model time has passed";
    EXPECT_EQ(TempoRestanteEstimado(10, 100, -5, 0), 0);
}

} // namespace
} // namespace hidrotest
