// The boundaries page in the window: its lists follow the model and the
// contour, and its actions reach the rows the grids show.
#include "FileDialogs.h"
#include "FronteiraFixture.h"
#include "MessageDlg.h"
#include "PaginaFronteira.h"
#include "TfrmModeloHidrodinamico.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>

using namespace hydrotest;

namespace {

class PaginaFronteira : public FronteiraProject {
protected:
    void SetUp() override
    {
        FronteiraProject::SetUp();
        LancaLinhasModeloNovo(conn(), 12, 1);
        // Each message is answered "yes" without a window, so confirmations go through. Its text
        // is kept, and the tests compare the whole list to catch an unexpected message too.
        corvane::setMessageBoxHook([this](const corvane::MessageRequest& r) {
            mensagens << r.text;
            return int(mrYes);
        });
    }
    void TearDown() override
    {
        // The hook holds this fixture's address, so it must be gone before the fixture is.
        corvane::setMessageBoxHook({});
        FronteiraProject::TearDown();
    }
    static void vaiPara(TfrmModeloHidrodinamico& w, int mdhid)
    {
        ASSERT_TRUE(w.tblModelo().Locate(QStringLiteral("MDHID"), {mdhid}));
    }
    QString arquivo(const QString& nome, const QByteArray& texto)
    {
        // The QFile closes when the function returns, so the text is on disk by the time the
        // caller uses the path.
        const QString f = scratch.path(nome);
        QFile q(f);
        q.open(QIODevice::WriteOnly);
        q.write(texto);
        return f;
    }
    QStringList mensagens;
};

TEST_F(PaginaFronteira, ListsFollowTheContourAndTheActionsTheFilter)
{
    TfrmModeloHidrodinamico w;
    auto* p = w.paginaDe<TPaginaFronteira>();
    ASSERT_NE(p, nullptr);
    w.show();
    vaiPara(w, 12);
    ASSERT_EQ(p->sqlContorno.RecordCount(), 2); // the contour and "_Todos"
    EXPECT_EQ(p->sqlContorno.FieldByName("CONTITULO").AsString(), "externo");
    // The open nodes are 5, 10 and 15. The first of them, 5, is the one whose series the page
    // shows at the start.
    EXPECT_EQ(p->SQlCondFronteiraAberta.RecordCount(), 3);
    EXPECT_EQ(p->sqlCondFronteiraTerra.RecordCount(), 9);
    EXPECT_EQ(p->PrimeiroNoContornoAberto, 5);
    EXPECT_TRUE(p->bokContorno->isTabVisible(p->bokContorno->indexOf(p->tabFronteiraAberta)));

    // Elevations from a file: one column per open node.
    const QString f = arquivo("elev.txt", "1 0.1 0.2 0.3\n2 0.4 0.5 0.6\n");
    // The hook takes the place of the file dialog: it sets the name, and true stands for the
    // user's OK. It refers to the local f, so it may not be called after this test.
    TFileDialogZv::setHook([&](TFileDialogZv& d) {
        d.setFileName(f);
        return true;
    });
    p->btnImportarFronteiraAbertaClick();
    EXPECT_TRUE(mensagens.isEmpty());
    EXPECT_EQ(p->sqlElevacaoFronteira.RecordCount(), 2); // node 5's series
    // Two lines of three values give six rows, while the list above shows just the two of the
    // current node.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ELEVACAOFRONTEIRAABERTA WHERE MDHID=12"), 6);

    // The dialog over a filtered list changes the rows it shows.
    p->filtroAberto = TFiltroGrade::lista(QStringLiteral("NONUMERO"), {10, 15});
    TEdicaoNoAberto e;
    e.nivel = 1.5;
    ASSERT_TRUE(p->aplicaNoAberto(e));
    // Node 5 is open as well but outside the filter, and it must not receive the 1.5.
    EXPECT_EQ(ConsultaValor("SELECT GROUP_CONCAT(NONUMERO) FROM (SELECT NONUMERO FROM CONDICOESFRONTEIRA WHERE "
                            "MDHID=12 AND CFRELEVACAOBASE=1.5 ORDER BY NONUMERO)"),
              "10,15");

    // A bad conditions file: the message, nothing stored.
    const QString g = arquivo("cond.txt", "5 1 1 1 1 1\n10 7 1 1 1 1\n");
    TFileDialogZv::setHook([&](TFileDialogZv& d) {
        d.setFileName(g);
        return true;
    });
    p->btnImportaCondAbertaClick();
    EXPECT_EQ(mensagens, QStringList{"Arquivo com formato incorreto. Erro encontrado na linha 2."});
    EXPECT_EQ(ConsultaValor("SELECT CFRTIPONOABERTO FROM CONDICOESFRONTEIRA WHERE MDHID=12 AND NONUMERO=5"), "0");
    TFileDialogZv::setHook({});
    w.close();
}

TEST_F(PaginaFronteira, NodeSearchAndTheTypeCheck)
{
    exec(QStringLiteral("INSERT INTO CONTORNO (CONID, MALID, CONTIPOCONTORNO, CONTITULO) VALUES (9, 1, 'IN', 'ilha')"));
    // Node 12 now lies on contour 9, out of the land list shown for contour 1, which is where the
    // window starts.
    exec(QStringLiteral("UPDATE CONDICOESFRONTEIRA SET CONID=9 WHERE MDHID=12 AND NONUMERO IN (11, 12)"));
    TfrmModeloHidrodinamico w;
    auto* p = w.paginaDe<TPaginaFronteira>();
    w.show();
    vaiPara(w, 12);
    ASSERT_EQ(p->sqlContorno.FieldByName("CONID").AsInteger(), 1);
    // The search takes a number with decimals, and 10.4 leads to node 10.
    EXPECT_TRUE(p->buscaNoAberto(10.4));
    EXPECT_EQ(p->SQlCondFronteiraAberta.FieldByName("NONUMERO").AsInteger(), 10);
    EXPECT_FALSE(p->buscaNoAberto(7));
    EXPECT_EQ(mensagens, QStringList{"O nó 7 não faz parte da fronteira aberta."});
    // A failed search leaves the list on the row it had, node 10.
    EXPECT_EQ(p->SQlCondFronteiraAberta.FieldByName("NONUMERO").AsInteger(), 10);
    // A land node of another contour moves the contour list to it.
    EXPECT_TRUE(p->buscaNoTerra(12));
    EXPECT_EQ(p->sqlContorno.FieldByName("CONID").AsInteger(), 9);
    EXPECT_EQ(p->sqlCondFronteiraTerra.FieldByName("NONUMERO").AsInteger(), 12);
    // Node 5 is on the boundary but open, so the land search refuses it just as it would an inner
    // node.
    EXPECT_FALSE(p->buscaNoTerra(5));
    EXPECT_EQ(mensagens.back(), "O nó 5 não faz parte da fronteira de terra.");

    // The search for node 12 moved the list to contour 9. The open nodes to edit are on contour 1.
    ASSERT_TRUE(p->sqlContorno.Locate("CONID", {1}));
    p->SQlCondFronteiraAberta.Edit();
    p->SQlCondFronteiraAberta.FieldByName("CFRTIPONOABERTO").setValue(QStringLiteral("3"));
    EXPECT_THROW(p->SQlCondFronteiraAberta.Post(), std::exception);
    // Drops the refused edit, so that no pending change is left when the window closes.
    p->SQlCondFronteiraAberta.Cancel();
    w.close();
}

TEST_F(PaginaFronteira, SingleSeriesValuesGoToTheShownSeries)
{
    exec(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHFRONTEIRAABERTAHOMOGENIA='1' WHERE MDHID=12"));
    // Node 5 starts with step 1, so the value inserted below has to become step 2 of the same
    // node.
    exec(QStringLiteral("INSERT INTO ELEVACAOFRONTEIRAABERTA VALUES (12, 1, 5, 1, 0.5)"));
    TfrmModeloHidrodinamico w;
    auto* p = w.paginaDe<TPaginaFronteira>();
    w.show();
    vaiPara(w, 12);
    ASSERT_TRUE(p->serieUnica());
    // Another open node chosen: the list still shows node 5's series.
    ASSERT_TRUE(p->SQlCondFronteiraAberta.Locate("NONUMERO", {15}));
    EXPECT_EQ(p->sqlElevacaoFronteira.RecordCount(), 1);
    p->btnInsereElevacaoFronteiraAbertaClick();
    // The test fills in the elevation alone. Node and step come from the insertion.
    p->sqlElevacaoFronteira.FieldByName("EFRELEVACAO").setValue(0.75);
    p->sqlElevacaoFronteira.Post();
    // The new value goes to node 5, whose series is shown, and not to node 15, where the node list
    // stands.
    EXPECT_EQ(ConsultaValor("SELECT GROUP_CONCAT(NONUMERO || ':' || EFRPASSOTEMPO) FROM ELEVACAOFRONTEIRAABERTA "
                            "WHERE MDHID=12"),
              "5:1,5:2");
    w.close();
}

TEST_F(PaginaFronteira, NodeDialogFilledFromTheOnlyShownRow)
{
    // 0.25 is given to node 10 alone, so finding it in the dialog shows that the fields were
    // filled from that row.
    exec(QStringLiteral("UPDATE CONDICOESFRONTEIRA SET CFRELEVACAOBASE=0.25 WHERE MDHID=12 AND NONUMERO=10"));
    TfrmModeloHidrodinamico w;
    auto* p = w.paginaDe<TPaginaFronteira>();
    w.show();
    vaiPara(w, 12);
    p->filtroAberto = TFiltroGrade::lista(QStringLiteral("NONUMERO"), {10});
    QStringList vistos;
    // Queued before the button's handler is called, because the handler blocks in the modal
    // dialog. The timer then fires inside the dialog's own event loop.
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        // The edits are taken by their order in the dialog, not by name. A field added before them
        // would shift both the list of values and edits[0].
        const QList<QLineEdit*> edits = d->findChildren<QLineEdit*>();
        for (QLineEdit* e : edits)
            vistos << e->text();
        edits[0]->setText(QStringLiteral("12.5")); // Dif. Fase
        d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    p->btnEditaFronteiraAbertaClick();
    EXPECT_EQ(vistos, (QStringList{"0", "0", "0.25", "0"}));
    EXPECT_EQ(ConsultaValor("SELECT GROUP_CONCAT(NONUMERO) FROM CONDICOESFRONTEIRA WHERE MDHID=12 AND "
                            "CFRDEFASAGEM=12.5"),
              "10");

    // The dead-node dialog: threshold 120, the inflow box as last left.
    contornoEmOrdem();
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        // findChild without a name takes the first check box, here the inflow one.
        d->findChild<QCheckBox*>()->setChecked(true);
        d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    p->btnCalculaPontoMortoClick();
    // The page keeps the choice, and the dialog proposes it next time.
    EXPECT_TRUE(p->marcaAfluxo);
    // Corners 5 and 15 become type 5 and node 10 between them type 6, the same result the
    // NosMortos tests expect for threshold 120 with inflow.
    EXPECT_EQ(ConsultaValor("SELECT GROUP_CONCAT(NONUMERO || ':' || CFRTIPONO) FROM (SELECT * FROM "
                            "CONDICOESFRONTEIRA WHERE MDHID=12 AND CFRTIPONO<>'0' ORDER BY NONUMERO)"),
              "5:5,10:6,15:5");
    w.close();
}

} // namespace

#include "ModelMessages.h"
#include "WindowMessages.h"

namespace {

// The numbers of the rows a boundary list shows, in its order.
std::vector<int> nosMostrados(corvane::SqlDataset& ds)
{
    std::vector<int> nos;
    // Walks the dataset itself, so the current row is lost: the cursor ends past the last record.
    for (ds.First(); !ds.Eof(); ds.Next())
        nos.push_back(ds.FieldByName(QStringLiteral("NONUMERO")).AsInteger());
    return nos;
}

TEST_F(PaginaFronteira, CheckedNodesMessageShowsJustThoseNodesOfEveryContour)
{
    // Nodes 14 and 15 belong to a second contour: only "_Todos" shows them
    // beside the nodes of the first.
    exec("INSERT INTO CONTORNO (CONID, MALID, CONTIPOCONTORNO, CONTITULO) VALUES (4, 1, 'IN', 'ilha')");
    exec("UPDATE CONDICOESFRONTEIRA SET CONID=4 WHERE MDHID=12 AND NONUMERO IN (14, 15)");
    TfrmModeloHidrodinamico w;
    auto* p = w.paginaDe<TPaginaFronteira>();
    w.show();
    vaiPara(w, 12);
    auto* bokFronteira = w.findChild<QTabWidget*>(QStringLiteral("bokFronteira"));
    ASSERT_NE(bokFronteira, nullptr);
    struct Caso {
        int terra;
        std::vector<int> nos;
        QWidget* aba;
        corvane::SqlDataset* lista;
    };
    // The order matters. The land case comes first so that the two open cases can show they leave
    // its list alone, and the last one replaces the nodes 15 and 10 of the case before.
    const Caso casos[] = {
        {1, {1, 14, 2}, p->tabFronteiraTerra, &p->sqlCondFronteiraTerra},
        {0, {15, 10}, p->tabFronteiraAberta, &p->SQlCondFronteiraAberta},
        {0, {5}, p->tabFronteiraAberta, &p->SQlCondFronteiraAberta},
    };
    for (const Caso& c : casos) {
        // The user is elsewhere: another page, the configuration, the first contour.
        w.bokModelo->setCurrentWidget(w.tabParametros);
        bokFronteira->setCurrentIndex(bokFronteira->count() - 1);
        // The side opposite to the one expected, so the message has to change the tab itself.
        p->bokContorno->setCurrentWidget(c.terra ? p->tabFronteiraAberta : p->tabFronteiraTerra);
        p->sqlContorno.First();
        // The nodes travel in a shared vector, and the last argument chooses the list: 1 for land,
        // 0 for open.
        corvane::sendMessage(&w, ModelMessage::ListaNos, std::make_shared<std::vector<int>>(c.nos), 0, c.terra);
        EXPECT_EQ(w.bokModelo->currentWidget(), w.pagina(QStringLiteral("tabFronteira")));
        EXPECT_EQ(bokFronteira->currentWidget(), w.pagina(QStringLiteral("tabContorno")));
        EXPECT_EQ(p->bokContorno->currentWidget(), c.aba);
        EXPECT_EQ(p->sqlContorno.FieldByName("CONTITULO").AsString(), "_Todos");
        std::vector<int> esperados = c.nos;
        std::vector<int> mostrados = nosMostrados(*c.lista);
        // Both sides are sorted because the list has its own order and the nodes are sent
        // unsorted, as in 1, 14, 2.
        std::sort(esperados.begin(), esperados.end());
        std::sort(mostrados.begin(), mostrados.end());
        EXPECT_EQ(mostrados, esperados) << "terra " << c.terra;
    }
    // The land list kept the nodes it was given.
    std::vector<int> terra = nosMostrados(p->sqlCondFronteiraTerra);
    std::sort(terra.begin(), terra.end());
    EXPECT_EQ(terra, (std::vector<int>{1, 2, 14}));
    w.close();
}

} // namespace
