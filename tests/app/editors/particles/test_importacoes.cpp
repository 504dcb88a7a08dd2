// The particle editor's text imports: sources with their decay curves from
// a second file, the question about existing rows, regions, the region
// curve in one transaction, and the shared line format.
#include "DriftanFixture.h"

#include "ImportacoesDriftan.h"

#include <QTextStream>

namespace drifttest {
namespace {

// The import functions are called directly, without opening the window: each takes a file path,
// the id of the row that will own the data, and the callbacks from ui(). Those callbacks write
// into the lists of the fixture, so a test queues its answers first and checks the questions and
// errors afterwards.
class ImportacoesDriftan : public DriftanTest {
protected:
    void modelos() override { modelo(101, QStringLiteral("NT")); }
    QString arquivo(const QString& nome, const QString& texto)
    {
        const QString caminho = scratch.path(nome);
        // Creates the missing folders, as for "fontes/sub/curva.txt". The file is closed when f
        // goes out of scope, so the text is on disk before an import reads it.
        QDir().mkpath(QFileInfo(caminho).absolutePath());
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto.toUtf8());
        return caminho;
    }
    TImportacaoUi ui()
    {
        TImportacaoUi u;
        u.confirm = [this](const QString& t) {
            perguntas << t;
            // Takes the first queued answer and keeps the rest: with {true, false} queued it
            // returns true and leaves {false}. With nothing queued the answer is no.
            return respostas.empty() ? false : std::exchange(respostas, respostas.mid(1)).first();
        };
        u.showError = [this](const QString& t) { erros << t; };
        return u;
    }
    int conta(const QString& sql) { return valor(sql).toInt(); }
    QStringList perguntas, erros;
    QList<bool> respostas;
};

// A source line: number, shape, conditioning, tolerance, settling, x, y,
// length, width, angle, start, end, flow, concentration, particles, depth,
// thickness flag, thickness, then the decay kind and its value.
QString fonte(int numero, const QString& decaimento)
{
    // The decay text ends the line, so fonte(7, "1 5400") finishes with kind 1 and its constant,
    // while "0" has no value after the kind.
    return QStringLiteral("%1 0 0.0001 25 0 10 5 4 2 0 0 3600 1.5 1e6 10 1 0 0 %2\n").arg(numero).arg(decaimento);
}

TEST_F(ImportacoesDriftan, SourcesWithFirstOrderDecayNoneOrACurveFile)
{
    // The curve lies in a folder below the one of the source file. The source line names it as
    // sub\curva.txt, so the import must start from the source file's folder and accept the
    // backslash.
    arquivo(QStringLiteral("fontes/sub/curva.txt"), QStringLiteral("0 1\n3600 0.5\n7200 0.1\n"));
    const QString f = arquivo(QStringLiteral("fontes/fontes.txt"),
                              QStringLiteral("# fontes do estudo\n") + fonte(7, QStringLiteral("1 5400")) +
                                  fonte(8, QStringLiteral("2 sub\\curva.txt")) + fonte(9, QStringLiteral("0")));
    ASSERT_TRUE(ImportaFontes(f, 101, ui())) << erros.join("|").toStdString();
    EXPECT_TRUE(perguntas.isEmpty()) << "a model without sources is not asked";
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM FONTEDRIFTAN WHERE MTLID=101")), 3);
    EXPECT_EQ(valor(QStringLiteral("SELECT FONCONSTANTEDECAIMENTO FROM FONTEDRIFTAN WHERE FONNUMERO=7")).toDouble(),
              5400.0);
    EXPECT_EQ(valor(QStringLiteral("SELECT FONVAZAO FROM FONTEDRIFTAN WHERE FONNUMERO=7")).toDouble(), 1.5);
    // Source 7 keeps its decay as the constant 5400 and must have no curve points, unlike source
    // 8, which gets the three lines of its file.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM DECAIMENTOFONTE D, FONTEDRIFTAN F WHERE D.FONID=F.FONID AND "
                                   "FONNUMERO=7")),
              0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM DECAIMENTOFONTE D, FONTEDRIFTAN F WHERE D.FONID=F.FONID AND "
                                   "FONNUMERO=8")),
              3);
    EXPECT_EQ(valor(QStringLiteral("SELECT FONTIPODEDECAIMENTO FROM FONTEDRIFTAN WHERE FONNUMERO=9")).toInt(), 0);
}

TEST_F(ImportacoesDriftan, ExistingSourcesAreKeptOnNoAndReplacedOnYes)
{
    const QString f = arquivo(QStringLiteral("f.txt"), fonte(1, QStringLiteral("0")) + fonte(2, QStringLiteral("0")));
    ASSERT_TRUE(ImportaFontes(f, 101, ui()));
    // The first import met an empty model and asked nothing, so this answer goes to the second
    // one.
    respostas = {false};
    ASSERT_TRUE(ImportaFontes(f, 101, ui()));
    EXPECT_EQ(perguntas, QStringList{QStringLiteral("Deseja remover os registros existentes?")});
    // Two kept and two added. The numbers 1 and 2 now appear twice, which the import allows.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM FONTEDRIFTAN WHERE MTLID=101")), 4);
    respostas = {true};
    ASSERT_TRUE(ImportaFontes(f, 101, ui()));
    // Yes removes all four rows before the two of the file are stored.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM FONTEDRIFTAN WHERE MTLID=101")), 2);
}

