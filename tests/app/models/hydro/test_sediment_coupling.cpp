// The sediment models a hydrodynamic run carries, with recording models
// behind the coupling interfaces and the fake hydrodynamic engine: the
// depths the engine gets (the mesh depth plus the bed change of the formula
// the model asked for and of the cohesive bed), the sediment steps when the
// clocks agree, the calls at the start and the end, the checks of the
// coupled models, and the ways a run or a building ends on a sediment model.
#include "Estacoes.h"
#include "FakeChannelRun.h"
#include "SedimentoAcoplado.h"
#include "TMalha.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace hidrotest {
namespace {

double milissegundos(double t)
{
    return std::nearbyint(t * 1000) / 1000;
}

const QString kSqlEstacoes = QStringLiteral(
    "SELECT ESTNUMERO,ESTNOME,ESTElEMENTO,NONUMERO,ESTCOORDENADAX,ESTCOORDENADAY FROM ESTACAO WHERE MDHID=1 ORDER BY "
    "ESTNUMERO");

// What the runs record of the solver settings handed to a coupled model.
struct Configuracao {
    bool continua;
    double tolConv, tolPerm;
    int solver, ntermos, modoInt;
};

// A coupled model's times, step and first result interval (600 s); a code
// other than 0 is a model that failed its building.
class FakeAcoplado : public TModelo {
public:
    FakeAcoplado(QString tipo, QObject* janela, double inicio, double fim, double passo, int codigo)
        : fTipo(std::move(tipo))
    {
        setWindow(janela);
        DefineTempos(inicio, fim, passo, 0, std::nullopt, std::nullopt);
        DefineResultados(1);
        fIntResultEspacial[0] = 600;
        if (codigo != 0) {
            fmsgErro = fTipo + QStringLiteral(": inválido");
            setCodErro(codigo);
        }
    }
    QString TipoModelo() const override { return fTipo; }
    void Executa() override {}

private:
    QString fTipo;
};

// Kind-1 bed of two formulas (codes 1 and 3): formula 1's block starts at
// 0.5 m and gains 0.5 m a step, formula 3's starts at 0.1 m and gains 0.01 m.
class FakeSedimento : public FakeAcoplado, public CoupledSedimentModel {
public:
    FakeSedimento(QObject* janela, int numNos, double inicio, double fim, double passo, int codigo)
        : FakeAcoplado(QStringLiteral("MSnC"), janela, inicio, fim, passo, codigo), nn(numNos)
    {
        estacoes = std::make_unique<TEstacoes>(kSqlEstacoes, 0);
    }
    void ConfiguraExecucao(bool Continua, double tolConv, double tolPerm, int ISOLVER, int ntermos, int NTMinimo,
                           int modoInt, int modoSolucao) override
    {
        configuracoes.push_back({Continua, tolConv, tolPerm, ISOLVER, ntermos + NTMinimo + modoSolucao, modoInt});
        TModelo::ConfiguraExecucao(Continua, tolConv, tolPerm, ISOLVER, ntermos, NTMinimo, modoInt, modoSolucao);
    }

    TModelo& modelo() override { return *this; }
    double IntResultEspacial() const override { return fIntResultEspacial[0]; }
    const std::vector<int32_t>& Formulas() const override { return formulas; }
    const TEstacoes* Estacoes() const override { return estacoes.get(); }
    void Verifica(bool iraExecutar) override
    {
        verificacoes.push_back(iraExecutar);
        TestaCondicao(codigoVerificacao != 0, 0, codigoVerificacao, QStringLiteral("MSnC: verificação"), 1050, mbYes);
    }
    void Inicializa() override
    {
        ++inicializacoes;
        hcorr.assign(2 * static_cast<size_t>(nn), 0.1);
        std::fill(hcorr.begin(), hcorr.begin() + nn, 0.5);
        fpassoTempoExec = passoTempoModelo();
        fTempo = milissegundos(fTempoInicialSimulacao + fpassoTempoExec);
    }
    void AbsorveCampoVelocidade(const THidroVista& kelvra) override { absorcoes.push_back(kelvra.fH()[0]); }
    void ExecutaUmPassoTempo(int32_t, double, const std::vector<double>& UBM, const std::vector<double>&,
                             const std::vector<double>& tp, const std::vector<int16_t>& arrebentou) override
    {
        passos.push_back(fTempo);
        if (lanca)
            throw std::runtime_error("falha no passo de sedimentos");
        EXPECT_EQ(UBM.size(), static_cast<size_t>(nn));
        EXPECT_EQ(tp.size(), static_cast<size_t>(nn));
        EXPECT_EQ(arrebentou.size(), static_cast<size_t>(nn));
        for (int i = 0; i < nn; ++i) {
            hcorr[i] += 0.5;
            hcorr[nn + i] += 0.01;
        }
        fTempo = milissegundos(fTempo + fpassoTempoExec);
    }
    void Finaliza() override { ++finalizacoes; }
    void AlteraTempoFinal(double t) override
    {
        temposFinais.push_back(t);
        fTempoFinalModelo = t;
    }
    const std::vector<double>& fHCORR() const override { return hcorr; }

