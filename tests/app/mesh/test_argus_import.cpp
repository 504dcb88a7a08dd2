// The Argus ONE import: the reader's layouts and refusals, created mid-side
// nodes, the vertex flags, the band before and after the renumbering, the
// rows written, and a failing write that leaves mesh and models as they were.
#include "ArgusReader.h"
#include "MeshFormFixture.h"
#include "MeshImport.h"
#include "TriangleMerge.h"

#include <QFile>

#include <random>

#include <gtest/gtest.h>

using namespace importacao;
using meshformtest::MeshBase;

namespace {

struct Lido {
    bool ok = false;
    int nElem = 0, nNos = 0;
    Tnos nos;
    Telem els;
    bool semProfundidade = false;
    QString mensagem;
};

Lido read(const QString& text)
{
    Lido r;
    QStringList lines = text.split('\n');
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast(); // a last line end opens no line
    r.ok = LeLinhasExp(lines, r.nElem, r.nNos, r.nos, r.els, r.semProfundidade, r.mensagem);
    return r;
}

} // namespace

TEST(ArgusReader, LayoutsAndCreatedNodes)
{
    // N layout: two triangles sharing a side; their 4 nodes become 9.
    Lido two = read("2 4\n\nN 10 0 0\nN 20 2 0\nN 30 2 2\nN 40 0 2\nE 1 10 20 30\nE 2 10 30 40\n");
    ASSERT_TRUE(two.ok) << two.mensagem.toStdString();
    EXPECT_TRUE(two.semProfundidade);
    EXPECT_EQ(two.nNos, 9);
    EXPECT_EQ(two.els[0], (TIntArray{1, 2, 3, 5, 6, 7}));
    EXPECT_EQ(two.els[1], (TIntArray{1, 3, 4, 7, 8, 9})) << "the shared side's node once";
    EXPECT_EQ(two.nos[6].x, 1);
    EXPECT_EQ(two.nos[6].y, 1);

    // N layout quadrilateral: the centre midway between the mid-sides of 3-4 and 1-2.
    Lido quad = read("1 4\nN 1 0 0\nN 2 4 0\nN 3 4 2\nN 4 0 2\nE 1 1 2 3 4\n");
    ASSERT_TRUE(quad.ok);
    EXPECT_EQ(quad.nNos, 9);
    ASSERT_EQ(quad.els[0].size(), 9u);
    const Tno& c = quad.nos[quad.els[0][8] - 1];
    EXPECT_EQ(c.x, 2);
    EXPECT_EQ(c.y, 1);

    // A layout with a blank second line, commas and tabs, depth and
    // roughness given on one node only, a 3-node and a 4-node element.
    Lido a = read("2 5\n\n1 5 6 7\n2,5,6,8,9\n5\t10.5\t0\t3.25\t0.02\n6 11 0\n7 11 1\n8 11.5 2\n9 10 2\n");
    ASSERT_TRUE(a.ok) << a.mensagem.toStdString();
    EXPECT_FALSE(a.semProfundidade);
    EXPECT_EQ(a.els[0], (TIntArray{1, 2, 3}));
    EXPECT_EQ(a.els[1], (TIntArray{1, 2, 4, 5}));
    EXPECT_EQ(a.nos[0].x, 10.5);
    EXPECT_EQ(a.nos[0].profundidade, 3.25);
    EXPECT_EQ(a.nos[0].rugosidade, 0.02);
    EXPECT_EQ(a.nos[1].profundidade, 0);
}

