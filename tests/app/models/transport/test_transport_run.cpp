// The Eulerian run with a recording Brisol: what each ADTM call receives,
// the clock, the end of the loop, progress, solver settings, engine errors
// and the 1D couplings.
#include "ModelBuilder.h"
#include "TFonteEuleriano.h"
#include "TFronteiraAbertaMT.h"
#include "TFronteiraTerraMT.h"
#include "THidroLeitura.h"
#include "TMalha.h"
#include "VizinhoContorno.h"

#include <cmath>

using namespace transporttest;

namespace {

// Shared start of the run tests: a written project, a built model and a configured run, so that a
// test only has to call Executa.
class Run : public ModelFixture {
protected:
    // The columns in c are written before open() and constroi(), because the model is built from
    // the opened project. The last three parameters are the configured solver settings, which the
    // tests compare with those the engine receives. The build check is an EXPECT because gtest's
    // ASSERT macros return nothing and cannot be used in a function that returns a value.
    std::unique_ptr<Modelo> pronto(const Colunas& c, double tolConv = 1e-6, double tolPerm = 1e-4, int termos = 4)
    {
        escreveTudo(1, c);
        open();
        auto m = constroi();
        EXPECT_EQ(m->codErro(), 0) << m->msgErro().toStdString();
        m->ConfiguraExecucao(false, tolConv, tolPerm, 0, termos, 0);
        return m;
    }
};

TEST_F(Run, EveryArgumentOfTheStepComesFromTheModel)
{
    // The three diffusion values differ from one another, as do the two scales and the two
    // turbulence filters, so two swapped arguments would fail below. The time step is not set
    // here; the run uses 60 s.
    auto m = pronto({{"MT2TEMPOFINALSIMULACAOTRANSP", "180"},
                     {"MT2FATORRESSUSPENSAO", "0.25"},
                     {"MT2VELSEDIMENTACAO", "2"},
                     {"MT2TENSAOCRITICAFUNDO", "0.3"},
                     {"MT2TOLERANCIA", "5"},
                     {"MT2CONSTANTEDEDECAIMENTO", "7200"},
                     {"MT2FORCAFILTRO", "0.4"},
                     {"MT2MODODEFILTRAGEM", "'U'"},
                     {"MT2NUMEROVEZESAPLICAFILTRO", "2"},
                     {"MT2ALTURACAMADA", "1.5"},
                     {"MT2ESCALADIFUSAOLONGITUDINAL", "3"},
                     {"MT2ESCALADIFUSAOTRANSVERSAL", "4"},
                     {"MT2DXX", "0.5"},
                     {"MT2DXY", "0.25"},
                     {"MT2DYY", "0.75"},
                     {"MT2FILTROTURBULENCIAESPACIAL", "1"},
                     {"MT2FILTROTURBULENCIATEMPORAL", "2"},
                     {"MT2MODOVERTICES", "1"},
                     {"MT2PESOPONDERACAO", "0.6"}});
    m->Executa();
    // 180 s in steps of 60 s gives three engine calls, ending at 60, 120 and 180.
    ASSERT_EQ(brisol.adtm.size(), 3u);
    const BrisolAdtmArgs& a = brisol.adtm[0];
    const TMalha& malha = m->Malha();
    // 1-30 integers
    EXPECT_EQ(a.NumElementos, malha.NumElementos);
    EXPECT_EQ(a.numNos, 205);
    EXPECT_EQ(a.NN1, 10);
    EXPECT_EQ(a.NN2, 82);
    EXPECT_EQ(a.NC, 1);
    EXPECT_EQ(a.MVBV2, 1);
    EXPECT_EQ(a.NN2Hidro, 82);
    EXPECT_EQ(a.fMDIFF, 0);
    EXPECT_EQ(a.NF, 0);
    // 6 is also the kind a source table reports when the model has no source parameters, as the
    // Sources tests check.
    EXPECT_EQ(a.TipoFonte, 6);
    EXPECT_EQ(a.fISFI, 1);
    EXPECT_EQ(a.fITFI, 2);
    EXPECT_EQ(a.primeiroPasso, 1);
    EXPECT_EQ(brisol.adtm[1].primeiroPasso, 0);
    // pronto configured 4 terms, yet the first step gets 10. The opening steps run with tightened
    // settings, which also explains the tolerances of 1e-8 and 1e-10 below in place of 1e-6 and
    // 1e-4.
    EXPECT_EQ(a.numTermosExec, 10);
    EXPECT_EQ(a.fUsaEsp, 0);
    EXPECT_EQ(a.NumNosCond, 1);
    EXPECT_EQ(a.fCOMCINT, 0);
    EXPECT_EQ(a.ModoIntegracao, 0);
    EXPECT_EQ(a.fMetodoSolucao, 0);
    EXPECT_EQ(a.fConfil, -2);
    for (int32_t v : {a.fDHFI, a.fDHAFI, a.numEstratos, a.numRegioes, a.fCalculaConcFundo, a.fTipoLeito, a.ehCoesivo,
                      a.NumNosAbsorcao, a.fComAbsorcao, a.fTipoOnda})
        EXPECT_EQ(v, 0);
    // 31-67 doubles
    EXPECT_EQ(a.fFatorRessuspensao, 0.25);
    EXPECT_EQ(a.g, 9.81);
    EXPECT_EQ(a.fBL, 3);
    EXPECT_EQ(a.fBT, 4);
    EXPECT_EQ(a.fDXX, 0.5);
    EXPECT_EQ(a.fDXY, 0.25);
    EXPECT_EQ(a.fDYY, 0.75);
    EXPECT_EQ(a.dt, 60);
    EXPECT_EQ(a.fAMINC, 0);
    EXPECT_EQ(a.fAMAXC, 100);
    // The time handed over is that of the step's end: 60 for the first call, not 0, and 180 for
    // the third.
    EXPECT_EQ(a.fTempo, 60);
    EXPECT_EQ(brisol.adtm[2].fTempo, 180);
    EXPECT_EQ(a.fPEC, 2);
    EXPECT_EQ(a.tolConvExec, 1e-8);
    EXPECT_EQ(a.tolPermExec, 1e-10);
    EXPECT_EQ(a.fESP, 1.5);
    EXPECT_EQ(a.valorT90, 7200);
    // The settling velocity reaches the engine divided by 1000, so the column's 2 becomes 0.002.
    EXPECT_EQ(a.fVS, 0.002);
    EXPECT_EQ(a.fBSTC, 0.3);
    // The tolerance column is a percentage: 5 is handed over as 0.05.
    EXPECT_EQ(a.fTolera, 0.05);
    EXPECT_EQ(a.PesoPond, 0.6);
    EXPECT_EQ(a.fPesoPondIntDissipativa, 0.4);
    for (double v : {a.fpowerDHFI, a.fpowerDHAFI, a.fRazaoSubstCarbono, a.fTaxaSolubCarbono, a.fPARN, a.fPARALFA,
                     a.fMASSAESPSED, a.fMASSAESPH2O, a.fVEROSAO, a.fCH, a.fPARM, a.fCONCGEL, a.fNUMPRANDTL, a.fDEPTC,
                     a.fCteVonKarman, a.fVelSedMin})
        EXPECT_EQ(v, 0.0);
    // 68-70 filter widths by reference
    EXPECT_EQ(a.fCSFWX, &m->fCSFWX);
    EXPECT_EQ(a.fCSFWY, &m->fCSFWY);
    EXPECT_EQ(a.fCSFWT, &m->fCSFWT);
    // 71-121 arrays (the model's own; freed at the end, so compared by address)
    const void* esperados[] = {m->_fa->_nbv1.data(),
                               m->_ft->_NBV2.data(),
                               m->_ft->_NN2C.data(),
                               m->fNosComVazao.data(),
                               m->fNODREP.data(),
                               m->fNODCON.data(),
                               m->fNN2T.data(),
                               malha.Elementos.data(),
                               malha.nos.X.data(),
                               malha.nos.Y.data(),
                               malha.nos.Profundidade.data(),
                               malha.nos.Rugosidade.data(),
                               m->_ft->_TempoTrans.data(),
                               m->_fa->_PERID.data()};
    // Entry k here pairs with entry k of esperados, so both lists must keep the same order and
    // length; for example, index 10 pairs Profundidade with Z. The loop is bounded by esperados
    // alone, and a new array has to be added to both.
    const void* recebidos[] = {a.NBV1,      a.NBV2, a.NN2C, a.nosComVazao, a.NODREP,     a.NODCON,     a.NN2T,
                               a.Elementos, a.X,    a.Y,    a.Z,           a.Rugosidade, a.TempoTrans, a.PERID};
    for (std::size_t k = 0; k < std::size(esperados); ++k)
        EXPECT_EQ(recebidos[k], esperados[k]) << "array " << k;
    // These arrays are only checked for presence. The casts give pointers to different element
    // types the one common type a braced list needs.
    for (const void* p : {static_cast<const void*>(a.fhp),
                          static_cast<const void*>(a.CV2),
                          static_cast<const void*>(a.CONCP),
                          static_cast<const void*>(a.fTIND),
                          static_cast<const void*>(a.CNX),
                          static_cast<const void*>(a.SNX),
                          static_cast<const void*>(a.AREA),
                          static_cast<const void*>(a.conc),
                          static_cast<const void*>(a.C1),
                          static_cast<const void*>(a.C2),
                          static_cast<const void*>(a.fHCORR),
                          static_cast<const void*>(a.fCIN),
                          static_cast<const void*>(a.Evaporacao),
                          static_cast<const void*>(a.Precipitacao),
                          static_cast<const void*>(a.InfiltracaoHidro),
                          static_cast<const void*>(a.InfiltracaoConc),
                          static_cast<const void*>(a.fUOld),
                          static_cast<const void*>(a.U),
                          static_cast<const void*>(a.fEleOld),
                          static_cast<const void*>(a.Elevacao),
                          static_cast<const void*>(a.fVOld),
                          static_cast<const void*>(a.V),
                          static_cast<const void*>(a.PNCI),
                          static_cast<const void*>(a.NCI),
                          static_cast<const void*>(a.fRegiaoNo),
                          static_cast<const void*>(a.fUBM),
                          static_cast<const void*>(a.fDPO),
                          static_cast<const void*>(a.fcodErro),
                          static_cast<const void*>(a.NumIteracoes)})
        EXPECT_NE(p, nullptr);
    // The concentration of the step's start and the NODREP of the model's own.
    EXPECT_EQ(brisol.concEntrada[0], std::vector<double>(205, 1.0));
    EXPECT_NE(a.NODREP, m->Malha().NODREP.data());
    // Three steps but a single release: the engine's memory is released once for the run, not
    // after each step.
    EXPECT_EQ(brisol.liberacoes, 1);
}

// With steps of 0.1 s, nine steps reach 0.9. For an end of 0.99999 the tenth step stops at 1.0,
// only 0.00001 past it, and is still run; for 0.999 it would pass the end by 0.001, so the run
// stops after nine.
TEST_F(Run, ClockHoldsWholeMillisecondsAndTheLastStepMayPassTheEndBy10Microseconds)
{
    struct Caso {
        const char* fim;
        std::size_t passos;
    };
    for (const Caso& c : {Caso{"1", 10}, Caso{"0.99999", 10}, Caso{"0.999", 9}}) {
        SCOPED_TRACE(c.fim);
        auto m = pronto({{"MT2INTTEMPOSIMULACAOTRANSP", "0.1"}, {"MT2TEMPOFINALSIMULACAOTRANSP", c.fim}});
        m->Executa();
        ASSERT_EQ(brisol.adtm.size(), c.passos);
        // Exact equality is the point of this check. Adding 0.1 ten times in doubles gives
        // 0.9999999999999999, and nine times 0.8999999999999999, so a clock that summed the step
        // as a double would fail here.
        EXPECT_EQ(brisol.adtm.back().fTempo, c.passos == 10 ? 1.0 : 0.9); // exactly
        // The model goes first, while the fixture it was built on still exists. The fixture is
        // then rebuilt by hand, and the recorder and window are emptied so that the next case
        // counts only its own steps. The SetUp after the last case leaves gtest's own TearDown a
        // live fixture to close.
        m.reset();
        TearDown();
        brisol.adtm.clear();
        window.received.clear();
        SetUp();
    }
}

TEST_F(Run, FirstStepReportsProgressAndTheRunEndsWith1025)
{
    auto m = pronto({{"MT2TEMPOFINALSIMULACAOTRANSP", "600"}});
    m->Executa();
    // The run has ten steps of 60 s but sends one progress message, so progress is not reported at
    // every step.
    EXPECT_EQ(conta(ModelMessage::Progresso), 1);
    EXPECT_EQ(conta(ModelMessage::Erro), 0);
    // Looking at the last message, rather than searching for it, also proves that nothing is sent
    // after the end of the run.
    EXPECT_EQ(window.received.back().number, ModelMessage::FimExecucao);
    EXPECT_FALSE(m->executando());
}

// An exception thrown by the engine must not leave Executa. It becomes one error message that
// carries the time prefix and the exception's own text, and the end message still follows.
TEST_F(Run, AFailureInsideAStepIsAnErrorOfTheRunNotANormalEnd)
{
    auto m = pronto({{"MT2TEMPOFINALSIMULACAOTRANSP", "600"}});
    brisol.codigoDoPasso = [](int passo) -> int32_t {
        // Steps count from 1. The recorder stores a call before this function runs, which is why
        // the failing third step is included in the size of 3 checked below.
        if (passo == 3)
            throw std::runtime_error("falha no passo");
        return 0;
    };
    m->Executa();
    // This has to be an ASSERT: without an error message, find_if would return end() and the lines
    // below would dereference it.
    ASSERT_EQ(conta(ModelMessage::Erro), 1);
    const auto erro = std::find_if(window.received.begin(), window.received.end(),
                                   [](const auto& r) { return r.number == ModelMessage::Erro; });
    EXPECT_TRUE(erro->status.msg.startsWith(QStringLiteral("Tempo: "))) << erro->status.msg.toStdString();
    EXPECT_TRUE(erro->status.msg.contains(QStringLiteral("falha no passo")));
    EXPECT_EQ(window.received.back().number, ModelMessage::FimExecucao);
    EXPECT_EQ(brisol.adtm.size(), 3u) << "no step after the failure";
    EXPECT_NE(m->codErro(), 0);
}

// Tightened settings for ten steps; a recoverable engine code at the tenth
// is handled and the configured settings still come back.
TEST_F(Run, SettingsComeBackAfterTheTenthStep)
{
    // Code 9 falls on the last tightened step, the place where handling an error could interfere
    // with the return to the configured settings.
    brisol.codigoDoPasso = [](int passo) { return passo == 10 ? 9 : 0; };
    auto m = pronto({{"MT2TEMPOFINALSIMULACAOTRANSP", "720"}}, 1e-6, 1e-4, 4);
    m->Executa();
    ASSERT_EQ(brisol.adtm.size(), 12u);
    // Index 9 is the tenth step, still tightened; index 10 is the eleventh, the first to get the
    // configured 1e-6, 1e-4 and 4 back. The end of 720 s gives twelve steps, so the run goes on
    // beyond the change.
    EXPECT_EQ(brisol.adtm[9].tolConvExec, 1e-8);
    EXPECT_EQ(brisol.adtm[9].numTermosExec, 10);
    EXPECT_EQ(brisol.adtm[10].tolConvExec, 1e-6);
    EXPECT_EQ(brisol.adtm[10].tolPermExec, 1e-4);
    EXPECT_EQ(brisol.adtm[10].numTermosExec, 4);
    EXPECT_EQ(conta(ModelMessage::Erro), 0);
}

// An engine code at the third of ten steps goes through the solver-error
// handler the hydrodynamic models share: recoverable codes (a question
// answered yes for 10) let the run finish at the model's one step with the
// solver as it was (the step's few iterations widen nothing), fatal codes
// stop it, with their text when they have one, and a refused 10 stops it
// silently.
TEST_F(Run, EngineCodesGoThroughTheSharedSolverErrorHandler)
{
    struct Caso {
        int codigo;
        bool sim;         // the answer to the question of code 10
        size_t passos;    // engine calls made
        const char* erro; // the 1026 sent, "" for none
    };
    for (const Caso& c : {Caso{4, true, 10, ""}, Caso{9, true, 10, ""}, Caso{10, true, 10, ""}, Caso{10, false, 3, ""},
                          Caso{7, true, 3, "Erro no pré-condicionador."},
                          Caso{1, true, 3, "Profundidade negativa no meio poroso. Caso 1."}, Caso{12, true, 3, ""}}) {
        SCOPED_TRACE(c.codigo);
        // A fresh recorder for each case resets both the list of steps and the release count,
        // which are compared with absolute numbers below.
        brisol = {};
        window.received.clear();
        // The code is copied into the function, so the stored callback does not refer to the loop
        // variable.
        brisol.codigoDoPasso = [codigo = c.codigo](int passo) { return passo == 3 ? codigo : 0; };
        // Only the first case, code 4, writes and opens the project; the later ones build new
        // models on it. Whatever the order of the cases, code 4 must stay first and appear once.
        if (c.codigo == 4) {
            escreveTudo(1, {{"MT2TEMPOFINALSIMULACAOTRANSP", "600"}});
            open();
        }
        auto m = constroi();
        ASSERT_EQ(m->codErro(), 0) << m->msgErro().toStdString();
        m->ConfiguraExecucao(false, 1e-6, 1e-4, 0, 4, 0);
        // The answer matters only for code 10, the only one that asks. The same code then leads to
        // ten steps or to three, depending on it.
        window.answerYes = c.sim;
        m->Executa();
        ASSERT_EQ(brisol.adtm.size(), c.passos);
        EXPECT_EQ(conta(ModelMessage::Pergunta), c.codigo == 10 ? 1 : 0);
        const auto* erro = primeira(ModelMessage::Erro);
        // An empty text stands for no error message at all, so code 12 and the refused code 10
        // must stop the run without one.
        if (*c.erro) {
            ASSERT_NE(erro, nullptr);
            EXPECT_EQ(erro->status.msg, QString::fromUtf8(c.erro));
        } else {
            EXPECT_EQ(erro, nullptr);
        }
        if (c.passos == 10) {
            // The step that followed the code ran with the same solver and
            // was handed no leftover code.
            EXPECT_EQ(brisol.adtm[3].numTermosExec, brisol.adtm[2].numTermosExec);
            EXPECT_EQ(brisol.adtm[3].tolConvExec, brisol.adtm[2].tolConvExec);
            EXPECT_EQ(brisol.codigoEntrada[3], 0);
            EXPECT_EQ(m->codErro(), 0);
        }
        EXPECT_EQ(window.received.back().number, ModelMessage::FimExecucao);
        // The release happens exactly once whether the run finishes or is stopped at the third
        // step.
        EXPECT_EQ(brisol.liberacoes, 1);
    }
}

TEST(ContourNeighbours, WrapWithinTheNodesContour)
{
    // Two contours laid end to end: positions 0 to 3 belong to the first and 4 to 6 to the second.
    // Going back from 4 therefore gives 6, not 3, and going forward from 3 gives 0. Positions 7
    // and -1 lie outside the list and give -1.
    const std::vector<int32_t> nn2c{4, 3};
    struct Caso {
        int pos, passo, vizinho;
    };
    for (const Caso& c : {Caso{0, -1, 3}, Caso{3, +1, 0}, Caso{1, +1, 2}, Caso{4, -1, 6}, Caso{6, +1, 4},
                          Caso{5, -1, 4}, Caso{7, +1, -1}, Caso{-1, +1, -1}})
        EXPECT_EQ(VizinhoNoContorno(nn2c, c.pos, c.passo), c.vizinho) << c.pos << " " << c.passo;
    // A contour of one node has no neighbour; wrapping would return the node itself, so -1 is
    // expected.
    EXPECT_EQ(VizinhoNoContorno({1}, 0, +1), -1);
}

// ---- 1D couplings with stand-ins of the coupling and the 1D model

class Modelo1D : public TModTransporte1DVista {
public:
    // The code given here is what codErro() reports for the life of the object. The fixture passes
    // 0, a 1D model without error.
    explicit Modelo1D(int erro) : erro_(erro) {}
    void ConfiguraExecucao(bool, double, double, int, int) override {}
    void Inicializa(TAcoplamentoTransporte1D&, const std::vector<double>&, int) override {}
    // Nothing is computed; the count lets a test see how many times the 2D run advanced the 1D
    // model.
    void ExecutaUmPassoTempo(TAcoplamentoTransporte1D&, const std::vector<double>&, int) override { ++passos; }
    void AlteraTempos(double, double, double, double, double) override {}
    int codErro() const override { return erro_; }
    bool executando() const override { return true; }
    const std::vector<double>& fCC0() const override { return cc_; }
    double TempoInicialModelo() const override { return 0; }
    double TempoFinalModelo() const override { return 0; }
    double passoTempoModelo() const override { return 0; }
    double intResultEspacial() const override { return 0; }
    double intResultTemporal() const override { return 0; }
    int passos = 0;

private:
    int erro_;
    // Section 0 holds 0 and section 1 holds 42, so a 42 in the 2D boundary values can only have
    // come from section 1.
    std::vector<double> cc_{0.0, 42.0};
};

// A hydrodynamic reader that reports one 1D coupling. It keeps a reference to the fixture's
// object, not a copy, so the test can fill in nodes and sections after the model is built. That
// object must outlive the reader.
class HidroAcoplado : public THidroLeitura {
public:
    HidroAcoplado(int mdhid, TAcoplamentoTransporte1D& acp) : THidroLeitura(mdhid), acp_(acp) {}
    std::vector<TAcoplamentoTransporte1D*> acopla1d() override { return {&acp_}; }

private:
    TAcoplamentoTransporte1D& acp_;
};

class Coupling : public ModelFixture {
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        // These two ids form the pair the hydrodynamic side knows; a row of ACOPLAMENTOMT1D has to
        // name both to be accepted.
        acp.mh1id = 5;
        acp.mt1id = 6;
        FabricaHidroLeitura::define([this](int32_t id) { return std::make_unique<HidroAcoplado>(id, acp); });
        FabricaTransporte1D::define([](const TCriaTransporte1D&) { return std::make_unique<Modelo1D>(0); });
    }
    void TearDown() override
    {
        // The factories are set on the classes, not on this object, and one of them captured this.
        // They are emptied so that no later test calls into a destroyed fixture.
        FabricaHidroLeitura::define({});
        FabricaTransporte1D::define({});
        ModelFixture::TearDown();
    }
    TAcoplamentoTransporte1D acp;
};

