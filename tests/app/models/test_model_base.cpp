// The base model class: result file names, model times, the step index and
// the preparation of the result folder (restart trimming, fresh-run emptying
// and the folders it refuses to touch).
#include "DatabaseError.h"
#include "ModelTestSupport.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace modeltest;

namespace {

// A result kind's prefix and a model time in seconds, with the file name they must give.
struct NameCase {
    const char* prefix;
    double tempo;
    const char* name;
};

TEST(ModelResultNames, SecondsAreTruncatedAfterATenthAndMillisecondsRounded)
{
    // The seconds are truncated after adding 0.1, and the milliseconds come from the untouched
    // fraction. So 3599.95 becomes 3600.05 and gives 3600, but keeps m950. Seconds are padded to
    // eight digits, and a ninth is not cut off.
    const NameCase cases[] = {
        {"M", 0, "M00000000m000.CDS"},          {"CON", 86400, "CON00086400m000.CDS"},
        {"M", 3600, "M00003600m000.CDS"},       {"M", 1800.5, "M00001800m500.CDS"},
        {"M", 1800.3, "M00001800m300.CDS"},     {"M", 3599.95, "M00003600m950.CDS"},
        {"N", 123456789, "N123456789m000.CDS"},
    };
    FakeModel m;
    m.DefineDiretorios(QStringLiteral("/estudo"), QStringLiteral("MH1"));
    for (const NameCase& c : cases)
        EXPECT_EQ(m.ArquivoResultado(c.prefix, c.tempo), QStringLiteral("/estudo/Resultados/MH1/") + c.name) << c.tempo;
}

TEST(ModelTimes, UnsetTimesReadZeroAndTheCallersStepWins)
{
    FakeModel m;
    // The fourth argument is the caller's step. Its 0 means none was given, so the step of 30
    // applies. The unset start reads 0 and the unset end of the simulation falls back to 7200.
    m.DefineTempos(std::nullopt, 7200.0, 30.0, 0, std::nullopt, std::nullopt);
    EXPECT_EQ(m.TempoInicialModelo(), 0);
    EXPECT_EQ(m.TempoTotalModelo(), 7200);
    EXPECT_EQ(m.passoTempoModelo(), 30);
    EXPECT_EQ(m.TempoFinalSimulacao(), 7200);

    FakeModel n;
    // Here the caller gives 15 while the third argument is empty, and both step getters return 15.
    n.DefineTempos(100.0, 7200.0, std::nullopt, 15, 600.0, 3600.0);
    EXPECT_EQ(n.passoTempoModelo(), 15);
    EXPECT_EQ(n.passoTempoExecucaoModelo(), 15);
    EXPECT_EQ(n.TempoInicialSimulacao(), 600);
    // Configuring the run puts the clock at the start of the simulation, 600, not at the model's
    // start of 100. Elapsed time is counted from the model's start: 600 - 100 = 500.
    n.ConfiguraExecucao(true, 1e-6, 1e-5, 2, 20, 5, 1, 0);
    EXPECT_EQ(n.Tempo(), 600);
    EXPECT_EQ(n.tempoDecorrido(), 500);
    EXPECT_EQ(n.ParamGMRES().numTermosMinLimite, 5);
    EXPECT_EQ(n.ParamGMRES().numTermosExec, 0) << "the terms in use are the run's to set";
}

TEST(ModelTimes, SameStepIndexKeepsThePreviousOne)
{
    FakeModel m;
    m.SetindPassoTempo(3);
    m.SetindPassoTempo(5);
    // Setting the same index again must change nothing; otherwise 5 would replace 3 as the
    // previous step.
    m.SetindPassoTempo(5);
    EXPECT_EQ(m.indPassoTempo(), 5);
    EXPECT_EQ(m.findPassoTempoAnt, 3);
}

// A study folder with the model "MH1" and one result kind "M" every hour
// from 0.
class ResultFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The temporary folder may itself be reached through a link. Resolving it first leaves the
        // links a test creates as the ones that matter.
        study = QDir(tmp.path()).canonicalPath();
        model = std::make_unique<FakeModel>(&window);
        model->DefineTempos(0.0, 86400.0, 60.0, 0, std::nullopt, std::nullopt);
        // The one result kind is declared before its prefix and interval are written to slot 0.
        model->DefineResultados(1);
        model->fPrefixoArq[0] = QStringLiteral("M");
        model->fIntResultEspacial[0] = 3600;
        model->DefineDiretorios(study, QStringLiteral("MH1"));
    }
    // Creates an empty file together with its parent folders. A failed ASSERT leaves just this
    // helper, not the calling test.
    void touch(const QString& path)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // The model builds the name itself, so the files on disk carry the names that the restart
    // looks for.
    void touchResult(double t) { touch(model->ArquivoResultado(QStringLiteral("M"), t)); }
    bool hasResult(double t) const { return QFileInfo::exists(model->ArquivoResultado(QStringLiteral("M"), t)); }

    // Members are destroyed in reverse order: the model goes before the window it points to, and
    // the folder is removed last.
    QTemporaryDir tmp;
    QString study;
    RecordingWindow window;
    std::unique_ptr<FakeModel> model;
};

