// A fresh project-like database in a temporary folder for each test.
#pragma once

#include "SingleStatement.h"
#include "TADOConnectionZV.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>
#include <memory>
#include "QtPrinters.h"

class DatabaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes gtest skip the test body.
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath("base.db");
        conn = std::make_unique<TADOConnectionZV>("Provider=Microsoft.ACE.OLEDB.12.0;Data Source=" + path + ";");
        conn->CreateNew(path);
    }
    void exec(const QString& sql) { conn->ExecuteNative(sql); }
    QString value(const QString& sql) { return ConsultaValorConexao(*conn, sql); }

    // Members are destroyed in reverse order, so conn is gone before dir removes the folder that
    // holds base.db; keep this order.
    QTemporaryDir dir;
    QString path;
    std::unique_ptr<TADOConnectionZV> conn;
};
