// A private copy of the built template base, opened with the SQLite C API.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace corvane::schema_test {

// Copies the template into a fresh folder so that a test may write to it
// without touching the build's DB000.MD_.
class TemplateCopy {
public:
    TemplateCopy()
    {
        namespace fs = std::filesystem;
        const fs::path source = CORVANE_TEMPLATE_FILE;
        dir_ = fs::temp_directory_path() /
               ("corvane-schema-data-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
        fs::create_directories(dir_);
        const fs::path target = dir_ / "DB001.mdb";
        std::error_code ec;
        fs::copy_file(source, target, fs::copy_options::overwrite_existing, ec);
        if (ec)
            throw std::runtime_error("cannot copy the template " + source.string() + ": " + ec.message());
        if (sqlite3_open_v2(target.string().c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            throw std::runtime_error("cannot open the template copy: " + std::string(sqlite3_errmsg(db_)));
    }
    ~TemplateCopy()
    {
        sqlite3_close(db_);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    TemplateCopy(const TemplateCopy&) = delete;
    TemplateCopy& operator=(const TemplateCopy&) = delete;

    sqlite3* db() const { return db_; }

    // Runs statements that return no rows; fails the test with SQLite's message otherwise.
    void exec(const std::string& sql) const
    {
        char* err = nullptr;
        const int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &err);
        const std::string message = err ? err : "";
        sqlite3_free(err);
        ASSERT_EQ(rc, SQLITE_OK) << message << "\n" << sql;
    }

    // All rows of a query, every value as text ("<null>" for NULL).
    std::vector<std::vector<std::string>> rows(const std::string& sql) const
    {
        std::vector<std::vector<std::string>> out;
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << sqlite3_errmsg(db_) << "\n" << sql;
            return out;
        }
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            std::vector<std::string> row;
            for (int i = 0; i < sqlite3_column_count(st); ++i) {
                const unsigned char* v = sqlite3_column_text(st, i);
                row.emplace_back(v ? reinterpret_cast<const char*>(v) : "<null>");
            }
            out.push_back(std::move(row));
        }
        if (rc != SQLITE_DONE)
            ADD_FAILURE() << sqlite3_errmsg(db_) << "\n" << sql;
        sqlite3_finalize(st);
        return out;
    }

private:
    static int& counter()
    {
        static int n = 0;
        return n;
    }

    std::filesystem::path dir_;
    sqlite3* db_ = nullptr;
};

} // namespace corvane::schema_test
