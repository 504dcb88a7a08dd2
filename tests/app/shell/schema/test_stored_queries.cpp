// The system's stored queries as the template holds them: complete, and runnable
// on SQLite as the query windows run them (text as stored, parameters bound).

#include "template_copy.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <vector>

namespace corvane::schema_test {
namespace {

// These tests copy the template base, run its stored query texts through the SQLite C API and
// compare the results with expected values. One test checks the stored descriptions, parameters
// and column rows. The other two go through runStored, which reads a text by id, binds its
// parameters and collects the rows as strings. Each test makes its own TemplateCopy, so rows
// inserted by one are not there for the next. Names are upper-cased before they are matched,
// because a parameter may be spelled differently in the text and in CT_PARAMS.
std::string upper(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return s;
}

// A plausible value for each parameter type of CT_PARAMS.TIPOPARAM.
void bindTyped(sqlite3_stmt* st, int index, int type)
{
    // Type 2 yields 1, so a query on ESTID selects study 1 unless the caller overrides it. A type
    // outside 1 to 7 fails the test and leaves the parameter unbound, which SQLite treats as NULL.
    switch (type) {
    case 1:
        sqlite3_bind_text(st, index, "Corvane", -1, SQLITE_TRANSIENT);
        break;
    case 2:
        sqlite3_bind_int(st, index, 1);
        break;
    case 3:
        sqlite3_bind_int(st, index, 1);
        break;
    case 4:
        sqlite3_bind_double(st, index, 1.5);
        break;
    case 5:
        sqlite3_bind_text(st, index, "2000-07-01", -1, SQLITE_TRANSIENT);
        break;
    case 6:
        sqlite3_bind_text(st, index, "12:00:00", -1, SQLITE_TRANSIENT);
        break;
    case 7:
        sqlite3_bind_text(st, index, "2000-07-01 12:00:00", -1, SQLITE_TRANSIENT);
        break;
    default:
        ADD_FAILURE() << "parameter type " << type << " has no value kind";
        break;
    }
}

// A result with prepared still false comes from an early return, and its zero columns and empty
// rows then say nothing about the query. Callers that expect no rows should check prepared first.
struct RunResult {
    bool prepared = false;
    int columns = 0;
    std::vector<std::vector<std::string>> rows;
};

// Prepares the stored text of query `id` as it is, binds every parameter from
// the query's CT_PARAMS rows (by name) or from `values`, and steps to the end.
RunResult runStored(const TemplateCopy& base, int id, const std::map<std::string, int>& values = {})
{
    RunResult out;
    const auto text = base.rows("SELECT SQL FROM CT_CONSULTAS WHERE CONSULTAID=" + std::to_string(id));
    // The function returns a value, so gtest's ASSERT macros cannot be used in it; failures are
    // recorded with ADD_FAILURE and followed by an explicit return.
    if (text.size() != 1) {
        ADD_FAILURE() << "query " << id << " is not stored once";
        return out;
    }
    std::map<std::string, int> types;
    // A null TIPOPARAM is stored as 0, which bindTyped has no case for, so it is reported unless
    // `values` supplies that parameter.
    for (const auto& r : base.rows("SELECT NOMEPARAM, TIPOPARAM FROM CT_PARAMS WHERE CONSULTAID=" + std::to_string(id)))
        types[upper(r[0])] = r[1] == "<null>" ? 0 : std::stoi(r[1]);

    sqlite3_stmt* st = nullptr;
    // On failure SQLite leaves st null, so the early return has nothing to finalize.
    if (sqlite3_prepare_v2(base.db(), text[0][0].c_str(), -1, &st, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "query " << id << ": " << sqlite3_errmsg(base.db()) << "\n" << text[0][0];
        return out;
    }
    out.prepared = true;
    // Parameter indexes start at 1, while the result columns read further down start at 0. A name
    // used several times in the text has one index, so it is bound once.
    for (int i = 1; i <= sqlite3_bind_parameter_count(st); ++i) {
        const char* raw = sqlite3_bind_parameter_name(st, i);
        // SQLite returns the name with its prefix and returns null for a bare ?. The colon is
        // skipped before the lookup, so :EstId is looked up as ESTID.
        EXPECT_TRUE(raw && raw[0] == ':') << "query " << id << ": parameter " << i << " is not written :NAME";
        const std::string name = raw ? upper(raw + 1) : std::string();
        const auto type = types.find(name);
        EXPECT_NE(type, types.end()) << "query " << id << ": no CT_PARAMS row for :" << name;
        // An entry in `values` wins over the typed default, and its key must be upper case to
        // match. With {"ESTID", 2} the query runs for study 2 instead of study 1.
        if (values.count(name))
            sqlite3_bind_int(st, i, values.at(name));
        else if (type != types.end())
            bindTyped(st, i, type->second);
    }
    // The count belongs to the prepared statement, so it is known even when the query returns no
    // rows.
    out.columns = sqlite3_column_count(st);
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        std::vector<std::string> row;
        for (int c = 0; c < out.columns; ++c) {
            // SQLite converts any value to text here, so a count of 3 is compared as "3". The
            // pointer is valid only until the next step, hence the copy into a string; SQL NULL
            // becomes "<null>".
            const unsigned char* v = sqlite3_column_text(st, c);
            row.emplace_back(v ? reinterpret_cast<const char*>(v) : "<null>");
        }
        out.rows.push_back(std::move(row));
    }
    // Any other code means that stepping stopped on an error, and the rows gathered so far are
    // still returned. The message has to be read before the statement is finalized.
    EXPECT_EQ(rc, SQLITE_DONE) << "query " << id << ": " << sqlite3_errmsg(base.db());
    sqlite3_finalize(st);
    return out;
}

int count(const TemplateCopy& base, const std::string& sql)
{
    // The SQL must return a number in its first field. COUNT(*) gives one row even for an empty
    // table, while a query without rows would make at(0) throw.
    return std::stoi(base.rows(sql).at(0).at(0));
}

TEST(StoredQueries, TheNineSystemQueriesAreStoredWithTheirParameterAndColumns)
{
    TemplateCopy base;
    const auto q = base.rows(
        "SELECT CONSULTAID, NOMECONSULTA, DESCRICAO, TITULO, TIPOCONSULTA, SQLCORRETA, "
        "ORIENTACAOPAPEL, TIPORELATORIO, VIEW3D, APPNAME FROM CT_CONSULTAS ORDER BY CONSULTAID");
    // This has to stop the test, because the loop uses the row index in `expected` and `columns`,
    // which hold nine entries each in CONSULTAID order.
    ASSERT_EQ(q.size(), 9u);
    const std::vector<std::string> expected[] = {
        {"1", "Malhas", "Malhas", "Malhas"},
        {"2", "Modelos Hidrodinâmicos", "Modelos Hidrodinâmicos", "Modelos Hidrodinâmicos"},
        {"3", "Modelos Eulerianos", "Modelos Eulerianos", "Modelos Eulerianos"},
        {"4", "Modelos de Qualidade de Água", "Modelos de Qualidade de Água", "Modelos de Qualidade de Água"},
        {"5", "Modelos Lagrangeanos", "Modelos Lagrangeanos", "Modelos Lagrangeanos"},
        {"6", "Modelos de Geração de Onda", "Modelos de Geração de Onda", "Modelos de Geração de Onda"},
        {"7", "Modelos de Sedimentos não Coesivos", "Modelos de Sedimentos não Coesivos", "Modelos de Sedimentos"},
        {"8", "Modelos de Sedimentos Coesivos", "Modelos de Sedimentos Coesivos", "Modelos de Sedimentos"},
        {"9", "Modelos de Qualidade de Água 1D", "Modelos de Qualidade de Água 1D", "Modelos de Qualidade de Água 1D"},
    };
    // Expected number of CT_CAMPOS rows per query, by position: query 1 has 8, a mesh name and
    // seven counts, and query 2 has 9.
    const std::vector<int> columns = {8, 9, 4, 5, 5, 4, 4, 4, 5};
    for (size_t i = 0; i < q.size(); ++i) {
        SCOPED_TRACE("query " + q[i][0]);
        // The first four fields differ from query to query and are compared with the table above;
        // the remaining six must be the same for all nine.
        EXPECT_EQ(std::vector<std::string>(q[i].begin(), q[i].begin() + 4), expected[i]);
        EXPECT_EQ(std::vector<std::string>(q[i].begin() + 4, q[i].end()),
                  (std::vector<std::string>{"1", "T", "R", "R", "F", "Corvane"}));
        const std::string id = q[i][0];
        // The whole row set is compared, so a second parameter row would fail as surely as a wrong
        // field.
        EXPECT_EQ(
            base.rows("SELECT SEQPARAM, NOMEPARAM, TIPOPARAM, BUSCA, NOMETABELA, DISPLAYFIELD, LOOKUPFIELD, "
                      "NOMEPARAMDISPLAY FROM CT_PARAMS WHERE CONSULTAID=" +
                      id),
            (std::vector<std::vector<std::string>>{{"1", "ESTID", "2", "Y", "ESTUDO", "ESTNOME", "ESTID", "Projeto"}}));
        // Column rows numbered from 0 without gaps, all shown.
        const auto campos =
            base.rows("SELECT SEQCAMPO, VISIVEL FROM CT_CAMPOS WHERE CONSULTAID=" + id + " ORDER BY SEQCAMPO");
        ASSERT_EQ(campos.size(), size_t(columns[i]));
        // For query 1 the rows must be {"0", "T"} to {"7", "T"}; a gap or a duplicate number
        // shifts the sequence and fails.
        for (size_t k = 0; k < campos.size(); ++k)
            EXPECT_EQ(campos[k], (std::vector<std::string>{std::to_string(k), "T"}));
    }
    EXPECT_EQ(base.rows("SELECT NOME, LARGURA FROM CT_CAMPOS WHERE CONSULTAID=2 AND SEQCAMPO=3"),
              (std::vector<std::vector<std::string>>{{"MSnC", "5"}}));
}

TEST(StoredQueries, EveryStoredQueryRunsOnTheEmptyTemplateWithItsParametersBound)
{
    TemplateCopy base;
    const auto ids = base.rows("SELECT CONSULTAID, SQL FROM CT_CONSULTAS ORDER BY CONSULTAID");
    // Without this, an empty CT_CONSULTAS would skip the loop and the test would pass with nothing
    // checked.
    ASSERT_FALSE(ids.empty());
    for (const auto& q : ids) {
        SCOPED_TRACE("query " + q[0]);
        const int id = std::stoi(q[0]);
        // The query editor refuses a text whose first line holds a writing statement.
        const std::string firstLine = upper(q[1].substr(0, q[1].find('\n')));
        // This is a plain substring search, so a column name such as UPDATED_AT in the first line
        // would fail too.
        for (const char* word : {"INSERT", "UPDATE", "DELETE", "DROP", "CREATE", "ALTER"})
            EXPECT_EQ(firstLine.find(word), std::string::npos) << word;
        const RunResult r = runStored(base, id);
        ASSERT_TRUE(r.prepared);
        // A text that aggregates without GROUP BY returns one row even from empty tables, so it
        // would fail here.
        EXPECT_TRUE(r.rows.empty());
        EXPECT_EQ(r.columns, count(base, "SELECT COUNT(*) FROM CT_CAMPOS WHERE CONSULTAID=" + q[0]))
            << "one column row per result column";
    }
}

// The model-kind texts of the water-quality queries: kinds 1 to 8 named, any other
// kind below 10 without a text, as the nested two-way choice of the stored text gave.
TEST(StoredQueries, WaterQualityQueriesNameTheModelKinds)
{
    TemplateCopy base;
    // Study 1 owns every seeded model, matching the default ESTID of 1, and study 2 owns nothing.
    // The 2DH kinds 0, 4, 8, 9 and 20 are chosen to fall on different sides of the queries' kind
    // limits.
    base.exec(
        "INSERT INTO ESTUDO (ESTID, ESTNOME) VALUES (1, 'Baía'), (2, 'Outro');"
        "INSERT INTO MALHA (MALID, ESTID, MALNOME) VALUES (10, 1, 'Malha A');"
        "INSERT INTO MODELOHIDRODINAMICO (MDHID, MALID, ESTID, MDHTITULORODADAMH, MDHESTADOEXECUCAO) "
        "VALUES (20, 10, 1, 'Hidro', 'NT');"
        "INSERT INTO MODELOTRANSPORTE2DH (MT2ID, ESTID, MALID, MDHID, MT2TITULO, MT2TIPOMODELO, MT2ESTADOEXECUCAO) "
        "VALUES "
        "(30, 1, 10, 20, 'Euleriano', 0, 'NT'), (31, 1, 10, 20, 'Q1', 4, 'NT'), (32, 1, 10, 20, 'Q2', 8, 'EX'),"
        "(33, 1, 10, 20, 'Q3', 9, 'NT'), (34, 1, 10, 20, 'Coesivo', 20, 'NT');"
        "INSERT INTO MALHA1D (M1DID, ESTID, M1DTITULO) VALUES (40, 1, 'Rio');"
        "INSERT INTO KELVRA1D (MH1ID, ESTID, M1DID, MH1TITULO) VALUES (50, 1, 40, 'Hidro 1D');"
        "INSERT INTO MODTRANSP1D (MT1ID, ESTID, M1DID, MH1ID, MT1TITULO, MT1TIPOMODELO, MT1ESTADOEXECUCAO) VALUES "
        "(60, 1, 40, 50, 'OD 1D', 2, 'NT'), (61, 1, 40, 50, 'Sal 1D', 0, 'NT');");

    using Rows = std::vector<std::vector<std::string>>;
    // Rows 31 to 33 are expected, in this order since vectors compare by position. Kinds 4 and 8
    // have a text and 9 gives NULL; kinds 0 and 20 must not appear.
    EXPECT_EQ(runStored(base, 4).rows, (Rows{{"Q1", "Malha A", "Hidro", "NT", "Salinidade"},
                                             {"Q2", "Malha A", "Hidro", "EX", "Fósforo&Nitrogênio"},
                                             {"Q3", "Malha A", "Hidro", "NT", "<null>"}}));
    // Only the 1D model of kind 2 is listed; the one of kind 0 must be left out.
    EXPECT_EQ(runStored(base, 9).rows, (Rows{{"OD 1D", "Rio", "Hidro 1D", "NT", "OD&DBO"}}));
    EXPECT_EQ(runStored(base, 3).rows, (Rows{{"Euleriano", "Malha A", "Hidro", "NT"}}));
    // Kind 20 belongs here and kind 0 to query 3, so each of the five 2DH models is listed by
    // exactly one of queries 3, 4 and 8.
    EXPECT_EQ(runStored(base, 8).rows, (Rows{{"Coesivo", "Malha A", "Hidro", "NT"}}));
    // Meshes: hydrodynamic, Eulerian, Lagrangian, water-quality (not cohesive), sediment, cohesive, wave.
    EXPECT_EQ(runStored(base, 1).rows, (Rows{{"Malha A", "1", "1", "0", "3", "0", "1", "0"}}));
    // Hydrodynamic models: Eulerian, Lagrangian, water-quality (the cohesive model not among them),
    // sediment and cohesive counts.
    EXPECT_EQ(runStored(base, 2).rows, (Rows{{"Hidro", "Malha A", "NT", "<null>", "1", "0", "3", "0", "1"}}));
    // Another study sees none of these.
    for (int id = 1; id <= 9; ++id)
        EXPECT_TRUE(runStored(base, id, {{"ESTID", 2}}).rows.empty()) << "query " << id;
}

} // namespace
} // namespace corvane::schema_test
