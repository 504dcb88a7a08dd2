// The hydrodynamic model a transport model run alone reads through THidro:
// on a stored model it gives the lists the base-reading model gives (land
// nodes per contour, discharge nodes, coupled models, times), its land nodes
// in the model's walk order, and a hydrodynamic model that cannot be built
// stops the transport model with a code and the reason.
#include "ChannelFixture.h"
#include "HydroModelAdapter.h"
#include "ModelTestSupport.h"
#include "Modelo1DAcoplado.h"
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
        FabricaTransporte1D::define({});
        DefineFabricaCoupled1DModel({});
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

// A 1D hydrodynamic model as the hydrodynamic model couples it: section
// SE1ID k sits at position k - 50 of its mesh.
class Modelo1D : public TModelo, public Coupled1DModel {
public:
    QString TipoModelo() const override { return QStringLiteral("MH 1D"); }
    void Executa() override {}
    TModelo& modelo() override { return *this; }
    int32_t id() const override { return 5; }
    int32_t PosicaoSecao(int32_t se1id) const override { return se1id - 50; }
    int32_t PosicaoFronteiraAberta(int32_t) const override { return 0; }
    double IntResultEspacial() const override { return 0; }
    double IntResultTemporal() const override { return 0; }
    void Verifica(bool) override {}
    void AlteraTempos(double, double, double, double, double) override {}
    void ConfiguraExecucao(bool, double, double, int32_t, int32_t, int32_t) override {}
    void Inicializa() override {}
    void ExecutaUmPassoTempo(const TAcoplamento1D&, const std::vector<double>&) override {}
    const std::vector<double>& VAZFIL() const override { return vazao; }
    std::vector<double> vazao = std::vector<double>(4, 0.0);
};

