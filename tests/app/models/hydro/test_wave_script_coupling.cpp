// The coupled wave propagation script inside the hydrodynamic model, with a
// recording script behind the coupling interface and the fake engine: what
// the script is built with, its checks in the verification and before a
// run, the start and the call at every step, the blended fields reaching
// the engine step (with the generated waves added), the breaking flags at
// the start, and a failing propagation run ending the hydrodynamic run.
#include "ClientDataSet.h"
#include "FakeChannelRun.h"
#include "FakeWaveGeneration.h"
#include "GeracaoOndasAcoplada.h"
#include "ModelViews.h"
#include "PropagacaoAcoplada.h"
#include "THidro.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace hidrotest {
namespace {

// Writes, at time t, SXX = t/1000 + node, UBM 0.3, direction 0.5 rad,
// set-up 0.01, period 8 s; heights 1 m (node 1) and 9 m (node 2), both
// breaking.
class FakeScript : public CoupledWaveScript {
public:
    FakeScript(THidro& h, const TParamRoteiroMPO& p) : hidro(h), param(p) {}

    int32_t NumLinhas() const override { return linhas; }
    void Verifica() override
    {
        ++verificacoes;
        hidro.TestaCondicao(codigoVerifica != 0, 49, codigoVerifica, QStringLiteral("roteiro"), 1026, TMsgDlgBtn(0));
    }
    void VerificaMPOs() override
    {
        ++verificacoesMPO;
        if (codigoMPO != 0) {
            hidro.DefineErroAcoplado(codigoMPO, QStringLiteral("\nOnda"));
            throw corvane::EAbort();
        }
    }
    void Inicializa(double tempo, const std::vector<double>& H) override
    {
        inicio = tempo;
        profundidade = H.at(0);
    }
    void Recupera(double tempo, const std::vector<double>& H, const TCamposOndasMH& c) override
    {
        tempos.push_back(tempo);
        tamanhos.push_back(c.SXX.size() == H.size() && c.arrebentou.size() == H.size());
        if (falhaEm > 0 && tempo >= falhaEm)
            throw std::runtime_error("propagation failed");
        for (size_t i = 0; i < c.SXX.size(); ++i) {
            c.SXX[i] = tempo / 1000 + static_cast<double>(i);
            c.UBM[i] = 0.3;
            c.direcao[i] = 0.5;
            c.wmsl[i] = 0.01;
            c.periodo[i] = 8;
        }
        c.altura[0] = 1;
        c.altura[1] = 9;
        c.arrebentou[0] = c.arrebentou[1] = 1;
    }
    double indArrebentacaoAtual() const override { return 0.78; }
    double fintTempo() const override { return 0; }
    double fTempoRestante() const override { return 0; }

    THidro& hidro;
    TParamRoteiroMPO param;
    int32_t linhas = 2;
    int codigoVerifica = 0, codigoMPO = 0;
    int verificacoes = 0, verificacoesMPO = 0;
    double falhaEm = 0;
    double inicio = -1, profundidade = -1;
    std::vector<double> tempos;
    std::vector<bool> tamanhos;
};

// The channel (4 x 1 elements, steps of 60 s up to 1200 s) with wave
// effects on and a wave propagation script.
class WaveScriptCoupling : public FakeChannelRun {
protected:
    void SetUp() override
    {
        FakeChannelRun::SetUp();
        canal();
        exec(
            QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHTEMPOFINALSIMULACAO=1200, MDHINTTEMPORESULTESP=600, "
                           "MDHINTTEMPORESULTTEMP=300, MDHINCLUIEFEITOONDAS=1, MDHTIPOTRANSFVALORES=2, "
                           "MDHVALORLIMITEBATIMETRIA=0.25, MDHCOMFILTROMPO=1, MDHNUMVEZFILTRAMPO=3, "
                           "MDHPESOPONDMPO=0.4"));
        DefineFabricaCoupledWaveScript([this](THidro& h, const TParamRoteiroMPO& p) {
            auto s = std::make_unique<FakeScript>(h, p);
            s->linhas = linhas;
            s->codigoVerifica = codigoVerifica;
            s->codigoMPO = codigoMPO;
            s->falhaEm = falhaEm;
            script = s.get();
            ++construidos;
            return s;
        });
        fake.aoPassomh = [this](const KelvraPassomhArgs& a) {
            sxx.push_back({a.SXX[0], a.SXX[1]});
            ubm.push_back(a.UBM[0]);
            dpo.push_back(a.DPO[0]);
            wmsl.push_back(a.WMSL[0]);
            tipoOndas.push_back(a.TipoEfeitoOndas);
        };
    }
    void TearDown() override
    {
        DefineFabricaCoupledWaveScript({});
        DefineFabricaCoupledWaveGenerationModel({});
        FakeChannelRun::TearDown();
    }

