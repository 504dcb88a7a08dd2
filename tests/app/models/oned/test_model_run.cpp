// The run of a 1D hydrodynamic model with the recording engine: steps and
// their first-step flag, result files and station rows, the messages of a
// run alone and of a coupled one, exact millisecond clocks, cancellation,
// continued runs, failing steps and the engine's run lock.
#include "Model1DFixture.h"

#include "ClientDataSet.h"
#include "DatabaseError.h"
#include "TAppControl.h"

#include <gtest/gtest.h>

using namespace onedtest;

namespace {

// Adds the two ends of a run test to the fixture: `prepara` brings a model to the point where
// Executa or Inicializa can be called, and `coluna` reads a written result file back. In between,
// the engine records its arguments and the window its messages, which is where the tests look for
// the effects of the run.
class Run1D : public Model1DFixture {
protected:
    // Verified, configured with tolerances above the run's caps and 20 terms.
    TKelvra1D& prepara(bool continua = false, std::optional<double> ti = std::nullopt)
    {
        TKelvra1D& m = cria(false, ti);
        m.Verifica(true);
        m.ConfiguraExecucao(continua, 1e-6, 1e-6, 0, 20, 0);
        return m;
    }
    // Returns one value per row in file order. The values are copied out, so they stay usable
    // after a later run rewrites the file.
    std::vector<double> coluna(const QString& arquivo, const char* campo)
    {
        corvane::ClientDataSet ds(pastaResultados() + QLatin1Char('/') + arquivo);
        ds.open();
        std::vector<double> v;
        const int c = ds.fieldIndex(QString::fromLatin1(campo));
        for (std::size_t r = 0; r < ds.rowCount(); ++r)
            v.push_back(ds.floatAt(r, c));
        return v;
    }
};

} // namespace

TEST_F(Run1D, AnHourBySixtySecondsWritesItsFilesAndMessages)
{
    modeloPadrao();
    TKelvra1D& m = prepara();
    ASSERT_EQ(m.codErro(), 0) << m.msgErro().toStdString();
    m.Executa();

    const auto& ch = motor().chamadas;
    ASSERT_EQ(ch.size(), 60u);
    for (std::size_t i = 0; i < ch.size(); ++i) {
        EXPECT_EQ(ch[i].args.primeiroPasso, i == 0 ? 1 : 0) << i;
        // The engine receives the time at the end of the step: the first call gets 60 and the last
        // 3600.
        EXPECT_DOUBLE_EQ(ch[i].args.fTempo, 60.0 * (i + 1));
    }
    const PradunPradunmcArgs& a = ch[0].args;
    EXPECT_EQ(a.NumSecoes, 11);
    EXPECT_EQ(a.ns1, 1);
    // Three profile points for each of the 11 sections.
    EXPECT_EQ(a.NumPontos, 33);
    EXPECT_EQ(a.fFiltroElev, -3);
    EXPECT_DOUBLE_EQ(a.fConstGravidade, 9.81);
    // A model run alone limits what prepara() asked for: the tolerances of 1e-6 come down to 1e-8
    // and 1e-10, and the 20 terms go up to 30.
    EXPECT_DOUBLE_EQ(a.tolConvExec, 1e-8);
    EXPECT_DOUBLE_EQ(a.tolPermExec, 1e-10);
    EXPECT_EQ(m.ParamGMRES().numTermosExec, 30);
    EXPECT_EQ(ch[0].elev, std::vector<double>{1.0});
    // Index 10 is section 11, the upstream one; its inflow is negative.
    EXPECT_DOUBLE_EQ(ch[0].qf[10], -5.0);
    EXPECT_EQ(motor().liberacoes, 1);

    // The name holds whole seconds in eight digits and milliseconds in three. One file each 600 s
    // from 0 to 3600 makes seven, the start included.
    EXPECT_EQ(arquivos(QStringLiteral("M1D*.CDS")),
              (QStringList{"M1D00000000m000.CDS", "M1D00000600m000.CDS", "M1D00001200m000.CDS", "M1D00001800m000.CDS",
                           "M1D00002400m000.CDS", "M1D00003000m000.CDS", "M1D00003600m000.CDS"}));
    EXPECT_DOUBLE_EQ(coluna(QStringLiteral("M1D00003600m000.CDS"), "ELEVACAO")[4], 1.0 + 3.6);
    std::vector<double> tempos;
    // Station times are stored in milliseconds: one row each 300 s, from 0 to 3600000, gives 13
    // rows.
    for (int k = 0; k <= 12; ++k)
        tempos.push_back(300000.0 * k);
    EXPECT_EQ(coluna(QStringLiteral("E1D00001.CDS"), "TEMPO"), tempos);
    EXPECT_EQ(coluna(QStringLiteral("E1D00002.CDS"), "TEMPO").size(), 13u);

    // Verification 1037, 1034 (0, 0); no 1048 for a new folder; start
    // results 1047, 1031; 1032; the first step's 1033; six 1047; 1025.
    const std::vector<int> esperado{1037, 1034, 1047, 1031, 1032, 1033, 1047, 1047, 1047, 1047, 1047, 1047, 1025};
    // The whole sequence is compared, so an extra message or a changed order fails as well as a
    // missing one.
    EXPECT_EQ(janela.numeros(), esperado);
    EXPECT_EQ(janela.primeira(1034)->wParam, 0);
    EXPECT_EQ(janela.primeira(1034)->lParam, 0);
    EXPECT_EQ(janela.primeira(1033)->lParam, 1);
    EXPECT_EQ(janela.primeira(1033)->status.msg, QStringLiteral("Executando o Modelo Hidrodinâmico 1D"));

    // Again: the folder now exists, and its old files are reported as 1048.
    janela.recebidas.clear();
    motor().zera();
    TKelvra1D& outra = prepara();
    outra.Executa();
    EXPECT_EQ(janela.conta(1048), 1);
    EXPECT_EQ(janela.conta(1025), 1);
    EXPECT_EQ(motor().chamadas.size(), 60u);
}

