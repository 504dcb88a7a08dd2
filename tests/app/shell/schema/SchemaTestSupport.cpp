/*
 * Gives schema tests a temporary folder, a template file built from the embedded schema, and
 * whole-file reads and writes, so that bases can be compared byte for byte.
 */
#include "SchemaTestSupport.h"

#include "DeclaredSchema.h"
#include "TemplateBuilder.h"

#include <QFile>

#include <gtest/gtest.h>

namespace corvane::schema::test {

ScratchDir::ScratchDir()
{
    if (!dir_.isValid())
        throw std::runtime_error("no temporary folder");
}

QString ScratchDir::path(const QString& name) const
{
    return dir_.filePath(name);
}

void buildEmbeddedTemplate(const QString& file)
{
    buildTemplate(DeclaredSchema::embedded(), file);
}

QByteArray fileBytes(const QString& file)
{
    QFile f(file);
    // An unreadable file gives the same result as an empty one, so check separately that the file
    // exists.
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

void writeBytes(const QString& file, const QByteArray& bytes)
{
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write test file");
}

} // namespace corvane::schema::test
