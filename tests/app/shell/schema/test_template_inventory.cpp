// The template base against the declared data: the inventory of the template
// tables' columns is all there, and every foreign key has a usable parent key.

#include "template_copy.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace corvane::schema_test {
namespace {

std::string upper(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return s;
}

std::string quoted(const std::string& name)
{
    return "\"" + name + "\"";
}

std::set<std::string> tableColumns(const TemplateCopy& base, const std::string& table)
{
    std::set<std::string> out;
    for (const auto& r : base.rows("PRAGMA table_info(" + quoted(table) + ")"))
        out.insert(upper(r.at(1)));
    return out;
}

std::vector<std::string> tables(const TemplateCopy& base)
{
    std::vector<std::string> out;
    for (const auto& r : base.rows("SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite_%'"))
        out.push_back(r.at(0));
    return out;
}

TEST(TemplateInventory, EveryInventoryColumnIsInItsTemplateTable)
{
    TemplateCopy base;
    std::ifstream in(std::string(CORVANE_SCHEMA_SOURCE_DIR) + "/template_columns.tsv");
    ASSERT_TRUE(in) << "template_columns.tsv not found";
    std::map<std::string, std::set<std::string>> present;
    std::string line;
    int entries = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        std::string table, column, type;
        // The last read has no tab delimiter and takes the rest of the line. A line with two
        // fields, or with an empty type, fails here.
        ASSERT_TRUE(std::getline(fields, table, '\t') && std::getline(fields, column, '\t') &&
                    std::getline(fields, type))
            << "not TABLE<TAB>COLUMN<TAB>TYPE: " << line;
        // Each table is queried once, and a missing one is cached as an empty set.
        if (!present.count(table))
            present[table] = tableColumns(base, table);
        EXPECT_FALSE(present[table].empty()) << "no template table " << table;
        EXPECT_TRUE(present[table].count(upper(column))) << table << "." << column;
        ++entries;
    }
    // Guards against a list holding only comments and blank lines, which would pass unchecked.
    EXPECT_GT(entries, 0);
}

TEST(TemplateInventory, EveryForeignKeyReferencesAnExistingUniqueParentKey)
{
    TemplateCopy base;
    std::set<std::string> names;
    for (const auto& t : tables(base))
        names.insert(upper(t));
    for (const auto& t : tables(base)) {
        for (const auto& fk : base.rows("PRAGMA foreign_key_list(" + quoted(t) + ")")) {
            const std::string parent = fk.at(2);
            EXPECT_TRUE(names.count(upper(parent))) << t << " refers to the missing table " << parent;
            // Fields 2, 3 and 4 are parent table, child column and parent column. The last is null
            // when the key names no column and so means the parent's primary key.
            if (fk.at(4) != "<null>") {
                EXPECT_TRUE(tableColumns(base, parent).count(upper(fk.at(4))))
                    << t << "." << fk.at(3) << " refers to the missing column " << parent << "." << fk.at(4);
            }
        }
        // SQLite reports a parent key that is neither the primary key nor unique as a mismatch.
        char* err = nullptr;
        const int rc =
            sqlite3_exec(base.db(), ("PRAGMA foreign_key_check(" + quoted(t) + ")").c_str(), nullptr, nullptr, &err);
        EXPECT_EQ(rc, SQLITE_OK) << t << ": " << (err ? err : "");
        sqlite3_free(err);
    }
}

} // namespace
} // namespace corvane::schema_test
