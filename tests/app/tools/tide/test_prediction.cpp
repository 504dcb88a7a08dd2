// The tide prediction without its window: the counts of the station record,
// the one-year rule, the checks with their fields, the marshalling of
// PREVISAO's arguments on a recording fake of the engine's ABI, the
// engine's code examined, and the real library's results in the store.
#include "PrevisaoFixture.h"

#include "ConstantesMare.h"
#include "DadosMare.h"
#include "PrevisaoMare.h"
#include "TMare.h"

#include <cmath>
#include <numbers>

using tidetest::Boxes;
using tidetest::TideBase;

namespace {

// What the fake engine saw at its last call, and what it answers.
struct Gravacao {
    // Tests read only plain values from this copy once the call is over. The constants go into the
    // vectors below, because the arrays handed to the engine belong to the caller and need not
    // outlive the call.
    PrevisaoArgs a{};
    std::vector<int32_t> kon;
    std::vector<double> amp, G;
    int chamadas = 0;
    // Set by a test before the call. Any value other than PREVISAO_OK makes the fake return it
    // without writing a single output.
    int32_t codigo = PREVISAO_OK;
    // Reported to the caller only when DTEXT is not zero, so a call without an extremes interval
    // gets 0 whatever stands here.
    int32_t extremos = 0;
};
// The engine is called through a plain function pointer that carries no state, so the record has
// to be a global. The fixture's SetUp puts it back to its defaults for each test.
Gravacao gravado;

// The same macro list yields the parameters here and their names in the body, so kon, M, maxreg
// and the rest are declared by the list and not by hand.
int32_t previsaoGravada(CORVANE_PARAMS(PREVISAO_PREVISAO_ARGS))
{
    // The names expand in the order of the list, and the braces fill the members in that same
    // order.
    gravado.a = PrevisaoArgs{CORVANE_ARG_NAMES(PREVISAO_PREVISAO_ARGS)};
    ++gravado.chamadas;
    gravado.kon.assign(kon, kon + M);
    gravado.amp.assign(amp, amp + M);
    gravado.G.assign(G, G + M);
    // The recording above comes before this return, so the arguments of a refused call can still
    // be looked at.
    if (gravado.codigo != PREVISAO_OK)
        return gravado.codigo;
    // Fills all the room the caller gave, so the heights and the extremes behind them both hold
    // known values. 44256 is the serial day of 1 March 2021, moved by kDia1899Mare to the engine's
    // count of days.
    for (int32_t k = 0; k < maxreg; ++k) {
        DATE[k] = kDia1899Mare + 44256;
        // A plain pattern in half-hour steps that never wraps at 24: record 95 holds 47.5 on the
        // same day.
        TIME[k] = 0.5 * k;
        HGTK[k] = 0.01 * k;
    }
    *NRegExt = DTEXT != 0 ? gravado.extremos : 0;
    return PREVISAO_OK;
}

// Replaces the prediction alone. The interval adjustment, AJUSTADT, stays the library's own, so
// adjusted intervals come out as in real use.
const corvane::PrevisaoBinding& motorGravado()
{
    // Static, because setPrevisaoMotor is given its address and the binding has to live as long as
    // it is installed.
    static const corvane::PrevisaoBinding b{&previsaoGravada, &::AJUSTADT};
    return b;
}

// The linked library for tests without a base.
struct MotorLigado {
    MotorLigado() { setPrevisaoMotor(&tidetest::linkedPrevisao()); }
    // Runs also when an ASSERT leaves the test early, so no test inherits the engine of the one
    // before.
    ~MotorLigado() { setPrevisaoMotor(nullptr); }
};

// A valid station with the extremes left empty. Both end days count in the length: 1 to 2 March is
// two days, or 2880 minutes.
TParametrosPrevisao dias(QDate inicio, QDate fim, double intervalo, bool ajusta = false)
{
    TParametrosPrevisao p;
    p.latitude = -23;
    p.longitude = -43;
    p.dataInicialAlt = inicio;
    p.dataFinalAlt = fim;
    p.intervaloAlt = intervalo;
    p.ajustaIntervalo = ajusta;
    return p;
}

} // namespace

