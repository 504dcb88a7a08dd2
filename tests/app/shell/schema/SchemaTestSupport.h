// Shared helpers of the schema tests: a scratch folder and the template built
// from the embedded schema data.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <ostream>

// Readable values in test failure messages.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QStringList& l, std::ostream* os)
{
    *os << '{' << l.join(QStringLiteral(", ")).toStdString() << '}';
}

namespace corvane::schema::test {

// A fresh folder removed at the end of the test.
class ScratchDir {
public:
    ScratchDir();
    QString path(const QString& name) const;

private:
    QTemporaryDir dir_;
};

// Builds the template from the embedded schema into `file` (once per call).
void buildEmbeddedTemplate(const QString& file);

QByteArray fileBytes(const QString& file);
void writeBytes(const QString& file, const QByteArray& bytes);

} // namespace corvane::schema::test
