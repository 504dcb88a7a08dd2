// The 2DH-1D couplings of a stored channel with a recording 1D model behind
// the coupling interface: what is read of each attachment, the checks (the
// step rule, the node kinds, attachments that cannot carry a discharge),
// the alignment of the 1D times, and in a run on the fake engine the 1D
// models configured, started and stepped with their discharges in BV2.
#include "DatabaseError.h"
#include "FakeChannelRun.h"
#include "TAcopla1D.h"
#include "TFronteiraTerraMH.h"

#include <gtest/gtest.h>

#include <QDir>

#include <algorithm>

namespace hidrotest {
namespace {

// A 1D model that records what the 2DH model asks of it; section se1id sits
// at mesh position se1id - 10 and open-boundary position se1id - 11.
class Fake1D : public TModelo, public Coupled1DModel {
public:
    Fake1D(int32_t mh1id, double passo) : fId(mh1id)
    {
        DefineTempos(0.0, 1200.0, passo, 0, std::nullopt, std::nullopt);
        DefineResultados(1);
        fIntResultEspacial[0] = 600;
    }
    QString TipoModelo() const override { return QStringLiteral("MH 1D"); }
    void Executa() override {}

    TModelo& modelo() override { return *this; }
    int32_t id() const override { return fId; }
    int32_t PosicaoSecao(int32_t se1id) const override { return se1id - 10; }
    int32_t PosicaoFronteiraAberta(int32_t se1id) const override { return se1id - 11; }
    double IntResultEspacial() const override { return fIntResultEspacial[0]; }
    double IntResultTemporal() const override { return 300; }
    void Verifica(bool) override { ++verificacoes; }
    void AlteraTempos(double ti, double tf, double dt, double, double) override
    {
        ++alteracoes;
        DefineTempos(ti, tf, dt, 0, std::nullopt, std::nullopt);
    }
    void ConfiguraExecucao(bool continua, double tolConv, double, int32_t solver, int32_t ntermos,
                           int32_t modoInt) override
    {
        configuracao = {continua ? 1.0 : 0.0, tolConv, double(solver), double(ntermos), double(modoInt)};
    }
    void Inicializa() override { chamadas.push_back("Inicializa"); }
    void ExecutaUmPassoTempo(const TAcoplamento1D& acp, const std::vector<double>& GRHS) override
    {
        chamadas.push_back("Passo");
        nivel = GRHS[3 * static_cast<size_t>(acp.noCentral[0] - 1)];
        if (falhaNoPasso && static_cast<int>(chamadas.size()) > falhaNoPasso) {
            fmsgErro = QStringLiteral("falha 1D");
            setCodErro(7);
        }
    }
    const std::vector<double>& VAZFIL() const override { return vazao; }

    int32_t fId;
    int verificacoes = 0, alteracoes = 0, falhaNoPasso = 0;
    std::vector<double> configuracao;
    std::vector<std::string> chamadas;
    double nivel = -1;
    std::vector<double> vazao = std::vector<double>(4, 12.0);
};

// A 1D transport model with one initial concentration everywhere.
class Fake1DTransport : public TModelo, public Coupled1DTransport {
public:
    Fake1DTransport(double passo, double c) : concentracao(c)
    {
        DefineTempos(0.0, 1200.0, passo, 0, std::nullopt, std::nullopt);
    }
    QString TipoModelo() const override { return QStringLiteral("MQA 1D"); }
    void Executa() override {}
    TModelo& modelo() override { return *this; }
    int32_t id() const override { return 30; }
    void Verifica(bool) override {}
    void RecuperaCondicaoInicial(bool, double t) override { tempoInicio = t; }
    double ConcentracaoInicial(int32_t entrada) const override
    {
        entradas.push_back(entrada);
        return concentracao;
    }
    int32_t NumSecoes() const override { return 3; }
    double IntResultEspacial() const override { return 600; }
    double IntResultTemporal() const override { return 300; }
    void AlteraTempos(double, double, double, double, double) override { ++alteracoes; }