TEST(TidePredictionCounts, HeightsAndMiddleDayOfTheRecord)
{
    MotorLigado motor;
    // With 45 minutes, 30 and 60 are equally near, so 30 is taken and 2880 / 30 gives 96. With 7
    // the nearest divisor is 6, giving 480; without the adjustment the count stays a fraction,
    // about 411.4.
    struct Caso {
        double intervalo;
        bool ajusta;
        double numObs;
    };
    // The adjustment takes the divisor of 60 nearest the interval; a tie goes to the lower.
    const Caso casos[] = {{30, false, 96}, {45, true, 96}, {7, true, 480}, {7, false, 2880.0 / 7}, {60, true, 48}};
    for (const Caso& c : casos) {
        const TParametrosPrevisao p = dias(QDate(2021, 3, 1), QDate(2021, 3, 2), c.intervalo, c.ajusta);
        // The result is an optional, so the test has to stop here on an empty one before the next
        // line reads its value.
        ASSERT_TRUE(NumObsAlturaMare(p)) << c.intervalo;
        EXPECT_DOUBLE_EQ(*NumObsAlturaMare(p), c.numObs) << c.intervalo << " adjusted " << c.ajusta;
    }
    const TParametrosPrevisao p = dias(QDate(2021, 3, 1), QDate(2021, 3, 2), 30);
    // The middle of two days that begin at 00:00 on 1 March is 00:00 on 2 March.
    EXPECT_DOUBLE_EQ(*DataMediaAlturaMare(p), SerialData(QDate(2021, 3, 2)));
    // An empty or zero interval leaves both empty.
    for (std::optional<double> vazio : {std::optional<double>(), std::optional<double>(0.0)}) {
        TParametrosPrevisao q = p;
        q.intervaloAlt = vazio;
        EXPECT_FALSE(NumObsAlturaMare(q));
        EXPECT_FALSE(DataMediaAlturaMare(q));
    }
}

TEST(TidePredictionCounts, TheStoreTakesTheEnginesCountNotTheRoundedOne)
{
    MotorLigado motor;
    // 2880 / 11 = 261.8: the record shows 262 while the engine writes 261.
    const TParametrosPrevisao p = dias(QDate(2021, 3, 1), QDate(2021, 3, 2), 11);
    // The two counts differ only when the interval does not divide the record. A store sized by
    // the rounded count would show one height the engine never wrote.
    EXPECT_EQ(ContagemArredondada(NumObsAlturaMare(p)), 262);
    EXPECT_EQ(NumAlturasMotor(p), 261);
    EXPECT_EQ(NumAlturasMotor(dias(QDate(2021, 3, 1), QDate(2021, 3, 2), 30)), 96);
    EXPECT_EQ(NumAlturasMotor(dias(QDate(2021, 3, 1), QDate(2021, 3, 2), 45, true)), 96);
    // An exact half goes to the even neighbour, so 2.5 falls to 2 while 3.5 rises to 4.
    EXPECT_EQ(ContagemArredondada(2.5), 2);
    EXPECT_EQ(ContagemArredondada(3.5), 4);
}

TEST(TidePredictionChecks, MoreThanOneYear)
{
    struct Caso {
        QDate inicio, fim;
        bool pergunta;
    };
    // Days are the plain difference of the two dates here, while a prediction's length counts both
    // end days. The limit is 365, or 366 when the range reaches into a leap year: from 1 January
    // 2023, 2 January 2024 passes and 3 January, at 367, asks.
    const Caso casos[] = {
        {QDate(2021, 1, 1), QDate(2022, 1, 2), true},  // 366 days, no leap year
        {QDate(2023, 1, 1), QDate(2024, 1, 2), false}, // 366 days, 2024 a leap year
        {QDate(2023, 1, 1), QDate(2024, 1, 3), true},  {QDate(2021, 1, 1), QDate(2021, 12, 31), false},
        {QDate(2020, 1, 1), QDate(2022, 1, 1), true}, // two average years
    };
    for (const Caso& c : casos)
        EXPECT_EQ(MaisDeUmAno(c.inicio, c.fim), c.pergunta)
            << c.inicio.toString().toStdString() << " - " << c.fim.toString().toStdString();
}