TEST_F(ResultFolder, RestartDeletesLaterFilesUpToTheFirstGapAndReportsTheTimesKept)
{
    // Hourly files from 0 to 18000, none at 21600, then one at 25200 beyond the gap.
    for (double t : {0.0, 3600.0, 7200.0, 10800.0, 14400.0, 18000.0, 25200.0})
        touchResult(t);
    // Restarting at 7200 keeps the file of that time and deletes 10800, 14400 and 18000. The
    // missing 21600 ends the scan, so 25200 survives.
    model->PreparaDiretorioResultados(true, 7200, ModelMessage::TemposGuardadosMH);
    for (double t : {0.0, 3600.0, 7200.0, 25200.0})
        EXPECT_TRUE(hasResult(t)) << t;
    for (double t : {10800.0, 14400.0, 18000.0})
        EXPECT_FALSE(hasResult(t)) << t;
    ASSERT_EQ(window.received.size(), 1u);
    EXPECT_EQ(window.received[0].number, ModelMessage::TemposGuardadosMH);
    // Three times are kept: 0, 3600 and 7200. The file past the gap is not counted.
    EXPECT_EQ(window.received[0].wParam, 3);
    EXPECT_EQ(window.received[0].lParam, 0);
}

TEST_F(ResultFolder, FreshRunEmptiesFilesButKeepsSubFolders)
{
    touchResult(0);
    touch(model->DiretorioResultados() + QStringLiteral("/outro.txt"));
    const QString ro = model->DiretorioResultados() + QStringLiteral("/somente_leitura.CDS");
    touch(ro);
    // Emptying the folder must also remove a file without write permission.
    QFile::setPermissions(ro, QFileDevice::ReadOwner);
    touch(model->DiretorioResultados() + QStringLiteral("/sub/guardado.CDS"));

    model->PreparaDiretorioResultados(false, 0, ModelMessage::TemposGuardados);
    const QStringList left = QDir(model->DiretorioResultados()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // The listing includes files and folders, so a single entry proves that the files went and the
    // sub folder stayed.
    EXPECT_EQ(left, QStringList{QStringLiteral("sub")});
    EXPECT_TRUE(QFileInfo::exists(model->DiretorioResultados() + QStringLiteral("/sub/guardado.CDS")));
    ASSERT_EQ(window.received.size(), 1u);
    EXPECT_EQ(window.received[0].number, ModelMessage::TemposGuardados);
    // A fresh run keeps no stored time, and still reports that count.
    EXPECT_EQ(window.received[0].wParam, 0);
}

TEST_F(ResultFolder, MissingFoldersAreCreatedAndNothingElseHappens)
{
    // Neither Resultados nor MH1 exists yet. With nothing to empty, no message is sent.
    model->PreparaDiretorioResultados(false, 0, ModelMessage::TemposGuardadosMH);
    EXPECT_TRUE(QFileInfo(model->DiretorioResultados()).isDir());
    EXPECT_TRUE(window.received.empty());
}

TEST_F(ResultFolder, FoldersOutsideResultsAreRefusedWithTheirName)
{
    const QString outside = study + QStringLiteral("/Importante");
    touch(outside + QStringLiteral("/dados.CDS"));
    touch(study + QStringLiteral("/Resultados/guardado.CDS"));
    QDir().mkpath(study + QStringLiteral("/Resultados"));
    // The link sits inside Resultados but leads to the folder outside it, so its path looks
    // acceptable until it is resolved.
    QFile::link(outside, study + QStringLiteral("/Resultados/atalho"));

    // The empty name, "." and "MH1/.." come back to Resultados itself, ".." is the study folder,
    // and the other two lead to Importante.
    for (const char* folder : {"", ".", "..", "../Importante", "atalho", "MH1/.."}) {
        // The window is shared by the whole loop, so it is cleared for the count of one message to
        // hold.
        window.received.clear();
        model->DefineDiretorios(study, QString::fromUtf8(folder));
        EXPECT_THROW(model->PreparaDiretorioResultados(false, 0, ModelMessage::TemposGuardadosMH), corvane::EAbort)
            << folder;
        ASSERT_EQ(window.received.size(), 1u) << folder;
        EXPECT_EQ(window.received[0].number, ModelMessage::Erro);
        EXPECT_TRUE(window.received[0].status.msg.contains(model->DiretorioResultados())) << folder;
    }
    // Refusal has to come before any deletion: the files in both places are still there after six
    // attempts.
    EXPECT_TRUE(QFileInfo::exists(outside + QStringLiteral("/dados.CDS")));
    EXPECT_TRUE(QFileInfo::exists(study + QStringLiteral("/Resultados/guardado.CDS")));
}

} // namespace