TEST(ArgusReader, RefusalsNameTheLine)
{
    struct Case {
        const char* what;
        const char* text;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"node 0", "1 3\nN 1 0 0\nN 2 1 0\nN 3 0 1\nE 1 1 0 3\n", "Número de nó inválido 0. Verifique linha 5."},
        {"node not listed", "1 3\n1 1 2 9\n1 0 0\n2 1 0\n3 0 1\n", "Número de nó inválido 9. Verifique linha 2."},
        {"short file", "1 4\n1 1 2 3\n1 0 0\n2 1 0\n", "Arquivo com formato incorreto. Erro encontrado na linha 5."},
        {"header", "x 4\n", "Arquivo com formato incorreto. Erro encontrado na linha 1."},
        {"negative count", "-1 4\n", "Arquivo com formato incorreto. Erro encontrado na linha 1."},
        {"huge counts", "2000000000 2000000000\n1 1 2 3\n",
         "Arquivo com formato incorreto. Erro encontrado na linha 3."},
        {"bad real", "1 3\n1 1 2 3\n1 0 0\n2 1,5e 0\n3 0 1\n",
         "Arquivo com formato incorreto. Erro encontrado na linha 4."},
        {"element without nodes", "1 3\n1\n1 0 0\n2 1 0\n3 0 1\n",
         "Arquivo com formato incorreto. Erro encontrado na linha 2."},
        {"corners missing", "1 3\nN 1 0 0\nN 2 1 0\nN 3 0 1\nE 1 1 2\n",
         "Arquivo com formato incorreto. Erro encontrado na linha 5."},
        {"decimal comma", "1 3\nN 1 0 0\nN 2 1,5 0\nN 3 0 1\nE 1 1 2 3\n", nullptr},
    };
    for (const Case& c : cases) {
        const Lido r = read(QString::fromUtf8(c.text));
        if (!c.message) {
            // "1,5 0": the comma splits the field, so y reads 5 and the
            // line's x is 1 (a point is the decimal separator in any locale).
            ASSERT_TRUE(r.ok) << c.what;
            EXPECT_EQ(r.nos[1].x, 1);
            EXPECT_EQ(r.nos[1].y, 5);
            continue;
        }
        EXPECT_FALSE(r.ok) << c.what;
        EXPECT_EQ(r.mensagem, QString::fromUtf8(c.message)) << c.what;
    }
}

TEST(ArgusReader, VertexFlags)
{
    // Slot 4 of a 6-node triangle is a mid-side node, of a 9-node
    // quadrilateral a corner; a node no element holds counts as a vertex.
    const Telem els = {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12, 13, 14, 15}, {16, 17, 4}};
    const std::vector<char> v = VerticesNos(17, els);
    EXPECT_EQ(std::string(v.begin(), v.end()), "TTTFFFTTTTFFFFFTT");
    EXPECT_EQ(VerticesNos(2, {})[1], 'T');
}

namespace {

class Import : public MeshBase {
protected:
    void SetUp() override
    {
        MeshBase::SetUp();
        exec(
            "INSERT INTO ESTUDO (ESTID, ESTNOME) VALUES (1, 'e');"
            "INSERT INTO MALHA (MALID, ESTID, MALNOME, MALNIVELAGUAMEDIO, MALUSALONGLAT) VALUES (1, 1, 'a', 0, 0);"
            "INSERT INTO MODELOHIDRODINAMICO (MDHID, MALID, ESTID, MDHDIRETORIO, MDHESTADOEXECUCAO) VALUES "
            "(5, 1, 1, 'MH5', 'OK');");
        open();
        QDir().mkpath(estudo + "Resultados/MH5");
        shelltest::writeFile(estudo + "Resultados/MH5/r.cds", "x");
    }
    QString write(const QString& text)
    {
        const QString f = estudo + "Malhas/m.exp";
        shelltest::writeFile(f, text.toUtf8());
        return f;
    }
};

// A 6 x 2 strip of 9-node quadrilaterals of 10 m on a 13 x 5 grid of nodes
// with shuffled numbers (A layout with depth 2 and roughness 0.03).
QString stripFile()
{
    QStringList els, nodes;
    auto id = [](int gi, int gj) { return 100 + ((gi * 5 + gj) * 8 % 65) * 3; };
    int e = 0;
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 2; ++j) {
            const int x = 2 * i, y = 2 * j;
            const int pos[9][2] = {{x, y},         {x + 2, y},     {x + 2, y + 2}, {x, y + 2},    {x + 1, y},
                                   {x + 2, y + 1}, {x + 1, y + 2}, {x, y + 1},     {x + 1, y + 1}};
            QString line = QString::number(++e);
            for (const auto& s : pos)
                line += ' ' + QString::number(id(s[0], s[1]));
            els << line;
        }
    for (int gi = 0; gi <= 12; ++gi)
        for (int gj = 0; gj <= 4; ++gj)
            nodes << QStringLiteral("%1 %2 %3 2 0.03").arg(id(gi, gj)).arg(gi * 5).arg(gj * 5);
    return QStringLiteral("%1 %2\n").arg(els.size()).arg(nodes.size()) + els.join('\n') + '\n' + nodes.join('\n') +
           '\n';
}

} // namespace

