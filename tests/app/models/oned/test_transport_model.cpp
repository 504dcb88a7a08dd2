// Construction and checks of the 1D transport model: substance lists, start
// date, filter switch, times, refused kinds and failed constructions; the
// checks walked as a table (code, control, text) on one stored model.
#include "Transp1DFixture.h"

#include "DatabaseError.h"
#include "DelphiFormat.h"

#include <gtest/gtest.h>

using namespace onedtest;

namespace {

// The tests change columns of one stored transport row, build a fresh model from it and call
// Verifica, then compare the error code with the text and control number that reached the window.
// A model reads its row when it is built, so each change must be stored before criaMT. Models
// running alone report a failure through the code and the message; those running with a
// hydrodynamic model also throw EAbort and put a label before the text.
class Transp1DModel : public Transp1DFixture {
protected:
    void SetUp() override
    {
        Transp1DFixture::SetUp();
        hidrodinamica();
    }
    // The text of the last failed check sent to the window.
    QString ultimoErro() const
    {
        // Goes from the newest message back, and passes over errors that carry no status because
        // they have no text to return. No match gives an empty string.
        for (auto it = janela.recebidas.rbegin(); it != janela.recebidas.rend(); ++it)
            if (it->numero == MensagemMT1D::Erro && it->comStatus)
                return it->status.msg;
        return {};
    }
    std::intptr_t ultimoControle() const
    {
        // The control number travels in lParam; -1 says that no error was sent.
        for (auto it = janela.recebidas.rbegin(); it != janela.recebidas.rend(); ++it)
            if (it->numero == MensagemMT1D::Erro)
                return it->lParam;
        return -1;
    }
};

TEST_F(Transp1DModel, SubstanceListsFollowTheKindAndTheFlags)
{
    struct Caso {
        int tipo, sal, temp;
        std::vector<int32_t> codigos;
    };
    transporte();
    flush();
    // The codes are compared in order, and that order is not numeric. Kind 0 gives the single code
    // 13 even with both flags set, while kind 4 gives an empty list and must still construct
    // without error.
    for (const Caso& c : {Caso{1, 1, 1, {1, 2, 6, 3, 4, 8, 7, 11, 5, 9, 10}}, Caso{0, 1, 1, {13}}, Caso{4, 0, 0, {}},
                          Caso{2, 0, 1, {2, 9, 10}}, Caso{9, 0, 0, {12, 10}}}) {
        SCOPED_TRACE(c.tipo);
        sqlf("UPDATE MODTRANSP1D SET MT1TIPOMODELO=%1, MT1TIPOCALCSALINIDADE=%2, MT1TIPOCALCTEMPERATURA=%3", c.tipo,
             c.sal, c.temp);
        TModTransporte1D& m = criaMT();
        EXPECT_TRUE(m.ErroConstrucao().isEmpty()) << m.ErroConstrucao().toStdString();
        EXPECT_EQ(m.ISubst(), c.codigos);
        // The boundary needs one distribution kind per substance, so an empty list means an empty
        // array here too.
        EXPECT_EQ(m.FrontAberta()->fTipoDist.size(), c.codigos.size());
    }
}

TEST_F(Transp1DModel, StartDateFilterAndTimesComeFromTheRow)
{
    transporte(0, QStringLiteral("MT1HORA=6, MT1MODOFILTRO='U', MT1TERMOFILTRO=4"));
    TModTransporte1D& m = criaMT();
    EXPECT_EQ(m.ano(), 2000);
    EXPECT_EQ(m.mes(), 1);
    EXPECT_EQ(m.dia(), 1);
    EXPECT_DOUBLE_EQ(m.hora(), 6.0);
    // The mode letter decides the sign of the stored term: U with 4 gives -4, O gives 0 whatever
    // the term, and N with 3 gives 3.
    EXPECT_EQ(m.nFiltro(), -4);

    sql(
        QStringLiteral("UPDATE MODTRANSP1D SET MT1HORA=0, MT1DATA='2026-03-10 00:00:00', MT1MODOFILTRO='O', "
                       "MT1TEMPOFINAL=259200"));
    // The start asked for, 172800 s, is two days after the model's date, so 10 March becomes 12
    // March.
    TModTransporte1D& d = criaMT(nullptr, false, 172800.0);
    EXPECT_EQ(d.nFiltro(), 0);
    EXPECT_EQ(d.TempoInicialSimulacao(), 172800.0);
    EXPECT_EQ(d.ano(), 2026);
    EXPECT_EQ(d.mes(), 3);
    EXPECT_EQ(d.dia(), 12);

    // Now the model's own start is 600 s, later than the 100 s asked for below.
    sql(QStringLiteral("UPDATE MODTRANSP1D SET MT1TEMPOINICIAL=600, MT1MODOFILTRO='N', MT1TERMOFILTRO=3"));
    TModTransporte1D& e = criaMT(nullptr, false, 100.0);
    EXPECT_EQ(e.TempoInicialSimulacao(), 600.0); // an earlier start gives the model's own
    EXPECT_EQ(e.TempoFinalSimulacao(), 259200.0);
    EXPECT_EQ(e.nFiltro(), 3);
}

TEST_F(Transp1DModel, FailedConstructionIsTheFirstCheck)
{
    struct Caso {
        const char* ajuste;
        const char* texto;
    };
    transporte();
    flush();
    // One case fails on the row itself, the other on the hydrodynamic model it points to. In both
    // the constructor returns an object, and the fault comes out as code 1 when Verifica is
    // called.
    for (const Caso& c : {Caso{"MT1TIPOMODELO=10", "O tipo de modelo 10 não pode ser usado em modelos 1D."},
                          Caso{"MH1ID=99", "O modelo hidrodinâmico 1D 99 não existe."}}) {
        SCOPED_TRACE(c.ajuste);
        sqlf("UPDATE MODTRANSP1D SET %1 WHERE MT1ID=30", c.ajuste);
        TModTransporte1D& m = criaMT();
        // Drops what construction sent, so that the messages read below come from Verifica.
        janela.recebidas.clear();
        m.Verifica(true);
        EXPECT_EQ(m.codErro(), 1);
        EXPECT_EQ(ultimoErro(), QString::fromUtf8(c.texto));
        EXPECT_EQ(ultimoControle(), 1);
        // The closing message is sent after a failed check as well, so a window waiting for it is
        // not left hanging. The fatal check guards the pointer used next.
        ASSERT_NE(janela.primeira(ModelMessage::FimVerificacao), nullptr);
        EXPECT_EQ(janela.primeira(ModelMessage::FimVerificacao)->lParam, 1);
        // Puts back both columns, whichever of the two this pass changed, so the next case has a
        // single fault.
        sql(QStringLiteral("UPDATE MODTRANSP1D SET MT1TIPOMODELO=0, MH1ID=20 WHERE MT1ID=30"));
    }
}

TEST_F(Transp1DModel, ChecksStopAtTheFirstFailure)
{
    // One row of the table: ajuste breaks the stored model, desfaz restores it, and the rest is
    // the expected outcome. An empty statement is not run, and controle is not compared when
    // codigo is 0.
    struct Caso {
        const char* nome;
        QString ajuste, desfaz; // SQL statements
        int codigo, controle;
        const char* texto;
    };
    const QString mt = QStringLiteral("UPDATE MODTRANSP1D SET %1 WHERE MT1ID=30");
    // Shortens the rows that change the transport model; rows for other tables carry their full
    // statement.
    auto set = [&](const char* s) { return mt.arg(QString::fromUtf8(s)); };
    // Some rows sit right at a limit. A DBO fraction of 0.9 passes and 0.91 fails, so that bound
    // is inclusive. A result interval of 90 s is refused because 90 is not a multiple of the 60 s
    // step. An end of 7200 s fails where 3600 s passes, since the hydrodynamics stops earlier. A
    // new row must undo each column it sets, or the later rows fail with its code.
    const std::vector<Caso> casos = {
        {"passes", {}, {}, 0, -1, ""},
        {"no hydrodynamic model", set("MH1ID=0"), set("MH1ID=20"), 1, 1,
         "O modelo hidrodinâmico é de preenchimento obrigatório."},
        {"radiation series", set("MT1TIPOCALCTEMPERATURA=1, MT1LETEMPRADUMD=2"),
         set("MT1TIPOCALCTEMPERATURA=0, MT1LETEMPRADUMD=1"), 104, 82,
         "Não existem valores suficientes de radiação, temperatura do ar e umidade."},
        {"end 0", set("MT1TEMPOFINAL=0"), set("MT1TEMPOFINAL=3600"), 2, 2,
         "O instante final da simulação deve ser maior que 0."},
        {"step 0", set("MT1INTERVALOTEMPO=0"), set("MT1INTERVALOTEMPO=60"), 3, 3,
         "O passo de tempo da simulação deve ser maior que 0."},
        {"hydrodynamics not run", QStringLiteral("UPDATE KELVRA1D SET MH1ESTADOEXECUCAO='NT'"),
         QStringLiteral("UPDATE KELVRA1D SET MH1ESTADOEXECUCAO='OK'"), 42, 1,
         "O modelo hidrodinâmico selecionado ainda não foi testado ou não rodou corretamente."},
        {"past the hydrodynamics", set("MT1TEMPOFINAL=7200"), set("MT1TEMPOFINAL=3600"), 51, 3,
         "O instante final da simulação deve ser menor ou igual ao instante final do modelo hidrodinâmico."},
        {"Peclet", set("MT1NUMPECLETMAX=NULL"), set("MT1NUMPECLETMAX=2"), 62, 38,
         "A Número de Pèclet é de preenchimento obrigatório."},
        {"spatial interval 0", set("MT1INTTEMPORESULTTESP=0"), set("MT1INTTEMPORESULTTESP=600"), 69, 59,
         "O intervalo de tempo dos resultados espaciais deve ser preenchido com um valor maior que 0."},
        {"spatial interval not a multiple", set("MT1INTTEMPORESULTTESP=90"), set("MT1INTTEMPORESULTTESP=600"), 71, 61,
         "O intervalo de tempo dos resultados espaciais deve ser um múltiplo do passo de tempo do modelo."},
        {"kind 0 empty maximum", set("MT1VALORMAXCONC=NULL"), set("MT1VALORMAXCONC=100"), 30, 32,
         "Concentração máxima da interface dissipativa é de preenchimento obrigatório."},
        {"kind 0 maximum below minimum", set("MT1VALORMINCONC=200"), set("MT1VALORMINCONC=0"), 4, 32,
         "Concentração máxima da interface dissipativa deve ser maior que a mínima."},
        {"OD empty maximum", set("MT1TIPOMODELO=2, MT1VALORMAXCONCOD=NULL"),
         set("MT1TIPOMODELO=0, MT1VALORMAXCONCOD=100"), 30, 28,
         "Valor máximo da interface dissipativa de OD é de preenchimento obrigatório."},
        {"DBO fraction 0.9",
         set("MT1TIPOMODELO=2, MT1FRACAODBODISSOLVIDO=0.9, MT1DEMANDAO2SEDIMENTO=0.2, "
             "MT1TAXACRESFITO=1"),
         set("MT1TIPOMODELO=0, MT1FRACAODBODISSOLVIDO=0.5, MT1DEMANDAO2SEDIMENTO=1, MT1TAXACRESFITO=2"), 0, -1, ""},
        {"DBO fraction 0.91", set("MT1TIPOMODELO=2, MT1FRACAODBODISSOLVIDO=0.91"),
         set("MT1TIPOMODELO=0, MT1FRACAODBODISSOLVIDO=0.5"), 85, 69,
         "O valor máximo para a fração de DBO dissolvida na coluna dágua é 0.9"},
        {"coefficient 0.001", set("MT1TIPOMODELO=7, MT1COEFMINERALIFOSFORO=0.0005"),
         set("MT1TIPOMODELO=0, MT1COEFMINERALIFOSFORO=0.04"), 76, 64,
         "O valor mínimo para o coeficiente de mineralização do fósforo é 0.001"},
        {"half saturation of nitrogen", set("MT1CONSTMEIASATN=500"), set("MT1CONSTMEIASATN=25"), 108, 85,
         "O valor máximo para a constante de meia saturação de nitrogênio é 400"},
        {"open boundary coupled alone",
         QStringLiteral("INSERT INTO FRONTEIRA1D (MT1ID, FR1TIPO, FR1TIPODISTRIB) "
                        "VALUES (30, 1, 2)"),
         QStringLiteral("DELETE FROM FRONTEIRA1D"), 40, 40,
         "O modelo não esta acoplado a nenhum modelo 2D, portanto não pode utilizar o tipo Acoplamento 2D para "
         "fronteira aberta."},
        {"station without section",
         QStringLiteral("INSERT INTO ESTACAOSORVEL (EQ1ID, SE1ID, MT1ID, EQ1NUMERO, EQ1NOME) VALUES (9, 99, 30, 9, "
                        "'FORA')"),
         QStringLiteral("DELETE FROM ESTACAOSORVEL"), 52, 60, "Não foi especificado nenhum seção para a estação FORA."},
        {"section without initial condition", QStringLiteral("DELETE FROM CONDICAOINICIALSORVEL WHERE SE1ID=4"),
         QStringLiteral("INSERT INTO CONDICAOINICIALSORVEL (MT1ID, SE1ID, CI1CONC) VALUES (30, 4, 5)"), 200, 0,
         "Verifique a condição inicial. A seção S4 não tem valores."},
    };
    transporte();
    flush();
    // The same stored model serves the whole table, so a fresh object is built in each pass to
    // read the changed rows.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (!c.ajuste.isEmpty())
            sql(c.ajuste);
        TModTransporte1D& m = criaMT();
        // Cleared after construction and before the check, so the count below covers Verifica
        // alone.
        janela.recebidas.clear();
        m.Verifica(true);
        EXPECT_EQ(m.codErro(), c.codigo);
        if (c.codigo != 0) {
            EXPECT_EQ(ultimoErro(), QString::fromUtf8(c.texto));
            EXPECT_EQ(ultimoControle(), c.controle);
        }
        // Exactly one error per failing case shows that the checks end at the first failure and do
        // not go on to report others.
        EXPECT_EQ(janela.conta(MensagemMT1D::Erro), c.codigo != 0 ? 1 : 0);
        // The comparisons above are non-fatal, so this restore still runs after a mismatch and one
        // wrong case does not spoil the next.
        if (!c.desfaz.isEmpty())
            sql(c.desfaz);
    }
}