    double concentracao;
    double tempoInicio = -1;
    int alteracoes = 0;
    mutable std::vector<int32_t> entradas;
};

// The channel (4 x 1 elements of 500 m, steps of 300 s) with 1D model 20
// attached at node no(3, 0), the central node of the second bottom side.
class Coupling1DModel : public FakeChannelRun {
protected:
    void SetUp() override
    {
        FakeChannelRun::SetUp();
        canal();
        exec(
            QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHPASSOTEMPOSIMULACAO=300, MDHTEMPOFINALSIMULACAO=1200, "
                           "MDHINTTEMPORESULTESP=600, MDHINTTEMPORESULTTEMP=300"));
        exec(QStringLiteral("INSERT INTO MALHA1D (M1DID, ESTID) VALUES (10, 1)"));
        for (int s = 11; s <= 13; ++s)
            exec(QStringLiteral("INSERT INTO SECAO1D (SE1ID, M1DID, SE1NOME) VALUES (%1, 10, 'S%1')").arg(s));
        exec(QStringLiteral("INSERT INTO KELVRA1D (MH1ID, ESTID, M1DID) VALUES (20, 1, 10)"));
        liga(20, 12, no(3, 0));
        DefineFabricaCoupled1DModel([this](QObject*, int32_t mh1id, double, double) {
            auto m = std::make_unique<Fake1D>(mh1id, passo1D);
            criados.push_back(m.get());
            return m;
        });
    }
    void TearDown() override
    {
        verificado.reset();
        DefineFabricaCoupled1DModel({});
        FakeChannelRun::TearDown();
    }
    void liga(int mh1id, int se1id, int no)
    {
        exec(QStringLiteral("INSERT INTO ACOPLAMENTO1D (SE1ID, MALID, NOCENTRAL, MDHID, MH1ID) VALUES (%1,1,%2,1,%3)")
                 .arg(se1id)
                 .arg(no)
                 .arg(mh1id));
    }
    void tipoNo(int n, int tipo)
    {
        exec(QStringLiteral("UPDATE CONDICOESFRONTEIRA SET CFRTIPONO='%1' WHERE NONUMERO=%2").arg(tipo).arg(n));
    }
    static TAcopla1D& acoplamentos(HidroAberto& h) { return *h.acopla1d; }
    // Runs the model's checks (the model stays, with its 1D models); the
    // code they left.
    int verifica()
    {
        verificado.reset();
        verificado = constroi(false, true);
        return verificado->codErro();
    }
    std::unique_ptr<HidroAberto> verificado;

