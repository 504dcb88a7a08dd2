// Reference rows of the built template: the code table's vocabularies, its
// version and phase-unit records, and the tide constituent set (constituents,
// satellites, shallow-water combinations) that harmonic analysis and
// prediction read.

#include "template_copy.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace corvane::schema_test {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// TemplateCopy::rows writes SQL NULL as this text, so the comparison must use the same spelling.
bool isNull(const std::string& v)
{
    return v == "<null>";
}

// std::stod throws on text that does not start with a number, the null marker included, so a
// column that may be NULL has to pass isNull first.
double number(const std::string& v)
{
    return std::stod(v);
}

// ---------------------------------------------------------------- code table

struct VocabularyCount {
    const char* type;
    int portuguese;
    int english;
};

// Rows per vocabulary and language once every step up to 43.9 has run:
// replaced vocabularies hold only their last rows, renamed ones sit under the
// new name, and vocabularies without Portuguese rows in any step get them
// from the template where a window lists them in the user's language.
const VocabularyCount kVocabularies[] = {
    {"TPINTERPOLACAO", 6, 6},
    {"VARMET", 5, 5},
    {"TIPODISTRIBUICAO", 2, 2},
    {"TIPOCONTAMINANTE", 3, 3},
    {"TPPORTABASCUALNTE", 3, 3},
    {"TPMODSED", 5, 0},
    {"TPTOLVIK", 8, 0},
    {"TIPOSECAO1D", 8, 8},
    {"TPESTSUPERF", 2, 2},
    {"CONDICAOLIMITE", 2, 2},
    {"ESTADOEXECUCAO", 5, 5},
    {"MODOFRONTEIRATERRA", 2, 2},
    {"PERFILVELOCIDADE", 3, 3},
    {"TIPOFRONTEIRA", 3, 3},
    {"TIPOFRONTEIRAABERTA", 3, 3},
    {"TIPOFRONTEIRATERRA", 2, 2},
    {"TIPONOTERRA", 1, 1},
    {"TPCONDINT", 4, 4},
    {"TPDISTFA1D", 2, 2},
    {"TPFOS_NIT", 10, 10},
    {"TPFOSFORO", 3, 3},
    {"TPNIT_BIO", 7, 7},
    {"TPOD_DBO", 3, 3},
    {"TPOD_COD", 3, 3},
    {"TPSAL", 1, 1},
    {"TPSAL_TEMP", 2, 2},
    {"TPTEMP", 1, 1},
    {"TPTODOS", 15, 15},
    {"FASEMAREEMGRAU", 1, 0},
    {"VERSAO BASE", 1, 0},
};

TEST(ReferenceRowsCodeTable, EveryVocabularyHoldsItsRowsPerLanguage)
{
    TemplateCopy base;
    std::map<std::pair<std::string, std::string>, int> found;
    // Grouping gives a row only for pairs that occur, so a vocabulary without rows in a language
    // is absent here and does not appear with a count of 0.
    for (const auto& r :
         base.rows("SELECT CITIPO, CILINGUAGEM, COUNT(*) FROM CODIGOSINTERNOS GROUP BY CITIPO, CILINGUAGEM"))
        found[{r[0], r[1]}] = std::stoi(r[2]);

    std::set<std::string> expected;
    for (const auto& v : kVocabularies) {
        expected.insert(v.type);
        const auto p = found.find({v.type, "P"});
        const auto i = found.find({v.type, "I"});
        // An absent pair counts as 0. TPMODSED, for example, must have 5 rows under "P" and no
        // entry under "I".
        EXPECT_EQ(p == found.end() ? 0 : p->second, v.portuguese) << v.type << " in Portuguese";
        EXPECT_EQ(i == found.end() ? 0 : i->second, v.english) << v.type << " in English";
    }
    // Deleted by the steps (VENTO, VENTOGERONDA), renamed (TIPODISTEFLUENTE),
    // left empty (TPFLUXO), or any vocabulary nobody asked for.
    for (const auto& [key, count] : found)
        EXPECT_TRUE(expected.count(key.first)) << key.first << " holds " << count << " rows in language " << key.second;
}

