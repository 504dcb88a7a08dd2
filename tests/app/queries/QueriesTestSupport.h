// Shared fixture of the stored-query tests: a copy of the template base as
// the catalogue's project connection, message boxes recorded and answered
// with OK, and a driver that acts on the next modal windows.
#pragma once

#include "TADOConnectionZV.h"

#include <gtest/gtest.h>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>
#include <ostream>

class QWidget;

// Readable texts in failure messages.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QStringList& l, std::ostream* os)
{
    *os << l.join(QStringLiteral(" | ")).toStdString();
}

namespace querytest {

class QueryTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs a statement on the project base (values bound in order as ?1...).
    void exec(const QString& sql, const QVariantList& values = {});
    QString one(const QString& sql, const QVariantList& values = {});

    // A stored query (listed when `correta` is "T").
    void addQuery(int id, const QString& nome, const QString& titulo, int tipo, const QString& sql,
                  const QString& correta = QStringLiteral("T"));
    // A parameter row: type, and for a lookup its table, key, display and parent.
    void addParam(int id, int seq, const QString& nome, const QString& display, int tipo, bool busca = false,
                  const QString& tabela = {}, const QString& lookup = {}, const QString& campos = {},
                  const QString& pai = {}, const QString& sqlLookup = {});

    // The next modal windows, in order: each action runs once its window shows.
    void onModal(std::function<void(QWidget*)> action) { modal_.push_back(std::move(action)); }

    QString path(const QString& name) const { return dir_.filePath(name); }

    QStringList boxes;
    std::unique_ptr<TADOConnectionZV> db;

private:
    void poll();
    QTemporaryDir dir_;
    std::deque<std::function<void(QWidget*)>> modal_;
    QTimer timer_;
    QWidget* last_ = nullptr;
};

} // namespace querytest
