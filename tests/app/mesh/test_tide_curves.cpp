// Tide curves of a mesh's stations: sample counts and the harmonic sum in
// both forms and both phase units, the dated curve's engine arguments on a
// recording fake, the storm-surge term (equal and distinct lags), the curve
// file and dataset, the inverse-distance curve, the catalogue matching, the
// checks of a constant and the preparation of pasted rows.
#include "ClientDataSet.h"
#include "MeshFormFixture.h"
#include "TdmKqz.h"
#include "TideCurves.h"

#include <QFile>

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

using meshformtest::Boxes;
using meshformtest::MeshBase;
using meshformtest::UserLocale;

namespace {

constexpr double kPi = std::numbers::pi;

class TideCurves : public MeshBase {
protected:
    // The station starts without constants and the database is not yet opened: each test first
    // adds the rows it needs and then calls open().
    void SetUp() override
    {
        MeshBase::SetUp();
        exec(
            "INSERT INTO ESTUDO (ESTID, ESTNOME) VALUES (1, 'e');"
            "INSERT INTO MALHA (MALID, ESTID, MALNOME) VALUES (1, 1, 'Baía');"
            "INSERT INTO ESTACOESDEMARE (EDMID, EDMNOME, MALID, EDMCOORDENADAX, EDMCOORDENADAY) "
            "VALUES (1, 'Porto', 1, 0, 0);");
    }
    void TearDown() override
    {
        // Drops the recording engine, whose function refers to locals of a test that has ended.
        setPrevisaoMare({});
        MeshBase::TearDown();
    }
    void constante(double periodo, double amp, double fase, const char* numero = "NULL")
    {
        // Seventeen significant digits carry a double through the SQL text unchanged, which
        // matters for 43200.000017 and for pi / 2. The number is inserted as SQL, so the default
        // leaves the constituent null.
        exec(QStringLiteral("INSERT INTO CONSTANTEDEMARE (EDMID, CTMPERIODO, CTMAMPLITUDE, CTMFASE, CTMNUMERO) "
                            "VALUES (1, %1, %2, %3, %4);")
                 .arg(periodo, 0, 'g', 17)
                 .arg(amp, 0, 'g', 17)
                 .arg(fase, 0, 'g', 17)
                 .arg(QString::fromLatin1(numero)));
    }
    struct Curva {
        TRealArray elev, horas;
        TIntArray dias;
    };
    // Undated curve of station 1, with times in seconds; it needs neither a latitude nor a date.
    Curva generica(double t0, double tf, double dt, bool seno = false)
    {
        Curva c;
        CalculaCurvaMare(1, false, seno, false, t0, tf, dt, 0, QVariant(), c.elev, c.horas, c.dias, nullptr);
        return c;
    }
    Boxes boxes;
};

TEST_F(TideCurves, SampleCountsAndTheHarmonicSumInBothForms)
{
    constante(43200, 1, 90);
    open();
    // 1 makes the project's phases degrees and 0 makes them radians.
    module->SetTipoFase(1);
    // Both ends are sampled: 172800 / 1800 = 96 steps give 97 values.
    EXPECT_EQ(generica(0, 172800, 1800).elev.size(), 97u);
    // The end is not a multiple of the step, so the samples are at 0, 300, 600 and 900 s, and none
    // is added at 1000. The last one is stored as 0.25 h.
    const Curva quatro = generica(0, 1000, 300);
    ASSERT_EQ(quatro.horas.size(), 4u);
    EXPECT_DOUBLE_EQ(quatro.horas[3], 900.0 / 3600);
    EXPECT_EQ(quatro.dias[3], 0);

    // A quarter of the 12-hour period turns the angle by 90 degrees. The cosine form subtracts the
    // phase, giving cos(-90) = 0 and then cos(0) = 1.
    const Curva cosseno = generica(0, 10800, 10800);
    EXPECT_NEAR(cosseno.elev[0], 0, 1e-12);
    EXPECT_NEAR(cosseno.elev[1], 1, 1e-12);
    // Equal start and end still give one sample. The sine form adds the phase: sin(0 + 90) = 1.
    EXPECT_NEAR(generica(0, 0, 10800, true).elev[0], 1, 1e-12);
}

TEST(DataCurta, ADateThatCannotBeReadIsNamed)
{
    // A year before 1 is no date either.
    for (const char* texto : {"31/02/2024", "01/01/-0001", "1/1/-1"}) {
        try {
            DataCurta(QString::fromLatin1(texto));
            // Reaching this line means that no exception was thrown, which is a failure too.
            ADD_FAILURE() << "read " << texto;
        } catch (const std::exception& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromUtf8("'%1' não é uma data válida").arg(texto));
        }
    }
}

