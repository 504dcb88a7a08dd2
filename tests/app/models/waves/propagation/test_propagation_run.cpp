// The monochromatic run of one grid through a recording Swelkin library:
// the calling order, every argument position, the stops and questions, the
// result files and the values at coupled nodes.
#include "PropagationFixture.h"
#include "SwelkinFake.h"

#include "ClientDataSet.h"
#include "MensagensMPO.h"
#include "ModelMessages.h"

#include <QFileInfo>

#include <array>
#include <cmath>
#include <initializer_list>
#include <set>

using wavetest::Colunas;
using wavetest::PropagationFixture;

namespace {

// True when no two of the pointers are the same array.
bool distintos(std::initializer_list<const void*> l)
{
    const std::set<const void*> s(l);
    return s.size() == l.size() && !s.contains(nullptr);
}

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
    EXPECT_EQ(r.inrefDx, 100);
    EXPECT_EQ(r.inrefDy, 100);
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

// The block exports of the last row step: each array at its own position,
// the block arrays of GRID shared by GRID2, CON and FDCALC, the grid's
// fields and the wave components those of INREF and INWAVE.
TEST_F(Run, BlockExportsShareTheirArraysPositionByPosition)
{
    auto m = modelo({{"RDFUTILIZAKELVRA", "'0'"}});
    m->fSolAnalitica = 1;
    TArgsExecucaoMPO a = sozinho();
    m->ExecutaMPO1(a);
    const auto& r = reg();
    const auto& g = r.grid;
    const auto& g2 = r.grid2;
    const auto& c = r.con;
    const auto& f = r.fdcalc;
    for (auto [MR, NR, ND, NPTS, NF] :
         {std::array{g.MR, g.NR, g.ND, g.NPTS, g.NumFreqs}, std::array{g2.MR, g2.NR, g2.ND, g2.NPTS, g2.NumFreqs},
          std::array{c.MR, c.NR, c.ND, c.NPTS, c.NumFreqs}, std::array{f.MR, f.NR, f.ND, f.NPTS, f.NumFreqs}}) {
        EXPECT_EQ(MR, 11);
        EXPECT_EQ(NR, 6);
        EXPECT_EQ(ND, 2);
        EXPECT_EQ(NPTS, 11);
        EXPECT_EQ(NF, 2);
    }
    for (auto [j, row] : {std::pair{g.j, g.row}, {g2.j, g2.row}, {c.j, c.row}, {f.j, f.row}}) {
        EXPECT_EQ(j, 2);
        EXPECT_EQ(row, 10);
    }
    EXPECT_EQ(c.md, 3);
    EXPECT_EQ(g.dy, 100);
    EXPECT_EQ(g2.dx, 100);
    EXPECT_EQ(g2.dy, 100);
    EXPECT_DOUBLE_EQ(g.EPS, 1e-5);
    EXPECT_DOUBLE_EQ(c.EPS, 1e-5);
    EXPECT_EQ(g.fConstGrav, 9.81);
    EXPECT_EQ(c.fConstGrav, 9.81);
    EXPECT_EQ(f.fConstGrav, 9.81);
    EXPECT_EQ(g.fICUR, m->fICUR);
    EXPECT_EQ(g2.fICUR, m->fICUR);
    EXPECT_EQ(g.fSolAnalitica, 1);
    EXPECT_EQ(c.fSolAnalitica, 1);
    EXPECT_EQ(c.fIff, r.inref.fIff);
    EXPECT_EQ(g.irow, r.inref.irow);
    EXPECT_TRUE(distintos({g.dxs, g.md, g.status}));
    EXPECT_TRUE(distintos({f.iflag, f.status, f.ibr}));
    EXPECT_EQ(g.status, f.status);
    // The grid's depth and currents, the periods and tides of INWAVE.
    for (const double* d : {g.depth, g2.depth, f.depth})
        EXPECT_EQ(d, r.inref.depth);
    for (const double* u : {g.fUR, g2.fUR})
        EXPECT_EQ(u, r.inref.fUR);
    for (const double* v : {g.fVR, g2.fVR})
        EXPECT_EQ(v, r.inref.fVR);
    for (const double* p : {g.freqs, g2.freqs, c.freqs, f.freqs})
        EXPECT_EQ(p, r.inwave.freqs);
    for (const double* t : {g.tide, g2.tide})
        EXPECT_EQ(t, r.inwave.tide);
    // The block arrays, one each, shared along the row step.
    EXPECT_TRUE(distintos({g.d, g.u, g.v, g.k, g.workA, g.workB, c.q, c.p, c.sig, c.bottomu, c.dd}));
    for (auto [d, u, v] : {std::array<const void*, 3>{g2.d, g2.u, g2.v}, std::array<const void*, 3>{c.d, c.u, g.v},
                           std::array<const void*, 3>{f.d, f.u, f.v}}) {
        EXPECT_EQ(d, g.d);
        EXPECT_EQ(u, g.u);
        EXPECT_EQ(v, g.v);
    }
    EXPECT_EQ(c.k, g.k);
    EXPECT_EQ(f.k, g.k);
    EXPECT_EQ(g2.workA, g.workA);
    EXPECT_EQ(f.workA, g.workA);
    EXPECT_EQ(c.workB, g.workB);
    EXPECT_EQ(f.workB, g.workB);
    EXPECT_EQ(f.q, c.q);
    EXPECT_EQ(f.p, c.p);
    EXPECT_EQ(f.sig, c.sig);
    EXPECT_EQ(f.bottomu, c.bottomu);
    EXPECT_EQ(f.dd, c.dd);
    EXPECT_EQ(f.w, c.w);
    EXPECT_EQ(f.a, c.a);
    EXPECT_TRUE(distintos({f.wb, f.w, f.a, f.beta, f.gamma, f.ac, f.bc, f.cc, f.rhs, f.sol}));
    EXPECT_TRUE(distintos({f.heightb, f.thet, f.sbxx, f.sbxy, f.sbyy, f.surface, f.urs, f.heigth, f.sxyTemp, f.sxxTemp,
                           f.syyTemp, f.sxxPrev, f.sxyPrev, f.meanLevel, f.meanLevelPrev}));
    EXPECT_NE(f.rflag, nullptr);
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

// One frequency: RESULT.CDS has no RCFID and holds h w records of that
// frequency alone.
TEST_F(Run, OneFrequencyResultHasNoFrequencyColumn)
{
    auto m = modelo();
    for (auto* v : {&m->fOnda->freqs, &m->fOnda->tide})
        v->resize(1);
    m->fOnda->idfreqs.resize(1);
    m->fOnda->nwavs.resize(1);
    m->fOnda->edens.resize(1);
    TArgsExecucaoMPO a = sozinho();
    m->ExecutaMPO1(a);
    EXPECT_EQ(reg().conta("INIMODEL"), 1);
    corvane::ClientDataSet t;
    t.loadFromFile(resultados() + QStringLiteral("RESULT.CDS"));
    EXPECT_EQ(t.fieldIndex(QStringLiteral("RCFID")), -1);
    EXPECT_GE(t.fieldIndex(QStringLiteral("ALTURA")), 0);
    EXPECT_EQ(t.rowCount(), 11u * 6u);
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

// The spectral exports of the last row step: sizes in their places, the
// sub-row and coefficient arrays shared from GRIDS to RBCON, each its own.
TEST_F(Run, SpectralExportsShareTheirArraysPositionByPosition)
{
    auto m = modelo({{"RDFTIPOCAMPOONDA", "'3'"}});
    m->fSolAnalitica = 1;
    TArgsExecucaoMPO a = sozinho();
    m->ExecutaMPOS(a);
    const auto& r = reg();
    const auto& i = r.inimodels;
    const auto& g = r.grids;
    const auto& g2 = r.grids2;
    const auto& c = r.cons;
    const auto& s = r.radstress;
    const auto& f = r.fdcalcs;
    const auto& b = r.rbcon;
    const int P = i.P, F = i.F, C = i.C, T = i.T;
    EXPECT_EQ(F, 2);
    EXPECT_EQ(C, m->fOnda->_ncompwave);
    EXPECT_EQ(T, m->fOnda->_totalAmpl);
    for (auto [NPTS, MR, NR, ND] : {std::array{g.NPTS, g.MR, g.NR, g.ND}, std::array{g2.NPTS, g2.MR, g2.NR, g2.ND},
                                    std::array{c.NPTS, c.MR, c.NR, 2}, std::array{s.NPTS, s.MR, s.NR, s.ND},
                                    std::array{f.NPTS, f.MR, f.NR, f.ND}, std::array{b.NPTS, 11, 6, 2}}) {
        EXPECT_EQ(NPTS, 11);
        EXPECT_EQ(MR, 11);
        EXPECT_EQ(NR, 6);
        EXPECT_EQ(ND, 2);
    }
    for (auto [mdA, p] : {std::pair{g.mdArrays, g.P},
                          {c.mdArrays, c.P},
                          {s.mdArrays, s.P},
                          {f.mdArrays, f.P},
                          {b.mdArrays, b.P},
                          {2, g2.P}}) {
        EXPECT_EQ(mdA, 2);
        EXPECT_EQ(p, P);
    }
    for (auto [ff, cc] : {std::pair{c.F, c.C}, {s.F, s.C}, {f.F, f.C}, {b.F, b.C}, {g.F, C}}) {
        EXPECT_EQ(ff, F);
        EXPECT_EQ(cc, C);
    }
    EXPECT_EQ(f.T, T);
    EXPECT_EQ(b.T, T);
    for (int md : {g2.md, c.md, f.md})
        EXPECT_EQ(md, 2);
    for (int row : {g.row, g2.row, f.row})
        EXPECT_EQ(row, 10);
    EXPECT_EQ(g.maxSubRows, SWELKIN_MAX_SUB_ROWS);
    for (int sa : {i.fSolAnalitica, c.fSolAnalitica, f.fSolAnalitica})
        EXPECT_EQ(sa, 1);
    EXPECT_EQ(f.fIBC, m->fIBC);
    EXPECT_EQ(f.fntype, m->fntype);
    for (double e : {g.EPS, c.EPS, s.EPS, f.EPS})
        EXPECT_DOUBLE_EQ(e, 1e-5);
    for (double G : {g.fConstGrav, c.fConstGrav, s.fConstGrav, f.fConstGrav})
        EXPECT_EQ(G, 9.81);
    for (double t : {g.tideLevel, g2.tideLevel, s.tideLevel})
        EXPECT_EQ(t, m->fOnda->tide[0]);
    EXPECT_EQ(c.fCoefAmortFundo, m->fCoefAmortFundo);
    EXPECT_EQ(s.fCoefAmortFundo, m->fCoefAmortFundo);
    EXPECT_EQ(s.ffpeak, m->ffpeak);
    EXPECT_EQ(f.ffpeak, m->ffpeak);
    EXPECT_EQ(f.kbar1, 0.25);
    EXPECT_EQ(f.dxs, 100); // GRIDS' sub-step of the fake
    for (auto [dx, dy] : {std::pair{g.dx, g.dy}, {g2.dx, g2.dy}, {f.dx, f.dy}, {i.dx, i.dy}}) {
        EXPECT_EQ(dx, 100);
        EXPECT_EQ(dy, 100);
    }
    // The grid's fields and the components.
    for (const double* d : {g.depth, g2.depth, s.depth, i.depth})
        EXPECT_EQ(d, r.inref.depth);
    for (const double* u : {g.fUR, g2.fUR, s.fUR, i.fUR})
        EXPECT_EQ(u, r.inref.fUR);
    EXPECT_EQ(g.fVR, r.inref.fVR);
    EXPECT_EQ(g2.fVR, r.inref.fVR);
    for (const double* p : {g.freqs, c.freqs, f.freqs, i.freqs})
        EXPECT_EQ(p, r.inwave.freqs);
    for (const int32_t* n : {c.nwavs, s.nwavs, i.nwavs})
        EXPECT_EQ(n, r.inwave.nwavs);
    EXPECT_EQ(s.dir, r.inwave.dir);
    EXPECT_EQ(c.fIff, r.inref.fIff);
    EXPECT_EQ(i.fIff, r.inref.fIff);
    // Sub-rows and coefficients: each its own array, the same in every export.
    EXPECT_TRUE(distintos({g.depthSub, g.subA, g.subB, g.rowWork, g.freqWork, c.S1, c.S2, c.S3, g.S4, c.S5, s.height,
                           s.sxx, s.sxy, s.syy, s.angle, f.pointDir, f.lineWork1, f.lineWork2, f.meanLevel}));
    EXPECT_TRUE(distintos({c.amplitudes, c.amplitudes2}));
    EXPECT_TRUE(distintos({f.iflag, f.shallow, f.status}));
    for (auto [dsub, a, bb] : {std::array<const void*, 3>{g2.depthSub, g2.subA, g2.subB},
                               std::array<const void*, 3>{c.depthSub, c.subA, g.subB},
                               std::array<const void*, 3>{f.depthSub, f.subA, f.subB}}) {
        EXPECT_EQ(dsub, g.depthSub);
        EXPECT_EQ(a, g.subA);
        EXPECT_EQ(bb, g.subB);
    }
    EXPECT_EQ(g2.rowWork, g.rowWork);
    for (const void* w : std::initializer_list<const void*>{c.freqWork, f.freqWork, b.freqWork, i.freqWork})
        EXPECT_EQ(w, g.freqWork);
    for (const void* s4 : std::initializer_list<const void*>{c.S4, f.S4, b.S4})
        EXPECT_EQ(s4, g.S4);
    for (auto [s1, s2, s3, s5] :
         {std::array<const void*, 4>{f.S1, f.S2, f.S3, f.S5}, std::array<const void*, 4>{b.S1, b.S2, b.S3, b.S5},
          std::array<const void*, 4>{i.S1, s.S2, c.S3, c.S5}}) {
        EXPECT_EQ(s1, c.S1);
        EXPECT_EQ(s2, c.S2);
        EXPECT_EQ(s3, c.S3);
        EXPECT_EQ(s5, c.S5);
    }
    for (const void* am : std::initializer_list<const void*>{s.amplitudes, f.amplitudes, b.amplitudes, i.amplitudes})
        EXPECT_EQ(am, c.amplitudes);
    EXPECT_EQ(f.amplitudes2, c.amplitudes2);
    EXPECT_EQ(b.amplitudes2, c.amplitudes2);
    for (auto [h, x, xy, y] : {std::array<const void*, 4>{f.height, f.sxx, f.sxy, f.syy},
                               std::array<const void*, 4>{i.height, s.sxx, s.sxy, s.syy}}) {
        EXPECT_EQ(h, s.height);
        EXPECT_EQ(x, s.sxx);
        EXPECT_EQ(xy, s.sxy);
        EXPECT_EQ(y, s.syy);
    }
    EXPECT_EQ(f.angle, s.angle);
    EXPECT_EQ(i.angle, s.angle);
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
