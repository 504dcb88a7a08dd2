// The copy of a hydrodynamic model's wind into the wave-generation model's
// wind rows: all of the old rows go, the new ones come with their series,
// in one transaction, from the window thread or a worker.
#include "SharedRoutines.h"
#include "TMalha.h"
#include "TVento.h"
#include "WaveFixture.h"

#include <QThread>

#include <gtest/gtest.h>

#include <thread>

using namespace ondatest;

namespace {

// Checks CopiaVento, which replaces the wind rows of the wave model (VENID 7) with those of
// hydrodynamic model 5 (VENID 50). ventoMH writes the source with rows of every kind,
// ventoProprioAntigo writes older rows that must disappear, and linhasProprias counts what wind 7
// owns afterwards. The source must be written before carregaMH, which builds the wind object
// handed to the copy. The tests then look at the tables and at the wind the model holds in memory.
class WaveWindCopy : public WaveFixture {
protected:
    // Wind 50 of hydrodynamic model 5: general and specific kinds, the
    // general direction convention and angle, the exponent (SQL text).
    void ventoMH(int geral, int especifico, int convencao, double angulo, const char* potencia)
    {
        // The arg calls fill %1 to %5 in the order they are chained, so potencia comes before
        // angulo here, unlike in the parameter list. potencia goes in as bare SQL, which lets a
        // test pass NULL.
        exec(QStringLiteral("INSERT INTO VENTO (VENID,MDHID,VENTIPODISTGERAL,VENTIPODISTESPECIFICO,VENTIPODIRECAOGERAL,"
                            "VENTIPODIRECAOESPECIFICO,VENINTTEMPOGERAL,VENINTTEMPOESPECIFICO,VENDISTMINIMA,VENPOTENCIA,"
                            "VENINTENSIDADE,VENANGULO,VENPARAMETROCWGERAL,VENPARAMETROCWESPECIFICO) VALUES (50,5,%1,%2,"
                            "%3,0,600,900,10,%4,12,%5,0.9,1.2)")
                 .arg(geral)
                 .arg(especifico)
                 .arg(convencao)
                 .arg(QLatin1String(potencia))
                 .arg(angulo));
        // Station B has no intensity, so a copy that turned NULL into 0 would be noticed.
        exec(
            QStringLiteral("INSERT INTO ESTACAOVENTO (EVHID,EVHESTACAO,EVHCOORDX,EVHCOORDY,EVHANGULO,EVHINTENSIDADE,"
                           "VENID) VALUES (501,'A',0,0,10,8,50),(502,'B',4000,2000,20,NULL,50)"));
        exec(
            QStringLiteral("INSERT INTO ESTACAOVENTONOESP (EVEID,MALID,NONUMERO,VENID,EVEANGULO,EVEINTENSIDADE) VALUES "
                           "(601,1,3,50,45,4),(602,1,8,50,90,5)"));
        // Three samples go to each station, each chosen node and the uniform series, whatever
        // kinds the wind has. The rows are thus present even for kinds without a series, and the
        // copy has to decide by kind what to take.
        for (int k = 1; k <= 3; ++k)
            exec(
                QStringLiteral("INSERT INTO ESTACAOVENTOVARTEMPO (EVHID,EVTPASSOTEMPO,EVTANGULO,EVTINTENSIDADE) VALUES "
                               "(501,%1,0,10),(502,%1,0,11);INSERT INTO VENTOVARTEMPONOESP (EVEID,VVEPASSOTEMPO,"
                               "VVEINTENSIDADE,VVEANGULO) VALUES (601,%1,1,0),(602,%1,2,0);INSERT INTO "
                               "VENTOVARIAVELNOTEMPO (VENID,VVTPASSOTEMPO,VVTINTENSIDADE,VVTANGULO) VALUES (50,%1,3,0)")
                    .arg(k));
    }
    // The model's own wind with a series, stations and chosen nodes of an earlier copy.
    void ventoProprioAntigo()
    {
        // linhasProprias() gives {2, 1, 1, 1, 1} after this, so each of the five tables has
        // something for the copy to remove.
        exec(
            QStringLiteral("INSERT INTO VENTOVARIAVELNOTEMPO (VENID,VVTPASSOTEMPO,VVTINTENSIDADE,VVTANGULO) VALUES "
                           "(7,1,1,0),(7,2,1,0);INSERT INTO ESTACAOVENTO (EVHID,EVHESTACAO,EVHCOORDX,EVHCOORDY,"
                           "EVHANGULO,EVHINTENSIDADE,VENID) VALUES (701,'V',0,0,0,1,7);INSERT INTO "
                           "ESTACAOVENTOVARTEMPO (EVHID,EVTPASSOTEMPO,EVTANGULO,EVTINTENSIDADE) VALUES (701,1,0,1);"
                           "INSERT INTO ESTACAOVENTONOESP (EVEID,MALID,NONUMERO,VENID,EVEANGULO,EVEINTENSIDADE) VALUES "
                           "(801,1,5,7,0,1);INSERT INTO VENTOVARTEMPONOESP (EVEID,VVEPASSOTEMPO,VVEINTENSIDADE,"
                           "VVEANGULO) VALUES (801,1,1,0)"));
    }
    int conta(const char* sql) const { return ConsultaValor(QString::fromUtf8(sql)).toInt(); }
    // Rows of the model's wind: series, stations, station samples, chosen nodes, node samples.
    std::vector<int> linhasProprias() const
    {
        // The sample tables hold no VENID, so their rows are reached through the station or chosen
        // node that owns them.
        return {conta("SELECT COUNT(*) FROM VENTOVARIAVELNOTEMPO WHERE VENID=7"),
                conta("SELECT COUNT(*) FROM ESTACAOVENTO WHERE VENID=7"),
                conta("SELECT COUNT(*) FROM ESTACAOVENTOVARTEMPO V INNER JOIN ESTACAOVENTO E ON E.EVHID=V.EVHID "
                      "WHERE E.VENID=7"),
                conta("SELECT COUNT(*) FROM ESTACAOVENTONOESP WHERE VENID=7"),
                conta("SELECT COUNT(*) FROM VENTOVARTEMPONOESP V INNER JOIN ESTACAOVENTONOESP E ON E.EVEID=V.EVEID "
                      "WHERE E.VENID=7")};
    }
    std::unique_ptr<TVentoMH> carregaMH(const TModGeracaoOnda& m)
    {
        // The source wind is laid on the nodes of the wave model's own mesh; 5 is the MDHID that
        // ventoMH writes.
        return std::make_unique<TVentoMH>(NosDaMalha(*m.mal()), 5, 0, 1.2, 1025);
    }
};

TEST_F(WaveWindCopy, TwiceOnStationsAndChosenNodesLeavesOneCopy)
{
    base();
    ventoMH(13, 14, 0, 30, "NULL");
    ventoProprioAntigo();
    auto m = constroi();
    auto mh = carregaMH(*m);
    m->CopiaVento(*mh);
    m->CopiaVento(*mh);
    // Two stations and two chosen nodes, not four of each, show that the second copy replaced the
    // first. The zeros show that the samples stored under wind 50 are left out, as kinds 13 and 14
    // have no series.
    EXPECT_EQ(linhasProprias(), (std::vector<int>{0, 2, 0, 2, 0}));
    EXPECT_EQ(ConsultaValor(QStringLiteral("SELECT VENPOTENCIA FROM VENTO WHERE VENID=7")), QString())
        << "an empty exponent stays empty";
    EXPECT_EQ(ConsultaValor(QStringLiteral("SELECT VENTIPODISTGERAL || ',' || VENTIPODISTESPECIFICO || ',' || "
                                           "VENDISTMINIMA || ',' || VENPARAMETROCWGERAL FROM VENTO WHERE VENID=7")),
              QStringLiteral("13,14,10.0,0.9"));
    // Values as stored, an empty intensity too; new ids.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ESTACAOVENTO WHERE VENID=7 AND EVHINTENSIDADE IS NULL AND EVHESTACAO='B'"),
              1);
    // 501 and 502 still belong to wind 50, so the copied stations need ids of their own.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ESTACAOVENTO WHERE VENID=7 AND EVHID IN (501,502)"), 0);
    // The chosen nodes are 3 and 8, so the sum is 11 only if both came over exactly once.
    EXPECT_EQ(conta("SELECT SUM(NONUMERO) FROM ESTACAOVENTONOESP WHERE VENID=7"), 11);
    // The model's wind is read again: the stations and nodes are its own now.
    EXPECT_EQ(m->vento()->VenID(), 7);
    EXPECT_EQ(m->Vento->geral().GetTipo(), 13);
    EXPECT_EQ(m->Vento->especifico().GetTipo(), 14);
    EXPECT_EQ(m->Vento->geral().NumEstacoes(), 2);
}

