// Build tool: writes the template base from the schema data built into the
// schema library.  Usage: corvane_schema_template <output file>
#include "DeclaredSchema.h"
#include "SchemaError.h"
#include "TemplateBuilder.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output file>\n", argv[0]);
        return 2;
    }
    try {
        const corvane::schema::DeclaredSchema& schema = corvane::schema::DeclaredSchema::embedded();
        for (const QString& gap : schema.check().gaps)
            std::fprintf(stderr, "warning: %s\n", gap.toUtf8().constData());
        corvane::schema::buildTemplate(schema, QString::fromLocal8Bit(argv[1]));
    } catch (const corvane::schema::SchemaError& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
        return 1;
    }
    return 0;
}
