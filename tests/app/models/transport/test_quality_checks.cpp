// Water-quality verification: every kinetic range check at its bound, the
// concentration limits, the baroclinic question, the initial condition, the
// source controls, and the messages of a model run alone or coupled.
#include "HidroAcoplado.h"
#include "QualityModel.h"

#include <gtest/gtest.h>

using namespace transporttest;

namespace {

// Each test writes a stored model, opens the data, builds the model with constroi() and calls its
// verification by hand. The outcome is read from two places that have to agree: the code kept in
// the model, and the messages the verification sent to the test window.
class QualityChecks : public QualityModelFixture {
protected:
    // The code, control and text of the failed check of a verification.
    struct Falha {
        // Zero means the verification passed; the range table relies on it to tell a pass from a
        // failure.
        int codigo = 0;
        // Stays -1 when no kErroVerificacaoMQA message was sent, so a test can tell a failure that
        // names a control from one that only records a code.
        std::intptr_t controle = -1;
        QString texto;
    };
    // Runs one verification and gathers its outcome. The messages of earlier calls are dropped
    // first, since primeira() would otherwise find an older failure and pair its control and text
    // with the new code. The messages of this call stay in the window afterwards, and several
    // tests go on to read the last one. A coupled model that fails throws out of Verifica, so this
    // helper serves only models that stand alone.
    Falha verifica(Qualidade& m, bool iraExecutar = false)
    {
        window.received.clear();
        m.Verifica(iraExecutar);
        Falha f{m.codErro(), -1, QString()};
        // The message may be absent even when the code is not zero, as with the refused question
        // (code 120), so the pointer is tested before use.
        if (const auto* r = primeira(kErroVerificacaoMQA)) {
            f.controle = r->lParam;
            f.texto = r->status.msg;
        }
        return f;
    }
};

// One row of the range table. The member pointer lets a single loop write to whichever kinetic
// field the row names, so a new check needs a new row and no new code; it works only for fields of
// type double.
struct Faixa {
    double TModQual::*campo;
    // The first value lies just outside the range and must fail; the second is the bound itself
    // and must pass, which pins the comparison as inclusive.
    double falha, passa;
    int codigo, controle;
    const char* texto;
};

// Each range at its bound: the value just outside fails with its code,
// control and text; the bound itself passes.
TEST_F(QualityChecks, EveryKineticRangeFailsJustOutsideAndPassesAtItsBound)
{
    // The texts show the bounds with two decimals, and the expected strings keep that rounding:
    // 0.125 reads 0.13, 0.075 (stored slightly below its decimal value) reads 0.07, and 0.003
    // reads 0.00. The tested bound is therefore the one in the numeric columns, not the one in the
    // text.
    const Faixa casos[] = {
        {&TModQual::fCont6, 0.81, 0.8, 75, 64, "O valor máximo para o coeficiente de mineralização do fósforo é 0.80"},
        {&TModQual::fCont6, 0.0009, 0.001, 76, 64,
         "O valor mínimo para o coeficiente de mineralização do fósforo é 0.00"},
        {&TModQual::fCont8, 1.01, 1, 77, 65,
         "O valor máximo para a fração de fósforo orgânico dissolvida na coluna dágua é 1.00"},
        {&TModQual::fCont8, 0.09, 0.1, 78, 65,
         "O valor mínimo para a fração de fósforo orgânico dissolvida na coluna dágua é 0.10"},
        {&TModQual::fFOP, 0.09, 0.1, 106, 84,
         "O valor mínimo para a fração de morte e respiração de fitoplâncton reciclada para fósforo orgânico é 0.10"},
        {&TModQual::fFOP, 0.91, 0.9, 107, 84,
         "O valor máximo para a fração de morte e respiração de fitoplâncton reciclada para fósforo orgânico é 0.90"},
        {&TModQual::fCont3, 0.081, 0.08, 81, 67,
         "O valor máximo para o coeficiente de mineralização do nitrogênio orgânico é 0.08"},
        {&TModQual::fCont3, 0.0029, 0.003, 82, 67,
         "O valor mínimo para o coeficiente de mineralização do nitrogênio orgânico é 0.00"},
        {&TModQual::fCont5, 1.01, 1, 83, 68,
         "O valor máximo para o coeficiente de nitrogênio orgânico dissolvido na coluna dágua é 1.00"},
        {&TModQual::fCont5, 0.09, 0.1, 84, 68,
         "O valor mínimo para o coeficiente de nitrogênio orgânico dissolvido na coluna dágua é 0.10"},
        {&TModQual::fFON, 0.09, 0.1, 104, 83,
         "O valor mínimo para o fração de morte e respiração de fitoplâncton reciclada para nitrogênio orgânico é "
         "0.10"},
        {&TModQual::fFON, 0.91, 0.9, 105, 83,
         "O valor máximo para o fração de morte e respiração de fitoplâncton reciclada para nitrogênio orgânico é "
         "0.90"},
        {&TModQual::fCont11, 0.91, 0.9, 85, 69,
         "O valor máximo para a fração de DBO dissolvida na coluna dágua é 0.90"},
        {&TModQual::fCont11, 0.099999, 0.1, 86, 69,
         "O valor mínimo para a fração de DBO dissolvida na coluna dágua é 0.10"},
        {&TModQual::fCont10, 4.01, 4, 87, 70, "O valor máximo para a demanda de oxigênio no sedimento é 4.00"},
        {&TModQual::fCont10, 0.19, 0.2, 88, 70, "O valor mínimo para a demanda de oxigênio no sedimento é 0.20"},
        {&TModQual::fCont7, 0.126, 0.125, 90, 72,
         "O valor máximo para a fração de morte não predatória do zooplâncton é 0.13"},
        {&TModQual::fEta1, 5.01, 5, 73, 63,
         "O valor máximo para a taxa de predação do fitoplâncton pelo zooplâncton é 5.00"},
        {&TModQual::fEta1, 0.4999, 0.5, 74, 63,
         "O valor mínimo para a taxa de predação do fitoplâncton pelo zooplâncton é 0.50"},
        {&TModQual::fBETA6, 3.61, 3.6, 92, 76, "O valor máximo para a taxa de crescimento do fitoplâncton é 3.60"},
        {&TModQual::fBETA6, 0.99, 1, 93, 76, "O valor mínimo para a taxa de crescimento do fitoplâncton é 1.00"},
        {&TModQual::fRIs, 251, 250, 94, 77, "O valor máximo para o nível ótimo de luz é 250.00"},
        {&TModQual::fRIs, 99.99999, 100, 95, 77, "O valor mínimo para o nível ótimo de luz é 100.00"},
        {&TModQual::fCont12, 25.1, 25, 79, 66,
         "O valor máximo para a constante de meia saturação para predação do zooplâncton sobre o fitoplâncton é "
         "25.00"},
        {&TModQual::fCont12, 1.99999, 2, 80, 66,
         "O valor mínimo para a constante de meia saturação para predação do zooplâncton sobre o fitoplâncton é "
         "2.00"},
        {&TModQual::fEta6, 0.81, 0.8, 91, 73,
         "O valor máximo para a eficiência de predação do zooplâncton sobre o fitoplâncton é 0.80"},
        {&TModQual::fEta6, 0.3999999, 0.4, 92, 73,
         "O valor mínimo para a eficiência de predação do zooplâncton sobre o fitoplâncton é 0.40"},
        {&TModQual::fEta5, 0.076, 0.075, 96, 78,
         "O valor máximo para a taxa de perdas do zooplâncton por predação é 0.07"},
        {&TModQual::fEta5, 0.0029999, 0.003, 97, 78,
         "O valor mínimo para a taxa de perdas do zooplâncton por predação é 0.00"},
        {&TModQual::fEta3, 0.51, 0.5, 98, 79,
         "O valor máximo para a taxa de perdas do fitoplâncton por respiração e excreção é 0.50"},
        {&TModQual::fEta3, 0.00999999, 0.01, 99, 79,
         "O valor mínimo para a taxa de perdas do fitoplâncton por respiração e excreção é 0.01"},
        {&TModQual::fEta4, 0.11, 0.1, 100, 80,
         "O valor máximo para a taxa de perdas do zooplâncton por respiração e excreção é 0.10"},
        {&TModQual::fEta4, 0.000999999, 0.001, 101, 80,
         "O valor mínimo para a taxa de perdas do zooplâncton por respiração e excreção é 0.00"},
        {&TModQual::fCont14, 101, 100, 102, 81,
         "O valor máximo para a razão carbono clorofila na biomassa de fitoplâncton é 100.00"},
        {&TModQual::fCont14, 9.9999999, 10, 103, 81,
         "O valor mínimo para a razão carbono clorofila na biomassa de fitoplâncton é 10.00"},
        {&TModQual::fAKsn, 400.000001, 400, 108, 85,
         "O valor máximo para a constante de meia saturação de nitrogênio é 400.00"},
        {&TModQual::fAKsn, 1.399999, 1.4, 109, 85,
         "O valor mínimo para a constante de meia saturação de nitrogênio é 1.40"},
        {&TModQual::faKsp, 80.000001, 80, 110, 86,
         "O valor máximo para a constante de meia saturação de fósforo é 80.00"},
        {&TModQual::faKsp, 0.499999, 0.5, 111, 86,
         "O valor mínimo para a constante de meia saturação de fósforo é 0.50"},
        {&TModQual::fCont15Max, 15.000001, 15, 112, 87,
         "O valor máximo para a razão nitrogênio clorofila máxima é 15.00"},
        {&TModQual::fCont15Max, 7.9999999, 8, 113, 87,
         "O valor mínimo para a razão nitrogênio clorofila máxima é 8.00"},
        {&TModQual::fCont15Min, 4.000001, 4, 114, 88, "O valor máximo para a razão nitrogênio clorofila mínima é 4.00"},
        {&TModQual::fCont15Min, 1.4999999, 1.5, 115, 88,
         "O valor mínimo para a razão nitrogênio clorofila mínima é 1.50"},
        {&TModQual::fCont17Max, 10.900001, 10.9, 116, 89,
         "O valor máximo para a razão fósforo clorofila máxima é 10.90"},
        {&TModQual::fCont17Max, 0.9999999, 1, 117, 89, "O valor mínimo para a razão fósforo clorofila máxima é 1.00"},
        {&TModQual::fCont17Min, 1.000001, 1, 116, 89, "O valor máximo para a razão fósforo clorofila mínima é 1.00"},
        {&TModQual::fCont17Min, 0.0999999, 0.1, 117, 89, "O valor mínimo para a razão fósforo clorofila mínima é 0.10"},
    };
    escreveTudoQualidade(1);
    open();
    auto m = constroi(false);
    ASSERT_EQ(m->codErro(), 0) << m->msgErro().toStdString();
    // The unchanged model must pass first. Without this baseline, a code found in the loop could
    // come from the stored data and not from the field being changed.
    ASSERT_EQ(verifica(*m).codigo, 0) << window.received.back().status.msg.toStdString();
    for (const Faixa& c : casos) {
        SCOPED_TRACE(c.texto);
        // The stored value is put back at the end of each row, so that just one field is away from
        // its starting value at a time and rows do not depend on their order.
        const double antes = (*m).*c.campo;
        (*m).*c.campo = c.falha;
        const Falha f = verifica(*m);
        EXPECT_EQ(f.codigo, c.codigo);
        EXPECT_EQ(f.controle, c.controle);
        // The row holds a narrow literal with accented letters, so it has to be decoded as UTF-8
        // before it can equal the message.
        EXPECT_EQ(f.texto, QString::fromUtf8(c.texto));
        (*m).*c.campo = c.passa;
        // The same model has just failed, so this also proves that a new verification clears the
        // old code. For fCont6, 0.81 gives 75 and then 0.8 must bring the code back to 0.
        EXPECT_EQ(verifica(*m).codigo, 0);
        (*m).*c.campo = antes;
    }
}

// Kinds 2 and 9 share the code and the control of this check; only the label in the text differs,
// DBO for kind 2 and COD for kind 9. Both are run so that a change to the shared check cannot lose
// one label.
TEST_F(QualityChecks, AnEmptyBodMaximumFailsForBodAndForOrganicCarbon)
{
    escreveCanal();
    escreveFronteirasQualidade();
    for (int tipo : {2, 9}) {
        SCOPED_TRACE(tipo);
        // The second pass writes the model and its initial condition again, so the rows of the
        // first pass have to go. The channel and the boundaries are written once, before the loop,
        // and serve both kinds.
        exec(QStringLiteral("DELETE FROM MODELOTRANSPORTE2DH"));
        exec(QStringLiteral("DELETE FROM CONDICAOINICIAL2DH"));
        escreveQualidade(tipo, {{"MT2VALORMAXCONCDBO", "NULL"}});
        std::array<double, 11> v;
        // All eleven initial values are positive, which keeps the check on negative concentrations
        // from failing in place of the one under test.
        v.fill(1);
        escreveInicialQualidade(v);
        reabre();
        auto m = constroi(false);
        const Falha f = verifica(*m);
        EXPECT_EQ(f.codigo, 30);
        EXPECT_EQ(f.controle, 28);
        EXPECT_EQ(f.texto, QStringLiteral("Valor máximo da interface dissipativa de %1 é de preenchimento obrigatório.")
                               .arg(tipo == 9 ? QStringLiteral("COD") : QStringLiteral("DBO")));
    }
}

// Verifying with iraExecutar true on a hydrodynamic model flagged MDHMQAACOPLADO raises one
// question to the user. A refusal has to end the checks there, while the closing message is still
// sent.
TEST_F(QualityChecks, RefusingTheBaroclinicQuestionRecords120AndSkipsTheLaterCodes)
{
    escreveTudoQualidade(1);
    exec(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHMQAACOPLADO='1'"));
    open();
    auto m = constroi(false);
    m->fBETA6 = 0.99; // a later check that would fail
    window.answerYes = false;
    const Falha f = verifica(*m, true);
    // The growth rate of 0.99 would give code 93, as in the range table. Finding 120 shows that
    // the refusal was neither overwritten nor followed by that check.
    EXPECT_EQ(f.codigo, 120);
    EXPECT_EQ(f.controle, -1); // no check message after the question
    EXPECT_EQ(conta(ModelMessage::Pergunta), 1);
    EXPECT_EQ(window.received.back().number, ModelMessage::FimVerificacao);
    // Here wParam is 1 although a run was asked for; a verification that passes with iraExecutar
    // true closes with 0. The lParam of 1 sets the refusal apart from a passing verification
    // without a run, which closes with 1 and 0.
    EXPECT_EQ(window.received.back().wParam, 1);
    EXPECT_EQ(window.received.back().lParam, 1);
}

// The initial condition is checked for all constituents, not just those the model kind transports,
// so a bad value in an unused column still stops the model.
TEST_F(QualityChecks, ANegativeInitialValueOfAnInactiveConstituentFails)
{
    escreveCanal();
    escreveQualidade(2);
    escreveFronteirasQualidade();
    std::array<double, 11> v;
    v.fill(1);
    v[3] = -0.5; // nitrate, not transported by kind 2
    escreveInicialQualidade(v);
    open();
    auto m = constroi(false);
    const Falha f = verifica(*m);
    EXPECT_EQ(f.codigo, 90);
    // The control follows the position of the constituent: index 3 gives 104.
    EXPECT_EQ(f.controle, 3 + 101);
    EXPECT_EQ(f.texto, QStringLiteral("Não pode haver valor negativo de Concentração na Condição Inicial de Nitrato."));
}

TEST_F(QualityChecks, AVerificationWithoutARunEndsWith1034OneZero)
{
    escreveTudoQualidade(2);
    open();
    auto m = constroi(false);
    EXPECT_EQ(verifica(*m).codigo, 0);
    ASSERT_EQ(window.received.front().number, ModelMessage::InicioVerificacao);
    EXPECT_EQ(window.received.back().number, ModelMessage::FimVerificacao);
    EXPECT_EQ(window.received.back().wParam, 1);
    EXPECT_EQ(window.received.back().lParam, 0);
    // The second call asks for a run, and the closing wParam turns from 1 to 0. Since verifica()
    // empties the window first, the last message read below belongs to this call.
    EXPECT_EQ(verifica(*m, true).codigo, 0);
    EXPECT_EQ(window.received.back().wParam, 0);
}

// A coupled model reports a failed check as usual, then throws EAbort so that whoever is building
// or running the pair stops as well.
TEST_F(QualityChecks, ACoupledModelPrefixesItsLabelAndPassesTheStopOn)
{
    escreveTudoQualidade(2);
    open();
    // Declared before the model, so it is destroyed after it and the pointer given to constroi()
    // stays valid for the model's whole life.
    HidroAcoplado hidro(1);
    auto m = constroi(false, true, &hidro);
    ASSERT_EQ(m->codErro(), 0);
    // Just under the minimum of 0.2, so the expected code is 88, the same as for a model alone;
    // coupling changes the text and the way out, not the code.
    m->fCont10 = 0.19;
    window.received.clear();
    // Called directly and not through verifica(), because the exception would leave the helper
    // before it could return anything. The code and the message are read from the model and the
    // window afterwards, so both must be set before the throw.
    EXPECT_THROW(m->Verifica(false), corvane::EAbort);
    EXPECT_EQ(m->codErro(), 88);
    const auto* r = primeira(kErroVerificacaoMQA);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->status.msg, QStringLiteral("MQA: O valor mínimo para a demanda de oxigênio no sedimento é 0.20"));
    // The exception leaves the verification before its closing message, so a listener cannot count
    // on one from a coupled model that fails.
    EXPECT_EQ(conta(ModelMessage::FimVerificacao), 0);
}

// A variable BOD source without an interval: the control is the editor's
// source control of the BOD family, the code the slot's.
TEST_F(QualityChecks, SourceChecksNameTheSlotsControl)
{
    escreveTudoQualidade(2);
    // The source is of type 'V' with an interval of 0, the pair that this check refuses.
    exec(
        QStringLiteral("INSERT INTO PARAMFONTEMODTRANSP (MT2ID,PFTTIPODAFONTEDBO,PFTINTTEMPOFONTEDBO) VALUES "
                       "(1,'V',0)"));
    exec(QStringLiteral("INSERT INTO FONTEBRISOL (FOEID,MT2ID,MALID,NONUMERO,FOETIPOCONC,FOECONCENTRACAO) VALUES "
                        "(1,1,1,%1,'D',1)")
             .arg(no(5, 2)));
    open();
    auto m = constroi(false);
    const Falha f = verifica(*m);
    // The two numbers are built from different offsets: the code is 137 and the control is 58. A
    // change to the order of the slots or of the editor's controls would show in one without the
    // other.
    EXPECT_EQ(f.codigo, 8 + 129);
    EXPECT_EQ(f.controle, 49 + 9);
    // Only the opening words are compared, enough to show that the message names the BOD source.
    EXPECT_TRUE(f.texto.startsWith(QStringLiteral("Com o intervalo de tempo dado na fonte de DBO,")))
        << f.texto.toStdString();
}

} // namespace
