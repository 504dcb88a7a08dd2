// The initial conditions of a hydrodynamic model: the edit of many nodes, the
// text import, the import from a stored result with the coupled 1D model, and
// the smoothing of the levels through the filtro binding.
#include "ClientDataSet.h"
#include "CondicaoInicialFixture.h"
#include "CondicaoInicialHidro.h"
#include "MeshEngines.h"
#include "MeshUnit.h"
#include "ResultLayouts.h"
#include "StudyFolders.h"
#include "TMalha.h"
#include "filtro.h"

#include <QDir>
#include <QFile>

namespace {

// Checks each way of writing the initial levels and velocities of model 12, which has 15 nodes:
// the edit of many nodes, the text import, the import of a stored result and the smoothing. Every
// test starts from the fixture's database, runs one of these and reads the rows back as joined
// text. Model 11 serves as a control that must not change. The object gravada records messages,
// progress and log that would otherwise go to the user interface. The smoothing test replaces one
// library entry by a recording function and has to remove it again.
class InitialConditions : public hydrotest::CondicaoInicialProject {};

TEST_F(InitialConditions, EditChangesTheVisibleNodesWithBoundValues)
{
    // There is no WHERE, so model 11 gets the same values and can later show whether the edit left
    // it alone.
    exec(QStringLiteral("UPDATE CONDICAOINICIAL SET CDIELEVACAO=NONUMERO, CDIU=1, CDIV=2"));
    TEdicaoCondicaoInicial e;
    e.elevacao = 0.5;
    e.u = 0.25;
    // The new value is the given one plus the factor times the old one: node 2 gets 0.5 + 2 x 2 =
    // 4.5 and node 15 gets 0.5 + 2 x 15 = 30.5.
    e.fatorElevacao = 2;
    e.fatorUV = 0; // U and V replaced; V empty counts 0
    AplicaEdicaoCondicaoInicial(12, 1, e, std::vector<int>{2, 7, 15});
    // Node 1 was not in the list and keeps its old values.
    EXPECT_EQ(condicoes(QStringLiteral("NONUMERO IN (1,2,7,15)")),
              (QStringList{"1|1|1|2", "2|4.5|0.25|0", "7|14.5|0.25|0", "15|30.5|0.25|0"}));
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM CONDICAOINICIAL WHERE MDHID=11 AND CDIU=1")), "15");

    // One row shown and accepted unchanged: value + value x 1 doubles it.
    TEdicaoCondicaoInicial dobra;
    dobra.elevacao = 1;
    dobra.u = 1;
    dobra.v = 2;
    AplicaEdicaoCondicaoInicial(12, 1, dobra, std::vector<int>{1});
    EXPECT_EQ(condicoes(QStringLiteral("NONUMERO=1")), QStringList{"1|2|2|4"});

    // No filter: every node of the model; all empty: nothing.
    AplicaEdicaoCondicaoInicial(12, 1, TEdicaoCondicaoInicial{std::nullopt, 0.0, std::nullopt, 1, 0}, std::nullopt);
    // U was given as 0 with factor 0, so each of the 15 rows becomes 0 + 0 x old, including the
    // three that held 0.25.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM CONDICAOINICIAL WHERE MDHID=12 AND CDIU=0")), "15");
    AplicaEdicaoCondicaoInicial(12, 1, TEdicaoCondicaoInicial{}, std::nullopt);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM CONDICAOINICIAL WHERE MDHID=12 AND CDIU=0")), "15");
}

TEST_F(InitialConditions, TextImportCountsDataLinesOnly)
{
    QStringList arquivo{QStringLiteral("# no elevacao u v"), QStringLiteral("1 0.1 0.01 0.001")};
    for (int n = 2; n <= 15; ++n) {
        // A comment and an empty line in the middle of the data must not shift or end the node
        // list.
        if (n == 2)
            arquivo << QStringLiteral("# a comment between node lines") << QString();
        // Tab, comma with blank, and blank are mixed within one line, and each must separate
        // fields.
        arquivo << QStringLiteral("%1\t%2, %3 %4").arg(n).arg(n / 10.0).arg(n / 100.0).arg(n / 1000.0);
    }
    ASSERT_TRUE(ImportaCondicaoInicialTexto(arquivo, 12, 1, 15, gravada.ui()));
    EXPECT_EQ(condicoes(QStringLiteral("NONUMERO IN (1,2,15)")),
              (QStringList{"1|0.1|0.01|0.001", "2|0.2|0.02|0.002", "15|1.5|0.15|0.015"}));
    EXPECT_EQ(gravada.inicio, 16);
    EXPECT_TRUE(gravada.fechou);

    // Sixteen lines of which two are comments: fourteen nodes only.
    arquivo.removeLast();
    // The comment takes the place of node 15's line, so the total number of lines is unchanged and
    // a plain line count would not notice the missing node.
    arquivo << QStringLiteral("# end");
    EXPECT_FALSE(ImportaCondicaoInicialTexto(arquivo, 12, 1, 15, gravada.ui()));
    EXPECT_EQ(gravada.mensagens.back(), "Não existem linhas suficientes no arquivo para todos os nós.");
}

TEST_F(InitialConditions, TextImportFailuresRollBackWithTheFileLine)
{
    QStringList arquivo;
    for (int n = 1; n <= 15; ++n)
        arquivo << QStringLiteral("%1 1 2 3").arg(n);
    arquivo[9] = QStringLiteral("10 1 2"); // no V
    arquivo.prepend(QStringLiteral("# header"));
    EXPECT_FALSE(ImportaCondicaoInicialTexto(arquivo, 12, 1, 15, gravada.ui()));
    EXPECT_EQ(gravada.mensagens.back(), "Arquivo com formato incorreto. Erro encontrado na linha 11.");
    // Nodes 1 to 9 had good lines with level 1, so a count of 0 shows that nothing from before the
    // error was kept.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM CONDICAOINICIAL WHERE MDHID=12 AND CDIELEVACAO<>0")), "0");
    EXPECT_FALSE(conn().InTransaction());
    EXPECT_FALSE(gravada.log.isEmpty());
}

// Adds a 1D model coupled to model 12 at node 7, with its result folder and the callbacks the
// import uses to reach the 1D side. The tests write the result files themselves, so each one
// decides which are present and how long they are.
class ResultImport : public hydrotest::CondicaoInicialProject {
protected:
    void SetUp() override
    {
        CondicaoInicialProject::SetUp();
        // MH1ESTADOEXECUCAO starts as OK and MH1TIPOVALORCI as 1, so the tests can see the state
        // being reset and the flow being taken.
        exec(QStringLiteral(
            "INSERT INTO MALHA1D (M1DID, ESTID) VALUES (5, 1);"
            "INSERT INTO SECAO1D (SE1ID, M1DID, SE1NOME) VALUES (51, 5, 'S1'), (52, 5, 'S2');"
            "INSERT INTO KELVRA1D (MH1ID, ESTID, M1DID, PRADUNIRETORIO, MH1ESTADOEXECUCAO, "
            "MH1TIPOVALORCI) VALUES (7, 1, 5, 'P7', 'OK', 1);"
            "INSERT INTO CONDINICPRADUN (MH1ID, SE1ID, CIHELEVACAO, CIHVELOCIDADE) VALUES "
            "(7, 51, 0, 0), (7, 52, 0, 0);"
            "INSERT INTO ACOPLAMENTO1D (SE1ID, MALID, NOCENTRAL, MDHID, MH1ID) VALUES (51, 1, 7, 12, 7)"));
        QDir().mkpath(base + "Resultados/MH12");
        QDir().mkpath(base + "Resultados/P7");
        // An old 1D result that serves as a marker: it must be deleted by a successful import and
        // survive a failed one.
        QFile f(base + "Resultados/P7/velho.cds");
        f.open(QIODevice::WriteOnly);
        f.write("x");
        f.close();
        // Stands in for the lookup of a section by name and notes each request; an unknown name
        // gives 0.
        lado.secao = [this](int m1did, const QString& nome) {
            secoesPedidas << QStringLiteral("%1:%2").arg(m1did).arg(nome);
            return nome == "S1" ? 51 : nome == "S2" ? 52 : 0;
        };
        lado.reiniciaTransporte = [this](int mh1id) { reiniciados.push_back(mh1id); };
    }
    // An M file of `linhas` nodes at 3600 s: node k has level k, U 10 k, V 100 k.
    void gravaM(int linhas)
    {
        corvane::ClientDataSet ds(base + "Resultados/MH12/" + NomeArquivoResultado(PrefixoResultado::Hidro, 3600));
        CriaArquivoResultado(ds, CamposHidro(false));
        ds.appendRows(static_cast<std::size_t>(linhas));
        const int e = ds.fieldByName("ELEVACAO").index(), u = ds.fieldByName("U").index(),
                  v = ds.fieldByName("V").index();
        // The node number is not written to the file; row k, counted from 0, stands for node k +
        // 1.
        for (int k = 0; k < linhas; ++k) {
            ds.setFloatAt(k, e, k + 1);
            ds.setFloatAt(k, u, 10.0 * (k + 1));
            ds.setFloatAt(k, v, 100.0 * (k + 1));
        }
        ds.close();
    }
    // Section S1 gets level 0.5, velocity 0.1 and flow 20; S2 gets 1.5, 1.1 and 21. Velocity and
    // flow differ clearly, so the stored value tells which of the two was taken.
    void gravaM1D()
    {
        corvane::ClientDataSet ds(base + "Resultados/P7/" + NomeArquivoResultado(PrefixoResultado::Hidro1D, 3600));
        CriaArquivoResultado(ds, CamposHidro1D());
        ds.appendRows(2);
        for (int k = 0; k < 2; ++k) {
            ds.setStringAt(k, 0, k == 0 ? "S1" : "S2");
            ds.setFloatAt(k, ds.fieldByName("ELEVACAO").index(), 0.5 + k);
            ds.setFloatAt(k, ds.fieldByName("VELOCIDADE").index(), 0.1 + k);
            ds.setFloatAt(k, ds.fieldByName("VAZAO").index(), 20.0 + k);
        }
        ds.close();
    }
    bool importa()
    {
        return ImportaCondicaoInicialResultado(12, 1, base + "Resultados/MH12/", 3600, lado, gravada.ui());
    }
    TLado1D lado;
    QStringList secoesPedidas;
    std::vector<int> reiniciados;
};

TEST_F(ResultImport, TheResultBecomesTheInitialStateAndTheOneDModelTakesTheFlow)
{
    gravaM(15);
    gravaM1D();
    ASSERT_TRUE(importa());
    EXPECT_EQ(condicoes(QStringLiteral("NONUMERO IN (1,13,14,15)")),
              (QStringList{"1|1|10|100", "13|13|130|1300", "14|14|140|1400", "15|15|150|1500"}));
    // With MH1TIPOVALORCI = 1 the column CIHVELOCIDADE receives the flows 20 and 21, not the
    // velocities.
    EXPECT_EQ(linhas(QStringLiteral("SELECT SE1ID, CIHELEVACAO, CIHVELOCIDADE FROM CONDINICPRADUN ORDER BY 1")),
              (QStringList{"51|0.5|20", "52|1.5|21"}));
    EXPECT_EQ(valor(QStringLiteral("SELECT MH1ESTADOEXECUCAO FROM KELVRA1D WHERE MH1ID=7")), "NT");
    EXPECT_EQ(secoesPedidas, (QStringList{"5:S1", "5:S2"}));
    EXPECT_EQ(reiniciados, std::vector<int>{7});
    EXPECT_FALSE(QFile::exists(base + "Resultados/P7/velho.cds")) << "1D results deleted after the commit";

    // A velocity model takes the velocity.
    exec(QStringLiteral("UPDATE KELVRA1D SET MH1TIPOVALORCI=0"));
    // The 1D file is written again because the first import cleared the 1D results; the 2DH file
    // is still in its own folder.
    gravaM1D();
    ASSERT_TRUE(importa());
    EXPECT_EQ(valor(QStringLiteral("SELECT CIHVELOCIDADE FROM CONDINICPRADUN WHERE SE1ID=52")), "1.1");
}

// No 1D result of that time, or a 2DH field a killed run cut short (it
// would leave the last nodes at their old state): nothing changes.
TEST_F(ResultImport, FailureChangesNoRowStateOrFile)
{
    // The round without a 1D file must come first, since the file written in the second round
    // would satisfy it.
    for (const bool curto : {false, true}) {
        SCOPED_TRACE(curto ? "a field of 13 rows for 15 nodes" : "no 1D result");
        // The whole message list is compared below, so the message of the first round has to go.
        gravada.mensagens.clear();
        gravaM(curto ? 13 : 15);
        if (curto)
            gravaM1D();
        EXPECT_FALSE(importa());
        EXPECT_EQ(gravada.mensagens, QStringList{"Não foi possível fazer a importação."});
        EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM CONDICAOINICIAL WHERE MDHID=12 AND CDIELEVACAO<>0")), "0");
        EXPECT_EQ(valor(QStringLiteral("SELECT MH1ESTADOEXECUCAO FROM KELVRA1D WHERE MH1ID=7")), "OK");
        EXPECT_TRUE(QFile::exists(base + "Resultados/P7/velho.cds"));
        EXPECT_TRUE(reiniciados.empty());
        EXPECT_FALSE(conn().InTransaction());
    }
}

// The FILTRAVALOR call of the smoothing, recorded, then run by the library.
struct ChamadaFiltro {
    // The flags start at -1, a value the expected call does not pass, so a flag that was not
    // recorded cannot look like a 0.
    int ne = 0, nn = 0, nSel = 0, nFront = 0, passos = 0, pondera = -1, limites = -1, coord = -1;
    std::vector<int> front, sel;
    double max = 0, min = 0;
    int chamadas = 0;
};
// Kept at namespace level because the recording function is a free function with no object to
// write to.
ChamadaFiltro gravadaFiltro;

int32_t filtravalorGravado(CORVANE_PARAMS(FILTRO_FILTRAVALOR_ARGS))
{
    ChamadaFiltro& c = gravadaFiltro;
    ++c.chamadas;
    c.ne = NE;
    c.nn = NN;
    c.nSel = NumNosSel;
    c.nFront = NumNosFront;
    c.passos = NumPassos;
    c.pondera = PonderaCoord;
    c.limites = ComLimites;
    c.coord = CampoCoord;
    // The node lists are copied because the record is read after the call, when the caller's
    // arrays may no longer exist.
    c.front.assign(NosFront, NosFront + NumNosFront);
    c.sel.assign(NosSel, NosSel + NumNosSel);
    c.max = ValorMax;
    c.min = ValorMin;
    // All arguments go on unchanged to the library, so the levels checked later are really
    // filtered ones.
    return ::FILTRAVALOR(NE, NN, NumNosSel, NumNosFront, NumPassos, PonderaCoord, ComLimites, CampoCoord, Elementos,
                         NumElemNo, NosFront, NosSel, X, Y, Valores, ValorMax, ValorMin);
}

TEST_F(InitialConditions, SmoothingCallsTheFilterOnceAndStoresTheLevels)
{
    // The binding is a local whose address is handed over, so it must be taken out with nullptr
    // before the test ends. The other two entries go straight to the library.
    corvane::FiltroBinding b;
    b.INIFLT = &::INIFLT;
    b.FILTRAVALOR = &filtravalorGravado;
    b.FILTRAVET = &::FILTRAVET;
    setFiltroEngines(&b);
    gravadaFiltro = {};
    // A single peak of 1 at node 8 on a flat zero field: any other nonzero level can then come
    // only from the smoothing.
    exec(
        QStringLiteral("UPDATE CONDICAOINICIAL SET CDIELEVACAO=CASE WHEN NONUMERO=8 THEN 1 ELSE 0 END WHERE MDHID=12"));
    const TMalha malha(1);
    TParamSuavizacao p;
    p.passos = 2;
    p.ponderaCoord = true;
    p.nosSelecionados = {3};
    ListaNosFronteira(1, p.nosFronteira, false, true); // the open side keeps its levels
    SuavizaElevacaoInicial(12, 1, malha.Elementos, malha.nos.XOriginal, malha.nos.YOriginal, p);
    setFiltroEngines(nullptr);

    const ChamadaFiltro& c = gravadaFiltro;
    EXPECT_EQ(c.chamadas, 1);
    // In order: 2 elements, 15 nodes, 1 selected node, 3 boundary nodes, 2 passes, weighting on,
    // limits off, coordinate field off.
    EXPECT_EQ((std::vector<int>{c.ne, c.nn, c.nSel, c.nFront, c.passos, c.pondera, c.limites, c.coord}),
              (std::vector<int>{2, 15, 1, 3, 2, 1, 0, 0}));
    EXPECT_EQ(c.front, (std::vector<int>{5, 10, 15}));
    EXPECT_EQ(c.sel, std::vector<int>{3});

    // The array counts from 0 and the nodes from 1, so z[6] is node 7, z[7] node 8, z[2] node 3
    // and z[9] node 10.
    const TRealArray z = ElevacoesIniciais(12, 15);
    EXPECT_GT(z[6], 0.0) << "the centre of the first element takes some of node 8's level";
    EXPECT_LT(z[7], 1.0);
    EXPECT_EQ(z[2], 0.0) << "kept node";
    EXPECT_EQ(z[9], 0.0) << "open boundary node";
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM CONDICAOINICIAL WHERE MDHID=11 AND CDIELEVACAO<>0")), "0");
}

} // namespace