TEST_F(TideCurves, RadiansProjectGivesTheCurveOfDegrees)
{
    // The same constant as 90 degrees, so the same two values are expected.
    constante(43200, 1, kPi / 2);
    open();
    module->SetTipoFase(0);
    const Curva c = generica(0, 10800, 10800);
    EXPECT_NEAR(c.elev[0], 0, 1e-12);
    EXPECT_NEAR(c.elev[1], 1, 1e-12);
}

TEST_F(TideCurves, DatedCurveCallsThePredictionWithItsArguments)
{
    constante(44714.164313, 0.8, 120, "42");
    constante(43200.000017, 0.3, 150, "49");
    open();
    module->SetTipoFase(1);
    PrevisaoArgs visto{};
    std::vector<int32_t> kon;
    std::vector<double> amp, fase;
    setPrevisaoMare([&](const PrevisaoArgs& a) {
        visto = a;
        // The arrays are copied during the call; the pointers kept in visto are not followed
        // afterwards, as the caller's buffers may be gone.
        kon.assign(a.kon, a.kon + a.M);
        amp.assign(a.amp, a.amp + a.M);
        fase.assign(a.G, a.G + a.M);
        // The fake fills one record for each sample asked for: heights 0, 0.1 and 0.2 at 0, 0.5
        // and 1 hour of the same day.
        for (int k = 0; k < a.maxreg; ++k) {
            a.HGTK[k] = 0.1 * k;
            a.DATE[k] = 693960 + 45000;
            a.TIME[k] = 0.5 * k;
        }
        *a.NRegExt = 0;
        return int32_t(PREVISAO_OK);
    });
    // The date is written with the day first, as this locale reads it.
    UserLocale brasil(true);
    Curva c;
    CalculaCurvaMare(1, true, false, false, 600, 4200, 1800, -22.9, QStringLiteral("15/03/2026"), c.elev, c.horas,
                     c.dias, nullptr);
    ASSERT_EQ(c.elev.size(), 3u);
    EXPECT_EQ(visto.AnoIniAlt, 2026);
    EXPECT_EQ(visto.mesIniAlt, 3);
    EXPECT_EQ(visto.diaIniAlt, 15);
    EXPECT_EQ(visto.AnoIniExt, 2026);
    EXPECT_EQ(visto.diaIniExt, 15);
    EXPECT_EQ(visto.adjt, 0);
    EXPECT_EQ(visto.maxreg, 3);
    EXPECT_DOUBLE_EQ(visto.lat, -22.9);
    EXPECT_DOUBLE_EQ(visto.DTALT, 30);
    EXPECT_DOUBLE_EQ(visto.DTEXT, 0);
    EXPECT_DOUBLE_EQ(visto.MinIniAlt, 10);
    // The engine works in minutes. The start is 600 / 60 = 10 and the end is three whole steps
    // later, 10 + 3 * 30 = 100, not the 70 minutes of the last sample.
    EXPECT_DOUBLE_EQ(visto.MinFimAlt, 100);
    EXPECT_DOUBLE_EQ(visto.minFimExt, 0);
    EXPECT_GT(visto.ntotal, 0);
    EXPECT_EQ(kon, (std::vector<int32_t>{42, 49}));
    EXPECT_EQ(amp, (std::vector<double>{0.8, 0.3}));
    EXPECT_EQ(fase, (std::vector<double>{120, 150}));
    EXPECT_DOUBLE_EQ(c.elev[2], 0.2);
    EXPECT_EQ(c.dias[1], 693960 + 45000);
    EXPECT_DOUBLE_EQ(c.horas[2], 1.0);

    // "Data e Hora": the days of the prediction as a date-time field.
    const QString f = scratch.path(QStringLiteral("datada.cds"));
    GravaCurvaMare(f, 3, 45000, c.elev, c.horas, c.dias, true, false, 1.5);
    // Writing the curve empties the arrays, so the values must be checked before this call.
    EXPECT_TRUE(c.elev.empty() && c.horas.empty());
    corvane::ClientDataSet cds;
    cds.loadFromFile(f);
    ASSERT_EQ(cds.fieldCount(), 2);
    EXPECT_EQ(cds.field(0).fieldName(), QStringLiteral("TEMPO_DT"));
    EXPECT_EQ(cds.field(0).dataType(), corvane::FieldType::DateTime);
    EXPECT_EQ(cds.field(1).fieldName(), QStringLiteral("ELEVACAO"));
    // The engine's day count is 693960 higher than the field's, so its day becomes 45000, plus one
    // hour as 1/24 of a day.
    EXPECT_DOUBLE_EQ(cds.dateTimeAt(2, 0), 45000 + 1.0 / 24);
    // The last argument of the writer, 1.5, is added to each height: 0.2 + 1.5 = 1.7.
    EXPECT_DOUBLE_EQ(cds.floatAt(2, 1), 1.7);
}