TEST_F(Run1D, TenthOfSecondStepsReachTheirOutputTimesExactly)
{
    // Adding 0.1 three times in floating point gives 0.30000000000000004, which would miss an
    // output time of 0.3. Counting 100 + 100 + 100 ms reaches 300 exactly, hence the comparisons
    // without tolerance below.
    modeloPadrao(
        QStringLiteral("MH1TEMPOFINAL=0.3, MH1PASSOTEMPO=0.1, MH1INTTEMPORESULT=0.3, "
                       "MH1INTTEMPORESULTTEMP=0.1"));
    TKelvra1D& m = prepara();
    m.Executa();
    const auto& ch = motor().chamadas;
    ASSERT_EQ(ch.size(), 3u);
    EXPECT_EQ(ch[2].args.fTempo, 0.3);
    EXPECT_EQ(arquivos(QStringLiteral("M1D*.CDS")), (QStringList{"M1D00000000m000.CDS", "M1D00000000m300.CDS"}));
    EXPECT_EQ(coluna(QStringLiteral("E1D00001.CDS"), "TEMPO"), (std::vector<double>{0, 100, 200, 300}));
}

TEST_F(Run1D, CancellingEndsTheRunAfterTheCurrentStep)
{
    modeloPadrao();
    TKelvra1D& m = prepara();
    // The handler runs while the model is sending its progress message, so the flag is cleared
    // during the first step. That step is completed, no second one starts and the end message is
    // still sent.
    janela.aoReceber = [&](int n) {
        if (n == ModelMessage::Progresso)
            m.Setexecutando(false);
    };
    m.Executa();
    EXPECT_EQ(motor().chamadas.size(), 1u);
    EXPECT_EQ(janela.numeros().back(), ModelMessage::FimExecucao);
    EXPECT_FALSE(m.executando());
}

