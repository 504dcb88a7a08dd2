// The run-message table of a model window: the generic handlers reach the
// window with the message's values, a model's own handler replaces the
// generic one, and what has no handler goes on to the default handling.
#include "MensagensExecucao.h"

#include <QObject>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// A window that records what the generic messages make it do.
class JanelaFalsa : public QObject, public TJanelaExecucao {
public:
    // Members are built before the constructor body runs, so the table exists by now although it
    // is declared below. The generic handlers go in first, which lets a test's later define on the
    // same number take their place.
    JanelaFalsa() { RegistraMensagensBase(tabela, *this); }

    TMensagensExecucao tabela;
    // One text per handler call, in call order. Comparing the whole list therefore also shows that
    // no other handler ran.
    QStringList chamadas;
    bool resposta = false;
    int padrao = 0; // messages that reached the default handling

    void fimExecucao(const std::shared_ptr<void>& s) override { anota("fim", s != nullptr); }
    void erroExecucao(const TBlocoStatus& s, int codigo) override
    {
        // A null block is written as "-", which keeps it apart from a block whose msg is empty: no
        // block with code 0 gives "erro 0 -".
        chamadas << QStringLiteral("erro %1 %2").arg(codigo).arg(s ? s->msg : QStringLiteral("-"));
    }
    void resultadosParciais(const std::shared_ptr<void>& s) override { anota("parciais", s != nullptr); }
    void MostraErroExecucao(const QString& texto, int codigo, bool aviso) override
    {
        // Each arg fills the lowest marker left, so an empty text leaves two spaces: "mostra  7 1"
        // for code 7 and aviso true.
        chamadas << QStringLiteral("mostra %1 %2 %3").arg(texto).arg(codigo).arg(aviso);
    }
    void HabilitaBotoesResultado(bool h) override { anota("botoes", h); }
    void inicioExecucao() override { chamadas << QStringLiteral("inicio"); }
    void progresso(const std::shared_ptr<void>& s) override { anota("progresso", s != nullptr); }
    void fimVerificacao(bool semExecucao, bool comErro) override
    {
        chamadas << QStringLiteral("fimVerificacao %1 %2").arg(semExecucao).arg(comErro);
    }
    bool perguntaModelo(const TBlocoStatus& s, int codigo) override
    {
        chamadas << QStringLiteral("pergunta %1 %2").arg(codigo).arg(s ? s->msg : QStringLiteral("-"));
        // The test sets this answer beforehand; it comes back to the sender as the result of
        // sendMessage, 1 or 0.
        return resposta;
    }
    void inicioVerificacao() override { chamadas << QStringLiteral("inicioVerificacao"); }
    void lendoInformacoes() override { chamadas << QStringLiteral("lendo"); }
    void gerandoBase() override { chamadas << QStringLiteral("gerandoBase"); }

protected:
    bool event(QEvent* e) override
    {
        // The table is asked first. A message it takes ends here, so it is neither counted in
        // padrao nor given to QObject.
        if (tabela.trata(e))
            return true;
        // QObject receives other events here too; without this test they would be counted as
        // unhandled messages.
        if (corvane::WindowMessage::isMessage(e))
            ++padrao;
        return QObject::event(e);
    }

private:
    void anota(const char* nome, bool valor)
    {
        // The bool is printed as a number, so anota("fim", true) records "fim 1".
        chamadas << QStringLiteral("%1 %2").arg(QLatin1String(nome)).arg(valor);
    }
};

TBlocoStatus status(const QString& msg)
{
    auto s = std::make_shared<TStatusModelo>();
    s->msg = msg;
    return s;
}

// One message to send and the single entry it must leave in chamadas. The rows below fill it by
// position, so the field order matters.
struct CasoGenerico {
    int numero;
    bool comBloco;
    std::intptr_t wParam, lParam;
    const char* chamada;
};

} // namespace

