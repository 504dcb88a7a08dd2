// The phase unit switch and the orphan result folders on a scratch base.
#include "SharedRoutines.h"
#include "ShellTestSupport.h"
#include "ToolCommands.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>

namespace {

using shelltest::Recorder;

// The base file is copied in SetUp but opened only by open(), so a test can insert its rows with
// raw SQL before the module reads the base.
class ToolCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        shelltest::isolateSettings();
        file_ = dir_.path("estudo.mdb");
        shelltest::copyTemplate(file_);
    }
    void open() { dm_ = shelltest::openModule(file_, rec_); }
    // Builds a study's base folder with one file, a.cds, in each result folder, and returns the
    // path that the test stores as ESTDIRETORIOBASE.
    QString study(const QString& name, const QStringList& resultFolders)
    {
        const QString base = dir_.path(name);
        for (const QString& r : resultFolders) {
            QDir().mkpath(base + "/Resultados/" + r);
            shelltest::writeFile(base + "/Resultados/" + r + "/a.cds", "x");
        }
        // Makes the base folder even when the list is empty and the loop has created nothing.
        QDir().mkpath(base);
        return base;
    }
    // Members are destroyed in reverse order: dm_ goes first, while the recorder it was opened
    // with and the folder holding its file still exist.
    shelltest::ScratchDir dir_;
    QString file_;
    Recorder rec_;
    std::unique_ptr<TdmKqz> dm_;
};

TEST_F(ToolCommands, OrphanFolders)
{
    // MH1 and mt1 differ in case from the stored 'mh1' and 'MT1', so names must match regardless
    // of case. COMPART is shared by two models, and ORFAO is the one folder without a row.
    const QString s1 = study("e1", {"MH1", "mt1", "D1", "ORFAO", "COMPART"});
    const QString s2 = study("e2", {"SEMMODELO"}); // a study without models is not visited
    shelltest::execRaw(file_,
                       QString("INSERT INTO ESTUDO (ESTID, ESTDIRETORIOBASE) VALUES (1, '%1');"
                               "INSERT INTO ESTUDO (ESTID, ESTDIRETORIOBASE) VALUES (2, '%2');"
                               "INSERT INTO MODELOHIDRODINAMICO (MDHID, ESTID, MDHDIRETORIO) VALUES (1, 1, 'mh1');"
                               "INSERT INTO MODELOLAGRANGEANO (MTLID, ESTID, MTLDIRETORIO) VALUES (1, 1, 'COMPART');"
                               "INSERT INTO MODELOTRANSPORTE2DH (MT2ID, ESTID, MT2DIRETORIO) VALUES (1, 1, 'COMPART');"
                               "INSERT INTO KELVRA1D (MH1ID, ESTID, PRADUNIRETORIO) VALUES (1, 1, 'D1');"
                               "INSERT INTO MODTRANSP1D (MT1ID, ESTID, MT1DIRETORIO) VALUES (1, 1, 'MT1');")
                           .arg(s1, s2)
                           .toUtf8());
    open();
    EXPECT_EQ(diretoriosResultadoObsoletos(), QStringList{s1 + "/Resultados/ORFAO"});

    // A folder that holds a sub-folder stays and is not counted.
    QDir().mkpath(s1 + "/Resultados/ORFAO/sub");
    QStringList asked;
    auto yes = [&](const QString& q) {
        asked << q;
        return true;
    };
    // The answer is yes, yet the count is 0: it tells the folders really removed, not the
    // questions agreed to.
    EXPECT_EQ(removeDiretoriosObsoletos(yes), 0);
    EXPECT_TRUE(QDir(s1 + "/Resultados/ORFAO").exists());
    QDir(s1 + "/Resultados/ORFAO/sub").removeRecursively();
    EXPECT_EQ(removeDiretoriosObsoletos(yes), 1);
    EXPECT_FALSE(QDir(s1 + "/Resultados/ORFAO").exists());
    EXPECT_EQ(asked.last(), QString::fromUtf8("O diretório %1 não esta associado a qualquer modelo cadastrado na base. "
                                              "Deseja remove-lo?")
                                .arg(s1 + "/Resultados/ORFAO"));
    for (const char* kept : {"MH1", "mt1", "D1", "COMPART"})
        EXPECT_TRUE(QFile::exists(s1 + "/Resultados/" + kept + "/a.cds"));
    EXPECT_TRUE(QFile::exists(s2 + "/Resultados/SEMMODELO/a.cds"));
    EXPECT_EQ(removeDiretoriosObsoletos(yes), 0);
    EXPECT_EQ(mensagemDiretoriosRemovidos(0),
              QString::fromUtf8("Não foi encontrado nenhum diretório que possa ser removido."));
    EXPECT_EQ(mensagemDiretoriosRemovidos(2), QString::fromUtf8("Foram removidos 2 diretório(s)."));
}

