// The network of a 1D mesh: section types, distances, the verification and
// its refusals, the reversal of the network, and the reset and removal of the
// models that stand on a mesh.
#include "Malha1DFixture.h"

#include "ModelosMalha1D.h"
#include "RedeMalha1D.h"
#include "VerificacaoMalha1D.h"

#include <QDir>
#include <QFile>

#include <cmath>

using namespace malha1dtest;

namespace {

// Builds small section networks in the test database, runs the mesh functions on them and reads
// back the types, distances and connections they store. Tests refer to sections by name through
// `ids`, so that map is cleared before names are used again for another network. The check runs
// before distances are counted, and the types are read after it. A derived fixture adds models,
// couplings and result folders, while the last two suites call their functions without a database.
class Rede : public Malha1DFixture {
public:
    // S1 -> S2 -> S3 -> S4 along x at 0, 100, 250, 300.
    void cadeia()
    {
        secao("S1", 0, 0);
        secao("S2", 100, 0);
        secao("S3", 250, 0);
        secao("S4", 300, 0);
        // Neighbouring names in the list form the connections, so this gives S1>S2, S2>S3 and
        // S3>S4, all in one reach.
        liga({"S1", "S2", "S3", "S4"}, trecho());
    }
    TResultadoVerificacao1D verifica() { return VerificaRede1D(10, false); }
    // Reads the flag stored on the mesh row, not the returned result, so a refusal can be checked
    // in the database too.
    bool verificada() { return valor("SELECT M1DFOIVERIFICADA FROM MALHA1D WHERE M1DID=10").toInt() != 0; }
};

TEST_F(Rede, AStraightChainClassifiesVerifiesAndCountsTheMidpointDistances)
{
    cadeia();
    const TResultadoVerificacao1D r = verifica();
    EXPECT_TRUE(r.passou) << r.texto.toStdString();
    EXPECT_EQ(r.texto, QStringLiteral("As seções estão todas conectadas."));
    // The first section gets 1, those with one arrival and one departure get 2, and the last gets
    // 6.
    EXPECT_EQ((std::vector<int>{tipo("S1"), tipo("S2"), tipo("S3"), tipo("S4")}), (std::vector<int>{1, 2, 2, 6}));
    CalculaDistancias1D(10);
    // Lengths add up along the chain: 0, then +100 = 100, +150 = 250, +50 = 300.
    EXPECT_DOUBLE_EQ(distancia("S1").toDouble(), 0);
    EXPECT_DOUBLE_EQ(distancia("S2").toDouble(), 100);
    EXPECT_DOUBLE_EQ(distancia("S3").toDouble(), 250);
    EXPECT_DOUBLE_EQ(distancia("S4").toDouble(), 300);
}

TEST_F(Rede, JunctionsTakeTheirTypesAndBranchesJoiningAreCountedBack)
{
    // A bifurcation: S1 -> S2 -> J, then J -> A1.. and J -> B1..
    secao("S1", 0, 0);
    secao("S2", 10, 0);
    secao("J", 20, 0);
    for (const char* r : {"A", "B"})
        for (int i = 1; i <= 3; ++i)
            secao(QStringLiteral("%1%2").arg(r).arg(i), 20 + 10 * i, *r == 'A' ? 30 * i : -30 * i);
    liga({"S1", "S2", "J"}, trecho());
    liga({"J", "A1", "A2", "A3"}, trecho());
    liga({"J", "B1", "B2", "B3"}, trecho());
    EXPECT_TRUE(verifica().passou);
    // One arrival and two departures make J a 3, and the first section of each branch leaving it a
    // 7.
    EXPECT_EQ(tipo("J"), 3);
    EXPECT_EQ(tipo("A1"), 7);
    EXPECT_EQ(tipo("B1"), 7);
    EXPECT_EQ(tipo("S1"), 1);
    EXPECT_EQ(tipo("A3"), 6);

    // A confluence on mesh 20: A1 -> A2 -> J and B1 -> B2 -> J, then J -> C1 -> C2.
    ids.clear();
    // Mesh 10 keeps its rows; the last argument puts these sections on mesh 20, and the cleared
    // `ids` now leads to them.
    secao("A1", 0, 0, 20);
    secao("A2", 10, 0, 20);
    secao("B1", 5, 40, 20);
    secao("B2", 10, 30, 20);
    secao("J", 20, 0, 20);
    secao("C1", 30, 0, 20);
    secao("C2", 40, 0, 20);
    liga({"A1", "A2", "J"}, trecho(20), 20);
    liga({"B1", "B2", "J"}, trecho(20), 20);
    liga({"J", "C1", "C2"}, trecho(20), 20);
    const TResultadoVerificacao1D r = VerificaRede1D(20, false);
    EXPECT_TRUE(r.passou) << r.texto.toStdString();
    // Two arrivals and one departure make J a 5, and the last section of each arriving branch a 4.
    EXPECT_EQ(tipo("J"), 5);
    EXPECT_EQ(tipo("A2"), 4);
    EXPECT_EQ(tipo("B2"), 4);
    CalculaDistancias1D(20);
    // A1 has the smaller left-bank X: the start. B1 is reached back from J.
    EXPECT_DOUBLE_EQ(distancia("A1").toDouble(), 0);
    EXPECT_DOUBLE_EQ(distancia("J").toDouble(), 20);
    EXPECT_DOUBLE_EQ(distancia("C2").toDouble(), 40);
    // From B2 (10,30) to J (20,0) is about 31.62, and from B1 (5,40) to B2 about 11.18. Counted
    // back from J at 20, B2 lands near -11.62 and B1 near -22.80, so a distance may be negative.
    const double jb2 = std::hypot(10.0, 30.0), b2b1 = std::hypot(5.0, 10.0);
    EXPECT_NEAR(distancia("B2").toDouble(), 20 - jb2, 1e-9);
    EXPECT_NEAR(distancia("B1").toDouble(), 20 - jb2 - b2b1, 1e-9);
}

// Each network is refused with the message naming what is wrong.
TEST_F(Rede, BrokenNetworksAreRefusedWithTheirMessage)
{
    // `monta` receives the fixture so that a captureless lambda can draw its network, and `texto`
    // is compared whole, spacing and punctuation included.
    struct Caso {
        const char* nome;
        std::function<void(Rede&)> monta;
        QString texto;
    };
    const std::vector<Caso> casos = {
        {"two sections only",
         [](Rede& f) {
             f.secao("S1", 0, 0);
             f.secao("S2", 10, 0);
             f.liga({"S1", "S2"}, f.trecho());
         },
         "Existe(m) trecho(s) de rio(s) com apenas 2 seções."},
        {"an unconnected section",
         [](Rede& f) {
             f.cadeia();
             f.secao("Solta", 500, 0);
         },
         "A(s) seção(ões) Solta,  não está(ão) conectada(s)."},
        {"a directed cycle",
         [](Rede& f) {
             f.cadeia();
             // The link back gives S2 a second arrival, from S4 besides S1, and leaves the chain
             // without an end.
             f.liga({"S4", "S2"}, f.trecho());
         },
         "Verifique a conectividade da seção S2 nos diversos trechos do rio."},
        {"a cycle without a start",
         [](Rede& f) {
             f.secao("S1", 0, 0);
             f.secao("S2", 10, 0);
             f.secao("S3", 20, 0);
             // Closing on S1 leaves no section without an arrival, so there is nowhere to start
             // from.
             f.liga({"S1", "S2", "S3", "S1"}, f.trecho());
         },
         "Verifique a conectividade da seção S1 nos diversos trechos do rio."},
        {"two arrivals of one reach",
         [](Rede& f) {
             // `ids` grows with each section, which spaces them at x = 0, 10, 20 and so on; this
             // counts on the map being empty at the start of the case.
             for (const char* n : {"A1", "A2", "B1", "B2", "J", "C1", "C2"})
                 f.secao(n, 10 * f.ids.size(), 0);
             // Both branches share this one reach id. The accepted confluence has the same shape
             // but gives each branch its own reach.
             const int t = f.trecho();
             f.liga({"A1", "A2", "J", "C1", "C2"}, t);
             f.liga({"B1", "B2", "J"}, t);
         },
         "Verifique a concectividade. Existe 2 seções que pertencem a um mesmo trecho chegando na seção J. Elas "
         "devem pertencer a trechos diferentes."},
        {"a start leaving in two directions",
         [](Rede& f) {
             for (const char* n : {"S", "A1", "A2", "B1", "B2"})
                 f.secao(n, 10 * f.ids.size(), 0);
             // S has two departures and no arrival, unlike the accepted bifurcation, where one
             // section flows into J.
             f.liga({"S", "A1", "A2"}, f.trecho());
             f.liga({"S", "B1", "B2"}, f.trecho());
         },
         "Verifique a conectividade da seção S nos diversos trechos do rio."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Connections go before the sections they refer to, so each case starts from an empty
        // network on the same mesh row.
        run("DELETE FROM CONECSECAO1D");
        run("DELETE FROM SETOR");
        run("DELETE FROM SECAO1D");
        ids.clear();
        c.monta(*this);
        const TResultadoVerificacao1D r = verifica();
        EXPECT_FALSE(r.passou);
        EXPECT_EQ(r.texto, c.texto);
        EXPECT_FALSE(verificada());
    }
}

TEST_F(Rede, TheReversalSwapsEveryConnectionOnceOrLeavesTheNetworkAsItWas)
{
    cadeia();
    ASSERT_TRUE(verifica().passou);
    // The user makes the start boundary an upstream end.
    run("UPDATE SECAO1D SET SE1TIPO=6 WHERE SE1ID=?1", {ids.at("S1")});
    const QStringList antes = conexoes();

    // A failure halfway through the re-insertion.
    run(QStringLiteral("CREATE TRIGGER falha BEFORE INSERT ON CONECSECAO1D WHEN NEW.DESE1ID=%1 BEGIN "
                       "SELECT RAISE(ABORT, 'falha injetada'); END")
            .arg(ids.at("S3")));
    // The abort has to undo the connections already removed or inserted as well as any type
    // change, so S1 keeps the 6 set by hand.
    EXPECT_ANY_THROW(InverteRede1D(10));
    EXPECT_EQ(conexoes(), antes);
    EXPECT_EQ(tipo("S1"), 6);
    EXPECT_EQ(tipo("S2"), 2);
    // The full reversal also inserts a connection with S3 as its `DESE1ID`, so the trigger would
    // stop it again.
    run("DROP TRIGGER falha");

    InverteRede1D(10);
    EXPECT_EQ(conexoes(), (QStringList{"S2>S1", "S3>S2", "S4>S3"}));
    EXPECT_EQ(tipo("S4"), 1);
    EXPECT_EQ(tipo("S1"), 6);
    // The reversal recounts the distances itself, as no other call does so here: from S4, 50 + 150
    // + 100 puts S1 at 300.
    EXPECT_DOUBLE_EQ(distancia("S4").toDouble(), 0);
    EXPECT_DOUBLE_EQ(distancia("S1").toDouble(), 300);
}

// The models of meshes 10 and 20, each coupled to its own 2DH model.
class Modelos : public Rede {
protected:
    void SetUp() override
    {
        Rede::SetUp();
        const int s10 = secao("X", 0, 0, 10), s20 = secao("Y", 0, 0, 20);
        run("INSERT INTO MODELOHIDRODINAMICO (MDHID, MALID, ESTID, MDHDIRETORIO, MDHESTADOEXECUCAO) VALUES "
            "(1, 1, 1, 'hidro1', 'OK'), (2, 1, 1, 'hidro2', 'OK')");
        // Model 12 has an empty folder name on purpose, to show that clearing mesh 10 does not
        // take the parent folder with it.
        run("INSERT INTO KELVRA1D (MH1ID, ESTID, M1DID, PRADUNIRETORIO, MH1ESTADOEXECUCAO) VALUES "
            "(11, 1, 10, 'um', 'OK'), (12, 1, 10, '', 'OK'), (21, 1, 20, 'dois', 'OK')");
        run("INSERT INTO ACOPLAMENTO1D (SE1ID, MALID, NOCENTRAL, MDHID, MH1ID) VALUES (?1, 1, 5, 1, 11), "
            "(?2, 1, 5, 2, 21)",
            {s10, s20});
        for (const char* p : {"um", "dois", "hidro1", "hidro2"}) {
            QDir().mkpath(base + "Resultados/" + p);
            // A file in each folder means that removing the folder must also remove its contents.
            QFile f(base + "Resultados/" + p + "/M00000001m000.CDS");
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
    }
    bool existe(const char* p) { return QDir(base + "Resultados/" + p).exists(); }
    QString estado(const char* sql) { return valor(sql).toString(); }
};

TEST_F(Modelos, AResetEmptiesTheMeshModelsFoldersAndTheirCoupledModelsOnly)
{
    ReiniciaModelosMalha1D(10, base);
    EXPECT_FALSE(existe("um"));
    EXPECT_FALSE(existe("hidro1"));
    // An empty folder name names no folder: "Resultados" itself stays.
    EXPECT_TRUE(QDir(base + "Resultados").exists());
    EXPECT_TRUE(existe("dois"));
    EXPECT_TRUE(existe("hidro2"));
    // The reset goes from mesh 10 to model 11 and through its coupling to 2DH model 1; models 21
    // and 2 hang on mesh 20 and stay "OK".
    EXPECT_EQ(estado("SELECT MH1ESTADOEXECUCAO FROM KELVRA1D WHERE MH1ID=11"), "NT");
    EXPECT_EQ(estado("SELECT MDHESTADOEXECUCAO FROM MODELOHIDRODINAMICO WHERE MDHID=1"), "NT");
    EXPECT_EQ(estado("SELECT MH1ESTADOEXECUCAO FROM KELVRA1D WHERE MH1ID=21"), "OK");
    EXPECT_EQ(estado("SELECT MDHESTADOEXECUCAO FROM MODELOHIDRODINAMICO WHERE MDHID=2"), "OK");
}

TEST_F(Modelos, ARemovalKeepsOtherMeshesCouplingsAndAFailureChangesNothing)
{
    run("CREATE TRIGGER falha BEFORE DELETE ON KELVRA1D BEGIN SELECT RAISE(ABORT, 'falha injetada'); END");
    EXPECT_ANY_THROW(RemoveModelosMalha1D(10, base));
    // Both couplings must survive, so whatever was deleted before the failing statement is rolled
    // back.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM ACOPLAMENTO1D").toInt(), 2);
    EXPECT_EQ(estado("SELECT MH1ESTADOEXECUCAO FROM KELVRA1D WHERE MH1ID=11"), "OK");
    EXPECT_TRUE(existe("um")) << "a folder went before the transaction that failed";
    run("DROP TRIGGER falha");

    RemoveModelosMalha1D(10, base);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM KELVRA1D WHERE M1DID=10").toInt(), 0);
    EXPECT_EQ(valor("SELECT MH1ID FROM ACOPLAMENTO1D").toInt(), 21);
    EXPECT_FALSE(existe("um"));
    EXPECT_TRUE(existe("dois"));
}

TEST(ResultadoPasta, OnlyOneComponentInsideTheActiveStudyIsDeleted)
{
    // A parent step, a path of two components and an empty name are each refused with false, not
    // with an exception.
    EXPECT_FALSE(ApagaDiretorioResultado(QString(), QStringLiteral("..")));
    EXPECT_FALSE(ApagaDiretorioResultado(QString(), QStringLiteral("a/b")));
    EXPECT_FALSE(ApagaDiretorioResultado(QString(), QString()));
}

TEST(Percurso, ALongRiverAndACycleEndTheWalk)
{
    TRede1D rede;
    // Long enough that a walk recursing once per section could exhaust the stack.
    const int n = 200000;
    for (int i = 0; i < n; ++i)
        rede.adiciona(i + 1, i == 0 ? 1 : 2, i, 0, i, 0);
    for (int i = 0; i + 1 < n; ++i)
        rede.conecta(i, i + 1);
    rede.conecta(n - 1, 1); // back into the river
    rede.secoes[0].distancia = 0.0;
    PercorreRede1D(rede, 0, 0.0);
    EXPECT_DOUBLE_EQ(*rede.secoes[n - 1].distancia, n - 1);
    // The closing link reaches index 1 again with 199999 + 199998 = 399997; the first distance, 1,
    // must stand.
    EXPECT_DOUBLE_EQ(*rede.secoes[1].distancia, 1);
    // The first argument to `adiciona` is one above the index, so 2 matches index 1, where the
    // cycle closes.
    EXPECT_EQ(SecaoEmCiclo1D(rede), 2);
}

} // namespace