TEST(TidePredictionChecks, EachCheckFailsAloneWithItsTextAndField)
{
    using C = TCampoPrevisao;
    // Each case spoils a copy of these valid parameters in one respect.
    const TParametrosPrevisao bom = dias(QDate(2021, 3, 1), QDate(2021, 3, 2), 30);
    struct Caso {
        std::function<void(TParametrosPrevisao&)> muda;
        // The presence of constants is no part of the parameters, so it goes to the checks as a
        // second argument.
        bool temConstantes;
        QString texto;
        C campo;
        // True for a question the user may answer with yes, false for a plain refusal.
        bool pergunta;
    };
    // Fills the whole extremes period, which is empty in the valid parameters and passes the
    // checks that way. The start day is fixed, so an end day of 1 March makes the two equal.
    auto ext = [](TParametrosPrevisao& p, double intervalo, QDate fim) {
        p.dataInicialExt = QDate(2021, 3, 1);
        p.dataFinalExt = fim;
        p.intervaloExt = intervalo;
    };
    // Values lie just past the limits, such as 90.5 degrees or 61 minutes. The last case ends on 2
    // March 2022, 366 days after its start with no leap year between, so it meets the one-year
    // question.
    const Caso casos[] = {
        {[](auto& p) { p.latitude.reset(); }, true, "A latitude é de preenchimento obrigatório.", C::Latitude, false},
        {[](auto& p) { p.longitude.reset(); }, true, "A longitude é de preenchimento obrigatório.", C::Longitude,
         false},
        {[](auto& p) { p.latitude = 90.5; }, true, "A latitude deve estar entre -90 e 90.", C::Latitude, false},
        {[](auto& p) { p.longitude = -180.5; }, true, "A longitude deve estar entre -180 e 180.", C::Longitude, false},
        {[](auto&) {}, false, "Não foram incluidas as constantes de maré", C::NomeEstacao, false},
        {[](auto& p) { p.dataInicialAlt = QDate(); }, true,
         "A data inicial da altura de maré é de preenchimento obrigatório.", C::DataInicialAlt, false},
        {[](auto& p) { p.dataFinalAlt = QDate(); }, true,
         "A data final da altura de maré é de preenchimento obrigatório.", C::DataFinalAlt, false},
        {[](auto& p) { p.dataFinalAlt = p.dataInicialAlt; }, true,
         "A data inicial da altura de maré deve ser inferior da data final.", C::DataInicialAlt, false},
        {[](auto& p) { p.intervaloAlt.reset(); }, true, "O intervalo de tempo deve ser maior que 0.", C::IntervaloAlt,
         false},
        {[](auto& p) { p.intervaloAlt = -5; }, true, "O intervalo de tempo deve ser maior que 0.", C::IntervaloAlt,
         false},
        {[](auto& p) { p.intervaloAlt = 61; }, true,
         "Intervalo de tempo em minutos: Não é recomendável usar intervalos maiores que 60 minutos (1 hora).",
         C::IntervaloAlt, true},
        {[&](auto& p) { ext(p, 30, QDate(2021, 3, 1)); }, true,
         "A data inicial dos extremos de maré deve ser inferior da data final.", C::DataInicialExt, false},
        {[&](auto& p) { ext(p, 0, QDate(2021, 3, 2)); }, true, "O intervalo de tempo deve ser maior que 0.",
         C::IntervaloExt, false},
        {[&](auto& p) { ext(p, 90, QDate(2021, 3, 2)); }, true,
         "Intervalo de tempo em minutos: Não é recomendável usar intervalos maiores que 60 minutos (1 hora).",
         C::IntervaloExt, true},
        {[](auto& p) { p.dataFinalAlt = QDate(2022, 3, 2); }, true,
         "O intervalo de tempo da série temporal tem mais de 1 ano. Confirma?", C::DataInicialAlt, true},
    };
    // Gathers the failing checks in the order of the list. It keeps pointers to the entries, so
    // the list has to outlive the loop.
    auto falhas = [](const TParametrosPrevisao& p, bool temConstantes) {
        std::vector<const TVerificacaoPrevisao*> r;
        for (const TVerificacaoPrevisao& v : VerificacoesPrevisao())
            if (v.falha(p, temConstantes))
                r.push_back(&v);
        return r;
    };
    // Shows that the starting point is clean; otherwise a case could succeed on a failure it did
    // not cause.
    EXPECT_TRUE(falhas(bom, true).empty());
    for (const Caso& c : casos) {
        TParametrosPrevisao p = bom;
        c.muda(p);
        // The first failing check is the one the click meets.
        const auto r = falhas(p, c.temConstantes);
        ASSERT_FALSE(r.empty()) << c.texto.toStdString();
        EXPECT_EQ(r.front()->texto, c.texto);
        EXPECT_EQ(r.front()->campo, c.campo) << c.texto.toStdString();
        EXPECT_EQ(r.front()->pergunta, c.pergunta) << c.texto.toStdString();
    }
}

