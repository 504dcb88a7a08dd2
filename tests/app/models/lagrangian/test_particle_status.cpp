// The particle model's status record: what it carries and how a question's
// answer comes back.
#include "ModeloTeste.h"
#include "ParticleFixture.h"

using namespace particletest;

namespace {

// The window and the mesh are handed to the model, so both are declared before it: members are
// destroyed in reverse order and ml goes first. The rows are written before open(), and the mesh
// is loaded only after it.
class StatusML : public ParticleFixture {
protected:
    void SetUp() override
    {
        ParticleFixture::SetUp();
        escreveModelos();
        escreveMalhaT6(1, 1, 100);
        open();
        m = malha();
        ml = std::make_unique<ModeloTeste>(&window, *m, 30);
    }
    std::unique_ptr<TMalha> m;
    JanelaML window;
    std::unique_ptr<ModeloTeste> ml;
};

TEST_F(StatusML, EmptyTextSendsTheModelsErrorText)
{
    // The values set here and passed below (7, 5, 12.5, 3, 100) all differ, so two swapped fields
    // of the record would fail a check.
    ml->mensagemErro() = QStringLiteral("falhou");
    ml->fNumPartLancadas = 7;
    ml->fNumPartExistentes = 5;
    EXPECT_TRUE(ml->EnviaStatus(ModelMessage::Progresso, 12.5, QString(), 3, 100, mbYes, 0, true));
    ASSERT_EQ(window.received.size(), 1u);
    const RecebidaML& r = window.received[0];
    EXPECT_EQ(r.lParam, 3);
    EXPECT_EQ(r.status.msg, QStringLiteral("falhou"));
    EXPECT_EQ(r.status.passoTempo, 30);
    EXPECT_EQ(r.status.tempoInicial, 100);
    EXPECT_EQ(r.status.tempoExecucao, 12.5);
    EXPECT_EQ(r.status.NumPartLancadas, 7);
    EXPECT_EQ(r.status.NumPartExistentes, 5);
    // The model's error text is still "falhou" here: a text that is not empty wins over it.
    ml->EnviaStatus(ModelMessage::Erro, 0, QStringLiteral("outro"), 0, 0, mbYes, 0, true);
    EXPECT_EQ(window.received[1].status.msg, QStringLiteral("outro"));
}

TEST_F(StatusML, QuestionIsYesOnlyForAnAnswerOfOne)
{
    // 0.5 and 2.0 rule out a test for "not zero", which would take both as yes.
    for (double resposta : {1.0, 0.0, 0.5, 2.0}) {
        window.resposta = resposta;
        EXPECT_EQ(ml->EnviaStatus(ModelMessage::Pergunta, 0, QStringLiteral("?"), 0, 0, mbYes, 0, true),
                  resposta == 1.0)
            << resposta;
    }
    // The checks ask through the same record.
    window.resposta = 1.0;
    // The condition holds, yet a yes gives false and leaves the error code at 0 instead of 1044.
    EXPECT_FALSE(ml->TestaCondicao(true, 0, 1044, QStringLiteral("?"), ModelMessage::Erro, mbYes));
    EXPECT_EQ(ml->codErro(), 0);
}

} // namespace