TEST_F(Transp1DModel, BoundsAreShownInTheUserFormat)
{
    transporte(2, QStringLiteral("MT1FRACAODBODISSOLVIDO=0.91"));
    // The settings are shared by the whole program, so a copy is taken here and put back right
    // after the check, before a comparison can end the test.
    TFormatSettings antes = FormatSettings();
    FormatSettings() = formatSettingsOf(QLocale(QStringLiteral("pt_BR")));
    TModTransporte1D& m = criaMT();
    // The text is formed during this call, so the Brazilian format has to be in force now: the
    // same bound that reads 0.9 in the table above reads 0,9 here.
    m.Verifica(false);
    FormatSettings() = antes;
    EXPECT_EQ(m.codErro(), 85);
    EXPECT_EQ(ultimoErro(), QStringLiteral("O valor máximo para a fração de DBO dissolvida na coluna dágua é 0,9"));
}

TEST_F(Transp1DModel, CoupledModelsSkipTheirOwnTimesAndCarryTheLabel)
{
    // An end of 0 and hydrodynamics marked NT would each stop a model running alone, with codes 2
    // and 42. The coupled one must pass over both.
    transporte(0, QStringLiteral("MT1TEMPOFINAL=0"));
    sql(QStringLiteral("UPDATE KELVRA1D SET MH1ESTADOEXECUCAO='NT'"));
    // Distribution kind 2 is the 2D coupling, refused with code 40 when the model runs alone but
    // accepted with a coupled hydrodynamic model.
    sql(QStringLiteral("INSERT INTO FRONTEIRA1D (MT1ID, FR1TIPO, FR1TIPODISTRIB) VALUES (30, 1, 2)"));
    flush();
    TKelvra1D hidro(&janela, 20, true);
    {
        // Checks 3, 5, 6 and, running with the hydrodynamic model, 7 to 19 are skipped.
        TModTransporte1D& m = criaMT(&hidro, true);
        m.Verifica(true);
        EXPECT_EQ(m.codErro(), 0) << ultimoErro().toStdString();
        // The coupled check sends no closing message of its own, unlike a model running alone.
        EXPECT_EQ(janela.conta(ModelMessage::FimVerificacao), 0);
    }
    struct Caso {
        int tipo;
        const char* prefixo;
    };
    // The label depends on the kind: kind 0 has its own name and kind 2 uses the MQA one.
    for (const Caso c : {Caso{0, "Modelo de Transporte Euleriano 1D: "}, Caso{2, "MQA 1D: "}}) {
        SCOPED_TRACE(c.tipo);
        sqlf("UPDATE MODTRANSP1D SET MT1TIPOMODELO=%1, MT1NUMPECLETMAX=NULL", c.tipo);
        TModTransporte1D& m = criaMT(&hidro, true);
        // The failure is thrown to the caller, yet the code and the message are set before that,
        // which is why they can be read afterwards.
        EXPECT_THROW(m.Verifica(true), corvane::EAbort);
        EXPECT_EQ(m.codErro(), 62);
        EXPECT_EQ(ultimoErro(),
                  QString::fromUtf8(c.prefixo) + QStringLiteral("A Número de Pèclet é de preenchimento obrigatório."));
    }
    // A model running alone has no label.
    sql(QStringLiteral("UPDATE KELVRA1D SET MH1ESTADOEXECUCAO='OK'"));
    // The end time, the hydrodynamic state and the boundary row must all be valid again, or an
    // earlier check would stop the lone model first. The Peclet number stays empty from the loop,
    // so code 62 is what remains.
    sql(QStringLiteral("UPDATE MODTRANSP1D SET MT1TEMPOFINAL=3600"));
    sql(QStringLiteral("DELETE FROM FRONTEIRA1D"));
    TModTransporte1D& s = criaMT();
    s.Verifica(true);
    EXPECT_EQ(s.codErro(), 62);
    EXPECT_EQ(ultimoErro(), QStringLiteral("A Número de Pèclet é de preenchimento obrigatório."));
}