TEST_F(Import, WritesRenumberedRowsContoursAndFigures)
{
    TMalhaLida m;
    QString msg;
    ASSERT_TRUE(PreparaMalha(write(stripFile()), false, m, msg)) << msg.toStdString();
    EXPECT_LE(m.renumeracao.banda, m.bandaAntes);
    EXPECT_LE(m.renumeracao.banda, 16);
    const TResultadoImportacao r = GravaMalha(1, m, true, estudo).value();
    EXPECT_EQ(r.nElem, 12);
    EXPECT_EQ(r.nNos, 65);
    EXPECT_EQ(rows("SELECT COUNT(*), MIN(NONUMERO), MAX(NONUMERO), MIN(NOCOORDENADAZ), MAX(NORUGOSIDADE) FROM [NO] "
                   "WHERE MALID=1"),
              QStringList{"65 1 65 2 0.03"});
    EXPECT_EQ(rows("SELECT COUNT(*), MIN(ELENUMERO), MAX(ELENUMERO), COUNT(ELENO4), COUNT(ELENO5) FROM ELEMENTO"),
              QStringList{"12 1 12 12 12"});
    EXPECT_EQ(rows("SELECT MALBANDA, MALNUMELEMENTOS, MALNUMNOS, MALNUMELEMQUAD, MALNUMELEMTRIAN, MALAREA, "
                   "MALVOLUME, MALAREASECA FROM MALHA"),
              QStringList{QStringLiteral("%1 12 65 12 0 1200 2400 1200").arg(m.renumeracao.banda)});
    EXPECT_EQ(rows("SELECT CONTITULO, CONTIPOCONTORNO FROM CONTORNO"), QStringList{"Margens EX"});
    EXPECT_EQ(ConsultaValor("SELECT COUNT(*) FROM FRONTEIRA WHERE FROTIPOFRONTEIRA='TE'"), "32");
    EXPECT_EQ(ConsultaValor("SELECT COUNT(*) FROM MODELOHIDRODINAMICO"), "0");
    EXPECT_FALSE(QDir(estudo + "Resultados/MH5").exists()) << "results go after the commit";
    // The element band of the stored rows is the band reported.
    TIntArray nod = r.nod;
    int band = 0;
    for (int e = 0; e < 12; ++e) {
        int lo = 1 << 30, hi = 0;
        for (int k = 0; k < 9; ++k) {
            lo = std::min(lo, nod[e + 12 * k]);
            hi = std::max(hi, nod[e + 12 * k]);
        }
        band = std::max(band, hi - lo);
    }
    EXPECT_EQ(band, m.renumeracao.banda);
}

TEST_F(Import, NLayoutStoresNullDepthAndVertexFlags)
{
    TMalhaLida m;
    QString msg;
    ASSERT_TRUE(
        PreparaMalha(write("2 4\n\nN 1 0 0\nN 2 2 0\nN 3 2 2\nN 4 0 2\nE 1 1 2 3\nE 2 1 3 4\n"), false, m, msg));
    GravaMalha(1, m, false, estudo);
    EXPECT_EQ(rows("SELECT COUNT(*), COUNT(NOCOORDENADAZ), COUNT(NORUGOSIDADE), SUM(NOVERTICE='T') FROM [NO]"),
              QStringList{"9 0 0 4"});
}

TEST_F(Import, FailingWriteLeavesMeshAndModels)
{
    TMalhaLida m;
    QString msg;
    ASSERT_TRUE(PreparaMalha(write(stripFile()), false, m, msg));
    GravaMalha(1, m, true, estudo);
    exec(
        "INSERT INTO MODELOHIDRODINAMICO (MDHID, MALID, ESTID, MDHDIRETORIO, MDHESTADOEXECUCAO) VALUES (6, 1, 1, "
        "'MH6', 'OK');");
    const QStringList before = rows("SELECT * FROM [NO] ORDER BY NONUMERO");
    // The contour rows fail late in the write: rolled back whole, logged and
    // shown in their own words, with the hourglass off.
    module->bdKqzADO.ExecuteNative(
        "CREATE TRIGGER falha BEFORE INSERT ON CONTORNO BEGIN SELECT RAISE(ABORT, 'falha'); END");
    QStringList shown, logged;
    bool hourglass = true;
    TImportacaoUi ui;
    ui.showError = [&](const QString& t) { shown << t; };
    ui.addLog = [&](const QString& t) { logged << t; };
    ui.hourGlass = [&](bool on) { hourglass = on; };
    EXPECT_FALSE(GravaMalha(1, m, true, estudo, ui).has_value());
    EXPECT_EQ(shown, QStringList{"falha"});
    EXPECT_EQ(logged, shown);
    EXPECT_FALSE(hourglass);
    EXPECT_FALSE(ProjectConnection().InTransaction());
    // A node position beyond the list is refused before anything is written.
    module->bdKqzADO.ExecuteNative("DROP TRIGGER falha");
    TMalhaLida bad = m;
    bad.elementos[3][2] = 99;
    EXPECT_THROW(GravaMalha(1, bad, true, estudo), std::exception);
    EXPECT_EQ(rows("SELECT * FROM [NO] ORDER BY NONUMERO"), before);
    EXPECT_EQ(ConsultaValor("SELECT COUNT(*) FROM MODELOHIDRODINAMICO"), "1");
    EXPECT_EQ(ConsultaValor("SELECT COUNT(*) FROM FRONTEIRA"), "32");
}

