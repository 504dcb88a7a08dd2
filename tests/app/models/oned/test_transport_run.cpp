// The run of a 1D transport model on the recording Sorvel over stored 1D
// hydrodynamics: calls per step and their order, solver settings, engine
// errors, result files, time changes and the lateral discharges per step.
#include "Transp1DFixture.h"

#include "ClientDataSet.h"
#include "DatabaseError.h"
#include "SharedRoutines.h"
#include "Transporte1DAcoplado.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace onedtest;

namespace {

// Ground for the tests below: prepara readies one model, and chamadas shows what the recording
// engine was handed, one entry per engine call in call order.
class Transp1DRun : public Transp1DFixture {
protected:
    // Stores the model rows, builds the model over them and verifies it before giving the
    // execution settings, which leaves it ready for Executa or for Inicializa and single steps.
    // The tests store the hydrodynamics first.
    TModTransporte1D& prepara(int tipo, const QString& ajustes = QString(), int ntermos = 10)
    {
        transporte(tipo, ajustes);
        TModTransporte1D& m = criaMT();
        m.Verifica(true);
        // EXPECT rather than ASSERT, because ASSERT returns without a value and this function must
        // return a reference. A failed verification is reported and the test goes on.
        EXPECT_EQ(m.codErro(), 0) << m.msgErro().toStdString();
        m.ConfiguraExecucao(false, 1e-6, 1e-7, ntermos, 0);
        return m;
    }
    const std::vector<ChamadaSorvel>& chamadas() { return sorvel().chamadas; }
};

TEST_F(Transp1DRun, EverySubstanceIsSteppedInListOrder)
{
    hidrodinamica();
    TModTransporte1D& m = prepara(1, QStringLiteral("MT1TIPOCALCSALINIDADE=1, MT1TIPOCALCTEMPERATURA=1"));
    m.Inicializa();
    ASSERT_TRUE(m.executando());
    m.ExecutaUmPassoTempo();
    m.ExecutaUmPassoTempo();
    // Eleven substances over two steps.
    ASSERT_EQ(chamadas().size(), 22u);
    for (std::size_t k = 0; k < 22; ++k) {
        const SorvelSorvelmcArgs& a = chamadas()[k].args;
        // The remainder is the place in the substance list: call 13 is the third substance (13 %
        // 11 = 2) of the second step, at 120 s.
        EXPECT_EQ(a.fSubst, m.ISubst()[k % 11]) << k;
        EXPECT_EQ(a.primeiroPasso, k < 11 ? 1 : 0) << k;
        EXPECT_DOUBLE_EQ(a.fTempo, k < 11 ? 60.0 : 120.0);
        EXPECT_EQ(a.fNSubAtivas, 11);
        EXPECT_EQ(a.fNColunas, 12);
        EXPECT_EQ(a.fNSecoes, 11);
        EXPECT_EQ(a.fCC0, m.CC0().data()); // one array for the whole run
    }
    // The first step does not use the 10 terms given by prepara. It starts from 30, with tighter
    // tolerances than those passed to ConfiguraExecucao.
    EXPECT_EQ(chamadas()[0].args.numTermosExec, 30);
    EXPECT_DOUBLE_EQ(chamadas()[0].args.tolConvExec, 1e-8);
    EXPECT_DOUBLE_EQ(chamadas()[0].args.tolPermExec, 1e-10);
}

// Each answer of status 1 adds two terms to the next call, from 30 up to a ceiling of 64, and
// status 0 brings back the 10 terms of ConfiguraExecucao. There is one substance, so call k
// belongs to step k + 1.
TEST_F(Transp1DRun, SolverSettingsWidenAndReturn)
{
    hidrodinamica();
    struct Caso {
        int statusNoDecimo;
        int32_t termosDepois;
    };
    // In both rounds nine answers of 1 give 30 + 9 * 2 = 48 terms at the tenth call. The answer to
    // that call decides between 50 and 10 at the eleventh.
    for (const Caso c : {Caso{1, 50}, Caso{0, 10}}) {
        SCOPED_TRACE(c.statusNoDecimo);
        // The recorder and the base outlive a round: old calls would shift the indexes checked
        // below, and old rows would meet those prepara writes again.
        sorvel().zera();
        sql(QStringLiteral("DELETE FROM CONDICAOINICIALSORVEL"));
        sql(QStringLiteral("DELETE FROM MODTRANSP1D"));
        TModTransporte1D& m = prepara(0);
        // Status 1 on steps 1 to 9 (and on the tenth when asked).
        sorvel().resposta = [&](std::size_t k, int32_t&, int32_t& status) {
            // The whole || expression is the condition of the ?:, so k = 8 gives 1, k = 9 gives
            // the case's value and k = 10 gives 0.
            status = k < 9 || (k == 9 && c.statusNoDecimo == 1) ? 1 : 0;
        };
        m.Inicializa();
        for (int i = 0; i < 11; ++i)
            m.ExecutaUmPassoTempo();
        EXPECT_EQ(chamadas()[9].args.numTermosExec, 48);
        EXPECT_EQ(chamadas()[10].args.numTermosExec, c.termosDepois);
    }
    // Seventeen steps of status 1 take 30 terms to 64, and there they stay.
    sorvel().zera();
    sql(QStringLiteral("DELETE FROM CONDICAOINICIALSORVEL"));
    sql(QStringLiteral("DELETE FROM MODTRANSP1D"));
    TModTransporte1D& m = prepara(0);
    sorvel().resposta = [](std::size_t, int32_t&, int32_t& status) { status = 1; };
    m.Inicializa();
    for (int i = 0; i < 20; ++i)
        m.ExecutaUmPassoTempo();
    // 30 + 16 * 2 = 62 at the seventeenth call. Without the ceiling the twentieth would ask for
    // 68.
    EXPECT_EQ(chamadas()[16].args.numTermosExec, 62);
    EXPECT_EQ(chamadas()[17].args.numTermosExec, 64);
    EXPECT_EQ(chamadas()[19].args.numTermosExec, 64);
}

// An engine error ends the run at once: the third call (k = 2) fails and no fourth follows. The
// window still gets exactly one end message, and the engine is released once.
TEST_F(Transp1DRun, NegativeDispersionStopsTheRun)
{
    hidrodinamica();
    TModTransporte1D& m = prepara(0);
    sorvel().resposta = [](std::size_t k, int32_t& codErro, int32_t& status) {
        if (k == 2) {
            codErro = SORVEL_NEGATIVE_DISPERSION;
            // With this error code the status carries the node number that the message names.
            status = 7;
        }
    };
    m.Executa();
    EXPECT_EQ(chamadas().size(), 3u);
    EXPECT_FALSE(m.executando());
    const Mensagem* erro = janela.primeira(ModelMessage::Erro);
    ASSERT_NE(erro, nullptr);
    EXPECT_EQ(erro->status.msg, QStringLiteral("Difusividade negativa no nó 7."));
    EXPECT_EQ(janela.conta(ModelMessage::FimExecucao), 1);
    EXPECT_EQ(sorvel().liberacoes, 1);
}

TEST_F(Transp1DRun, GenericSubstanceWritesItsTwoColumns)
{
    hidrodinamica();
    // 12 is the number in the station file's name, padded to five digits in E1Q00012.CDS.
    estacao(12, 5);
    TModTransporte1D& m = prepara(0);
    m.Executa();
    EXPECT_EQ(janela.conta(ModelMessage::Erro), 0);
    // 3600 s in steps of 60 s, with one substance.
    EXPECT_EQ(chamadas().size(), 60u);
    const QStringList mqu = QDir(pastaQualidade()).entryList({QStringLiteral("MQU*")}, QDir::Files, QDir::Name);
    // Seven fits one field every 600 s with both ends, 0 and 3600, included.
    EXPECT_EQ(mqu.size(), 7) << mqu.join(QLatin1Char(' ')).toStdString();
    corvane::ClientDataSet ds(pastaQualidade() + QStringLiteral("/MQU00003600m000.CDS"));
    ds.open();
    ASSERT_EQ(ds.fieldCount(), 2);
    EXPECT_EQ(ds.field(0).fieldName(), QStringLiteral("SECAO"));
    EXPECT_EQ(ds.field(1).fieldName(), QStringLiteral("CONC"));
    ASSERT_EQ(ds.rowCount(), 11u);
    // Rows count from 0, so row 4 is the fifth section.
    EXPECT_EQ(ds.stringAt(4, 0), QStringLiteral("S5"));
    EXPECT_DOUBLE_EQ(ds.floatAt(4, 1), 5.0);

    const QString e1q = pastaQualidade() + QStringLiteral("/E1Q00012.CDS");
    ASSERT_TRUE(QFileInfo::exists(e1q));
    corvane::ClientDataSet est(e1q);
    est.open();
    ASSERT_EQ(est.fieldCount(), 2);
    EXPECT_EQ(est.field(0).fieldName(), QStringLiteral("CONC"));
    EXPECT_EQ(est.field(1).fieldName(), QStringLiteral("TEMPO"));
    ASSERT_EQ(est.rowCount(), 13u); // 0 to 3600 s every 300 s
    // TEMPO is stored in milliseconds: row 12 is 12 * 300 s = 3600 s. CONC comes first in this
    // file, so the time is column 1.
    EXPECT_DOUBLE_EQ(est.floatAt(12, 1), 3600000.0);
    EXPECT_DOUBLE_EQ(est.floatAt(12, 0), 5.0);
}

// A start after the simulation start moves only the model's own start, while an earlier one (-60)
// takes the simulation start back with it.
TEST_F(Transp1DRun, LaterStartFromTheCouplingKeepsTheSimulationStart)
{
    hidrodinamica();
    TModTransporte1D& m = prepara(0);
    m.AlteraTempos(600, 3000, 30, 300, 150);
    EXPECT_EQ(m.TempoInicialSimulacao(), 0.0);
    EXPECT_EQ(m.TempoInicialModelo(), 600.0);
    EXPECT_EQ(m.TempoFinalModelo(), 3000.0);
    EXPECT_EQ(m.passoTempoModelo(), 30.0);
    // The new step must reach the stored row as well as the object. Here 30 is both the model's id
    // and the step.
    EXPECT_EQ(ConsultaValor(QStringLiteral("SELECT MT1INTERVALOTEMPO FROM MODTRANSP1D WHERE MT1ID=30")),
              QStringLiteral("30"));
    m.AlteraTempos(-60, 3000, 30, 300, 150);
    EXPECT_EQ(m.TempoInicialSimulacao(), -60.0);
}

TEST_F(Transp1DRun, LateralDischargesMoveOnOncePerStep)
{
    QStringList lateral{QStringLiteral("INSERT INTO FRONTLATERALPRADUN (MH1ID, SE1ID, FLTVAZAO) VALUES (20, 4, 0)")};
    // Row k holds discharge k, and row 1 stands for time 0, so with 600 s between rows the
    // discharge at time t is 1 + t / 600.
    for (int k = 1; k <= 8; ++k)
        lateral << QStringLiteral(
                       "INSERT INTO VAZAOLATERALPRADUN (MH1ID, SE1ID, VLTVAZAO, VLTPASSOTEMPO) VALUES (20, "
                       "4, %1, %2)")
                       .arg(k)
                       .arg(k);
    hidrodinamica(QStringLiteral("MH1TIPOVAZAOLAT=1, MH1INTTEMPOVAZAOLAT=600"), lateral);
    TModTransporte1D& m = prepara(2);
    ASSERT_EQ(m.ISubst().size(), 2u);
    m.Inicializa();
    for (int i = 0; i < 3; ++i)
        m.ExecutaUmPassoTempo();
    ASSERT_EQ(chamadas().size(), 6u);
    for (std::size_t k = 0; k < chamadas().size(); ++k) {
        const ChamadaSorvel& c = chamadas()[k];
        const double t = c.args.fTempo;
        // The engine gets the discharge with its sign turned, at index 3 for the fourth section.
        // At t = 60 the calls of both substances must see -1.1 now and -1.0 before; moving on per
        // substance would give the second call other values.
        EXPECT_NEAR(c.vazaoLat[3], -(1 + t / 600), 1e-9) << k;
        EXPECT_NEAR(c.vazaoLatOld[3], -(1 + (t - 60) / 600), 1e-9) << k;
    }
}

TEST_F(Transp1DRun, UnreadableHydrodynamicsStopTheRun)
{
    hidrodinamica();
    TModTransporte1D& m = prepara(0);
    // Removed only after prepara, so the verification has the file in place and the run itself
    // meets the gap.
    QFile::remove(pastaResultados() + QStringLiteral("/M1D00001800m000.CDS"));
    m.Executa();
    EXPECT_FALSE(m.executando());
    EXPECT_EQ(m.codErro(), 1);
    const Mensagem* erro = janela.primeira(ModelMessage::Erro);
    ASSERT_NE(erro, nullptr);
    EXPECT_TRUE(erro->status.msg.contains(QStringLiteral("M1D00001800m000.CDS"))) << erro->status.msg.toStdString();
    // The run stopped before the step that needed the missing file.
    for (const ChamadaSorvel& c : chamadas())
        EXPECT_LT(c.args.fTempo, 1800.0);
    EXPECT_EQ(janela.conta(ModelMessage::FimExecucao), 1);
}

// A continued run takes its concentrations only from a field of one row per
// section: one left without rows, short, or cut in its bytes is refused with
// its name and the counts.
TEST_F(Transp1DRun, AContinuedRunRefusesAFieldWithoutARowPerSection)
{
    hidrodinamica();
    TModTransporte1D& m = prepara(0);
    // No run has taken place, so the folder for the fields saved below is made here.
    QDir().mkpath(QFileInfo(m.ArquivoResultado(QStringLiteral("MQU"), 600)).path());
    struct Caso {
        int linhas; // -1: 11 rows whose last bytes are gone
        const char* texto;
    };
    for (const Caso& c : {Caso{0, "tem 0 linhas e o modelo precisa de 11 (uma por seção)"},
                          Caso{10, "tem 10 linhas e o modelo precisa de 11"}, Caso{-1, "não pode ser lido"}}) {
        SCOPED_TRACE(c.linhas);
        // A message left from the previous case would be taken by primeira for this one's.
        janela.recebidas.clear();
        const QString arquivo = m.ArquivoResultado(QStringLiteral("MQU"), 600);
        corvane::ClientDataSet ds;
        ds.addFieldDef(QStringLiteral("SECAO"), corvane::FieldType::String, 20);
        ds.addFieldDef(QStringLiteral("CONC"), corvane::FieldType::Double);
        ds.createDataSet();
        // The cut case starts from the full 11 rows, so only the missing bytes can cause the
        // refusal.
        ds.appendRows(c.linhas < 0 ? 11 : static_cast<std::size_t>(c.linhas));
        ds.saveToFile(arquivo);
        if (c.linhas < 0) {
            ASSERT_TRUE(QFile::resize(arquivo, QFileInfo(arquivo).size() - 8));
        }
        EXPECT_FALSE(m.RecuperaCondicaoInicial(true, 600));
        const Mensagem* erro = janela.primeira(ModelMessage::Erro);
        ASSERT_NE(erro, nullptr);
        EXPECT_TRUE(erro->status.msg.contains(QFileInfo(arquivo).fileName())) << erro->status.msg.toStdString();
        EXPECT_TRUE(erro->status.msg.contains(QString::fromUtf8(c.texto))) << erro->status.msg.toStdString();
    }
}

TEST_F(Transp1DRun, ExceptionInAStepGoesToTheWindow)
{
    hidrodinamica();
    TModTransporte1D& m = prepara(0);
    sorvel().resposta = [](std::size_t k, int32_t&, int32_t&) {
        // The second call belongs to the step ending at 120 s, the time that opens the message.
        // Executa has to catch the exception itself, as nothing here does.
        if (k == 1)
            throw std::runtime_error("falha de teste");
    };
    m.Executa();
    EXPECT_EQ(m.codErro(), 20);
    const Mensagem* erro = janela.primeira(ModelMessage::Erro);
    ASSERT_NE(erro, nullptr);
    // The text is compared whole, with the padding before the time and the blank after the
    // exception's own words.
    EXPECT_EQ(erro->status.msg, QStringLiteral("Tempo:     120.0000 - Erro na execução do Modelo de Transporte "
                                               "Euleriano 1D: falha de teste "));
    EXPECT_FALSE(m.executando());
    EXPECT_EQ(janela.conta(ModelMessage::FimExecucao), 1);
}

// Built for a coupling of a 2DH transport model whose hydrodynamic model
// was read without its 1D models: the 1D model reads its stored 1D run,
// places the coupled sections by SE1ID in its mesh, and each step takes the
// concentration of the coupling's 2DH node at its open boundary.
TEST_F(Transp1DRun, CoupledToA2DHTransportModelItTakesTheNodesConcentration)
{
    hidrodinamica();
    // Stores the rows only: the model under test comes from the factory below, not from prepara.
    transporte(0);
    sql(QStringLiteral("INSERT INTO FRONTEIRA1D (MT1ID, FR1TIPO, FR1TIPODISTRIB) VALUES (30, 1, 2)"));
    criaMT(); // the base, with the rows
    TAcoplamentoTransporte1D acp;
    acp.mh1id = 20;
    // The lists run in parallel, one entry per coupling. Node 3 counts from 1 and so picks
    // conc[2]; position 4 differs from it, so mixing the two up would read 1.0 instead of 42.
    acp.noCentral = {3};
    acp.se1id = {1};
    acp.posNoCentralFT = {4};
    RegistraTransporte1DAcoplado();
    std::unique_ptr<TModTransporte1DVista> v = FabricaTransporte1D::build({&janela, &acp, 30, false, 0, 3600});
    // The factory's builder is shared state, so it is cleared once the model exists and later
    // tests do not inherit it.
    FabricaTransporte1D::define({});
    ASSERT_EQ(v->codErro(), 0);
    // secao was left empty above; building the model fills it with the mesh place found for SE1ID
    // 1.
    ASSERT_EQ(acp.secao.size(), 1u);
    const int secao = acp.secao[0];
    // Checked before the casts to size_t, where a negative place would become a huge index.
    ASSERT_GE(secao, 0);
    std::vector<double> conc(5, 1.0);
    conc[2] = 42;
    v->ConfiguraExecucao(false, 1e-6, 1e-7, 10, 0);
    v->Inicializa(acp, conc, 5);
    ASSERT_TRUE(v->executando());
    v->ExecutaUmPassoTempo(acp, conc, 5);
    ASSERT_EQ(chamadas().size(), 1u);
    ASSERT_GT(chamadas()[0].valorAberta.size(), static_cast<std::size_t>(secao));
    EXPECT_DOUBLE_EQ(chamadas()[0].valorAberta[static_cast<std::size_t>(secao)], 42.0);
    EXPECT_EQ(v->fCC0().size(), chamadas()[0].args.fNColunas * static_cast<std::size_t>(11));
}

} // namespace
