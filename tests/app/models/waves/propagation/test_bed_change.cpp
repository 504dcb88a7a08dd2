// A propagation model that borrows a hydrodynamic model's mesh: the bed
// change of that model's coupled non-cohesive sediment run added to the
// node depths (between stored records, on a stored record that is the
// run's last, none without a coupled sediment model, a warning when the
// files are missing), and the hydrodynamic model as the coupled script
// reads it.
#include "MensagensMPO.h"
#include "ModelTestSupport.h"
#include "ResultLayouts.h"
#include "RoteiroMPOHidro.h"
#include "THidro.h"
#include "TMalha.h"
#include "TSwelkin.h"
#include "transport/ChannelFixture.h"

#include <gtest/gtest.h>

namespace {

// The stored channel (depth 5 m, roughness 0.01) and propagation model 1
// on its mesh at hydrodynamic time `RDFTEMPO`.
class BedChange : public transporttest::ChannelFixture {
protected:
    void SetUp() override
    {
        ChannelFixture::SetUp();
        escreveCanal(7200);
        exec(
            QStringLiteral("INSERT INTO REFDIF (RDFID,RDFTITULO,ESTID,RDFMETINTPROF,RDFMETINTCOR,MDHIDBATIMETRIA,"
                           "RDFTEMPO,RDFDIRETORIO) VALUES (1,'Onda',1,'2','2',1,1800,'ondas')"));
    }
    // Couples sediment model 4 (formula 2, stored every hour from 0) and
    // writes its files at `tempos`: node n's bed change at t is -t/3600·n/100.
    void sedimento(const std::vector<double>& tempos)
    {
        exec(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHCOMTOLVIK='1', MSDID=4, MDHFORMULATOLVIK=2"));
        exec(
            QStringLiteral("INSERT INTO MODELOSEDIMENTO (MSDID,ESTID,MALID,MSDESTADOEXECUCAO,MSDTEMPOINICIAL,"
                           "MSDTEMPOFINAL,MSDINTTEMPORESULTESP,MSDDIRETORIO,MSDPASSOTEMPO,MSDTIPOMODELO,"
                           "MSDFATORACELERACAOMORFOLOGICA) VALUES (4,1,1,'OK',0,3600,3600,'sed',60,1,1)"));
        for (double t : tempos) {
            std::vector<std::vector<double>> linhas;
            for (int n = 1; n <= numNos(); ++n)
                linhas.push_back({mudanca(t, n), 0, 0});
            modeltest::writeResultFile(resultados(QStringLiteral("sed")), QStringLiteral("MSD"), t,
                                       CamposSedimento(false, {2}, 0), linhas);
        }
    }
    static double mudanca(double t, int n) { return -t / 3600 * n / 100; }
    // The depths the model's bathymetry took from the mesh nodes.
    std::vector<double> profundidadesAbsorvidas(TSwelkin& m)
    {
        m.AbsorveMalha(m.fMalha->nos);
        const std::vector<double>& Z = m.fBatimetria->Z;
        return {Z.end() - numNos(), Z.end()};
    }
    modeltest::RecordingWindow window;
};

TEST_F(BedChange, StoredBedChangeBetweenRecordsIsAddedToTheDepths)
{
    sedimento({0, 3600});
    open();
    TSwelkin m(&window, 1, false, 0);
    ASSERT_TRUE(m.fLeAlteracaoFundo);
    const std::vector<double> h = profundidadesAbsorvidas(m);
    for (int n = 1; n <= numNos(); ++n)
        EXPECT_NEAR(h[n - 1], 5 + mudanca(1800, n), 1e-12) << "node " << n;
    EXPECT_EQ(m.codErro(), 0);
}

// At the run's last stored time that record is read alone.
TEST_F(BedChange, OnTheLastStoredRecordThatRecordIsRead)
{
    sedimento({0, 3600});
    exec(QStringLiteral("UPDATE REFDIF SET RDFTEMPO=3600"));
    open();
    TSwelkin m(&window, 1, false, 0);
    const std::vector<double> h = profundidadesAbsorvidas(m);
    EXPECT_NEAR(h[0], 5 + mudanca(3600, 1), 1e-12);
    EXPECT_NEAR(h[numNos() - 1], 5 + mudanca(3600, numNos()), 1e-12);
}

TEST_F(BedChange, WithoutACoupledSedimentModelTheMeshDepthsGoAlone)
{
    open();
    TSwelkin m(&window, 1, false, 0);
    EXPECT_FALSE(m.fLeAlteracaoFundo);
    for (double z : profundidadesAbsorvidas(m))
        EXPECT_EQ(z, 5);
}

// Missing files: warning 1028 with the reader's message, code 1, and the
// mesh depths without the change.
TEST_F(BedChange, AReaderFailureWarnsAndGoesOn)
{
    sedimento({});
    open();
    TSwelkin m(&window, 1, false, 0);
    window.received.clear();
    for (double z : profundidadesAbsorvidas(m))
        EXPECT_EQ(z, 5);
    EXPECT_EQ(m.codErro(), 1);
    ASSERT_FALSE(window.received.empty());
    EXPECT_EQ(window.received.back().number, ModelMessage::Aviso);
    EXPECT_TRUE(window.received.back().status.msg.contains(QStringLiteral("MSD")));
}

class HidroComNiveis : public THidro {
public:
    using THidro::fGRHS;
    using THidro::THidro;
};

// What the coupled script reads of a THidro: its key, window, mesh arrays,
// levels, the row's settings, its checks and its error.
TEST_F(BedChange, TheHydrodynamicModelAsTheScriptReadsIt)
{
    open();
    TCriaMH a;
    a.windowHnd = &window;
    a.mdhid = 1;
    a.comModelosOndasAcoplados = false;
    HidroComNiveis h(a, DonoHidro::Outro);
    ASSERT_EQ(h.codErro(), 0);
    h.fGRHS.assign(3 * static_cast<size_t>(numNos()), 0.0);
    h.fGRHS[3 * 2] = 0.4;
    MHAcopladoMPOHidro mh(h, TParamRoteiroMPO{2, 0.25, true, 3, 0.4});
    EXPECT_EQ(mh.IdMH(), 1);
    EXPECT_EQ(mh.JanelaMH(), &window);
    const TMalhaAcopladaMPO malha = mh.MalhaMH();
    EXPECT_EQ(malha.NN, numNos());
    EXPECT_EQ(malha.NE, h.mal().NumElementos);
    EXPECT_EQ(malha.X, h.mal().nos.X.data());
    EXPECT_EQ(malha.Y, h.mal().nos.Y.data());
    EXPECT_EQ(malha.Elementos, h.mal().Elementos.data());
    EXPECT_EQ(malha.NODREP, h.mal().NODREP.data());
    EXPECT_DOUBLE_EQ(malha.rugosidade[0], 0.01);
    EXPECT_DOUBLE_EQ(malha.gravidade, 9.81);
    EXPECT_DOUBLE_EQ(mh.NivelNo(2), 0.4);
    EXPECT_DOUBLE_EQ(mh.NivelNo(numNos()), 0) << "past the mesh";
    const TFiltroMPO f = mh.FiltroMPO();
    EXPECT_TRUE(f.comFiltro);
    EXPECT_EQ(f.numVezes, 3);
    EXPECT_DOUBLE_EQ(f.peso, 0.4);
    EXPECT_DOUBLE_EQ(mh.ValorLimiteBatimetria(), 0.25);
    EXPECT_DOUBLE_EQ(mh.TempoFinalSimulacaoMH(), 7200);

    window.received.clear();
    mh.TestaCondicaoMH(true, 38, 0, QStringLiteral("aviso"), 1026, TMsgDlgBtn(0));
    ASSERT_FALSE(window.received.empty());
    EXPECT_EQ(window.received.back().number, ModelMessage::Aviso);
    mh.DefineErroMH(0, QStringLiteral("\nOnda"));
    EXPECT_EQ(mh.CodErroMH(), 0);
    EXPECT_TRUE(h.msgErro().isEmpty());
    mh.DefineErroMH(11, QStringLiteral("\nOnda"));
    EXPECT_EQ(mh.CodErroMH(), 11);
    EXPECT_EQ(h.msgErro(), QStringLiteral("\nOnda"));
}

} // namespace
