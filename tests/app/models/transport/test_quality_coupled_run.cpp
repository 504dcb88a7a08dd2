// The water-quality model coupled to a running hydrodynamic model through
// its registered builder: the hydrodynamic loop (on the fake Kelvra) builds
// TModQual with itself as the flow source and steps it on its own clock; a
// quality model that fails its building stops the hydrodynamic building
// with 4000 plus its code.
#include "../hydro/FakeKelvra.h"
#include "Kelvra.h"
#include "QualidadeAcoplada.h"
#include "QualityModel.h"
#include "THidro.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace transporttest;

namespace {

class QualityCoupledRun : public QualityModelFixture {
protected:
    void SetUp() override
    {
        QualityModelFixture::SetUp();
        // Building a hydrodynamic model for a run pre-processes its mesh.
        const corvane::EngineBindings& ligados = modeltest::linkedEngines();
        tabelas.kelvra = ligados.kelvra;
        tabelas.marquel.DISTMARE = ligados.marquel.DISTMARE;
        tabelas.marquel.ESTEMNOS = ligados.marquel.ESTEMNOS;
        tabelas.kelvra.PREPROCMH = &::PREPROCMH;
        tabelas.kelvra.CALCRO = &::CALCRO;
        tabelas.kelvra.TOTALDEPTH = &::TOTALDEPTH;
        tabelas.marquel.AREANOS = &::AREANOS;
        RegistraTModQual();
        escreveTudoQualidade(4, {{"MT2INTTEMPOSIMULACAOTRANSP", "120"}, {"MT2INTTEMPORESULTESP", "600"}});
        exec(
            QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHTEMPOFINALSIMULACAO=1200, MDHINTTEMPORESULTESP=600, "
                           "MDHINTTEMPORESULTTEMP=300, MDHMQAACOPLADO='1', MT2ID=1"));
        open();
        // The run: the fake Kelvra with the real density and assembly, the
        // recording Tarvex and the real Brisol and Marquel.
        fake.tables.marquel = tabelas.marquel;
        fake.tables.brisol = tabelas.brisol;
        fake.tables.tarvex = tabelas.tarvex;
        fake.tables.kelvra.MONTACHD = tabelas.kelvra.MONTACHD;
        fake.tables.kelvra.CALCRO = tabelas.kelvra.CALCRO;
    }
    void TearDown() override
    {
        DefineFabricaCoupledQualityModel({});
        QualityModelFixture::TearDown();
    }
    std::unique_ptr<THidro> constroiHidro(bool iraExecutar, bool fazVerificacao)
    {
        TCriaMH a;
        a.windowHnd = &window;
        a.mdhid = 1;
        a.iraExecutar = iraExecutar;
        a.fazVerificacao = fazVerificacao;
        return std::make_unique<THidro>(a);
    }
    std::unique_ptr<THidro> executa()
    {
        auto h = constroiHidro(true, false);
        EXPECT_EQ(h->codErro(), 0) << h->msgErro().toStdString();
        TParamExecucaoMH p;
        p.TolConvergenciaMH = 1e-10;
        p.TolPermanenciaMH = 1e-8;
        p.TolConvergenciaMQA = 1e-8;
        p.TolPermanenciaMQA = 1e-8;
        p.ISOLVER = 1;
        p.ntermosMH = 30;
        p.NTMinimo = 10;
        p.ntermosMQA = 10;
        h->ConfiguraExecucao(false, p);
        window.received.clear();
        setModelEngines(&fake.tables);
        h->Executa();
        setModelEngines(&tabelas);
        return h;
    }

    hidrotest::FakeKelvra fake;
};

// Every quality step (120 s) comes at the hydrodynamic clock, every second
// hydrodynamic step (60 s), one engine call per active constituent.
TEST_F(QualityCoupledRun, QualityModelStepsOnTheHydrodynamicClock)
{
    const auto h = executa();
    EXPECT_EQ(h->codErro(), 0) << h->msgErro().toStdString();
    EXPECT_EQ(fake.passomh.size(), 20u);
    ASSERT_FALSE(tarvex.chamadas.empty());
    std::vector<double> tempos;
    for (const auto& c : tarvex.chamadas)
        if (tempos.empty() || tempos.back() != c.args.TEMPO)
            tempos.push_back(c.args.TEMPO);
    std::vector<double> esperados;
    for (double t = 120; t <= 1200; t += 120)
        esperados.push_back(t);
    EXPECT_EQ(tempos, esperados);
    const auto chamadasPorPasso = static_cast<std::size_t>(tarvex.chamadas.front().args.NSUBATIVAS);
    EXPECT_EQ(tarvex.chamadas.size(), esperados.size() * chamadasPorPasso);
    for (const auto& c : tarvex.chamadas) {
        EXPECT_EQ(c.args.DT, 120.0);
        EXPECT_EQ(c.args.NN, numNos());
    }
    EXPECT_EQ(window.numbers().back(), 1025);
}

// A quality model that cannot be built stops the hydrodynamic model's
// building with 4000 plus its code (999: a failure no check reports) and
// its message.
TEST_F(QualityCoupledRun, FailedQualityBuildStopsTheHydrodynamicBuild)
{
    exec(QStringLiteral("DELETE FROM MODELOTRANSPORTE2DH"));
    reabre();
    const auto h = constroiHidro(true, false);
    EXPECT_EQ(h->codErro(), 4999);
    EXPECT_EQ(h->msgErro(), QStringLiteral("O modelo de transporte 1 não existe."));
    EXPECT_TRUE(tarvex.chamadas.empty());
}

} // namespace