    int32_t linhas = 2;
    int codigoVerifica = 0, codigoMPO = 0;
    double falhaEm = 0;
    FakeScript* script = nullptr;
    int construidos = 0;
    std::vector<std::vector<double>> sxx;
    std::vector<double> ubm, dpo, wmsl;
    std::vector<int32_t> tipoOndas;
};

TEST_F(WaveScriptCoupling, BuiltWithTheRowsSettingsAndOnlyWithRowsCoupled)
{
    auto h = constroi();
    ASSERT_NE(script, nullptr);
    EXPECT_EQ(script->param.tipoTransfValores, 2);
    EXPECT_DOUBLE_EQ(script->param.valorLimiteBatimetria, 0.25);
    EXPECT_TRUE(script->param.comFiltro);
    EXPECT_EQ(script->param.numVezesFiltro, 3);
    EXPECT_DOUBLE_EQ(script->param.pesoFiltro, 0.4);
    EXPECT_EQ(h->fTipoEfeitoOndas, 2);

    // A script without rows is built, the coupling stays off.
    linhas = 0;
    h = constroi();
    EXPECT_EQ(construidos, 2);
    EXPECT_EQ(h->fTipoEfeitoOndas, 0);

    // Wave effects off, or a caller that asks for no coupled wave models:
    // no script.
    TCriaMH a = argumentos(false, false);
    a.comModelosOndasAcoplados = false;
    HidroAberto semOndas(a);
    EXPECT_EQ(construidos, 2);
    exec(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHINCLUIEFEITOONDAS=0"));
    h = constroi();
    EXPECT_EQ(construidos, 2);
}

TEST_F(WaveScriptCoupling, WithoutTheWaveModelsAScriptWithRowsStopsWith46)
{
    DefineFabricaCoupledWaveScript({});
    exec(
        QStringLiteral("INSERT INTO PROPAGONDAACOPLADOMH (MDHID,RDFID,POHTEMPOFINAL,POHAMPLITUDE,POHPERIODO,"
                       "POHNIVELMARE,POHAZIMUTE) VALUES (1,1,0,0.5,8,0,180)"));
    const auto h = constroi(true, false);
    EXPECT_EQ(h->codErro(), 46);
}

// Check 61 runs the script's checks; a run built without verification runs
// only the models' checks. Either failure stops with its code.
TEST_F(WaveScriptCoupling, ScriptChecksInTheVerificationAndBeforeARun)
{
    auto h = constroi(true, true);
    EXPECT_EQ(h->codErro(), 0) << h->msgErro().toStdString();
    EXPECT_EQ(script->verificacoes, 1);
    EXPECT_EQ(script->verificacoesMPO, 0);

    h = constroi(true, false);
    EXPECT_EQ(h->codErro(), 0);
    EXPECT_EQ(script->verificacoes, 0);
    EXPECT_EQ(script->verificacoesMPO, 1);

    struct Caso {
        bool verifica;
        int codigoVerifica, codigoMPO, esperado;
    };
    for (const Caso& c : {Caso{true, 236, 0, 236}, Caso{false, 0, 237, 237}, Caso{false, 0, 999, 999}}) {
        codigoVerifica = c.codigoVerifica;
        codigoMPO = c.codigoMPO;
        window.received.clear();
        h = constroi(true, c.verifica);
        EXPECT_EQ(h->codErro(), c.esperado);
        const auto fim = recebidas(ModelMessage::FimVerificacao);
        ASSERT_FALSE(fim.empty());
        EXPECT_EQ(fim.back().lParam, 1) << "reported as failed";
    }
    // Without wave effects the script is neither built nor checked.
    codigoVerifica = 236;
    exec(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHINCLUIEFEITOONDAS=0"));
    script = nullptr;
    h = constroi(true, true);
    EXPECT_EQ(h->codErro(), 0);
    EXPECT_EQ(script, nullptr);
}

// The start runs the script at the simulation start with the mesh depths,
// then once per step at the step's time; the blended fields reach every
// engine step in the run's own arrays, with the propagation bit set.
TEST_F(WaveScriptCoupling, StartAndEveryStepReachTheEngine)
{
    const auto h = executaNoFake();
    EXPECT_EQ(window.numbers().back(), 1025);
    ASSERT_NE(script, nullptr);
    EXPECT_EQ(script->inicio, 0);
    EXPECT_EQ(script->profundidade, profundidade);
    ASSERT_EQ(script->tempos.size(), 21u);
    for (size_t k = 0; k < script->tempos.size(); ++k)
        EXPECT_DOUBLE_EQ(script->tempos[k], 60.0 * static_cast<double>(k));
    for (bool t : script->tamanhos)
        EXPECT_TRUE(t) << "the run's arrays, sized to the mesh";
    ASSERT_EQ(sxx.size(), 20u);
    for (size_t k = 0; k < sxx.size(); ++k) {
        const double t = 60.0 * static_cast<double>(k + 1);
        EXPECT_DOUBLE_EQ(sxx[k][0], t / 1000) << "step " << k;
        EXPECT_DOUBLE_EQ(sxx[k][1], t / 1000 + 1);
        EXPECT_DOUBLE_EQ(dpo[k], 0.5);
        EXPECT_DOUBLE_EQ(wmsl[k], 0.01);
        EXPECT_EQ(tipoOndas[k], 2);
    }
}

// At the start a breaking node whose height is below 0.78 of its depth
// stops breaking (1 m on 10 m); 9 m on 10 m keeps breaking. The initial
// spatial result shows the flags.
TEST_F(WaveScriptCoupling, BreakingFlagsAtTheStart)
{
    executaNoFake();
    corvane::ClientDataSet ds;
    ds.loadFromFile(scratch.path(QStringLiteral("estudo/Resultados/Canal/M00000000m000.CDS")));
    const int iar = ds.fieldIndex(QStringLiteral("IAR"));
    ASSERT_GE(iar, 0);
    EXPECT_EQ(ds.floatAt(0, iar), 0);
    EXPECT_EQ(ds.floatAt(1, iar), 1);
    EXPECT_EQ(ds.floatAt(2, iar), 0);
}

// With wave generation coupled too (nodes 1 and 2), the engine takes the
// sum of the propagated and the generated stresses there; node 3 has the
// propagated ones only. Generated fields are held from the fifth step on.
TEST_F(WaveScriptCoupling, GeneratedStressesAddToThePropagatedOnes)
{
    exec(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MGOID=3"));
    exec(
        QStringLiteral("INSERT INTO NOSMODELOONDAACOPLADOS (MALID, NONUMERO, MDHID, NOATIPO) VALUES (1,1,1,2), "
                       "(1,2,1,2)"));
    FakeWave* onda = nullptr;
    DefineFabricaCoupledWaveGenerationModel(
        [this, &onda](QObject* janela, THidro&, int32_t, bool, double inicio, double fim) {
            auto m = std::make_unique<FakeWave>(janela, scratch.path(QStringLiteral("estudo")), inicio, fim, 60);
            m->numNos = static_cast<size_t>(numNos());
            onda = m.get();
            return m;
        });
    std::vector<double> sxx3;
    fake.aoPassomh = [&](const KelvraPassomhArgs& a) {
        sxx.push_back({a.SXX[0], a.SXX[1]});
        sxx3.push_back(a.SXX[2]);
        tipoOndas.push_back(a.TipoEfeitoOndas);
    };
    executaNoFake();
    ASSERT_NE(onda, nullptr);
    ASSERT_EQ(sxx.size(), 20u);
    for (size_t k = 5; k < sxx.size(); ++k) {
        const double t = 60.0 * static_cast<double>(k + 1);
        EXPECT_DOUBLE_EQ(sxx[k][0], t / 1000 + 2) << "step " << k;
        EXPECT_DOUBLE_EQ(sxx[k][1], t / 1000 + 1 + 2);
        EXPECT_DOUBLE_EQ(sxx3[k], t / 1000 + 2) << "propagated only";
        EXPECT_EQ(tipoOndas[k], 3);
    }
}

// A propagation run that fails ends the hydrodynamic run: 1027 then 1025.
TEST_F(WaveScriptCoupling, AFailingPropagationRunEndsTheRun)
{
    falhaEm = 300;
    executaNoFake();
    EXPECT_EQ(script->tempos.back(), 300);
    const std::vector<int> n = window.numbers();
    ASSERT_GE(n.size(), 2u);
    EXPECT_EQ(n[n.size() - 2], 1027);
    EXPECT_EQ(n.back(), 1025);
    EXPECT_EQ(sxx.size(), 4u) << "the steps before 300 s";
}

} // namespace
} // namespace hidrotest