TEST_F(TideCurves, DatedCurveWarnsOfAConstantWithoutConstituent)
{
    constante(1000, 0.5, 10);
    open();
    // Starts at -1 so that an engine that was never called cannot pass for one called with no
    // constants.
    int constantes = -1;
    setPrevisaoMare([&](const PrevisaoArgs& a) {
        constantes = a.M;
        return int32_t(PREVISAO_OK);
    });
    UserLocale brasil(true);
    Curva c;
    CalculaCurvaMare(1, true, false, false, 0, 3600, 1800, 0, QStringLiteral("01/01/2026"), c.elev, c.horas, c.dias,
                     nullptr);
    // The constant is left out, yet the prediction still runs with an empty set.
    EXPECT_EQ(constantes, 0);
    ASSERT_EQ(boxes.texts.size(), 1);
    EXPECT_EQ(boxes.texts[0],
              QStringLiteral("A constante de maré de periodo 1000 será ignorada no cálculo da previsão."));
}

TEST_F(TideCurves, StormSurgeOfTheMesh)
{
    exec(
        "UPDATE MALHA SET MALAMPLITUDE = 0.5, MALPERIODO = 3600, MALFASE = 30, MALFATORAMPLIFICACAO = 2 "
        "WHERE MALID = 1;");
    open();
    module->SetTipoFase(1);
    const double w = 2 * kPi / 3600, phi = kPi / 6;
    // Every command of the window passes three zero lags: the component itself.
    TRealArray s(5, 1.0);
    // The component is added to what the array already holds, here 1. Sample i is at 100 + 900 * i
    // seconds, a quarter of the period apart.
    SomaMareMalha(1, s, 100, 900, false, false, 0, 0, 0);
    for (size_t i = 0; i < s.size(); ++i) {
        // With both reference lags equal there is no span between them to interpolate over; the
        // result must still be a finite number.
        ASSERT_TRUE(std::isfinite(s[i]));
        EXPECT_NEAR(s[i], 1 + 0.5 * std::cos(w * (100 + 900.0 * i) - phi), 1e-12) << i;
    }
    TRealArray seno(1, 0.0);
    SomaMareMalha(1, seno, 0, 1, false, true, 0, 0, 0);
    // At time 0 the sine form gives 0.5 * sin(30 degrees) = 0.25.
    EXPECT_NEAR(seno[0], 0.5 * std::sin(phi), 1e-12);
    // A node at either reference lag sees that lag's component.
    for (double no : {0.0, 300.0}) {
        TRealArray v(1, 0.0);
        SomaMareMalha(1, v, 50, 1, false, false, no, 0, 300);
        // The lag is doubled, matching the factor of 2 in the row above: lag 300 moves the time
        // from 50 to 650 s, and lag 0 leaves it at 50.
        EXPECT_NEAR(v[0], 0.5 * std::cos(w * (50 + no * 2) - phi), 1e-12) << no;
    }
    // No period, nothing added.
    exec("UPDATE MALHA SET MALPERIODO = NULL WHERE MALID = 1;");
    TRealArray nada(2, 3.0);
    SomaMareMalha(1, nada, 0, 1, false, false, 0, 0, 0);
    EXPECT_EQ(nada, TRealArray(2, 3.0));
}

