// The meteorological series of the 1D transport window: step times from the
// model's start and interval, a removal numbering the later steps down, and
// an import appended after the existing rows when the user keeps them.
#include "Transporte1DFixture.h"

#include "PaginaMeteoTransp1D.h"

#include <QFile>
#include <QStackedWidget>

namespace {

using transp1dtest::Transporte1DWindow;

// Works on the page of a freshly created kind-1 model. Rows are inserted straight into
// RADTEMPARUMDSORVEL and mostly read back by SQL, so the tests check what is stored and not just
// what the page's dataset holds. The page's file choice is replaced by a lambda, and its message
// boxes are answered and recorded through `caixas`.
class Transporte1DMeteo : public Transporte1DWindow {
protected:
    void SetUp() override
    {
        Transporte1DWindow::SetUp();
        abre(1);
        mt1id = novoModelo(50, QStringLiteral("meteorologia"));
        pg = w->paginaDe<TPaginaMeteoTransp1D>();
        ASSERT_NE(pg, nullptr);
        // The lambda reads `arquivo` when it is called, so a test can set the path after SetUp.
        pg->escolheArquivo = [this] { return arquivo; };
    }
    // Gives steps 1 to n a radiation equal to the step number, so a row can still be recognised
    // once its step has changed. The Requery is needed because the inserts bypass the page's
    // dataset.
    void linhas(int n)
    {
        for (int s = 1; s <= n; ++s)
            exec(QStringLiteral("INSERT INTO RADTEMPARUMDSORVEL (MT1ID, RTMPASSOTEMPO, RTMRADIACAO, RTMTEMPERATURAAR, "
                                "RTMUMIDADE) VALUES (%1, %2, %2, 20, 80)")
                     .arg(mt1id)
                     .arg(s));
        pg->sqlRadTempUmd.Requery();
    }
    QString passos()
    {
        return valor(QStringLiteral("SELECT GROUP_CONCAT(P || ':' || R, ' ') FROM (SELECT RTMPASSOTEMPO AS P, "
                                    "RTMRADIACAO AS R FROM RADTEMPARUMDSORVEL WHERE MT1ID = %1 ORDER BY "
                                    "RTMPASSOTEMPO)")
                         .arg(mt1id));
    }
    editortest::Caixas caixas;
    TPaginaMeteoTransp1D* pg = nullptr;
    QString arquivo;
    int mt1id = 0;
};

TEST_F(Transporte1DMeteo, RemovalNumbersTheLaterStepsDownAndStepTimesFollowTheInterval)
{
    linhas(4);
    ASSERT_TRUE(pg->sqlRadTempUmd.Locate(QStringLiteral("RTMPASSOTEMPO"), {2}));
    pg->btnRemoveRadTempUmdClick();
    EXPECT_EQ(caixas.textos.value(0), "Confirma a remoção do item?");
    // Each pair is step:radiation. The row with radiation 2 is gone, and those with 3 and 4 moved
    // to steps 2 and 3.
    EXPECT_EQ(passos(), "1:1.0 2:3.0 3:4.0");

    edita("MT1TEMPOINICIAL", 0);
    edita("MT1INTTEMPORADTEMPUMD", 3600);
    w->tblModelo().Post();
    exec(QStringLiteral("DELETE FROM RADTEMPARUMDSORVEL WHERE MT1ID = %1").arg(mt1id));
    linhas(25);
    ASSERT_TRUE(pg->sqlRadTempUmd.Locate(QStringLiteral("RTMPASSOTEMPO"), {25}));
    // Step 1 is at the start time, so step 25 is 24 intervals later: 0 + 24 * 3600 = 86400.
    EXPECT_DOUBLE_EQ(pg->sqlRadTempUmd.FieldByName(QStringLiteral("TEMPO")).AsFloat(), 86400.0);

    // The measured series shows its page when ticked.
    edita("MT1LETEMPRADUMD", 2);
    EXPECT_EQ(pg->bokDados->currentIndex(), 1);
    edita("MT1LETEMPRADUMD", 1);
    EXPECT_EQ(pg->bokDados->currentIndex(), 0);
}

TEST_F(Transporte1DMeteo, ImportKeepingTheRowsAppendsAfterThem)
{
    linhas(10);
    arquivo = scratch.path(QStringLiteral("meteo.txt"));
    {
        // The inner block closes the file, so its text is written out before the import reads it.
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("# hora radiação temperatura umidade\n");
        for (int i = 1; i <= 24; ++i)
            f.write(QStringLiteral("%1 %2 25 70\n").arg(i).arg(100 + i).toUtf8());
    }
    caixas.respostas = {mrNo};
    pg->btnImportaRadTempUmdClick();
    EXPECT_EQ(caixas.textos.value(0), "Deseja remover os registros existentes?");
    // Radiation above 100 picks out the imported rows (101 to 124) from the ten existing ones (1
    // to 10). The file's hours 1 to 24 land on steps 11 to 34.
    EXPECT_EQ(valor(QStringLiteral("SELECT MIN(RTMPASSOTEMPO) || '-' || MAX(RTMPASSOTEMPO) || ':' || COUNT(*) FROM "
                                   "RADTEMPARUMDSORVEL WHERE MT1ID = %1 AND RTMRADIACAO > 100")
                        .arg(mt1id)),
              "11-34:24");
    EXPECT_EQ(pg->sqlRadTempUmd.RecordCount(), 34);
}

} // namespace
