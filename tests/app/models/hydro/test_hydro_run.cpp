// The hydrodynamic time loop on the fake engine: the messages of a run in
// order, every PASSOMH argument in its position, the clock on the
// millisecond grid, cancellation, a station that cannot be placed, a step
// code that ends the run, and a run too short for one step.
#include "ClientDataSet.h"
#include "DatabaseError.h"
#include "ExecutaHidro.h"
#include "FakeChannelRun.h"
#include "FakeKelvra.h"
#include "RunSupport.h"
#include "TAbsorcao.h"
#include "TCondicaoInterna.h"
#include "TEstrutura.h"
#include "TEstruturasFlutuantes.h"
#include "TExecMH.h"
#include "TFronteiraAbertaMH.h"
#include "TFronteiraTerraMH.h"
#include "TMalha.h"
#include "TParamAlagaSeca.h"
#include "TVento.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QThread>

#include <algorithm>
#include <cmath>

namespace hidrotest {
namespace {

// The model with every field the engine call reads open to the tests.
class HidroTeste : public HidroAberto {
public:
    // The using-declarations only widen access. The tests therefore compare against the very
    // fields whose addresses the model passes to the engine.
    explicit HidroTeste(const TCriaMH& a) : HidroAberto(a) {}
    using THidro::absorcao;
    using THidro::estrutura;
    using THidro::fCNX;
    using THidro::fComAbsorcao;
    using THidro::fCondIntElev;
    using THidro::fCondIntVel;
    using THidro::fCORIF;
    using THidro::fCourantMaximo;
    using THidro::fCourantMedio;
    using THidro::fDPO;
    using THidro::fEF;
    using THidro::fH;
    using THidro::fNN2T;
    using THidro::fNumIteracoes;
    using THidro::fpowerEFI;
    using THidro::fpowerEQF;
    using THidro::fpowerVFI;
    using THidro::fSNX;
    using THidro::fTipoEfeitoOndas;
    using THidro::fU0;
    using THidro::fU2;
    using THidro::fUBM;
    using THidro::fV0;
    using THidro::fV2;
    using THidro::fW0;
    using THidro::pas;
};

// The result folder exists (a folder left by an earlier run): the run
// empties it (1029).
class HydroRun : public FakeChannelRun {
protected:
    void coluna(const QString& atribuicao) { exec(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET ") + atribuicao); }

    // Builds model 1 for a run with the real pre-processing, then runs it on the fake engine.
    std::unique_ptr<HidroTeste> executa()
    {
        // A test may have opened the database itself or may call executa() more than once; it is
        // opened only when that has not happened yet.
        if (!module)
            open();
        auto h = std::make_unique<HidroTeste>(argumentos(true, false));
        // The engine hooks run inside Executa, before the caller has the model in hand, so they
        // reach it through this pointer. It is valid only as long as the returned object lives.
        modelo = h.get();
        EXPECT_EQ(h->codErro(), 0) << h->msgErro().toStdString();
        // Loose settings, so that the first steps' tighter ones show.
        TParamExecucaoMH p = ParametrosSolverDireto();
        p.TolConvergenciaMH = 1e-6;
        p.TolPermanenciaMH = 1e-9;
        p.ntermosMH = 12;
        h->ConfiguraExecucao(false, p);
        // Drops the messages of the build, so the sequences checked by the tests begin with the
        // run.
        window.received.clear();
        // The fake tables replace the real ones only around Executa; the model above was built
        // with the real ones. The handler below swallows an exception after reporting the messages
        // as failures, so the real tables come back in that case too.
        setModelEngines(&fake.tables);
        try {
            h->Executa();
        } catch (...) {
            for (const auto& r : window.received)
                ADD_FAILURE() << r.number << " " << r.status.msg.toStdString();
        }
        setModelEngines(&engines);
        return h;
    }
    std::vector<int> numeros() const { return window.numbers(); }
    int conta(int numero) const
    {
        const std::vector<int> n = numeros();
        return static_cast<int>(std::count(n.begin(), n.end(), numero));
    }

    HidroTeste* modelo = nullptr; // the model being run
};

TEST_F(HydroRun, MessagesOfARunInOrder)
{
    canal(0.1);
    coluna(QStringLiteral("MDHTEMPOFINALSIMULACAO=1200, MDHINTTEMPORESULTESP=600, MDHINTTEMPORESULTTEMP=300"));
    estacaoModelo(1, no(2, 1));
    const auto h = executa();
    ASSERT_FALSE(h->executando());
    // 1200 s in steps of 60 s.
    EXPECT_EQ(fake.passomh.size(), 20u);
    EXPECT_EQ(fake.liberamem, 1);

    // 1029 once per result family as the folder is emptied, then the run.
    const std::vector<int> n = numeros();
    // The leading 1029 messages are skipped to find where the run proper begins; there are three,
    // for the M, N and P families.
    const auto inicio = std::find_if(n.begin(), n.end(), [](int m) { return m != 1029; });
    EXPECT_EQ(inicio - n.begin(), 3);
    ASSERT_GE(n.end() - inicio, 6);
    EXPECT_EQ(std::vector<int>(inicio, inicio + 6), std::vector<int>({1036, 1073, 1030, 1031, 1032, 1033}));
    EXPECT_EQ(n.back(), 1025);
    EXPECT_EQ(conta(1025), 1);
    EXPECT_EQ(conta(1026), 0);
    EXPECT_EQ(conta(1027), 0);
    EXPECT_EQ(conta(1030), 3) << "initial, 600 s and 1200 s";
    EXPECT_EQ(conta(1046), 4) << "300, 600, 900 and 1200 s (the initial rows send none)";

    corvane::ClientDataSet e(h->DiretorioResultados() + QStringLiteral("/E2D00001.CDS"));
    e.open();
    // The initial row plus those at 300, 600, 900 and 1200 s. Row 4 is the last, in milliseconds,
    // and row 0 holds the initial level of 0.1 given to canal().
    ASSERT_EQ(e.rowCount(), 5u);
    EXPECT_EQ(e.floatAt(4, 0), 1200000.0);
    EXPECT_NEAR(e.floatAt(0, 1), 0.1, 1e-12);
    EXPECT_TRUE(QFile::exists(h->ArquivoResultado(QStringLiteral("M"), 1200)));
    // The Courant file goes to the study's Rascunho folder, not among the results, so emptying the
    // result folder does not concern it.
    QFile courant(scratch.path(QStringLiteral("estudo/Rascunho/#Courant.txt")));
    ASSERT_TRUE(courant.open(QIODevice::ReadOnly));
    EXPECT_EQ(courant.readLine().trimmed(), QByteArray("Elemento X Y #Courant"));
}

// The end message's figures are the run's own: its wall time over its steps,
// however slow its first step (set-up included) was.
TEST_F(HydroRun, EndFiguresAreTheWholeRunsTimeOverItsSteps)
{
    canal(0.1);
    coluna(QStringLiteral("MDHTEMPOFINALSIMULACAO=1200, MDHINTTEMPORESULTESP=600, MDHINTTEMPORESULTTEMP=300"));
    int passo = 0;
    // The pauses add up to 300 + 19 · 15 = 585 ms, which is why the elapsed time must exceed half
    // a second. The slow first step makes the mean about 29 ms, far enough from the 15 ms of a
    // later step for the 2 ms tolerance below to tell them apart.
    fake.aoPassomh = [&](const KelvraPassomhArgs&) { QThread::msleep(++passo == 1 ? 300 : 15); };
    const auto h = executa();
    ASSERT_EQ(fake.passomh.size(), 20u);
    const auto fim =
        std::find_if(window.received.begin(), window.received.end(), [](const auto& r) { return r.number == 1025; });
    ASSERT_NE(fim, window.received.end());
    const double decorrido = fim->status.tempoExecucao / 1000.0;
    EXPECT_GT(decorrido, 0.5);
    EXPECT_NEAR(fim->status.desempenho, decorrido / 20, 0.002);
    // The gain the end page shows: model seconds per wall second.
    EXPECT_NEAR(fim->status.passoTempo / fim->status.desempenho, 1200 / decorrido, 1200 / decorrido * 0.1);
}

// Every argument of the second step against the field the engine must get
// there: the model's arrays by address, counts, switches, times and
// constants by value, and the loop's own arrays by their content.
std::vector<std::pair<int, Argumento>> esperados(const HidroTeste& h)
{
    // Call this from inside the step being checked: the clock, the iteration limits and the
    // tolerances change from step to step, and the values listed are those of the moment of the
    // call.
    const TMalha& m = *h.Malha;
    const auto& fa = *h.fFA;
    const auto& ft = *h.fFT;
    const auto& ab = *h.absorcao;
    const auto& es = *h.estrutura;
    const auto& ce = *h.fCondIntElev;
    const auto& cv = *h.fCondIntVel;
    const auto& pas = *h.pas;
    const TParamGMRES& g = h.ParamGMRES();
    // Both helpers bring a value to the exact kind stored in Argumento, so counts, switches and
    // sizes compare as 32-bit integers and arrays as plain addresses.
    const auto n32 = [](auto v) { return Argumento(static_cast<int32_t>(v)); };
    const auto ptr = [](const void* p) { return Argumento(p); };
    // Positions count from 1. Those absent from the list (18, 26, 31, 32, 34, 41 to 44, 47, 50 and
    // 129) belong to the loop itself and are checked by the caller. Arguments 67 to 71 and 130 are
    // single values passed by address, so the address of the model's field is what must match.
    // Argument 80 is three unknowns per node, 1215 for the 405 nodes of the channel.
    return {{1, ptr(h.fHN.data())},
            {2, ptr(h.fSNX.data())},
            {3, ptr(h.fCNX.data())},
            {4, ptr(h.fCORIF.data())},
            {5, ptr(h.fEdVis.data())},
            {6, ptr(fa.BV1.data())},
            {7, ptr(ft.BV2.data())},
            {8, ptr(ft.ZALAGA.data())},
            {9, ptr(h.Vento->TSX1().data())},
            {10, ptr(h.Vento->TSY1().data())},
            {11, ptr(h.Vento->TSX().data())},
            {12, ptr(h.Vento->TSY().data())},
            {13, ptr(h.fU0.data())},
            {14, ptr(h.fU2.data())},
            {15, ptr(h.fV0.data())},
            {16, ptr(h.fV2.data())},
            {17, ptr(h.fW0.data())},
            {19, ptr(ab.CABSOR.data())},
            {20, ptr(ab.UAB.data())},
            {21, ptr(ab.VAB.data())},
            {22, ptr(ab.EAB.data())},
            {23, ptr(m.nos.X.data())},
            {24, ptr(m.nos.Y.data())},
            {25, ptr(h.fH.data())},
            {27, ptr(m.nos.Rugosidade.data())},
            {28, ptr(h.fEUV1.data())},
            {29, ptr(h.fEUV2.data())},
            {30, ptr(h.fGRHS.data())},
            {33, ptr(fa.tempoRad.data())},
            {35, ptr(es.fCoefArrasto.data())},
            {36, ptr(es.fAltura.data())},
            {37, ptr(es.fLargura.data())},
            {38, ptr(es.fAreaSecao.data())},
            {39, ptr(h.fUBM.data())},
            {40, ptr(h.fDPO.data())},
            {45, ptr(ce.fPNCI.data())},
            {46, ptr(cv.fPNCI.data())},
            {48, ptr(h.fEF->fDfe.data())},
            {49, ptr(h.fEF->fZfix.data())},
            {51, ptr(h.fNim.data())},
            {52, ptr(h.fNN2T.data())},
            {53, ptr(m.NODREP.data())},
            {54, ptr(h.fNODCON.data())},
            {55, ptr(fa.MNX1.data())},
            {56, ptr(h.fDryNode.data())},
            {57, ptr(ab.LISTA.data())},
            {58, ptr(m.Elementos.data())},
            {59, ptr(fa.NBV1.data())},
            {60, ptr(ft.NBV2.data())},
            {61, ptr(ft.nn2c.data())},
            {62, ptr(es.fQuantidade.data())},
            {63, ptr(es.fNo.data())},
            {64, ptr(ab.fModoAbsorcao.data())},
            {65, ptr(ce.fNCI.data())},
            {66, ptr(cv.fNCI.data())},
            {67, ptr(&h.fSfwx)},
            {68, ptr(&h.fSfwy)},
            {69, ptr(&h.fSfwt)},
            {70, ptr(&h.fCourantMedio)},
            {71, ptr(&h.fCourantMaximo)},
            {72, n32(m.NumElementos)},
            {73, n32(m.numNos)},
            {74, n32(ft.nn2c.size())},
            {75, n32(h.fTipo3D)},
            {76, n32(h.fNumPontosVertical)},
            {77, n32(fa.NN1)},
            {78, n32(ft.NN2)},
            {79, n32(h.fNim.size())},
            {80, n32(3 * m.numNos)},
            {81, n32(h.Vento->geral().GetTipo())},
            {82, n32(h.fModoViscosidade)},
            {83, n32(fa.tipo)},
            {84, n32(ft.tipo)},
            {85, n32(ft.modoVertices)},
            {86, n32(ft.MQBV2)},
            {87, n32(fa.NSBT)},
            {88, n32(fa.NSBI)},
            {89, n32(ab.fNumNos)},
            {90, n32(es.fNumeroTotal)},
            {91, n32(h.fEQF)},
            {92, n32(h.fEFI)},
            {93, n32(h.fVFI)},
            {94, n32(h.fSolver)},
            {95, n32(g.numTermosExec)},
            {96, n32(h.fComAdveccao)},
            {97, n32(h.fComAbsorcao)},
            {98, n32(g.ModoIntegracao)},
            {99, n32(h.fTipoEfeitoOndas)},
            {100, n32(ce.fCOMCINT)},
            {101, n32(ce.fNumNosCond)},
            {102, n32(cv.fCOMCINT)},
            {103, n32(cv.fNumNosCond)},
            {104, n32(g.metodoSolucao)},
            {105, Argumento(h.fTempo)},
            {106, Argumento(h.fTempoInicialSimulacao)},
            {107, Argumento(h.fTempoFinalSimulacao)},
            {108, Argumento(h.passoTempoExecucaoModelo())},
            {109, Argumento(0.0)}, // no sediment model
            {110, Argumento(h.fCteVonKarman)},
            {111, Argumento(m.Local().CteGravidade())},
            {112, Argumento(h.fSedv)},
            {113, Argumento(h.fZBST)},
            {114, Argumento(ft.CoefDeslizamento)},
            {115, Argumento(ft.TaludeMaximo)},
            {116, Argumento(m.AreaBaciaExterna)}, // not positive: the area itself
            {117, Argumento(g.tolConvExec)},
            {118, Argumento(g.tolPermExec)},
            {119, Argumento(h.fpowerEQF)},
            {120, Argumento(h.fpowerEFI)},
            {121, Argumento(h.fpowerVFI)},
            {122, Argumento(m.MassaEspecificaAgua)},
            {123, Argumento(pas.fPermeabilidadeMeioPoroso)},
            {124, Argumento(pas.fEspessuraMeioPoroso)},
            {125, Argumento(pas.fEspessuraZonaTrans)},
            {126, Argumento(pas.fAssimetriaTransicao)},
            {127, Argumento(pas.fFatorRugosidade)},
            {128, Argumento(h.fCalibradorCeleridade)},
            {130, ptr(&h.fNumIteracoes)}};
}

TEST_F(HydroRun, EveryPassomhArgumentInItsPosition)
{
    canal();
    // Two steps of 60 s, so the step examined is also the last.
    coluna(QStringLiteral("MDHTEMPOFINALSIMULACAO=120"));
    std::vector<std::pair<int, Argumento>> esperado;
    double area = 0, profundidadeAntes = 0, densidade = 0, fluxo = 0, ondas = 0, porElemento = 0;
    fake.aoPassomh = [&](const KelvraPassomhArgs& a) {
        // The fake records a call before it runs this hook, so a size of 2 means the second step
        // is in progress.
        if (fake.passomh.size() != 2)
            return;
        // Expected values and array contents are gathered here because the loop's arrays and the
        // current settings can be read only while the step runs.
        esperado = esperados(*modelo);
        for (int i = 0; i < a.NN; ++i) {
            area += a.AREANO[i];
            profundidadeAntes = std::max(profundidadeAntes, std::abs(a.HANT[i] - profundidade));
            // RO3D holds one value per node for each of the two vertical points; index NN + i is
            // the second point of the same node.
            densidade = std::max({densidade, std::abs(a.RO[i]), std::abs(a.RO3D[i]), std::abs(a.RO3D[a.NN + i])});
            fluxo = std::max(fluxo, std::abs(a.PEI[i]));
            ondas = std::max({ondas, std::abs(a.SXX[i]), std::abs(a.SYY[i]), std::abs(a.SXY[i]), std::abs(a.WMSL[i])});
        }
        for (int e = 0; e < a.NE; ++e)
            porElemento = std::max(porElemento, std::abs(a.DTELE[e]));
    };
    // The returned model is destroyed at the end of this statement. The addresses gathered in the
    // hook are from here on only compared, never followed.
    executa();
    ASSERT_EQ(fake.passomh.size(), 2u);
    ASSERT_FALSE(esperado.empty());
    const std::vector<Argumento> p = porPosicao(fake.passomh[1]);
    ASSERT_EQ(p.size(), 130u);
    // One entry more than there are arguments, so that the argument number itself is the index;
    // entry 0 stays unused.
    std::vector<bool> visto(131, false);
    for (const auto& [k, v] : esperado) {
        EXPECT_EQ(p[static_cast<size_t>(k - 1)], v) << "argument " << k;
        visto[static_cast<size_t>(k)] = true;
    }
    // The loop's own arrays, by content: nodal areas of the whole channel,
    // the depth before the bed change, no density, flux or waves.
    EXPECT_NEAR(area, nx * lado * ny * lado, 1e-6) << "argument 34";
    EXPECT_EQ(profundidadeAntes, 0.0) << "argument 26";
    EXPECT_EQ(densidade, 0.0) << "arguments 18, 31";
    EXPECT_EQ(fluxo, 0.0) << "argument 32";
    EXPECT_EQ(ondas, 0.0) << "arguments 41-44";
    EXPECT_EQ(porElemento, 0.0) << "argument 50 starts at zero";
    // The arguments tested by content are ticked off here, after a check that they are not null.
    // For 47 and 129 that check is the only one.
    for (int k : {18, 26, 31, 32, 34, 41, 42, 43, 44, 47, 50, 129}) {
        EXPECT_NE(std::get<const void*>(p[static_cast<size_t>(k - 1)]), nullptr) << "argument " << k;
        visto[static_cast<size_t>(k)] = true;
    }
    // Guards the test itself: an argument that is neither in the expected list nor in the one
    // above fails here instead of passing unseen.
    for (int k = 1; k <= 130; ++k)
        EXPECT_TRUE(visto[static_cast<size_t>(k)]) << "argument " << k << " is not checked";
    // The run was configured with 12 terms and tolerances of 1e-6 and 1e-9. In the second step
    // these must give way to 30 terms, 1e-8 and 1e-12.
    EXPECT_EQ(std::get<int32_t>(p[95 - 1]), 30) << "the first ten steps run with at least 30 terms";
    EXPECT_EQ(std::get<double>(p[117 - 1]), 1e-8) << "and tight tolerances";
    EXPECT_EQ(std::get<double>(p[118 - 1]), 1e-12);
    EXPECT_EQ(fake.chamadas.back(), "LIBERAMEM");
}

TEST_F(HydroRun, TenthOfASecondStepsStayOnTheMillisecond)
{
    canal();
    coluna(
        QStringLiteral("MDHPASSOTEMPOSIMULACAO=0.1, MDHTEMPOFINALSIMULACAO=30, MDHINTTEMPORESULTESP=10, "
                       "MDHINTTEMPORESULTTEMP=10"));
    executa();
    // 30 s in steps of 0.1 s.
    ASSERT_EQ(fake.passomh.size(), 300u);
    for (size_t k = 0; k < fake.passomh.size(); ++k) {
        const double t = fake.passomh[k].Tempo;
        // 0.1 has no exact binary form, so adding it 300 times would drift. Each time must be
        // exactly the double nearest to a whole millisecond; the looser check below then makes
        // sure that no step was skipped or counted twice.
        ASSERT_EQ(t, std::nearbyint(t * 1000) / 1000) << "step " << k;
        ASSERT_NEAR(t, 0.1 * static_cast<double>(k + 1), 1e-9) << "step " << k;
    }
    // Results fall due on exact multiples of 10 s, so a drifting clock could miss one or shift it
    // by a step.
    EXPECT_EQ(conta(1030), 4) << "0, 10, 20, 30 s";
}

TEST_F(HydroRun, CancelEndsTheRunWithout1027)
{
    canal();
    // The hook is installed before the model exists, hence the null pointer and the test for it.
    // This local hides the fixture's member of the same name, which stays unset here because
    // executa() is not used.
    HidroAberto* modelo = nullptr;
    fake.aoPassomh = [&](const KelvraPassomhArgs&) {
        // The flag is cleared in the middle of the third step. That step finishes and no fourth
        // one starts, which the count of 3 confirms.
        if (fake.passomh.size() == 3 && modelo)
            modelo->Setexecutando(false);
    };
    auto h = constroi(true, false);
    modelo = h.get();
    h->ConfiguraExecucao(false, TParamExecucaoMH{});
    window.received.clear();
    setModelEngines(&fake.tables);
    h->Executa();
    setModelEngines(&engines);
    EXPECT_EQ(fake.passomh.size(), 3u);
    // A cancelled run closes like a finished one: 1025 comes last, with no error and no 1027, and
    // the engine is released once.
    EXPECT_EQ(numeros().back(), 1025);
    EXPECT_EQ(conta(1027), 0);
    EXPECT_EQ(conta(1026), 0);
    EXPECT_EQ(fake.liberamem, 1);
}

TEST_F(HydroRun, StationThatCannotBePlacedStopsWith206)
{
    canal();
    // The 999 is what makes the station impossible to place; the same station without it runs
    // normally in the test of the message order.
    estacaoModelo(1, no(2, 1), 999);
    const auto h = executa();
    EXPECT_EQ(h->codErro(), 206);
    const auto erros = recebidas(1026);
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_EQ(erros[0].status.msg,
              QStringLiteral("- Erro no posicionamento da estação 'E1' - Tente removê-la e inserí-la novamente."));
    const std::vector<int> n = numeros();
    ASSERT_GE(n.size(), 3u);
    // The order matters to the window: first the error, then 1027, and 1025 as the very last
    // message.
    EXPECT_EQ(std::vector<int>(n.end() - 3, n.end()), std::vector<int>({1026, 1027, 1025}));
    EXPECT_EQ(fake.passomh.size(), 0u) << "the initial station rows fail before the first step";
    // The engine is released even though it never took a step.
    EXPECT_EQ(fake.liberamem, 1);
}

TEST_F(HydroRun, AStepCodeEndsTheRunWithItsText)
{
    canal();
    // The codes are returned one per call: two good steps, then 7 from the third. The stored final
    // time would allow many more steps, so stopping at three is due to the code alone.
    fake.codigosPassomh = {0, 0, 7};
    const auto h = executa();
    EXPECT_EQ(fake.passomh.size(), 3u);
    EXPECT_EQ(h->codErro(), 7);
    const auto erros = recebidas(1026);
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_EQ(erros[0].status.msg, QStringLiteral("Erro no pré-condicionador."));
    const auto parcial = recebidas(1027);
    ASSERT_EQ(parcial.size(), 1u);
    // The recovery moves the clock back two steps (180 s to 60 s), the end
    // of the run one more.
    EXPECT_EQ(parcial[0].status.tempo, 0.0);
    EXPECT_EQ(numeros().back(), 1025);
    EXPECT_FALSE(h->executando());
}

TEST_F(HydroRun, RunShorterThanOneStepStillWritesTheInitialResults)
{
    canal();
    // Half of the 60 s step, so the loop has nothing to do.
    coluna(QStringLiteral("MDHTEMPOFINALSIMULACAO=30"));
    const auto h = executa();
    EXPECT_EQ(fake.passomh.size(), 0u);
    const std::vector<int> n = numeros();
    // The usual opening of a run without 1033, which appears only when steps are taken, followed
    // directly by the end message.
    EXPECT_EQ(n, std::vector<int>({1029, 1029, 1029, 1036, 1073, 1030, 1031, 1032, 1025}));
    EXPECT_TRUE(QFile::exists(h->ArquivoResultado(QStringLiteral("M"), 0)));
}

// Settings changed in the window while the run goes on reach it between two
// steps through the thread's mailbox; the solver, the solution method and
// the integration mode stay as the run began.
TEST_F(HydroRun, NewSettingsReachTheRunBetweenStepsButTheSolverStays)
{
    canal();
    // Twenty steps: ten under the tighter starting settings and ten in which the user's own
    // settings can show.
    coluna(QStringLiteral("MDHTEMPOFINALSIMULACAO=1200"));
    open();
    RegistraModeloHidro();
    TExecMH thread;
    ASSERT_TRUE(thread.CriaMH({.windowHnd = &window, .mdhid = 1, .iraExecutar = true}));
    thread.Configura(false, ParametrosSolverDireto());
    bool enviou = false;
    window.onMessage = [&](corvane::WindowMessage& m) {
        // The new settings are sent once, at the first 1033, when the run is certain to be under
        // way.
        if (m.number() != 1033 || enviou)
            return;
        enviou = true;
        TParamExecucaoMH q = ParametrosSolverDireto();
        // These three differ from the 1, 0 and 0 the run began with. They must be ignored, whereas
        // the tolerance and the number of terms below must be taken over.
        q.ISOLVER = 2;
        q.ModoIntegracaoMH = 1;
        q.modoSolucaoMH = 1;
        q.TolConvergenciaMH = 1e-4;
        q.ntermosMH = 40;
        thread.AlteraParamExecucao(q);
    };
    setModelEngines(&fake.tables);
    thread.start();
    // The real engine tables may return only after the thread has finished, since it calls the
    // engine through the global pointer. The limit of 60 s keeps a stuck run from hanging the
    // tests.
    ASSERT_TRUE(modeltest::waitFor([&] { return thread.isFinished(); }, 60000));
    // Delivers messages still queued for this thread, so that the final 1025 is in the list when
    // it is checked.
    QCoreApplication::processEvents();
    setModelEngines(&engines);
    EXPECT_TRUE(enviou);
    ASSERT_EQ(fake.passomh.size(), 20u);
    for (const KelvraPassomhArgs& a : fake.passomh) {
        EXPECT_EQ(a.Solver, 1);
        EXPECT_EQ(a.ModoIntegracao, 0);
        EXPECT_EQ(a.MetodoSolucao, 0);
    }
    // After the first ten steps the user's settings hold: the new ones.
    EXPECT_EQ(fake.passomh.back().TolConv, 1e-4);
    EXPECT_EQ(fake.passomh.back().NumTermos, 40);
    EXPECT_EQ(numeros().back(), 1025);
}

// A file that cannot be written (a folder stands in its place) in the second
// and in the third part of the set-up: the window hears the error, 1027 and
// 1025, and the engine is released.
TEST_F(HydroRun, SetUpFailuresTellTheWindow)
{
    canal();
    estacaoModelo(1, no(2, 1));
    // The first name is the station's file, the second the M file of time 0, so the two cases fail
    // at different points of the set-up.
    const char* bloqueios[] = {"E2D00001.CDS", "M00000000m000.CDS"};
    for (const char* bloqueio : bloqueios) {
        const QString pasta = scratch.path(QStringLiteral("estudo/Resultados/Canal/")) + QLatin1String(bloqueio);
        ASSERT_TRUE(QDir().mkpath(pasta));
        // The fake lives through both passes, so its release counter starts again for each. The
        // step count needs no reset, as it must stay at 0 throughout.
        fake.liberamem = 0;
        const auto h = executa();
        const std::vector<int> n = numeros();
        ASSERT_GE(n.size(), 3u) << bloqueio;
        EXPECT_EQ(std::vector<int>(n.end() - 3, n.end()), std::vector<int>({1026, 1027, 1025})) << bloqueio;
        EXPECT_FALSE(recebidas(1026).at(0).status.msg.isEmpty()) << bloqueio;
        EXPECT_NE(h->codErro(), 0) << bloqueio;
        EXPECT_FALSE(h->executando()) << bloqueio;
        EXPECT_EQ(fake.passomh.size(), 0u) << bloqueio;
        EXPECT_EQ(fake.liberamem, 1) << bloqueio;
        // Removed so that the second pass is blocked by its own folder alone.
        QDir(pasta).removeRecursively();
    }
}

// A result folder that is refused or cannot be made stops the run before it
// starts: the error reaches the caller, the model is not left running, and the
// window hears the error and the end of the run (else it shows the model as
// running).
TEST_F(HydroRun, ResultFolderThatCannotBeMadeLeavesTheModelStopped)
{
    struct Caso {
        const char* oque;
        QString sql;
    };
    const Caso casos[] = {
        {"study folder missing",
         QStringLiteral("UPDATE ESTUDO SET ESTDIRETORIOBASE='%1'").arg(scratch.path(QStringLiteral("nenhum/estudo")))},
        {"folder outside Resultados", QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHDIRETORIO='..'")},
    };
    canal();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.oque);
        // Both columns go back to good values first, so that each case fails for its own reason
        // and not for what the previous one left behind.
        exec(QStringLiteral("UPDATE ESTUDO SET ESTDIRETORIOBASE='%1'").arg(scratch.path(QStringLiteral("estudo"))));
        exec(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHDIRETORIO='Canal'"));
        exec(c.sql);
        // The database is closed and opened again after the rows change, so the model is built on
        // the case's own folders.
        module.reset();
        open();
        auto h = std::make_unique<HidroTeste>(argumentos(true, false));
        h->ConfiguraExecucao(false, ParametrosSolverDireto());
        window.received.clear();
        setModelEngines(&fake.tables);
        // Executa is called directly because executa() would swallow the exception that this test
        // is about.
        EXPECT_THROW(h->Executa(), corvane::EAbort);
        setModelEngines(&engines);
        EXPECT_FALSE(h->executando());
        EXPECT_EQ(recebidas(1026).size(), 1u);
        // There is no 1029, as the failure comes before any result family is emptied, and no 1027
        // either: just the error and the end.
        EXPECT_EQ(numeros(), (std::vector<int>{1026, 1025}));
        EXPECT_EQ(fake.passomh.size(), 0u);
    }
}

TEST(HydroRunEstimate, RemainingTimeNeedsElapsedModelTime)
{
    // 10 s spent on the first 50 of 100 leave 10 · 50 / 50 = 10 s for the rest. With nothing
    // elapsed the same division would be by zero, and with a negative time the estimate would be
    // meaningless, so both give 0.
    EXPECT_DOUBLE_EQ(TempoRestanteEstimado(10, 100, 50, 0), 10);
    EXPECT_EQ(TempoRestanteEstimado(10, 100, 0, 0), 0) << "no model time has passed";
    EXPECT_EQ(TempoRestanteEstimado(10, 100, -5, 0), 0);
}

} // namespace
} // namespace hidrotest
