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
