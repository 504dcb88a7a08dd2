// The classes map of a per-class result: the predominant class with its ties
// and the Em_ fallback, the file read back by the map program's table reader
// (a name with an apostrophe whole), the bin limits, and a layer's grid name
// that a class name cannot turn into a path.
#include "ClassesMapaSed.h"

#include "DataTable.h"
#include "MeshExport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(ClassesMapaSed, PredominantClassTiesAndFallback)
{
    TResultadoEspacialMS r;
    // Three classes, class-minor, five nodes.
    r.DSEm = {0.2, 0.5, 0.5,  // the second of two equal largest: the first of them wins
              0.4, 0.4, 0.1,  // tie with the first class: the first
              0.0, 0.0, 0.0,  // all zero: the largest Em_
              0.0, 0.3, 0.0,  // first zero, second positive: the second
              0.0, 0.0, 0.0}; // all zero and Em_ tied: the first of them
    r.Em = {0, 0, 0, 0, 0, 0, 0.1, 0.2, 0.7, 0.9, 0.1, 0, 0.2, 0.4, 0.4};
    EXPECT_EQ(ClassesPredominantesSed(r, 5, 3), (std::vector<int>{1, 0, 2, 1, 1}));
}

TEST(ClassesMapaSed, FileReadBackWhole)
{
    const std::vector<double> x{1.5, 2.0}, y{3.0, 4.25};
    const QStringList nomes{QStringLiteral("Areia"), QStringLiteral("Silte d'água\tfino")};
    const QStringList l = LinhasClassesSed(x, y, {0, 1}, {0.2, 0.063}, nomes);
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[0], QStringLiteral("X\tY\tD50\tCLASSE"));
    EXPECT_EQ(l[1], QStringLiteral("1.5000\t3.0000\t0.2000\t'Areia'"));
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("CLASSESEDIMENTO.TXT"));
    GravaLinhas(l, arquivo);
    const corvane::DataTable t = corvane::DataTable::read(arquivo.toStdString());
    ASSERT_EQ(t.rows.size(), 3u);
    EXPECT_EQ(t.text(2, 4), "'Silte d'água fino'");
    const auto v = t.numericRows({1, 2, 3});
    ASSERT_EQ(v.size(), 2u);
    EXPECT_DOUBLE_EQ(v[1][2], 0.063);
}

TEST(ClassesMapaSed, BinLimitsAndGridName)
{
    EXPECT_EQ(LimitesClassesSed({0.063, 0.2, 2.0}), (std::vector<double>{0.063, 0.2, 0.2, 2.0, 2.0, 3.0}));
    EXPECT_TRUE(LimitesClassesSed({}).empty());
    EXPECT_EQ(ArquivoGradeIsolinhaSed(QStringLiteral("Run1"), QStringLiteral(" Isolinhas de Delta h ")),
              QStringLiteral("%_Run1_Isolinhas de Delta h.GRD"));
    EXPECT_EQ(ArquivoGradeIsolinhaSed(QStringLiteral("Run1"), QStringLiteral("Isolinha - ../a/b:c*")),
              QStringLiteral("%_Run1_Isolinha - .._a_b_c_.GRD"));
}

} // namespace