TEST_F(Import, MergedTrianglesAndRefusedFile)
{
    TMalhaLida m;
    QString msg;
    ASSERT_TRUE(PreparaMalha(write("2 4\n\nN 1 0 0\nN 2 2 0\nN 3 2 2\nN 4 0 2\nE 1 1 2 3\nE 2 1 3 4\n"), true, m, msg));
    ASSERT_EQ(m.elementos.size(), 1u);
    EXPECT_EQ(m.elementos[0].size(), 9u);
    EXPECT_FALSE(PreparaMalha(write("1 3\n1 1 2 0\n"), false, m, msg));
    EXPECT_EQ(msg, "Arquivo com formato incorreto. Erro encontrado na linha 3.");
    EXPECT_FALSE(PreparaMalha(estudo + "nada.exp", false, m, msg));
    EXPECT_EQ(msg, "O arquivo especificado não existe");
}

TEST(ArgusReader, MangledFilesNeverCrash)
{
    // Valid files of both layouts, mangled: characters replaced, lines
    // dropped or repeated, numbers made huge or negative. Whatever the reader
    // accepts goes through the merge and the renumbering too.
    const QStringList seeds = {"2 4\n\nN 1 0 0\nN 2 2 0\nN 3 2 2\nN 4 0 2\nE 1 1 2 3\nE 2 1 3 4\n",
                               "1 4\nN 1 0 0\nN 2 4 0\nN 3 4 2\nN 4 0 2\nE 1 1 2 3 4\n",
                               "2 5\n\n1 5 6 7\n2,5,6,8,9\n5\t10.5\t0\t3.25\t0.02\n6 11 0\n7 11 1\n8 11.5 2\n9 10 2\n",
                               "2 6\n1 1 2 3 4 5 6\n2 3 2 1 6 5 4\n1 0 0\n2 1 0\n3 0 1\n4 .5 0\n5 .5 .5\n6 0 .5\n"};
    const char pieces[] = "0123456789 ,\t-NE.e\n'";
    std::mt19937 rng(23);
    int accepted = 0;
    for (int trial = 0; trial < 3000; ++trial) {
        QString text = seeds[trial % seeds.size()];
        const int edits = 1 + int(rng() % 5);
        for (int e = 0; e < edits; ++e) {
            const int at = int(rng() % text.size());
            switch (rng() % 4) {
            case 0:
                text[at] = QLatin1Char(pieces[rng() % (sizeof(pieces) - 1)]);
                break;
            case 1:
                text.insert(at, QString::number(int(rng())));
                break;
            case 2:
                text.remove(at, 1 + int(rng() % 6));
                break;
            default:
                text.insert(at, text.mid(at, int(rng() % 20)));
                break;
            }
        }
        Lido r = read(text);
        if (!r.ok) {
            EXPECT_FALSE(r.mensagem.isEmpty());
            continue;
        }
        ++accepted;
        for (const TIntArray& el : r.els)
            for (int v : el)
                ASSERT_TRUE(v >= 1 && v <= int(r.nos.size())) << text.toStdString();
        JuntaTriangulos(r.nos, r.els);
        const TRenumeracao ren = RenumeraNos(int(r.nos.size()), r.els);
        if (ren.erro == 0) {
            EXPECT_LE(ren.banda, BandaElementos(r.els));
        }
    }
    EXPECT_GT(accepted, 100);
}