TEST(ReferenceRowsCodeTable, RowsAreWellFormed)
{
    TemplateCopy base;
    const Rows rows = base.rows("SELECT CITIPO, CICODIGO, CILINGUAGEM, CISEQ, CIDESCRICAO, DATA FROM CODIGOSINTERNOS");
    ASSERT_FALSE(rows.empty());
    std::set<std::string> keys;
    for (const auto& r : rows) {
        const std::string where = r[0] + "/" + r[1] + "/" + r[2];
        // The insertion reports false when the same type, code and language came before, which
        // names the repeated key in the message.
        EXPECT_TRUE(keys.insert(where).second) << "key " << where << " twice";
        // Codes pass through a fixed-width column once and are trimmed after it.
        EXPECT_FALSE(r[1].empty()) << where;
        // The size is in bytes. A NULL code arrives as "<null>", six bytes long, so this limit
        // refuses it as well.
        EXPECT_LE(r[1].size(), 2u) << where;
        EXPECT_EQ(r[1].find(' '), std::string::npos) << "code with a blank: " << where;
        EXPECT_TRUE(r[2] == "P" || r[2] == "I") << where;
        EXPECT_TRUE(isNull(r[5])) << "DATA is set on " << where;
        EXPECT_FALSE(isNull(r[4])) << where;
        // These two types hold a single record each and are not lists to display; the next test
        // expects their CISEQ to be NULL.
        if (r[0] != "VERSAO BASE" && r[0] != "FASEMAREEMGRAU") {
            EXPECT_FALSE(isNull(r[3])) << "no display order on " << where;
        }
    }
}

TEST(ReferenceRowsCodeTable, VersionRecordAndPhaseUnitFlag)
{
    TemplateCopy base;
    const Rows version =
        base.rows("SELECT CICODIGO, CILINGUAGEM, CISEQ, CIDESCRICAO FROM CODIGOSINTERNOS WHERE CITIPO='VERSAO BASE'");
    // Ends the test when the record is missing or repeated, before the first row is read by index.
    ASSERT_EQ(version.size(), 1u);
    // The version is compared as text, so a value stored as "43.90" would fail although the number
    // is the same.
    EXPECT_EQ(version[0], (std::vector<std::string>{"VB", "P", "<null>", "43.9"}));

    // Phases in radians ("0") until the user converts the project.
    const Rows phase = base.rows(
        "SELECT CICODIGO, CILINGUAGEM, CISEQ, CIDESCRICAO FROM CODIGOSINTERNOS WHERE CITIPO='FASEMAREEMGRAU'");
    ASSERT_EQ(phase.size(), 1u);
    EXPECT_EQ(phase[0],
              (std::vector<std::string>{"0", "P", "<null>",
                                        "Realizou a troca da fase das constantes de maré de radiano para grau"}));
}

TEST(ReferenceRowsCodeTable, ListsReadInTheUserLanguageHaveTheSameCodesInBoth)
{
    TemplateCopy base;
    // Equal row counts do not prove equal codes, which is why this test exists beside the one on
    // counts. TPFOSFORO shows the difference and is left out here: it has 3 rows in each language,
    // but total phosphorus is "FT" in one and "P" in the other.
    const char* lists[] = {"TPINTERPOLACAO",   "VARMET",      "TIPODISTRIBUICAO", "TPPORTABASCUALNTE",
                           "TIPOSECAO1D",      "TPESTSUPERF", "ESTADOEXECUCAO",   "MODOFRONTEIRATERRA",
                           "PERFILVELOCIDADE", "TPCONDINT",   "TPDISTFA1D",       "TPSAL",
                           "TPTEMP",           "TPSAL_TEMP",  "TPTODOS"};
    for (const char* type : lists) {
        std::map<std::string, std::set<std::string>> codes;
        for (const auto& r :
             base.rows(std::string("SELECT CILINGUAGEM, CICODIGO FROM CODIGOSINTERNOS WHERE CITIPO='") + type + "'"))
            codes[r[0]].insert(r[1]);
        // Two empty sets would be equal, so a misspelt type would pass without this line.
        EXPECT_FALSE(codes["P"].empty()) << type;
        EXPECT_EQ(codes["P"], codes["I"]) << type;
    }
}

