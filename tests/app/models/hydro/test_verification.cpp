// The verification of the stored channel, with the linked engine's
// pre-processing: the clean model passes with 1037 ... 1034, and each
// mutation of its rows stops with its code, control and text (or asks), and
// closes with the 1034 flags the editor reads.
#include "ChannelFixture.h"

#include "Estacoes.h"
#include "ModelMessages.h"
#include "SharedRoutines.h"
#include "TFronteiraAbertaMH.h"
#include "TMalha.h"

using namespace hidrotest;

namespace {

// Each test starts from the channel that canal() stores, changes rows where needed, and lets
// constroi() or THidro run the verification, whose messages collect in window. The first argument
// of constroi() tells whether a run is to follow, which decides the closing flags of a passed
// verification.
class Verification : public ChannelFixture {
protected:
    void SetUp() override
    {
        ChannelFixture::SetUp();
        canal();
    }
    // The flags of the one 1034 received.
    std::pair<std::intptr_t, std::intptr_t> fim() const
    {
        // wParam is 1 when no run comes next and lParam is 1 when the verification failed: (0, 0)
        // is passed with a run to follow, (1, 0) passed without one, (1, 1) failed.
        const auto f = recebidas(ModelMessage::FimVerificacao);
        EXPECT_EQ(f.size(), 1u);
        // The count check above does not stop the test, so an empty list must not be indexed; (-1,
        // -1) matches none of the flags the tests expect.
        return f.empty() ? std::pair<std::intptr_t, std::intptr_t>{-1, -1} : std::pair{f[0].wParam, f[0].lParam};
    }
};

TEST_F(Verification, CleanChannelPassesAndIsPreProcessed)
{
    const auto h = constroi(false, true);
    EXPECT_EQ(h->codErro(), 0) << h->msgErro().toStdString();
    const std::vector<int> n = window.numbers();
    ASSERT_GE(n.size(), 3u);
    EXPECT_EQ(n.front(), ModelMessage::LendoInformacoes);
    EXPECT_EQ(n[1], ModelMessage::InicioVerificacao);
    EXPECT_EQ(n.back(), ModelMessage::FimVerificacao);
    EXPECT_TRUE(recebidas(ModelMessage::Erro).empty());
    EXPECT_TRUE(recebidas(ModelMessage::Pergunta).empty());
    EXPECT_EQ(fim(), std::make_pair(std::intptr_t{1}, std::intptr_t{0})) << "no run follows";
    // Both sizes follow the 405 nodes of the channel: 9 * 405 = 3645 entries here and 3 * 405 =
    // 1215 in fGRHS.
    EXPECT_EQ(h->fNODCON.size(), 9u * 405);
    EXPECT_EQ(h->fGRHS.size(), 3u * 405);
    for (int j = 1; j < 2 * ny; ++j) {
        // The boundary arrays are indexed by position along the boundary, not by node number, so
        // the number has to be looked up first.
        const auto i = static_cast<size_t>(h->fFA->BuscaPosicaoNo(no(0, j)));
        // -180 and 180 degrees are the same direction, so the sign is dropped.
        EXPECT_NEAR(std::abs(h->fFA->anx1[i]), 180, 1e-9) << "inner mouth normals point out of the domain, along -x";
    }
}

TEST_F(Verification, AnglesForTheTransportModelsWrittenOnlyAfterAPassedVerification)
{
    open();
    const auto angulo = [&](int n) {
        return ConsultaValor(
                   QStringLiteral("SELECT CFRANGNORMALXCALCABERTA FROM CONDICOESFRONTEIRA WHERE NONUMERO=%1").arg(n))
            .toDouble();
    };
    const auto gerou = [] { return ConsultaValor(QStringLiteral("SELECT MDHGEROUBASE FROM MODELOHIDRODINAMICO")); };
    // A slip coefficient of 0 is under the accepted minimum (0.001 passes, 0.0009985 stops with
    // code 16), so the first calculation fails its checks.
    exec(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHCOEFDESFRONTTERRA=0"));
    THidro::CalculaAngulosParaModTransporte(&window, 1);
    EXPECT_EQ(gerou(), QStringLiteral("F")) << "the checks failed: nothing written";
    EXPECT_DOUBLE_EQ(angulo(no(0, 2)), 0);
    exec(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHCOEFDESFRONTTERRA=1"));
    THidro::CalculaAngulosParaModTransporte(&window, 1);
    EXPECT_EQ(gerou(), QStringLiteral("T"));
    // Unlike the check on the clean channel, the sign counts here: the stored angle has to be
    // +180.
    for (int j = 1; j < 2 * ny; ++j)
        EXPECT_DOUBLE_EQ(angulo(no(0, j)), 180) << j;
}

TEST_F(Verification, TidalChannelStartingAtItsCrestIsReadyToRun)
{
    // Has to come before constroi(), which builds the model from the stored rows.
    mareM2();
    const auto h = constroi(true, true);
    EXPECT_EQ(h->codErro(), 0) << h->msgErro().toStdString();
    // The whole list is compared, so a single extra message of whatever kind fails the test.
    EXPECT_EQ(window.numbers(), (std::vector<int>{ModelMessage::LendoInformacoes, ModelMessage::InicioVerificacao,
                                                  ModelMessage::FimVerificacao}))
        << "no warning and no question: the crest matches the tide at the mouth";
    EXPECT_EQ(fim(), std::make_pair(std::intptr_t{0}, std::intptr_t{0}));
    EXPECT_EQ(h->estacao->qtd, 3);
    EXPECT_NEAR(h->fFA->BV1[0], 0.5, 1e-9);
    // The level is the first of three entries per node, so node n is at 3 * (n - 1); this node is
    // in the middle row at the closed end.
    EXPECT_NEAR(h->fGRHS[3 * static_cast<size_t>(no(2 * nx, ny) - 1)], 0.5208, 1e-4) << "closed-end crest";
}

// Same channel as the clean test, but with a run asked for: the closing flags go from (1, 0) to
// (0, 0).
TEST_F(Verification, RunToFollowClosesWithZeroFlags)
{
    const auto h = constroi(true, true);
    EXPECT_EQ(h->codErro(), 0) << h->msgErro().toStdString();
    EXPECT_EQ(fim(), std::make_pair(std::intptr_t{0}, std::intptr_t{0}));
}

TEST_F(Verification, FinalTimeShortenedToTheLastSpatialResultWhenAccepted)
{
    // 100000 s is not a whole number of 3600 s result intervals: 27 of them end at 97200 s and the
    // 28th would end at 100800 s.
    exec(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHTEMPOFINALSIMULACAO=100000"));
    window.answerYes = true;
    const auto h = constroi(false, true);
    const auto q = recebidas(ModelMessage::Pergunta);
    ASSERT_FALSE(q.empty());
    EXPECT_TRUE(q[0].status.msg.startsWith(QStringLiteral("O tempo final é maior que o último tempo de gravação")));
    EXPECT_EQ(h->codErro(), 0);
    EXPECT_DOUBLE_EQ(h->TempoFinalModelo(), 97200);
}

// One change to the stored channel and the outcome expected from it. A codigo of 0 means that the
// verification still passes, and 10000 that a question was refused. With an empty texto the
// messages are not looked at, and ctl has no effect.
struct Mutacao {
    const char* oque;
    // One or more statements separated by semicolons, run in order.
    const char* sql;
    bool sim; // answer to questions
    int codigo;
    // Number of the control the message points to, compared with its lParam; 0 where the message
    // names none.
    int ctl;
    const char* texto; // start of the last 1026 or 1035 text
};

class VerificationMutation : public Verification, public ::testing::WithParamInterface<Mutacao> {};

TEST_P(VerificationMutation, StopsWithItsCodeControlAndText)
{
    const Mutacao& c = GetParam();
    // The split is plain, so a semicolon inside a quoted value would cut its statement in two. The
    // statements run before constroi(), which then reads the changed rows.
    for (const QString& s : QString::fromUtf8(c.sql).split(QLatin1Char(';'), Qt::SkipEmptyParts))
        exec(s);
    // One answer serves the whole case: a yes lets the checks go on to later ones, while a no
    // stops the verification at the question with 10000.
    window.answerYes = c.sim;
    const auto h = constroi(true, true);
    EXPECT_EQ(h->codErro(), c.codigo) << h->msgErro().toStdString();
    const bool falhou = c.codigo != 0;
    // A run is asked for, so a pass closes with (0, 0); a failure closes with (1, 1) whatever its
    // code, a refused question included.
    EXPECT_EQ(fim(), std::make_pair(std::intptr_t{falhou ? 1 : 0}, std::intptr_t{falhou ? 1 : 0}));
    // Cases with no text to compare, such as the database failure with code 999, end here.
    if (!*c.texto)
        return;
    const modeltest::Received* ultima = nullptr;
    // The last message of these three kinds is the one compared, since warnings or accepted
    // questions may come before it. Warnings belong in the list for the slip of 0.001, which
    // passes with code 0 and still has a text and control 12 to check.
    for (const auto& m : window.received)
        if (m.number == ModelMessage::Erro || m.number == ModelMessage::Pergunta || m.number == ModelMessage::Aviso)
            ultima = &m;
    ASSERT_NE(ultima, nullptr);
    EXPECT_EQ(ultima->lParam, c.ctl);
    // A prefix is compared, so a case can leave out the rest of a long text.
    EXPECT_TRUE(ultima->status.msg.startsWith(QString::fromUtf8(c.texto))) << ultima->status.msg.toStdString();
}

// Several cases sit on both sides of a limit: a slip of 0.0009985 stops with 16 while 0.001 warns
// and passes; an interval of 3605 s is refused while 3600.000004 s still counts as a multiple; a
// weight of 1.5 fails when its filter is on and passes when it is off. A step of 1e9 s stops with
// 5, and with a final time of 1e12 s it gets past that check and stops with 6. Tests are named by
// their index, so a case put in the middle renames the ones after it.
INSTANTIATE_TEST_SUITE_P(
    Cases, VerificationMutation,
    ::testing::Values(
        Mutacao{"negative start", "UPDATE MODELOHIDRODINAMICO SET MDHTEMPOINICIALSIMULACAO=-1", false, 1, 1,
                "O instante inicial da simulação deve ser maior que 0."},
        Mutacao{"final time 0", "UPDATE MODELOHIDRODINAMICO SET MDHTEMPOFINALSIMULACAO=0", false, 2, 2,
                "O instante final da simulação deve ser maior que 0."},
        Mutacao{"step 0", "UPDATE MODELOHIDRODINAMICO SET MDHPASSOTEMPOSIMULACAO=0", false, 3, 3,
                "O passo de tempo da simulação deve ser maior que 0."},
        Mutacao{"step of 1e9 s", "UPDATE MODELOHIDRODINAMICO SET MDHPASSOTEMPOSIMULACAO=1e9", false, 5, 2,
                "O instante final da simulação deve ser superior a soma do instante inicial com um passo de tempo."},
        Mutacao{"step of 1e300 s", "UPDATE MODELOHIDRODINAMICO SET MDHPASSOTEMPOSIMULACAO=1e300", false, 5, 2,
                "O instante final da simulação deve ser superior a soma do instante inicial com um passo de tempo."},
        Mutacao{"step of 1e9 s in a simulation of 1e12 s",
                "UPDATE MODELOHIDRODINAMICO SET MDHPASSOTEMPOSIMULACAO=1e9, MDHTEMPOFINALSIMULACAO=1e12", false, 6, 4,
                "O intervalo de tempo dos resultados espaciais deve ser um múltiplo"},
        Mutacao{"step of 1e6 s, results every 1e7 s",
                "UPDATE MODELOHIDRODINAMICO SET MDHPASSOTEMPOSIMULACAO=1e6, MDHINTTEMPORESULTESP=1e7, "
                "MDHTEMPOFINALSIMULACAO=1e8",
                true, 0, 0, ""},
        Mutacao{"spatial interval 3605 s", "UPDATE MODELOHIDRODINAMICO SET MDHINTTEMPORESULTESP=3605", true, 6, 4,
                "O intervalo de tempo dos resultados espaciais deve ser um múltiplo"},
        Mutacao{"spatial interval 3600.000004 s", "UPDATE MODELOHIDRODINAMICO SET MDHINTTEMPORESULTESP=3600.000004",
                true, 0, 0, ""},
        Mutacao{"0.29 s step, 0.58 s results",
                "UPDATE MODELOHIDRODINAMICO SET MDHPASSOTEMPOSIMULACAO=0.29, MDHINTTEMPORESULTESP=0.58, "
                "MDHTEMPOFINALSIMULACAO=58",
                true, 0, 0, ""},
        Mutacao{"final time refused", "UPDATE MODELOHIDRODINAMICO SET MDHTEMPOFINALSIMULACAO=100000", false, 10000, 0,
                "O tempo final é maior que o último tempo de gravação"},
        Mutacao{"stations without interval",
                "UPDATE MODELOHIDRODINAMICO SET MDHINTTEMPORESULTTEMP=0;"
                "INSERT INTO ESTACAO (ESTID,MALID,NONUMERO,MDHID,ESTELEMENTO,ESTNOME,ESTNUMERO) VALUES "
                "(1,1,3,1,0,'A',1)",
                false, 8, 5, "O intervalo de tempo dos resultados temporais deve ser preenchido"},
        Mutacao{"no stations, no interval", "UPDATE MODELOHIDRODINAMICO SET MDHINTTEMPORESULTTEMP=0", false, 0, 0, ""},
        Mutacao{"level filter weight above 1",
                "UPDATE MODELOHIDRODINAMICO SET MDHMODOEFI='A', MDHTERMOEQEFI='2', MDHPESOPONDELEV=1.5", false, 11, 7,
                "O peso de ponderação da interface dissipativa de Elevação"},
        Mutacao{"weight above 1 of a filter that is off", "UPDATE MODELOHIDRODINAMICO SET MDHPESOPONDELEV=1.5", false,
                0, 0, ""},
        Mutacao{"discharge and velocity filters together",
                "UPDATE MODELOHIDRODINAMICO SET MDHMODOEQF='A', MDHMODOVFI='A', MDHMODOEFI='A'", false, 14, 10,
                " O Filtro de vazão nodal e elevação não pode ser usado"},
        Mutacao{"slip 0.0009985", "UPDATE MODELOHIDRODINAMICO SET MDHCOEFDESFRONTTERRA=0.0009985", false, 16, 12,
                "O coeficiente de deslizamento da fronteira de terra é menor"},
        Mutacao{"slip 0.001 only warns", "UPDATE MODELOHIDRODINAMICO SET MDHCOEFDESFRONTTERRA=0.001", false, 0, 12,
                "O coeficiente de deslizamento dado para as fronteiras de terra irá torna-la muito rugosa."},
        Mutacao{"slope 0", "UPDATE MODELOHIDRODINAMICO SET MDHMAXDECLIVNORMAL=0", false, 18, 13,
                "A máxima inclinação do talude normal"},
        Mutacao{"harmonic boundary without constants", "UPDATE MODELOHIDRODINAMICO SET MDHTIPOFRONTEIRAABERTA='2'",
                false, 24, 0, "Os dados da fronteira aberta não podem ser calculados."},
        Mutacao{"dated boundary without stations", "UPDATE MODELOHIDRODINAMICO SET MDHTIPOFRONTEIRAABERTA='4'", false,
                25, 0, "Os dados da fronteira aberta não podem ser calculados."},
        Mutacao{"series boundary without interval", "UPDATE MODELOHIDRODINAMICO SET MDHTIPOFRONTEIRAABERTA='3'", false,
                21, 15, "O intervalo de tempo da elevacao da fronteira aberta"},
        Mutacao{"negative element viscosity",
                "UPDATE MODELOHIDRODINAMICO SET MDHCALCINTVISCOSIDADE=-1;"
                "INSERT INTO VISCOSIDADEMH (MDHID,MALID,ELENUMERO,VISVISCOSIDADE) VALUES (1,1,4,-1)",
                false, 37, 37, "Valores de viscosidade média por elemento não podem ser < 0."},
        Mutacao{"viscosities given but off",
                "INSERT INTO VISCOSIDADEMH (MDHID,MALID,ELENUMERO,VISVISCOSIDADE) VALUES (1,1,4,0.3)", false, 10000, 37,
                "Há valores prescritos de viscosidade média por elemento"},
        Mutacao{"coupled sediment model asked for", "UPDATE MODELOHIDRODINAMICO SET MDHCOMTOLVIK='1'", false, 51, 33,
                "É necessário selecionar um modelo de sedimentos"},
        Mutacao{"initial level far from the boundary's",
                "UPDATE CONDICAOINICIAL SET CDIELEVACAO=0.5;"
                "UPDATE CONDICOESFRONTEIRA SET CFRELEVACAOBASE=0.1 WHERE CFRTIPOFRONTEIRA<>'TE'",
                false, 10000, 15,
                "Valor na condição Inicial tem diferença superior a 10% em relação ao prescrito na "
                "fronteira aberta"},
        Mutacao{"mesh without elements", "DELETE FROM ELEMENTO", false, 104, 0,
                "A malha 1 não tem elementos. Verifique a malha."},
        Mutacao{"element on a node the mesh lacks", "UPDATE ELEMENTO SET ELENO3=9999 WHERE ELENUMERO=2", false, 104, 0,
                "O elemento 2 tem o nó 9999, que não pertence à malha 1. Verifique a malha."},
        Mutacao{"element missing a node", "UPDATE ELEMENTO SET ELENO5=0 WHERE ELENUMERO=1", false, 104, 0,
                "O elemento 1 tem o nó 0, que não pertence à malha 1. Verifique a malha."},
        // Refused once, before the land boundary would ask about each of
        // its nodes as a stagnant corner (a refused question reads 10000).
        Mutacao{"every node at one point", "UPDATE [NO] SET NOCOORDENADAX=500, NOCOORDENADAY=-20", false, 104, 0,
                "A malha 1 não tem área: todos os seus nós estão no mesmo ponto ou todos os seus elementos têm área "
                "nula. Verifique a malha."},
        Mutacao{"every element flat", "UPDATE [NO] SET NOCOORDENADAY=3*NOCOORDENADAX+7", false, 104, 0,
                "A malha 1 não tem área: todos os seus nós estão no mesmo ponto ou todos os seus elementos têm área "
                "nula. Verifique a malha."},
        Mutacao{"station on a node the mesh lacks",
                "INSERT INTO ESTACAO (ESTID,MALID,NONUMERO,MDHID,ESTCOORDENADAX,ESTCOORDENADAY,ESTELEMENTO,ESTNOME,"
                "ESTNUMERO) VALUES (1,1,9999,1,0,0,0,'Foz',1)",
                false, 206, 0, "A estação 'Foz' está no nó 9999, que não pertence à malha."},
        Mutacao{"station in an element the mesh lacks",
                "INSERT INTO ESTACAO (ESTID,MALID,NONUMERO,MDHID,ESTCOORDENADAX,ESTCOORDENADAY,ESTELEMENTO,ESTNOME,"
                "ESTNUMERO) VALUES (1,1,0,1,10,10,9999,'Meio',1)",
                false, 206, 0, "A estação 'Meio' está no elemento 9999, que não pertence à malha."},
        // A land row whose mesh boundary row is there too (it used to be
        // asked about as a stagnant corner at 0, 0) and one without it (left
        // out without a word).
        Mutacao{"land-boundary node the mesh lacks",
                "UPDATE FRONTEIRA SET NONUMERO=9999 WHERE NONUMERO=(SELECT NONUMERO FROM CONDICOESFRONTEIRA WHERE "
                "CFRTIPOFRONTEIRA='TE' AND CFRPOSICAO=10);"
                "UPDATE CONDICOESFRONTEIRA SET NONUMERO=9999 WHERE CFRTIPOFRONTEIRA='TE' AND CFRPOSICAO=10",
                true, 100, 0, "O(s) nó(s) 9999 da fronteira de terra não pertence(m) à malha."},
        Mutacao{"land condition alone on nodes the mesh lacks",
                "UPDATE CONDICOESFRONTEIRA SET NONUMERO=-4 WHERE CFRTIPOFRONTEIRA='TE' AND CFRPOSICAO=10;"
                "UPDATE CONDICOESFRONTEIRA SET NONUMERO=406 WHERE CFRTIPOFRONTEIRA='TE' AND CFRPOSICAO=12",
                true, 100, 0, "O(s) nó(s) -4, 406 da fronteira de terra não pertence(m) à malha."},
        Mutacao{"open-boundary condition alone on a node the mesh lacks",
                "UPDATE CONDICOESFRONTEIRA SET NONUMERO=9999 WHERE CFRTIPOFRONTEIRA='AG' AND CFRPOSICAOCONABERTO=3",
                true, 300, 0, "O(s) nó(s) 9999 da fronteira aberta não pertence(m) à malha."},
        Mutacao{"database failure inside the checks", "DROP TABLE CONDICAOINICIAL", false, 999, 0, ""}),
    [](const auto& info) { return std::to_string(info.index); });

TEST_F(Verification, SeriesTooShortListsEveryNode)
{
    // At 900 s per value, the 100 values stored below reach 90000 s. The final time of 100000 s
    // becomes 97200 s once the question is accepted, which is still past the end of the series,
    // hence code 23.
    exec(
        QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHTIPOFRONTEIRAABERTA='3', MDHPASSOTEMPOELEVFRONTABERTA=900, "
                       "MDHTEMPOFINALSIMULACAO=100000"));
    // Each of the five mouth nodes gets the same short series, with steps counted from 1, so the
    // error has to name all five.
    for (int j = 0; j <= 2 * ny; ++j)
        for (int k = 1; k <= 100; ++k)
            exec(QStringLiteral("INSERT INTO ELEVACAOFRONTEIRAABERTA (MDHID,MALID,NONUMERO,EFRPASSOTEMPO,EFRELEVACAO) "
                                "VALUES (1,1,%1,%2,0)")
                     .arg(no(0, j))
                     .arg(k));
    // A refusal would end the verification with 10000 before the series is checked.
    window.answerYes = true; // the final time question comes first
    const auto h = constroi(true, true);
    EXPECT_EQ(h->codErro(), 23);
    const auto e = recebidas(ModelMessage::Erro);
    // One error covers all the nodes, not one for each.
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].lParam, 15);
    // The end of the text is compared because it carries the computed reach, 100 * 900 = 90000,
    // and the list of nodes.
    EXPECT_TRUE(e[0].status.msg.endsWith(QStringLiteral("aberta = 90000. No(s) nó(s) número(s) 1, 2, 3, 4, 5.")))
        << e[0].status.msg.toStdString();
}

} // namespace