// A 1D transport model that counts its steps.
class Transporte1D : public TModTransporte1DVista {
public:
    void ConfiguraExecucao(bool, double, double, int, int) override {}
    void Inicializa(TAcoplamentoTransporte1D&, const std::vector<double>&, int) override {}
    void ExecutaUmPassoTempo(TAcoplamentoTransporte1D&, const std::vector<double>&, int) override { ++passos; }
    void AlteraTempos(double, double, double, double, double) override {}
    int codErro() const override { return 0; }
    bool executando() const override { return true; }
    const std::vector<double>& fCC0() const override { return cc; }
    double TempoInicialModelo() const override { return 0; }
    double TempoFinalModelo() const override { return 0; }
    double passoTempoModelo() const override { return 0; }
    double intResultEspacial() const override { return 0; }
    double intResultTemporal() const override { return 0; }
    int passos = 0;
    std::vector<double> cc = std::vector<double>(4, 0.0);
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

// A model stored without its hydrodynamic run stops at its first check, on
// the run's control, and a verification asked of it after that build checks
// nothing more (it has no mesh).
TEST_F(HydroAdapter, AModelWithoutItsRunIsRefusedAtTheFirstCheck)
{
    escreveTudo(0);
    exec(QStringLiteral("UPDATE MODELOTRANSPORTE2DH SET MDHID=NULL"));
    open();
    InstalaHidroTransporteMH();
    auto m = constroi();
    EXPECT_EQ(m->codErro(), 1);
    const auto* erro = window.first(ModelMessage::Erro);
    ASSERT_NE(erro, nullptr);
    EXPECT_EQ(erro->status.msg, QStringLiteral("O modelo hidrodinâmico é de preenchimento obrigatório."));
    EXPECT_EQ(erro->lParam, 1);
    window.received.clear();
    m->Verifica(false);
    EXPECT_EQ(m->codErro(), 1);
    EXPECT_EQ(window.count(ModelMessage::Erro), 0);
    ASSERT_FALSE(window.received.empty());
    EXPECT_EQ(window.numbers().back(), ModelMessage::FimVerificacao);
    EXPECT_EQ(window.received.back().lParam, 1) << "the verification ends with an error";
}

// Both views of a stored hydrodynamic model give its 1D couplings: the
// central nodes, their places in the view's land list and the sections
// (placed by the built 1D model, or by SE1ID for the base-reading view);
// a transport model coupled to that 1D model builds its 1D transport model
// on the coupling and steps it with its own steps.
TEST_F(HydroAdapter, BothViewsGiveTheOneDCouplingsAndTheTransportModelStepsItsOneDModel)
{
    escreveCanalComIlha();
    const int32_t a = no(3, 0), b = no(4, 0);
    exec(QStringLiteral("INSERT INTO MALHA1D (M1DID, ESTID) VALUES (7, 1)"));
    exec(QStringLiteral("INSERT INTO KELVRA1D (MH1ID, ESTID, M1DID) VALUES (5, 1, 7)"));
    exec(QStringLiteral("INSERT INTO SECAO1D (SE1ID, M1DID, SE1NOME) VALUES (51, 7, 'A'), (52, 7, 'B')"));
    exec(QStringLiteral("INSERT INTO ACOPLAMENTO1D (SE1ID, MALID, NOCENTRAL, MDHID, MH1ID) VALUES (51, 1, %1, 1, 5), "
                        "(52, 1, %2, 1, 5)")
             .arg(a)
             .arg(b));
    open();
    Modelo1D* construido = nullptr;
    DefineFabricaCoupled1DModel([&construido](QObject*, int32_t, double, double) {
        auto m = std::make_unique<Modelo1D>();
        construido = m.get();
        return m;
    });
    const auto lugar = [](const THidroTransporte& h, int32_t n) {
        const auto& l = h.NosFronteiraTerra();
        return static_cast<int32_t>(std::find(l.begin(), l.end(), n) - l.begin());
    };
    HydroModelAdapter mh(1);
    THidroLeitura base(1);
    for (THidroTransporte* h : {static_cast<THidroTransporte*>(&mh), static_cast<THidroTransporte*>(&base)}) {
        const bool adaptador = h == &mh;
        SCOPED_TRACE(adaptador);
        const std::vector<TAcoplamentoTransporte1D*> v = h->acopla1d();
        ASSERT_EQ(v.size(), 1u);
        const TAcoplamentoTransporte1D& c = *v[0];
        EXPECT_EQ(c.mh1id, 5);
        EXPECT_EQ(c.mt1id, 0);
        ASSERT_EQ(c.noCentral.size(), 2u);
        const bool ab = c.noCentral[0] == a;
        EXPECT_EQ(std::set<int32_t>(c.noCentral.begin(), c.noCentral.end()), (std::set<int32_t>{a, b}));
        EXPECT_EQ(c.posNoCentralFT, (std::vector<int32_t>{lugar(*h, c.noCentral[0]), lugar(*h, c.noCentral[1])}));
        EXPECT_GE(c.posNoCentralFT[0], 0);
        if (adaptador) {
            EXPECT_EQ(c.hidro1D, construido);
            EXPECT_EQ(c.secao, ab ? (std::vector<int32_t>{1, 2}) : (std::vector<int32_t>{2, 1}));
        } else {
            EXPECT_EQ(c.hidro1D, nullptr);
            EXPECT_EQ(c.se1id, ab ? (std::vector<int32_t>{51, 52}) : (std::vector<int32_t>{52, 51}));
        }
    }

    // The transport model's row couples 1D transport model 6 to 1D model 5.
    exec(QStringLiteral("INSERT INTO ACOPLAMENTOMT1D (MT2ID,AHTID,MH1ID,MT1ID) VALUES (1,1,5,6)"));
    open();
    std::vector<TCriaTransporte1D> pedidos;
    Transporte1D* t1d = nullptr;
    FabricaTransporte1D::define([&](const TCriaTransporte1D& c) {
        pedidos.push_back(c);
        auto m = std::make_unique<Transporte1D>();
        t1d = m.get();
        return m;
    });
    InstalaHidroTransporteMH();
    exec(QStringLiteral("UPDATE MODELOTRANSPORTE2DH SET MT2TEMPOFINALSIMULACAOTRANSP=120 WHERE MT2ID=1"));
    open();
    auto m = constroi();
    ASSERT_EQ(m->codErro(), 0) << m->msgErro().toStdString();
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].mt1id, 6);
    ASSERT_NE(pedidos[0].acoplamento, nullptr);
    EXPECT_EQ(pedidos[0].acoplamento->mt1id, 6);
    EXPECT_NE(pedidos[0].acoplamento->hidro1D, nullptr);
    m->ConfiguraExecucao(false, 1e-8, 1e-8, 0, 10, 0);
    m->Executa();
    ASSERT_NE(t1d, nullptr);
    EXPECT_EQ(t1d->passos, static_cast<int>(brisol.adtm.size()));
    EXPECT_GT(t1d->passos, 0);
}