TEST(ReferenceRowsCodeTable, ListsAsTheWindowsReadThem)
{
    TemplateCopy base;
    // Joins code, order and description into one text per row. In SQL a NULL operand makes the
    // whole || result NULL, so a row without an order would show as "<null>". Rows that share an
    // order are sorted by code, which keeps the result fixed: the English VARMET rows 21 and 23
    // both have order 5, and 21 comes first.
    const auto list = [&](const std::string& type, const std::string& language) {
        std::vector<std::string> out;
        for (const auto& r : base.rows("SELECT CICODIGO || ' ' || CISEQ || ' ' || CIDESCRICAO FROM CODIGOSINTERNOS"
                                       " WHERE CITIPO='" +
                                       type + "' AND CILINGUAGEM='" + language + "' ORDER BY CISEQ, CICODIGO"))
            out.push_back(r[0]);
        return out;
    };
    EXPECT_EQ(list("TPCONDINT", "P"),
              (std::vector<std::string>{"P 0 Permanente", "V 1 Variável", "S 2 Soleira", "D 3 Duto"}));
    EXPECT_EQ(list("TPCONDINT", "I"),
              (std::vector<std::string>{"P 0 Permanent", "V 1 Variable", "S 2 Sill", "D 3 Duct"}));
    EXPECT_EQ(
        list("VARMET", "P"),
        (std::vector<std::string>{"0 1 Inexistente", "11 2 Permanente e Uniforme", "21 3 Variável e Uniforme",
                                  "13 4 Permanente e Variado em N estações", "23 5 Variável e Variado em N estações"}));
    // The English rows of 21 and 23 share order 5.
    EXPECT_EQ(list("VARMET", "I"),
              (std::vector<std::string>{"0 1 Nonexistent", "11 2 Permanent and Uniform",
                                        "13 3 Permanent and Varied in N stations", "21 5 Variable and Uniform",
                                        "23 5 Variable and Varied in N stations"}));
    // Total phosphorus is "FT" in Portuguese and "P" in English.
    EXPECT_EQ(list("TPFOSFORO", "P"),
              (std::vector<std::string>{"I 1 Fósforo Inorgânico", "F 2 Fósforo Orgânico", "FT 3 Fósforo Total"}));
    EXPECT_EQ(list("TPFOSFORO", "I"),
              (std::vector<std::string>{"I 1 Inorganic Phosphorus", "F 2 Organic Phosphorus", "P 3 Total Phosphorus"}));
    // The substance lists are written after the ammonium renames: they keep "Amônio" and "Ammonia".
    EXPECT_EQ(list("TPNIT_BIO", "P").front(), "A 1 Amônio");
    EXPECT_EQ(list("TPNIT_BIO", "I").front(), "A 1 Ammonia");
    // Kriging and nearest neighbour share order 1 in Portuguese.
    const auto interpolation = list("TPINTERPOLACAO", "P");
    // Checks the whole length first, since only the first two of the six rows are compared below.
    ASSERT_EQ(interpolation.size(), 6u);
    EXPECT_EQ(interpolation[0], "0 1 Kriging");
    EXPECT_EQ(interpolation[1], "1 1 Vizinho mais Próximo");
    EXPECT_EQ(list("TPDISTFA1D", "P"), (std::vector<std::string>{"PO 0 Nó", "LA 1 Lado"}));
    EXPECT_EQ(list("TIPODISTRIBUICAO", "P"), (std::vector<std::string>{"PE 1 Permanente", "VA 2 Variável"}));
    // Uses at(), so a list of fewer than five rows raises an exception instead of reading past its
    // end.
    EXPECT_EQ(list("TIPOSECAO1D", "P").at(4), "EE 4 Secundário de Confluência");
}

// ------------------------------------------------------- tide constituents