TEST(MensagensExecucao, GenericMessagesReachTheWindowWithTheirValues)
{
    // The codes travel in lParam. For FimVerificacao wParam is semExecucao and lParam is comErro;
    // the rows 1 0 and 0 1 would expose a swap of the two.
    const CasoGenerico casos[] = {
        {ModelMessage::FimExecucao, true, 0, 0, "fim 1"},
        {ModelMessage::Erro, true, 0, 12, "erro 12 texto"},
        {ModelMessage::ErroVerificacao, true, 0, 3, "erro 3 texto"},
        {ModelMessage::Erro, false, 0, 0, "erro 0 -"},
        {ModelMessage::ResultadosParciais, true, 0, 1, "parciais 1"},
        {ModelMessage::Aviso, true, 0, 7, "mostra texto 7 1"},
        {ModelMessage::Aviso, false, 0, 7, "mostra  7 1"},
        {ModelMessage::ResultadosDisponiveis, false, 0, 0, "botoes 1"},
        {ModelMessage::InicioExecucao, false, 0, 0, "inicio"},
        {ModelMessage::Progresso, true, 0, 0, "progresso 1"},
        {ModelMessage::FimVerificacao, false, 1, 0, "fimVerificacao 1 0"},
        {ModelMessage::FimVerificacao, false, 0, 1, "fimVerificacao 0 1"},
        {ModelMessage::FimVerificacao, false, 1, 1, "fimVerificacao 1 1"},
        {ModelMessage::GravandoAngulos, false, 0, 0, "gerandoBase"},
        {ModelMessage::InicioVerificacao, false, 0, 0, "inicioVerificacao"},
        {ModelMessage::LendoInformacoes, false, 0, 0, "lendo"},
    };
    for (const CasoGenerico& c : casos) {
        // A new window for each row keeps entries and counts of earlier rows out of the
        // comparison.
        JanelaFalsa janela;
        // The shared_ptr<void> still destroys the block as the TStatusModelo it was made as.
        const std::shared_ptr<void> bloco = c.comBloco ? status(QStringLiteral("texto")) : nullptr;
        corvane::sendMessage(&janela, c.numero, bloco, c.wParam, c.lParam);
        EXPECT_EQ(janela.chamadas, QStringList{QString::fromUtf8(c.chamada)}) << "message " << c.numero;
        EXPECT_EQ(janela.padrao, 0) << "message " << c.numero;
    }
}

TEST(MensagensExecucao, QuestionAnswersTheSenderAndNamesItsControl)
{
    for (const bool sim : {true, false}) {
        JanelaFalsa janela;
        janela.resposta = sim;
        const auto bloco = status(QStringLiteral("Continua?"));
        // The handler has run by the time sendMessage returns, since its answer is the return
        // value. Both answers are tried, so a fixed result would fail.
        EXPECT_EQ(corvane::sendMessage(&janela, ModelMessage::Pergunta, bloco, 0, 31), sim ? 1 : 0);
        EXPECT_EQ(janela.chamadas, QStringList{QStringLiteral("pergunta 31 Continua?")});
    }
}

TEST(MensagensExecucao, ModelHandlerReplacesTheGenericOneAndKeepsTheOthers)
{
    JanelaFalsa janela;
    // Had the generic handler stayed, or run as well, the list would hold "progresso 1". The
    // lambda refers to janela, whose own table holds it.
    janela.tabela.define(ModelMessage::Progresso, [&](corvane::WindowMessage& m) {
        janela.chamadas << QStringLiteral("proprio %1").arg(m.lParam());
    });
    // One handler serves both numbers and tells them apart by m.number().
    janela.tabela.define({ModelMessage::ListaQualidadeMudou, ModelMessage::ListaSedimentoMudou},
                         [&](corvane::WindowMessage& m) { janela.chamadas << QString::number(m.number()); });
    corvane::sendMessage(&janela, ModelMessage::Progresso, status(QString()), 0, 5);
    corvane::sendMessage(&janela, ModelMessage::InicioExecucao);
    // Sent in the opposite order to the define above, so the expected list follows the sending
    // order.
    corvane::sendMessage(&janela, ModelMessage::ListaSedimentoMudou);
    corvane::sendMessage(&janela, ModelMessage::ListaQualidadeMudou);
    EXPECT_EQ(janela.chamadas, (QStringList{QStringLiteral("proprio 5"), QStringLiteral("inicio"),
                                            QString::number(ModelMessage::ListaSedimentoMudou),
                                            QString::number(ModelMessage::ListaQualidadeMudou)}));
}

TEST(MensagensExecucao, UnregisteredAndIgnoredNumbers)
{
    JanelaFalsa janela;
    janela.tabela.ignora({ModelMessage::CorrenteUniforme});
    // A number without a handler goes on to the window's default handling.
    corvane::sendMessage(&janela, ModelMessage::ProgressoGeraOndas, status(QString()));
    EXPECT_EQ(janela.padrao, 1);
    EXPECT_FALSE(janela.tabela.temTratador(ModelMessage::ProgressoGeraOndas));
    // An ignored number is taken: nothing done, nothing passed on.
    corvane::sendMessage(&janela, ModelMessage::CorrenteUniforme);
    // Still 1 from the message before: the ignored one did not add to it.
    EXPECT_EQ(janela.padrao, 1);
    // An ignored number counts as having a handler, so temTratador alone does not tell ignored
    // from handled.
    EXPECT_TRUE(janela.tabela.temTratador(ModelMessage::CorrenteUniforme));
    EXPECT_TRUE(janela.chamadas.isEmpty());
    // An event that is not a window message is never taken by the table.
    QEvent outro(QEvent::User);
    EXPECT_FALSE(janela.tabela.trata(&outro));
}
