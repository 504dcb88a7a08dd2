// The checks of a wave propagation model as a table of mutations of a
// model that passes them all: each mutation names the check it breaks with
// its code, its control and its text, or passes (code 0).
#include "PropagationFixture.h"

#include "DatabaseError.h"
#include "MensagensMPO.h"

#include <cctype>

using wavetest::Colunas;
using wavetest::PropagationFixture;

namespace {

// One row of the table: what is changed in the valid model, and what its verification must then
// report. With `codigo` 0 the model must pass, and `codCtrl` and `texto` are not compared.
struct Mutacao {
    const char* nome;
    // Columns that replace those of the valid model's row. The values are SQL text, so a string
    // brings its own quotes, as the "'1'" of RDFUTILIZAKELVRA does.
    Colunas colunas;
    // Statements run after the row is written and before the model is created, for what lives in
    // other tables: points, frequencies and components.
    QStringList sql;
    // Expected `codErro()`. From 1000 up the check is expected as a question to the user, below
    // that as a verification error.
    int codigo = 0;
    // Expected `lParam` of the failure message. It is kept apart from `codigo` because the two can
    // differ: row 6 stops with code 12 on control 11.
    int codCtrl = 0;
    QString texto; // of the failed check
};

const QString kLargo = QStringLiteral("Modelo de Propagação de Ondas ao Largo");
// Turns the offshore model on. Rows 10 to 17 start from it, since they concern the offshore grid
// and its fit to the local one.
const Colunas kComLargo{{"RDFEXECUTAMODELOLARGO", "1"}};

// Joins two sets of columns. `base` is taken by value, so the shared constants stay as they are,
// and on a repeated column the value of `mais` wins.
Colunas com(Colunas base, const Colunas& mais)
{
    for (const auto& [k, v] : mais)
        base[k] = v;
    return base;
}

// Builds the table. Verification stops at the first check that fails, so a new row must break no
// earlier check than the one it names, or it will get that other code and text.
std::vector<Mutacao> mutacoes()
{
    // The %1 in these five texts is filled with nothing for the local model and with `kLargo` for
    // the offshore one, so rows 1 and 10 share a text and differ in code and control.
    const QString ltc = QStringLiteral("O comprimento do Lado Transverso à Costa (LTC)%1 não pode ser 0.");
    const QString mr = QStringLiteral("O número de linhas do Lado Transverso à Costa (LTC)%1 não pode ser 0.");
    const QString lio = QStringLiteral("O comprimento do Lado de Incidência de Ondas (LIO)%1 não pode ser 0.");
    const QString nr = QStringLiteral("O número de linhas do Lado de Incidência de Ondas (LIO)%1 não pode ser 0.");
    const QString nd = QStringLiteral("O número de subdivisões de Delta-LIO%1 não pode ser 0.");
    // Two points at opposite corners are enough to give the currents the extent 0 to 1200 by 0 to
    // 700. Rows 32 to 35 then move one side of the grid out by 1, to -1, 1201 or 701.
    const QString corrente = QStringLiteral(
        "INSERT INTO REFDIFCORRENTE (RDFID,RDCCOORDX,RDCCOORDY,RDCU,RDCV) VALUES (1,0,0,0.1,0),(1,1200,700,0.2,0.1)");
    // Currents switched on with no points stop at row 31 with code 25, so the rows that test
    // something later about currents also run `corrente`.
    const Colunas comCorrente{{"RDFUTILIZAKELVRA", "'1'"}};
    // Values sit on both sides of a limit where it matters. Azimuths 220 and 140 are -40 and 40
    // degrees from 180 and pass, while 139 makes 41 and is questioned. At period 1 the amplitude
    // limit 0.111 T2 is 0.111, and that exact value is already refused. In row 43 the grid is 1000
    // long in X: from 200 it ends on the border at 1200, from 201 it ends at 1201, outside.
    return {
        {"valid model", {}, {}, 0, 0, {}},
        {"row 1 LTC", {{"RDFCOMPLTC", "0"}}, {}, 1, 1, ltc.arg(QString())},
        {"row 2 MR 0", {{"RDFNUMDIVXGRADE", "0"}}, {}, 2, 2, mr.arg(QString())},
        {"row 2 MR 1", {{"RDFNUMDIVXGRADE", "1"}, {"RDFLINHAFINALLTC", "1"}}, {}, 2, 2, mr.arg(QString())},
        {"row 3 LIO", {{"RDFCOMPLIO", "0"}}, {}, 3, 3, lio.arg(QString())},
        {"row 4 NR 1", {{"RDFNUMDIVYGRADE", "1"}, {"RDFLINHAFINALLIO", "1"}}, {}, 4, 4, nr.arg(QString())},
        {"row 5 ND", {{"RDFNUMDIVINTY", "0"}}, {}, 5, 5, nd.arg(QString())},
        {"row 6 final LTC beyond MR",
         {{"RDFLINHAFINALLTC", "12"}},
         {},
         12,
         11,
         QStringLiteral("A linha final da área de registros de resultados de LTC não pode ser maior que o número de "
                        "linhas de LTC.")},
        {"row 7 final LIO beyond NR",
         {{"RDFLINHAFINALLIO", "7"}},
         {},
         12,
         12,
         QStringLiteral("A linha final da área de registros de resultados de LIO não pode ser maior que o número de "
                        "linhas de LIO.")},
        {"row 8 directions -40 and 40 ask nothing",
         {},
         {QStringLiteral("UPDATE REFDIFCOMPONDA SET RCODIRECAO=220 WHERE RCFID=11"),
          QStringLiteral("UPDATE REFDIFCOMPONDA SET RCODIRECAO=140 WHERE RCOAMPLITUDE=0.5")},
         0,
         0,
         {}},
        {"row 8 direction 41 refused",
         {},
         {QStringLiteral("UPDATE REFDIFCOMPONDA SET RCODIRECAO=139 WHERE RCFID=11")},
         10000,
         12,
         QStringLiteral("Pelo Ângulo LTC-Norte da GPO deste modelo, recomenda-se Azimute de onda incidente entre "
                        "(140)° e (220)°. O Azimute dado pode gerar resultados imprecisos. Continua como está?")},
        {"row 9 amplitude of exactly 0.111 T2",
         {},
         {QStringLiteral("INSERT INTO REFDIFCOMPFREQUENCIA (RCFID,RDFID,RCFFREQUENCIA) VALUES (13,1,1)"),
          QStringLiteral("INSERT INTO REFDIFCOMPONDA (RCFID,RCOAMPLITUDE,RCODIRECAO) VALUES (13,0.111,180)")},
         16,
         16,
         QStringLiteral("A amplitude para a onda de período 1 é maior que fisicamente possível")},
        {"row 10 offshore LTC", com(kComLargo, {{"RDFCOMPLTCGRANDE", "0"}}), {}, 6, 6, ltc.arg(kLargo)},
        {"row 11 offshore MR 1", com(kComLargo, {{"RDFNUMDIVXGRADEGRANDE", "1"}}), {}, 7, 7, mr.arg(kLargo)},
        {"row 12 offshore LIO", com(kComLargo, {{"RDFCOMPLIOGRANDE", "0"}}), {}, 8, 8, lio.arg(kLargo)},
        {"row 13 offshore NR 1", com(kComLargo, {{"RDFNUMDIVYGRADEGRANDE", "1"}}), {}, 9, 9, nr.arg(kLargo)},
        {"row 14 offshore ND", com(kComLargo, {{"RDFNUMDIVINTYLARGO", "0"}}), {}, 10, 10, nd.arg(kLargo)},
        {"row 15 positive shift",
         com(kComLargo, {{"RDFDESLOCORIGEM", "10"}}),
         {},
         1,
         0,
         QStringLiteral("O deslocamento no eixo LIO para posicionamento da origem do modelo ao largo deve ser menor "
                        "que 0 para poder inicializar todo o modelo local.")},
        {"row 15 zero shift and row 16 equality pass",
         com(kComLargo, {{"RDFDESLOCORIGEM", "0"}, {"RDFCOMPLIOGRANDE", "500"}, {"RDFNUMDIVYGRADEGRANDE", "6"}}),
         {},
         0,
         0,
         {}},
        {"row 16 offshore LIO short",
         com(kComLargo, {{"RDFDESLOCORIGEM", "-400"}}),
         {},
         1,
         0,
         QStringLiteral("O lado LIO do modelo largo deve cobrir todo o lado LIO do modelo local.")},
        {"row 17 offshore spacing",
         com(kComLargo, {{"RDFNUMDIVYGRADEGRANDE", "10"}}),
         {},
         11,
         10,
         QStringLiteral("O delta-LIO do Modelo de propagação ao Largo não pode ser menor que o delta-LIO do modelo "
                        "local.")},
        {"row 18",
         {{"RDFLINHAINICLTC", "0"}},
         {},
         17,
         17,
         QStringLiteral("O valor da linha inicial de relevância dos resultados do LTC deve ser maior que 1.")},
        {"row 19",
         {{"RDFLINHAINICLTC", "12"}},
         {},
         17,
         17,
         QStringLiteral("O valor da linha inicial de relevância dos resultados do LTC deve ser menor ou igual que o "
                        "número de linhas.")},
        {"row 21",
         {{"RDFLINHAINICLIO", "0"}},
         {},
         19,
         19,
         QStringLiteral("O valor da linha inicial de relevância dos resultados do LIO deve ser maior que 1.")},
        {"row 22",
         {{"RDFLINHAINICLIO", "7"}},
         {},
         19,
         19,
         QStringLiteral("O valor da linha inicial de relevância dos resultados do LIO deve ser menor ou igual que o "
                        "número de linhas.")},
        {"row 24",
         {{"RDFLINHAINICLTC", "11"}},
         {},
         17,
         17,
         QStringLiteral("O valor da linha inicial deve ser menor que a linha final da área de relevância dos "
                        "resultados do LTC.")},
        {"row 25",
         {{"RDFLINHAINICLIO", "6"}},
         {},
         19,
         19,
         QStringLiteral("O valor da linha inicial deve ser menor que a linha final da área de relevância dos "
                        "resultados do LIO.")},
        {"row 26 no depth points",
         {},
         {QStringLiteral("DELETE FROM REFDIFBATIMETRIA")},
         21,
         21,
         QStringLiteral("Não foi definida nenhuma nuvem de pontos de batimetria.")},
        {"row 27",
         {{"RDFMINXGRADEPROF", "-1"}},
         {},
         22,
         22,
         QStringLiteral("A coordenada X mínima da grade de batimetria tem que ser maior ou igual que o X mínimo dos "
                        "dados de batimetria.")},
        {"row 28",
         {{"RDFMAXXGRADEPROF", "1201"}},
         {},
         32,
         32,
         QStringLiteral("A coordenada X máxima da grade de batimetria tem que ser menor ou igual que o X máximo dos "
                        "dados de batimetria.")},
        {"row 29",
         {{"RDFMINYGRADEPROF", "-1"}},
         {},
         23,
         23,
         QStringLiteral("A coordenada Y mínima da grade de batimetria tem que ser maior ou igual que o Y mínimo dos "
                        "dados de batimetria.")},
        {"row 30",
         {{"RDFMAXYGRADEPROF", "701"}},
         {},
         24,
         24,
         QStringLiteral("A coordenada Y máxima da grade de batimetria tem que ser menor ou igual que o Y máximo dos "
                        "dados de batimetria.")},
        {"row 31 no current points",
         comCorrente,
         {},
         25,
         25,
         QStringLiteral("Não foi definida nenhuma nuvem de pontos de correntes.")},
        {"currents that cover their grid", comCorrente, {corrente}, 0, 0, {}},
        {"row 32",
         com(comCorrente, {{"RDFMINXGRADECOR", "-1"}}),
         {corrente},
         26,
         26,
         QStringLiteral("A coordenada X mínima da grade de correntes tem que ser maior ou igual que o X mínimo dos "
                        "dados de correntes.")},
        {"row 33",
         com(comCorrente, {{"RDFMAXXGRADECOR", "1201"}}),
         {corrente},
         27,
         27,
         QStringLiteral("A coordenada X máxima da grade de correntes tem que ser menor ou igual que o X máximo dos "
                        "dados de correntes.")},
        {"row 34",
         com(comCorrente, {{"RDFMINYGRADECOR", "-1"}}),
         {corrente},
         28,
         28,
         QStringLiteral("A coordenada Y mínima da grade de correntes tem que ser maior ou igual que o Y mínimo dos "
                        "dados de correntes.")},
        {"row 35",
         com(comCorrente, {{"RDFMAXYGRADECOR", "701"}}),
         {corrente},
         29,
         29,
         QStringLiteral("A coordenada Y máxima da grade de correntes tem que ser menor ou igual que o Y máximo dos "
                        "dados de correntes.")},
        {"row 36 no frequency",
         {},
         {QStringLiteral("DELETE FROM REFDIFCOMPFREQUENCIA")},
         30,
         30,
         QStringLiteral("Não foi definido nenhum campo de onda.")},
        {"row 37 no component",
         {},
         {QStringLiteral("DELETE FROM REFDIFCOMPONDA")},
         31,
         31,
         QStringLiteral("Especifique uma amplitude.")},
        {"row 38 0.001 passes", {{"RDFCOEFAMORTFUNDO", "0.001"}}, {}, 0, 0, {}},
        {"row 38 0.1 passes", {{"RDFCOEFAMORTFUNDO", "0.1"}}, {}, 0, 0, {}},
        {"row 38 below",
         {{"RDFCOEFAMORTFUNDO", "0.0009"}},
         {},
         11,
         11,
         QStringLiteral("O coeficiente de amortecimento do fundo deve ser um valor entre 0.1 e 0.001.")},
        {"row 38 above",
         {{"RDFCOEFAMORTFUNDO", "0.11"}},
         {},
         11,
         11,
         QStringLiteral("O coeficiente de amortecimento do fundo deve ser um valor entre 0.1 e 0.001.")},
        {"row 39",
         {{"RDFNUMDIVXGRADEPROF", "0"}},
         {},
         12,
         12,
         QStringLiteral("O número de subdivisões em X da grade de batimetria não pode ser 0.")},
        {"row 40",
         {{"RDFNUMDIVYGRADEPROF", "0"}},
         {},
         13,
         13,
         QStringLiteral("O número de subdivisões em Y da grade de batimetria não pode ser 0.")},
        {"row 41",
         com(comCorrente, {{"RDFNUMDIVXGRADECOR", "0"}}),
         {corrente},
         14,
         14,
         QStringLiteral("O número de subdivisões em X da grade de correntes não pode ser 0.")},
        {"row 42",
         com(comCorrente, {{"RDFNUMDIVYGRADECOR", "0"}}),
         {corrente},
         15,
         15,
         QStringLiteral("O número de subdivisões em Y da grade de correntes não pode ser 0.")},
        {"row 43 corner on the border passes",
         {{"RDFPOSICAOXORIGEM", "200"}, {"RDFPOSICAOYORIGEM", "0"}},
         {},
         0,
         0,
         {}},
        // Laid on the border at 180 degrees, its corners come a few ulps out.
        {"row 43 on the border at a right angle passes",
         {{"RDFANGULONORTE", "180"}, {"RDFPOSICAOXORIGEM", "1200"}, {"RDFPOSICAOYORIGEM", "700"}},
         {},
         0,
         0,
         {}},
        {"row 43 corner outside",
         {{"RDFPOSICAOXORIGEM", "201"}},
         {},
         16,
         16,
         QStringLiteral("GPO não esta contida no limite dos pontos de batimetria. GPO: X de 201 a 1201, Y de 100 a "
                        "600; grade de batimetria: X de 0 a 1200, Y de 0 a 700; pontos de batimetria: X de 0 a 1200, "
                        "Y de 0 a 700.")},
        // Turned, its corners carry the noise of the sine and cosine in their
        // last digits: the extents are named as whole numbers all the same.
        {"row 43 turned corner outside",
         {{"RDFANGULONORTE", "270"}},
         {},
         16,
         16,
         QStringLiteral("GPO não esta contida no limite dos pontos de batimetria. GPO: X de 100 a 600, Y de -900 a "
                        "100; grade de batimetria: X de 0 a 1200, Y de 0 a 700; pontos de batimetria: X de 0 a 1200, "
                        "Y de 0 a 700.")},
    };
}

// A mutation whose outcome the test itself checks.
Mutacao so(const Colunas& colunas, const QStringList& sql = {})
{
    // Only the columns and the SQL count here. The empty name and the zero code are fillers that
    // `modelo` does not read, so they expect nothing of the outcome.
    return Mutacao{"", colunas, sql, 0, 0, {}};
}

// Shared by the table and the single tests below: `modelo` prepares a changed model with an empty
// message record, and `falha` finds in that record the message that stopped the verification.
class Checks : public PropagationFixture {
protected:
    // The order matters: the row, then the SQL that alters what was written, and only then the
    // model, so that it is created over the final data. `acoplado` creates it as the model of a
    // coupled script.
    std::unique_ptr<TSwelkin> modelo(const Mutacao& m, bool acoplado = false)
    {
        escreve(m.colunas);
        for (const QString& s : m.sql)
            exec(s);
        auto modelo = cria(acoplado);
        // Drops whatever was sent while the model was being created, so the tests can rely on the
        // first message and on the exact list being those of `Verifica`.
        window.received.clear();
        return modelo;
    }
    // The first message that stopped the verification, or null. A question counts only when the
    // window answers no, because a yes lets the checks go on. The pointer refers into
    // `window.received`, so it must not be used after that list is cleared or grows.
    const modeltest::Received* falha() const
    {
        for (const auto& r : window.received)
            if (r.number == MensagemMPO::ErroVerificacao || r.number == ModelMessage::Pergunta)
                if (r.number == MensagemMPO::ErroVerificacao || !window.answerYes)
                    return &r;
        return nullptr;
    }
};

class CheckTable : public Checks, public ::testing::WithParamInterface<Mutacao> {};

// Runs one row as a verification asked for by itself and checks the whole exchange: the start
// message first, the end message last with its outcome, and between them the failure that the row
// names, or none.
TEST_P(CheckTable, StopsAtItsRowWithCodeControlAndText)
{
    const Mutacao& c = GetParam();
    const auto m = modelo(c);
    m->Verifica(false, false);
    EXPECT_EQ(m->codErro(), c.codigo);
    // Must stop the test here, since `front()` and `back()` on an empty list are undefined.
    ASSERT_FALSE(window.received.empty());
    EXPECT_EQ(window.received.front().number, ModelMessage::InicioVerificacao);
    const modeltest::Received& fim = window.received.back();
    EXPECT_EQ(fim.number, ModelMessage::FimVerificacao);
    // 1 says that the verification was asked for alone; it goes with the false first argument of
    // `Verifica`.
    EXPECT_EQ(fim.wParam, 1);
    // The end message tells only whether a check failed, 0 or 1, not which one; the code itself
    // stays in the model.
    EXPECT_EQ(fim.lParam, c.codigo == 0 ? 0 : 1);
    const modeltest::Received* f = falha();
    if (c.codigo == 0) {
        // The text is evaluated only if the expectation fails, that is, when `f` is not null, so a
        // passing row does not dereference a null pointer.
        EXPECT_EQ(f, nullptr) << f->status.msg.toStdString();
        return;
    }
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->lParam, c.codCtrl);
    EXPECT_EQ(f->status.msg, c.texto);
    // Row 8 with its 10000 must arrive as a question; the other failing codes, 32 at most, arrive
    // as verification errors.
    EXPECT_EQ(f->number, c.codigo >= 1000 ? ModelMessage::Pergunta : MensagemMPO::ErroVerificacao);
}

