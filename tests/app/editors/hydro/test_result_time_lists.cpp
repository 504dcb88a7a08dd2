// The output-time lists of the result pages follow the window's time lists
// as a run changes them, show the column of the chosen unit, and hand the
// chosen rows to the result operations.
#include "DelphiFormat.h"
#include "HydroFixture.h"
#include "PaginaMapasResultado.h"
#include "PaginaSerieNodal.h"
#include "PaginaTemposResultado.h"
#include "TfrmModeloHidrodinamico.h"

#include <QAbstractButton>
#include <QItemSelectionModel>
#include <QTableView>

namespace {

using hydrotest::HydroProject;

class ResultTimeLists : public HydroProject {
protected:
    void SetUp() override
    {
        HydroProject::SetUp();
        exec("UPDATE MODELOHIDRODINAMICO SET MDHNUMPONTOSVERTICAL=11, MDHCALCULOPERFILVELOCIDADE='MA' WHERE MDHID=12");
        w = std::make_unique<TfrmModeloHidrodinamico>();
        w->show();
        ASSERT_TRUE(w->tblModelo().Locate(QStringLiteral("MDHID"), {12}));
        p = w->paginaDe<TPaginaTemposResultado>();
        ASSERT_NE(p, nullptr);
        w->listasTempos.setComPerfis(true);
        w->listasTempos.Limpa();
        for (double t : {0.0, 3600.0, 7200.0, 10800.0})
            w->listasTempos.Adiciona(t);
    }
    void TearDown() override
    {
        w.reset();
        HydroProject::TearDown();
    }
    QTableView* vista(bool tresD) { return p->vista(tresD); }
    std::unique_ptr<TfrmModeloHidrodinamico> w;
    TPaginaTemposResultado* p = nullptr;
};

TEST_F(ResultTimeLists, FollowTheRunsMessagesOnBothPages)
{
    ASSERT_NE(vista(false), nullptr);
    ASSERT_NE(vista(true), nullptr);
    EXPECT_EQ(w->findChild<QTableView*>(QStringLiteral("vieResult2D")), vista(false));
    EXPECT_EQ(vista(false)->model()->rowCount(), 4);
    EXPECT_EQ(vista(true)->model()->rowCount(), 4);
    // A continued run keeps two results, then writes a third one.
    w->listasTempos.Prepara(2);
    w->listasTempos.Adiciona(5400);
    EXPECT_EQ(p->escolhidos(false).tempos, (std::vector<double>{0, 3600, 5400}));
    EXPECT_EQ(p->escolhidos(true).tempos, (std::vector<double>{0, 3600, 5400}));
    w->listasTempos.Prepara(0);
    EXPECT_EQ(vista(false)->model()->rowCount(), 0);
}

TEST_F(ResultTimeLists, UnitRadiosShowOneColumnAndTheChosenRowsAreExactlyTheSelected)
{
    QTableView* v = vista(false);
    const auto visiveis = [v] {
        std::vector<int> c;
        for (int i = 0; i < v->model()->columnCount(); ++i)
            if (!v->isColumnHidden(i))
                c.push_back(i);
        return c;
    };
    EXPECT_EQ(visiveis(), std::vector<int>{0});
    w->findChild<QAbstractButton*>(QStringLiteral("rgrHoras2D"))->click();
    EXPECT_EQ(visiveis(), std::vector<int>{1});
    // Rows 0 and 3 chosen: exactly those, with the hours' texts.
    auto* sel = v->selectionModel();
    sel->select(v->model()->index(0, 1), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    sel->select(v->model()->index(3, 1), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    const TTemposEscolhidos e = p->escolhidos(false);
    EXPECT_EQ(e.tempos, (std::vector<double>{0, 10800}));
    ASSERT_EQ(e.textos.size(), 2);
    EXPECT_TRUE(e.textos[1].startsWith(QStringLiteral("3"))) << e.textos[1].toStdString();
    // The maps and the nodal series get every row with the chosen ones.
    const TListaTemposMapa mapas = w->paginaDe<TPaginaMapasResultado>()->listaTempos(false);
    EXPECT_EQ(mapas.tempos.size(), 4u);
    EXPECT_EQ(mapas.selecionadas, (std::vector<int>{0, 3}));
    EXPECT_EQ(mapas.textosUnidade.value(3), e.textos[1]);
    const TemposSerieNodal serie = w->paginaDe<TPaginaSerieNodal>()->fonte.ligacoes->tempos(true);
    EXPECT_EQ(serie.selecionadas, (std::vector<int>{0, 3}));
    // One row chosen: every row.
    sel->clearSelection();
    sel->select(v->model()->index(2, 1), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    EXPECT_EQ(p->escolhidos(false).tempos.size(), 4u);
}

} // namespace

namespace {

// Under pt_BR the lists show "3600,000": the operations still get the
// seconds the run stored, with their fractions.
TEST_F(ResultTimeLists, ChosenTimesAreTheStoredSecondsInAnyNumberFormat)
{
    const TFormatSettings salvo = FormatSettings();
    FormatSettings().DecimalSeparator = ',';
    FormatSettings().ThousandSeparator = '.';
    w->listasTempos.Adiciona(12600.25);
    const std::vector<double> esperados{0, 3600, 7200, 10800, 12600.25};
    const std::vector<double> escolhidos = p->escolhidos(false).tempos, todos = p->lista(true).tempos;
    const QString texto = vista(false)->model()->index(1, 0).data().toString();
    FormatSettings() = salvo;
    EXPECT_EQ(texto, QStringLiteral("3600,000"));
    EXPECT_EQ(escolhidos, esperados);
    EXPECT_EQ(todos, esperados);
}

} // namespace