class TidePrediction : public TideBase {
protected:
    void SetUp() override
    {
        TideBase::SetUp();
        // The record is shared by the whole process, so a refusal code or a count of extremes set
        // by one test would otherwise reach the next.
        gravado = Gravacao{};
        estacao(1, "Porto");
        // Station 1 gets constituents 42 (M2) and 49 (S2), each with its amplitude and then its
        // phase.
        constante(1, 42, 0.8, 120);
        constante(1, 49, 0.3, 150);
    }
    // Takes the path of a real prediction: reads the constants of station 1 from the base, then
    // hands them with the parameters to the installed engine, which fills the store. A tipoFase of
    // 0 means phases in radians and 1 means degrees.
    int32_t prediz(const TParametrosPrevisao& p, TMare& mare, double nivelMedio = 0, int tipoFase = 1)
    {
        const TDadosMare conjunto;
        const TConstantesPrevisao k = LeConstantesPrevisao(1, nivelMedio, tipoFase, nullptr);
        descartadas = k.descartadas;
        return CalculaPrevisao(conjunto, p, k, mare);
    }
    // Names of the constants the last call to prediz left out.
    QStringList descartadas;
    Boxes boxes;
};

TEST_F(TidePrediction, ArgumentsReachTheEngineByName)
{
    open();
    setPrevisaoMotor(&motorGravado());
    TParametrosPrevisao p = dias(QDate(2021, 3, 1), QDate(2021, 3, 2), 30);
    // An extremes interval without extremes days computes no extremes.
    p.intervaloExt = 10;
    TMare mare;
    ASSERT_EQ(prediz(p, mare), PREVISAO_OK);
    const PrevisaoArgs& a = gravado.a;
    const TDadosMare conjunto;
    EXPECT_EQ(a.ntotal, conjunto.ntotal);
    EXPECT_EQ(a.ntidal, conjunto.ntidal);
    EXPECT_EQ(a.nsat, conjunto.nsat);
    EXPECT_EQ(a.ncar, conjunto.ncar);
    EXPECT_EQ(a.M, 2);
    EXPECT_EQ(std::vector<int32_t>({a.AnoIniAlt, a.mesIniAlt, a.diaIniAlt}), std::vector<int32_t>({2021, 3, 1}));
    // Without extremes days the date is passed as zeros, not as some default day.
    EXPECT_EQ(std::vector<int32_t>({a.AnoIniExt, a.mesIniExt, a.diaIniExt}), std::vector<int32_t>({0, 0, 0}));
    EXPECT_EQ(a.adjt, 0);
    // 2880 minutes at 30 make 96 records, with no room added for extremes.
    EXPECT_EQ(a.maxreg, 96);
    EXPECT_DOUBLE_EQ(a.lat, -23);
    EXPECT_DOUBLE_EQ(a.DTALT, 30);
    // The interval of 10 set above is not passed on, since a value other than zero would ask the
    // engine for extremes.
    EXPECT_DOUBLE_EQ(a.DTEXT, 0);
    EXPECT_DOUBLE_EQ(a.MinIniAlt, 0);
    EXPECT_DOUBLE_EQ(a.MinFimAlt, 2880);
    EXPECT_DOUBLE_EQ(a.minFimExt, 0);
    EXPECT_EQ(gravado.kon, (std::vector<int32_t>{42, 49}));
    EXPECT_EQ(gravado.amp, (std::vector<double>{0.8, 0.3}));
    EXPECT_EQ(gravado.G, (std::vector<double>{120, 150}));
    EXPECT_EQ(mare.AltMare(), 96);
    EXPECT_EQ(mare.ExtMare(), 0);

    // With extremes days: their first day and length in minutes.
    p.dataInicialExt = QDate(2021, 3, 2);
    p.dataFinalExt = QDate(2021, 3, 4);
    p.ajustaIntervalo = true;
    gravado.extremos = 5;
    ASSERT_EQ(prediz(p, mare), PREVISAO_OK);
    EXPECT_EQ(std::vector<int32_t>({gravado.a.AnoIniExt, gravado.a.mesIniExt, gravado.a.diaIniExt}),
              std::vector<int32_t>({2021, 3, 2}));
    EXPECT_EQ(gravado.a.adjt, 1);
    EXPECT_DOUBLE_EQ(gravado.a.DTEXT, 10);
    // 2 to 4 March counts both end days, so three days of 1440 minutes.
    EXPECT_DOUBLE_EQ(gravado.a.minFimExt, 3 * 1440);
    // The extremes get one record for each step of their own interval, 4320 / 10 = 432, on top of
    // the 96 heights.
    EXPECT_EQ(gravado.a.maxreg, 96 + 432);
    EXPECT_EQ(mare.AltMare(), 96);
    EXPECT_EQ(mare.ExtMare(), 5);
    // The store shrinks to what the engine reported, 96 + 5, and not to the 528 records of room.
    EXPECT_EQ(mare.Size(), 101);
}

