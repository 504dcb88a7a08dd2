// The water-quality and cohesive-sediment models run end to end with the
// real engines on the stored steady channel run: alone in their worker
// threads, and a water-quality model stepped inside a hydrodynamic loop.
#include "AcoplamentoHidro.h"
#include "HidroAcoplado.h"
#include "QualityFixture.h"
#include "TExecBrisol.h"
#include "TModQual.h"
#include "TModSedCoesivo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

using namespace transporttest;

namespace {

// The shared real engines with the two Tarvex entries that the quality model needs added. The
// table is a static local, built on the first call and alive until the program ends;
// setModelEngines() is given its address, so a temporary table would not do.
const corvane::EngineBindings& motoresReais()
{
    static const corvane::EngineBindings b = [] {
        corvane::EngineBindings e = realEngines();
        e.tarvex.ADTMMQ = &::ADTMMQ;
        e.tarvex.LIBERAMQA = &::LIBERAMQA;
        return e;
    }();
    return b;
}

// Tests either call roda(), which takes a stored model through its worker thread, or build the
// model and step it themselves. In both cases the results are read back from the files through
// coluna(), so writing them is tested too.
class QualityEndToEnd : public QualityFixture {
protected:
    void SetUp() override
    {
        QualityFixture::SetUp();
        setModelEngines(&motoresReais());
        RegistraTModQual();
        RegistraTModSedCoesivo();
    }

    // Builds, verifies and runs model 1 of kind `tipo` in its thread; true
    // when the run ended (1025).
    bool roda(int tipo)
    {
        // A model that cannot be created, or that fails its verification at creation, returns
        // false before the thread starts; the caller then prints erros() to show why.
        auto th = CriaExecTransporte(tipo);
        TCriaBrisol a;
        a.windowHnd = &window;
        a.mt2Id = 1;
        a.Verifica = true;
        a.iraExecutar = true;
        if (!th->CriaBrisol(a))
            return false;
        th->Configura(false, 1e-10, 1e-10, 10, 0);
        th->start();
        // Waits for the end message or for the time limit, whichever comes first; past the limit
        // `fim` is false and the test fails.
        const bool fim = modeltest::waitFor(
            [&] {
                // The list is held in a local copy, so that begin() and end() belong to the same
                // sequence while the worker thread goes on sending messages.
                const auto n = window.numbers();
                return std::find(n.begin(), n.end(), ModelMessage::FimExecucao) != n.end();
            },
            300000);
        // The end message arrives while the thread may still be closing. It has to finish before
        // `th` is destroyed and before the caller reads files and messages.
        th->wait();
        return fim;
    }

    // Column `coluna` of the CON file of time t.
    std::vector<double> coluna(double t, const char* nome)
    {
        corvane::ClientDataSet ds;
        ds.loadFromFile(resultados(QStringLiteral("transp")) + QLatin1Char('/') +
                        NomeArquivoResultado(QStringLiteral("CON"), t));
        // An unknown column gives a negative index and the loop below then reads nothing, so the
        // caller gets an empty vector. That is why the tests check the size, or demand a sum above
        // zero, before trusting the values.
        const int col = ds.fieldIndex(QString::fromLatin1(nome));
        std::vector<double> v;
        for (std::size_t r = 0; col >= 0 && r < ds.rowCount(); ++r)
            v.push_back(ds.floatAt(r, col));
        return v;
    }