TEST_F(Coupling, SectionValueGoesToTheCentralNodeAndItsContourNeighbours)
{
    escreveTudo(1, {{"MT2TEMPOFINALSIMULACAOTRANSP", "60"}});
    exec(QStringLiteral("INSERT INTO ACOPLAMENTOMT1D (MT2ID,AHTID,MH1ID,MT1ID) VALUES (1,1,5,6)"));
    open();
    auto m = constroi();
    ASSERT_EQ(m->codErro(), 0) << m->msgErro().toStdString();
    // The first node of the hydrodynamic land list: its neighbours are the
    // second and the contour's last.
    THidroTransporte& h = *m->kelvra();
    const std::vector<int32_t>& ft = h.NosFronteiraTerra();
    // One central node at position 0 of the land list, tied to section 1. Its value must reach
    // ft[0], ft[1] and, by wrapping backwards, the last node of the list.
    acp.noCentral = {ft[0]};
    acp.secao = {1};
    acp.posNoCentralFT = {0};
    m->ConfiguraExecucao(false, 1e-8, 1e-8, 0, 10, 0);
    m->Executa();
    ASSERT_EQ(brisol.adtm.size(), 1u);
    const double* cv2 = brisol.adtm[0].CV2;
    ASSERT_NE(cv2, nullptr);
    // Node numbers start at 1 and the array at 0, hence the subtraction.
    EXPECT_EQ(cv2[ft[0] - 1], 42.0);
    EXPECT_EQ(cv2[ft[1] - 1], 42.0);
    EXPECT_EQ(cv2[ft.back() - 1], 42.0);
    // A node away from the central one keeps 0, which shows that the value is not spread over the
    // whole contour.
    EXPECT_EQ(cv2[ft[10] - 1], 0.0);
    // The cast relies on the factory set in SetUp, which creates nothing but Modelo1D. One 2D step
    // advances the 1D model once.
    EXPECT_EQ(static_cast<Modelo1D*>(acp.modTransp1D.get())->passos, 1);
    EXPECT_EQ(brisol.adtm[0].NN2Hidro, static_cast<int32_t>(ft.size()));
}

