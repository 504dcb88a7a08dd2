// The monochromatic run of one grid through a recording Swelkin library:
// the calling order, every argument position, the stops and questions, the
// result files and the values at coupled nodes.
#include "PropagationFixture.h"
#include "SwelkinFake.h"

#include "ClientDataSet.h"
#include "MensagensMPO.h"
#include "ModelMessages.h"

#include <QFileInfo>

#include <cmath>

using wavetest::Colunas;
using wavetest::PropagationFixture;

namespace {

class Run : public PropagationFixture {
protected:
    corvane::EngineBindings tabelas;
    TCamposNosMPO campos;
    TLimitesMPO limites;
    double tempoLargo = 0;

    void SetUp() override
    {
        PropagationFixture::SetUp();
        tabelas = modeltest::linkedEngines();
        swelkinfake::instala(tabelas);
    }

    // The standalone run of the model's own grid.
    TArgsExecucaoMPO sozinho(bool ultimaLinha = true)
    {
        TArgsExecucaoMPO a;
        a.campos = &campos;
        a.limites = &limites;
        a.tempoModeloLargo = &tempoLargo;
        a.GravaUltimaLinha = ultimaLinha;
        return a;
    }

    std::unique_ptr<TSwelkin> modelo(const Colunas& c = {})
    {
        escreve(c);
        auto m = cria();
        m->Setexecutando(true);
        return m;
    }