TEST_F(TideCurves, CurveFileInHours)
{
    open();
    UserLocale brasil(true);
    TRealArray elev{0.25, -0.5}, horas{0, 0.5};
    const TIntArray dias{0, 0};
    const QString f = scratch.path(QStringLiteral("NIVEISDEMARE.TXT"));
    // The constant 0.1 is added to both heights, 0.25 becoming 0.35 and -0.5 becoming -0.4. The
    // file keeps decimal points under a comma locale, since the comma separates its columns.
    GravaCurvaMare(f, 1, 0, elev, horas, dias, false, true, 0.1);
    QFile file(f);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()),
              QStringLiteral("Tempo (h), Elevação (m)\n0.000000,0.350000\n0.500000,-0.400000\n"));
    EXPECT_TRUE(elev.empty());
}

TEST_F(TideCurves, InverseDistanceCurveAtANode)
{
    open();
    const std::vector<TCurvaEstacao> duas{{-10, 0, {1, 2}}, {10, 0, {3, 6}}};
    // Both stations are 10 from the node and weigh the same, so each sample is a plain mean: (1 +
    // 3) / 2 = 2 and (2 + 6) / 2 = 4.
    EXPECT_EQ(CurvaMareNoPonto(duas, 1, 2, 0, 0), (TRealArray{2, 4}));
    // A station on the node outweighs one far away.
    const std::vector<TCurvaEstacao> perto{{0, 0, {1}}, {1000, 0, {5}}};
    // The weight is 1 / (distance + 1) squared; the 1 and the 2 are the arguments passed below.
    // The added 1 keeps a station exactly on the node from dividing by zero, and the far one moves
    // the result by only about 0.000004.
    const double w1 = 1.0, w2 = 1 / std::pow(1001.0, 2);
    EXPECT_NEAR(CurvaMareNoPonto(perto, 1, 2, 0, 0)[0], (w1 + 5 * w2) / (w1 + w2), 1e-12);
}

TEST_F(TideCurves, CatalogueMatchingByTheHundredthOfASecond)
{
    exec("INSERT INTO NOMECONSTANTEMARE (NCMNUMERO, NCMNOME, NCMPERIODO, NCMTIPO) VALUES (900, 'T100', 100.009, '1');");
    open();
    // Hundredths are cut off, not rounded: 100.005 and 100.009 both give 100.00 and match. The
    // period 100.01 gives another hundredth and does not, although it is closer to 100.009.
    EXPECT_EQ(ConstituintePorPeriodo(100.005), QVariant(900));
    EXPECT_TRUE(ConstituintePorPeriodo(100.01).isNull());
    EXPECT_EQ(ConstituintePorPeriodo(44714.164313), QVariant(42));
}

TEST_F(TideCurves, ChecksOfAConstant)
{
    const QVariant nulo;
    const struct {
        QVariant periodo, amplitude, fase;
        const char* message;
    } cases[] = {
        {nulo, 1, 0, "O período da constante da maré é de preenchimento obrigatório."},
        {100, nulo, 0, "A amplitude da constante da maré é de preenchimento obrigatório."},
        {100, 1, nulo, "A fase da constante da maré é de preenchimento obrigatório."},
        {100, -1, 0, "A amplitude da constante da maré deve ser >= 0."},
        {-100, 1, 0, "O período da constante da maré deve ser >= 0."},
    };
    for (const auto& c : cases) {
        try {
            VerificaConstanteMare(c.periodo, c.amplitude, c.fase);
            ADD_FAILURE() << c.message;
        } catch (const std::exception& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromUtf8(c.message));
        }
    }
    // Zero is allowed for the amplitude and the phase.
    EXPECT_NO_THROW(VerificaConstanteMare(100, 0, 0));
}

