// The particle window and its dialogs at the screen size the test runs at
// (CTest runs it at 1366x768 and 1920x1080): every control visible at a
// usable size, no button box cut off, the window on the screen.
#include "DriftanFixture.h"

#include "DialogoIsolinhaML.h"
#include "DialogoSurferConcML.h"
#include "DialogoSurferNuvemML.h"
#include "DialogoTempoAnimacaoML.h"
#include "GraficoCampoProximo.h"
#include "GrupoProbabilidadeML.h"
#include "LayoutCheck.h"
#include "PaginaEmissariosML.h"
#include "PaginaFontesML.h"
#include "PaginaFronteiraML.h"
#include "PaginaRegioesML.h"

#include <QTabWidget>

namespace drifttest {
namespace {

// Opens the particle window on one model and passes it, its dialogs and their pages to
// showAndCheckLayout, which returns the problems found as a list of texts; an empty list is a
// pass. Pages inside a tab widget are made current one after the other before the check, since a
// tab widget shows one page at a time. The checks use EXPECT, so one run reports the problems of
// all the pages and dialogs a test visits, with the object name of the one at fault.
class LayoutDriftan : public DriftanTest {
protected:
    // The outfall test inserts its row with MTLID 101, so this number and that one have to stay
    // equal.
    void modelos() override { modelo(101, QStringLiteral("NT")); }
};

TEST_F(LayoutDriftan, TheWindowAndItsDialogsFitTheScreen)
{
    TfrmDriftan& w = abre();
    const QStringList janela = testsupport::showAndCheckLayout(&w);
    EXPECT_TRUE(janela.isEmpty()) << janela.join("\n").toStdString();
    // The cloud map dialog is left out because it has a test of its own, page by page. The
    // concentration map dialog is checked here as it first appears and again page by page further
    // down.
    const std::initializer_list<QDialog*> dialogos = {&w.dlgConfigExec(),
                                                      &w.dlgMalha(),
                                                      w.paginaDe<TPaginaFontesML>()->dlgFonte,
                                                      w.paginaDe<TPaginaRegioesML>()->dlgRegiao,
                                                      w.paginaDe<TPaginaFronteiraML>()->dlgAlteraFronteiraTerra,
                                                      &w.dlgLimites(),
                                                      &w.dlgGrapherEmissario(),
                                                      w.dlgModProbTemporal,
                                                      &w.dlgSerieTempConc(),
                                                      &w.dlgFonteAlcancouTerra(),
                                                      &w.dlgSurferConcentracao(),
                                                      &w.dlgIsolinha(),
                                                      &w.dlgTempoAnimacao()};
    for (QDialog* d : dialogos) {
        const QStringList problemas = testsupport::showAndCheckLayout(d);
        EXPECT_TRUE(problemas.isEmpty()) << d->objectName().toStdString() << ":\n"
                                         << problemas.join("\n").toStdString();
        // Hidden before the next one is shown, so that the dialogs do not pile up on the screen.
        d->hide();
    }
}

// The results page with its cloud, concentration and probability groups,
// whole without scrolling on either screen.
TEST_F(LayoutDriftan, TheResultsPageFits)
{
    TfrmDriftan& w = abre();
    // The page has to be current before the check, or the window would be measured with another
    // page in front.
    w.bokModelo->setCurrentWidget(w.pagina(QStringLiteral("tabResultados")));
    const QStringList problemas = testsupport::showAndCheckLayout(&w, true);
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join("\n").toStdString();
}

// Each page of the cloud map dialog.
TEST_F(LayoutDriftan, EveryPageOfTheCloudMapDialogFits)
{
    TfrmDriftan& w = abre();
    TDialogoSurferNuvemML& d = w.dlgSurferNuvem();
    // The number of pages comes from the tab widget, so a page added to the dialog is covered
    // without a change here.
    for (int i = 0; i < d.bokSurferMapa->count(); ++i) {
        d.bokSurferMapa->setCurrentIndex(i);
        const QStringList problemas = testsupport::showAndCheckLayout(&d);
        EXPECT_TRUE(problemas.isEmpty()) << d.bokSurferMapa->widget(i)->objectName().toStdString() << ":\n"
                                         << problemas.join("\n").toStdString();
        d.hide();
    }
}

// Each page of the concentration map dialog, the animation's included.
TEST_F(LayoutDriftan, EveryPageOfTheConcentrationMapDialogFits)
{
    TfrmDriftan& w = abre();
    TDialogoSurferConcML& d = w.dlgSurferConcentracao();
    // Comes before the loop so that the animation's page is among those counted and visited.
    d.mostraAnimacao(true);
    for (int i = 0; i < d.bokConcentracao->count(); ++i) {
        d.bokConcentracao->setCurrentIndex(i);
        const QStringList problemas = testsupport::showAndCheckLayout(&d);
        EXPECT_TRUE(problemas.isEmpty()) << d.bokConcentracao->widget(i)->objectName().toStdString() << ":\n"
                                         << problemas.join("\n").toStdString();
        d.hide();
    }
}

TEST_F(LayoutDriftan, EverySubPageOfTheOutfallPageFits)
{
    // The outfall is inserted before abre(), so the row is already in the table when the window
    // opens.
    exec(
        QStringLiteral("INSERT INTO EMISSARIO (EMIID, MTLID, EMINOME, EMITIPOVAZAO, EMITIPOCONC, EMITIPOPROFSECCHI, "
                       "EMITIPOTEMPSAL) VALUES (7, 101, 'E7', '2', '2', '2', '2')"));
    TfrmDriftan& w = abre();
    auto* p = w.paginaDe<TPaginaEmissariosML>();
    ASSERT_TRUE(p);
    // The sub-pages sit inside this page of the window, so it has to be in front for them to be
    // visible. For the same reason the loop checks the whole window and hides nothing between
    // turns.
    w.bokModelo->setCurrentWidget(w.pagina(QStringLiteral("tabCampoProximo")));
    for (int i = 0; i < p->bokEmissario->count(); ++i) {
        p->bokEmissario->setCurrentIndex(i);
        const QStringList problemas = testsupport::showAndCheckLayout(&w);
        EXPECT_TRUE(problemas.isEmpty()) << p->bokEmissario->widget(i)->objectName().toStdString() << ":\n"
                                         << problemas.join("\n").toStdString();
    }
}

} // namespace
} // namespace drifttest