TEST_F(Transp1DModel, CoupledRunRefusesTheCycleOnNo)
{
    // Turns on a velocity cycle from 0 to 1200 s, which a coupled run cannot use; the model asks
    // whether to go on without it.
    transporte(0, QStringLiteral("MT1CICLOVELOCIDADE=1, MT1TEMPOINICIALCICLOVEL=0, MT1TEMPOFINALCICLOVEL=1200"));
    sql(QStringLiteral("INSERT INTO FRONTEIRA1D (MT1ID, FR1TIPO, FR1TIPODISTRIB) VALUES (30, 1, 2)"));
    flush();
    TKelvra1D hidro(&janela, 20, true);
    TModTransporte1D& m = criaMT(&hidro, true);
    // A refusal ends the check like a failure, with EAbort and its own code, 10000, instead of a
    // code from the table of checks.
    EXPECT_THROW(m.Verifica(true), corvane::EAbort); // the window answers no
    EXPECT_EQ(m.codErro(), 10000);
    // Makes sure that a question was sent before its text is read through the pointer.
    ASSERT_NE(janela.primeira(ModelMessage::Pergunta), nullptr);
    // The expected text is written with one label and then changed to that of kind 0, the kind
    // stored here.
    EXPECT_EQ(janela.primeira(ModelMessage::Pergunta)->status.msg,
              QStringLiteral("MQA 1D: O modelo acoplado não pode usar ciclo de velocidades, o ciclo será desativado. "
                             "Continua?")
                  .replace(QStringLiteral("MQA 1D"), QStringLiteral("Modelo de Transporte Euleriano 1D")));
}

} // namespace