TEST_F(TideCurves, PastedRowsTakeThePhaseUnitAndTheCataloguePeriod)
{
    open();
    UserLocale c(false);
    struct Case {
        const char* what;
        int tipoFase;
        QStringList primeira;
        bool sim;
        QStringList perguntas;
        QString fase1, fase2;
    };
    const QString aGraus = "As fases estão em radiano, e o projeto em graus. Pode converte-las para graus?";
    const QString aRad = "As fases estão em grau, e o projeto em radiano. Pode converte-las para radiano?";
    // In a degree project a phase of 3 raises the question and in a radian project 45 does, while
    // 3 in radians raises none. With Yes, 3 becomes 3 * 180 / pi = 171.887 and 45 becomes 45 * pi
    // / 180 = 0.785.
    const Case cases[] = {
        {"3.0 in degrees, Yes", 1, {"M2", "44714", "1", "3"}, true, {aGraus}, "171.887338539247", "57.2957795130823"},
        {"3.0 in degrees, No", 1, {"M2", "44714", "1", "3"}, false, {aGraus}, "3", "1"},
        {"45 in radians", 0, {"M2", "44714", "1", "45"}, true, {aRad}, "0.785398163397448", "0.0174532925199433"},
        {"3.0 in radians", 0, {"M2", "44714", "1", "3"}, true, {}, "3", "1"},
    };
    for (const Case& k : cases) {
        // One state serves all rows of a paste. The answer given for the first row also governs
        // the second, whose phase of 1 is converted or kept without another question.
        TColagemConstantes estado;
        QStringList perguntas;
        auto pergunta = [&](const QString& q) {
            perguntas << q;
            return k.sim;
        };
        QStringList r1 = k.primeira, r2{"S2", "43200", "1", "1"};
        PreparaLinhaConstante(r1, estado, k.tipoFase, pergunta);
        PreparaLinhaConstante(r2, estado, k.tipoFase, pergunta);
        EXPECT_EQ(perguntas, k.perguntas) << k.what;
        EXPECT_EQ(r1[3], k.fase1) << k.what;
        EXPECT_EQ(r2[3], k.fase2) << k.what;
    }
    TColagemConstantes estado{0, 2};
    QStringList semPeriodo{"M2", "", "1", "10"}, desconhecida{"XX9", "", "1", "10"};
    PreparaLinhaConstante(semPeriodo, estado, 1, [](const QString&) { return true; });
    PreparaLinhaConstante(desconhecida, estado, 1, [](const QString&) { return true; });
    // An empty period is filled from the catalogue by the constituent's name; a name not found
    // there gets the text (vazia) instead of a number.
    EXPECT_EQ(semPeriodo[1], QStringLiteral("44714.164313"));
    EXPECT_EQ(desconhecida[1], QStringLiteral("(vazia)"));
}

TEST_F(TideCurves, AreasOfInfluenceAsAResultTable)
{
    const QString f = scratch.path(QStringLiteral("result.cds"));
    GravaAreasInfluencia(f, {2.5, 4});
    corvane::ClientDataSet cds;
    cds.loadFromFile(f);
    ASSERT_EQ(cds.rowCount(), 2u);
    EXPECT_EQ(cds.field(0).fieldName(), QStringLiteral("NO"));
    // Nodes are numbered from 1 in the order of the vector, so the second row is node 2 with area
    // 4.
    EXPECT_EQ(cds.integerAt(1, 0), 2);
    EXPECT_DOUBLE_EQ(cds.floatAt(1, 1), 4);
}

} // namespace