TEST_F(Run1D, ACoupledRunTakesItsLevelsFromThe2DHSolutionAndSendsNoRunMessages)
{
    // The coupled type of open boundary, which a model run alone rejects in its verification.
    modeloPadrao(QStringLiteral("MH1TIPOFRONTABERTA='6'"));
    TKelvra1D& m = cria(true, 0.0, 600.0);
    m.Verifica(true);
    EXPECT_EQ(m.codErro(), 0);
    // Position of section 1 in the list of open boundary sections, not in the network; -1 means it
    // is not there.
    const int pos = m.FrontAberta().Posicao(1);
    ASSERT_EQ(pos, 0);
    m.ConfiguraExecucao(false, 1e-9, 1e-11, 0, 40, 0);
    m.Inicializa();
    // Pairs position 0 of the open boundary with entry 2 of the 2DH solution. The level expected
    // below is euv[3], which fits three values per node counted from 1: (2 - 1) * 3 = 3.
    const TAcoplamento1D acp{{pos}, {2}};
    const std::vector<double> euv{0, 0, 0, 1.25, 0, 0};
    // The caller drives a coupled model step by step instead of calling Executa; ten steps of 60 s
    // reach the end at 600 s.
    for (int i = 0; i < 10; ++i)
        m.ExecutaUmPassoTempo(&acp, &euv);
    ASSERT_EQ(motor().chamadas.size(), 10u);
    EXPECT_EQ(motor().chamadas[3].elev, std::vector<double>{1.25});
    // The settings of a coupled run are taken as given, without the limits applied to a run alone.
    EXPECT_DOUBLE_EQ(motor().chamadas[0].args.tolConvExec, 1e-9);
    EXPECT_EQ(m.ParamGMRES().numTermosExec, 40);
    for (int n : {1025, 1031, 1032, 1033, 1034})
        EXPECT_EQ(janela.conta(n), 0) << n;
    EXPECT_EQ(janela.conta(1037), 1);
    EXPECT_EQ(janela.conta(1047), 2); // the start and 600 s
    EXPECT_EQ(m.VAZFIL().size(), 11u);

    // A failed coupled step is recorded before the 2DH model reads VAZFIL.
    motor().status = PRADUN_FACTOR_FAILED;
    // A failed step does not throw here, so the caller has to look at codErro() after it. The text
    // carries 600 s, the last time completed, while Tempo() stays at 660, the time being
    // attempted.
    m.ExecutaUmPassoTempo(&acp, &euv);
    EXPECT_EQ(m.codErro(), 1);
    const Mensagem* erro = janela.primeira(ModelMessage::Erro);
    ASSERT_NE(erro, nullptr);
    EXPECT_EQ(erro->lParam, 0);
    EXPECT_EQ(erro->status.msg,
              QStringLiteral("Tempo:     600.0000 - Erro na execução do Modelo Hidrodinâmico 1D: Erro no "
                             "pré-condicionador. "));
    EXPECT_DOUBLE_EQ(m.Tempo(), 660.0); // the failed time comes again

    // An entry that is not on the open boundary is refused by the step.
    motor().status = PRADUN_OK;
    // Section 5 is not on the open boundary, so its position is -1. The engine status is back to
    // OK, which leaves the position as the cause of the error.
    const TAcoplamento1D fora{{m.FrontAberta().Posicao(5)}, {1}};
    EXPECT_EQ(fora.posSecaoFA[0], -1);
    janela.recebidas.clear();
    m.ExecutaUmPassoTempo(&fora, &euv);
    EXPECT_EQ(janela.conta(ModelMessage::Erro), 1);
}

TEST_F(Run1D, EngineStatusesFailTheStepOrAreLogged)
{
    modeloPadrao();
    TKelvra1D& m = prepara();
    m.Inicializa();
    // When the solver ends without converging, the step still counts: the code stays 0 and each
    // step adds one line to the log instead of an error message.
    for (int32_t s : {PRADUN_GMRES_NO_CONVERGENCE, PRADUN_GMRES_BREAKDOWN, PRADUN_GMRES_OTHER_END}) {
        motor().status = s;
        const int antes = AppControl ? static_cast<int>(AppControl->GetLog().size()) : 0;
        m.ExecutaUmPassoTempo();
        EXPECT_EQ(m.codErro(), 0) << s;
        // The application object may be absent in a test run, and the log can be checked just when
        // it exists.
        if (AppControl) {
            ASSERT_EQ(static_cast<int>(AppControl->GetLog().size()), antes + 1);
            EXPECT_TRUE(AppControl->GetLog().last().endsWith(
                QStringLiteral("Modelo Hidrodinâmico 1D O solver iteragiu muitas vezes. ")));
        }
    }
    EXPECT_EQ(janela.conta(ModelMessage::Erro), 0);
    for (int32_t s : {PRADUN_REFUSED, PRADUN_OUT_OF_MEMORY}) {
        motor().status = s;
        janela.recebidas.clear();
        // A refused step must leave the clock where it was. The second status also shows that a
        // step after a failure still reaches the engine, since its own number appears in the new
        // message.
        const double t = m.Tempo();
        m.ExecutaUmPassoTempo();
        EXPECT_DOUBLE_EQ(m.Tempo(), t);
        ASSERT_EQ(janela.conta(ModelMessage::Erro), 1);
        EXPECT_TRUE(janela.primeira(ModelMessage::Erro)->status.msg.contains(QString::number(s)));
    }
}