struct Constituent {
    std::string name;
    double frequency = 0; // degrees per hour
    // The three "has" flags tell a NULL column from a stored 0. Without the flag, the 0 left in
    // the number beside it means nothing.
    bool hasPeriod = false;
    double period = 0; // seconds
    std::string type;
    bool hasPair = false;
    int pair = 0;
    // Set when the row has Doodson numbers. Z0 has them too although its speed is 0, so this flag
    // and not the speed decides which check applies.
    bool astronomical = false;
    // Multipliers of the six fundamental arguments, in the order of kFundamental. They stay 0 when
    // astronomical is false.
    int doodson[6] = {};
    bool hasPhase = false;
    double phase = 0;
};

// Reads the whole table into a map by constituent number. The fields are taken by their position
// in the SELECT list, with the Doodson numbers at 6 to 11 and the phase at 12, so a column added
// in the middle shifts the indexes after it.
std::map<int, Constituent> constituents(const TemplateCopy& base)
{
    std::map<int, Constituent> out;
    for (const auto& r : base.rows("SELECT NCMNUMERO, NCMNOME, NCMFREQUENCIA, NCMPERIODO, NCMTIPO, NCMRAYLEIGHPAR,"
                                   " NCMDODSON1, NCMDODSON2, NCMDODSON3, NCMDODSON4, NCMDODSON5, NCMDODSON6,"
                                   " NCMCORRECAOFASE FROM NOMECONSTANTEMARE")) {
        Constituent c;
        c.name = r[1];
        c.frequency = number(r[2]);
        c.hasPeriod = !isNull(r[3]);
        c.period = c.hasPeriod ? number(r[3]) : 0;
        c.type = r[4];
        c.hasPair = !isNull(r[5]);
        c.pair = c.hasPair ? std::stoi(r[5]) : 0;
        // The first Doodson number decides for all six. If it is set and a later one is NULL,
        // std::stoi throws on the null marker, so a half-filled set cannot pass unnoticed.
        c.astronomical = !isNull(r[6]);
        for (int k = 0; k < 6 && c.astronomical; ++k)
            c.doodson[k] = std::stoi(r[6 + k]);
        c.hasPhase = !isNull(r[12]);
        c.phase = c.hasPhase ? number(r[12]) : 0;
        out[std::stoi(r[0])] = c;
    }
    return out;
}

// Reads the first field of the first row. It throws when the query gives no row, or when the value
// is NULL, as MIN gives over an empty table.
int count(const TemplateCopy& base, const std::string& sql)
{
    return std::stoi(base.rows(sql).at(0).at(0));
}

TEST(ReferenceRowsTide, RowCounts)
{
    TemplateCopy base;
    // 148 template constituents and 70 added ones, less the 28 old numbers that
    // the renumbering removes.
    EXPECT_EQ(count(base, "SELECT COUNT(*) FROM NOMECONSTANTEMARE"), 190);
    // The three types add up to the total, 43 + 77 + 70 = 190, so no row has another type. The
    // tests below require a type other than "0" for the 46 astronomical and the 101 shallow-water
    // constituents, and 46 + 101 = 147 = 77 + 70, which leaves exactly the 43 rows of type "0"
    // outside both groups.
    EXPECT_EQ(count(base, "SELECT COUNT(*) FROM NOMECONSTANTEMARE WHERE NCMTIPO='0'"), 43);
    EXPECT_EQ(count(base, "SELECT COUNT(*) FROM NOMECONSTANTEMARE WHERE NCMTIPO='1'"), 77);
    EXPECT_EQ(count(base, "SELECT COUNT(*) FROM NOMECONSTANTEMARE WHERE NCMTIPO='2'"), 70);
    // Foreman's 45 astronomical constituents (Z0 among them) and MTM.
    EXPECT_EQ(count(base, "SELECT COUNT(*) FROM NOMECONSTANTEMARE WHERE NCMDODSON1 IS NOT NULL"), 46);
    EXPECT_EQ(count(base, "SELECT COUNT(*) FROM INF_SATELITE"), 162);
    // Together with the row count, the limits 1 and 162 mean that distinct ids run without a gap.
    EXPECT_EQ(count(base, "SELECT MIN(ISAID) FROM INF_SATELITE"), 1);
    EXPECT_EQ(count(base, "SELECT MAX(ISAID) FROM INF_SATELITE"), 162);
    EXPECT_EQ(count(base, "SELECT COUNT(DISTINCT NCMNUMERO) FROM INF_SATELITE"), 37);
    // One row is one term of a combination, so 251 terms are spread over the 101 constituents
    // counted below.
    EXPECT_EQ(count(base, "SELECT COUNT(*) FROM CONSTITUINTES_AGUAS_RASAS"), 251);
    // Foreman's 101 shallow-water constituents.
    EXPECT_EQ(count(base, "SELECT COUNT(DISTINCT CARNUMEROCONSTAGUARASA) FROM CONSTITUINTES_AGUAS_RASAS"), 101);
}

