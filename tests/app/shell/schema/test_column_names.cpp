// The generated column names: each table's constants are exactly the columns
// the declared schema gives that table (its entry's and the template
// inventory's), spelt as the schema spells them.
#include "DeclaredSchema.h"
#include "SchemaColumns.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QString>
#include <QStringList>
#include <iterator>

namespace {

template <std::size_t N>
QStringList nomes(const char* const (&colunas)[N])
{
    QStringList l;
    for (const char* c : colunas)
        l << QString::fromLatin1(c);
    return l;
}

QStringList colunasDeclaradas(const char* tabela)
{
    const auto* t = corvane::schema::DeclaredSchema::embedded().table(QString::fromLatin1(tabela));
    QStringList l;
    if (t)
        for (const auto& c : t->columns)
            l << c.name;
    return l;
}

} // namespace

TEST(ColumnNames, EachTableHoldsExactlyItsDeclaredColumns)
{
    const struct {
        const char* tabela;
        QStringList geradas;
    } casos[] = {
        {"VENTO", nomes(col::VENTO::all)},                             // made by a step: its entry's columns
        {"MALHA", nomes(col::MALHA::all)},                             // the entry's and the inventory's
        {"MODELOHIDRODINAMICO", nomes(col::MODELOHIDRODINAMICO::all)}, // the largest, columns dropped since
    };
    for (const auto& c : casos) {
        const QStringList declaradas = colunasDeclaradas(c.tabela);
        ASSERT_FALSE(declaradas.isEmpty()) << c.tabela;
        EXPECT_EQ(c.geradas.size(), declaradas.size()) << c.tabela;
        const QSet<QString> a(c.geradas.begin(), c.geradas.end()), b(declaradas.begin(), declaradas.end());
        EXPECT_EQ(a.size(), c.geradas.size()) << c.tabela << ": a column twice";
        for (const QString& n : declaradas)
            EXPECT_TRUE(a.contains(n)) << c.tabela << "." << n.toStdString() << " missing";
        for (const QString& n : c.geradas)
            EXPECT_TRUE(b.contains(n)) << c.tabela << "." << n.toStdString() << " not declared";
    }
}

TEST(ColumnNames, AConstantIsItsColumnsName)
{
    EXPECT_STREQ(col::MALHA::MALNOME, "MALNOME");
    EXPECT_STREQ(col::ESTUDO::ESTDESCRICAO, "ESTDESCRICAO");
    EXPECT_STREQ(col::MODELOHIDRODINAMICO::MDHID, "MDHID");
    // the same column in two tables is one constant in each
    EXPECT_STREQ(col::MALHA::MALID, col::MODELOHIDRODINAMICO::MALID);
}