TEST_F(Run1D, AContinuedRunStartsOnTheLineBetweenTheTwoStoredResults)
{
    modeloPadrao();
    prepara().Executa();
    // Read before the continued run, which writes to the same folder.
    const auto E1200 = coluna(QStringLiteral("M1D00001200m000.CDS"), "ELEVACAO");
    const auto E1800 = coluna(QStringLiteral("M1D00001800m000.CDS"), "ELEVACAO");
    const auto U1200 = coluna(QStringLiteral("M1D00001200m000.CDS"), "VELOCIDADE");
    const auto U1800 = coluna(QStringLiteral("M1D00001800m000.CDS"), "VELOCIDADE");
    motor().zera();
    janela.recebidas.clear();

    TKelvra1D& m = prepara(true, 1800.0);
    m.Executa();
    const auto& ch = motor().chamadas;
    ASSERT_EQ(ch.size(), 30u);
    EXPECT_EQ(ch[0].args.primeiroPasso, 1);
    EXPECT_DOUBLE_EQ(ch[0].args.fTempo, 1860.0);
    const double I = 600, dt = 60;
    const int j = 5; // an interior section
    EXPECT_DOUBLE_EQ(ch[0].E1[j], E1800[j]);
    // The engine needs the two levels before the restart, which were not stored, so they lie on
    // the line between the results at 1200 and 1800 s. One step back is 1740 s, at 540/600 = 0.9
    // of the interval; two steps back is 1680 s, at 0.8.
    EXPECT_DOUBLE_EQ(ch[0].EA[j], E1200[j] + (E1800[j] - E1200[j]) / I * (I - dt));
    EXPECT_DOUBLE_EQ(ch[0].EF[j], E1200[j] + (E1800[j] - E1200[j]) / I * (I - 2 * dt));
    EXPECT_DOUBLE_EQ(ch[0].UA[j], U1200[j] + (U1800[j] - U1200[j]) / I * (I - dt));
    EXPECT_DOUBLE_EQ(ch[0].UF[j], U1200[j] + (U1800[j] - U1200[j]) / I * (I - 2 * dt));
    // The kept results are reported; no start results are written again.
    ASSERT_NE(janela.primeira(1048), nullptr);
    // The files at 0, 600, 1200 and 1800 s are kept.
    EXPECT_EQ(janela.primeira(1048)->wParam, 4);
    EXPECT_EQ(janela.conta(1031), 0);
    // Seven rows up to 1800 s are kept and six are added, so the restart time is not stored twice.
    EXPECT_EQ(coluna(QStringLiteral("E1D00001.CDS"), "TEMPO").size(), 13u);
}

