// The cohesive-sediment model and its bed: the bed checks, the engine's
// arguments of its own (recorded by the fake Brisol), the dry density of
// the bed, and where a coupled continued run starts from.
#include "HidroAcoplado.h"
#include "ModelBuilder.h"
#include "TLeito.h"
#include "TModSedCoesivo.h"

#include <gtest/gtest.h>

using namespace transporttest;

namespace {

// Tests the cohesive model from database rows to engine arguments. Each test writes the channel
// and the model row, adds bed regions and strata, opens the base and only then builds the model or
// the bed, which read those rows. From there it runs the verification, one time step against the
// recording Brisol, or the recovery of a saved result. Region ids tie the bed tables together, and
// all rows belong to model 1 on mesh 1.
class Coesivo : public TModSedCoesivo {
public:
    using TModelo::fContinua;
    using TModSedCoesivo::TModSedCoesivo;
};

class Cohesive : public ModelFixture {
protected:
    // Model 1 as a cohesive model on a bed of `regioes` regions (ids 1..),
    // the channel's nodes split between them along x; strata per region as
    // (depth, stress, density).
    void escreveCoesivo(const Colunas& mudancas = {})
    {
        // The step test expects the settling velocity 0.5 as 0.0005 and the tolerance 20 as 0.2,
        // so changing these defaults means changing it too.
        Colunas c{{"MT2TIPOMODELO", "20"},
                  {"MT2TIPOVELSED", "1"},
                  {"MT2VELSEDIMENTACAO", "0.5"},
                  {"MT2TOLERANCIA", "20"},
                  {"MT2TENSAOCRITICAFUNDO", "0.2"},
                  {"MT2MASSAESPECIFICASEDIMENTO", "2650"},
                  {"MT2MASSAESPAGUA", "1025"},
                  {"MT2VELEROSAO", "0.0001"},
                  {"MT2TENSAOCRITICADEPOSICAO", "0.1"},
                  {"MT2PARAMN", "1.5"},
                  {"MT2PARAMALFA", "0.01"},
                  {"MT2PARAMM", "4"},
                  {"MT2CONCLIMIAR", "0.1"},
                  {"MT2CONCENCRACAOGEL", "80"},
                  {"MT2NUMEROPRANDTL", "0.7"},
                  {"MT2VELSEDIMENTACAOMINIMA", "0.00001"},
                  {"MT2CALCCONCFUNDO", "0"},
                  {"MT2TIPOLEITO", "0"}};
        escreveCanal();
        escreveModelo(testsupport::comMudancas(std::move(c), mudancas));
        escreveFronteirasTransporte(0);
        escreveCondicaoInicial(0);
    }

public:
    // Nodes run from deNo to ateNo inclusive, and an ateNo below deNo gives a region without
    // nodes. The range is not held to the mesh. The dry density is 500 plus the id, so a value of
    // 502 identifies region 2.
    void regiao(int id, const char* nome, double limite, int deNo, int ateNo)
    {
        exec(QStringLiteral("INSERT INTO REGIAOLEITOBRISOL (RLTID,MT2ID,RLTNOME,RLTMASSAESPDEPOSICAO,RLTLIMITEEROSAO,"
                            "RLTTENSAOEROSAO) VALUES (%1,1,'%2',%3,%4,0.3)")
                 .arg(id)
                 .arg(QLatin1String(nome))
                 .arg(500 + id)
                 .arg(limite));
        QStringList nos;
        for (int n = deNo; n <= ateNo; ++n)
            nos << QStringLiteral("(%1,1,%2,1)").arg(id).arg(n);
        // An INSERT with no rows after VALUES is not valid SQL, so an empty region skips it.
        if (!nos.isEmpty())
            exec(QStringLiteral("INSERT INTO NOSDAREGIAOLEITO (RLTID,MALID,NONUMERO,MT2ID) VALUES ") +
                 nos.join(QLatin1Char(',')));
    }
    // Strata differ only in region and depth; stress 0.4 and density 1800 are the same for all.
    void estrato(int regiao, double altura)
    {
        exec(QStringLiteral("INSERT INTO ESTRATOSREGIAOLEITO (RLTID,ERLALTURA,ERLTENSAOCRITICA,ERLMASSAESPECIFICA) "
                            "VALUES (%1,%2,0.4,1800)")
                 .arg(regiao)
                 .arg(altura));
    }

protected:
    std::unique_ptr<Coesivo> coesivo(bool iraExecutar, THidroTransporte* acoplado = nullptr)
    {
        return std::make_unique<Coesivo>(&window, acoplado, 1, iraExecutar, false, 0, 0, std::nullopt, std::nullopt, 0);
    }
    // The code and the text of the failed check of a verification.
    std::pair<int, QString> verifica(Coesivo& m)
    {
        // Messages from building the model are dropped first, so the text returned belongs to this
        // verification.
        window.received.clear();
        m.Verifica(false);
        const auto* r = primeira(ModelMessage::Erro);
        return {m.codErro(), r ? r->status.msg : QString()};
    }
};

// One bed and the outcome expected of its verification; code 0 means that it passes. The leito
// function writes the bed rows and runs between the model row and the opening of the base.
struct CasoLeito {
    const char* nome;
    int tipoLeito;
    std::function<void()> leito;
    int codigo;
    const char* texto;
};

TEST_F(Cohesive, TheBedChecks)
{
    const int ultimo = numNos();
    // Each faulty bed breaks one rule and keeps the others, so the code points to one check. Two
    // cases share code 136 and differ only in the text.
    const CasoLeito casos[] = {
        {"homogeneous bed without strata", 0, [&] { regiao(1, "R1", 2, 1, ultimo); }, 0, ""},
        {"strata from 0.5", 1,
         [&] {
             regiao(1, "R1", 2, 1, ultimo);
             estrato(1, 0.5);
             estrato(1, 1);
         },
         132, "Deve ser definido um estrato na profundidade do leito = 0 para a região R1."},
        {"deepest stratum below the erosion limit", 1,
         [&] {
             // The stratum at 0 satisfies the surface check, which leaves depth 3 against the
             // limit 2 as the only failure.
             regiao(1, "R1", 2, 1, ultimo);
             estrato(1, 0);
             estrato(1, 3);
         },
         72, "Existe um estrato na região R1 com profundidade do leito maior que o limite de erosão."},
        {"a node in no region", 0,
         [&] {
             // Regions over nodes 1 to 6 and 8 to the last leave out node 7 alone.
             regiao(1, "R1", 2, 1, 6);
             regiao(2, "R2", 2, 8, ultimo);
         },
         136, "O nó(s) 7 não pertencem a nenhuma região."},
        {"a region without nodes", 0,
         [&] {
             // R1 holds every node, so no node is left over. R2 and R3 are both empty, but the
             // expected message names only R2.
             regiao(1, "R1", 2, 1, ultimo);
             regiao(2, "R2", 2, 1, 0);
             regiao(3, "R3", 2, 1, 0);
         },
         136, "A região R2 não possui nenhum nó definido."},
    };
    for (const CasoLeito& c : casos) {
        SCOPED_TRACE(c.nome);
        module.reset();
        // Each case writes the same ids again, so the tables are emptied first, dependent rows
        // before the rows they refer to: strata and nodes before regions, the study last.
        for (const char* t :
             {"ESTRATOSREGIAOLEITO", "NOSDAREGIAOLEITO", "REGIAOLEITOBRISOL", "CONDICAOINICIAL2DH",
              "CONDFRONTTERRAEULERIANO", "CONDFRONTABERTAEULERIANO", "MODELOTRANSPORTE2DH", "CONDICOESFRONTEIRA",
              "MODELOHIDRODINAMICO", "ELEMENTO", "[NO]", "CONTORNO", "MALHA", "ESTUDO"})
            exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        escreveCoesivo({{"MT2TIPOLEITO", QString::number(c.tipoLeito)}});
        c.leito();
        open();
        auto m = coesivo(false);
        // Construction has to succeed, so that a code seen later comes from the verification.
        ASSERT_EQ(m->codErro(), 0);
        const auto [codigo, texto] = verifica(*m);
        EXPECT_EQ(codigo, c.codigo);
        EXPECT_EQ(texto, QString::fromUtf8(c.texto));
    }
}

// Settling in mm/s reaches the engine in m/s, the hindered-settling law as
// -1; the tolerance as a fraction; the bed in its own positions.
TEST_F(Cohesive, TheEngineGetsTheBedAndTheCohesiveParameters)
{
    // The order matters: the first pass writes the channel, boundary and initial rows through
    // escreveCoesivo, and the second replaces only the model and the bed and uses the rest again.
    for (const char* tipoVel : {"1", "0"}) {
        SCOPED_TRACE(tipoVel);
        module.reset();
        exec(QStringLiteral("DELETE FROM REGIAOLEITOBRISOL"));
        exec(QStringLiteral("DELETE FROM NOSDAREGIAOLEITO"));
        exec(QStringLiteral("DELETE FROM ESTRATOSREGIAOLEITO"));
        exec(QStringLiteral("DELETE FROM MODELOTRANSPORTE2DH"));
        if (std::string(tipoVel) == "1")
            escreveCoesivo({{"MT2TIPOLEITO", "1"}});
        else {
            Colunas c{{"MT2TIPOVELSED", "0"},
                      {"MT2TIPOLEITO", "1"},
                      {"MT2TIPOMODELO", "20"},
                      {"MT2TOLERANCIA", "20"},
                      {"MT2MASSAESPECIFICASEDIMENTO", "2650"}};
            escreveModelo(c);
        }
        // The split after node 50 puts the first and last nodes in different regions, and the two
        // strata of region 1 plus the one of region 2 make the 3 expected below.
        regiao(1, "R1", 2, 1, 50);
        regiao(2, "R2", 3, 51, numNos());
        estrato(1, 0);
        estrato(1, 1);
        estrato(2, 0);
        open();
        // The recorder lives as long as the fixture, so the first pass's call would otherwise
        // count in the second.
        brisol.adtm.clear();
        auto m = coesivo(true);
        ASSERT_EQ(m->codErro(), 0) << m->msgErro().toStdString();
        m->ConfiguraExecucao(false, 1e-8, 1e-8, 0, 10, 0);
        m->Inicializa();
        bool executa = true;
        m->ExecutaUmPassoTempo(executa, nullptr);
        ASSERT_EQ(brisol.adtm.size(), 1u);
        const BrisolAdtmArgs& a = brisol.adtm[0];
        EXPECT_EQ(a.fVS, std::string(tipoVel) == "1" ? 0.0005 : -1.0);
        EXPECT_DOUBLE_EQ(a.fTolera, 0.2);
        EXPECT_EQ(a.numEstratos, 3);
        EXPECT_EQ(a.numRegioes, 2);
        EXPECT_EQ(a.fTipoLeito, 1);
        EXPECT_EQ(a.ehCoesivo, 1);
        EXPECT_EQ(a.fFatorRessuspensao, 0.0);
        EXPECT_EQ(a.fMASSAESPSED, 2650);
        EXPECT_EQ(a.fCteVonKarman, 0.4);
        // Equal addresses show that the engine works on the model's own array. The record keeps
        // pointers, so it can be read only while m is alive.
        EXPECT_EQ(a.fRegiaoNo, m->leito->fRegiaoNo.data());
        EXPECT_EQ(a.fRegiaoNo[0], 1);
        EXPECT_EQ(a.fRegiaoNo[numNos() - 1], 2);
        EXPECT_EQ(a.fQdtEstRegiao[0], 2);
        // Each stratum takes three consecutive values, so index 3 starts the second one.
        EXPECT_EQ(a.fParamEstrat[3], 1.0); // the second stratum's depth
        // Regions are indexed from 0, so entry 1 is region 2 with 500 + 2.
        EXPECT_EQ(a.fMASSAESPSECO[1], 502);
        EXPECT_EQ(a.fLimiteErosao[1], 3);
        EXPECT_EQ(a.fHLim, m->fHLim.data());
        EXPECT_EQ(a.fHLim[0], 5); // the mesh depth at a new run
    }
}

TEST_F(Cohesive, TheDryDensityOfANodeInNoRegionIsZero)
{
    escreveCoesivo();
    regiao(1, "R1", 2, 3, 4);
    regiao(2, "R2", 2, 5, 300); // nodes beyond the mesh: the table grows to them
    open();
    // Without a node count the table reaches the highest node named, 300; given the mesh's count,
    // as in the last check, it stops there.
    const TLeito leito(1);
    EXPECT_EQ(leito.fRegiaoNo.size(), 300u);
    EXPECT_EQ(leito.MassaSeca(3), 501);
    EXPECT_EQ(leito.MassaSeca(300), 502);
    EXPECT_EQ(leito.MassaSeca(1), 0);
    // A node past the end of the table also yields 0, like one inside it that has no region.
    EXPECT_EQ(leito.MassaSeca(301), 0);
    EXPECT_EQ(TLeito(1, numNos()).fRegiaoNo.size(), static_cast<std::size_t>(numNos()));
}

// A coupled model continues from the last spatial result before the time
// asked for; a model run alone wants the file of that very time.
TEST_F(Cohesive, ACoupledContinuedRunStartsFromTheLastSpatialResult)
{
    escreveCoesivo();
    regiao(1, "R1", 2, 1, numNos());
    open();
    // Declared before the model that keeps using it, so it is destroyed after that model.
    HidroAcoplado hidro(1);
    auto m = coesivo(false, &hidro);
    QDir().mkpath(m->DiretorioResultados());
    // The three arrays get different values, so each can be recognised after reading; 4 also
    // differs from the mesh depth 5 of a new run.
    std::fill(m->conc.begin(), m->conc.end(), 7.0);
    m->fHCORR.assign(numNos(), 0.25);
    m->fHLim.assign(numNos(), 4.0);
    m->GuardaResultadoEspacial(numNos(), 3600);
    // Cleared so that a 7 found afterwards must come from the file saved at 3600, the last one
    // before 5400.
    std::fill(m->conc.begin(), m->conc.end(), 0.0);
    m->RecuperaCondicaoInicial(true, 5400);
    EXPECT_EQ(m->conc[0], 7.0);
    EXPECT_EQ(m->C1[numNos() - 1], 7.0);
    EXPECT_EQ(m->fHCORR[0], 0.25);
    EXPECT_EQ(m->fHLim[0], 4.0);

    // The same request without a coupled model finds no result at exactly 5400 and aborts,
    // although the one at 3600 exists.
    auto sozinho = coesivo(false);
    window.received.clear();
    EXPECT_THROW(sozinho->RecuperaCondicaoInicial(true, 5400), corvane::EAbort);
    ASSERT_NE(primeira(ModelMessage::Erro), nullptr);
    EXPECT_TRUE(primeira(ModelMessage::Erro)->status.msg.contains(QStringLiteral("Modelo Sedimento Coesivo")));
}

} // namespace