TEST_F(WaveWindCopy, SeriesComeUnderTheNewIds)
{
    base();
    ventoMH(23, 24, 0, 0, "2");
    auto m = constroi();
    auto mh = carregaMH(*m);
    m->CopiaVento(*mh);
    // Two stations with three samples each give 6, and so do the two chosen nodes.
    EXPECT_EQ(linhasProprias(), (std::vector<int>{0, 2, 6, 2, 6}));
    // Station B has 11 in each of three samples, 33 in all, while A would give 30. The sum
    // therefore shows that each series follows its own station to the new id.
    EXPECT_EQ(conta("SELECT SUM(V.EVTINTENSIDADE) FROM ESTACAOVENTOVARTEMPO V INNER JOIN ESTACAOVENTO E ON "
                    "E.EVHID=V.EVHID WHERE E.VENID=7 AND E.EVHESTACAO='B'"),
              33);

    // A uniform series replaces the stations.
    exec(QStringLiteral("UPDATE VENTO SET VENTIPODISTGERAL=21, VENTIPODISTESPECIFICO=0 WHERE VENID=50"));
    // The wind is loaded again because mh was built before the kinds changed in the row.
    auto mh2 = carregaMH(*m);
    m->CopiaVento(*mh2);
    EXPECT_EQ(linhasProprias(), (std::vector<int>{3, 0, 0, 0, 0}));
}

