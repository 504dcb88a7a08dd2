// The predicted series store and its grid sources, the registration of a
// station among the analysis stations, the duplicate count of a constant
// and the phase unit of pasted constants.
#include "PrevisaoFixture.h"

#include "EstacoesPrevisao.h"
#include "TMare.h"
#include "TUserDataSource.h"

using tidetest::Boxes;
using tidetest::TideBase;
using tidetest::UserLocale;

namespace {

// 96 heights and 7 extremes; entry k holds height k.
TMare serie()
{
    TMare m;
    // The 7 extremes follow the 96 heights in the same vectors, so heights take indexes 0 to 95
    // and extremes 96 to 102, 103 entries in all.
    m.setDim(96, 7);
    for (int32_t k = 0; k < m.Size(); ++k) {
        m.VDate[k] = kDia1899Mare + 1;
        m.VTime[k] = 6;
        m.VValue[k] = k;
    }
    return m;
}

} // namespace

TEST(TideSeriesStore, ResizeKeepsTheEntriesAndAFailureEmptiesIt)
{
    TMare m;
    m.setDim(2, 1);
    m.VValue = {1, 2, 3};
    m.setDim(3, 2);
    EXPECT_EQ(m.Size(), 5);
    // Entries are kept by position, not by kind: the 3 stored as the only extreme under (2, 1) is
    // read as the third height under (3, 2), and the two added entries are zero.
    EXPECT_EQ(m.VValue, (std::vector<double>{1, 2, 3, 0, 0}));
    m.setDim(1, 0);
    EXPECT_EQ(m.VValue, (std::vector<double>{1}));
    // A negative count, and two counts whose sum, 4294967294, does not fit in an int32_t.
    for (auto [alt, ext] : {std::pair{-1, 3}, std::pair{INT32_MAX, INT32_MAX}}) {
        // Refilled on each pass, so the second bad size also starts from a store with 8 entries
        // and not from the one already emptied.
        m.setDim(4, 4);
        m.setDim(alt, ext);
        EXPECT_EQ(m.Size(), 0);
        EXPECT_EQ(m.AltMare(), 0);
        EXPECT_EQ(m.ExtMare(), 0);
    }
}

TEST(TideSeriesStore, SourcesMapRowsToTheirEntries)
{
    TMare m = serie();
    TMare* dado = &m;
    // The sources receive the address of the pointer, not of the store, so one assignment to dado
    // redirects both of them.
    TUserDataSource alturas(&dado), extremos(&dado);
    // Show type 1 selects the extremes; the other source keeps the default, the heights.
    extremos.setShowType(1);
    // A new source is stale.
    EXPECT_EQ(alturas.GetRecordCount(), 0);
    alturas.setDataMustChange(false);
    extremos.setDataMustChange(false);
    EXPECT_EQ(alturas.GetRecordCount(), 96);
    EXPECT_EQ(extremos.GetRecordCount(), 7);
    EXPECT_EQ(extremos.rowCount(), 7);
    // A row of the extremes is offset by the number of heights: row 0 is entry 96 + 0, row 6 is
    // entry 102. As entry k holds k, the values below prove the offset.
    EXPECT_EQ(extremos.Entrada(0), 96);
    EXPECT_DOUBLE_EQ(extremos.ValorSerie(0), 96);
    EXPECT_DOUBLE_EQ(extremos.ValorSerie(6), 102);
    EXPECT_DOUBLE_EQ(alturas.ValorSerie(95), 95);
    // Day 693961 at 06:00 is 31 December 1899 06:00.
    EXPECT_DOUBLE_EQ(alturas.TempoSerie(0), 1.25);
    // Column 0 is the time, as a day number with the hour as a fraction (1 + 6/24), and column 1
    // is the value.
    EXPECT_DOUBLE_EQ(alturas.GetValue(0, 0).toDouble(), 1.25);
    {
        UserLocale brasil(true);
        EXPECT_EQ(alturas.GetDisplayText(0, 0), QStringLiteral("31/12/1899 06:00:00"));
        // A value above a thousand shows the grouping point as well as the decimal comma and the
        // eight decimals.
        m.VValue[3] = 1234.5;
        EXPECT_EQ(alturas.GetDisplayText(3, 1), QStringLiteral("1.234,50000000"));
        EXPECT_EQ(alturas.data(alturas.index(3, 1)).toString(), QStringLiteral("1.234,50000000"));
    }
    alturas.setDataMustChange(true);
    EXPECT_EQ(alturas.GetRecordCount(), 0);
    // The source follows the window's variable: another store, or none.
    TMare outra;
    outra.setDim(3, 0);
    dado = &outra;
    alturas.setDataMustChange(false);
    EXPECT_EQ(alturas.GetRecordCount(), 3);
    // Its stale flag has been off since the start of the test, so the zero comes from the second
    // store having no extremes.
    EXPECT_EQ(extremos.GetRecordCount(), 0);
    dado = nullptr;
    EXPECT_EQ(alturas.GetRecordCount(), 0);
}

