// The page framework of the hydrodynamic window: pages bound to the model
// record, detail datasets following it, invalidation after their changes,
// the one-shot insert permission and refusals that show the control.
#include "DBControls.h"
#include "DatabaseError.h"
#include "HydroFixture.h"
#include "PaginaModelo.h"
#include "PaginaParametros.h"
#include "TfrmModeloHidrodinamico.h"

#include <QTabWidget>

namespace {

using hydrotest::HydroProject;

// A page with one detail list: the model's result stations.
class PaginaEstacoes : public TPaginaModelo {
public:
    // The base's detalhe() hands back the dataset and the page keeps just a reference to it, bound
    // in the initialiser list. The query takes :MDHID, so its rows depend on the model the window
    // stands on.
    explicit PaginaEstacoes(TJanelaModelo& j)
        : TPaginaModelo(j),
          estacoes(detalhe(QStringLiteral("SELECT * FROM ESTACAO WHERE MDHID = :MDHID ORDER BY ESTNOME"),
                           InvalidaQuando::PostEDelete, true))
    {
    }
    TADOQueryZv& estacoes;
};

class HydroPages : public HydroProject {
protected:
    void SetUp() override
    {
        HydroProject::SetUp();
        // Two stations for model 11 and one for model 12, so the record count alone tells which
        // model the list is following.
        exec(
            QStringLiteral("INSERT INTO ESTACAO (ESTID, MDHID, ESTNOME, ESTNUMERO, NONUMERO, MALID) VALUES "
                           "(1, 11, 'A', 1, 1, 1), (2, 11, 'B', 2, 2, 1), (3, 12, 'A', 1, 3, 1)"));
    }
    QString estado(int mdhid)
    {
        // A query of its own on the connection reads the stored state, whatever the window's
        // dataset holds in its buffer.
        TADOQueryZv q(&conn(),
                      QStringLiteral("SELECT MDHESTADOEXECUCAO FROM MODELOHIDRODINAMICO WHERE MDHID=%1").arg(mdhid));
        q.Open();
        return q.Fields(0).AsString();
    }
    // Moves the window's record to the model.
    static void vaiPara(TfrmModeloHidrodinamico& w, int mdhid)
    {
        // A fatal assertion leaves just this helper. The calling test goes on, with the failure
        // recorded and the record not moved.
        ASSERT_TRUE(w.tblModelo().Locate(QStringLiteral("MDHID"), {mdhid}));
    }
};

TEST_F(HydroPages, ParametersPageFollowsTheRecordAndItsLock)
{
    TfrmModeloHidrodinamico w;
    auto* p = w.paginaDe<TPaginaParametros>();
    ASSERT_NE(p, nullptr);
    w.show();
    vaiPara(w, 12);
    EXPECT_EQ(p->txtsubDiretorio->text(), "MH12");
    EXPECT_EQ(w.txtTitulo->text(), "dois");
    EXPECT_FALSE(p->txtsubDiretorio->isReadOnly()); // "NT"
    vaiPara(w, 11);
    EXPECT_EQ(p->txtsubDiretorio->text(), "MH11");
    EXPECT_TRUE(p->txtsubDiretorio->isReadOnly()); // "OK": results locked
    EXPECT_TRUE(w.txtTitulo->isReadOnly());
    w.close();
}

TEST_F(HydroPages, DetailListsFollowTheModelAndInvalidateIt)
{
    // Set before the window is built and different from "NT", so the state read after the post can
    // only come from that post.
    exec("UPDATE MODELOHIDRODINAMICO SET MDHESTADOEXECUCAO='VE' WHERE MDHID=11");
    TfrmModeloHidrodinamico w;
    // Declared after w and so destroyed before it, while the window the page refers to still
    // exists.
    PaginaEstacoes pag(w);
    w.show();
    pag.abre();
    vaiPara(w, 11);
    EXPECT_EQ(pag.estacoes.RecordCount(), 2);
    vaiPara(w, 12);
    EXPECT_EQ(pag.estacoes.RecordCount(), 1);
    vaiPara(w, 11);
    pag.estacoes.Edit();
    pag.estacoes.FieldByName(QStringLiteral("ESTNOME")).setValue(QStringLiteral("Z"));
    pag.estacoes.Post();
    EXPECT_EQ(estado(11), "NT"); // stored at once
    EXPECT_EQ(w.tblModelo().FieldByName(QStringLiteral("MDHESTADOEXECUCAO")).AsString(), "NT");
    pag.fecha();
    w.close();
}

TEST_F(HydroPages, SeriesInsertsNeedTheOneShotPermission)
{
    TfrmModeloHidrodinamico w;
    PaginaEstacoes pag(w);
    w.show();
    pag.abre();
    vaiPara(w, 12);
    EXPECT_THROW(pag.estacoes.Append(), corvane::EAbort);
    EXPECT_EQ(pag.estacoes.State(), dsBrowse);
    w.PermiteInserir();
    // The append takes the permission at once. Cancelling the new row does not give it back, so
    // the next append is refused again.
    pag.estacoes.Append();
    EXPECT_EQ(pag.estacoes.State(), dsInsert);
    pag.estacoes.Cancel();
    EXPECT_THROW(pag.estacoes.Append(), corvane::EAbort); // used up
    pag.fecha();
    w.close();
}

TEST_F(HydroPages, RefusalShowsThePageOfTheControl)
{
    TfrmModeloHidrodinamico w;
    auto* p = w.paginaDe<TPaginaParametros>();
    w.show();
    w.bokModelo->setCurrentIndex(7);
    try {
        w.Recusa(p->txtsubDiretorio, QStringLiteral("texto"));
        // Reached when Recusa returns normally. The test needs the exception as well as the change
        // of page, because the caller's work must stop there.
        FAIL() << "no refusal";
    } catch (const corvane::ComponentError& e) {
        EXPECT_EQ(e.message(), "texto");
    }
    EXPECT_EQ(w.bokModelo->currentWidget(), w.tabParametros);
    w.close();
}

} // namespace
