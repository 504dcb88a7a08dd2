// The import of measured levels (both line forms, skipped lines, the failing
// line named with nothing stored, kept measurements numbered after the
// stored ones) and the copy of an analysis's results to a new prediction
// station (the two questions, No writing nothing, a failing constant named).
#include "CopiaConstantesPrevisao.h"
#include "DatabaseError.h"
#include "ImportaMedicoesMare.h"
#include "TADOQueryZv.h"
#include "TideFixture.h"

#include <sqlite3.h>

using namespace tidetest;

namespace {

// Fixture with analysis 10 already stored. Its helpers turn table contents and error messages into
// plain strings, so a whole state is compared in one expectation.
class ImportaMedicoes : public TideBase {
protected:
    void SetUp() override
    {
        TideBase::SetUp();
        // The settings are shared by the whole program and one test changes the date order, so
        // each test sets them afresh.
        FormatSettings().DecimalSeparator = QLatin1Char('.');
        FormatSettings().DateSeparator = QLatin1Char('/');
        FormatSettings().TimeSeparator = QLatin1Char(':');
        FormatSettings().ShortDateFormat = QStringLiteral("dd/mm/yyyy");
        novaAnalise(10, QDate(2021, 3, 5), 0, QDate(2021, 3, 6), 0);
    }
    QString medicoes()
    {
        return linhas(
            "SELECT MDMPOSICAO||' '||MDMDATA||' '||MDMNIVEL FROM MEDICOES_MARE WHERE "
            "ANMID=10 ORDER BY MDMPOSICAO");
    }
    // Joins the first column of each row with " | ". Queries needing several columns concatenate
    // them in SQL; no rows give an empty string.
    QString linhas(const char* sql)
    {
        TADOQueryZv q(&module_->bdKqzADO, QString::fromUtf8(sql));
        q.Open();
        QStringList l;
        for (; !q.Eof(); q.Next())
            l << q.Fields(0).AsString();
        return l.join(" | ");
    }
    // Returns the import's error message, or an empty string when it went through. Other exception
    // types are not caught and fail the test.
    QString falha(const QStringList& l, bool remove)
    {
        try {
            ImportaMedicoesMare(10, l, remove);
        } catch (const corvane::ComponentError& e) {
            return e.message();
        }
        return QString();
    }
};

TEST_F(ImportaMedicoes, BothLineFormsGiveTheSameMeasurement)
{
    // The hour may be decimal in a field of its own, 13.5, or a clock time, 13:30. In the form
    // with slashes the order of day and month follows ShortDateFormat, as the last case shows.
    const struct {
        const char* linha;
        const char* ordemData;
    } cases[] = {
        {"05 03 2021 13.5 1.25", "dd/mm/yyyy"},
        {"05/03/2021 13:30 1.25", "dd/mm/yyyy"},
        {"5,3,2021,13.5,1.25", "dd/mm/yyyy"},
        {"03/05/2021 13:30 1.25", "mm/dd/yyyy"},
    };
    for (const auto& c : cases) {
        FormatSettings().ShortDateFormat = QString::fromLatin1(c.ordemData);
        const auto m = LeLinhaMedicaoMare(QString::fromLatin1(c.linha));
        ASSERT_TRUE(m) << c.linha;
        EXPECT_EQ(m->data, QDateTime(QDate(2021, 3, 5), QTime(13, 30), Qt::UTC)) << c.linha;
        EXPECT_DOUBLE_EQ(m->nivel, 1.25) << c.linha;
    }
    // Each line has one reason to be refused: too few fields, a day or hour out of range, text for
    // numbers, an hour far too large in either direction, a level that overflows a double, or a
    // year of 0 or below.
    for (const char* ruim :
         {"7", "32 03 2021 1 1", "05/03/2021 25:00 1", "05/03/2021 13:30", "a b c d e", "5,3,2021,1e300,1.2",
          "5,3,2021,-1e300,1.2", "5,3,2021,13.5,1e400", "01/01/-0001 13:30 1", "01 01 -1 13.5 1", "01 01 0 13.5 1"})
        EXPECT_FALSE(LeLinhaMedicaoMare(QString::fromLatin1(ruim))) << ruim;
}

TEST_F(ImportaMedicoes, PositionsAreLineNumbersAndCommentsAreSkipped)
{
    ImportaMedicoesMare(10, {"# estação", "05 03 2021 0 1.5", "", "05 03 2021 0.5 1.75"}, false);
    // The heading and the blank line use up positions 1 and 3, so a position always leads back to
    // the line of the file. Hour 0.5 becomes 00:30.
    EXPECT_EQ(medicoes(), "2 2021-03-05 00:00:00 1.5 | 4 2021-03-05 00:30:00 1.75");
}

TEST_F(ImportaMedicoes, FailingLineIsNamedAndNothingChanges)
{
    ImportaMedicoesMare(10, {"05 03 2021 0 1.5", "05 03 2021 1 1.6"}, false);
    const QString antes = medicoes();
    QStringList arquivo;
    // Six good lines precede the bad one, so the test would notice if rows read before the error
    // were kept.
    for (int i = 0; i < 6; ++i)
        arquivo << QStringLiteral("06 03 2021 %1 2.0").arg(i);
    arquivo << "7";
    // With removal asked for, the earlier measurements must survive too: a failed import may not
    // have deleted them.
    for (bool remove : {false, true}) {
        EXPECT_EQ(falha(arquivo, remove), "Arquivo com formato incorreto. Erro encontrado na linha 7.");
        EXPECT_EQ(medicoes(), antes);
    }
}

TEST_F(ImportaMedicoes, ABaseAnotherInstanceHoldsIsNamedAfterTheWaitAndNothingChanges)
{
    ImportaMedicoesMare(10, {"05 03 2021 0 1.5"}, false);
    const QString antes = medicoes();
    // Another program's connection holds the write lock; ours waits a short
    // bounded time here (the program's own wait is longer).
    sqlite3* outra = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file_.toUtf8().constData(), &outra, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once, without changing anything. Other connections
    // can still read, which lets medicoes run while the lock is held.
    ASSERT_EQ(sqlite3_exec(outra, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    // 200 ms keeps the two refused imports short. The limit belongs to this connection alone.
    sqlite3_busy_timeout(module_->bdKqzADO.handle(), 200);
    for (bool remove : {false, true}) {
        EXPECT_EQ(falha({"06 03 2021 0 2.0", "06 03 2021 1 2.1"}, remove), corvane::busyDatabaseMessage(file_))
            << remove;
        EXPECT_EQ(medicoes(), antes);
    }
    // Once the other instance lets go, the same import goes through.
    ASSERT_EQ(sqlite3_exec(outra, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(outra);
    // An empty message means success. Running it on the same connection also shows that the
    // refused attempts left nothing that blocks a later write.
    EXPECT_EQ(falha({"06 03 2021 0 2.0"}, false), QString());
    EXPECT_EQ(medicoes(), antes + " | 2 2021-03-06 00:00:00 2.0");
}

TEST_F(ImportaMedicoes, KeptMeasurementsAreFollowedByTheImportedOnes)
{
    ImportaMedicoesMare(10, {"05 03 2021 0 1.5", "05 03 2021 1 1.6", "05 03 2021 2 1.7"}, false);
    // Three measurements are stored, so the two new lines take positions 4 and 5 and not 1 and 2.
    ImportaMedicoesMare(10, {"06 03 2021 0 2.5", "06 03 2021 1 2.6"}, false);
    EXPECT_EQ(medicoes(),
              "1 2021-03-05 00:00:00 1.5 | 2 2021-03-05 01:00:00 1.6 | 3 2021-03-05 02:00:00 1.7 | "
              "4 2021-03-06 00:00:00 2.5 | 5 2021-03-06 01:00:00 2.6");
    // With removal the old measurements go first and the numbering starts again at 1.
    ImportaMedicoesMare(10, {"07 03 2021 0 3"}, true);
    EXPECT_EQ(medicoes(), "1 2021-03-07 00:00:00 3.0");
}

// Builds on the import fixture for analysis 10 and the linhas helper, and adds two analysed
// constants, M2 (42) and S2 (49), as results to copy.
class CopiaPrevisao : public ImportaMedicoes {
protected:
    void SetUp() override
    {
        ImportaMedicoes::SetUp();
        exec(
            "INSERT INTO RESULANALISEMARE (ANMID, RAMCONSTANTE, RAMAMPLITUDE, RAMFASE) VALUES (10, 42, 0.5, 90), "
            "(10, 49, 0.2, 120)");
    }
    QString copia(bool resposta)
    {
        // Emptied at each call, so perguntas holds only the questions of the latest copy. Every
        // question gets the same answer, resposta.
        perguntas.clear();
        return CopiaConstantesPrevisao(10, [this, resposta](const QString& q) {
            perguntas << q;
            return resposta;
        });
    }
    QString estacoes() { return linhas("SELECT PRMNOMEESTACAO||' '||ESTID FROM PREVISAOMARE ORDER BY PRMID"); }
    QStringList perguntas;
};

// Expected when both the position and the station name match; the text is compared word for word.
const char* kExata =
    "Já existe uma estação de previsão exatamente nesta localidade. Será criada uma nova estação "
    "com os dados desta analise. Confirma?";
// Expected when the station is close but not identical, in position or in name.
const char* kPerto =
    "Já existe uma estação de previsão nesta localidade (+-10m). Será criada uma nova estação com "
    "os dados desta analise. Confirma?";

TEST_F(CopiaPrevisao, NewStationWithoutQuestionThenTheQuestionsOfANeighbour)
{
    EXPECT_EQ(copia(true), "Cópia concluída com sucesso.");
    EXPECT_TRUE(perguntas.isEmpty());
    EXPECT_EQ(estacoes(), "Porto 10 1");
    EXPECT_EQ(linhas("SELECT NCMNUMERO||' '||CDAAMPLITUDE||' '||CDAFASE FROM CONSTANTESDAPREVISAO ORDER BY "
                     "NCMNUMERO"),
              "42 0.5 90.0 | 49 0.2 120.0");
    // The analysis's mean level is not copied.
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM PREVISAOMARE WHERE PRMNIVELMEDIO IS NULL"), "1");

    // An unchanged station is an exact match. A shift of 0.00005 degrees of latitude is about 5.5
    // m, inside the 10 m limit, and another name at the same point also counts as near.
    const struct {
        const char* mudanca;
        const char* pergunta;
    } cases[] = {
        {"", kExata},
        {"UPDATE PREVISAOMARE SET PRMLATITUDE=PRMLATITUDE+0.00005", kPerto},
        {"UPDATE PREVISAOMARE SET PRMNOMEESTACAO='Outra'", kPerto},
    };
    for (const auto& c : cases) {
        // Each case starts from the first station alone, restored to its original name and
        // latitude, so a change made by one case does not reach the next.
        exec("DELETE FROM PREVISAOMARE WHERE PRMID<>(SELECT MIN(PRMID) FROM PREVISAOMARE)");
        exec("UPDATE PREVISAOMARE SET PRMLATITUDE=-22.9, PRMNOMEESTACAO='Porto 10'");
        if (*c.mudanca)
            exec(QString::fromUtf8(c.mudanca));
        // Refusing returns an empty message, neither success nor error, and the station count
        // stays at one.
        EXPECT_EQ(copia(false), "") << c.mudanca;
        EXPECT_EQ(perguntas, QStringList{QString::fromUtf8(c.pergunta)}) << c.mudanca;
        EXPECT_EQ(linhas("SELECT COUNT(*) FROM PREVISAOMARE"), "1") << c.mudanca;
    }
    // Yes twice: two stations with the same constants.
    exec("UPDATE PREVISAOMARE SET PRMNOMEESTACAO='Porto 10', PRMLATITUDE=-22.9");
    EXPECT_EQ(copia(true), "Cópia concluída com sucesso.");
    // Two stations with two constants each.
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM CONSTANTESDAPREVISAO"), "4");
    // A station of another study is no neighbour.
    exec("UPDATE PREVISAOMARE SET ESTID=2");
    // The answer prepared here is No, so the success message proves that no question was put.
    EXPECT_EQ(copia(false), "Cópia concluída com sucesso.");
    EXPECT_TRUE(perguntas.isEmpty());
}

TEST_F(CopiaPrevisao, EmptyResultsAndAFailingConstant)
{
    exec("DELETE FROM RESULANALISEMARE");
    // An analysis without results still makes its station, only without constants.
    EXPECT_EQ(copia(true), "Cópia concluída com sucesso.");
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM CONSTANTESDAPREVISAO"), "0");
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM PREVISAOMARE"), "1");
    exec("DELETE FROM PREVISAOMARE");

    exec(
        "INSERT INTO RESULANALISEMARE (ANMID, RAMCONSTANTE, RAMAMPLITUDE, RAMFASE) VALUES (10, 42, 0.5, 90), "
        "(10, 49, 0.2, 120)");
    // A trigger refuses S2's constant only.
    module_->bdKqzADO.ExecuteNative(
        "CREATE TRIGGER recusa BEFORE INSERT ON CONSTANTESDAPREVISAO WHEN "
        "NEW.NCMNUMERO=49 BEGIN SELECT RAISE(ABORT, 'recusada'); END");
    // The refusal of one constant is not an exception: the copy goes on and its message lists the
    // constant by name.
    EXPECT_EQ(copia(true), "Não foi possível copiar a(s) constante(s): S2");
    // RAISE(ABORT) undoes only the refused insert, so M2, copied in the same run, stays stored.
    EXPECT_EQ(linhas("SELECT NCMNUMERO FROM CONSTANTESDAPREVISAO"), "42");
}

} // namespace