class TideStations : public TideBase {
protected:
    TEstacaoRegistro registro(const char* nome, double lat, double lon)
    {
        return {1, QString::fromUtf8(nome), lat, lon};
    }
    Boxes boxes;
};

TEST_F(TideStations, RegistrationInTheAnalysisTable)
{
    open();
    // Records each question and takes one queued answer for it. With the queue empty it says yes,
    // so the calls below that set no answers accept whatever is asked.
    auto pergunta = [this](const QString& t) {
        boxes.texts << t;
        if (boxes.answers.empty())
            return true;
        const int a = boxes.answers.front();
        boxes.answers.erase(boxes.answers.begin());
        return a == mrYes;
    };
    // No at the first question: nothing.
    boxes.answers = {mrNo};
    RegistraEstacaoAnalise(registro("Porto", -23, -43), pergunta);
    EXPECT_TRUE(rows(QStringLiteral("SELECT ANMID FROM ANALISEMARE")).isEmpty());
    // Yes: a new analysis station with a new id.
    RegistraEstacaoAnalise(registro("Porto", -23, -43), pergunta);
    const QStringList primeira =
        rows(QStringLiteral("SELECT ANMNOMEESTACAO, ANMLATITUDE, ANMLONGITUDE, ESTID FROM ANALISEMARE"));
    EXPECT_EQ(primeira, QStringList{QStringLiteral("Porto -23 -43 1")});
    EXPECT_GT(rows(QStringLiteral("SELECT ANMID FROM ANALISEMARE")).value(0).toLongLong(), 0);
    // The same name nearby: nothing more asked.
    boxes.texts.clear();
    RegistraEstacaoAnalise(registro("Porto", -23.0005, -43), pergunta);
    EXPECT_EQ(boxes.texts.size(), 1);
    // Another name within 0.001 degrees: Yes keeps the analysis station.
    boxes.texts.clear();
    // The first answer is for the registration itself, the second for the question about the
    // station already there.
    boxes.answers = {mrYes, mrYes};
    RegistraEstacaoAnalise(registro("Cais", -23.0008, -43.0009), pergunta);
    // An assertion that stops the test, because the next line indexes the second text.
    ASSERT_EQ(boxes.texts.size(), 2);
    EXPECT_TRUE(boxes.texts[1].contains(QStringLiteral("com o nome 'Porto'")));
    EXPECT_EQ(rows(QStringLiteral("SELECT ANMNOMEESTACAO FROM ANALISEMARE")), QStringList{QStringLiteral("Porto")});
    // No renames and moves it.
    boxes.answers = {mrYes, mrNo};
    RegistraEstacaoAnalise(registro("Cais", -23.0008, -43.0009), pergunta);
    EXPECT_EQ(rows(QStringLiteral("SELECT ANMNOMEESTACAO, ANMLATITUDE, ANMLONGITUDE FROM ANALISEMARE")),
              QStringList{QStringLiteral("Cais -23.0008 -43.0009")});
    // Farther away: a second analysis station.
    RegistraEstacaoAnalise(registro("Longe", -24, -43), pergunta);
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM ANALISEMARE")), QStringList{QStringLiteral("2")});
    // A quote in a name is a value, not SQL.
    RegistraEstacaoAnalise(registro("D'Ávila", -10, -30), pergunta);
    EXPECT_EQ(rows(QStringLiteral("SELECT ANMNOMEESTACAO FROM ANALISEMARE WHERE ANMLATITUDE = -10")),
              QStringList{QStringLiteral("D'Ávila")});
}