    int registros(const QString& nome) const
    {
        corvane::ClientDataSet t;
        t.loadFromFile(resultados() + nome);
        return static_cast<int>(t.rowCount());
    }
    std::vector<int> mensagens(int numero) const
    {
        std::vector<int> l;
        for (const auto& r : window.received)
            if (r.number == numero)
                l.push_back(static_cast<int>(r.lParam));
        return l;
    }
    const swelkinfake::Registro& reg() const { return swelkinfake::registro(); }
};

TEST_F(Run, CallsTheLibraryInOrderAndReleasesOnce)
{
    auto m = modelo();
    TArgsExecucaoMPO a = sozinho();
    m->ExecutaMPO1(a);
    std::vector<std::string> esperado{"INREF", "INWAVE"};
    for (int j = 1; j <= 2; ++j) {
        esperado.push_back("INIMODEL");
        for (int k = 1; k <= 10; ++k)
            for (const char* c : {"GRID", "GRID2", "CON", "FDCALC"})
                esperado.push_back(c);
    }
    esperado.push_back("LIBERAMEMMPO1");
    EXPECT_EQ(reg().chamadas, esperado);
    EXPECT_TRUE(m->executando());
    // 1067: two frequencies of 11 rows, own grid.
    ASSERT_FALSE(window.received.empty());
    bool achou = false;
    for (const auto& r : window.received)
        if (r.number == MensagemMPO::InicioCorrida) {
            EXPECT_EQ(r.wParam, 22);
            EXPECT_EQ(r.lParam, 0);
            achou = true;
        }
    EXPECT_TRUE(achou);
}

TEST_F(Run, PassesEveryArgumentInItsPlace)
{
    auto m = modelo({{"RDFUTILIZAKELVRA", "'0'"}});
    m->fIBC = 1;
    m->fntype = 2;
    m->fismooth = 1;
    m->fKAP = 0.78;
    m->fPesoLocal = 0.6;
    m->fSolAnalitica = 1;
    TArgsExecucaoMPO a = sozinho();
    m->ExecutaMPO1(a);
    const auto& r = reg();
    // INREF: spacings 100 and 100, 11 rows, 6 lines, 2 subdivisions.
    EXPECT_EQ(*r.inref.dx, 100);
    EXPECT_EQ(*r.inref.dy, 100);
    EXPECT_EQ(r.inref.MR, 11);
    EXPECT_EQ(r.inref.NR, 6);
    EXPECT_EQ(r.inref.fICUR, 0);
    EXPECT_EQ(r.inref.fIBC, 1);
    EXPECT_EQ(r.inref.ND, 2);
    // INWAVE takes INREF's unit index and the components.
    EXPECT_EQ(r.inwave.MR, 11);
    EXPECT_EQ(r.inwave.iu, 1);
    EXPECT_EQ(r.inwave.NumFreqs, 2);
    EXPECT_EQ(r.inwave.fiinput, m->fiinput);
    EXPECT_EQ(r.inwave.dconv, r.inref.dconv);
    EXPECT_EQ(r.inwave.status, r.inref.status);
    // INIMODEL of the last frequency.
    EXPECT_EQ(r.inimodel.j, 2);
    EXPECT_EQ(r.inimodel.md, 1);
    EXPECT_EQ(r.inimodel.NPTS, 11);
    EXPECT_EQ(r.inimodel.fntype, 2);
    EXPECT_EQ(r.inimodel.fSolAnalitica, 1);
    EXPECT_EQ(r.inimodel.dy, 100);
    EXPECT_DOUBLE_EQ(r.inimodel.EPS, 1e-5);
    EXPECT_EQ(r.inimodel.fConstGrav, 9.81);
    EXPECT_EQ(r.inimodel.depth, r.inref.depth);
    // GRID of the first row step: md 1 in, the cap of INREF, row 1.
    EXPECT_EQ(r.primeiroGrid.row, 1);
    EXPECT_EQ(r.primeiroGrid.j, 1);
    EXPECT_EQ(r.primeiroGrid.maxSubRows, SWELKIN_MAX_SUB_ROWS);
    EXPECT_EQ(r.primeiroGrid.NPTS, 11);
    EXPECT_EQ(r.primeiroGrid.dx, 100);
    EXPECT_EQ(r.grid.row, 10);
    EXPECT_EQ(r.grid.j, 2);
    // GRID2, CON and FDCALC take GRID's sub-rows.
    EXPECT_EQ(r.grid2.md, 3);
    EXPECT_EQ(r.grid2.row, 10);
    EXPECT_EQ(r.con.md, 3);
    EXPECT_EQ(r.con.fKAP, 0.78);
    EXPECT_EQ(r.con.fCoefAmortFundo, 0.04);
    EXPECT_EQ(r.con.a, r.fdcalc.a);
    EXPECT_EQ(r.fdcalc.md, 3);
    EXPECT_EQ(r.fdcalc.j, 2);
    EXPECT_EQ(r.fdcalc.row, 10);
    EXPECT_EQ(r.fdcalc.fIBC, 1);
    EXPECT_EQ(r.fdcalc.fismooth, 1);
    EXPECT_EQ(r.fdcalc.fntype, 2);
    EXPECT_EQ(r.fdcalc.omega, 0.5);
    EXPECT_EQ(r.fdcalc.kbar1, 0.25);
    EXPECT_EQ(r.fdcalc.dxs, 50);
    EXPECT_EQ(r.fdcalc.dryDepth, 0.01);
    EXPECT_EQ(r.fdcalc.fPesoLocal, 0.6);
    EXPECT_EQ(r.fdcalc.dx, 100);
    EXPECT_EQ(r.fdcalc.dy, 100);
    // The second frequency's tide (0.2 for period 8, 0.1 for period 10).
    EXPECT_EQ(r.fdcalc.tideLevel, m->fOnda->tide[1]);
    // nlim = Round((20 L0 / dy - 1) / 2), L0 of the second frequency's period.
    const double T = m->fOnda->freqs[1], L0 = 9.81 * T * T / (2 * M_PI);
    EXPECT_EQ(r.fdcalc.nlim, static_cast<int>(std::nearbyint((20 * L0 / 100 - 1) * 0.5)));
    EXPECT_EQ(r.fdcalc.depth, r.inref.depth);
}

TEST_F(Run, RowsTooCloseReportTheCheckAndStop)
{
    auto m = modelo();
    swelkinfake::registro().statusInref = SWELKIN_ROWS_TOO_CLOSE;
    TArgsExecucaoMPO a = sozinho();
    m->ExecutaMPO1(a);
    EXPECT_EQ(reg().chamadas, (std::vector<std::string>{"INREF", "LIBERAMEMMPO1"}));
    EXPECT_FALSE(m->executando());
    EXPECT_EQ(m->codErro(), 1);
    bool achou = false;
    for (const auto& r : window.received)
        if (r.number == MensagemMPO::ErroVerificacao)
            achou = r.status.msg == QStringLiteral("Subdivisão na direção X é muito fina.");
    EXPECT_TRUE(achou);
    // Any other status stops silently.
    window.received.clear();
    m->Setexecutando(true);
    swelkinfake::registro() = swelkinfake::Registro{};
    swelkinfake::registro().statusInref = SWELKIN_NO_WET_POINT;
    m->ExecutaMPO1(a);
    EXPECT_EQ(reg().chamadas, (std::vector<std::string>{"INREF", "LIBERAMEMMPO1"}));
    EXPECT_FALSE(m->executando());
}

struct CasoPergunta {
    bool grid; // GRID's status at row step 4, else FDCALC's
    bool sim;  // the answer
    int fdcalcs;
};

class Questions : public Run, public ::testing::WithParamInterface<CasoPergunta> {};

// "No" to GRID stops before the row's GRID2; "no" to FDCALC after the row's
// outputs; no further frequency starts. "Yes" goes on without asking again.
TEST_P(Questions, StopWhereAnsweredNo)
{
    const CasoPergunta c = GetParam();
    auto m = modelo();
    window.answerYes = c.sim;
    (c.grid ? swelkinfake::registro().gridStatusNaLinha : swelkinfake::registro().fdcalcStatusNaLinha) = 4;
    TArgsExecucaoMPO a = sozinho();
    m->ExecutaMPO1(a);
    EXPECT_EQ(reg().conta("FDCALC"), c.fdcalcs);
    EXPECT_EQ(reg().conta("GRID2"), c.grid && !c.sim ? 3 : c.fdcalcs);
    EXPECT_EQ(reg().liberacoes(), 1);
    EXPECT_EQ(m->executando(), c.sim);
    EXPECT_EQ(mensagens(ModelMessage::Pergunta), (std::vector<int>(c.sim ? 2 : 1, 24)));
    // RESULT.CDS keeps row 1 and one row per row step made, 6 lines each.
    EXPECT_EQ(registros(QStringLiteral("RESULT.CDS")), c.sim ? 132 : (c.fdcalcs + 1) * 6);
}

INSTANTIATE_TEST_SUITE_P(Run, Questions,
                         ::testing::Values(CasoPergunta{true, false, 3}, CasoPergunta{true, true, 20},
                                           CasoPergunta{false, false, 4}, CasoPergunta{false, true, 20}));

} // namespace

