// Shared helpers of the shell tests: a scratch folder, a fresh copy of the
// built template base, settings kept away from the user's own, and a data
// module opened on a given base, and the user's regional settings set to
// Brazilian Portuguese.
#pragma once

#include "DelphiFormat.h"
#include "TdmKqz.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QStringList& l, std::ostream* os)
{
    *os << '{' << l.join(", ").toStdString() << '}';
}

namespace shelltest {

// Settings go to Qt's test location, never to the user's configuration.
void isolateSettings();

class ScratchDir {
public:
    ScratchDir();
    QString path(const QString& name = QString()) const;

private:
    QTemporaryDir dir_;
};

// Copies the template "DB000.MD_" built with the program to `file`.
void copyTemplate(const QString& file);

// Runs SQL on a base with foreign keys off (fixture rows without their parents).
void execRaw(const QString& file, const QString& sql);

// What the data module's callbacks saw.
struct Recorder {
    QStringList log;
    QStringList questions;
    QStringList informs;
    QStringList errors;
    bool answer = false;
    bool terminated = false;
    TdmKqz::Callbacks callbacks();
};

// A data module created with "/B file".
std::unique_ptr<TdmKqz> openModule(const QString& file, Recorder& rec);

void writeFile(const QString& file, const QByteArray& bytes);
QByteArray readFile(const QString& file);

// Protects a file against writing for this process while it lives: its write
// permissions off, or, for a process that ignores them (root), the file's
// immutable attribute. `active()` is false when neither could be set.
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(const QString& file);
    ~ReadOnlyFile();
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;
    bool active() const { return active_; }

private:
    QString file_;
    bool immutable_ = false;
    bool active_ = false;
};

// The user's regional settings are Brazilian Portuguese (decimal comma) for
// the test; both number formats are put back afterwards.
class BrazilianLocale : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

private:
    TFormatSettings savedUser_, savedProgram_;
};

} // namespace shelltest
