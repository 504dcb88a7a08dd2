// The result sub-pages of the hydrodynamic window ("2DH" and "3D") as the
// user sees them at the screen size the test runs at (CTest runs it at
// 1366x768 and 1920x1080): the output-time list runs down the page's left
// column, as tall as the result groups beside it, with its unit choice and
// the map group to its right, and nothing laid over it.
#include "HydroFixture.h"
#include "LayoutCheck.h"
#include "PaginaMapasResultado.h"
#include "PaginaTemposResultado.h"
#include "TfrmModeloHidrodinamico.h"

#include <QApplication>
#include <QGroupBox>
#include <QTabWidget>
#include <QTableView>

namespace {

using hydrotest::HydroProject;

class ResultadosLayout : public HydroProject {
protected:
    void SetUp() override
    {
        HydroProject::SetUp();
        exec("UPDATE MODELOHIDRODINAMICO SET MDHNUMPONTOSVERTICAL=11, MDHCALCULOPERFILVELOCIDADE='MA' WHERE MDHID=12");
        w = std::make_unique<TfrmModeloHidrodinamico>();
        w->show();
        ASSERT_TRUE(w->tblModelo().Locate(QStringLiteral("MDHID"), {12}));
        w->listasTempos.setComPerfis(true);
        w->listasTempos.Limpa();
        for (int i = 0; i < 60; ++i)
            w->listasTempos.Adiciona(3600.0 * i);
    }
    void TearDown() override
    {
        w.reset();
        HydroProject::TearDown();
    }
    // Shows the result sub-page `nome` and lets the layouts settle.
    QWidget* mostra(const char* nome)
    {
        auto* modelo = w->findChild<QTabWidget*>(QStringLiteral("bokModelo"));
        auto* resultados = w->findChild<QTabWidget*>(QStringLiteral("bokResultados"));
        auto* aba = w->findChild<QWidget*>(QString::fromLatin1(nome));
        if (!modelo || !resultados || !aba)
            return nullptr;
        modelo->setCurrentWidget(w->findChild<QWidget*>(QStringLiteral("tabResultado")));
        resultados->setCurrentWidget(aba);
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        return aba;
    }
    std::unique_ptr<TfrmModeloHidrodinamico> w;
};

TEST_F(ResultadosLayout, TheTimeListRunsDownTheLeftColumnBesideItsGroups)
{
    const TPaginaTemposResultado* tempos = w->paginaDe<TPaginaTemposResultado>();
    ASSERT_NE(tempos, nullptr);
    struct Caso {
        const char* aba;
        bool tresD;
        const char* listagem;
        const char* mapas;
    } casos[] = {{"tab2d", false, "grpTipoTempo2D", "grpMapas2D"}, {"tab3d", true, "grpTipoTempo3D", "grpMapas3D"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.aba);
        QWidget* aba = mostra(c.aba);
        ASSERT_NE(aba, nullptr);
        QTableView* lista = tempos->vista(c.tresD);
        ASSERT_NE(lista, nullptr);
        const auto naAba = [aba](const QWidget* x) { return QRect(x->mapTo(aba, QPoint(0, 0)), x->size()); };
        const QRect rLista = naAba(lista);
        // The result groups of the page, in the column to the list's right.
        const QWidget* coluna = aba->findChild<QWidget*>(QStringLiteral("colunaGruposResultado"));
        ASSERT_NE(coluna, nullptr);
        int topo = INT_MAX, fundo = INT_MIN, grupos = 0;
        for (const QGroupBox* g : coluna->findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly)) {
            if (!g->isVisible())
                continue;
            ++grupos;
            const QRect r = naAba(g);
            EXPECT_GT(r.left(), rLista.right()) << g->objectName().toStdString();
            topo = std::min(topo, r.top());
            fundo = std::max(fundo, r.bottom());
        }
        EXPECT_GE(grupos, 3);
        // As tall as the groups beside it: the list starts level with the
        // first and ends level with the last.
        EXPECT_LE(std::abs(rLista.top() - topo), 12) << rLista.top() << " " << topo;
        EXPECT_GE(rLista.bottom(), fundo - 12) << rLista.bottom() << " " << fundo;
        // Its unit choice and the map group beside it, one under the other.
        const QWidget* listagem = aba->findChild<QWidget*>(QString::fromLatin1(c.listagem));
        const QWidget* mapas = aba->findChild<QWidget*>(QString::fromLatin1(c.mapas));
        ASSERT_TRUE(listagem && mapas);
        const QRect rListagem = naAba(listagem), rMapas = naAba(mapas);
        EXPECT_GT(rListagem.left(), rLista.right());
        EXPECT_GT(rMapas.left(), rLista.right());
        EXPECT_GT(rMapas.top(), rListagem.bottom());
        EXPECT_LT(rMapas.right(), naAba(coluna).left());
        EXPECT_TRUE(aba->isAncestorOf(mapas));
    }
    const QStringList problemas = testsupport::layoutProblems(w.get());
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1Char('\n')).toStdString();
}

} // namespace