    double passo1D = 600;
    std::vector<Fake1D*> criados;
};

TEST_F(Coupling1DModel, AttachmentsAreReadWhereTheySit)
{
    const auto h = constroi();
    TAcopla1D& a = acoplamentos(*h);
    ASSERT_EQ(a.Getqtd(), 1);
    const TAcoplamento1D& c = a.ac[0];
    EXPECT_EQ(c.noCentral, std::vector<int32_t>({no(3, 0)}));
    EXPECT_EQ(c.secao, std::vector<int32_t>({2}));
    EXPECT_EQ(c.posSecaoFA, std::vector<int32_t>({1}));
    EXPECT_EQ(c.compLado, std::vector<double>({500}));
    EXPECT_EQ(c.posNoCentralFT, std::vector<int32_t>({h->fFT->BuscaPosicaoNo(no(3, 0))}));
    EXPECT_EQ(a.get_Acoplamento(20, 0), &c);
    EXPECT_EQ(a.get_Acoplamento(21, 0), nullptr);
}

// Two 1D models: the one with more attachments times sections comes first.
TEST_F(Coupling1DModel, LargerCouplingComesFirst)
{
    exec(QStringLiteral("INSERT INTO KELVRA1D (MH1ID, ESTID, M1DID) VALUES (21, 1, 10)"));
    liga(21, 11, no(5, 0));
    liga(21, 13, no(7, 0));
    const auto h = constroi();
    TAcopla1D& a = acoplamentos(*h);
    ASSERT_EQ(a.Getqtd(), 2);
    EXPECT_EQ(a.ac[0].pradun->id(), 21);
    EXPECT_EQ(a.ac[1].pradun->id(), 20);
}

struct CheckCase {
    const char* what;
    double passo1D;
    int tipoVizinho, tipoNo; // node kinds of no(2, 0) and no(3, 0)
    bool sim;                // the answer to a question
    int codigo;              // what the checks leave
};

TEST_F(Coupling1DModel, ChecksOfTheCouplings)
{
    const CheckCase casos[] = {
        {"600 s on 300 s passes", 600, 0, 0, false, 0},          {"450 s on 300 s stops", 450, 0, 0, false, 44},
        {"a neighbour of kind 1 asks", 600, 1, 0, false, 10000}, {"a neighbour of kind 1 accepted", 600, 1, 0, true, 0},
        {"the node of kind 5 asks", 600, 0, 5, false, 10000},
    };
    for (const CheckCase& c : casos) {
        passo1D = c.passo1D;
        tipoNo(no(2, 0), c.tipoVizinho);
        tipoNo(no(3, 0), c.tipoNo);
        window.answerYes = c.sim;
        window.received.clear();
        module.reset();
        EXPECT_EQ(verifica(), c.codigo) << c.what;
        if (c.codigo == 44) {
            const auto e = recebidas(1026);
            ASSERT_FALSE(e.empty());
            EXPECT_EQ(e.back().status.msg, QStringLiteral("O passo de tempo do Modelo Hidrodinâmico 1D deve ser  "
                                                          "múltiplo do passo de tempo do Modelo Hidrodinâmico."));
        }
        EXPECT_EQ(recebidas(1035).empty(), c.tipoVizinho == 0 && c.tipoNo == 0) << c.what;
    }
}

// An attachment at a corner node has no side to spread its discharge over:
// the checks refuse it, naming the node.
TEST_F(Coupling1DModel, AttachmentWithoutASideIsRefused)
{
    exec(QStringLiteral("DELETE FROM ACOPLAMENTO1D"));
    liga(20, 12, no(4, 0));
    EXPECT_EQ(verifica(), 44);
    const auto e = recebidas(1026);
    ASSERT_FALSE(e.empty());
    EXPECT_EQ(e.back().status.msg, QStringLiteral("O nó %1, acoplado a uma seção de um modelo 1D, não é nó central de "
                                                  "um lado de elemento.")
                                       .arg(no(4, 0)));
}

// The 1D model takes the 2DH times when they differ, and only then.
TEST_F(Coupling1DModel, TimesAreAlignedOnlyWhenTheyDiffer)
{
    passo1D = 600;
    EXPECT_EQ(verifica(), 0);
    ASSERT_EQ(criados.size(), 1u);
    EXPECT_EQ(criados[0]->alteracoes, 1) << "the 1D model steps 600 s, the 2DH model 300 s";
    EXPECT_EQ(criados[0]->passoTempoModelo(), 300);
    passo1D = 300;
    verificado.reset();
    module.reset();
    criados.clear();
    EXPECT_EQ(verifica(), 0);
    ASSERT_EQ(criados.size(), 1u);
    EXPECT_EQ(criados[0]->alteracoes, 0);
}

struct TransportCase {
    const char* what;
    double passo, c2D;
    bool pergunta;
    int codigo;
};

// The 1D transport model's initial salinity (1.0) against the 2DH model's at
// the attachment, its step against the water-quality model's (300 s).
TEST_F(Coupling1DModel, CoupledTransportChecks)
{
    const TransportCase casos[] = {
        {"1.0 against 1.2 asks", 600, 1.2, true, 10000},
        {"1.0 against 1.09 passes", 600, 1.09, false, 0},
        {"450 s against 300 s stops", 450, 1.09, false, 44},
    };
    for (const TransportCase& c : casos) {
        const auto h = constroi();
        Fake1DTransport t(c.passo, 1.0);
        TAcopla1D& a = acoplamentos(*h);
        a.ac[0].modTransp1D = &t;
        EXPECT_EQ(a.get_Acoplamento(20, 30), &a.ac[0]);
        EXPECT_EQ(a.get_Acoplamento(0, 30), &a.ac[0]) << "0 matches any 1D hydrodynamic model";
        EXPECT_EQ(a.get_Acoplamento(20, 31), nullptr);
        modeltest::FakeModel mqa(&window);
        mqa.DefineTempos(0.0, 1200.0, 300.0, 0, 3600.0, std::nullopt);
        // Salinity (index 0) at position 2 of the arrays: the second block.
        std::vector<double> C1(2 * static_cast<size_t>(numNos()), 0.0);
        C1[static_cast<size_t>(numNos() + no(3, 0) - 1)] = c.c2D;
        const QualidadeAcoplada q{mqa, true, {0}, {2}, C1, numNos(), {600, 300}};
        window.received.clear();
        try {
            a.VerificaTransporte1D(q, true);
        } catch (const corvane::EAbort&) {
        }
        EXPECT_EQ(mqa.codErro(), c.codigo) << c.what;
        EXPECT_EQ(recebidas(1035).size(), c.pergunta ? 1u : 0u) << c.what;
        EXPECT_EQ(t.tempoInicio, 3600) << c.what << ": the simulation's start, not a tick count";
        EXPECT_EQ(t.entradas, std::vector<int32_t>({2 + 1 * 3})) << c.what << ": section 2 of substance position 1";
        module.reset();
    }
}

// A run: the 1D model configured and started before the first step, then
// stepped after every 2DH step with the level of its node; its discharge
// reaches the engine as 1.5 Q / L at the node, or Q / L over three nodes of
// kind 6.
TEST_F(Coupling1DModel, RunStepsThe1DModelAndTakesItsDischarge)
{
    for (bool tres : {false, true}) {
        if (tres)
            for (int i : {2, 3, 4})
                tipoNo(no(i, 0), 6);
        module.reset();
        criados.clear();
        fake.passomh.clear();
        auto h = constroi(true, false);
        ASSERT_EQ(h->codErro(), 0) << h->msgErro().toStdString();
        h->ConfiguraExecucao(false, ParametrosSolverDireto());
        const int32_t p = h->fFT->BuscaPosicaoNo(no(3, 0));
        std::vector<std::vector<double>> bv2;
        fake.aoPassomh = [&](const KelvraPassomhArgs& a) {
            bv2.push_back({a.BV2[p - 1], a.BV2[p], a.BV2[p + 1]});
            for (int j = 0; j < a.NEQ; j += 3)
                a.GRHS[j] = 0.001 * a.Tempo;
        };
        setModelEngines(&fake.tables);
        h->Executa();
        setModelEngines(&engines);
        ASSERT_EQ(criados.size(), 1u);
        const Fake1D& m = *criados[0];
        EXPECT_EQ(m.configuracao, std::vector<double>({0, 1e-10, 1, 30, 0}));
        ASSERT_EQ(m.chamadas.size(), 5u);
        EXPECT_EQ(m.chamadas[0], "Inicializa");
        EXPECT_NEAR(m.nivel, 1.2, 1e-12) << "the level of the last step at the node";
        ASSERT_EQ(bv2.size(), 4u);
        const double q = tres ? 12.0 / 500 : 1.5 * 12.0 / 500;
        for (const auto& v : bv2) {
            EXPECT_DOUBLE_EQ(v[1], q);
            EXPECT_EQ(v[0] == q, tres);
            EXPECT_EQ(v[2] == q, tres);
        }
        EXPECT_EQ(window.numbers().back(), 1025);
    }
}

// A 1D step that fails ends the 2DH run: the log line, 1027, 1025.
TEST_F(Coupling1DModel, Failed1DStepEndsTheRun)
{
    auto h = constroi(true, false);
    h->ConfiguraExecucao(false, ParametrosSolverDireto());
    criados.at(0)->falhaNoPasso = 2;
    window.received.clear();
    setModelEngines(&fake.tables);
    h->Executa();
    setModelEngines(&engines);
    EXPECT_EQ(fake.passomh.size(), 2u);
    const std::vector<int> n = window.numbers();
    ASSERT_GE(n.size(), 2u);
    EXPECT_EQ(std::vector<int>(n.end() - 2, n.end()), std::vector<int>({1027, 1025}));
}

} // namespace
} // namespace hidrotest