// Speeds of the fundamental arguments in degrees per hour, from the daily
// rates of the mean longitudes: moon s 13.1763965268, sun h 0.9856473354,
// lunar perigee p 0.1114040803, lunar node N -0.0529539222 (the argument is
// N' = -N), solar perigee p' 0.0000470684 degrees per day. The first argument
// is the mean lunar time T = 15 - s + h degrees per hour (2T = M2).
constexpr double kS = 13.1763965268 / 24;
constexpr double kH = 0.9856473354 / 24;
constexpr double kP = 0.1114040803 / 24;
constexpr double kN = 0.0529539222 / 24;
constexpr double kP1 = 0.0000470684 / 24;
// In numbers, 15 - 0.5490165 + 0.0410686 = 14.4920521 degrees per hour.
constexpr double kT = 15 - kS + kH;
// The order has to match the doodson array, because the speed is summed index by index.
constexpr double kFundamental[6] = {kT, kS, kH, kP, kN, kP1};

TEST(ReferenceRowsTide, AstronomicalSpeedsFollowTheDoodsonNumbers)
{
    // Tests the constants before the data: 2 * 14.4920521 gives the speed of M2. If this line
    // fails, the differences reported below come from the constants and not from the template.
    EXPECT_NEAR(2 * kT, 28.9841042520, 1e-7);
    TemplateCopy base;
    int checked = 0;
    for (const auto& [number, c] : constituents(base)) {
        if (!c.astronomical)
            continue;
        // The speed is the sum of each multiplier times the speed of its argument. M2 with (2, 0,
        // 0, 0, 0, 0) gives 2T. The sum T + s is 15 + h = 15.0410686, the speed of K1, because the
        // moon's part cancels out.
        double speed = 0;
        for (int k = 0; k < 6; ++k)
            speed += c.doodson[k] * kFundamental[k];
        EXPECT_NEAR(c.frequency, speed, 1e-5) << number << " " << c.name;
        EXPECT_TRUE(c.hasPhase) << number << " " << c.name;
        EXPECT_NE(c.type, "0") << number << " " << c.name;
        ++checked;
    }
    // Without this count the test would pass on a table in which no row has Doodson numbers, since
    // the loop would skip everything.
    EXPECT_EQ(checked, 46);
}