TEST_F(ImportacoesDriftan, ABadValueRollsTheWholeRegionImportBack)
{
    const QString linha = QStringLiteral("%1 100 0 0 0.0001 25 1 0 0 10 0 10 10 0 10 1 3600\n");
    QString texto = QStringLiteral("# regiões\n") + linha.arg(1) + linha.arg(2) + linha.arg(3);
    // The word "cem" stands where a number is expected.
    texto += QStringLiteral("4 cem 0 0 0.0001 25 1 0 0 10 0 10 10 0 10 1 3600\n");
    const QString f = arquivo(QStringLiteral("r.txt"), texto);
    EXPECT_FALSE(ImportaRegioes(f, 101, ui()));
    EXPECT_EQ(erros, QStringList{QStringLiteral("Arquivo com formato incorreto. Erro encontrado na linha 5.")});
    // The three good regions before the error must be gone as well.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM REGIAODRIFTAN")), 0);
}

TEST_F(ImportacoesDriftan, TheRegionCurveIsReplacedInOneTransaction)
{
    exec(QStringLiteral("INSERT INTO REGIAODRIFTAN (REGID, MTLID, REGNUMERO) VALUES (50, 101, 1)"));
    exec(QStringLiteral(
        "INSERT INTO DECAIMENTOREGIAO (DERID, REGID, DERTEMPO, DERDECAIMENTO) VALUES (1, 50, 0, 1), (2, 50, 60, 0.5)"));
    const auto curva = [&] { return conta(QStringLiteral("SELECT COUNT(*) FROM DECAIMENTOREGIAO WHERE REGID=50")); };
    // A bad last line is an error like any other: the old curve stays.
    EXPECT_EQ(ImportaCurvaRegiao(arquivo(QStringLiteral("c1.txt"), QStringLiteral("0 1\n10 0.9\n20 x\n")), 50, ui()),
              3);
    // The import returned 3, the number of the bad line, and the two seeded points are still there
    // although two good lines came before it.
    EXPECT_EQ(curva(), 2);
    EXPECT_EQ(erros, QStringList{QStringLiteral("Arquivo com formato incorreto. Erro encontrado na linha 3.")});
    EXPECT_EQ(ImportaCurvaRegiao(arquivo(QStringLiteral("c2.txt"), QStringLiteral("# t d\n0 1\n\n10 0.9\n20 0.4\n")),
                                 50, ui()),
              0);
    // The comment and the blank line give no points, which leaves three. They replace the old two
    // instead of adding up to five, and the return value 0 means success.
    EXPECT_EQ(curva(), 3);
    EXPECT_TRUE(perguntas.isEmpty()) << "the region curve is replaced without a question";
    EXPECT_EQ(
        valor(QStringLiteral("SELECT DERDECAIMENTO FROM DECAIMENTOREGIAO WHERE REGID=50 AND DERTEMPO=20")).toDouble(),
        0.4);
    // A file that cannot be opened returns -1, which cannot be mistaken for a line number.
    EXPECT_EQ(ImportaCurvaRegiao(scratch.path(QStringLiteral("nenhum.txt")), 50, ui()), -1);
    // After one failed import, one good one and one without a file, no transaction may be left
    // open on the project connection.
    EXPECT_FALSE(ProjectConnection().InTransaction());
}

TEST_F(ImportacoesDriftan, BlanksTabsAndCommasSeparateFields)
{
    exec(QStringLiteral("INSERT INTO CONTENCAODRIFTAN (CTTID, MTLID) VALUES (60, 101)"));
    // The same nine fields are separated by blanks, tabs and commas in turn. The run of four
    // blanks after the first 0 must count as one separator, or the later values would shift.
    const QString f = arquivo(QStringLiteral("p.txt"), QStringLiteral("0    1  2 3 4 5 6 7 8\n"
                                                                      "60\t1\t2\t3\t4\t5\t6\t7\t8\n"
                                                                      "120,1,2,3,4,5,6,7,8\n"));
    ASSERT_TRUE(ImportaPosicoesContencao(f, 60, ui())) << erros.join("|").toStdString();
    // PSCAX is the field right after the time and PSCDY the last one, so finding 1 and 8 in all
    // three rows shows that no line was split differently.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM POSICAOBARREIRACONTENCAO WHERE CTTID=60 AND PSCAX=1 AND "
                                   "PSCDY=8")),
              3);
    // Two commas in a row leave an empty field, which is no number.
    const QString g = arquivo(QStringLiteral("q.txt"), QStringLiteral("0,,1\n"));
    exec(QStringLiteral("INSERT INTO REGIAODRIFTAN (REGID, MTLID, REGNUMERO) VALUES (51, 101, 2)"));
    EXPECT_FALSE(ImportaPosicoesRegiao(g, 51, ui()));
    EXPECT_EQ(erros.last(), QStringLiteral("Arquivo com formato incorreto. Erro encontrado na linha 1."));
}

} // namespace
} // namespace drifttest
