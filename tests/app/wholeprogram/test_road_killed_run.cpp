// A run killed mid-way, through the hydrodynamic window: the stored field a
// kill left without rows (the file as it was found after a kill -9 during a
// result write) is refused by the restart that would read it, naming the file
// and the counts, and the run does not start; reopened, the window lists the
// times only up to it, says which file ends the list, and a restart from the
// last whole time runs to the end and rewrites the later fields whole. A
// temporary the kill left beside the fields is never listed and goes at the
// next run.
#include "EstradaUsuario.h"

#include "ClientDataSet.h"
#include "PartialFile.h"

#include <QCheckBox>
#include <QComboBox>

namespace roadtest {

namespace {

// The field a kill -9 left under its final name: a valid file of 0 rows.
const QString kCampoSemLinhas = QStringLiteral(CORVANE_ROAD_DATA_DIR "/result-0-rows-after-kill.CDS");

std::vector<double> niveis(const QString& arquivo)
{
    corvane::ClientDataSet ds;
    ds.loadFromFile(arquivo);
    std::vector<double> v;
    const int k = ds.fieldIndex(QStringLiteral("ELEVACAO"));
    for (std::size_t r = 0; k >= 0 && r < ds.rowCount(); ++r)
        v.push_back(ds.floatAt(r, k));
    return v;
}

QStringList itens(const QComboBox* c)
{
    QStringList l;
    for (int i = 0; c && i < c->count(); ++i)
        l << c->itemText(i);
    return l;
}

} // namespace

TEST_F(UserRoad, AFieldAKilledRunLeftIsNeitherRestartedFromNorListed)
{
    criaEstudo();
    ASSERT_FALSE(HasFatalFailure());
    criaMalha();
    ASSERT_FALSE(HasFatalFailure());
    QString pasta;
    std::vector<double> primeira; // the levels at 30 s of the whole run
    onModal([&](QWidget* h) {
        rodaModeloHidro(h);
        if (HasFatalFailure())
            return;
        pasta = estudo + "Resultados/" + consulta("SELECT MDHDIRETORIO FROM MODELOHIDRODINAMICO") + "/";
        primeira = niveis(pasta + "M00000030m000.CDS");
        ASSERT_EQ(primeira.size(), 15u);
        boxes.clear();

        // The restart from 20 s is offered; before it starts, the field of
        // 20 s becomes the one a kill left.
        onModal([&](QWidget* d) {
            auto* continua = achado<QCheckBox>(d, "chkContinuaExec");
            auto* tempos = achado<QComboBox>(d, "cmbTempoRecomeco");
            ASSERT_TRUE(continua && tempos);
            continua->setChecked(true);
            ASSERT_EQ(tempos->count(), 4) << itens(tempos).join(" | ").toStdString();
            tempos->setCurrentIndex(2);
            ASSERT_TRUE(QFile::remove(pasta + "M00000020m000.CDS"));
            ASSERT_TRUE(QFile::copy(kCampoSemLinhas, pasta + "M00000020m000.CDS"));
            clica(achado<QAbstractButton>(d, "btnComecaExecucao"));
        });
        clica(achado<QAbstractButton>(h, "btnExecuta"));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return caixas().contains("M00000020m000.CDS") || consulta(
                                                                     "SELECT MDHESTADOEXECUCAO FROM "
                                                                     "MODELOHIDRODINAMICO") == "EX";
            },
            30000));
        QTest::qWait(200);
        EXPECT_TRUE(caixas().contains("M00000020m000.CDS tem 0 linhas e o modelo precisa de 15 (uma por nó da malha)"))
            << caixas().toStdString();
        auto* navegacao = achado<QStackedWidget>(h, "boknavegacao");
        EXPECT_NE(navegacao->currentWidget()->objectName(), "tabFimexecucao") << "the restart ran";
        EXPECT_NE(consulta("SELECT MDHESTADOEXECUCAO FROM MODELOHIDRODINAMICO"), "EX");
        // Nothing of the earlier run was touched by the refused restart.
        EXPECT_EQ(niveis(pasta + "M00000030m000.CDS"), primeira);
        if (navegacao->currentWidget()->objectName() == QLatin1String("tabFimexecucao"))
            clica(achado<QAbstractButton>(navegacao->currentWidget(), "btnSaiExecuta"));
        boxes.clear();
        h->close();
    });
    menu("mnuCadastroModeloHidrodinamico");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_FALSE(pasta.isEmpty());

    // A temporary a killed write left beside the fields.
    const QString resto = corvane::partialFileName(pasta + "M00000040m000.CDS");
    {
        QFile f(resto);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("CDF\x02");
    }

    // Reopened, the window lists the times up to the last whole field and
    // names the file that ends the list, once; the restart offers those.
    boxes.clear();
    onModal([&](QWidget* h) {
        EXPECT_EQ(boxes.filter("M00000020m000.CDS").size(), 1) << caixas().toStdString();
        EXPECT_TRUE(caixas().contains("Os tempos de resultado seguintes não são listados.")) << caixas().toStdString();
        boxes.clear();
        onModal([&](QWidget* d) {
            auto* continua = achado<QCheckBox>(d, "chkContinuaExec");
            auto* tempos = achado<QComboBox>(d, "cmbTempoRecomeco");
            ASSERT_TRUE(continua && tempos);
            EXPECT_TRUE(continua->isChecked());
            ASSERT_EQ(tempos->count(), 2) << itens(tempos).join(" | ").toStdString();
            tempos->setCurrentIndex(1); // 10 s
            clica(achado<QAbstractButton>(d, "btnComecaExecucao"));
        });
        clica(achado<QAbstractButton>(h, "btnExecuta"));
        auto* navegacao = achado<QStackedWidget>(h, "boknavegacao");
        const bool terminou = QTest::qWaitFor(
            [&] { return navegacao->currentWidget()->objectName() == QLatin1String("tabFimexecucao"); }, 60000);
        EXPECT_TRUE(terminou) << caixas().toStdString();
        EXPECT_EQ(consulta("SELECT MDHESTADOEXECUCAO FROM MODELOHIDRODINAMICO"), "OK") << caixas().toStdString();
        // The later fields rewritten whole, the same flow as the first run's
        // (the restart's earlier levels are interpolated between 0 and 10 s).
        EXPECT_EQ(niveis(pasta + "M00000020m000.CDS").size(), 15u);
        const std::vector<double> depois = niveis(pasta + "M00000030m000.CDS");
        ASSERT_EQ(depois.size(), primeira.size());
        for (std::size_t i = 0; i < depois.size(); ++i)
            EXPECT_NEAR(depois[i], primeira[i], 0.02) << "node " << i + 1;
        EXPECT_FALSE(QFile::exists(resto)) << "the temporary outlived the next run";
        if (terminou)
            clica(achado<QAbstractButton>(navegacao->currentWidget(), "btnSaiExecuta"));
        boxes.clear();
        h->close();
    });
    menu("mnuCadastroModeloHidrodinamico");
}

} // namespace roadtest