TEST(ReferenceRowsTide, ShallowWaterSpeedsAreTheCombinationsOfTheirTerms)
{
    TemplateCopy base;
    const auto all = constituents(base);
    std::map<int, double> combined;
    for (const auto& r : base.rows("SELECT CARNUMEROCONSTAGUARASA, CARNUMEROCONSTPRINCIPAL, CARNUMEROCOMBINACAO"
                                   " FROM CONSTITUINTES_AGUAS_RASAS")) {
        const int shallow = std::stoi(r[0]);
        const int main = std::stoi(r[1]);
        // Stops with the number in the message; the lookups with at() below would otherwise throw
        // without naming it.
        ASSERT_TRUE(all.count(shallow)) << shallow;
        ASSERT_TRUE(all.count(main)) << main;
        // A term must be an astronomical constituent and the result must not be one, so
        // combinations never build on other combinations.
        EXPECT_TRUE(all.at(main).astronomical) << "term " << main << " of " << shallow;
        EXPECT_FALSE(all.at(shallow).astronomical) << shallow;
        // Each row adds one term, factor times speed. For 2MK5 the two rows give 2.0 * 28.9841043
        // + 1.0 * 15.0410686 = 73.0092771 degrees per hour.
        combined[shallow] += number(r[2]) * all.at(main).frequency;
    }
    // Compared only after all rows are read, since the terms of one constituent are separate rows
    // and a partial sum means nothing.
    for (const auto& [shallow, speed] : combined) {
        EXPECT_NEAR(all.at(shallow).frequency, speed, 1e-5) << shallow << " " << all.at(shallow).name;
        EXPECT_NE(all.at(shallow).type, "0") << shallow;
    }
    // M7 is the one term with a fractional factor.
    EXPECT_EQ(base.rows("SELECT CARNUMEROCONSTPRINCIPAL, CARNUMEROCOMBINACAO FROM CONSTITUINTES_AGUAS_RASAS"
                        " WHERE CARNUMEROCONSTAGUARASA=164"),
              (Rows{{"42", "3.5"}}));
}

TEST(ReferenceRowsTide, PeriodsMatchTheSpeeds)
{
    TemplateCopy base;
    for (const auto& [number, c] : constituents(base)) {
        // A speed of 0 has no finite period, so this case must leave the loop before the period is
        // required.
        if (c.frequency == 0) {
            // Z0, the mean level.
            EXPECT_EQ(number, 216);
            EXPECT_FALSE(c.hasPeriod);
            continue;
        }
        ASSERT_TRUE(c.hasPeriod) << number;
        EXPECT_GT(c.frequency, 0) << number;
        // A full turn of 360 degrees takes 360 * 3600 / speed seconds: S6 at 90 degrees per hour
        // has a period of 14400 seconds, and 14400 * 90 / 1296000 = 1. Checking the quotient makes
        // the tolerance relative, so long and short periods are held to the same precision.
        EXPECT_NEAR(c.period * c.frequency / (3600.0 * 360.0), 1.0, 1e-8) << number << " " << c.name;
    }
}

TEST(ReferenceRowsTide, NamesAndReferencesResolve)
{
    TemplateCopy base;
    const auto all = constituents(base);
    // The constants grid and the importers find a constituent by its name, in any case.
    std::map<std::string, int> byName;
    for (const auto& [number, c] : all) {
        std::string key;
        // The cast is needed because std::toupper is undefined for negative values, which a plain
        // char can hold.
        for (char ch : c.name)
            key += char(std::toupper(static_cast<unsigned char>(ch)));
        // On a repeated name, emplace keeps the first entry and returns it, so the message can
        // name both constituents.
        const auto [it, fresh] = byName.emplace(key, number);
        EXPECT_TRUE(fresh) << "name " << c.name << " of " << number << " also names " << it->second;
        EXPECT_FALSE(c.name.empty()) << number;
        if (c.hasPair) {
            EXPECT_TRUE(all.count(c.pair)) << "Rayleigh pair " << c.pair << " of " << number;
        }
        EXPECT_TRUE(c.type == "0" || c.type == "1" || c.type == "2") << number;
    }
    for (const auto& r : base.rows("SELECT ISAID, NCMNUMERO, ISATIPO FROM INF_SATELITE")) {
        const int main = std::stoi(r[1]);
        // Comes before the lookup with at() so that a satellite without its constituent is
        // reported by its own id.
        ASSERT_TRUE(all.count(main)) << "satellite " << r[0];
        EXPECT_TRUE(all.at(main).astronomical) << "satellite " << r[0] << " of " << main;
        EXPECT_TRUE(r[2] == "0" || r[2] == "1" || r[2] == "2") << "satellite " << r[0];
    }
    EXPECT_TRUE(base.rows("PRAGMA foreign_key_check").empty());
}

