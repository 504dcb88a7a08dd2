// The output times of a stored run, from its spatial result files.
#include "ClientDataSet.h"
#include "PartialFile.h"
#include "StudyFolders.h"
#include "TemposResultado.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <limits>

#include <gtest/gtest.h>

namespace {

TemposResultadoEntrada entrada(std::vector<double> arquivos, double dt, double intervalo)
{
    TemposResultadoEntrada e;
    e.estado = "OK";
    e.tempoInicial = 0;
    e.tempoFinal = 18000;
    e.dt = dt;
    e.intEspacial = intervalo;
    e.intTemporal = intervalo;
    e.existeResultado = [arquivos](double t) {
        return std::find(arquivos.begin(), arquivos.end(), t) != arquivos.end();
    };
    return e;
}

TEST(TemposResultado, ConsecutiveFilesUpToTheFirstGap)
{
    const TemposResultado r = LeTemposResultado(entrada({0, 3600, 7200, 10800, 18000}, 30, 3600));
    EXPECT_EQ(r.passo, 120);
    EXPECT_EQ(r.tempos, (std::vector<double>{0, 3600, 7200, 10800}));
    EXPECT_EQ(r.tUltimo, 18000);
}

TEST(TemposResultado, RowsAtTheFilesTimesWhenIntervalIsNoMultipleOfDt)
{
    const TemposResultado r = LeTemposResultado(entrada({0, 80, 160}, 40, 100));
    EXPECT_EQ(r.passo, 2);
    EXPECT_EQ(r.tempos, (std::vector<double>{0, 80, 160}));
}

TEST(TemposResultado, NothingListedForUnrunModelsOrBadSteps)
{
    for (const char* estado : {"NT", "VE"}) {
        TemposResultadoEntrada e = entrada({0}, 30, 3600);
        e.estado = estado;
        EXPECT_TRUE(LeTemposResultado(e).tempos.empty()) << estado;
    }
    TemposResultadoEntrada e = entrada({0}, 0, 3600);
    EXPECT_TRUE(LeTemposResultado(e).tempos.empty());
    e = entrada({0}, 30, 3600);
    e.registroNovo = true;
    EXPECT_TRUE(LeTemposResultado(e).tempos.empty());
}

TEST(TemposResultado, LastStationTimeOfAPartialRun)
{
    TemposResultadoEntrada e = entrada({0}, 30, 3600);
    e.estado = "RP";
    EXPECT_EQ(LeTemposResultado(e).tUltimo, 0);
    e.ultimoTempoEstacao = [] { return std::optional<double>(99999); };
    EXPECT_EQ(LeTemposResultado(e).tUltimo, 18000);
    e.ultimoTempoEstacao = [] { return std::optional<double>(5400); };
    EXPECT_EQ(LeTemposResultado(e).tUltimo, 5400);
}

TEST(TemposResultado, StationTimesStartAfterTheStart)
{
    EXPECT_EQ(TemposEstacao(0, 400, 100, 2), (QStringList{"200.000", "400.000"}));
    EXPECT_TRUE(TemposEstacao(0, 50, 100, 1).isEmpty());
}

// A step too small to move the time (lost in its rounding) ends the lists
// instead of listing one time for ever.
TEST(TemposResultado, AStepThatNoLongerMovesTheTimeEndsTheLists)
{
    EXPECT_TRUE(TemposEstacao(1e20, 2e20, 1, 1).isEmpty());
    TemposResultadoEntrada e = entrada({0}, 0.0001, 3600);
    e.existeResultado = [](double) { return true; };
    EXPECT_EQ(LeTemposResultado(e).tempos, (std::vector<double>{0}));
}

// An interval of 2^32 steps made a step count of 0 and a division by it; a
// run of two million stored times filled the grid past any use; a start no
// file name can hold named a file by an overflowing integer.
TEST(TemposResultado, StepCountsAndListsStayWithinWhatTheyCanHold)
{
    TemposResultadoEntrada e = entrada({0, 3600}, 0.001, 4294967.296);
    TemposResultado r = LeTemposResultado(e);
    EXPECT_EQ(r.passo, std::numeric_limits<int>::max());
    EXPECT_EQ(r.passoTemp, std::numeric_limits<int>::max());
    EXPECT_EQ(r.tempos, (std::vector<double>{0}));

    e = entrada({}, 1, 1);
    e.tempoFinal = 2e6;
    e.existeResultado = [](double) { return true; };
    r = LeTemposResultado(e);
    ASSERT_EQ(r.tempos.size(), 1000000u);
    EXPECT_EQ(r.tempos.back(), 999999);
    EXPECT_EQ(r.problema, QString::fromUtf8("O modelo guarda mais de 1000000 tempos de resultado: a lista dos tempos "
                                            "não os mostra. Os tempos de resultado seguintes não são listados."));

    std::vector<double> vistos;
    e.tempoInicial = 1e19;
    e.tempoFinal = 2e19;
    e.existeResultado = [&](double t) {
        vistos.push_back(t);
        return true;
    };
    EXPECT_TRUE(LeTemposResultado(e).tempos.empty());
    EXPECT_TRUE(vistos.empty());

    // The count of a run timed by its steps stops at the same bound: files
    // of whole seconds 0 to 1000 hold 1000900 steps of a millisecond.
    QTemporaryDir d;
    for (int s = 0; s <= 1000; ++s)
        QFile(d.filePath(NomeArquivoResultado("M1D", s))).open(QIODevice::WriteOnly);
    const CamposPorPassos c = ContaCamposPorPassos(d.path(), "M1D", 0, 2000, 0.001, 1, 0, ItensCampo::NosMalha);
    EXPECT_EQ(c.n, 1000000);
    EXPECT_EQ(c.problema, r.problema);
    EXPECT_EQ(ContaCamposPorPassos(d.path(), "M1D", 0, 2000, 1, 1, 0, ItensCampo::NosMalha).n, 1001);
}

TEST(TemposResultado, FilesOfAFolderReadByOneListing)
{
    QTemporaryDir d;
    for (double t : {0.0, 3600.0}) {
        QFile f(d.path() + "/" + NomeArquivoResultado("M", t));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QSet<QString> files = ArquivosResultado(d.path());
    EXPECT_EQ(files.size(), 2);
    EXPECT_TRUE(files.contains(NomeArquivoResultado("M", 3600)));
}

// A field is listed only when whole: a file a killed run cut short (no rows,
// fewer rows than the mesh's nodes, bytes missing) ends the list at its time,
// and the one message names it with its counts.
TEST(TemposResultado, AFieldThatIsNotWholeEndsTheListAndIsNamed)
{
    enum class Arquivo { Inteiro, SemLinhas, Curto, Cortado };
    struct Case {
        const char* name;
        Arquivo em7200;
        const char* texto; // in the message; null when nothing is wrong
    };
    const Case cases[] = {
        {"every field whole", Arquivo::Inteiro, nullptr},
        {"no rows, as a kill left it", Arquivo::SemLinhas,
         "tem 0 linhas e o modelo precisa de 3 (uma por nó da malha)"},
        {"fewer rows than nodes", Arquivo::Curto, "tem 2 linhas e o modelo precisa de 3"},
        {"bytes missing", Arquivo::Cortado, "não pode ser lido"},
    };
    for (const Case& c : cases) {
        QTemporaryDir d;
        const auto escreve = [&](double t, std::size_t linhas) {
            corvane::ClientDataSet ds;
            ds.addFieldDef("ELEVACAO", corvane::FieldType::Double);
            ds.createDataSet();
            ds.appendRows(linhas);
            ds.saveToFile(d.filePath(NomeArquivoResultado("M", t)));
        };
        for (double t : {0.0, 3600.0, 10800.0})
            escreve(t, 3);
        escreve(7200, c.em7200 == Arquivo::SemLinhas ? 0 : c.em7200 == Arquivo::Curto ? 2 : 3);
        if (c.em7200 == Arquivo::Cortado) {
            const QString f = d.filePath(NomeArquivoResultado("M", 7200));
            ASSERT_TRUE(QFile::resize(f, QFileInfo(f).size() - 8));
        }
        // A temporary a killed writer left beside the files is no result.
        QFile resto(corvane::partialFileName(d.filePath(NomeArquivoResultado("M", 14400))));
        ASSERT_TRUE(resto.open(QIODevice::WriteOnly));
        resto.close();

        const QSet<QString> nomes = ArquivosResultado(d.path());
        TemposResultadoEntrada e = entrada({}, 30, 3600);
        e.existeResultado = [&nomes](double t) { return nomes.contains(NomeArquivoResultado("M", t)); };
        e.problemaResultado = ProblemaCampoNos(d.path(), "M", 3);
        const TemposResultado r = LeTemposResultado(e);
        if (!c.texto) {
            EXPECT_EQ(r.tempos, (std::vector<double>{0, 3600, 7200, 10800})) << c.name;
            EXPECT_TRUE(r.problema.isEmpty()) << c.name << ": " << r.problema.toStdString();
            continue;
        }
        EXPECT_EQ(r.tempos, (std::vector<double>{0, 3600})) << c.name;
        EXPECT_TRUE(r.problema.contains(NomeArquivoResultado("M", 7200))) << c.name;
        EXPECT_TRUE(r.problema.contains(QString::fromUtf8(c.texto))) << c.name << ": " << r.problema.toStdString();
    }
}

} // namespace

#include "ListasTempos.h"

namespace {

TEST(ListasTempos, RunMessagesShortenAppendAndReplace)
{
    ListasTempos l(true);
    for (double t : {0.0, 3600.0, 7200.0, 10800.0})
        l.Adiciona(t);
    l.SubstituiPerfis({1800, 3600, 5400, 7200});
    l.Prepara(2); // a continued run keeps two results
    EXPECT_EQ(l.tempos2D(), (std::vector<double>{0, 3600}));
    EXPECT_EQ(l.tempos3D(), (std::vector<double>{0, 3600}));
    EXPECT_EQ(l.perfis(), (std::vector<double>{1800, 3600}));
    l.Adiciona(7200); // 1030
    EXPECT_EQ(l.tempos2D().back(), 7200);
    l.SubstituiPerfis({900}); // 1069
    EXPECT_EQ(l.perfis(), std::vector<double>{900});
    l.Prepara(0); // a fresh run
    EXPECT_TRUE(l.tempos2D().empty());
    EXPECT_TRUE(l.perfis().empty());
}

TEST(ListasTempos, WithoutProfilesOnlyThe2DHListFollows)
{
    ListasTempos l(false);
    l.Adiciona(0);
    l.Adiciona(100);
    l.AdicionaPerfil(50);
    l.Prepara(1);
    EXPECT_EQ(l.tempos2D(), std::vector<double>{0});
    EXPECT_TRUE(l.tempos3D().empty());
    EXPECT_EQ(l.perfis(), std::vector<double>{50});
}

} // namespace