INSTANTIATE_TEST_SUITE_P(Rows, CheckTable, ::testing::ValuesIn(mutacoes()),
                         [](const ::testing::TestParamInfo<Mutacao>& i) {
                             // GoogleTest accepts only letters, digits and underscores in a
                             // parameter name, so "row 2 MR 0" becomes "row_2_MR_0". Names must
                             // still differ after this change: two that differ only in punctuation
                             // would clash.
                             std::string n = i.param.nome;
                             // The cast to `unsigned char` is needed because `std::isalnum` is
                             // undefined for negative values, which a plain `char` can hold for
                             // non-ASCII letters.
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return n;
                         });

// The same direction 139 that ends the table's row with code 10000. Answered yes, it leaves no
// code behind and the remaining checks run to the end.
TEST_F(Checks, AYesToTheDirectionGoesOn)
{
    const auto m = modelo(so({}, {QStringLiteral("UPDATE REFDIFCOMPONDA SET RCODIRECAO=139 WHERE RCFID=11")}));
    // Has to be set before `Verifica`, which gets its answer from the window during the call.
    window.answerYes = true;
    m->Verifica(true, false);
    EXPECT_EQ(m->codErro(), 0);
    EXPECT_EQ(window.received.back().wParam, 0); // a run follows
    EXPECT_EQ(window.received.back().lParam, 0);
}

