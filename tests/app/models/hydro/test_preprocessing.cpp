// What the model makes of the engine pre-processing's findings (a scripted
// PREPROCMH), the initial state of a continued run, the run settings, the
// centimetre question on tidal amplitudes and the level listing of one open
// node.
#include "ChannelFixture.h"

#include "ClientDataSet.h"
#include "DatabaseError.h"
#include "ModelMessages.h"
#include "TFronteiraAbertaMH.h"
#include "TFronteiraTerraMH.h"
#include "TMalha.h"

#include <QDir>
#include <QFile>

using namespace hidrotest;

namespace {

// What the scripted pre-processing returns.
struct Roteiro {
    // Handed back through IELERR and INOERR beside the code. A test sets both, and the message
    // text shows which of the two the model used.
    int32_t codigo = 0, elemento = 0, no = 0;
    int secos = 0;                // nodes 1..secos marked dry (100)
    std::map<int32_t, double> hn; // HN per node number
    int chamadas = 0;
} roteiro;

// The engine table takes a plain function pointer, which cannot capture anything, so the script
// lives in the global `roteiro` that a test fills beforehand. Outputs not written below stay as
// the model passed them; the casts to void only quiet warnings about unused arguments.
void preprocmhRoteirizado(CORVANE_PARAMS(KELVRA_PREPROCMH_ARGS))
{
    (void)NE, (void)NEQ, (void)NN1, (void)NN2, (void)NN2CT, (void)ModoVertices, (void)IMEIO, (void)AnguloNorteX;
    (void)TaludeMaximo, (void)Latitude, (void)ZCor, (void)Elementos, (void)NBV1, (void)NN1C, (void)NN2C, (void)MNX1;
    (void)NBV2, (void)NN2T, (void)NODREP, (void)NODCON, (void)DryNode, (void)X, (void)Y, (void)Z, (void)Rugosidade;
    (void)ANX1, (void)ANX2, (void)SLOPE, (void)SNX, (void)CNX, (void)EUV1, (void)CORIF;
    // Lets a test prove that the model called the engine by itself, and how often.
    ++roteiro.chamadas;
    *codErro = roteiro.codigo;
    *IELERR = roteiro.elemento;
    *INOERR = roteiro.no;
    // Entry i belongs to node i + 1. The bound by NN keeps a count larger than the mesh from
    // writing past the array.
    for (int i = 0; i < roteiro.secos && i < NN; ++i)
        NSECO[i] = 100;
    // Node numbers start at 1 and the array at 0, so node 6 goes to HN[5]. Keys must lie in 1..NN,
    // as nothing bounds them here.
    for (const auto& [n, v] : roteiro.hn)
        HN[n - 1] = v;
}

// Channel tests whose model calls the scripted engine entry. A test fills `roteiro`, builds a
// model, runs it through `preProcessa` and then looks at the error code and the last message the
// window received.
class PreProcessing : public ChannelFixture {
protected:
    void SetUp() override
    {
        ChannelFixture::SetUp();
        // The script is global and outlives each test; without the reset, a code or dry count from
        // one test would leak into the next.
        roteiro = {};
        // Must be in place before a model is built, because one test has the pre-processing run
        // during construction.
        engines.kelvra.PREPROCMH = &preprocmhRoteirizado;
        canal();
    }
    // Runs the pre-processing with messages; the code it leaves.
    int preProcessa(HidroAberto& h)
    {
        // An abort is one of the expected ways for the pre-processing to stop, so it is swallowed
        // and the outcome read from the model's code. Any other exception escapes and fails the
        // test.
        try {
            h.PreProcessa(true);
        } catch (const corvane::EAbort&) {
        }
        return h.codErro();
    }
    // Gives an empty string when nothing was received, since back() on an empty vector is
    // undefined.
    QString ultimoTexto() const { return window.received.empty() ? QString() : window.received.back().status.msg; }
};

// With 99 dry nodes all are listed, and a yes leaves code 0. With 150 the list stops at 100, gains
// an ellipsis and the total, and a no leaves code 10000.
TEST_F(PreProcessing, DryNodesAskWithTheFirstHundredListed)
{
    struct Caso {
        int secos;
        bool sim;
        int codigo;
    } const casos[] = {{99, true, 0}, {150, false, 10000}};
    for (const Caso& c : casos) {
        roteiro.codigo = KELVRA_PRE_DRY;
        roteiro.secos = c.secos;
        window.answerYes = c.sim;
        // Drops the previous case's messages, so that the last one received belongs to this case.
        window.received.clear();
        auto h = constroi();
        QStringList lista;
        for (int n = 1; n <= std::min(c.secos, 100); ++n)
            lista << QString::number(n);
        EXPECT_EQ(preProcessa(*h), c.codigo) << c.secos;
        ASSERT_EQ(window.received.back().number, ModelMessage::Pergunta);
        // The total of 150 is written out in the text, so another case with 100 nodes or more
        // would need its own number here.
        const QString esperado =
            c.secos < 100 ? QStringLiteral("O(s) nó(s) %1 está(ão) seco(s). Deseja continuar?").arg(lista.join(", "))
                          : QStringLiteral("O(s) nó(s) %1... está(ão) seco(s). Há 150 nós secos. Deseja continuar?")
                                .arg(lista.join(", "));
        EXPECT_EQ(ultimoTexto(), esperado);
    }
}

TEST_F(PreProcessing, WithoutMessagesNothingIsAskedOrStopped)
{
    roteiro.codigo = KELVRA_PRE_DRY;
    roteiro.secos = 3;
    auto h = constroi();
    // Cleared after the building, so that only messages from the call below count.
    window.received.clear();
    h->PreProcessa(false);
    EXPECT_EQ(h->codErro(), 0);
    EXPECT_TRUE(window.received.empty());
    // 9 × 405 = 3645 entries: the array is in place although the engine reported dry nodes.
    EXPECT_EQ(h->fNODCON.size(), 9u * 405);
}

TEST_F(PreProcessing, DepthGrowingTowardLandListsNodesAboveTheThreshold)
{
    // The limit itself passes: node 1 at 1e-9 is not listed, while node 6 at 1.1e-9 is. Node 203
    // has the largest value but is no boundary node, so it must stay out of the list. The scripted
    // engine code remains 0, which means that 47 comes from the model's own check.
    roteiro.hn = {{1, 1e-9}, {6, 1.1e-9}, {11, 0.5}, {203, 1.0}}; // node 203 is inside the channel
    auto h = constroi();
    EXPECT_EQ(preProcessa(*h), 47);
    EXPECT_EQ(ultimoTexto(), QStringLiteral("Profundidade aumentando em direção à terra! Considerando a interpolação "
                                            "quadrática, verifique a batimetria dos elementos onde estão os seguintes "
                                            "nós de fronteira: 6, 11"));
}

TEST_F(PreProcessing, FatalEngineCodesComeBeforeTheDepthCheck)
{
    struct Caso {
        int32_t codigo;
        const char* texto;
    } const casos[] = {
        {KELVRA_PRE_AREA, "Área negativa ou nula no elemento 12."},
        {KELVRA_PRE_JACOBIAN, "Jacobiano <= 0 no elemento 12."},
        {KELVRA_PRE_SLOPE, "O Talude do nó 34 não pode ser negativo."},
        {KELVRA_PRE_KIND, "Valor inválido de nbv2 no nó 34."},
        {KELVRA_PRE_ROUGHNESS, "Verifique os dados. Rugosidade menor ou igual a zero no nó número 34."},
        {KELVRA_PRE_TOO_MANY_ELEMENTS, "O nó 34 pertence a mais de 9 elementos. Verifique a malha."},
    };
    for (const Caso& c : casos) {
        // Clears the whole script, so that nothing of the previous case remains before the new
        // values go in.
        roteiro = {};
        roteiro.codigo = c.codigo;
        // Element and node get different numbers in every case, so a message that named the wrong
        // one would show 34 for 12 or the reverse.
        roteiro.elemento = 12;
        roteiro.no = 34;
        roteiro.hn = {{6, 0.3}}; // a negative slope also shows as depth growing toward land
        auto h = constroi();
        // The engine's code must come through unchanged; 47 here would mean that the depth check
        // had run first.
        EXPECT_EQ(preProcessa(*h), c.codigo);
        EXPECT_EQ(ultimoTexto(), QString::fromUtf8(c.texto));
    }
}

// The test never calls PreProcessa: the one call counted comes from the constructor, and its
// failure still ends in a single end-of-verification message.
TEST_F(PreProcessing, RunWithoutVerificationPreProcessesAtConstruction)
{
    roteiro.codigo = KELVRA_PRE_JACOBIAN;
    roteiro.elemento = 5;
    const auto h = constroi(true, false);
    EXPECT_EQ(roteiro.chamadas, 1);
    EXPECT_EQ(h->codErro(), 2);
    const auto fim = recebidas(ModelMessage::FimVerificacao);
    ASSERT_EQ(fim.size(), 1u);
    EXPECT_EQ(fim[0].lParam, 1);
    // Three values per node, 3 × 405 = 1215, are present even though the pre-processing failed.
    EXPECT_EQ(h->fGRHS.size(), 3u * 405) << "the initial state came first";
}

// M file of time t: level a + 0.001 n, U 0.1 a, V 0 at node n.
void campo(const QString& arquivo, double a, int nos)
{
    // With `nos` at 0 the file still gets its three columns but no row, which the refusal cases
    // rely on.
    corvane::ClientDataSet t(arquivo);
    for (const char* c : {"ELEVACAO", "U", "V"})
        t.addFieldDef(QString::fromLatin1(c), corvane::FieldType::Double);
    t.createDataSet();
    // No column holds the node number; the row's position stands for it, so rows must be appended
    // in node order.
    for (int n = 1; n <= nos; ++n) {
        t.append();
        t.fieldByName(QStringLiteral("ELEVACAO")).setAsFloat(a + 0.001 * n);
        t.fieldByName(QStringLiteral("U")).setAsFloat(0.1 * a);
        t.fieldByName(QStringLiteral("V")).setAsFloat(0);
        t.post();
    }
    t.close();
}

TEST_F(PreProcessing, ContinuedRunInterpolatesItsEarlierLevelsBetweenStoredFields)
{
    open();
    TCriaMH a = argumentos(false, false);
    a.Continua = true;
    a.TIMINIC = 7200;
    HidroAberto h(a);
    // The folder has to exist before the fields are written into it.
    QDir().mkpath(h.DiretorioResultados());
    campo(h.ArquivoResultado(QStringLiteral("M"), 7200), 0.5, 405);
    campo(h.ArquivoResultado(QStringLiteral("M"), 3600), 0.2, 405);
    h.RecuperaCondicaoInicial(true, 7200);
    // The level falls from 0.5 to 0.2 over the 3600 s back to the earlier field. One step of 60 s
    // back is therefore 0.005 lower and two steps 0.010 lower, at every node, as the 0.001 n part
    // is the same in both fields.
    const double s = 0.3 / 3600; // level change per second
    for (int n : {1, 203, 405}) {
        // Each node takes three consecutive values, the level first and U next; node 203 starts at
        // index 606.
        const size_t k = 3 * static_cast<size_t>(n - 1);
        EXPECT_NEAR(h.fGRHS[k], 0.5 + 0.001 * n, 1e-12);
        EXPECT_NEAR(h.fEUV1[k], 0.5 + 0.001 * n - 60 * s, 1e-12);
        EXPECT_NEAR(h.fEUV2[k], 0.5 + 0.001 * n - 120 * s, 1e-12);
        // U is 0.05 at 7200 s and 0.02 at 3600 s, so one step back it is 0.05 - 0.0005 = 0.0495.
        // This shows that the velocities are interpolated as well as the levels.
        EXPECT_NEAR(h.fEUV1[k + 1], 0.05 - 60 * 0.03 / 3600, 1e-12);
    }

    // From the model's start there is no earlier field: all three levels are the stored one.
    TCriaMH b = a;
    b.TIMINIC = 0.0;
    HidroAberto inicio(b);
    campo(inicio.ArquivoResultado(QStringLiteral("M"), 0), 0.1, 405);
    inicio.RecuperaCondicaoInicial(true, 0);
    // Compared exactly, without a tolerance, because the earlier levels must be copies and not
    // results of an interpolation.
    EXPECT_EQ(inicio.fEUV1, inicio.fGRHS);
    EXPECT_EQ(inicio.fEUV2, inicio.fGRHS);
    EXPECT_NEAR(inicio.fGRHS[0], 0.101, 1e-12);

    TCriaMH c = a;
    // Fields were written for 0, 3600 and 7200 s only, so there is none to restart from at 10800
    // s.
    c.TIMINIC = 10800.0;
    HidroAberto semArquivo(c);
    EXPECT_ANY_THROW(semArquivo.RecuperaCondicaoInicial(true, 10800)) << "a stored field that is missing";
}

// A continued run starts only from whole fields: one cut short by a killed
// run, or of another mesh, is refused with the file and both counts, at the
// restart time or at the earlier time it interpolates from.
TEST_F(PreProcessing, ContinuedRunRefusesAStoredFieldWithoutOneRowPerNode)
{
    open();
    struct Case {
        const char* name;
        int nos7200, nos3600;
        const char* arquivo;
        int linhas;
    };
    // Only one of the two fields is wrong in each case, so the file named in the message can be
    // told apart. A count of 406 is refused just like 404: the rows must equal the nodes, not
    // merely cover them.
    const Case cases[] = {
        {"no rows at the restart time", 0, 405, "M00007200m000.CDS", 0},
        {"a row short at the restart time", 404, 405, "M00007200m000.CDS", 404},
        {"a row too many (another mesh)", 406, 405, "M00007200m000.CDS", 406},
        {"no rows one interval earlier", 405, 0, "M00003600m000.CDS", 0},
    };
    for (const Case& c : cases) {
        TCriaMH a = argumentos(false, false);
        a.Continua = true;
        a.TIMINIC = 7200;
        HidroAberto h(a);
        QDir().mkpath(h.DiretorioResultados());
        // Both files are written anew for each case, since their names depend on the time alone
        // and not on the case.
        campo(h.ArquivoResultado(QStringLiteral("M"), 7200), 0.5, c.nos7200);
        campo(h.ArquivoResultado(QStringLiteral("M"), 3600), 0.2, c.nos3600);
        // Caught by hand because the text has to be examined; ADD_FAILURE records a missing
        // refusal and lets the remaining cases run.
        try {
            h.RecuperaCondicaoInicial(true, 7200);
            ADD_FAILURE() << c.name << ": the run would start from a partial field";
        } catch (const corvane::ComponentError& e) {
            const QString texto = e.message();
            EXPECT_TRUE(texto.contains(QString::fromLatin1(c.arquivo))) << c.name << ": " << texto.toStdString();
            EXPECT_TRUE(texto.contains(QStringLiteral("tem %1 linhas e o modelo precisa de 405").arg(c.linhas)))
                << c.name << ": " << texto.toStdString();
        }
    }
}

TEST_F(PreProcessing, RunSettingsOfTheModelAndItsCoupledRecords)
{
    auto h = constroi();
    // The three models get different values for the same setting, such as 30, 31 and 32 terms, so
    // that one copied into the wrong record is noticed.
    TParamExecucaoMH p;
    p.TolConvergenciaMH = 1e-5;
    p.TolPermanenciaMH = 1e-4;
    p.TolConvergenciaMQA = 2e-5;
    p.TolPermanenciaMQA = 2e-4;
    p.TolConvergenciaMSC = 3e-5;
    p.TolPermanenciaMSC = 3e-4;
    p.ISOLVER = 1;
    p.ntermosMH = 30;
    p.NTMinimo = 10;
    p.ntermosMQA = 31;
    p.ModoIntegracaoMH = 2;
    p.modoSolucaoMH = 1;
    p.ModoIntegracaoMQA = 3;
    p.ntermosMSC = 32;
    p.ModoIntegracaoMSC = 4;
    p.otimizaGMRES = true;
    // Any value other than 0 will do; it makes the reset by ConfiguraExecucao visible.
    h->fTempo = 555;
    h->ConfiguraExecucao(true, p);
    const TParamGMRES& g = h->ParamGMRES();
    EXPECT_EQ(g.numTermos, 30);
    EXPECT_EQ(g.numTermosMin, 10);
    // NTMinimo feeds both the current minimum and its limit.
    EXPECT_EQ(g.numTermosMinLimite, 10);
    EXPECT_EQ(g.ModoIntegracao, 2);
    EXPECT_EQ(g.metodoSolucao, 1);
    EXPECT_DOUBLE_EQ(g.tolConvergencia, 1e-5);
    EXPECT_DOUBLE_EQ(g.tolPermanencia, 1e-4);
    EXPECT_EQ(h->fSolver, 1);
    EXPECT_TRUE(h->fContinua);
    EXPECT_DOUBLE_EQ(h->fTempo, 0) << "the clock goes back to the start";
    EXPECT_EQ(h->fparamGMRES_MQA.numTermos, 31);
    EXPECT_EQ(h->fparamGMRES_MQA.ModoIntegracao, 3);
    EXPECT_DOUBLE_EQ(h->fparamGMRES_MQA.tolConvergencia, 2e-5);
    EXPECT_DOUBLE_EQ(h->fparamGMRES_MSC.tolPermanencia, 3e-4);
    EXPECT_EQ(h->fparamGMRES_MSC.ModoIntegracao, 4);
    EXPECT_TRUE(h->fotimizaGMRES);
    // The same parameters go in again with two changes, this time through the call meant for a run
    // under way.
    p.ntermosMH = 12;
    p.otimizaGMRES = false;
    h->fTempo = 900;
    h->AlteraParamExecucao(p);
    EXPECT_EQ(h->ParamGMRES().numTermos, 12);
    EXPECT_FALSE(h->fotimizaGMRES);
    EXPECT_DOUBLE_EQ(h->fTempo, 900) << "a change during the run keeps the clock";
}

TEST_F(PreProcessing, AmplitudesThatLookLikeCentimetresAsk)
{
    struct Caso {
        std::vector<double> amp;
        bool pergunta;
    } const casos[] = {{{0.5, 0.3, 0.1}, false}, {{50, 30, 10}, true}, {{2, 2, 2}, true}};
    const int numeros[] = {37, 42, 49}; // N2, M2, S2: the order the constants load in
    const double periodos[] = {45570.053572, 44714.164313, 43200};
    exec(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHTIPOFRONTEIRAABERTA='2'"));
    exec(
        QStringLiteral("INSERT INTO ESTACOESDEMARE (EDMID,MALID,EDMNOME,EDMCOORDENADAX,EDMCOORDENADAY) VALUES "
                       "(1,1,'A',0,500)"));
    open();
    for (const Caso& c : casos) {
        // Leaves the station with exactly the three constants of this case.
        exec(QStringLiteral("DELETE FROM CONSTANTEDEMARE"));
        for (size_t i = 0; i < 3; ++i)
            exec(QStringLiteral("INSERT INTO CONSTANTEDEMARE (EDMID,CTMPERIODO,CTMAMPLITUDE,CTMFASE,CTMNUMERO) VALUES "
                                "(1,%1,%2,0,%3)")
                     .arg(periodos[i])
                     .arg(c.amp[i])
                     .arg(numeros[i]));
        window.answerYes = true;
        auto h = constroi();
        // Messages from the building are dropped, so that the questions counted come from the
        // amplitude check alone.
        window.received.clear();
        h->VerificaAmplitudesMare();
        const auto q = recebidas(ModelMessage::Pergunta);
        ASSERT_EQ(q.size(), c.pergunta ? 1u : 0u) << c.amp[0];
        // A reference into the model's own data, read after the check, so it shows whether the
        // answer changed the values there.
        const auto& amp = h->mal().estacoesMare->constMare[0]->amp;
        // Without a question the amplitudes must stay as loaded.
        if (!c.pergunta) {
            EXPECT_DOUBLE_EQ(amp[0], 0.5);
            continue;
        }
        EXPECT_EQ(q[0].lParam, 24);
        EXPECT_TRUE(q[0].status.msg.startsWith(QStringLiteral("As amplitudes de constantes harmônicas")));
        // The yes given above scales by 0.01: 50 becomes 0.5 and 2 becomes 0.02.
        EXPECT_DOUBLE_EQ(amp[0], c.amp[0] * 0.01) << "corrected in memory";
    }
}

TEST_F(PreProcessing, LevelListingOfAnOpenNode)
{
    // A constant level at node 3 makes the expected value 0.25 in every row.
    exec(QStringLiteral("UPDATE CONDICOESFRONTEIRA SET CFRELEVACAOBASE=0.25 WHERE NONUMERO=3"));
    auto h = constroi();
    const QString texto = scratch.path(QStringLiteral("curva.txt"));
    h->GravaValoresFrontTerra(texto, 0, 3, 1, 0, 0, 3600, 600);
    QFile f(texto);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList linhas = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Times 0 to 3600 s by 600 s give 7 rows, both ends included, and the heading makes 8 lines.
    ASSERT_EQ(linhas.size(), 8);
    EXPECT_EQ(linhas[0], QStringLiteral("TEMPO\tELEVACAO"));
    EXPECT_EQ(linhas[1], QStringLiteral("0\t0.25"));
    EXPECT_EQ(linhas[7], QStringLiteral("1\t0.25")) << "hours";

    const QString cds = scratch.path(QStringLiteral("curva.cds"));
    // The second argument chooses the format: 0 wrote text above, 1 writes a data set. 43831 is
    // the starting day, to which TEMPO_DT adds the elapsed time in days, 3600 / 86400 for the last
    // row.
    h->GravaValoresFrontTerra(cds, 1, 3, 0, 43831, 0, 3600, 600);
    corvane::ClientDataSet t(cds);
    t.open();
    ASSERT_EQ(t.rowCount(), 7u);
    EXPECT_DOUBLE_EQ(t.floatAt(6, t.fieldIndex(QStringLiteral("TEMPO_H"))), 1);
    EXPECT_DOUBLE_EQ(t.floatAt(6, t.fieldIndex(QStringLiteral("TEMPO_DT"))), 43831 + 3600.0 / 86400);
    EXPECT_DOUBLE_EQ(t.floatAt(0, t.fieldIndex(QStringLiteral("ELEVACAO"))), 0.25);

    // The end lies before the start, yet the heading and one row are written. The refusals below
    // count on finding these 2 lines still in the file.
    h->GravaValoresFrontTerra(texto, 0, 3, 0, 0, 100, 50, 600);
    QFile g(texto);
    ASSERT_TRUE(g.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(g.readAll()).count(QLatin1Char('\n')), 2) << "the first row is always written";

    EXPECT_THROW(h->GravaValoresFrontTerra(texto, 0, 3, 0, 0, 0, 3600, 0), corvane::ComponentError)
        << "a step of 0 would never end";
    // A microsecond over an hour, and times a second cannot move, used to
    // write for ever; refused before the file is touched.
    const struct {
        double inicio, fim, intervalo;
        const char* recusa;
    } recusados[] = {
        {0, 3600, 1e-6,
         "O intervalo de tempo da curva de maré geraria mais de 1000000 linhas. Use um intervalo maior."},
        {1e300, 1e300, 1,
         "O intervalo de tempo da curva de maré geraria mais de 1000000 linhas. Use um intervalo maior."},
        {1e17, 1e17 + 100, 1,
         "O intervalo de tempo da curva de maré é pequeno demais para os tempos dados: dois tempos seguidos seriam "
         "iguais. Use um intervalo maior."},
    };
    // The first case asks for 3600 / 1e-6 = 3.6e9 rows. In the last, about 100 rows are well under
    // the limit, but neighbouring doubles near 1e17 are 16 apart, so adding 1 gives the same time
    // again and the other message applies.
    for (const auto& c : recusados) {
        try {
            h->GravaValoresFrontTerra(texto, 0, 3, 0, 0, c.inicio, c.fim, c.intervalo);
            ADD_FAILURE() << "written at " << c.inicio << " by " << c.intervalo;
        } catch (const corvane::ComponentError& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.recusa)) << c.inicio;
        }
        QFile antes(texto);
        ASSERT_TRUE(antes.open(QIODevice::ReadOnly));
        EXPECT_EQ(QString::fromUtf8(antes.readAll()).count(QLatin1Char('\n')), 2) << "the file untouched";
    }
    // Node 200 exists in the mesh of 405, so the refusal concerns the kind of node and not a
    // number out of range.
    EXPECT_THROW(h->GravaValoresFrontTerra(texto, 0, 200, 0, 0, 0, 3600, 600), corvane::ComponentError)
        << "not an open node";
}

} // namespace
