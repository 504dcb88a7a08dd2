// The analysis run on a template base with the recording fake engine: the
// checks in their order with the edit they focus, the series built on the
// period's grid (gaps, leading gaps, a spacing that does not fit the
// interval), the arguments as the engine receives them, and the results
// stored in the project's phase unit only when the engine succeeds.
#include "AnaliseMare.h"
#include "TideFixture.h"

#include <cmath>
#include <numbers>

using namespace tidetest;

namespace {

const QDate kDia(2021, 3, 5);
// Kept in UTC so that adding seconds meets no clock change: 288 steps of 5 minutes end exactly at
// 00:00 of the next day.
const QDateTime kInicio(kDia, QTime(0, 0), Qt::UTC);

class AnaliseMareRun : public TideBase {
protected:
    void SetUp() override
    {
        // The base must be set up first, since it saves the program's format before the lines
        // below change it; TearDown then restores it. The expected messages write their dates as
        // dd/mm/yyyy.
        TideBase::SetUp();
        FormatoPrograma().ShortDateFormat = QStringLiteral("dd/mm/yyyy");
        FormatoPrograma().DateSeparator = QLatin1Char('/');
    }
    // A day of 5-minute measurements analysed from 00:00 to 00:00 of the next day.
    int umDia(int anmid = 10)
    {
        novaAnalise(anmid, kDia, 0, kDia.addDays(1), 0);
        // 24 hours at 5 minutes are 288 steps, and both ends count, hence 289 rows, the last at
        // 00:00 on 6 March.
        medicoes(anmid, kInicio, 289, 5);
        return anmid;
    }
    // Gives the message of the first check that fails, or an empty string when all pass. The campo
    // argument is written only on failure, so a caller must set it beforehand.
    QString erro(int anmid, ErroAnaliseMare::Campo* campo = nullptr)
    {
        try {
            VerificaAnalise(LeParametrosAnalise(anmid));
        } catch (const ErroAnaliseMare& e) {
            if (campo)
                *campo = e.campo;
            return e.message();
        }
        return QString();
    }
};

TEST_F(AnaliseMareRun, ChecksComeInOrderAndFocusTheirEdit)
{
    using C = ErroAnaliseMare;
    // Each case changes a valid analysis just enough to fail one check, except the first, which
    // empties both coordinates to show that latitude is reported before longitude. C::Nenhum marks
    // the checks that name no edit to focus.
    const struct {
        const char* set;
        const char* message;
        C::Campo campo;
    } cases[] = {
        {"ANMLATITUDE=NULL, ANMLONGITUDE=NULL", "A latitude é de preenchimento obrigatório", C::Latitude},
        {"ANMLONGITUDE=NULL", "A longitude é de preenchimento obrigatório", C::Longitude},
        {"ANMLATITUDE=90.5", "A latitude deve estar entre -90 e 90 graus", C::Latitude},
        {"ANMLONGITUDE=-180.5", "A longitude deve estar entre -180 e 180 graus", C::Longitude},
        {"ANMDATAINICIAL='2021-03-04 00:00:00'",
         "A data inicial da análise deve ser superior ou igual a data mínima das medições. (05/03/2021)", C::Nenhum},
        {"ANMHORAINICIAL=0, ANMDATAINICIAL='2021-03-05 00:00:00', ANMDATAFINAL='2021-03-07 00:00:00'",
         "A data final da análise deve ser inferior ou igual a data máxima das medições. (06/03/2021)", C::Nenhum},
        {"ANMDATAFINAL='2021-03-06 00:00:00', ANMHORAFINAL=1",
         "Quando a data final for igual ao último dia de medição, a hora final da análise deve ser inferior ou "
         "igual a última hora das medições. (06/03/2021)",
         C::Nenhum},
        // A time typed in the date adds to its hour: 05/03 23:00 plus 2 h ends
        // on the last day, after the last measurement.
        {"ANMDATAFINAL='2021-03-05 23:00:00', ANMHORAFINAL=2",
         "Quando a data final for igual ao último dia de medição, a hora final da análise deve ser inferior ou "
         "igual a última hora das medições. (06/03/2021)",
         C::Nenhum},
        {"ANMDATAINICIAL='2021-03-05 00:30:00'",
         "O início da análise (05/03/2021 00:30) deve ser uma hora inteira: a análise toma o período em horas "
         "inteiras.",
         C::DataInicial},
        {"ANMDATAFINAL='2021-03-05 22:15:00', ANMHORAFINAL=1",
         "O fim da análise (05/03/2021 23:15) deve ser uma hora inteira: a análise toma o período em horas "
         "inteiras.",
         C::DataFinal},
        {"ANMMULTIPLICADOR=0.009", "O multiplicador deve ser maior que 0.01", C::Nenhum},
    };
    // The measurements run from 05/03 00:00 to 06/03 00:00, and the date limits in the expected
    // messages come from these two ends.
    umDia(10);
    for (const auto& c : cases) {
        // All the columns that the cases touch are put back first, so one case's change cannot set
        // off the check of the next.
        exec(
            "UPDATE ANALISEMARE SET ANMLATITUDE=-22.9, ANMLONGITUDE=-43.1, ANMDATAINICIAL='2021-03-05 00:00:00', "
            "ANMDATAFINAL='2021-03-06 00:00:00', ANMHORAINICIAL=0, ANMHORAFINAL=0, ANMMULTIPLICADOR=1");
        exec(QStringLiteral("UPDATE ANALISEMARE SET %1").arg(c.set));
        // Reset on each turn, or the edit named by the previous case would remain if no error
        // came.
        C::Campo campo = C::Nenhum;
        EXPECT_EQ(erro(10, &campo), QString::fromUtf8(c.message)) << c.set;
        EXPECT_EQ(campo, c.campo) << c.set;
    }
    // The limit itself is accepted: 0.01 passes where 0.009 was refused above.
    exec("UPDATE ANALISEMARE SET ANMMULTIPLICADOR=0.01");
    EXPECT_EQ(erro(10), "");

    // Analysis 11 has a valid period but no rows in MEDICOES_MARE, and the rows of analysis 10
    // must not count for it.
    novaAnalise(11, kDia, 0, kDia, 1);
    EXPECT_EQ(erro(11), "Não foram incluidas as medições de maré");
}

TEST_F(AnaliseMareRun, StartHourIsComparedWithTheFirstMeasurementOnlyOnItsDay)
{
    // The analysis starts at 02:00 on the day of the first measurement, which comes at 03:00, so
    // the hours are compared and the start is refused.
    novaAnalise(12, kDia, 2, kDia.addDays(2), 0);
    medicoes(12, kInicio.addSecs(3 * 3600), 600, 5); // from 05/03 03:00 to 07/03 04:55
    EXPECT_EQ(erro(12),
              "Quando a data inicial for igual a primeiro dia de medição, a hora inicial da análise deve "
              "ser superior ou igual a primeira hora das medições. (05/03/2021)");
    // The start becomes 06/03 at 02:00. The hour is still earlier than 03:00, but the day is no
    // longer that of the first measurement, so the check must pass.
    exec("UPDATE ANALISEMARE SET ANMDATAINICIAL='2021-03-06 00:00:00' WHERE ANMID=12");
    EXPECT_EQ(erro(12), "");
}

TEST_F(AnaliseMareRun, MissingSampleBecomesOneMarkerAndIsReported)
{
    umDia(10);
    // 01:00 is 60 minutes after the start, which is slot 60 / 5 = 12 of the series.
    exec("DELETE FROM MEDICOES_MARE WHERE ANMID=10 AND MDMDATA='2021-03-05 01:00:00'");
    resposta().konResult = {216, 42};
    resposta().amp = {1.0, 0.5};
    resposta().fase = {0, 30};
    const QString msg = ExecutaAnaliseMare(10, false);
    // The message counts the gaps, so one deleted row must give exactly 1.
    EXPECT_EQ(msg, "Analise concluída. A série importada possui 1 lacunas que foram automaticamente preenchidas");
    ASSERT_EQ(chamadas().size(), 1u);
    const auto& s = chamadas()[0].serie;
    // The length follows from the period and not from the 288 rows left, so the engine still
    // receives 289 values.
    ASSERT_EQ(s.size(), 289u);
    EXPECT_EQ(chamadas()[0].args.nvalores, 289);
    // Values from 9.0E34 up are taken as gap markers, and slot 12 must be the only one.
    for (size_t k = 0; k < s.size(); ++k)
        EXPECT_EQ(s[k] >= 9.0E34, k == 12) << k;
    EXPECT_DOUBLE_EQ(s[13], 1.0 + 0.001 * 13); // the measurement after the gap keeps its slot
}

TEST_F(AnaliseMareRun, LeadingGapsAreMarkersFromTheStartOfThePeriod)
{
    novaAnalise(10, kDia, 0, kDia.addDays(1), 0);
    // 285 rows from 00:20 reach 20 + 284 * 5 = 1440 minutes, the end of the period. The slots at
    // 00:00, 00:05, 00:10 and 00:15 stay empty.
    medicoes(10, kInicio.addSecs(20 * 60), 285, 5);
    exec("UPDATE ANALISEMARE SET ANMMULTIPLICADOR=0.01, ANMNIVELREFERENCIA=0.5 WHERE ANMID=10");
    // The check of the first hour needs a measurement at the start hour.
    exec("UPDATE ANALISEMARE SET ANMHORAINICIAL=0 WHERE ANMID=10");
    TAnaliseParametros p = LeParametrosAnalise(10);
    // Reading and building are called directly, so neither VerificaAnalise() nor the engine takes
    // part.
    const TSerieAnalise s = MontaSerieAnalise(LeMedicoesPeriodo(p), p);
    ASSERT_EQ(s.valores.size(), 289u);
    // The gaps before the first measurement are counted like those between two measurements.
    EXPECT_EQ(s.lacunas, 4);
    // The marker is compared exactly: the multiplier and the reference level must not be applied
    // to it.
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(s.valores[size_t(k)], kLacunaSerie);
    // The first measured level, 1.0, is multiplied by 0.01 and then lowered by the reference 0.5,
    // which gives -0.49 in slot 4.
    EXPECT_DOUBLE_EQ(s.valores[4], 1.0 * 0.01 - 0.5);
}

TEST_F(AnaliseMareRun, SpacingThatDoesNotFitTheIntervalIsRefused)
{
    // The parameters are filled by hand because MontaSerieAnalise() takes them and the
    // measurements as plain values; no row of the base is involved.
    TAnaliseParametros p;
    p.dataInicial = kInicio;
    p.dataFinal = kInicio.addDays(1);
    p.intervalo = 10;
    std::vector<TMedicaoMare> m;
    // Measurements at 0, 5, 10 and 15 minutes against an interval of 10: the one at 00:05 falls
    // halfway between two slots and is the first refused.
    for (int i = 0; i < 4; ++i)
        m.push_back({kInicio.addSecs(i * 300), 1.0});
    // An empty message means that the series is built. In the last case both measurements are
    // within 1 % of the slot at 00:10, so it is the occupied slot, not the distance, that refuses
    // the second.
    const struct {
        std::vector<TMedicaoMare> medicoes;
        const char* message;
    } cases[] = {
        {m, "A medição de 05/03/2021 00:05:00 não corresponde ao intervalo de 10 minutos da análise."},
        // 6 s off a 10-minute slot is exactly 1 %: accepted; 7 s is not.
        {{{kInicio.addSecs(606), 1.0}}, ""},
        {{{kInicio.addSecs(607), 1.0}},
         "A medição de 05/03/2021 00:10:07 não corresponde ao intervalo de 10 "
         "minutos da análise."},
        // Two measurements in one slot.
        {{{kInicio.addSecs(600), 1.0}, {kInicio.addSecs(603), 1.0}},
         "A medição de 05/03/2021 00:10:03 não corresponde ao intervalo de 10 minutos da análise."},
    };
    for (const auto& c : cases) {
        // Stays empty when nothing is thrown, which is what the accepted case expects.
        QString got;
        try {
            MontaSerieAnalise(c.medicoes, p);
        } catch (const ErroAnaliseMare& e) {
            got = e.message();
        }
        EXPECT_EQ(got, QString::fromUtf8(c.message));
    }
}

// Each bound reaches the engine as one day and one whole hour: the time
// typed in the date plus the hour of its box, carried into the next day.
TEST_F(AnaliseMareRun, TheTimeTypedInADateIsFoldedIntoTheEnginesHour)
{
    umDia(10);
    // The start is 01:00 plus 2 hours, so 03:00 on the 5th. The end is 22:00 plus 2 hours, so
    // 24:00, which has to become hour 0 of the 6th.
    exec(
        "UPDATE ANALISEMARE SET ANMDATAINICIAL='2021-03-05 01:00:00', ANMHORAINICIAL=2, "
        "ANMDATAFINAL='2021-03-05 22:00:00', ANMHORAFINAL=2");
    resposta().konResult = {216};
    resposta().amp = {0.2};
    resposta().fase = {0};
    ExecutaAnaliseMare(10, false);
    ASSERT_EQ(chamadas().size(), 1u);
    const ChamadaAnalise& c = chamadas()[0];
    // Hour, day, month and year are compared as one list, so a failure prints the whole bound and
    // shows whether the carry reached the day.
    EXPECT_EQ(std::vector<int>({c.args.horaIni, c.args.diaIni, c.args.mesIni, c.args.anoIni}),
              std::vector<int>({3, 5, 3, 2021}));
    EXPECT_EQ(std::vector<int>({c.args.horaFim, c.args.diaFim, c.args.mesFim, c.args.anoFim}),
              std::vector<int>({0, 6, 3, 2021}));
    // The series runs over the same bounds: 03:00 to 00:00 at 5 minutes.
    EXPECT_EQ(c.serie.size(), size_t(21 * 12 + 1));
}

TEST_F(AnaliseMareRun, ArgumentsWithoutInferencesAndWithTheAnalysisShallowWaterPair)
{
    umDia(10);
    // M4 (76) takes M2 (42) as its Rayleigh pair in this analysis.
    exec("INSERT INTO CONSTAGUARASA_ANALISEMARE (ANMID, CARCONSTITUINTE, CARPARRAYLEIGH) VALUES (10, 76, 42)");
    resposta().konResult = {216};
    resposta().amp = {0.2};
    resposta().fase = {0};
    ExecutaAnaliseMare(10, false);
    ASSERT_EQ(chamadas().size(), 1u);
    const ChamadaAnalise& c = chamadas()[0];
    EXPECT_EQ(c.args.ninf, 0);
    // With ninf at 0 the fake copies nothing, so the six inference arrays must all be empty.
    EXPECT_TRUE(c.konAnalisada.empty() && c.konInferida.empty() && c.freqAnalisada.empty() && c.freqInferida.empty() &&
                c.relAmplitude.empty() && c.difFase.empty());
    // The expected sizes are counted in the same base the analysis reads, so they follow the
    // template if its tables grow.
    EXPECT_EQ(c.args.mtot, valor("SELECT COUNT(*) FROM NOMECONSTANTEMARE WHERE NCMTIPO<>'0'").toInt());
    EXPECT_EQ(c.args.ntidal, valor("SELECT COUNT(*) FROM NOMECONSTANTEMARE WHERE NCMTIPO<>'0' AND NCMDODSON1 "
                                   "IS NOT NULL")
                                 .toInt());
    EXPECT_EQ(c.args.ncar, valor("SELECT COUNT(*) FROM CONSTITUINTES_AGUAS_RASAS").toInt());
    // The left join yields one row for a constituent without satellites, so nsat counts that row
    // too and not only the satellites found.
    EXPECT_EQ(c.args.nsat, valor("SELECT COUNT(*) FROM NOMECONSTANTEMARE N LEFT JOIN INF_SATELITE S ON "
                                 "N.NCMNUMERO=S.NCMNUMERO WHERE N.NCMTIPO<>'0' AND N.NCMDODSON1 IS NOT NULL")
                               .toInt());
    EXPECT_EQ(std::vector<int>({c.args.horaIni, c.args.diaIni, c.args.mesIni, c.args.anoIni}),
              std::vector<int>({0, 5, 3, 2021}));
    EXPECT_EQ(std::vector<int>({c.args.horaFim, c.args.diaFim, c.args.mesFim, c.args.anoFim}),
              std::vector<int>({0, 6, 3, 2021}));
    EXPECT_DOUBLE_EQ(c.args.intervalo, 5);
    EXPECT_DOUBLE_EQ(c.args.lat, -22.9);
    EXPECT_DOUBLE_EQ(c.args.lon, -43.1);
    // kontab and parRayleigh run in parallel: entry k of the second is the pair of constituent k
    // of the first. The row inserted above must change only the pair of 76, while 42 keeps 216,
    // which no row written here sets.
    for (size_t k = 0; k < c.kontab.size(); ++k) {
        if (c.kontab[k] == 76) {
            EXPECT_EQ(c.parRayleigh[k], 42);
        } else if (c.kontab[k] == 42) {
            EXPECT_EQ(c.parRayleigh[k], 216);
        }
    }
}

TEST_F(AnaliseMareRun, RadiansReachTheEngineAsDegreesAndComeBackAsRadians)
{
    umDia(10);
    // The phase difference is stored in radians, as pi / 2, with 17 digits so that the number read
    // back is the same double.
    exec(QStringLiteral("INSERT INTO INFEREANALISEMARE (ANMID, IAMCONSTANALISADA, IAMCONSTINFERIDA, IAMRELAMPLITUDE, "
                        "IAMDIFFASE) VALUES (10, 49, 51, 0.27, %1)")
             .arg(std::numbers::pi / 2, 0, 'g', 17));
    // The fake answers in degrees, as the engine does; only the stored values are in the project's
    // unit.
    resposta().konResult = {216, 42, 49};
    resposta().amp = {0.8, 0.5, 0.2};
    resposta().fase = {180, 90, 270};
    ExecutaAnaliseMare(10, true);
    const ChamadaAnalise& c = chamadas().at(0);
    ASSERT_EQ(c.args.ninf, 1);
    EXPECT_EQ(c.konAnalisada, std::vector<int32_t>{49});
    EXPECT_EQ(c.konInferida, std::vector<int32_t>{51});
    // pi / 2 radians must arrive as 90 degrees.
    EXPECT_NEAR(c.difFase[0], 90, 1e-12);
    // Frequencies are expected in cycles per hour: a speed of about 30 degrees per hour divided by
    // 360 gives about 0.0833.
    EXPECT_NEAR(c.freqAnalisada[0], 29.999999988 / 360, 1e-15);
    EXPECT_NEAR(c.freqInferida[0], 30.082137264 / 360, 1e-15);
    EXPECT_DOUBLE_EQ(c.relAmplitude[0], 0.27);
    // On the way back the 90 degrees answered for 42 become pi / 2, and the 270 for 49 become 3 pi
    // / 2.
    EXPECT_NEAR(valor("SELECT RAMFASE FROM RESULANALISEMARE WHERE ANMID=10 AND RAMCONSTANTE=42").toDouble(),
                std::numbers::pi / 2, 1e-12);
    EXPECT_NEAR(valor("SELECT RAMFASE FROM RESULANALISEMARE WHERE ANMID=10 AND RAMCONSTANTE=49").toDouble(),
                3 * std::numbers::pi / 2, 1e-12);
    // Z0 at 180 degrees is a mean level below the reference, never a stored constituent.
    EXPECT_NEAR(valor("SELECT ANMNIVELMEDIO FROM ANALISEMARE WHERE ANMID=10").toDouble(), -0.8, 1e-12);
    // Three results were answered and two rows are stored, as 216 goes to ANMNIVELMEDIO instead.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM RESULANALISEMARE WHERE ANMID=10"), "2");
}

TEST_F(AnaliseMareRun, EngineCodeKeepsThePreviousResults)
{
    umDia(10);
    resposta().konResult = {216, 42};
    resposta().amp = {0.3, 0.5};
    resposta().fase = {0, 45};
    // This first run succeeds and leaves the results that the two failures below must not disturb.
    ExecutaAnaliseMare(10, false);
    // Only the code changes. The fake returns it before writing any result, and the message is
    // expected to carry it as 6.
    resposta().codigo = ANALISE_RANK_FAILURE;
    try {
        ExecutaAnaliseMare(10, false);
        // Reached only if the run did not throw, which would mean that the engine's code was
        // ignored.
        FAIL();
    } catch (const corvane::ComponentError& e) {
        EXPECT_EQ(e.message(), "A análise de maré não pôde ser concluída (código 6).");
    }
    EXPECT_EQ(valor("SELECT RAMAMPLITUDE FROM RESULANALISEMARE WHERE ANMID=10 AND RAMCONSTANTE=42"), "0.5");
    EXPECT_NEAR(valor("SELECT ANMNIVELMEDIO FROM ANALISEMARE WHERE ANMID=10").toDouble(), 0.3, 1e-12);

    // A result that cannot be stored leaves the previous ones whole.
    module_->bdKqzADO.ExecuteNative(
        "CREATE TRIGGER recusa BEFORE INSERT ON RESULANALISEMARE WHEN "
        "NEW.RAMCONSTANTE=49 BEGIN SELECT RAISE(ABORT, 'recusada'); END");
    // The trigger refuses only 49, the last result, so the failure can come after the new values
    // for 42 were already written. The old row and the old mean level must still return.
    resposta() = {ANALISE_OK, {216, 42, 49}, {0.9, 0.7, 0.1}, {0, 10, 20}};
    EXPECT_THROW(ExecutaAnaliseMare(10, false), std::exception);
    // The list shows number and amplitude of each stored row: 42 must have its first amplitude
    // 0.5, not 0.7, and no other row may be present.
    EXPECT_EQ(valor("SELECT GROUP_CONCAT(RAMCONSTANTE||':'||RAMAMPLITUDE) FROM RESULANALISEMARE WHERE ANMID=10"),
              "42:0.5");
    // The mean level belongs to the same unit of work as the rows, so it must still be 0.3 and not
    // 0.9.
    EXPECT_NEAR(valor("SELECT ANMNIVELMEDIO FROM ANALISEMARE WHERE ANMID=10").toDouble(), 0.3, 1e-12);
}

} // namespace