TEST_F(TidePrediction, MeanLevelAndDroppedAndRadianConstants)
{
    // NQ3 (57) is never passed to the engine and has no substitute.
    constante(1, 57, 0.1, 10);
    // Only S2 gets a quarter turn in radians. M2 keeps its 120, which is now read as 120 radians.
    exec("UPDATE CONSTANTESDAPREVISAO SET CDAFASE = 1.5707963267948966 WHERE NCMNUMERO = 49;");
    open(0);
    setPrevisaoMotor(&motorGravado());
    TMare mare;
    ASSERT_EQ(prediz(dias(QDate(2021, 3, 1), QDate(2021, 3, 2), 30), mare, 0.8, 0), PREVISAO_OK);
    // The mean level goes in front as constituent 216, with its height as the amplitude and a
    // phase of 0.
    EXPECT_EQ(gravado.kon, (std::vector<int32_t>{216, 42, 49}));
    EXPECT_DOUBLE_EQ(gravado.amp[0], 0.8);
    EXPECT_DOUBLE_EQ(gravado.G[0], 0);
    EXPECT_NEAR(gravado.G[2], 90, 1e-12);
    // The conversion does not reduce the angle to one turn: 120 radians become about 6875.5
    // degrees.
    EXPECT_NEAR(gravado.G[1], 120 * 180 / std::numbers::pi, 1e-9);
    EXPECT_EQ(descartadas, QStringList{QStringLiteral("NQ3")});
    EXPECT_TRUE(boxes.texts.isEmpty()) << "no substitute: no question";
}