TEST_F(Coupling, PairNotCoupledByTheHydrodynamicModelIsRefused)
{
    escreveTudo(1);
    // The hydrodynamic id 5 matches, but the transport id is 7 where the coupling has 6. Half a
    // match is not enough, and the build ends with code 100.
    exec(QStringLiteral("INSERT INTO ACOPLAMENTOMT1D (MT2ID,AHTID,MH1ID,MT1ID) VALUES (1,1,5,7)"));
    open();
    auto m = constroi();
    EXPECT_EQ(m->codErro(), 100);
    const auto* erro = primeira(ModelMessage::Erro);
    ASSERT_NE(erro, nullptr);
    EXPECT_EQ(erro->lParam, 100);
    EXPECT_EQ(erro->status.msg, QStringLiteral("O Acoplamento 1D não esta corretamente definido."));
}

TEST_F(Coupling, NullTransportModelIsRefused)
{
    escreveTudo(1);
    // A missing transport id is refused with the same code as a wrong one.
    exec(QStringLiteral("INSERT INTO ACOPLAMENTOMT1D (MT2ID,AHTID,MH1ID,MT1ID) VALUES (1,1,5,NULL)"));
    open();
    auto m = constroi();
    EXPECT_EQ(m->codErro(), 100);
}

} // namespace
