// Depth and roughness from a point cloud: the cloud's columns and ranges,
// the grid it suggests, its shift onto the mesh, and the whole chain through
// our map program (a plane gridded by linear triangulation comes back at the
// nodes; nodes off the grid keep their values and are named; roughness alone).
#include "ComposicaoMapa.h"
#include "DepthInterpolation.h"
#include "Isolinhas.h"
#include "MeshFormFixture.h"

#include <QFile>
#include <QTextStream>

#include <gtest/gtest.h>

using meshformtest::Boxes;
using meshformtest::MeshBase;
using meshformtest::UserLocale;

namespace {

// Each test starts from the base database, a scratch folder and a map program created within the
// test process. malha() appends to x and y in node order, so node n sits at index n - 1 when the
// arrays go to InterpolaNos.
class DepthInterpolation : public MeshBase {
protected:
    void SetUp() override
    {
        MeshBase::SetUp();
        auto s = std::make_unique<TAppSurfer>(
            corvane::MapServerFactory{nullptr, nullptr, [] { return std::make_shared<corvane::MapApplication>(); }});
        s->Connect(true, false);
        // Ownership moves to the module, which the calls under test reach without being passed the
        // object. The tests can therefore give nullptr as the first argument of InterpolaNos and
        // GeraGradeSurfer.
        DefineSurferDoModulo(std::move(s));
    }
    void TearDown() override
    {
        // Dropped before the base teardown, so no map program lives on into the next test.
        DefineSurferDoModulo(nullptr);
        MeshBase::TearDown();
    }
    // Writes the text as UTF-8 and returns the full path. QFile closes when it goes out of scope,
    // so the content is on disk before the caller opens the file. The check is an EXPECT because
    // ASSERT cannot be used in a function that returns a value.
    QString escreve(const char* nome, const QString& texto)
    {
        const QString f = scratch.path(QString::fromLatin1(nome));
        QFile file(f);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(texto.toUtf8());
        return f;
    }
    // A file that cannot be opened gives an empty string, so the caller's comparison fails on the
    // text.
    static QString le(const QString& f)
    {
        QFile file(f);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    // Ten nodes on a 30 m spacing, nodes 5 and 9 far to the east; depth 7 and
    // roughness 0.03 everywhere.
    void malha()
    {
        QStringList sql{
            "INSERT INTO ESTUDO (ESTID, ESTNOME) VALUES (1, 'e');"
            "INSERT INTO MALHA (MALID, ESTID, MALNOME) VALUES (1, 1, 'Baía');"};
        // Nodes 2 and 10 land at (20, 10) and (100, 50), inside the cloud of plano(). Nodes 5 and
        // 9 land at x = 1005 and 1009, far past its edge at 120, and must come back without a
        // value.
        for (int n = 1; n <= 10; ++n) {
            const bool fora = n == 5 || n == 9;
            x.push_back(fora ? 1000 + n : 10 * n);
            y.push_back(fora ? 0 : 5 * n);
            sql << QStringLiteral(
                       "INSERT INTO [NO] (MALID, NONUMERO, NOCOORDENADAX, NOCOORDENADAY, NOCOORDENADAZ, "
                       "NORUGOSIDADE) VALUES (1, %1, %2, %3, 7, 0.03);")
                       .arg(n)
                       .arg(x.back())
                       .arg(y.back());
        }
        exec(sql.join(QString()));
        open();
    }
    // A cloud of the plane z = 2 + 0.01 x + 0.02 y on [0, 120] x [0, 60].
    QString plano()
    {
        QString t = "X\tY\tZ\n";
        // The step is 10 both ways, so 0.1 i is 0.01 x and 0.2 j is 0.02 y. The 13 x 7 points are
        // the 91 given in parametros(), and 17 significant digits carry each double through the
        // text without loss.
        for (int i = 0; i <= 12; ++i)
            for (int j = 0; j <= 6; ++j)
                t += QStringLiteral("%1\t%2\t%3\n").arg(10 * i).arg(10 * j).arg(2 + 0.1 * i + 0.2 * j, 0, 'g', 17);
        return escreve("plano.txt", t);
    }
    // The limits and point count describe the cloud of plano() and must change with it. geraGrade
    // is left at its default here; a test that brings its own grid turns it off.
    TParamInterpolacao parametros(const QString& nuvem, bool batimetria)
    {
        TParamInterpolacao p;
        p.metodo = mgTriangulacaoLinear;
        p.batimetria = batimetria;
        p.arquivoNos = scratch.path("NOS1.TXT");
        p.grade.arquivoDados = nuvem.toStdString();
        p.grade.arquivoGrade = scratch.path("GRID1.GRD").toStdString();
        p.grade.xMin = 0;
        p.grade.xMax = 120;
        p.grade.yMin = 0;
        p.grade.yMax = 60;
        p.grade.valorMin = 0;
        p.grade.valorMax = 1;
        p.grade.subDivisoesX = 25;
        p.grade.subDivisoesY = 13;
        p.grade.extensaoX = 120;
        p.grade.extensaoY = 60;
        p.grade.numPontos = 91;
        p.grade.oferece = true;
        p.grade.zLimiteMin = p.grade.zLimiteMax = 0;
        return p;
    }
    TRealArray x, y;
    Boxes boxes;
};

TEST_F(DepthInterpolation, ColumnsOfACloudWithAndWithoutTitles)
{
    // The locale decides what a comma means: with false it separates fields, as in "10,20,3"
    // below, while the test with true reads "1,5" as one and a half.
    UserLocale c(false);
    TNuvemPontos n;
    ASSERT_TRUE(LeNuvemPontos(escreve("t.txt", "X Y Z\n1 2 3\n-4 5 6\n"), n));
    EXPECT_FALSE(PrimeiraLinhaNumerica(n.primLinha));
    EXPECT_EQ(ItensColunasNuvem(n.primLinha, true), (QStringList{"Coluna A: X", "Coluna B: Y", "Coluna C: Z"}));
    FaixasColunasNuvem(n);
    // The title line stays out of the ranges, and -4 in the second data line shows that they are
    // not taken from the first one alone.
    EXPECT_EQ(n.minimo, (std::vector<double>{-4, 2, 3}));
    EXPECT_EQ(n.maximo, (std::vector<double>{1, 5, 6}));

    ASSERT_TRUE(LeNuvemPontos(escreve("n.txt", "10,20,3\n1,2,3\n"), n));
    EXPECT_TRUE(PrimeiraLinhaNumerica(n.primLinha));
    EXPECT_EQ(ItensColunasNuvem(n.primLinha, false), (QStringList{"Coluna A", "Coluna B", "Coluna C"}));
    FaixasColunasNuvem(n);
    // The false argument says there are no titles. The first line holds the largest values, so
    // leaving it out would give 1 and 2 in place of 10 and 20.
    const TGeometriaNuvem g = AjustaGeometriaNuvem(n, 0, 1, false, 0, 0);
    EXPECT_EQ(g.xMax, 10) << "the first line counts as data";
    EXPECT_EQ(g.yMax, 20);

    ASSERT_TRUE(LeNuvemPontos(escreve("m.txt", "X Y Z\n1 2 3\n4 b 6\n"), n));
    try {
        FaixasColunasNuvem(n);
        ADD_FAILURE();
    } catch (const ENuvemInvalida& e) {
        EXPECT_STREQ(e.what(), "Arquivo com formato incorreto. Erro encontrado na linha 3. Campo 2");
    }
}

// A chosen column that holds no value in any line: no range, no grid, the
// cloud's message naming the first data line and the column.
TEST_F(DepthInterpolation, ColumnWithoutValuesIsRefused)
{
    UserLocale c(false);
    TNuvemPontos n;
    ASSERT_TRUE(LeNuvemPontos(escreve("v.txt", "X Y Z\n1\n2\n"), n));
    // Neither line has a second field, yet computing the ranges is accepted. Only choosing the
    // empty column as an axis, below, is refused.
    FaixasColunasNuvem(n);
    try {
        const TGeometriaNuvem g = AjustaGeometriaNuvem(n, 0, 1, true, 0, 0);
        ADD_FAILURE() << "grid of " << g.nx << " x " << g.ny << " spaced " << g.dx << ", " << g.dy;
    } catch (const ENuvemInvalida& e) {
        EXPECT_STREQ(e.what(), "Arquivo com formato incorreto. Erro encontrado na linha 2. Campo 2");
    }
    // Column 0 serves as both axes, which shows that empty columns nobody chose do not matter.
    EXPECT_NO_THROW(AjustaGeometriaNuvem(n, 0, 0, true, 0, 0)) << "a column with values";
}

TEST_F(DepthInterpolation, SuggestedGridOfA300By100Cloud)
{
    TNuvemPontos n;
    n.primLinha = {"X", "Y", "Z"};
    n.minimo = {0, 0, 0};
    n.maximo = {300, 100, 1};
    // The longer side gets 100 lines and the shorter one 40, more than the 33 that strict
    // proportion would give. Spacing is the extent divided by the lines less one, hence 99 and 39
    // below.
    const TGeometriaNuvem g = AjustaGeometriaNuvem(n, 0, 1, true, 0, 0);
    EXPECT_EQ(g.nx, 100);
    EXPECT_EQ(g.ny, 40);
    EXPECT_DOUBLE_EQ(g.dx, 300.0 / 99);
    EXPECT_DOUBLE_EQ(g.dy, 100.0 / 39);
}

TEST_F(DepthInterpolation, ShiftedCloudAndNodeFile)
{
    UserLocale c(true);
    TNuvemPontos n;
    ASSERT_TRUE(LeNuvemPontos(escreve("t.txt", "X\tY\tZ\n1,5\t2\t3,25\n"), n));
    const QString f = scratch.path("NUVEM1.TXT");
    // The shift gives 1.5 + 100 = 101.5 and 2 - 2 = 0, and leaves z alone. The title is dropped,
    // and the output uses a decimal point and comma separators although the locale reads decimal
    // commas.
    TransladaNuvem(n, true, 0, 1, 2, 100, -2, false, f);
    EXPECT_EQ(le(f), "101.5000,0.0000,3.25\n");
    // Writes over the same file. Nine decimals keep the whole of -43.123456789, and the residue
    // column is filled with 0.
    EscreveArquivoNos(f, {-43.123456789}, {-22.9}, true);
    EXPECT_EQ(le(f), "X\tY\tZ\tRESIDUO\n-43.123456789\t-22.900000000\t0\n");
}

TEST_F(DepthInterpolation, PlaneByLinearTriangulationReturnsAtTheNodes)
{
    malha();
    TParamInterpolacao p = parametros(plano(), true);
    int passos = 0;
    // The callback runs once per node, the two off the grid included, which makes ten steps. The
    // returned list holds node numbers, not array indexes, which would be 4 and 8.
    const TIntArray semValor = InterpolaNos(nullptr, 1, p, x, y, false, [&] { ++passos; });
    EXPECT_EQ(passos, 10);
    EXPECT_EQ(semValor, (TIntArray{5, 9}));
    EXPECT_FALSE(QFile::exists(p.arquivoNos)) << "the node file is removed";
    const QStringList linhas = rows(
        "SELECT NONUMERO, NOCOORDENADAZ, NOCOORDENADAX, NOCOORDENADAY, NORUGOSIDADE "
        "FROM [NO] WHERE MALID = 1 ORDER BY NONUMERO");
    ASSERT_EQ(linhas.size(), 10);
    for (const QString& l : linhas) {
        const QStringList f = l.split(' ');
        const int no = f[0].toInt();
        const double z = f[1].toDouble(), xn = f[2].toDouble(), yn = f[3].toDouble();
        if (no == 5 || no == 9)
            EXPECT_EQ(z, 7) << "a node off the grid keeps its depth";
        else
            EXPECT_NEAR(z, 2 + 0.01 * xn + 0.02 * yn, 1e-6) << no;
        // Interpolating depth must leave the roughness as malha() stored it.
        EXPECT_EQ(f[4], "0.03") << no;
    }
    EXPECT_EQ(MensagemNosSemValor(semValor, true), "Os nós 5, 9 não possuem valor para a cota do fundo");
    EXPECT_EQ(MensagemNosSemValor({5}, true), "O nó 5 não possui valor para a cota do fundo");
}

TEST_F(DepthInterpolation, RoughnessAloneFromTheUsersGrid)
{
    malha();
    TParamInterpolacao grade = parametros(plano(), true);
    // The grid is made first and on its own; the second parameter set then names only that file,
    // with no cloud, and switches grid generation off.
    GeraGradeSurfer(nullptr, grade.metodo, grade.grade);
    TParamInterpolacao p = parametros(QString(), false);
    p.geraGrade = false;
    p.grade.arquivoGrade = grade.grade.arquivoGrade;
    InterpolaNos(nullptr, 1, p, x, y, false);
    EXPECT_EQ(ConsultaValor("SELECT COUNT(*) FROM [NO] WHERE NOCOORDENADAZ = 7"), "10");
    const double r = ConsultaValor("SELECT NORUGOSIDADE FROM [NO] WHERE NONUMERO = 2").toDouble();
    // Node 2 is at (20, 10), so the plane gives 2 + 0.2 + 0.2 = 2.4, stored here as roughness.
    // Node 9, off the grid, keeps 0.03.
    EXPECT_NEAR(r, 2 + 0.2 + 0.2, 1e-6);
    EXPECT_EQ(ConsultaValor("SELECT NORUGOSIDADE FROM [NO] WHERE NONUMERO = 9"), "0.03");
}

} // namespace
