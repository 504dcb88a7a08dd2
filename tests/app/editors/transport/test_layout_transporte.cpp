// The transport window on the screen sizes the program is used on: every
// control at a usable size and the navigator's row not cut off, for the
// water-quality window and for the Eulerian and cohesive-sediment one.
#include "TransporteFixture.h"

#include "LayoutCheck.h"
#include "PaginaRadiacaoTransporte.h"
#include "PaginasEntradaTransporte.h"
#include "PlainChoices.h"
#include "PlainEdits.h"
#include "Resultados3DTransporte.h"
#include "TdlgAlteraFonte.h"
#include "TdlgCoefAbsorcao.h"
#include "TdlgFronteiraTransporte.h"
#include "TdlgGrapherPerfilTransporte.h"
#include "TdlgMalhaTransporte.h"
#include "TdlgParamSolver.h"
#include "TdlgSurferMapaTransporte.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialog>
#include <QGroupBox>
#include <QTabWidget>

#include <tuple>

using namespace transptest;

namespace {
// Each test builds one window or dialog, puts it in the state that decides which controls show,
// and passes it to testsupport::showAndCheckLayout. An empty list of problems passes; otherwise
// the entries are printed one to a line. The fixture adds nothing to Transporte, so the database
// and window helpers come from there and the class only groups these tests. Where a dialog has
// variants, a loop builds a new one for each and SCOPED_TRACE tells which one failed. Database
// rows are written before the window or dialog that reads them is loaded.
class LayoutTransporte : public Transporte {};
} // namespace

TEST_F(LayoutTransporte, TheWindowFitsForEachClassOfKinds)
{
    exec(
        QStringLiteral("INSERT INTO MODELOTRANSPORTE2DH (MT2ID, ESTID, MALID, MDHID, MT2TIPOMODELO, MT2TITULO, "
                       "MT2DIRETORIO, MT2ESTADOEXECUCAO) VALUES (24, 1, 1, 5, 20, 'sc', 'MSC24', 'NT')"));
    // With a current model every page of the kind shows.
    for (int tipo : {2, 0, 20}) {
        SCOPED_TRACE(tipo);
        // Held through the base type because kind 2 uses TfrmModeloEuleriano itself, while kinds 0
        // and 20 use the class derived from it.
        std::unique_ptr<TfrmModeloEuleriano> j;
        if (tipo == 2)
            j = std::make_unique<TfrmModeloEuleriano>();
        else
            j = std::make_unique<TfrmModelotransporte2dh>();
        prepara(*j);
        // Set before the layout check shows the window, so the pages measured are those of the
        // kind under test.
        j->tipoModelo = tipo;
        // The first page of every kind shows whole, without scroll bars.
        const QStringList problemas = testsupport::showAndCheckLayout(j.get(), true);
        EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1Char('\n')).toStdString();
        j->close();
    }
}

TEST_F(LayoutTransporte, TheResultsPagesThreeDimensionalSheetFits)
{
    // The flag has to be in the row before vaiPara(21) loads the model. The assertion below then
    // requires the 3D sheet to be among the tabs, since indexOf gives -1 for a widget that is not
    // a page.
    exec(QStringLiteral("UPDATE MODELOTRANSPORTE2DH SET MT2BAROCLINICO = 1 WHERE MT2ID = 21"));
    janela(2);
    vaiPara(21);
    auto* p = w->paginaDe<TPaginaResultadosTransporte>();
    ASSERT_GE(p->pgcResultados->indexOf(p->tab3d), 0);
    // The results page and its 3D sheet in front.
    QWidget* pagina = w->findChild<QWidget*>(QStringLiteral("tabResultados"));
    // A QTabWidget keeps its pages in an inner stacked widget, so the tab widget is the page's
    // grandparent, not its parent. The walk goes up to the window and brings forward the page at
    // each level of nested tabs.
    for (QWidget* f = pagina; f && f != w.get(); f = f->parentWidget())
        if (auto* abas = qobject_cast<QTabWidget*>(f->parentWidget() ? f->parentWidget()->parentWidget() : nullptr))
            abas->setCurrentWidget(f);
    p->pgcResultados->setCurrentWidget(p->tab3d);
    // isVisible is true only when every ancestor is visible too, so this also proves that the walk
    // above switched all the enclosing tabs.
    ASSERT_TRUE(p->tab3d->isVisible());
    const QStringList problemas = testsupport::showAndCheckLayout(w.get());
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1Char('\n')).toStdString();
    // On each sheet the time list runs down the left column, under its unit
    // choice, as far down as the result groups to its right reach.
    for (const auto& [folha, lista, probabilidade] :
         {std::tuple{p->tab3d, p->resultados3D->vieResult3D, "grpProbabilidade3D"},
          std::tuple{p->pgcResultados->widget(0), p->vieResult, "grpProbabilidade"}}) {
        SCOPED_TRACE(probabilidade);
        p->pgcResultados->setCurrentWidget(folha);
        // A sheet that has just come to the front gets its geometry through posted events. Several
        // rounds let nested layouts settle before positions are read.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        // Puts rectangles in the sheet's own coordinates, so that widgets with different parents
        // can be compared. The init capture is needed because C++17 lambdas cannot capture a
        // structured binding by name.
        const auto naFolha = [f = folha](const QWidget* x) { return QRect(x->mapTo(f, QPoint(0, 0)), x->size()); };
        int fundo = 0;
        // Only direct children count: a group nested in another would repeat part of its parent's
        // area. Hidden groups and the grpListagem ones are left out of the comparison.
        for (const QGroupBox* g : folha->findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly)) {
            if (!g->isVisible() || g->objectName().startsWith(QStringLiteral("grpListagem")))
                continue;
            EXPECT_GT(naFolha(g).left(), naFolha(lista).right()) << g->objectName().toStdString();
            fundo = std::max(fundo, naFolha(g).bottom());
        }
        // The list may end up to 12 pixels above the lowest group: with fundo at 500, a bottom of
        // 488 still passes.
        EXPECT_GE(naFolha(lista).bottom(), fundo - 12);
        EXPECT_NE(folha->findChild<QGroupBox*>(QString::fromLatin1(probabilidade)), nullptr);
    }
}

