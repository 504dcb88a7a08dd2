// The section and profile files of a 1D mesh: the export read back into an
// empty mesh, the malformed and refused files (nothing changes then), and the
// profile graph as the graph program receives it.
#include "Malha1DFixture.h"

#include "ArquivosSecoes1D.h"
#include "GraphProgram.h"
#include "PaginaSecoes1D.h"
#include "ShellState.h"

#include <QFile>

using namespace malha1dtest;

namespace {

class Arquivos : public Malha1DFixture {
protected:
    // Numbers the points from 1 in the order given, not by distance. An inner list must hold three
    // values: distance, depth and roughness.
    void pontos(int se1id, const QList<QList<double>>& p)
    {
        int ordem = 0;
        for (const auto& v : p)
            run("INSERT INTO PERFILSECAO1D (SE1ID, PS1ORDEM, PS1DISTANCIA, PS1PROFUNDIDADE, PS1RUGOSIDADE) "
                "VALUES (?1, ?2, ?3, ?4, ?5)",
                {se1id, ++ordem, v[0], v[1], v[2]});
    }
    int secoes(int m1did) { return valor("SELECT COUNT(*) FROM SECAO1D WHERE M1DID=?1", {m1did}).toInt(); }
    // Profile rows carry no mesh id, so they are counted through the section they belong to.
    int pontosDe(int m1did)
    {
        return valor("SELECT COUNT(*) FROM PERFILSECAO1D P JOIN SECAO1D S ON S.SE1ID=P.SE1ID WHERE S.M1DID=?1", {m1did})
            .toInt();
    }
    // The import's failure: its line and whether it is a format failure.
    std::pair<int, bool> falha(const std::function<void()>& f)
    {
        // Only the import's own exception is caught; another kind passes through and fails the
        // test. Line numbers count from 1, so {0, false} means that nothing failed.
        try {
            f();
        } catch (const TErroImportacao1D& e) {
            return {e.linha, e.formato};
        }
        return {0, false};
    }
};

TEST_F(Arquivos, AnExportReadBackIntoAnEmptyMeshExportsTheSameFile)
{
    // The coordinates mix large, small, negative and fractional numbers so that the written text
    // must keep them. The fixture puts the right bank 10 further in y, hence 1000000 and 1000010
    // in the first line.
    const int a = secao("Foz do Rio", 0.5, 1e6);
    secao("Meio", 100.25, 2);
    const int c = secao("Nascente", -3.125, 7.5e-3);
    pontos(a, {{0, 1.5, 0.03}, {12.5, 4.0625, 0.025}, {25, 1e-4, 0.03}});
    pontos(c, {{0, 2, 0.1}});
    // The file has no place for the type and the distance. They are filled here so that the nulls
    // checked in mesh 20 show that the import does not invent them.
    run("UPDATE SECAO1D SET SE1TIPO=2, SE1DISTANCIA=10 WHERE M1DID=10");
    const QStringList primeira = LinhasSecoes1D(10);
    EXPECT_EQ(primeira.value(0), QStringLiteral("'Foz do Rio'\t0.5\t1000000\t0.5\t1000010\t3"));
    EXPECT_EQ(primeira.value(1), QStringLiteral("1\t0\t1.5\t0.03"));
    // A section without points is followed directly by the next one.
    EXPECT_EQ(primeira.value(4), QStringLiteral("'Meio'\t100.25\t2\t100.25\t12\t0"));
    EXPECT_TRUE(primeira.value(5).startsWith(QStringLiteral("'Nascente'")));

    // The names exist in mesh 10 already, which is no obstacle because a name has to be unique
    // only within its mesh.
    ImportaSecoes1D(20, primeira, false);
    EXPECT_EQ(LinhasSecoes1D(20), primeira);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM SECAO1D WHERE M1DID=20 AND SE1TIPO IS NULL AND SE1DISTANCIA IS NULL").toInt(),
              3);
}