TEST_F(ToolCommands, PhaseUnit)
{
    // The first phase is pi radians, which makes 180 degrees. The second row must exist because
    // SQLite fires the trigger below once per updated row, and an empty table would not set it
    // off.
    shelltest::execRaw(file_,
                       "INSERT INTO CONSTANTEDEMARE (EDMID, CTMPERIODO, CTMFASE) VALUES (1, 12.42, 3.14159265358979);"
                       "INSERT INTO CONSTANTESDAPREVISAO (PRMID, NCMNUMERO, CDAFASE) VALUES (1, 1, 90);");
    open();
    // Both lambdas query the base at each call, so the checks see what is stored there and not a
    // value read earlier.
    auto phase = [] { return TextoParaReal(ConsultaValor("SELECT CTMFASE FROM CONSTANTEDEMARE WHERE EDMID=1")); };
    auto code = [] { return ConsultaValor("SELECT CICODIGO FROM CODIGOSINTERNOS WHERE CITIPO='FASEMAREEMGRAU'"); };
    // The later steps assume unit 0, radians, at the start. With any other unit the first call
    // would already be a change.
    ASSERT_EQ(dm_->TipoFase(), 0);
    const QString codeBefore = code();
    EXPECT_FALSE(MudaUnidadeFase(0)); // unchanged choice: nothing written
    EXPECT_NEAR(phase(), 3.14159265358979, 1e-12);
    EXPECT_EQ(code(), codeBefore);

    EXPECT_TRUE(MudaUnidadeFase(1));
    EXPECT_NEAR(phase(), 180, 1e-9);
    EXPECT_EQ(dm_->TipoFase(), 1);
    EXPECT_EQ(code(), "1");

    // A failing statement leaves every phase and the unit as they were.
    ExecutaSQL("CREATE TRIGGER falha BEFORE UPDATE ON CONSTANTESDAPREVISAO BEGIN SELECT RAISE(ABORT, 'falha'); END");
    // The way back to radians would store pi again. A phase still at 180 shows that updates made
    // before the abort were undone together with the unit.
    EXPECT_ANY_THROW(MudaUnidadeFase(0));
    EXPECT_NEAR(phase(), 180, 1e-9);
    EXPECT_EQ(dm_->TipoFase(), 1);
    EXPECT_EQ(code(), "1");
}

TEST_F(ToolCommands, TransportAnglesThroughTheRegisteredRoutine)
{
    // With no routine registered the call does nothing but return false; the null widget is merely
    // passed along.
    EXPECT_FALSE(CalculaAngulosParaModTransporte(nullptr, 4));
    int got = 0;
    setCalculaAngulosParaModTransporte([&](QWidget*, int mdhid) { got = mdhid; });
    EXPECT_TRUE(CalculaAngulosParaModTransporte(nullptr, 4));
    EXPECT_EQ(got, 4);
    // The registered lambda refers to the local variable got, so it has to be cleared before the
    // test returns.
    setCalculaAngulosParaModTransporte({});
}

} // namespace