TEST(ReferenceRowsTide, SpotChecks)
{
    TemplateCopy base;
    const auto all = constituents(base);
    // Old numbers that the renumbering moved to the Foreman numbers.
    for (int old : {8,  12, 13,  14,  26,  27,  29,  32,  41,  43,  52,  53,  55,  71,
                    74, 78, 101, 106, 116, 121, 126, 130, 133, 134, 137, 138, 139, 146})
        EXPECT_FALSE(all.count(old)) << old;

    struct Expected {
        int number;
        const char* name;
        double frequency;
        const char* type;
        int pair; // 0: none
    };
    // Speeds written as 360 * x turn cycles per hour into degrees per hour. For M7, 360 *
    // 0.2817899023 = 101.444365, which agrees with its single term of 3.5 times M2, 3.5 *
    // 28.9841043.
    const Expected expected[] = {
        {1, "Sa", 0.0410686, "1", 2},
        {6, "MTM", 1.64240775, "1", 4},
        {18, "K1", 15.0410686320, "1", 216},
        {42, "M2", 28.9841042520, "1", 216},
        {46, "L2", 29.5284789, "1", 49},
        {49, "S2", 29.9999999880, "1", 42},
        {153, "alpha1", 12.3827651640, "2", 7},
        {155, "chi1", 360 * 0.0404709654, "2", 217},
        {164, "M7", 360 * 0.2817899023, "2", 0},
        {178, "2NMK7", 360 * 0.2802906445, "2", 0},
        {179, "2MSO7", 360 * 0.2830867891, "2", 0},
        {205, "2KN2S2", 360 * 0.0794555670, "2", 0},
        {216, "Z0", 0, "2", 42},
        {218, "S6", 90, "2", 0},
    };
    for (const Expected& e : expected) {
        ASSERT_TRUE(all.count(e.number)) << e.number;
        const Constituent& c = all.at(e.number);
        EXPECT_EQ(c.name, e.name) << e.number;
        // Much tighter than the 1e-5 of the two speed tests, because the stored number itself is
        // compared here and not a sum of rounded ones.
        EXPECT_NEAR(c.frequency, e.frequency, 1e-9) << e.number;
        EXPECT_EQ(c.type, e.type) << e.number;
        // A missing pair is turned into 0, the value the table above uses for none.
        EXPECT_EQ(c.hasPair ? c.pair : 0, e.pair) << e.number;
    }
    const Constituent& m2 = all.at(42);
    EXPECT_EQ(std::vector<int>(m2.doodson, m2.doodson + 6), (std::vector<int>{2, 0, 0, 0, 0, 0}));
    // Exact comparison works here because -0.75 and -0.5 have exact binary forms.
    EXPECT_EQ(all.at(18).phase, -0.75);
    // Number 145 has a phase but no Doodson numbers, so a phase does not imply an astronomical
    // constituent; only the reverse holds.
    EXPECT_EQ(all.at(145).phase, -0.5);
    EXPECT_FALSE(all.at(145).astronomical);

    // K1's satellites, in row order.
    EXPECT_EQ(base.rows("SELECT ISAID, ISALDEL, ISAMDEL, ISANDEL, ISACORRECAOFASE, ISARAZAOAMPLITUDE, ISATIPO"
                        " FROM INF_SATELITE WHERE NCMNUMERO=18 AND ISAID IN (61, 67, 70) ORDER BY ISAID"),
              (Rows{{"61", "-2", "-1", "0", "0.0", "0.0002", "0"},
                    {"67", "0", "1", "0", "0.0", "0.1356", "0"},
                    {"70", "1", "1", "0", "0.25", "0.0001", "1"}}));
    // 2MK5 = 2 M2 + K1.
    EXPECT_EQ(base.rows("SELECT CARNUMEROCONSTPRINCIPAL, CARNUMEROCOMBINACAO FROM CONSTITUINTES_AGUAS_RASAS"
                        " WHERE CARNUMEROCONSTAGUARASA=90 ORDER BY CARNUMEROCONSTPRINCIPAL"),
              (Rows{{"18", "1.0"}, {"42", "2.0"}}));
}

} // namespace
} // namespace corvane::schema_test