TEST_F(Arquivos, QuotedAndBareNamesAreOneAndSkippedLinesCountInTheLineNumber)
{
    // One file mixes a comment, a blank line, quotes, spaces and commas. It leaves mesh 10 with
    // two sections and one point, the counts that the failing imports below must not change.
    ImportaSecoes1D(10, {"# rio", "", "'Ponte' 1 2 3 4 1", "1 0 2 0.03", "Ponte2,1,2,3,4,0"}, false);
    ImportaSecoes1D(20, {"Ponte\t1\t2\t3\t4\t0"}, false);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM SECAO1D WHERE SE1NOME='Ponte'").toInt(), 2);
    EXPECT_EQ(secoes(10), 2);

    struct Caso {
        const char* nome;
        QStringList linhas;
        int linha;
        bool formato;
    };
    const std::vector<Caso> casos = {
        {"a blank line among the profile lines", {"# c", "A 0 0 0 10 2", "1 0 1 0.03", "", "3 2 1 0.03"}, 4, true},
        {"a number that is none", {"A 0 0 x 10 0"}, 1, true},
        {"fewer profile lines than announced", {"A 0 0 0 10 2", "1 0 1 0.03"}, 2, true},
        {"a name with an apostrophe", {"A 0 0 0 10 0", "D'Agua 0 0 0 10 0"}, 2, false},
        {"a quoted name with an apostrophe", {"'D'Agua' 0 0 0 10 0"}, 1, false},
        {"a name the mesh has", {"Ponte 0 0 0 10 0"}, 1, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const auto [linha, formato] = falha([&] { ImportaSecoes1D(10, c.linhas, false); });
        EXPECT_EQ(linha, c.linha);
        EXPECT_EQ(formato, c.formato);
        EXPECT_EQ(secoes(10), 2) << "the import changed the mesh";
        EXPECT_EQ(pontosDe(10), 1);
    }
    // With the existing rows removed the failure puts them back too.
    EXPECT_EQ(falha([] { ImportaSecoes1D(10, {"A 0 0 0 10 1", ""}, true); }).first, 2);
    // The failed import had removed the old rows before it reached the bad line, so finding both
    // sections shows that the removal was undone too.
    EXPECT_EQ(secoes(10), 2);
}

TEST_F(Arquivos, AProfileKeepingItsPointsCannotTakeTheirNumbers)
{
    const int a = secao("A", 0, 0);
    pontos(a, {{0, 1, 0.03}, {5, 2, 0.03}, {10, 1, 0.03}});
    // Points from a file are numbered from 1, and 1 to 3 are taken. The import is refused and the
    // old depths stay.
    EXPECT_TRUE(falha([a] { ImportaPerfil1D(a, {"0 3 0.02", "5 4 0.02"}, false); }).second);
    EXPECT_EQ(valor("SELECT GROUP_CONCAT(PS1PROFUNDIDADE) FROM PERFILSECAO1D WHERE SE1ID=?1", {a}).toString(),
              QStringLiteral("1.0,2.0,1.0"));
    ImportaPerfil1D(a, {"# d h n", "0,3,0.02", "", "5\t4\t0.02"}, true);
    EXPECT_EQ(valor("SELECT GROUP_CONCAT(PS1ORDEM || ':' || PS1PROFUNDIDADE) FROM PERFILSECAO1D WHERE SE1ID=?1", {a})
                  .toString(),
              QStringLiteral("1:3.0,2:4.0"));
}

TEST_F(Arquivos, TheProfileGraphDrawsTheBottomLevelInMagenta)
{
    const int a = secao("S7", 0, 0);
    // Stored with the point at 10 first. The file lists them by distance and turns depths into
    // levels by changing the sign, so depth 2.5 becomes -2.5.
    pontos(a, {{10, 2.5, 0.03}, {0, 1, 0.03}});
    setDiretorioRascunho(scratch.path(QStringLiteral("")));
    const QString arquivo = GravaArquivoPerfil(a, QStringLiteral("S7"));
    EXPECT_TRUE(arquivo.endsWith(QStringLiteral("/Perfil_S7.txt")));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()), QStringLiteral("0,-1\n10,-2.5\n"));

    std::shared_ptr<corvane::GraphApplication> feito;
    // The graph object only collects the calls made on it. Keeping a shared pointer here lets the
    // test read them after the plotting is done.
    corvane::GraphProgram::setFactory([&] {
        feito = std::make_shared<corvane::GraphApplication>();
        return feito;
    });
    PlotaPerfilSecao(nullptr, arquivo, QStringLiteral("S7"));
    // The factory is shared by the whole program and refers to the local feito, so it is taken out
    // before the test can return.
    corvane::GraphProgram::setFactory({});
    ASSERT_TRUE(feito);
    const QStringList chamadas = feito->callTexts();
    const QStringList esperadas = {
        "Visible = false",
        "PageUnits = 1",
        "Orientation = 1",
        "pageSize = 9",
        "TopMargin = 25000",
        "Perfil_S7.txt, 1, 2)",
        "Line.ForeColor = 16711935",
        "Line.width = 500",
        "symbolFreq = 1",
        "title.Text = Distância (m)",
        "title.Text = Cota Z (m)",
        "Title.Text = Perfil da seção S7",
        "Title.Line.Style = Invisible",
        "Visible = true",
        "WindowState = 1",
        "ViewFitToWindow()",
    };
    // Moves forward only, so an expected call has to come after the one before it, while other
    // calls may lie between. Matching the end of the text leaves out the object path in front.
    int em = 0;
    for (const QString& e : esperadas) {
        while (em < chamadas.size() && !chamadas[em].endsWith(e))
            ++em;
        ASSERT_LT(em, chamadas.size()) << "missing or out of order: " << e.toStdString() << "\n"
                                       << chamadas.join('\n').toStdString();
        ++em;
    }
    EXPECT_TRUE(chamadas.join('\n').contains(QStringLiteral("GSI Default Symbols")))
        << chamadas.join('\n').toStdString();

    // A factory that returns null plays a graph program that cannot be started, and the plot must
    // report this by throwing.
    corvane::GraphProgram::setFactory([] { return std::shared_ptr<corvane::GraphApplication>(); });
    EXPECT_THROW(PlotaPerfilSecao(nullptr, arquivo, QStringLiteral("S7")), std::exception);
    corvane::GraphProgram::setFactory({});
}

} // namespace
