// The hydrodynamic model a transport model run alone reads through THidro:
// on a stored model it gives the lists the base-reading model gives (land
// nodes per contour, discharge nodes, coupled models, times), its land nodes
// in the model's walk order, and a hydrodynamic model that cannot be built
// stops the transport model with a code and the reason.
#include "ChannelFixture.h"
#include "HydroModelAdapter.h"
#include "ModelTestSupport.h"
#include "TBrisolSusp.h"
#include "THidroLeitura.h"
#include "TMalha.h"
#include "TModTransporte.h"
#include "TransportEngines.h"

#include <algorithm>
#include <set>

using namespace transporttest;

namespace {

class Modelo : public TBrisolSusp {
public:
    using TBrisolSusp::TBrisolSusp;
    using TModTransporte::fNosComVazao;
};

class HydroAdapter : public ChannelFixture {
protected:
    void SetUp() override
    {
        ChannelFixture::SetUp();
        tabelas = brisol.tabelas();
        setModelEngines(&tabelas);
        window.answerYes = true;
    }
    void TearDown() override
    {
        FabricaHidroLeitura::define({});
        ChannelFixture::TearDown();
    }
    std::unique_ptr<Modelo> constroi()
    {
        return std::make_unique<Modelo>(&window, nullptr, 1, false, false, 0, 0, std::nullopt, std::nullopt, 0);
    }
    // The channel with discharges at three land nodes, an island of user
    // contour and a coupled water-quality model.
    void escreveCanalComIlha()
    {
        escreveTudo(0);
        exec(QStringLiteral("UPDATE CONDICOESFRONTEIRA SET CFRVAZAO=2 WHERE NONUMERO IN (%1,%2,%3)")
                 .arg(no(3, 0))
                 .arg(no(7, 0))
                 .arg(no(5, nj() - 1)));
        exec(QStringLiteral("INSERT INTO CONTORNO (CONID,MALID,CONTIPOCONTORNO,CONTITULO) VALUES (2,1,'IU','Ilha')"));
        QStringList ilha;
        for (int i = 10, pos = 0; i <= 14; ++i)
            ilha << QStringLiteral("(1,1,%1,2,%2,'TE','0',0,0,90)").arg(no(i, 2)).arg(++pos);
        exec(QStringLiteral("INSERT INTO CONDICOESFRONTEIRA (MDHID,MALID,NONUMERO,CONID,CFRPOSICAO,CFRTIPOFRONTEIRA,"
                            "CFRTIPONO,CFRVAZAO,CFRANGNORMALXCALCABERTA,CFRANGNORMALXCALCTERRA) VALUES ") +
             ilha.join(QLatin1Char(',')));
        exec(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MT2ID=1"));
        escreveFronteiraMalha();
    }
    // The mesh's boundary rows of every boundary node of the model.
    void escreveFronteiraMalha()
    {
        exec(
            QStringLiteral("INSERT INTO FRONTEIRA (MALID,NONUMERO,CONID,FROPOSICAO,FROTIPOFRONTEIRA) SELECT MALID,"
                           "NONUMERO,CONID,CFRPOSICAO,CFRTIPOFRONTEIRA FROM CONDICOESFRONTEIRA WHERE MDHID=1"));
    }

    FakeBrisol brisol;
    corvane::EngineBindings tabelas;
    modeltest::RecordingWindow window;
};

// The nodes of each contour of a list stored contour after contour.
std::vector<std::vector<int32_t>> porContorno(const THidroTransporte& h)
{
    std::vector<std::vector<int32_t>> out;
    size_t s = 0;
    for (int32_t n : h.NosPorContornoTerra()) {
        out.emplace_back(h.NosFronteiraTerra().begin() + s, h.NosFronteiraTerra().begin() + s + n);
        s += n;
    }
    return out;
}

} // namespace

TEST_F(HydroAdapter, GivesTheListsOfTheModelReadFromTheBase)
{
    escreveCanalComIlha();
    open();
    const HydroModelAdapter mh(1);
    const THidroLeitura base(1);

    EXPECT_EQ(mh.MDHID(), 1);
    EXPECT_EQ(mh.estadoExecucao(), base.estadoExecucao());
    EXPECT_EQ(mh.Malha().numNos, base.Malha().numNos);
    EXPECT_EQ(mh.passoTempoModelo(), base.passoTempoModelo());
    EXPECT_EQ(mh.TempoInicialModelo(), base.TempoInicialModelo());
    EXPECT_EQ(mh.TempoFinalModelo(), base.TempoFinalModelo());
    EXPECT_EQ(mh.fIncluiEfeitoOndas(), base.fIncluiEfeitoOndas());

    // Land nodes per contour: the island's count positive, as the neighbour
    // walks along the list expect.
    ASSERT_EQ(mh.NosPorContornoTerra(), base.NosPorContornoTerra());
    EXPECT_EQ(mh.NosPorContornoTerra(), (std::vector<int32_t>{2 * ni(), 5}));
    EXPECT_EQ(mh.NosComVazao(), base.NosComVazao());
    EXPECT_EQ(mh.NosComVazao().size(), 3);
    EXPECT_EQ(mh.NosSoleira(), base.NosSoleira());
    EXPECT_EQ(mh.NosDuto(), base.NosDuto());
    EXPECT_EQ(mh.sedimentos().msdid, base.sedimentos().msdid);
    EXPECT_EQ(mh.sedimentos().mt2idCoesivo, base.sedimentos().mt2idCoesivo);
    ASSERT_TRUE(mh.mqaAcoplado().has_value());
    EXPECT_EQ(mh.mqaAcoplado()->diretorioResultados, base.mqaAcoplado()->diretorioResultados);

    // Each contour holds the same nodes; the channel's, which has open
    // nodes, starts in the model's walk at its first land-water corner, the
    // island keeps its stored order.
    const auto walk = porContorno(mh), stored = porContorno(base);
    ASSERT_EQ(walk.size(), 2u);
    for (size_t c = 0; c < walk.size(); ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(std::multiset<int32_t>(walk[c].begin(), walk[c].end()),
                  std::multiset<int32_t>(stored[c].begin(), stored[c].end()));
        auto rodado = stored[c];
        const auto inicio = std::find(rodado.begin(), rodado.end(), walk[c].front());
        ASSERT_NE(inicio, rodado.end());
        std::rotate(rodado.begin(), inicio, rodado.end());
        EXPECT_EQ(walk[c], rodado);
    }
    EXPECT_EQ(walk[1], stored[1]);
}

TEST_F(HydroAdapter, ATransportModelReadsTheSameListsThroughIt)
{
    escreveCanalComIlha();
    open();
    const auto listas = [this](bool adaptador) {
        if (adaptador)
            InstalaHidroTransporteMH();
        else
            FabricaHidroLeitura::define({});
        auto m = constroi();
        EXPECT_EQ(m->codErro(), 0) << m->msgErro().toStdString();
        EXPECT_EQ(dynamic_cast<HydroModelAdapter*>(m->kelvra()) != nullptr, adaptador);
        const THidroTransporte& h = *m->kelvra();
        return std::make_tuple(h.NosPorContornoTerra(), h.NosComVazao(), h.NosFronteiraTerra().size(), m->fNosComVazao,
                               m->Malha().numNos);
    };
    const auto base = listas(false);
    const auto mh = listas(true);
    EXPECT_EQ(std::get<0>(mh), std::get<0>(base));
    EXPECT_EQ(std::get<1>(mh), std::get<1>(base));
    EXPECT_EQ(std::get<2>(mh), std::get<2>(base));
    // The discharge flags of the transport land positions.
    EXPECT_EQ(std::get<3>(mh), std::get<3>(base));
    EXPECT_EQ(std::count(std::get<3>(mh).begin(), std::get<3>(mh).end(), 1), 3);
    EXPECT_EQ(std::get<4>(mh), std::get<4>(base));
}

TEST_F(HydroAdapter, AHydrodynamicModelThatCannotBeBuiltStopsTheTransportModel)
{
    escreveTudo(0);
    // A closed contour of two land nodes cannot be a land boundary.
    exec(QStringLiteral("INSERT INTO CONTORNO (CONID,MALID,CONTIPOCONTORNO,CONTITULO) VALUES (2,1,'EX','Par')"));
    exec(QStringLiteral("INSERT INTO CONDICOESFRONTEIRA (MDHID,MALID,NONUMERO,CONID,CFRPOSICAO,CFRTIPOFRONTEIRA,"
                        "CFRTIPONO,CFRVAZAO,CFRANGNORMALXCALCABERTA,CFRANGNORMALXCALCTERRA) VALUES "
                        "(1,1,%1,2,1,'TE','0',0,0,90),(1,1,%2,2,2,'TE','0',0,0,90)")
             .arg(no(10, 2))
             .arg(no(11, 2)));
    escreveFronteiraMalha();
    open();
    InstalaHidroTransporteMH();
    auto m = constroi();
    EXPECT_EQ(m->codErro(), kSemHidroTransporte);
    const auto erro = std::find_if(window.received.begin(), window.received.end(),
                                   [](const auto& r) { return r.number == ModelMessage::Erro; });
    ASSERT_NE(erro, window.received.end());
    EXPECT_EQ(erro->status.msg, QStringLiteral("Verifique o contorno Par."));
    EXPECT_EQ(window.numbers().back(), ModelMessage::FimVerificacao);
}
