// The cohesive-sediment model carried by a running hydrodynamic model
// through its registered builder: the hydrodynamic loop (on the fake Kelvra)
// builds TModSedCoesivo with itself as the flow source, steps it on its own
// clock (the recording Brisol, which here erodes the bed 1 mm a step), and
// hands the hydrodynamic engine the depths with that bed change.
#include "../hydro/FakeKelvra.h"
#include "../hydro/RunSupport.h"
#include "Kelvra.h"
#include "Marquel.h"
#include "ModelBuilder.h"
#include "SedimentoAcoplado.h"
#include "SedimentoCoesivoAcopladoMSC.h"
#include "THidro.h"

#include <gtest/gtest.h>

using namespace transporttest;

namespace {

// The recording ADTM, then a bed lowered by 1 mm at every node.
void adtmErode(CORVANE_PARAMS(BRISOL_ADTM_ARGS))
{
    FakeBrisol::adtmFn(CORVANE_ARG_NAMES(BRISOL_ADTM_ARGS));
    for (int32_t i = 0; i < numNos; ++i)
        fHCORR[i] += 0.001;
}

class CohesiveCoupledRun : public ModelFixture {
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        tabelas.kelvra.PREPROCMH = &::PREPROCMH;
        tabelas.kelvra.TOTALDEPTH = &::TOTALDEPTH;
        tabelas.kelvra.MONTACHD = &::MONTACHD;
        tabelas.marquel.AREANOS = &::AREANOS;
        tabelas.marquel.DISTMARE = &::DISTMARE;
        tabelas.marquel.ESTEMNOS = &::ESTEMNOS;
        tabelas.brisol.ADTM = &adtmErode;
        RegistraSedCoesivoAcoplado();
        escreveCanal();
        escreveModelo({{"MT2TIPOMODELO", "20"},
                       {"MT2INTTEMPOSIMULACAOTRANSP", "120"},
                       {"MT2INTTEMPORESULTESP", "600"},
                       {"MT2TOLERANCIA", "20"},
                       {"MT2MASSAESPECIFICASEDIMENTO", "2650"},
                       {"MT2MASSAESPAGUA", "1025"},
                       {"MT2TIPOLEITO", "0"}});
        escreveFronteirasTransporte(0);
        escreveCondicaoInicial(0);
        exec(
            QStringLiteral("INSERT INTO REGIAOLEITOBRISOL (RLTID,MT2ID,RLTNOME,RLTMASSAESPDEPOSICAO,RLTLIMITEEROSAO,"
                           "RLTTENSAOEROSAO) VALUES (1,1,'R1',500,2,0.3)"));
        QStringList nos;
        for (int n = 1; n <= numNos(); ++n)
            nos << QStringLiteral("(1,1,%1,1)").arg(n);
        exec(QStringLiteral("INSERT INTO NOSDAREGIAOLEITO (RLTID,MALID,NONUMERO,MT2ID) VALUES ") +
             nos.join(QLatin1Char(',')));
        exec(
            QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHTEMPOFINALSIMULACAO=600, MDHINTTEMPORESULTESP=600, "
                           "MDHINTTEMPORESULTTEMP=300, MDHCOMTOLVIK='1', MSDID=0, MDHMT2ID_MSEDCOESIVO=1"));
        open();
        fake.tables.marquel = tabelas.marquel;
        fake.tables.brisol = tabelas.brisol;
        fake.tables.kelvra.MONTACHD = &::MONTACHD;
        fake.aoPassomh = [this](const KelvraPassomhArgs& a) { profundidades.push_back(a.H[0]); };
    }
    void TearDown() override
    {
        DefineFabricaCoupledCohesiveSedimentModel({});
        ModelFixture::TearDown();
    }

    hidrotest::FakeKelvra fake;
    std::vector<double> profundidades;
};

// The cohesive step (120 s) comes every second hydrodynamic step (60 s), at
// its own clock; each hydrodynamic step sees the mesh depth (5 m) plus the
// bed eroded so far.
TEST_F(CohesiveCoupledRun, CohesiveBedReachesTheHydrodynamicEngine)
{
    TCriaMH a;
    a.windowHnd = &window;
    a.mdhid = 1;
    a.iraExecutar = true;
    auto h = std::make_unique<THidro>(a);
    ASSERT_EQ(h->codErro(), 0) << h->msgErro().toStdString();
    h->ConfiguraExecucao(false, hidrotest::ParametrosSolverDireto());
    window.received.clear();
    brisol.adtm.clear();
    setModelEngines(&fake.tables);
    h->Executa();
    setModelEngines(&tabelas);

    EXPECT_EQ(fake.passomh.size(), 10u);
    std::vector<double> tempos;
    for (const BrisolAdtmArgs& c : brisol.adtm)
        tempos.push_back(c.fTempo);
    EXPECT_EQ(tempos, std::vector<double>({120, 240, 360, 480, 600}));
    ASSERT_EQ(profundidades.size(), 10u);
    for (std::size_t k = 0; k < profundidades.size(); ++k)
        EXPECT_NEAR(profundidades[k], 5 + 0.001 * static_cast<double>(k / 2), 1e-12) << "step " << k + 1;
    EXPECT_EQ(brisol.liberacoes, 1);
    EXPECT_EQ(window.numbers().back(), 1025);
}

// What a model coupled to the same run reads of the hydrodynamic model sees
// the cohesive bed as it stands at every step, and no non-cohesive bed.
TEST_F(CohesiveCoupledRun, CoupledViewCarriesTheRunningBedChange)
{
    TCriaMH a;
    a.windowHnd = &window;
    a.mdhid = 1;
    a.iraExecutar = true;
    auto h = std::make_unique<THidro>(a);
    ASSERT_EQ(h->codErro(), 0) << h->msgErro().toStdString();
    h->ConfiguraExecucao(false, hidrotest::ParametrosSolverDireto());
    const HydroModelAdapter vista(*h);
    std::vector<double> leito;
    bool semNaoCoesivo = true;
    fake.aoPassomh = [&](const KelvraPassomhArgs& p) {
        const TSedimentosHidro& s = vista.sedimentos();
        semNaoCoesivo = semNaoCoesivo && s.HCORR == nullptr;
        leito.push_back(s.HCORRCoesivo && !s.HCORRCoesivo->empty() ? s.HCORRCoesivo->back() : -1.0);
        profundidades.push_back(p.H[0]);
    };
    setModelEngines(&fake.tables);
    h->Executa();
    setModelEngines(&tabelas);

    EXPECT_TRUE(semNaoCoesivo);
    ASSERT_EQ(leito.size(), 10u);
    for (std::size_t k = 0; k < leito.size(); ++k)
        EXPECT_NEAR(leito[k], 0.001 * static_cast<double>(k / 2), 1e-12) << "step " << k + 1;
}

} // namespace