TEST_F(LayoutTransporte, TheMeshDialogFitsAndListsTheStudysMeshes)
{
    // Meshes 1 and 2 end up in study 1 and mesh 3 in study 2, so a count of two shows that the
    // list is filtered by study. Mesh 2 is listed first despite its higher number, which makes
    // index 1 mesh 1.
    exec(QStringLiteral("INSERT INTO MALHA (MALID, MALNOME, ESTID) VALUES (2, 'baía', 1), (3, 'outro estudo', 2)"));
    exec(QStringLiteral("UPDATE MALHA SET ESTID = 1 WHERE MALID = 1"));
    TdlgMalhaTransporte d;
    ASSERT_TRUE(d.carrega(1));
    ASSERT_EQ(d.cmbMalha->count(), 2);
    EXPECT_EQ(d.cmbMalha->itemText(0), QString::fromUtf8("baía"));
    d.cmbMalha->setCurrentIndex(1);
    EXPECT_EQ(d.malha(), 1);
    const QStringList problemas = testsupport::showAndCheckLayout(&d);
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1Char('\n')).toStdString();
    // The failed load must also drop the earlier choice: malha() goes from 1 back to 0.
    EXPECT_FALSE(d.carrega(9)) << "a study without meshes";
    EXPECT_EQ(d.malha(), 0);
}

TEST_F(LayoutTransporte, TheAbsorptionWeightDialogsFit)
{
    for (const bool retangulo : {false, true}) {
        SCOPED_TRACE(retangulo);
        TdlgCoefAbsorcao d(retangulo);
        // The rectangle variant is given a group name and the other one a list of nodes, each
        // before the dialog is measured.
        if (retangulo)
            d.grupo(QStringLiteral("Baía"));
        else
            d.nos({3, 8, 13});
        const QStringList problemas = testsupport::showAndCheckLayout(&d);
        EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1Char('\n')).toStdString();
        d.close();
    }
}

TEST_F(LayoutTransporte, TheSeriesGraphDialogFitsOnBothPages)
{
    for (const bool nodal : {false, true}) {
        SCOPED_TRACE(nodal);
        TdlgGrapherPerfilTransporte d(nullptr);
        d.prepara(nodal ? 2 : 20, {QStringLiteral("OD"), QStringLiteral("DBO")}, nodal,
                  {{QStringLiteral("Foz"), true}, {QStringLiteral("Barra"), false}});
        const QStringList problemas = testsupport::showAndCheckLayout(&d);
        EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1Char('\n')).toStdString();
    }
}

TEST_F(LayoutTransporte, TheMeasuredDataGraphDialogFits)
{
    TdlgGraficoRadTemUmidade d(nullptr);
    const QStringList problemas = testsupport::showAndCheckLayout(&d);
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1Char('\n')).toStdString();
}

TEST_F(LayoutTransporte, TheMapDialogFitsForAMapAndAnAnimation)
{
    // Only the tag changes between the passes; kind and times are the same, so a failure in one
    // pass points at what that tag shows.
    for (const int tag : {1, 2}) {
        SCOPED_TRACE(tag);
        TdlgSurferMapaTransporte d(nullptr);
        d.prepara(tag, 20, {}, {QStringLiteral("0"), QStringLiteral("600")}, 0, 2, QString(), QString());
        const QStringList problemas = testsupport::showAndCheckLayout(&d);
        EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1Char('\n')).toStdString();
    }
}

TEST_F(LayoutTransporte, TheSourceRangeDialogFitsForEachSourceType)
{
    for (const char tipo : {'P', 'T', 'C'}) {
        SCOPED_TRACE(tipo);
        // The braces matter: with parentheses this line would declare a function d taking a
        // parameter named tipo, not build a dialog.
        TdlgAlteraFonte d{QLatin1Char(tipo)};
        const QStringList problemas = testsupport::showAndCheckLayout(&d);
        EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1Char('\n')).toStdString();
        d.close();
    }
}

TEST_F(LayoutTransporte, TheRunDialogFitsInBothUnits)
{
    for (const bool data : {false, true}) {
        SCOPED_TRACE(data);
        TdlgParamSolver d(nullptr);
        d.cmbTempoRecomeco->addItem(QStringLiteral("0.0000"));
        // Exactly one of the two end editors shows in each pass, so both arrangements of the row
        // are measured.
        d.txtDataFinal->setVisible(data);
        d.txtTempoFinal->setVisible(!data);
        const QStringList problemas = testsupport::showAndCheckLayout(&d);
        EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1Char('\n')).toStdString();
        d.close();
    }
}

TEST_F(LayoutTransporte, TheBoundaryEditDialogsFit)
{
    for (const bool aberta : {false, true}) {
        SCOPED_TRACE(aberta);
        TdlgAlteraFronteira d(aberta);
        const QStringList problemas = testsupport::showAndCheckLayout(&d);
        EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1Char('\n')).toStdString();
        d.close();
    }
}

TEST_F(LayoutTransporte, TheVerificationBoxFits)
{
    // The box belongs to the window, so the window has to be opened first. It is hidden again at
    // the end so that it does not stay on screen while the fixture is torn down.
    auto& j = janela(0, true);
    const QStringList problemas = testsupport::showAndCheckLayout(j.dlgVerificando);
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1Char('\n')).toStdString();
    j.dlgVerificando->hide();
}