// A stored field without one row per section (left by a killed run, or of
// another mesh) starts no step, at the restart time or one interval before;
// the message names the file and the counts.
TEST_F(Run1D, AContinuedRunFromAFieldWithoutARowPerSectionIsRefused)
{
    modeloPadrao();
    prepara().Executa();
    // Taken from an intact file, before the loop empties it, as the count the message must quote.
    const std::size_t secoes = coluna(QStringLiteral("M1D00001800m000.CDS"), "ELEVACAO").size();
    for (const char* nome : {"M1D00001800m000.CDS", "M1D00001200m000.CDS"}) {
        SCOPED_TRACE(nome);
        const QString arquivo = pastaResultados() + QLatin1Char('/') + QString::fromLatin1(nome);
        corvane::ClientDataSet campo;
        campo.loadFromFile(arquivo);
        // With this suffix the copy no longer ends in .CDS, so it is not named like a result file.
        const QString copia = arquivo + QStringLiteral(".inteiro");
        campo.saveToFile(copia);
        // Removes the rows but leaves a readable file, so the refusal comes from the row count and
        // not from a failed load.
        campo.emptyDataSet();
        campo.saveToFile(arquivo);
        motor().zera();
        janela.recebidas.clear();
        TKelvra1D& m = prepara(true, 1800.0);
        // Whether Executa throws or returns is left open; what counts is that the engine was not
        // called and that the message names the file.
        try {
            m.Executa();
        } catch (const std::exception&) {
        }
        EXPECT_TRUE(motor().chamadas.empty());
        const Mensagem* erro = janela.primeira(ModelMessage::Erro);
        ASSERT_NE(erro, nullptr);
        EXPECT_TRUE(erro->status.msg.contains(QString::fromLatin1(nome))) << erro->status.msg.toStdString();
        EXPECT_TRUE(erro->status.msg.contains(
            QStringLiteral("tem 0 linhas e o modelo precisa de %1 (uma por seção)").arg(secoes)))
            << erro->status.msg.toStdString();
        // QFile::rename does not overwrite, so the emptied file goes first. The restored file
        // matters to the next pass, which must fail because of the other one.
        QFile::remove(arquivo);
        QFile::rename(copia, arquivo);
    }
}

TEST_F(Run1D, ASecondRunOfTheEngineIsRefusedWhileTheFirstHoldsIt)
{
    modeloPadrao();
    modeloPadrao(QString(), 21);
    TKelvra1D& primeiro = prepara();
    // Takes the engine, which stays held until Executa ends.
    primeiro.Inicializa();
    // A model built only to be verified never releases the engine's arrays.
    {
        TKelvra1D so(&janela, 21, false);
        so.Verifica(false);
    }
    EXPECT_EQ(motor().liberacoes, 0);

    // A separate window keeps the messages of the refused model apart from those of the first.
    Janela1D outraJanela;
    TKelvra1D segundo(&outraJanela, 21, true, 0.0, 3600.0);
    segundo.ConfiguraExecucao(false, 1e-6, 1e-6, 0, 20, 0);
    EXPECT_THROW(segundo.Inicializa(), corvane::EAbort);
    const Mensagem* erro = outraJanela.primeira(ModelMessage::Erro);
    ASSERT_NE(erro, nullptr);
    EXPECT_EQ(erro->status.msg, QStringLiteral("MH 1D: O motor Pradun está em uso por outra execução."));

    primeiro.Executa();
    EXPECT_EQ(motor().liberacoes, 1);
    TKelvra1D terceiro(&outraJanela, 21, false);
    terceiro.ConfiguraExecucao(false, 1e-6, 1e-6, 0, 20, 0);
    // The engine is free again although `segundo` still exists: a model that was refused holds
    // nothing.
    EXPECT_NO_THROW(terceiro.Inicializa());
}

TEST_F(Run1D, AContinuedRunFromTheModelStartReadsOnlyTheStartResult)
{
    modeloPadrao();
    prepara().Executa();
    motor().zera();
    TKelvra1D& m = prepara(true, 0.0);
    m.Executa();
    ASSERT_EQ(motor().chamadas.size(), 60u);
    const auto E0 = coluna(QStringLiteral("M1D00000000m000.CDS"), "ELEVACAO");
    EXPECT_DOUBLE_EQ(motor().chamadas[0].E1[5], E0[5]);
    // There is no result one interval before time 0 to interpolate from, so the earlier level
    // stays 0 and the restart does not fail for lack of it.
    EXPECT_EQ(motor().chamadas[0].EA[5], 0.0);
}

TEST_F(Run1D, ZeroIntervalsWriteNoFilesAndNoRows)
{
    // An interval of 0 turns that output off. The 60 steps still run, and the station file can be
    // opened but has no rows.
    modeloPadrao(QStringLiteral("MH1INTTEMPORESULT=0, MH1INTTEMPORESULTTEMP=0"));
    prepara().Executa();
    EXPECT_EQ(motor().chamadas.size(), 60u);
    EXPECT_TRUE(arquivos(QStringLiteral("M1D*.CDS")).isEmpty());
    EXPECT_TRUE(coluna(QStringLiteral("E1D00001.CDS"), "TEMPO").empty());
    EXPECT_EQ(janela.conta(Mensagem1D::ResultadoEspacial), 1); // the start's report only
}
