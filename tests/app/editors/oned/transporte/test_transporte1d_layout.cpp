// The 1D transport window as the user sees it, at the screen size the test
// runs at: every control visible at a usable size, no button box cut off and
// the title bar on the screen.
#include "Transporte1DFixture.h"

#include "DialogoExecutaTransp1D.h"
#include "LayoutCheck.h"

#include <QScreen>
#include <QStyle>

namespace {

using transp1dtest::Transporte1DProject;

TEST_F(Transporte1DProject, WindowLaysOutOnTheScreen)
{
    TfrmModTransporte1D w;
    w.tipoModelo = 3;
    const QStringList problemas = testsupport::showAndCheckLayout(&w);
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1Char('\n')).toStdString();
    // Room for a title bar above the window, the window whole below it.
    const QRect tela = w.screen()->availableGeometry();
    const int barra = w.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    EXPECT_GE(w.geometry().top() - barra, tela.top());
    EXPECT_LE(w.frameGeometry().bottom(), tela.bottom());
}

} // namespace

namespace {

TEST_F(Transporte1DProject, RunDialogLaysOutOnTheScreen)
{
    TfrmModTransporte1D w;
    w.show();
    TdlgParamSolver1D d(&w);
    const QStringList problemas = testsupport::showAndCheckLayout(&d);
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1Char('\n')).toStdString();
}

} // namespace

#include "ErrosExecucao.h"
#include "PaginaFronteiraTransp1D.h"

#include <QStackedWidget>

namespace {

class Transporte1DLayout : public transp1dtest::Transporte1DWindow {};

// The boundary page of a model with a variable upstream boundary: the
// constituent selector, the section grid and the step page with its buttons.
TEST_F(Transporte1DLayout, BoundaryPageWithItsStepsLaysOutOnTheScreen)
{
    abre(3);
    const int mt1id = novoModelo(50, QStringLiteral("fronteira"));
    exec(QStringLiteral("UPDATE FRONTEIRA1D SET FR1TIPODISTRIB = 1, "
                        "FR1TIPODISTRIB_TEMPERATURA = 1, FR1TIPODISTRIB_AMONIA = 1, FR1TIPODISTRIB_NITRATO = 1 WHERE "
                        "MT1ID = %1")
             .arg(mt1id));
    TPaginaFronteiraTransp1D* pg = w->paginaFronteira();
    pg->montante.cabecalho->Requery();
    MostraPaginasDe(*w, pg->montante.gradePassos);
    ASSERT_EQ(pg->montante.subPaginas->currentIndex(), 1);
    const QStringList problemas = testsupport::showAndCheckLayout(w.get());
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1Char('\n')).toStdString();
}

} // namespace

namespace {

// A kind-0 model: the parameters without their kinetic sub-page.
TEST_F(Transporte1DLayout, TracerModelWithoutKineticsLaysOutOnTheScreen)
{
    abre(0);
    novoModelo(50, QStringLiteral("traçador"));
    const QStringList problemas = testsupport::showAndCheckLayout(w.get());
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1Char('\n')).toStdString();
}

} // namespace

#include "PaginaMeteoTransp1D.h"

namespace {

// The temperature kinetics with the measured meteorological series shown.
TEST_F(Transporte1DLayout, MeteorologicalSeriesLaysOutOnTheScreen)
{
    abre(1);
    novoModelo(50, QStringLiteral("meteorologia"));
    edita("MT1TIPOCALCTEMPERATURA", 1);
    edita("MT1LETEMPRADUMD", 2);
    w->tblModelo().Post();
    auto* pg = w->paginaDe<TPaginaMeteoTransp1D>();
    ASSERT_EQ(pg->bokDados->currentIndex(), 1);
    MostraPaginasDe(*w, pg->grdRadTempUmd);
    const QStringList problemas = testsupport::showAndCheckLayout(w.get());
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1Char('\n')).toStdString();
}

} // namespace

#include "PaginaResultadosTransp1D.h"

#include <QTableView>

namespace {

// The result page: the stations with their result buttons, the time list
// with its unit, the one-time and section-series buttons.
TEST_F(Transporte1DLayout, ResultPageLaysOutOnTheScreen)
{
    abre(1);
    novoModelo(50, QStringLiteral("resultados"));
    MostraPaginasDe(*w, w->paginaResultados()->vieResult);
    const QStringList problemas = testsupport::showAndCheckLayout(w.get());
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1Char('\n')).toStdString();
}

} // namespace