TEST_F(Checks, FinalLTCBeyondMRStopsAtTheFirstOfItsRows)
{
    const auto m = modelo(so({{"RDFLINHAFINALLTC", "12"}, {"RDFLINHAINICLTC", "12"}}));
    m->Verifica(false, false);
    EXPECT_EQ(m->codErro(), 12);
    int falhas = 0;
    for (const auto& r : window.received)
        falhas += r.number == MensagemMPO::ErroVerificacao;
    EXPECT_EQ(falhas, 1);
}

// With the second argument true the direction 139 is passed over without a question, so the checks
// reach the zero damping coefficient. That failure is thrown to the caller as `EAbort` as well as
// sent to the window.
TEST_F(Checks, CoupledScriptAsksNothingAndGetsTheFailure)
{
    // A direction the question would stop, then a failing side.
    const auto m = modelo(
        so({{"RDFCOEFAMORTFUNDO", "0"}}, {QStringLiteral("UPDATE REFDIFCOMPONDA SET RCODIRECAO=139 WHERE RCFID=11")}));
    EXPECT_THROW(m->Verifica(false, true), corvane::EAbort);
    // The code is set before the exception leaves, so the caller can still read it after catching.
    EXPECT_EQ(m->codErro(), 11);
    // Comparing the whole list also proves that this mode sends no start or end message.
    ASSERT_EQ(window.numbers(), (std::vector<int>{MensagemMPO::ErroVerificacao}));
}

