// Tide data, stations and prediction on the reference constituent tables of
// the template base: the constituent set, a station's constants with the
// substitutions of the dated prediction, phase checks, the undated tide and
// the dated tide against a fresh set-up of the engine at every time.
#include "ConstantesMare.h"
#include "DadosMare.h"
#include "EstacoesDeMare.h"
#include "MessageDlg.h"
#include "ModelTestSupport.h"
#include "PrevMare.h"
#include "ProjectFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <thread>

using namespace modeltest;

namespace {

// Writes tide stations into a project base and checks how their constants are read, substituted
// and turned into levels. Tests insert their rows first, then open the project, and only then read
// constants or build an engine. Questions about substitutes go through a message-box hook or an
// installed question; both are global state, which the fixture clears after each test. The dated
// tests step a TPrevMare through time and compare its levels with those of an engine newly set up
// at the same time.
class Tide : public ProjectFixture {
protected:
    void TearDown() override
    {
        // The hook holds a pointer to this fixture and the installed question may hold references
        // to a test's locals, so neither may outlive the test.
        corvane::setMessageBoxHook({});
        DefinePerguntaSubstituicaoMare({});
        ProjectFixture::TearDown();
    }
    // A station of a mesh at (x, y) with constants "(period, amplitude, phase, number)".
    void station(int edmid, double x, double y, const QString& constants, int malid = 1)
    {
        // The arguments fill the placeholders by number, not by position: malid is the fourth and
        // lands in %4, ahead of the coordinates. Station 2 at (1000, 0) becomes 'E2' on mesh 1.
        exec(QStringLiteral("INSERT INTO ESTACOESDEMARE (EDMID,EDMNOME,MALID,EDMCOORDENADAX,EDMCOORDENADAY) "
                            "VALUES (%1,'E%1',%4,%2,%3);")
                 .arg(edmid)
                 .arg(x)
                 .arg(y)
                 .arg(malid));
        // Each part goes into the statement as written, which is what lets a constant have NULL
        // for its number.
        for (const QString& c : constants.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            exec(QStringLiteral("INSERT INTO CONSTANTEDEMARE (EDMID,CTMPERIODO,CTMAMPLITUDE,CTMFASE,CTMNUMERO) "
                                "VALUES (%1,%2);")
                     .arg(edmid)
                     .arg(c));
    }
    // Answers questions, counting them.
    void answerQuestions(bool yes)
    {
        // The hook stays in place until it is replaced or the test ends, and questions keeps
        // growing, so a test that counts per round clears the list first.
        corvane::setMessageBoxHook([this, yes](const corvane::MessageRequest& r) {
            questions.append(r.text);
            return yes ? mrYes : mrNo;
        });
    }
    QStringList questions;
    // The question in its box, over no window.
    const TPerguntaSimNao semJanela = [](const QString& t) { return corvane::askYesNoCentred(nullptr, t); };
};

TEST_F(Tide, ConstituentSetKeepsItsInvariants)
{
    // An astronomical constituent without satellites, a shallow-water one of
    // three terms and one of type '0' that must appear nowhere.
    exec(QStringLiteral(
        "INSERT INTO NOMECONSTANTEMARE (NCMNUMERO,NCMFREQUENCIA,NCMNOME,NCMPERIODO,NCMTIPO,NCMDODSON1,NCMDODSON2,"
        "NCMDODSON3,NCMDODSON4,NCMDODSON5,NCMDODSON6,NCMCORRECAOFASE) VALUES (900,1.5,'X900',864000,'1',0,0,1,0,0,0,"
        "0);"
        "INSERT INTO NOMECONSTANTEMARE (NCMNUMERO,NCMFREQUENCIA,NCMNOME,NCMPERIODO,NCMTIPO) VALUES "
        "(901,86.9,'X901',14900,'1');"
        "INSERT INTO NOMECONSTANTEMARE (NCMNUMERO,NCMFREQUENCIA,NCMNOME,NCMPERIODO,NCMTIPO,NCMDODSON1) VALUES "
        "(902,3.0,'X902',432000,'0',0);"
        "INSERT INTO CONSTITUINTES_AGUAS_RASAS VALUES (901,42,2),(901,49,1),(901,18,-1);"));
    open();
    int32_t mtot, ntotal, ncar, ntidal, nsat;
    TabReal freq, semi, ph, ampsat, coef;
    TabInt kontab, par, konall, konco, num, ii, jj, kk, ll, mm, nn, nj, ldel, mdel, ndel, ir;
    LeConstituintesMare(mtot, ntotal, ncar, ntidal, nsat, freq, semi, ph, ampsat, coef, kontab, par, konall, konco, num,
                        ii, jj, kk, ll, mm, nn, nj, ldel, mdel, ndel, ir);

    // Three rows were added but the total grows by 2, since 902 is of type '0'.
    EXPECT_EQ(mtot, 190 - 43 + 2);
    EXPECT_EQ(kontab, num);
    EXPECT_TRUE(std::is_sorted(freq.begin(), freq.end()));
    ASSERT_EQ(static_cast<int>(konall.size()), ntotal);
    ASSERT_EQ(static_cast<int>(nj.size()), ntotal);
    // nj counts satellites for the first ntidal entries and shallow-water terms for the rest, so
    // its two partial sums must give nsat and ncar.
    EXPECT_EQ(std::accumulate(nj.begin(), nj.begin() + ntidal, 0), nsat);
    EXPECT_EQ(std::accumulate(nj.begin() + ntidal, nj.end(), 0), ncar);
    EXPECT_EQ(static_cast<int>(ldel.size()), nsat);
    EXPECT_EQ(static_cast<int>(konco.size()), ncar);
    // konall is two ascending runs that meet at ntidal, not one. A search for a number has to stay
    // within the right run.
    EXPECT_TRUE(std::is_sorted(konall.begin(), konall.begin() + ntidal));
    EXPECT_TRUE(std::is_sorted(konall.begin() + ntidal, konall.end()));
    for (const TabInt* a : {&kontab, &konall, &konco})
        EXPECT_EQ(std::count(a->begin(), a->end(), 902), 0);

    const auto at900 = std::find(konall.begin(), konall.begin() + ntidal, 900) - konall.begin();
    // A number that is not found gives ntidal, so this stops the test before nj is read at a wrong
    // place.
    ASSERT_LT(at900, ntidal);
    // A constituent without satellites still gets one entry, with amplitude 0, so its count is 1
    // and not 0.
    EXPECT_EQ(nj[at900], 1);
    // The satellites lie one constituent after another, so the first of this one is at the sum of
    // the counts before it: after counts of 2, 1 and 4 it would be at 7.
    const int firstSat = std::accumulate(nj.begin(), nj.begin() + at900, 0);
    EXPECT_EQ(ampsat[firstSat], 0);
    EXPECT_EQ(ldel[firstSat], 0);

    const auto at901 = std::find(konall.begin() + ntidal, konall.end(), 901) - konall.begin();
    ASSERT_LT(at901, ntotal);
    EXPECT_EQ(nj[at901], 3);
    // konco has no entries for the astronomical part, so the sum starts at ntidal although at901
    // counts from the start of konall.
    const int firstTerm = std::accumulate(nj.begin() + ntidal, nj.begin() + at901, 0);
    // The rows went in as 42, 49, 18 and must come out in ascending order.
    EXPECT_EQ((TabInt{konco[firstTerm], konco[firstTerm + 1], konco[firstTerm + 2]}), (TabInt{18, 42, 49}))
        << "terms in stored order may vary; sorted here";
}

TEST_F(Tide, TheTableFrequenciesFollowKonall)
{
    open();
    const TDadosMare& d = DadosMare();
    ASSERT_EQ(static_cast<int>(d.freqKonall.size()), d.ntotal);
    // The position in konall also serves freqKonall. freq is ordered by frequency and has mtot
    // entries, so this index does not apply to it.
    const auto m2 = std::find(d.konall.begin(), d.konall.end(), 42) - d.konall.begin();
    // Degrees per hour divided by 360 give cycles per hour, here about 0.0805.
    EXPECT_NEAR(d.freqKonall[m2], 28.984104252 / 360.0, 1e-15);
    EXPECT_EQ(static_cast<int>(d.freq.size()), d.mtot);
}

TEST_F(Tide, DatedReadingSkipsAndSubstitutesConstants)
{
    // M2; a constant without a number; 2MN6a (type 0, replaced by 2MN6 without
    // a question); SNK2a (type 0, 0.0112 % off: asked).
    station(7, 0, 0,
            QStringLiteral("44714.164313,1.0,30,42;50000,0.2,10,NULL;14998.771983,0.1,20,98;"
                           "45707.165648,0.05,40,35"));
    open();
    for (bool yes : {false, true}) {
        questions.clear();
        answerQuestions(yes);
        int ntc = 0;
        std::vector<int32_t> kon;
        std::vector<double> freq, amp, pha;
        QString aviso;
        LeConstantesMare(7, true, true, ntc, kon, freq, amp, pha, aviso, semJanela, true);
        // Of the two constants of type 0 only SNK2a raises a question; 2MN6a becomes 99 in both
        // rounds without one.
        EXPECT_EQ(questions.size(), 1);
        if (yes) {
            EXPECT_EQ(kon, (std::vector<int32_t>{36, 42, 99}));
            EXPECT_EQ(aviso,
                      QStringLiteral("A constante de maré de periodo 50000 será ignorada no cálculo da previsão."));
        } else {
            // After a No, aviso holds the notice on SNK2a and not the one on the period of 50000,
            // although both constants are left out.
            EXPECT_EQ(kon, (std::vector<int32_t>{42, 99}));
            EXPECT_EQ(aviso, QStringLiteral("A constante de maré SNK2a será ignorada no cálculo da previsão."));
        }
        EXPECT_EQ(ntc, static_cast<int>(kon.size()));
        // A substitute keeps the frequency of the stored period.
        EXPECT_NEAR(freq.back(), 3600 / 14998.771983, 1e-12);
    }
}

TEST_F(Tide, UndatedReadingKeepsEveryConstantInDegreesOrPeriods)
{
    station(7, 0, 0, QStringLiteral("44714.164313,1.0,0.5,42;50000,0.2,3.0,NULL"));
    open();
    int ntc = 0;
    std::vector<int32_t> kon;
    std::vector<double> freq, amp, pha;
    QString aviso;
    // The last argument says whether phases are stored in degrees. It is false here, so the stored
    // 3.0 is taken as radians and comes back as about 171.9 degrees.
    LeConstantesMare(7, false, false, ntc, kon, freq, amp, pha, aviso, nullptr, false);
    ASSERT_EQ(ntc, 2);
    EXPECT_TRUE(aviso.isEmpty());
    // A constant without a number is kept under 0 in the undated reading, whereas the dated one
    // drops it.
    EXPECT_EQ(kon, (std::vector<int32_t>{0, 42}));
    // Undated, freq holds the period itself and not cycles per hour.
    EXPECT_NEAR(freq[0], 50000, 1e-9);
    EXPECT_NEAR(pha[0], 3.0 * 180 / M_PI, 1e-12);
    EXPECT_NEAR(pha[1], 0.5 * 180 / M_PI, 1e-12);
}

TEST_F(Tide, SubstitutionsAskOnlyBeyondAThousandthOfAPercent)
{
    open();
    answerQuestions(true);
    struct Case {
        int old;
        int expected;
        bool asked;
    };
    // Constant 35 asks, gets Yes and gives 36. 98 and 14 are replaced without a question, and 146
    // and 200 have no substitute, so they give 0 and ask nothing.
    for (const Case c :
         {Case{98, 99, false}, Case{14, 155, false}, Case{35, 36, true}, Case{146, 0, false}, Case{200, 0, false}}) {
        questions.clear();
        // f starts at -1 to show that it is written only when a question was asked.
        double f = -1;
        EXPECT_EQ(SubstituiConstanteMare(c.old, semJanela, f), c.expected) << c.old;
        EXPECT_EQ(questions.size(), c.asked ? 1 : 0) << c.old;
        EXPECT_EQ(f, c.asked ? 28.357592292 : -1.0) << c.old;
    }
    EXPECT_TRUE(questions.isEmpty() || questions[0].contains(QStringLiteral("0")));
}

TEST_F(Tide, AModelsBuildAsksAboutASubstituteOverTheModelsWindow)
{
    // M2 and SNK2a (type 0, 0.0112 % off its substitute: asked).
    station(7, 0, 0, QStringLiteral("44714.164313,1.0,30,42;45707.165648,0.05,40,35"));
    open();
    // The box would say Yes, so the refusal below comes from there being no installed question,
    // not from an answer.
    answerQuestions(true);
    TEstacoesDeMare estacoes(1, false, TGeoreferencia{});
    // Before the program installs its question nothing is asked and the
    // substitute is refused.
    estacoes.RecuperaConstantesMare(nullptr, true, true, true);
    EXPECT_TRUE(questions.isEmpty());
    ASSERT_EQ(estacoes.constMare.size(), 1u);
    EXPECT_EQ(estacoes.constMare[0]->kon, (std::vector<int32_t>{42}));

    // The installed question is put over the model's window.
    QObject janela;
    FakeModel modelo(&janela);
    std::vector<QObject*> onde;
    DefinePerguntaSubstituicaoMare([&](QObject* j, const QString& t) {
        onde.push_back(j);
        questions << t;
        return true;
    });
    // The same object reads its constants again, and its first station must now hold the
    // substitute as well.
    estacoes.RecuperaConstantesMare(&modelo, true, true, true);
    EXPECT_EQ(onde, (std::vector<QObject*>{&janela}));
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions[0].startsWith(QStringLiteral("A constante SNK2a será substituída pela constante")));
    EXPECT_EQ(estacoes.constMare[0]->kon, (std::vector<int32_t>{36, 42}));
    EXPECT_EQ(modelo.codErro(), 0);
}

TEST_F(Tide, PhasesBeyondTheProjectsUnitAreFlagged)
{
    station(1, 0, 0, QStringLiteral("44714.164313,1,370,42"));
    station(2, 0, 0, QStringLiteral("44714.164313,1,360,42"));
    station(3, 0, 0, QStringLiteral("44714.164313,1,7.0,42"));
    station(4, 0, 0, QStringLiteral("44714.164313,1,6.2,42"));
    open();
    QString aviso;
    // With the last argument true the limit is 360 degrees, and 360 itself passes. With false it
    // is a full turn in radians, about 6.283, so 7.0 is flagged and 6.2 is not.
    EXPECT_FALSE(TConstanteMare(1, false, true, aviso, nullptr, true).FaseEhConsistente());
    EXPECT_TRUE(TConstanteMare(2, false, true, aviso, nullptr, true).FaseEhConsistente());
    EXPECT_FALSE(TConstanteMare(3, false, true, aviso, nullptr, false).FaseEhConsistente());
    EXPECT_TRUE(TConstanteMare(4, false, true, aviso, nullptr, false).FaseEhConsistente());
    // Without constants there is no phase to object to.
    EXPECT_TRUE(TConstanteMare().FaseEhConsistente());
}

TEST_F(Tide, UndatedTideIsACosineOrTheOlderSineWithPhasesInDegrees)
{
    station(1, 0, 0, QStringLiteral("44714,1,0,42"));
    station(2, 1000, 0, QStringLiteral("44714,1,90,42"));
    // This station is on mesh 2, so the first object finds it alone and the second finds the other
    // two.
    station(3, 0, 0, QStringLiteral("44714,1,0,42"), 2);
    open();
    TEstacoesDeMare one(2, false, TGeoreferencia{});
    one.RecuperaConstantesMare(nullptr, false, true, true);
    // The point (5, 5) is not at the station, yet the level is the full 1: a single station is not
    // weakened by distance.
    EXPECT_NEAR(one.CalculaMareNaoDatada(0, 0, 1, 2, 5, 5, false), 1.0, 1e-12);
    EXPECT_NEAR(one.CalculaMareNaoDatada(0, 0, 1, 2, 5, 5, true), 0.0, 1e-12);
    // Half a period turns the cosine to -1.
    EXPECT_NEAR(one.CalculaMareNaoDatada(0, 44714 / 2.0, 1, 2, 5, 5, false), -1.0, 1e-12);

    TEstacoesDeMare both(1, false, TGeoreferencia{});
    both.RecuperaConstantesMare(nullptr, false, true, true);
    ASSERT_EQ(both.qtd(), 2);
    // At t = 0 station 1 gives 1, station 2 (phase 90 degrees) 0.
    const double near1 = both.CalculaMareNaoDatada(0, 0, 1, 2, 100, 0, false);
    // At 100 of the 1000 between the stations, the nearer one weighs more but the other still
    // counts, so the level is neither 0.5 nor 1.
    EXPECT_GT(near1, 0.5);
    EXPECT_LT(near1, 1.0);
    // Halfway the weights are equal: (1 + 0) / 2.
    EXPECT_NEAR(both.CalculaMareNaoDatada(0, 0, 1, 2, 500, 0, false), 0.5, 1e-12);
}

// The dated tide of a station with astronomical and shallow-water
// constituents, stepped from 28 January across the change of month.
class DatedTide : public Tide {
protected:
    void SetUp() override
    {
        // The fixture's own set-up has to come first, because station() writes into the base.
        Tide::SetUp();
        station(5, 0, 0,
                QStringLiteral("44714.164313,0.5,100,42;43200.000017,0.2,120,49;86164.090578,0.15,200,18;"
                               "92949.6301,0.1,150,11;22357.082171,0.05,30,76"));
        open();
        QString aviso;
        constants = std::make_unique<TConstanteMare>(5, true, true, aviso, nullptr, true);
        // With no question to ask, a constant in need of one would be refused; five read means
        // none was lost. A later test loops over exactly five.
        ASSERT_EQ(constants->ntc, 5);
        DadosMare();
    }

