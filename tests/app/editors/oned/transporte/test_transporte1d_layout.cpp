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

#include <QGroupBox>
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
    // The time list takes the page's room down to its bottom.
    const QGroupBox* mapa = w->paginaResultados()->grpMapa;
    const QWidget* pagina = mapa->parentWidget();
    EXPECT_GE(mapa->geometry().bottom(), pagina->contentsRect().bottom() - 12)
        << mapa->geometry().bottom() << " in " << pagina->height();
}

} // namespace

#include <QApplication>
#include <QScreen>

namespace {

// A stored model opened as the main window's menu opens it (the kind set on
// a new window of no parent, shown while the main window lies on the right
// half of the screen): the window opens whole on the screen, its right edge
// and title bar included, and keeps its size and place across its pages.
TEST_F(Transporte1DLayout, AStoredModelOpensWholeOnTheScreen)
{
    for (int tipo : {1, 3}) {
        SCOPED_TRACE(tipo);
        abre(tipo);
        novoModelo(50, QStringLiteral("guardado %1").arg(tipo));
        w.reset();
        QWidget principal;
        const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
        principal.setGeometry(tela.adjusted(tela.width() / 2, 60, 0, 0));
        principal.show();
        principal.activateWindow();
        QApplication::setActiveWindow(&principal);
        TfrmModTransporte1D janela;
        janela.tipoModelo = tipo;
        janela.show();
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        const QStringList problemas = testsupport::showAndCheckLayout(&janela);
        EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(janela.screen()->availableGeometry().contains(janela.frameGeometry()));
        janela.close();
    }
}

} // namespace

#include "PaginaEstacoesTransp1D.h"

#include <QScrollBar>

namespace {

// The per-section grids, whatever rows they hold: their columns stay in
// sight beside the row numbers and the vertical scroll bar their rows may
// need, with no column behind the bar.
TEST_F(Transporte1DLayout, ThePerSectionGridsKeepEveryColumnInSight)
{
    abre(1);
    const int mt1id = novoModelo(50, QStringLiteral("colunas"));
    for (int n = 1; n <= 12; ++n)
        exec(QStringLiteral("INSERT INTO ESTACAOSORVEL (EQ1ID, MT1ID, SE1ID, EQ1NOME, EQ1NUMERO) VALUES (%1, %2, 51, "
                            "'Estação %3', %3)")
                 .arg(900 + n)
                 .arg(mt1id)
                 .arg(n));
    w->paginaDe<TPaginaEstacoesTransp1D>()->sqlEstacao.Requery();
    for (const char* nome : {"grdDifusividade", "grdEstacao"}) {
        SCOPED_TRACE(nome);
        auto* g = w->findChild<QTableView*>(QLatin1String(nome));
        ASSERT_NE(g, nullptr);
        MostraPaginasDe(*w, g);
        w->show();
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        ASSERT_NE(g->model(), nullptr);
        ASSERT_GT(g->model()->rowCount(), 0);
        EXPECT_EQ(g->horizontalScrollBar()->maximum(), 0) << "a column hides behind the scroll bar";
        const int ultima = g->model()->columnCount() - 1;
        EXPECT_LE(g->columnViewportPosition(ultima) + g->columnWidth(ultima), g->viewport()->width());
    }
}

} // namespace