    int nn;
    std::vector<int32_t> formulas{1, 3};
    std::unique_ptr<TEstacoes> estacoes;
    int codigoVerificacao = 0;
    bool lanca = false;
    int inicializacoes = 0, finalizacoes = 0;
    std::vector<Configuracao> configuracoes;
    std::vector<bool> verificacoes;
    std::vector<double> passos, absorcoes, temposFinais, hcorr;
};

// A cohesive bed that starts 2 mm low and erodes 1 mm a step.
class FakeCoesivo : public FakeAcoplado, public CoupledCohesiveSedimentModel {
public:
    FakeCoesivo(QObject* janela, int numNos, double inicio, double fim, double passo, int codigo)
        : FakeAcoplado(QStringLiteral("MSC"), janela, inicio, fim, passo, codigo), nn(numNos)
    {
    }

    TModelo& modelo() override { return *this; }
    double IntResultEspacial() const override { return fIntResultEspacial[0]; }
    void Verifica(bool iraExecutar) override
    {
        verificacoes.push_back(iraExecutar);
        TestaCondicao(codigoVerificacao != 0, 0, codigoVerificacao, QStringLiteral("MSC: verificação"), 1026, mbYes);
    }
    void ConfiguraExecucao(bool continua, double tolConv, double tolPerm, int32_t solver, int32_t ntermos,
                           int32_t modoInt) override
    {
        configuracoes.push_back({continua, tolConv, tolPerm, solver, ntermos, modoInt});
    }
    void Inicializa() override
    {
        ++inicializacoes;
        hcorr.assign(static_cast<size_t>(nn), 0.002);
        fpassoTempoExec = passoTempoModelo();
        fTempo = milissegundos(fTempoInicialSimulacao + fpassoTempoExec);
        Setexecutando(true);
    }
    void ExecutaUmPassoTempo(bool& executando, int32_t, const std::vector<double>&, const std::vector<double>&,
                             const std::vector<double>& H) override
    {
        passos.push_back(fTempo);
        profundidades.push_back(H[0]);
        if (paraNoPasso == static_cast<int>(passos.size()))
            executando = false;
        if (falhaNoPasso == static_cast<int>(passos.size())) {
            setCodErro(7);
            fmsgErro = QStringLiteral("Erro no pré-condicionador.");
            Setexecutando(false);
            return;
        }
        for (double& d : hcorr)
            d += 0.001;
        fTempo = milissegundos(fTempo + fpassoTempoExec);
    }
    void Finaliza() override { ++finalizacoes; }
    void AlteraTempoInicialeFinal(double t0, double t1) override
    {
        tempos.push_back({t0, t1});
        fTempoInicialModelo = t0;
        fTempoFinalModelo = t1;
    }
    const std::vector<double>& fHCORR() const override { return hcorr; }

