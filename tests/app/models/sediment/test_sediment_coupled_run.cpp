// The non-cohesive sediment model carried by a running hydrodynamic model
// through its registered builder: the hydrodynamic loop (on the fake Kelvra)
// builds TModSed on its mesh with itself as the owner, steps it on its own
// clock (the fake bed engine lowers the bed of each formula a little every
// step) and hands the engine the depths with the bed change of the formula
// it asked for; a sediment model that fails its building stops the
// hydrodynamic building with 4000 plus its code.
#include "../hydro/FakeKelvra.h"
#include "Kelvra.h"
#include "Marquel.h"
#include "RunSupport.h"
#include "SedimentFixture.h"
#include "SedimentoAcoplado.h"
#include "SedimentoAcopladoMSD.h"
#include "THidro.h"

#include <gtest/gtest.h>

namespace sedtest {
namespace {

class SedimentCoupledRun : public SedimentFixture {
protected:
    void SetUp() override
    {
        SedimentFixture::SetUp();
        // Building a hydrodynamic model for a run pre-processes its mesh.
        construcao = tolvik.tables;
        construcao.kelvra.MONTACHD = &::MONTACHD;
        construcao.kelvra.PREPROCMH = &::PREPROCMH;
        construcao.kelvra.TOTALDEPTH = &::TOTALDEPTH;
        construcao.marquel.ESTEMNOS = &::ESTEMNOS;
        setModelEngines(&construcao);
        RegistraModSedAcoplado();
        // Two formulas (codes 1 and 2); the hydrodynamic model asks for 2.
        escreveTudoSed({{"MSDENGELUNDHANSEN", "'T'"}});
        exec(
            QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHTEMPOFINALSIMULACAO=600, MDHINTTEMPORESULTESP=120, "
                           "MDHINTTEMPORESULTTEMP=0, MDHCOMTOLVIK='1', MSDID=1, MDHFORMULATOLVIK=2"));
        open();
        // Every step lowers formula f's bed by (f + 1) cm.
        tolvik.aoSediunico = [](const TolvikSediunicoArgs& a) {
            for (int f = 0; f < a.NEQUACOES; ++f)
                for (int i = 0; i < a.NN; ++i)
                    a.HCORR[f * a.NN + i] += 0.01 * (f + 1);
        };
        fake.tables.tolvik = tolvik.tables.tolvik;
        fake.tables.marquel = construcao.marquel;
        fake.tables.kelvra.MONTACHD = &::MONTACHD;
        fake.aoPassomh = [this](const KelvraPassomhArgs& a) { profundidades.push_back(a.H[0]); };
    }
    void TearDown() override
    {
        DefineFabricaCoupledSedimentModel({});
        SedimentFixture::TearDown();
    }
    std::unique_ptr<THidro> constroiHidro()
    {
        TCriaMH a;
        a.windowHnd = &janela;
        a.mdhid = 1;
        a.iraExecutar = true;
        return std::make_unique<THidro>(a);
    }

    corvane::EngineBindings construcao;
    hidrotest::FakeKelvra fake;
    std::vector<double> profundidades;
};

// The sediment step (60 s) equals the hydrodynamic one: one bed step after
// every hydrodynamic step, and each engine step sees the mesh depth (5 m)
// plus formula 2's bed change so far.
TEST_F(SedimentCoupledRun, BedOfTheChosenFormulaReachesTheHydrodynamicEngine)
{
    auto h = constroiHidro();
    ASSERT_EQ(h->codErro(), 0) << h->msgErro().toStdString();
    h->ConfiguraExecucao(false, hidrotest::ParametrosSolverDireto());
    janela.received.clear();
    setModelEngines(&fake.tables);
    h->Executa();
    setModelEngines(&construcao);

    EXPECT_EQ(fake.passomh.size(), 10u);
    ASSERT_EQ(tolvik.sediunico.size(), 10u);
    for (std::size_t k = 0; k < tolvik.sediunico.size(); ++k)
        EXPECT_EQ(tolvik.sediunico[k].NN, numNos());
    ASSERT_EQ(profundidades.size(), 10u);
    for (std::size_t k = 0; k < profundidades.size(); ++k)
        EXPECT_NEAR(profundidades[k], 5 + 0.02 * static_cast<double>(k), 1e-12) << "step " << k + 1;
    const std::vector<int> n = janela.numbers();
    EXPECT_EQ(n.back(), 1025);
    EXPECT_EQ(std::count(n.begin(), n.end(), 1027), 0);
}

// A sediment model whose building fails stops the hydrodynamic building
// with 4000 plus its code: a failed check gives its code and text (11: a
// bed-limit node outside the mesh), a missing row its code 998.
TEST_F(SedimentCoupledRun, FailedSedimentBuildStopsTheHydrodynamicBuild)
{
    struct Caso {
        const char* sql;
        int codigo;
        const char* texto;
    };
    const Caso casos[] = {
        {"INSERT INTO LIMITEEROSAOSED (MSDID,MALID,NONUMERO,LESLIMITE) VALUES (1,1,999,0.5)", 4011,
         "MSnC: O nó 999 do limite de erosão não pertence à malha."},
        {"DELETE FROM MODELOSEDIMENTO", 4998, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sql);
        exec(QString::fromUtf8(c.sql));
        janela.received.clear();
        const auto h = constroiHidro();
        EXPECT_EQ(h->codErro(), c.codigo);
        if (c.texto) {
            EXPECT_EQ(h->msgErro(), QString::fromUtf8(c.texto));
        }
        EXPECT_EQ(janela.numbers().back(), 1034);
    }
    EXPECT_TRUE(tolvik.sediunico.empty());
}

} // namespace
} // namespace sedtest