TEST_F(TidePrediction, AnEngineCodeLeavesTheStoreEmpty)
{
    open();
    setPrevisaoMotor(&motorGravado());
    TMare mare;
    // Gives the store a size beforehand, so that the zeros below prove the refusal emptied it.
    mare.setDim(10, 2);
    for (int32_t codigo : {PREVISAO_BAD_DATE, PREVISAO_CAPACITY, PREVISAO_UNKNOWN_CONSTITUENT}) {
        gravado.codigo = codigo;
        EXPECT_EQ(prediz(dias(QDate(2021, 3, 1), QDate(2021, 3, 2), 30), mare), codigo);
        EXPECT_EQ(mare.Size(), 0);
        EXPECT_EQ(mare.AltMare(), 0);
        EXPECT_EQ(mare.ExtMare(), 0);
    }
}

// The real library: the store holds what a direct call gives.
TEST_F(TidePrediction, ThroughTheRealLibrary)
{
    open();
    // 30 divides the 2880 minutes evenly and 11 does not, so the second round also checks where
    // the extremes begin after a count that was cut down.
    for (double intervalo : {30.0, 11.0}) {
        TParametrosPrevisao p = dias(QDate(2021, 3, 1), QDate(2021, 3, 2), intervalo);
        p.dataInicialExt = QDate(2021, 3, 1);
        p.dataFinalExt = QDate(2021, 3, 2);
        p.intervaloExt = 10;
        TMare mare;
        ASSERT_EQ(prediz(p, mare), PREVISAO_OK);
        // The small addend keeps a quotient that should be whole from dropping by one through
        // rounding. For 11 minutes, 261.8 still gives 261.
        const int32_t n = static_cast<int32_t>(std::floor(2880 / intervalo + 1e-9));
        ASSERT_EQ(mare.AltMare(), n);
        // Two semidiurnal constituents over two days: high and low waters.
        EXPECT_GE(mare.ExtMare(), 6);

        // The same prediction called directly, with room to spare.
        const TDadosMare c;
        const TConstantesPrevisao k = LeConstantesPrevisao(1, 0, 1, nullptr);
        // More than either round can need: at most 261 heights and 2880 / 10 = 288 extremes.
        std::vector<int32_t> dia(2000);
        std::vector<double> hora(2000), altura(2000), freq(static_cast<size_t>(c.ntotal));
        int32_t nExt = 0;
        // Holds only pointers to the vectors and to nExt, so these have to stay in place until the
        // call returns.
        TSaidaPrevisao s{2000, &nExt, dia.data(), freq.data(), altura.data(), hora.data()};
        // Shares the marshalling with the application but calls the library directly, so a
        // difference below would come from how the store is sized or filled.
        ASSERT_EQ(MontaArgsPrevisao(c, PeriodoDaEstacao(p), k, s).callWith(&::PREVISAO), PREVISAO_OK);
        ASSERT_EQ(nExt, mare.ExtMare());
        // Heights and extremes lie in the same arrays, heights from 0 to n - 1 and extremes from n
        // on, so one loop compares both.
        for (int32_t i = 0; i < n + nExt; ++i) {
            ASSERT_EQ(mare.VDate[i], dia[i]) << i;
            ASSERT_DOUBLE_EQ(mare.VTime[i], hora[i]) << i;
            ASSERT_DOUBLE_EQ(mare.VValue[i], altura[i]) << i;
        }
        // The extremes start right after the engine's heights: at 00:00 of day 1 or later.
        EXPECT_EQ(mare.VDate[n], kDia1899Mare + static_cast<int32_t>(SerialData(QDate(2021, 3, 1))));
        EXPECT_DOUBLE_EQ(mare.VTime[0], 0);
        // Times are in hours: 30 minutes give 0.5.
        EXPECT_DOUBLE_EQ(mare.VTime[1], intervalo / 60);
    }
}