namespace {

TEST_F(Run, ResultFilesHoldTheirRecordCounts)
{
    auto m = modelo({{"RDFCOMELEVSUPERFICIE", "'1'"}, {"RDFCOMTENSAORADSXX", "'1'"}});
    // Inside: the fixture's station at xg 4 and one on the last line; outside:
    // xg -1.5 and -0.5 (before the first row) get nothing.
    exec(
        QStringLiteral("INSERT INTO ESTACAOMPO (EPOID,RDFID,EPOCOORDENADAX,EPOCOORDENADAY,EPONOME) VALUES "
                       "(6,1,720,600,'E2'),(7,1,-50,300,'E3'),(8,1,50,300,'E4')"));
    m = cria();
    m->Setexecutando(true);
    TArgsExecucaoMPO a = sozinho();
    m->ExecutaMPO1(a);
    EXPECT_EQ(registros(QStringLiteral("RESULT.CDS")), 2 * 66);
    EXPECT_EQ(registros(QStringLiteral("LINHAMPL.CDS")), 2 * 11);
    // Per frequency: row 1 once, then md - 1 = 2 sub-rows per row step.
    EXPECT_EQ(registros(QStringLiteral("NUMDIVEMX.CDS")), 2 * 11);
    EXPECT_EQ(registros(QStringLiteral("SUPERFICIE1.CDS")), 2 * (6 + 10 * 2 * 6));
    EXPECT_EQ(registros(QStringLiteral("SUPERFICIE2.CDS")), 2 * (6 + 10 * 2 * 6));
    corvane::ClientDataSet e;
    e.loadFromFile(resultados() + QStringLiteral("ESTACAO.CDS"));
    ASSERT_EQ(e.rowCount(), 4u);
    std::vector<int> epoid;
    for (size_t r = 0; r < e.rowCount(); ++r)
        epoid.push_back(e.integerAt(r, e.fieldIndex(QStringLiteral("EPOID"))));
    std::sort(epoid.begin(), epoid.end());
    EXPECT_EQ(epoid, (std::vector<int>{5, 5, 6, 6}));
    // Station 5 (xg 4, yg 2) sits on row 5: the fake's height there is 5 + j / 10.
    const int alt = e.fieldIndex(QStringLiteral("ALTURA"));
    EXPECT_DOUBLE_EQ(e.floatAt(0, alt), 5.1);
}

TEST_F(Run, FirstRowStressesFollowTheLibrarysDefinition)
{
    auto m = modelo({{"RDFCOMTENSAORADSXX", "'1'"}, {"RDFCOMTENSAORADSXY", "'1'"}, {"RDFCOMTENSAORADSYY", "'1'"}});
    // One frequency: the fake gives row 1 height 1.1, q = 1/2 and the
    // amplitudes the test puts in through INIMODEL's a.
    tabelas.swelkin.INIMODEL = [](CORVANE_PARAMS(SWELKIN_INIMODEL_ARGS)) {
        swelkinfake::inimodel(CORVANE_ARG_NAMES(SWELKIN_INIMODEL_ARGS));
        for (int i = 0; i < NR * ND; ++i) {
            a[i] = {0.3, 0.4}; // |a| = 0.5
            thet[i] = 30;
        }
    };
    TArgsExecucaoMPO a = sozinho();
    m->ExecutaMPO1(a);
    corvane::ClientDataSet t;
    t.loadFromFile(resultados() + QStringLiteral("RESULT.CDS"));
    const double E = 0.5 * 1025 * 9.81 * 0.25, n = 0.5, th = 30 * M_PI / 180;
    const double c2 = std::cos(th) * std::cos(th), s2 = std::sin(th) * std::sin(th);
    EXPECT_NEAR(t.floatAt(0, t.fieldIndex("SXX")), E * (n * (1 + c2) - 0.5), 1e-9);
    EXPECT_NEAR(t.floatAt(0, t.fieldIndex("SYY")), E * (n * (1 + s2) - 0.5), 1e-9);
    EXPECT_NEAR(t.floatAt(0, t.fieldIndex("SXY")), E * n * std::sin(th) * std::cos(th), 1e-9);
    // Row 2 on: the library's own stresses.
    EXPECT_EQ(t.floatAt(6, t.fieldIndex("SXX")), 1);
}

TEST_F(Run, AFailureLogsReportsAndKeepsTheCompletedFrequency)
{
    auto m = modelo();
    swelkinfake::registro().falhaNaFrequencia = 2;
    TArgsExecucaoMPO a = sozinho();
    m->ExecutaMPO1(a);
    EXPECT_FALSE(m->executando());
    EXPECT_EQ(reg().liberacoes(), 1);
    EXPECT_EQ(reg().chamadas.back(), "LIBERAMEMMPO1");
    EXPECT_EQ(mensagens(ModelMessage::ResultadosParciais).size(), 1u);
    EXPECT_EQ(registros(QStringLiteral("RESULT.CDS")), 66);
}

TEST_F(Run, AmplitudeInputIsInterpolatedAndAShortFileStops)
{
    // The offshore grid feeds the own grid (input mode 3): its last row's
    // first point lies 100 m from the origin, records every 50 m, 17 per
    // frequency; amplitude p of the file is p + 0i.
    auto m = modelo({{"RDFEXECUTAMODELOLARGO", "1"}});
    ASSERT_EQ(m->fiinput, 3);
    auto escreveLinha = [&](int n) {
        corvane::ClientDataSet t;
        CriaArquivoResultadoMPO(t, resultados() + QStringLiteral("LINHAMPL.CDS"), CamposLinhaAmplitude());
        for (int r = 0; r < n; ++r) {
            t.append();
            t.fieldByName(QStringLiteral("LAMREAL")).setAsFloat(r % 17);
            t.fieldByName(QStringLiteral("LAMIMAGINARIO")).setAsFloat(-(r % 17));
            t.post();
        }
        t.close();
    };
    escreveLinha(34);
    TArgsExecucaoMPO a = sozinho(false);
    m->ExecutaMPO1(a);
    ASSERT_EQ(reg().amplitudesIniciais.size(), 2u);
    // Point p at 100 + 50 p m is record 2 + p.
    for (int p = 0; p < 11; ++p) {
        EXPECT_NEAR(reg().amplitudesIniciais[1][p].re, 2 + p, 1e-12);
        EXPECT_NEAR(reg().amplitudesIniciais[1][p].im, -(2 + p), 1e-12);
    }
    EXPECT_TRUE(m->executando());

    // A file too short for the second frequency's row.
    escreveLinha(17 + 5);
    swelkinfake::instala(tabelas);
    window.received.clear();
    m->ExecutaMPO1(a);
    EXPECT_FALSE(m->executando());
    EXPECT_EQ(reg().conta("INIMODEL"), 1);
    EXPECT_EQ(reg().liberacoes(), 1);
    bool achou = false;
    for (const auto& r : window.received)
        achou |= r.number == ModelMessage::Erro &&
                 r.status.msg == QStringLiteral("O arquivo de amplitudes não cobre a grade deste modelo.");
    EXPECT_TRUE(achou);

    // No file: 1026 and nothing computed.
    QFile::remove(resultados() + QStringLiteral("LINHAMPL.CDS"));
    swelkinfake::instala(tabelas);
    window.received.clear();
    m->Setexecutando(true);
    m->ExecutaMPO1(a);
    EXPECT_EQ(reg().chamadas, (std::vector<std::string>{"LIBERAMEMMPO1"}));
    EXPECT_EQ(mensagens(ModelMessage::Erro), (std::vector<int>{1}));
}

TEST_F(Run, CoupledNodesTakeTheInterpolatedRowValues)
{
    auto m = modelo();
    m->fAcoplado = true;
    // Node 0 between rows 3 and 4 (xg 2.5), node 1 on the last line (yg 5),
    // node 2 outside the grid (xg -1), node 3 at the last row (xg 10).
    const std::vector<double> xc{350, 500, 0, 1100}, yc{300, 600, 300, 300};
    TArgsExecucaoMPO a = sozinho(false);
    a.mdhid = 7;
    a.xc = &xc;
    a.yc = &yc;
    m->ExecutaMPO1(a);
    ASSERT_EQ(campos.altura.size(), 4u);
    // The fake's height on row r + 1 is r + 1 + j / 10 (last frequency j = 2).
    EXPECT_NEAR(campos.altura[0], 3.7, 1e-12);
    EXPECT_NEAR(campos.altura[1], 5.2, 1e-12);
    EXPECT_EQ(campos.altura[2], 0);
    EXPECT_EQ(campos.altura[3], 0);
    // Grid and global axes agree (no rotation); direction 0.
    EXPECT_NEAR(campos.SXX[0], 1, 1e-12);
    EXPECT_NEAR(campos.SYY[0], 2, 1e-12);
    EXPECT_NEAR(campos.SXY[0], 3, 1e-12);
    EXPECT_NEAR(campos.dirx[0], 1, 1e-12);
    EXPECT_NEAR(campos.wmsl[0], 0.025, 1e-12);
    // Row 3 (FDCALC of row step 2) breaks: the low 16 bits of 0x10001.
    std::vector<double> xc2{250}, yc2{300};
    a.xc = &xc2;
    a.yc = &yc2;
    m->Setexecutando(true);
    m->ExecutaMPO1(a);
    EXPECT_EQ(campos.arrebentou[0], 1);
}

// The spectral run: one march, two sub-rows per row step.
TEST_F(Run, SpectralRunCallsInOrderWithItsArguments)
{
    auto m = modelo({{"RDFTIPOCAMPOONDA", "'3'"}});
    m->fOnda->freqs.resize(1);
    m->fOnda->tide.resize(1);
    m->fOnda->idfreqs.resize(1);
    m->fOnda->nwavs.resize(1);
    m->fOnda->edens.resize(1);
    m->fOnda->_totalAmpl = 2;
    TArgsExecucaoMPO a = sozinho();
    m->ExecutaMPOS(a);
    std::vector<std::string> esperado{"INREF", "INWAVE", "INIMODELS"};
    for (int j = 1; j <= 10; ++j) {
        esperado.insert(esperado.end(), {"GRIDS", "GRIDS2"});
        if (j == 1)
            esperado.insert(esperado.end(), {"CONS", "RADSTRESS"});
        esperado.insert(esperado.end(), {"CONS", "FDCALCS", "RBCON"});
    }
    esperado.push_back("LIBERAMEMS");
    EXPECT_EQ(reg().chamadas, esperado);
    const auto& r = reg();
    EXPECT_EQ(r.inimodels.mdArrays, 2);
    EXPECT_EQ(r.inimodels.md, 2);
    EXPECT_EQ(r.inimodels.P, 12);
    EXPECT_EQ(r.inimodels.F, 1);
    EXPECT_EQ(r.inimodels.T, 2);
    EXPECT_EQ(r.inimodels.iu, 1);
    EXPECT_EQ(r.inimodels.dconv, r.inref.dconv);
    EXPECT_EQ(r.grids.row, 10);
    EXPECT_EQ(r.grids.maxSubRows, SWELKIN_MAX_SUB_ROWS);
    EXPECT_EQ(r.cons.subRow, 2);
    EXPECT_EQ(r.cons.mode, 2);
    EXPECT_EQ(r.fdcalcs.row, 10);
    EXPECT_EQ(r.fdcalcs.subRow, 2);
    EXPECT_EQ(r.fdcalcs.dryDepth, 0.01);
    EXPECT_EQ(r.fdcalcs.omega, 0.5);
    EXPECT_EQ(r.fdcalcs.amplitudes, r.rbcon.amplitudes);
    EXPECT_EQ(r.radstress.height, r.fdcalcs.height);
    // The depth is the model's field itself.
    EXPECT_EQ(r.inref.depth, r.grids.depth);
    for (const auto& w : window.received) {
        if (w.number == MensagemMPO::InicioCorrida) {
            EXPECT_EQ(w.wParam, 11);
        }
    }
    // One frequency: no RCFID in RESULT.CDS; LINHAMPL.CDS holds T NPTS records.
    corvane::ClientDataSet t;
    t.loadFromFile(resultados() + QStringLiteral("RESULT.CDS"));
    EXPECT_EQ(t.fieldIndex(QStringLiteral("RCFID")), -1);
    EXPECT_EQ(t.fieldIndex(QStringLiteral("NMO")), -1);
    EXPECT_EQ(t.rowCount(), 66u);
    EXPECT_EQ(registros(QStringLiteral("LINHAMPL.CDS")), 2 * 11);
    EXPECT_EQ(registros(QStringLiteral("ESTACAO.CDS")), 1);
}

TEST_F(Run, SpectralStatusesLogOrAsk)
{
    auto m = modelo({{"RDFTIPOCAMPOONDA", "'3'"}});
    swelkinfake::registro().fdcalcsStatusNaLinha = 3;
    swelkinfake::registro().rasoNaLinha = 5;
    window.answerYes = false;
    TArgsExecucaoMPO a = sozinho();
    m->ExecutaMPOS(a);
    EXPECT_EQ(reg().conta("FDCALCS"), 5);
    EXPECT_FALSE(m->executando());
    EXPECT_EQ(reg().liberacoes(), 1);
    EXPECT_EQ(mensagens(ModelMessage::Pergunta), (std::vector<int>{24}));
    // Row 1 and rows 2 to 6, 6 lines each; no last row after a "no".
    EXPECT_EQ(registros(QStringLiteral("RESULT.CDS")), 6 * 6);
    EXPECT_FALSE(QFileInfo::exists(resultados() + QStringLiteral("LINHAMPL.CDS")) &&
                 registros(QStringLiteral("LINHAMPL.CDS")) > 0);
}

} // namespace