    // The tide at t from a fresh set-up of the engine at t.
    std::vector<double> freshAt(double t, const std::vector<double>& offsets) const
    {
        // Start and current time are both t, so nothing is carried over from earlier steps and the
        // result can serve as the reference for a stepped engine.
        TPrevMare fresh(*constants, date, static_cast<int>(offsets.size()), lat, dt, t, t, t + 86400);
        std::vector<double> level;
        fresh.Calcula(t, dt, offsets, level);
        return level;
    }

    // The engines are built from this object, and in one test two threads use it at once, so it
    // must stay unchanged while they run.
    std::unique_ptr<TConstanteMare> constants;
    const QDate date{2026, 1, 28};
    const double lat = -23.0;
    const double dt = 600;
};

TEST_F(DatedTide, AFreshSetUpReturnsTheTideAtItsTime)
{
    // Built one step back and advanced once: the engine's own terms.
    const std::vector<double> offsets = {0, 120};
    TPrevMare p(*constants, date, 2, lat, dt, 3600, 3600, 86400);
    std::vector<double> level;
    p.MontaConstituintes(dt, offsets);
    EXPECT_DOUBLE_EQ(p.TempoTermos(), 3600 - dt);
    // Each term advances by twoc times its present value less the previous one, the recurrence of
    // a cosine at equal steps. With two offsets the terms of constituent j start at 2 * j, so the
    // even entries belong to offset 0. The sum must be taken before Calcula moves the terms on.
    double expected = 0;
    for (int j = 0; j < 5; ++j)
        expected += p.twoc[j] * p.ch[2 * j] - p.chp[2 * j];
    p.Calcula(3600, dt, offsets, level);
    EXPECT_NEAR(level[0], expected, 1e-12);
}

// The engine counts hours from year 0 (about 1.8e7 h), so a set-up at a time
// that is no whole binary fraction of an hour is itself rounded to some 2e-9 h:
// with amplitudes summing to 1 m the fresh set-ups scatter by up to 5e-10 m.
TEST_F(DatedTide, SteppedLevelsEqualAFreshSetUpAtEveryTime)
{
    const std::vector<double> offsets = {0, 300, -450};
    for (double factor : {1.0, 0.5, 2.0, 1.5}) {
        // The engine is built for dt but called with factor * dt, so at 0.5 it has to go on in
        // steps of 300 s after a set-up for 600 s.
        TPrevMare run(*constants, date, 3, lat, dt, 0, 0, 40 * 86400.0);
        std::vector<double> level;
        double worst = 0;
        int monthsSeen = 0, lastMonth = 0;
        for (int k = 1; k <= 2000; ++k) {
            const double t = k * factor * dt;
            run.Calcula(t, factor * dt, offsets, level);
            const std::vector<double> fresh = freshAt(t, offsets);
            for (std::size_t i = 0; i < offsets.size(); ++i)
                worst = std::max(worst, std::fabs(level[i] - fresh[i]));
            // lastMonth starts at 0, which is no month, so January counts as the first and
            // February as the second. The longest run, 2000 steps of 1200 s, covers about 27.8
            // days and ends before March.
            if (run.IMMP != lastMonth) {
                ++monthsSeen;
                lastMonth = run.IMMP;
            }
        }
        EXPECT_LT(worst, 1e-9) << "step " << factor << " dt";
        EXPECT_EQ(monthsSeen, 2) << "step " << factor << " dt";
    }
}

TEST_F(DatedTide, ARestartMarchesFromTheSimulationStart)
{
    const std::vector<double> offsets = {0};
    // The simulation starts at 0 and resumes at 36000 s, which is 60 steps of 600 s; the
    // continuous run is brought to that same time before the two are compared.
    TPrevMare restart(*constants, date, 1, lat, dt, 0, 36000, 86400);
    TPrevMare continuous(*constants, date, 1, lat, dt, 0, 0, 86400);
    std::vector<double> a, b;
    for (int k = 1; k <= 60; ++k)
        continuous.Calcula(k * dt, dt, offsets, b);
    restart.Calcula(36000, dt, offsets, a); // the set-up call at the restart time
    ASSERT_EQ(a.size(), 1u);
    EXPECT_NEAR(a[0], b[0], 1e-9);
    for (int k = 61; k <= 90; ++k) {
        continuous.Calcula(k * dt, dt, offsets, b);
        restart.Calcula(k * dt, dt, offsets, a);
        EXPECT_NEAR(a[0], b[0], 1e-9) << k;
    }
}

// A model that recovers from a failed step moves its clock back two steps.
TEST_F(DatedTide, ACallBehindTheTermsStepsThemBack)
{
    const std::vector<double> offsets = {0, 30};
    TPrevMare p(*constants, date, 2, lat, dt, 0, 0, 86400);
    std::vector<double> level;
    for (int k = 1; k <= 20; ++k)
        p.Calcula(k * dt, dt, offsets, level);
    // The last step was 20. Going back to 18 is a move of two whole steps, while 18.5 (11100 s)
    // lies between steps, so the terms cannot just be stepped by whole dt.
    for (double back : {18.0, 18.5, 19.0}) {
        p.Calcula(back * dt, dt, offsets, level);
        const std::vector<double> fresh = freshAt(back * dt, offsets);
        EXPECT_NEAR(level[0], fresh[0], 1e-9) << back;
        EXPECT_NEAR(level[1], fresh[1], 1e-9) << back;
    }
}

TEST_F(DatedTide, TwoModelsPredictAtOnce)
{
    const std::vector<double> offsets = {0, 60};
    // Each thread has its own engine and result vector; what they share is read from the same
    // constants.
    auto runModel = [&](double factor, std::vector<double>& last) {
        TPrevMare p(*constants, date, 2, lat, dt, 0, 0, 40 * 86400.0);
        for (int k = 1; k <= 500; ++k)
            p.Calcula(k * factor * dt, factor * dt, offsets, last);
    };
    std::vector<double> a, b;
    std::thread first([&] { runModel(1.0, a); });
    std::thread second([&] { runModel(0.5, b); });
    // Both threads must be joined before a and b are read.
    first.join();
    second.join();
    // The second model takes 500 half steps and so ends at 250 * dt, 150000 s, half the time of
    // the first.
    const std::vector<double> fa = freshAt(500 * dt, offsets), fb = freshAt(250 * dt, offsets);
    EXPECT_NEAR(a[1], fa[1], 1e-9);
    EXPECT_NEAR(b[1], fb[1], 1e-9);
}

} // namespace