    // Joins the texts of run errors and failed checks, one per line. It serves both as the
    // explanation of a failed assertion and, compared with an empty string, as the proof of a
    // clean run.
    std::string erros() const
    {
        std::string s;
        for (const auto& r : window.received)
            if (r.number == ModelMessage::Erro || r.number == kErroVerificacaoMQA)
                s += r.status.msg.toStdString() + "\n";
        return s;
    }
};

// The channel starts with no salt and receives 35 at the inflow, so by 21600 s the steady current
// must have carried that value to each node, within 1 % (0.35).
TEST_F(QualityEndToEnd, SalinityAtTheInflowFillsTheChannel)
{
    escreveCanal();
    escreveQualidade(4, {}, 1, 0);
    escreveFronteirasQualidade(35);
    std::array<double, 11> v{};
    escreveInicialQualidade(v);
    open();
    ASSERT_TRUE(roda(4)) << erros();
    EXPECT_EQ(erros(), "");
    const std::vector<double> s = coluna(21600, "CONC_SALINIDADE");
    ASSERT_EQ(s.size(), static_cast<std::size_t>(numNos()));
    for (std::size_t i = 0; i < s.size(); ++i)
        ASSERT_NEAR(s[i], 35.0, 0.35) << "node " << i + 1;
}

TEST_F(QualityEndToEnd, OxygenAndBodRunWithTheirMessages)
{
    escreveCanal();
    escreveQualidade(2, {{"MT2TEMPOFINALSIMULACAOTRANSP", "7200"}}, 0, 0);
    escreveFronteirasQualidade(8);
    std::array<double, 11> v;
    v.fill(8);
    v[1] = 20;
    escreveInicialQualidade(v);
    open();
    ASSERT_TRUE(roda(2)) << erros();
    const std::vector<int> n = window.numbers();
    EXPECT_EQ(std::count(n.begin(), n.end(), ModelMessage::Erro), 0) << erros();
    for (int esperada : {ModelMessage::InicioExecucao, ModelMessage::ResultadosDisponiveis, kResultadoEspacialMT,
                         ModelMessage::FimExecucao})
        EXPECT_NE(std::find(n.begin(), n.end(), esperada), n.end()) << esperada;
    // Nothing may follow the end message, since a listener takes it as the close of the run.
    EXPECT_EQ(n.back(), ModelMessage::FimExecucao);
    const std::vector<double> od = coluna(7200, "CONC_OD");
    ASSERT_EQ(od.size(), static_cast<std::size_t>(numNos()));
    // Both conditions are needed: infinity would pass the sign test, and a negative concentration
    // is finite.
    for (double c : od)
        ASSERT_TRUE(std::isfinite(c) && c >= 0);
}

// Water and boundaries start at zero concentration and the erosion threshold is set very low
// (0.0001), so the sediment found later in the water has to come from the bed.
TEST_F(QualityEndToEnd, ACohesiveBedUnderTheCurrentErodes)
{
    escreveCanal();
    escreveModelo({{"MT2TIPOMODELO", "20"},
                   {"MT2TEMPOFINALSIMULACAOTRANSP", "7200"},
                   {"MT2VALORMAXIMODACONCENTRACAO", "1000"},
                   {"MT2TIPOVELSED", "1"},
                   {"MT2VELSEDIMENTACAO", "0.1"},
                   {"MT2TENSAOCRITICAFUNDO", "0.1"},
                   {"MT2MASSAESPECIFICASEDIMENTO", "2650"},
                   {"MT2MASSAESPAGUA", "1025"},
                   {"MT2VELEROSAO", "0.00000001"},
                   {"MT2TENSAOCRITICADEPOSICAO", "0.05"},
                   {"MT2TIPOLEITO", "0"}});
    escreveFronteirasTransporte(0);
    escreveCondicaoInicial(0);
    exec(
        QStringLiteral("INSERT INTO REGIAOLEITOBRISOL (RLTID,MT2ID,RLTNOME,RLTMASSAESPDEPOSICAO,RLTLIMITEEROSAO,"
                       "RLTTENSAOEROSAO) VALUES (1,1,'leito',500,50,0.0001)"));
    QStringList nos;
    // Each node is assigned to bed region 1, so the whole channel bed takes the region's density,
    // erosion limit and threshold.
    for (int n = 1; n <= numNos(); ++n)
        nos << QStringLiteral("(1,1,%1,1)").arg(n);
    exec(QStringLiteral("INSERT INTO NOSDAREGIAOLEITO (RLTID,MALID,NONUMERO,MT2ID) VALUES ") +
         nos.join(QLatin1Char(',')));
    open();
    ASSERT_TRUE(roda(20)) << erros();
    EXPECT_EQ(erros(), "");
    const auto soma = [](const std::vector<double>& v) { return std::accumulate(v.begin(), v.end(), 0.0); };
    // Sums over all nodes are compared by size, whatever the sign convention of HCORR. The change
    // must exist at 3600 s and be larger at 7200 s.
    const double h1 = std::abs(soma(coluna(3600, "HCORR"))), h2 = std::abs(soma(coluna(7200, "HCORR")));
    const double c0 = soma(coluna(0, "CONCENTRACAO")), c1 = soma(coluna(3600, "CONCENTRACAO"));
    EXPECT_GT(h1, 0);
    EXPECT_GT(h2, h1);
    EXPECT_GT(c1, c0);
}

// A hydrodynamic loop of 30 s steps carrying a salinity model of 60 s
// steps: the model steps every other hydrodynamic step, at its clock.
TEST_F(QualityEndToEnd, ACoupledModelStepsWithTheHydrodynamicClock)
{
    escreveCanal();
    escreveQualidade(4, {{"MT2TEMPOFINALSIMULACAOTRANSP", "3600"}, {"MT2INTTEMPORESULTESP", "600"}}, 1, 0);
    escreveFronteirasQualidade(35);
    std::array<double, 11> v{};
    escreveInicialQualidade(v);
    open();
    HidroAcoplado hidro(1);
    // Declared before the model, as `hidro` is, so that the flow data outlives the model that
    // reads it.
    PassoHidro passo(numNos(), 0.5);
    hidro.passo = &passo;
    TModQual m(&window, &hidro, 1, true, true, 0, 0, 0.0, 3600.0, 60);
    ASSERT_EQ(m.codErro(), 0) << m.msgErro().toStdString();
    m.ConfiguraExecucao(false, 1e-10, 1e-10, 0, 10, 0);
    // Set-up order matters: the run is configured, then initialised, then stepped, and Finaliza()
    // comes after the last step.
    m.Inicializa();
    int passos = 0;
    for (double t = 30; t <= 3600 + 1e-9; t += 30)
        if (PassoAcopladoDevido(m, t)) {
            // Once a step is found due, the model's clock already stands at the hydrodynamic time,
            // before the step itself is computed.
            EXPECT_NEAR(m.Tempo(), t, 1e-9);
            m.ExecutaUmPassoTempo(&passo.fH());
            ++passos;
        }
    m.Finaliza();
    // The loop visits 120 times, 30 to 3600 s, and the model is due at 60, 120 and so on up to
    // 3600, hence 60 steps.
    EXPECT_EQ(passos, 60);
    EXPECT_EQ(erros(), "");
    const std::vector<double> s = coluna(3600, "CONC_SALINIDADE");
    ASSERT_EQ(s.size(), static_cast<std::size_t>(numNos()));
    // no() counts nodes from 1 and the vector from 0, hence the subtraction. The inflow node
    // already holds the boundary value.
    EXPECT_NEAR(s[no(0, 2) - 1], 35.0, 0.35);
    EXPECT_LT(s[no(ni() - 1, 2) - 1], 1.0); // the front has not reached the far end
    // A coupled model's code is reported as 4000 plus its own, so 4000 alone means that no error
    // occurred.
    EXPECT_EQ(CodigoErroAcoplado(m), 4000);
}

} // namespace