    int nn;
    int codigoVerificacao = 0;
    int paraNoPasso = 0, falhaNoPasso = 0;
    int inicializacoes = 0, finalizacoes = 0;
    std::vector<Configuracao> configuracoes;
    std::vector<bool> verificacoes;
    std::vector<double> passos, profundidades, hcorr;
    std::vector<std::pair<double, double>> tempos;
};

// What a builder was given.
struct ArgumentosSedimento {
    int32_t id = 0;
    bool iraExecutar = false, fazVerificacao = false;
    double inicio = 0, fim = 0, dtc = -1;
    int32_t formula = 0;
    int32_t numNos = 0;
};

// The channel (4 x 1 elements, steps of 60 s up to 1200 s) with a
// non-cohesive model of step 120 s asking for formula 3, and a cohesive
// model of step 180 s.
class SedimentCoupling : public FakeChannelRun {
protected:
    void SetUp() override
    {
        FakeChannelRun::SetUp();
        canal();
        estacaoModelo(1, no(2, 1));
        exec(
            QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHTEMPOFINALSIMULACAO=1200, MDHINTTEMPORESULTESP=600, "
                           "MDHINTTEMPORESULTTEMP=300, MDHCOMTOLVIK='1', MSDID=4, MDHFORMULATOLVIK=3, "
                           "MDHMT2ID_MSEDCOESIVO=5"));
        DefineFabricaCoupledSedimentModel([this](QObject* janela, THidro&, const TMalha& malha, int32_t msdid,
                                                 bool iraExecutar, double inicio, double fim, double dtc,
                                                 bool fazVerificacao, int32_t formula) {
            argsMS = {msdid, iraExecutar, fazVerificacao, inicio, fim, dtc, formula, malha.numNos};
            auto m = std::make_unique<FakeSedimento>(janela, malha.numNos, 0, fimMS.value_or(fim), passoMS, codigoMS);
            ms = m.get();
            if (preparaMS)
                preparaMS(*m);
            return m;
        });
        DefineFabricaCoupledCohesiveSedimentModel([this](QObject* janela, THidro& kelvra, int32_t mt2id,
                                                         bool iraExecutar, bool fazVerificacao, double inicio,
                                                         double fim) {
            argsMSC = {mt2id, iraExecutar, fazVerificacao, inicio, fim, 0, 0, kelvra.mal().numNos};
            auto m = std::make_unique<FakeCoesivo>(janela, kelvra.mal().numNos, inicioMSC, fim, passoMSC, codigoMSC);
            msc = m.get();
            if (preparaMSC)
                preparaMSC(*m);
            return m;
        });
        fake.aoPassomh = [this](const KelvraPassomhArgs& a) {
            H.push_back(a.H[0]);
            HANT.push_back(a.HANT[0]);
            RDTSED.push_back(a.RDTSED);
        };
    }
    void TearDown() override
    {
        DefineFabricaCoupledSedimentModel({});
        DefineFabricaCoupledCohesiveSedimentModel({});
        FakeChannelRun::TearDown();
    }
    std::unique_ptr<HidroAberto> executa()
    {
        return executaNoFake([](HidroAberto& h) {
            TParamExecucaoMH p = ParametrosSolverDireto();
            p.TolConvergenciaMSC = 1e-7;
            p.TolPermanenciaMSC = 1e-9;
            p.ntermosMSC = 12;
            p.ModoIntegracaoMSC = 1;
            h.ConfiguraExecucao(false, p);
        });
    }
    std::vector<int> ultimas(size_t n) const
    {
        const std::vector<int> v = window.numbers();
        return std::vector<int>(v.end() - static_cast<std::ptrdiff_t>(std::min(n, v.size())), v.end());
    }
    void semCoesivo() { exec(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHMT2ID_MSEDCOESIVO=0")); }

    double passoMS = 120, passoMSC = 180, inicioMSC = 0;
    std::optional<double> fimMS;
    int codigoMS = 0, codigoMSC = 0;
    std::function<void(FakeSedimento&)> preparaMS;
    std::function<void(FakeCoesivo&)> preparaMSC;
    FakeSedimento* ms = nullptr;
    FakeCoesivo* msc = nullptr;
    ArgumentosSedimento argsMS, argsMSC;
    std::vector<double> H, HANT, RDTSED;
};

// Each engine step sees the mesh depth (10 m) plus formula 3's bed change
// and the cohesive bed change as they stood after the last sediment steps,
// and, as the depth before, the depth of the step before.
TEST_F(SedimentCoupling, EngineDepthsFollowTheBedOfTheChosenFormulaAndTheCohesiveBed)
{
    const auto h = executa();
    ASSERT_EQ(H.size(), 20u);
    for (size_t k = 1; k <= H.size(); ++k) {
        const double ns = static_cast<double>((k - 1) / 2), nc = static_cast<double>((k - 1) / 3);
        const double esperado = 10 + 0.1 + 0.01 * ns + 0.002 + 0.001 * nc;
        EXPECT_NEAR(H[k - 1], esperado, 1e-12) << "step to " << 60 * k << " s";
        EXPECT_DOUBLE_EQ(HANT[k - 1], H[k >= 2 ? k - 2 : 0]) << "step to " << 60 * k << " s";
        EXPECT_DOUBLE_EQ(RDTSED[k - 1], 0.5);
    }
    std::vector<double> ns, nc;
    for (double t = 120; t <= 1200; t += 120)
        ns.push_back(t);
    for (double t = 180; t <= 1200; t += 180)
        nc.push_back(t);
    EXPECT_EQ(ms->passos, ns);
    EXPECT_EQ(msc->passos, nc);
    EXPECT_EQ(ms->absorcoes.size(), ns.size()) << "the field goes to the model before each of its steps";
    EXPECT_EQ(window.numbers().back(), 1025);
}

// The calls of a run: the non-cohesive model configured with nothing at
// its building, the cohesive one with its own settings at the start; each
// started and finished once; the progress of the sediment models.
TEST_F(SedimentCoupling, RunStartsConfiguresReportsAndFinishesTheSedimentModels)
{
    const auto h = executa();
    ASSERT_EQ(ms->configuracoes.size(), 1u);
    const Configuracao& c = ms->configuracoes[0];
    EXPECT_FALSE(c.continua);
    EXPECT_EQ(c.tolConv, 0.0);
    EXPECT_EQ(c.tolPerm, 0.0);
    EXPECT_EQ(c.solver + c.ntermos + c.modoInt, 0);
    ASSERT_EQ(msc->configuracoes.size(), 1u);
    const Configuracao& d = msc->configuracoes[0];
    EXPECT_EQ(d.tolConv, 1e-7);
    EXPECT_EQ(d.tolPerm, 1e-9);
    EXPECT_EQ(d.solver, 1);
    EXPECT_EQ(d.ntermos, 12);
    EXPECT_EQ(d.modoInt, 1);
    EXPECT_EQ(ms->inicializacoes, 1);
    EXPECT_EQ(msc->inicializacoes, 1);
    EXPECT_EQ(ms->finalizacoes, 1);
    EXPECT_EQ(msc->finalizacoes, 1);

    EXPECT_EQ(argsMS.id, 4);
    EXPECT_TRUE(argsMS.iraExecutar);
    EXPECT_EQ(argsMS.formula, -1);
    EXPECT_EQ(argsMS.dtc, 0.0);
    EXPECT_EQ(argsMS.numNos, numNos());
    EXPECT_EQ(argsMSC.id, 5);
    EXPECT_DOUBLE_EQ(argsMSC.fim, 1200);

    const auto progresso = recebidas(1039);
    ASSERT_FALSE(progresso.empty());
    EXPECT_EQ(progresso[0].status.msg, QStringLiteral("Executando o Modelo Sedimento"));
    const auto execucao = recebidas(1033);
    ASSERT_FALSE(execucao.empty());
    EXPECT_EQ(execucao[0].status.msg, QStringLiteral("Executando MH+MSnC+MSC"));
}

// Coupled models whose times differ take the hydrodynamic model's: the
// non-cohesive one its final time, the cohesive one both.
TEST_F(SedimentCoupling, CoupledModelsTakeTheRunsTimes)
{
    fimMS = 3600;
    inicioMSC = 60;
    const auto h = executa();
    EXPECT_EQ(ms->temposFinais, std::vector<double>({1200}));
    ASSERT_EQ(msc->tempos.size(), 1u);
    EXPECT_EQ(msc->tempos[0], std::make_pair(0.0, 1200.0));
}

// A sediment step that raises ends the run with 1027 and 1025; one whose
// cohesive 1D coupling stops ends it at once as a stop; one that fails in
// its own engine ends it with its code.
TEST_F(SedimentCoupling, SedimentStepsThatStopOrFailEndTheRun)
{
    struct Caso {
        const char* oque;
        std::function<void()> prepara;
        size_t passos;
        std::vector<int> fim;
        int codigo;
    };
    const Caso casos[] = {
        {"exception", [this] { preparaMS = [](FakeSedimento& m) { m.lanca = true; }; }, 2, {1027, 1025}, 0},
        {"1D coupling stops", [this] { preparaMSC = [](FakeCoesivo& m) { m.paraNoPasso = 2; }; }, 6, {1033, 1025}, 0},
        {"engine error", [this] { preparaMSC = [](FakeCoesivo& m) { m.falhaNoPasso = 1; }; }, 3, {1027, 1025}, 7},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.oque);
        preparaMS = {};
        preparaMSC = {};
        fake.passomh.clear();
        module.reset();
        c.prepara();
        const auto h = executa();
        EXPECT_EQ(fake.passomh.size(), c.passos);
        const std::vector<int> fim = ultimas(c.fim.size());
        EXPECT_EQ(fim.back(), 1025);
        if (c.fim.front() == 1027) {
            EXPECT_EQ(fim, c.fim);
        } else {
            EXPECT_EQ(recebidas(1027).size(), 0u);
        }
        if (c.codigo != 0) {
            EXPECT_EQ(h->codErro(), c.codigo);
        }
        EXPECT_EQ(ms->finalizacoes, 1);
        EXPECT_EQ(msc->finalizacoes, 1);
    }
}

// Checks 42 to 47 on a verification: each failure with its code and text;
// a failed own check of a coupled model is this model's failure, 4000 plus
// its code.
TEST_F(SedimentCoupling, VerificationChecksTheCoupledSedimentModels)
{
    struct Caso {
        const char* oque;
        std::function<void()> prepara;
        int codigo;
        int mensagem; // the message that carries the text
        const char* texto;
    };
    const Caso casos[] = {
        {"both models sound", [] {}, 0, 0, ""},
        {"non-cohesive step", [this] { passoMS = 90; }, 44, 1026,
         "O passo de tempo do Modelo Sedimento Não Coesivo deve ser  múltiplo do passo de tempo do Modelo "
         "Hidrodinâmico."},
        {"formula not computed", [this] { preparaMS = [](FakeSedimento& m) {
                                              m.formulas = {1, 2};
                                          }; }, 47, 1026,
         "A fórmulação do modelo de sedimentos escolhida não esta sendo calculada no modelo de sedimentos "
         "selecionado."},
        {"other stations", [this] { preparaMS = [](FakeSedimento& m) { m.estacoes->elemento[0] += 1; }; }, 48, 1026,
         "Os Modelos Hidrodinâmico e de sedimento devem ter as mesmas estações."},
        {"non-cohesive own check", [this] { preparaMS = [](FakeSedimento& m) { m.codigoVerificacao = 12; }; }, 4012,
         1050, "MSnC: verificação"},
        {"cohesive step", [this] { passoMSC = 90; }, 44, 1026,
         "O passo de tempo do Modelo Sedimento Coesivo deve ser  múltiplo do passo de tempo do Modelo "
         "Hidrodinâmico."},
        {"cohesive own check", [this] { preparaMSC = [](FakeCoesivo& m) { m.codigoVerificacao = 30; }; }, 4030, 1026,
         "MSC: verificação"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.oque);
        passoMS = 120;
        passoMSC = 180;
        preparaMS = {};
        preparaMSC = {};
        module.reset();
        window.received.clear();
        c.prepara();
        const auto h = constroi(false, true);
        EXPECT_EQ(h->codErro(), c.codigo);
        EXPECT_EQ(window.numbers().back(), 1034);
        EXPECT_EQ(ms->verificacoes, std::vector<bool>({false})) << "checked once, no run to follow";
        if (c.codigo == 0) {
            EXPECT_EQ(msc->verificacoes, std::vector<bool>({false}));
            continue;
        }
        const auto e = recebidas(c.mensagem);
        ASSERT_FALSE(e.empty());
        EXPECT_EQ(e.back().status.msg, QString::fromUtf8(c.texto));
    }
}

// A continued run from 150 s takes the non-cohesive initial state from its
// results at 0 s: the user is asked, and a refusal stops the verification.
TEST_F(SedimentCoupling, ContinuedRunAsksWhereTheSedimentStateComesFrom)
{
    semCoesivo();
    open();
    TCriaMH a = argumentos(false, true);
    a.Continua = true;
    a.TIMINIC = 150;
    const auto h = std::make_unique<HidroAberto>(a);
    EXPECT_EQ(h->codErro(), 10000);
    const auto q = recebidas(1035);
    ASSERT_FALSE(q.empty());
    EXPECT_EQ(q.back().status.msg,
              QStringLiteral("As condicões iniciais do Modelo Sedimento Não Coesivo serão obtidas  do tempo 0 s. "
                             "Continua? Caso contrário recomenda-se recomeçar deste tempo."));
}

// A sediment model that cannot be built stops the building with 4000 plus
// its code; without a builder, a model to be verified stops with 51.
TEST_F(SedimentCoupling, SedimentModelThatCannotBeBuiltStopsTheBuilding)
{
    const std::pair<int, int> casos[] = {{9, 0}, {0, 11}};
    for (const auto& [codigoNaoCoesivo, codigoCoesivo] : casos) {
        codigoMS = codigoNaoCoesivo;
        codigoMSC = codigoCoesivo;
        module.reset();
        window.received.clear();
        const auto h = constroi(true, false);
        EXPECT_EQ(h->codErro(), 4000 + codigoNaoCoesivo + codigoCoesivo);
        EXPECT_EQ(window.numbers().back(), 1034);
    }
    DefineFabricaCoupledSedimentModel({});
    codigoMSC = 0;
    module.reset();
    const auto h = constroi(false, true);
    EXPECT_EQ(h->codErro(), 51);
}

TEST_F(SedimentCoupling, StationSetsDifferAsTheRuleSays)
{
    open();
    struct Caso {
        const char* oque;
        std::function<void(TEstacoes&)> muda;
        bool diferem;
    };
    const Caso casos[] = {
        {"same", [](TEstacoes&) {}, false},
        {"one more",
         [](TEstacoes& e) {
             ++e.qtd;
             e.no.push_back(3);
             e.numero.push_back(3);
             e.elemento.push_back(1);
             e.coordX.push_back(0);
             e.coordY.push_back(0);
         },
         true},
        {"node", [](TEstacoes& e) { e.no[1] = 9; }, true},
        {"number", [](TEstacoes& e) { e.numero[1] = 7; }, true},
        {"element", [](TEstacoes& e) { e.elemento[0] = 4; }, true},
        {"coordinate of a station numbered 0", [](TEstacoes& e) { e.coordX[0] += 0.002; }, true},
        {"coordinate within 0.001", [](TEstacoes& e) { e.coordY[0] += 0.0009; }, false},
        {"coordinate of a numbered station", [](TEstacoes& e) { e.coordX[1] += 5; }, false},
    };
    const auto estacoes = [] {
        TEstacoes e(QString(kSqlEstacoes).replace(QStringLiteral("MDHID=1"), QStringLiteral("MDHID=-1")), 0);
        e.qtd = 2;
        e.no = {1, 2};
        e.numero = {0, 2};
        e.elemento = {0, 1};
        e.coordX = {10, 20};
        e.coordY = {5, 6};
        return e;
    };
    for (const Caso& c : casos) {
        const TEstacoes a = estacoes();
        TEstacoes b = estacoes();
        c.muda(b);
        EXPECT_EQ(EstacoesDiferem(a, b), c.diferem) << c.oque;
    }
}

TEST(SedimentBed, BlockOfTheChosenFormula)
{
    // size, nodes, formula position -> start
    const std::tuple<size_t, size_t, int32_t, size_t> casos[] = {
        {27, 27, 0, 0},  {54, 27, 1, 27}, {81, 27, 2, 54}, {27, 27, 1, 0}, // a layered bed has one block
        {54, 27, -1, 0},                                                   // no formula chosen
        {0, 27, 1, 0},
    };
    for (const auto& [tamanho, nn, indice, inicio] : casos)
        EXPECT_EQ(InicioBlocoFormula(tamanho, nn, indice), inicio) << tamanho << " " << indice;
}

} // namespace
} // namespace hidrotest