TEST_F(WaveWindCopy, TheDirectionIsStoredInTheConventionTheRowWillHave)
{
    struct Case {
        int convencaoMH;
        double angulo;
    };
    for (const Case& c : {Case{1, 30}, Case{0, 30}, Case{1, 250}}) {
        // ventoMH inserts fixed ids, so a second call in the same base would collide; each case
        // gets a fresh project.
        TearDown();
        SetUp();
        base(); // the model's own wind is in the x-axis convention
        ventoMH(11, 0, c.convencaoMH, c.angulo, "2");
        auto m = constroi();
        auto mh = carregaMH(*m);
        m->CopiaVento(*mh);
        // The angle means nothing without its convention, so the two must change together. The
        // model's row starts at convention 0; for the case {1, 30} it must end with 1 and 30,
        // since 30 beside the old 0 would be another direction.
        EXPECT_EQ(conta("SELECT VENTIPODIRECAOGERAL FROM VENTO WHERE VENID=7"), c.convencaoMH);
        EXPECT_NEAR(ConsultaValor(QStringLiteral("SELECT VENANGULO FROM VENTO WHERE VENID=7")).toDouble(), c.angulo,
                    1e-9);
        EXPECT_NEAR(ConsultaValor(QStringLiteral("SELECT VENINTENSIDADE FROM VENTO WHERE VENID=7")).toDouble(), 12,
                    1e-12);
        // The reloaded wind blows as the hydrodynamic one.
        EXPECT_NEAR(m->Vento->geral().Angulo()[0], mh->geral().Angulo()[0], 1e-12) << c.convencaoMH;
    }
}

TEST_F(WaveWindCopy, AFailureRollsEverythingBackAndReachesTheCaller)
{
    base();
    ventoMH(13, 14, 0, 0, "2");
    // The old rows make the rollback visible. Once old station 701 is deleted, the trigger created
    // below counts 0 rows at the first insert and lets it pass, then counts 1 at the second and
    // aborts, so the copy breaks off halfway with rows already removed and added.
    ventoProprioAntigo();
    // The second station insert fails.
    exec(
        QStringLiteral("CREATE TRIGGER falha BEFORE INSERT ON ESTACAOVENTO WHEN NEW.VENID=7 AND "
                       "(SELECT COUNT(*) FROM ESTACAOVENTO WHERE VENID=7)>=1 BEGIN SELECT RAISE(ABORT,'falha "
                       "injetada'); END"));
    auto m = constroi();
    auto mh = carregaMH(*m);
    const std::vector<int> antes = linhasProprias();
    const QString vento =
        ConsultaValor(QStringLiteral("SELECT VENTIPODISTGERAL || ',' || VENANGULO FROM VENTO "
                                     "WHERE VENID=7"));
    window.received.clear();
    try {
        m->CopiaVento(*mh);
        ADD_FAILURE() << "the copy went on";
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("falha injetada"))) << e.what();
    }
    EXPECT_EQ(linhasProprias(), antes);
    EXPECT_EQ(ConsultaValor(QStringLiteral("SELECT VENTIPODISTGERAL || ',' || VENANGULO FROM VENTO WHERE VENID=7")),
              vento);
    // The error travels only as the exception; the copy itself posts nothing to the window, which
    // leaves the reporting to the caller.
    EXPECT_TRUE(window.received.empty());
    EXPECT_EQ(m->vento()->VenID(), 7) << "the model keeps its wind";
}

TEST_F(WaveWindCopy, FromTheHydrodynamicWorkerThreadTheCopyRunsOnTheProjectConnection)
{
    base();
    ventoMH(23, 0, 0, 0, "2");
    auto m = constroi();
    auto mh = carregaMH(*m);
    std::atomic<bool> pronto{false};
    std::string erro;
    // An exception leaving a std::thread function ends the program, so it is caught here and
    // carried out as text. pronto is set after the catch, so the wait below also ends when the
    // copy fails. erro is read only after join.
    std::thread trabalhador([&] {
        try {
            m->AlteraTempoInicialeFinal(600, 5400);
            m->CopiaVento(*mh);
        } catch (const std::exception& e) {
            erro = e.what();
        }
        pronto = true;
    });
    // Joining at once would block the window thread for the whole copy; the test waits for the
    // flag first and joins a worker that is already finishing.
    EXPECT_TRUE(modeltest::waitFor([&] { return pronto.load(); }));
    trabalhador.join();
    EXPECT_EQ(erro, "");
    EXPECT_EQ(linhasProprias(), (std::vector<int>{0, 2, 6, 0, 0}));
    // The new times must reach both the row and the model in memory, so each is checked.
    EXPECT_EQ(ConsultaValor(QStringLiteral("SELECT MGOTEMPOINICIAL || ',' || MGOTEMPOFINAL FROM MODGERACAOONDA")),
              QStringLiteral("600.0,5400.0"));
    EXPECT_EQ(m->TempoInicialModelo(), 600);
    EXPECT_EQ(m->TempoFinalModelo(), 5400);
}

} // namespace