// Amplitude 5 at period 1 is far above the 0.111 that row 9 already refuses, yet with the second
// argument true it passes, and a clean verification in this mode sends nothing at all.
TEST_F(Checks, AmplitudeOfACoupledScriptIsNotChecked)
{
    const auto m = modelo(
        so({}, {QStringLiteral("INSERT INTO REFDIFCOMPFREQUENCIA (RCFID,RDFID,RCFFREQUENCIA) VALUES (13,1,1)"),
                QStringLiteral("INSERT INTO REFDIFCOMPONDA (RCFID,RCOAMPLITUDE,RCODIRECAO) VALUES (13,5,180)")}));
    m->Verifica(false, true);
    EXPECT_EQ(m->codErro(), 0);
    EXPECT_TRUE(window.received.empty());
}

// Here the model is created as coupled but verified with the second argument false, so failures
// come as messages and nothing is thrown. Without frequencies an uncoupled model stops with code
// 30; this one goes on to the damping coefficient.
TEST_F(Checks, ModelOfAScriptNeedsNoWavesAndPrefixesItsTexts)
{
    const auto m = modelo(so({{"RDFCOEFAMORTFUNDO", "0"}}, {QStringLiteral("DELETE FROM REFDIFCOMPFREQUENCIA")}), true);
    m->Verifica(false, false);
    EXPECT_EQ(m->codErro(), 11); // rows 36 and 37 were skipped
    const modeltest::Received* f = falha();
    ASSERT_NE(f, nullptr);
    // The prefix lets the reader of a coupled run tell which propagation model failed; the rest is
    // the text of row 38.
    EXPECT_EQ(f->status.msg,
              QStringLiteral("MPO (Baía) : O coeficiente de amortecimento do fundo deve ser um valor entre 0.1 e "
                             "0.001."));
}

} // namespace