TEST_F(TideStations, DuplicateConstantCount)
{
    estacao(1, "Porto");
    estacao(2, "Cais");
    constante(1, 42, 0.5, 10);
    open();
    // Both the station and the constant must match: the next two calls change one of them at a
    // time and find nothing.
    EXPECT_EQ(ContaConstanteDaEstacao(1, 42), 1);
    EXPECT_EQ(ContaConstanteDaEstacao(2, 42), 0);
    EXPECT_EQ(ContaConstanteDaEstacao(1, 49), 0);
}

TEST(TideConstantFields, FrequencyAndPeriodFromTheConstituent)
{
    // M2: 28.9841042 degrees per hour, 12.42 hours.
    const TCamposConstante m2 = CamposCalculadosConstante(28.9841042);
    // Degrees per hour become cycles per hour, 28.9841042 / 360, while the period is in seconds:
    // 360 / 28.9841042 * 3600.
    EXPECT_NEAR(m2.frequencia, 0.0805114, 1e-7);
    EXPECT_NEAR(m2.periodo, 44714.16, 0.01);
    // A speed of zero has no finite period; both fields are zero instead of the result of a
    // division by zero.
    const TCamposConstante zero = CamposCalculadosConstante(0);
    EXPECT_EQ(zero.frequencia, 0);
    EXPECT_EQ(zero.periodo, 0);
}

TEST(TidePastedPhases, TheQuestionAndTheConversion)
{
    UserLocale c(false);
    struct Caso {
        int tipoFase;
        std::vector<double> fases;
        int perguntaNaLinha; // 0-based; -1 never
        bool sim;
        std::vector<double> esperadas;
    };
    // Degrees in a radian. A yes divides by it when tipoFase is 0 (the project in radians) and
    // multiplies by it when it is 1 (in degrees): 120 becomes about 2.0944, and 0.5 about 28.648.
    const double r = 57.29577951308232;
    const Caso casos[] = {
        {0, {120, 200, 35}, 0, true, {120 / r, 200 / r, 35 / r}},
        {0, {120, 200, 35}, 0, false, {120, 200, 35}},
        // TotalFase 1.2, then 2.0 (not above 2), then 2.5: asked at the third.
        {1, {1.2, 0.8, 0.5}, 2, true, {1.2, 0.8, 0.5 * r}},
        // Phases in the project's own unit are never questioned.
        {1, {120, 200, 35}, -1, true, {120, 200, 35}},
        {0, {1.2, 0.8, 0.5}, -1, true, {1.2, 0.8, 0.5}},
    };
    for (const Caso& caso : casos) {
        // One state serves all the lines of a paste: it carries the running total and the answer
        // from line to line. A yes converts the line that raised the question and those after it;
        // earlier lines stay as they were, as 1.2 and 0.8 do in the third case.
        TColagemFases estado;
        int perguntada = -1;
        for (size_t i = 0; i < caso.fases.size(); ++i) {
            // The phase is the fourth field, and it is rewritten in place as text.
            QStringList linha{QStringLiteral("M2"), QString(), QStringLiteral("1"), FloatToStr(caso.fases[i])};
            PreparaFaseColada(linha, estado, static_cast<int>(i), caso.tipoFase, [&](const QString& t) {
                EXPECT_EQ(perguntada, -1) << "asked twice";
                perguntada = static_cast<int>(i);
                EXPECT_TRUE(t.startsWith(caso.tipoFase == 0 ? QStringLiteral("As fases estão em grau")
                                                            : QStringLiteral("As fases estão em radiano")));
                return caso.sim;
            });
            EXPECT_NEAR(StrToFloat(linha[3]), caso.esperadas[i], 1e-9) << i;
        }
        EXPECT_EQ(perguntada, caso.perguntaNaLinha);
    }
    TColagemFases estado;
    QStringList ruim{QStringLiteral("M2"), QString(), QStringLiteral("1"), QStringLiteral("abc")};
    // A phase that is not a number throws, even with a callback that would accept the conversion.
    EXPECT_THROW(PreparaFaseColada(ruim, estado, 0, 1, [](const QString&) { return true; }), std::exception);
}
