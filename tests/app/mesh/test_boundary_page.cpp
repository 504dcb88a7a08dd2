// The boundary page of the mesh window off-screen, with scripted answers: a
// conversion through the dialog takes the models with it, a cancelled
// dialog or "Não" keeps them, the import's contours cannot be removed, user
// contours refuse nodes of other contours, and the node searches.
#include "BoundaryPage.h"
#include "DatabaseError.h"
#include "MeshFormFixture.h"
#include "TfrmMalha.h"

#include <QApplication>
#include <QStyledItemDelegate>
#include <QTimer>

#include <gtest/gtest.h>

using meshformtest::Boxes;
using meshformtest::MeshBase;

namespace {

// Each test starts on a mesh whose outer contour holds nodes 1 to 40, the node number being also
// its position, with the kind 'TE' throughout. The island holds node 41, and one model with a
// results directory is there to be lost.
class BoundaryPage : public MeshBase {
protected:
    void SetUp() override
    {
        MeshBase::SetUp();
        // Node 42 gets a row in [NO] but none in FRONTEIRA, so it belongs to no contour.
        // ContoursAndLandNodesOfUserContours needs such a node as the one a user contour accepts.
        QStringList sql{
            QStringLiteral(
                "INSERT INTO ESTUDO (ESTID, ESTNOME, ESTDIRETORIOBASE) VALUES (1, 'e', '%1');"
                "INSERT INTO MALHA (MALID, ESTID, MALNOME) VALUES (1, 1, 'Baía');"
                "INSERT INTO CONTORNO (CONID, MALID, CONTITULO, CONTIPOCONTORNO) VALUES (1, 1, 'Margens', 'EX'), "
                "(2, 1, 'Ilha-001', 'IM');"
                "INSERT INTO [NO] (MALID, NONUMERO, NOVERTICE) VALUES (1, 41, 'T'), (1, 42, 'T');"
                "INSERT INTO FRONTEIRA (MALID, NONUMERO, CONID, FROTIPOFRONTEIRA, FROPOSICAO) VALUES (1, 41, 2, 'TE', "
                "1);"
                "INSERT INTO MODELOHIDRODINAMICO (MDHID, MALID, ESTID, MDHDIRETORIO, MDHESTADOEXECUCAO) VALUES (5, 1, "
                "1, "
                "'MH5', 'VE');")
                .arg(estudo)};
        for (int n = 1; n <= 40; ++n)
            sql << QStringLiteral(
                       "INSERT INTO [NO] (MALID, NONUMERO, NOVERTICE) VALUES (1, %1, 'T');"
                       "INSERT INTO FRONTEIRA (MALID, NONUMERO, CONID, FROTIPOFRONTEIRA, FROPOSICAO) "
                       "VALUES (1, %1, 1, 'TE', %1);")
                       .arg(n);
        exec(sql.join(QString()));
        // The directory has the name stored in MDHDIRETORIO, so a removal of the models can be
        // checked on disk as well as in the table.
        QDir().mkpath(estudo + "Resultados/MH5");
        QCoreApplication::setApplicationVersion("11.2.0");
        open();
        // The window is built after the rows are in place and the database is open, and page
        // points into it. Contour 1 is then made current, because the tests act on the outer
        // contour.
        form = std::make_unique<TfrmMalha>();
        form->show();
        QApplication::processEvents();
        page = form->pagFronteiras;
        ASSERT_TRUE(form->sqlContorno.Locate("CONID", {1}));
    }
    void TearDown() override
    {
        // The window goes before the base fixture tears down what it works on. From here page no
        // longer points to anything usable.
        form.reset();
        QCoreApplication::setApplicationVersion(QString());
        MeshBase::TearDown();
    }
    // Runs the land-to-open dialog: types the two nodes and presses OK or
    // Cancel; returns whether the dialog was shown.
    bool converte(const QString& de, const QString& ate, bool aceita)
    {
        bool shown = false;
        // The handler refers to this call's arguments and to shown, so it is set anew for each
        // opening. A test that opens the dialog without converte sets its own handler first.
        page->dlgConvFronteira->OnShow = [&](TFormZv*) {
            shown = true;
            page->cmbDoNo->setEditText(de);
            page->cmbAteNo->setEditText(ate);
            // The zero timer fires only once control is back in an event loop, here the dialog's
            // own. The click thus reaches a dialog that is already running and can be closed.
            QTimer::singleShot(0, page, [&] {
                if (aceita)
                    page->btnAceitaConvAberta->click();
                else
                    page->btnCancelaConvAberta->click();
            });
        };
        try {
            // The handler returns after the dialog has closed, so shown is final below. If the
            // question is answered with "Não", OnShow never runs and shown stays false.
            page->btnTransfAbertoClick();
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
        return shown;
    }
    static QString models() { return ConsultaValor("SELECT COUNT(*) FROM MODELOHIDRODINAMICO"); }
    Boxes boxes;
    std::unique_ptr<TfrmMalha> form;
    TpagFronteiras* page = nullptr;
};

// The tests look this text up in a list of whole messages, so it has to match the page's wording
// letter for letter.
const char* kQuestion =
    "Para alterar a lista de nós em um segmento de fronteira desta malha, serão removidos os "
    "resultados e os modelos previamente vinculados a esta malha. Confirma? Caso queira manter, "
    "clique NÃO no confirma, vá em ferramentas e copie a malha, e altere a cópia da malha.";

} // namespace

// Goes through the three ways out in order of effect: "Não" to the question, Cancel in the dialog,
// then OK. The order matters, since the accepted conversion removes the model that the first two
// steps must still find.
TEST_F(BoundaryPage, ModelsGoOnlyWithAnAcceptedConversion)
{
    // One answer is scripted, for the first question. The later calls rely on Boxes answering yes
    // by itself, which the shown dialog confirms.
    boxes.answers = {mrNo};
    EXPECT_FALSE(converte("10", "20", true)) << "\"Não\" opens no dialog";
    EXPECT_TRUE(boxes.texts.contains(QString::fromUtf8(kQuestion))) << boxes.texts.join("|").toStdString();
    EXPECT_EQ(models(), "1");

    EXPECT_TRUE(converte("10", "20", false));
    EXPECT_EQ(models(), "1") << "a cancelled dialog keeps the models";
    EXPECT_TRUE(QDir(estudo + "Resultados/MH5").exists());
    EXPECT_EQ(ConsultaValor("SELECT COUNT(*) FROM FRONTEIRA WHERE FROTIPOFRONTEIRA<>'TE'"), "0");

    EXPECT_TRUE(converte("10", "20", true));
    EXPECT_EQ(models(), "0");
    EXPECT_FALSE(QDir(estudo + "Resultados/MH5").exists());
    // Node 10 starts the run, so it takes position 1 and the junction kind TA. The open list then
    // holds nodes 10 to 20, which is 20 - 10 + 1 = 11 rows.
    EXPECT_EQ(ConsultaValor("SELECT FROPOSICAO || FROTIPOFRONTEIRA FROM FRONTEIRA WHERE NONUMERO=10"), "1TA");
    EXPECT_EQ(page->sqlFronteiraAberta.RecordCount(), 11);
    // With open nodes present, the button that turns them back to land becomes usable.
    EXPECT_EQ(page->btnConvFronteiraTerra->S()->InterfaceLevel(), alFull);
}

TEST_F(BoundaryPage, RefusedConversionKeepsTheDialogAndTheModels)
{
    boxes.answers = {mrYes};
    bool refused = false;
    // Only the start node is typed, so accepting must fail on the missing end node. The accept
    // handler is called directly for its result: false means refused, with the dialog still open.
    // Cancel then closes it; without that click the modal loop would not end.
    page->dlgConvFronteira->OnShow = [&](TFormZv*) {
        page->cmbDoNo->setEditText("10");
        QTimer::singleShot(0, page, [&] {
            refused = !page->btnAceitaConvAbertaClick();
            page->btnCancelaConvAberta->click();
        });
    };
    page->btnTransfAberto->click();
    EXPECT_TRUE(refused);
    EXPECT_TRUE(boxes.texts.contains("O número do nó final é de preenchimento obrigatório."));
    EXPECT_EQ(models(), "1");
}

TEST_F(BoundaryPage, ContoursAndLandNodesOfUserContours)
{
    boxes.texts.clear();
    page->btnRemoveContorno->click();
    EXPECT_TRUE(boxes.texts.contains("Este contorno não pode ser removido, pois faz parte da malha."));
    // Contour 1 has the kind 'EX'. Its land nodes cannot be extended by hand, unlike those of the
    // contour inserted below.
    EXPECT_EQ(page->btnInsereNoTerra->S()->InterfaceLevel(), alReadOnly) << "an import's contour";
    EXPECT_THROW(form->sqlContorno.Append(), corvane::EAbort) << "only through the button";

    page->btnInsereContorno->click();
    // The models are gone as soon as the button is accepted, before the new contour has a title or
    // a node.
    EXPECT_EQ(models(), "0") << "the question came first";
    form->sqlContorno.FieldByName("CONTITULO").setValue("Molhe");
    // The contour has only had its title set, yet the query on the next line finds it. Starting a
    // land node therefore stores the pending contour first, with the kind IU.
    page->btnInsereNoTerraClick();
    EXPECT_EQ(ConsultaValor("SELECT CONTIPOCONTORNO FROM CONTORNO WHERE CONTITULO='Molhe'"), "IU");
    // The mesh has 42 nodes, so 43 is the first number past the end. 41 and 7 exist but belong to
    // the island and the outer contour, and 42 is free.
    const struct {
        int no;
        const char* message; // null: stored
    } cases[] = {{0, "O número do nó de ve ser maior que 0."},
                 {43, "O número dado é maior que o número de nós existentes na malha."},
                 {41, "Este nó faz parte de uma ilha da malha."},
                 {7, "Este nó faz parte do contorno externo da malha."},
                 {42, nullptr}};
    for (const auto& c : cases) {
        // A new row is begun only when none is pending. After a refused Post the next number can
        // go into the same unsaved row, and the first case uses the row begun above.
        if (page->sqlFronteiraTerra.State() == dsBrowse)
            page->btnInsereNoTerraClick();
        page->sqlFronteiraTerra.FieldByName("NONUMERO").setValue(c.no);
        boxes.texts.clear();
        try {
            page->sqlFronteiraTerra.Post();
        } catch (const corvane::EAbort&) {
        }
        if (c.message)
            EXPECT_TRUE(boxes.texts.contains(c.message)) << c.no;
        else
            EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join('\n').toStdString();
    }
    // One row in the contour shows that the four refused numbers left nothing behind.
    EXPECT_EQ(ConsultaValor("SELECT COUNT(*) FROM FRONTEIRA F, CONTORNO C WHERE F.CONID=C.CONID AND "
                            "C.CONTITULO='Molhe'"),
              "1");
    // Positions count within the contour, so node 42 is number 1 here.
    EXPECT_EQ(ConsultaValor("SELECT FROPOSICAO || FROTIPOFRONTEIRA FROM FRONTEIRA WHERE NONUMERO=42"), "1TE");
    page->btnRemoveContorno->click();
    EXPECT_EQ(ConsultaValor("SELECT COUNT(*) FROM CONTORNO WHERE CONTITULO='Molhe'"), "0");
}

TEST_F(BoundaryPage, NodeSearches)
{
    // Nodes 10 to 20 become open, so 15 must be missing from the land search and found by the open
    // one, while 30 stays land.
    converte("10", "20", true);
    boxes.texts.clear();
    page->txtBuscaTerra->setText("15");
    page->btnBuscaNOFronteiraTerraClick();
    EXPECT_TRUE(boxes.texts.contains("O nó especificado não faz parte da fronteira de terra."));
    page->txtBuscaTerra->setText("41");
    page->btnBuscaNOFronteiraTerraClick();
    EXPECT_EQ(form->sqlContorno.FieldByName("CONID").AsInteger(), 2) << "the island becomes current";
    // The search for node 41 moved to the island, so the outer contour has to be made current
    // again before its open nodes are searched.
    form->sqlContorno.Locate("CONID", {1});
    page->txtBuscaAberta->setText("15");
    boxes.texts.clear();
    page->btnBuscaNoFrontAbertaClick();
    EXPECT_TRUE(boxes.texts.isEmpty());
    EXPECT_EQ(page->sqlFronteiraAberta.FieldByName("NONUMERO").AsInteger(), 15);
    page->txtBuscaAberta->setText("30");
    page->btnBuscaNoFrontAbertaClick();
    EXPECT_TRUE(boxes.texts.contains("O nó especificado não faz parte da fronteira aberta."));
}

// The two functions are not exact inverses: a null shows as an empty text, and an empty text is
// stored as F.
TEST(BoundaryPageTexts, OuterBasinFlag)
{
    EXPECT_EQ(TextoBaciaExterna(QVariant()), "");
    EXPECT_EQ(TextoBaciaExterna("T"), "Sim");
    EXPECT_EQ(TextoBaciaExterna("F"), "Não");
    EXPECT_EQ(ValorBaciaExterna("Sim"), "T");
    EXPECT_EQ(ValorBaciaExterna("Não"), "F");
    EXPECT_EQ(ValorBaciaExterna(""), "F");
}

TEST_F(BoundaryPage, ScreenshotsOfThePageAndTheConversionDialog)
{
    converte("10", "20", true);
    form->bokMalha->setCurrentWidget(form->tabFronteira);
    page->pgcFronteira->setCurrentWidget(page->tabAberta);
    QApplication::processEvents();
    EXPECT_TRUE(form->grab().toImage().save(scratch.path(QStringLiteral("mesh_boundary_page.png"))));
    QImage dialog;
    page->dlgConvFronteira->OnShow = [&](TFormZv* f) {
        // The picture is taken inside the dialog's event loop, after the node is typed and before
        // Cancel hides the window. btnTransfAbertoClick returns after that, so dialog is filled
        // when it is checked.
        QTimer::singleShot(0, page, [&, f] {
            page->cmbDoNo->setEditText("25");
            dialog = f->grab().toImage();
            page->btnCancelaConvAberta->click();
        });
    };
    page->btnTransfAbertoClick();
    EXPECT_FALSE(dialog.isNull());
    EXPECT_TRUE(dialog.save(scratch.path(QStringLiteral("mesh_boundary_dialog.png"))));
}

TEST_F(BoundaryPage, OuterBasinColumnShowsSimOrNao)
{
    QAbstractItemDelegate* d = page->grdFronteiraAberta->itemDelegateForColumn(1);
    // The cast gives access to displayText, so the column's texts are checked without painting a
    // cell.
    auto* s = dynamic_cast<QStyledItemDelegate*>(d);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->displayText("T", QLocale()), "Sim");
    EXPECT_EQ(s->displayText("F", QLocale()), "Não");
    EXPECT_EQ(s->displayText(QVariant(), QLocale()), "");
}

TEST_F(BoundaryPage, RunLockLeavesThePageReadOnly)
{
    // The state is changed behind the open datasets, so both are queried again. The outer contour
    // is then located afresh, and jarodou is asserted first so that the button checks cannot run
    // without the lock.
    exec("UPDATE MODELOHIDRODINAMICO SET MDHESTADOEXECUCAO = 'OK';");
    form->sqlRodada.Requery();
    form->tblMalha.Requery();
    form->sqlContorno.Locate("CONID", {1});
    ASSERT_TRUE(form->jarodou);
    for (TBitBtnZv* b : {page->btnInsereContorno, page->btnRemoveContorno, page->btnTransfAberto,
                         page->btnInsereNoTerra, page->btnRemoveNoTerra, page->btnConvFronteiraTerra})
        EXPECT_EQ(b->S()->InterfaceLevel(), alReadOnly) << b->objectName().toStdString();
    EXPECT_EQ(page->grdFronteiraAberta->editTriggers(), QAbstractItemView::NoEditTriggers);
}

TEST_F(BoundaryPage, CoordinateCaptionsFollowTheChoice)
{
    // Z is left out because the choice renames only the two horizontal coordinates.
    auto captions = [&] {
        QStringList c;
        for (const TGridColumn& col : form->grdNo->Columns())
            if (col.FieldName.startsWith("NOCOORDENADA") && col.FieldName != "NOCOORDENADAZ")
                c << col.Caption;
        return c;
    };
    EXPECT_EQ(captions(), (QStringList{"Coordenada_X", "Coordenada_Y"}));
    // True selects longitude and latitude, shown with 8 decimals in both the mesh and the node
    // table. False brings the mesh fields back to 4.
    form->rotulaCoordenadas(true);
    EXPECT_EQ(captions(), (QStringList{"Longitude", "Latitude"}));
    EXPECT_EQ(form->tblMalha.FieldByName("MALLONGITUDEP1").DisplayFormat(), "#0.00000000");
    EXPECT_EQ(form->sqlNo.FieldByName("NOCOORDENADAX").DisplayFormat(), "#0.00000000");
    form->rotulaCoordenadas(false);
    EXPECT_EQ(form->tblMalha.FieldByName("MALLONGITUDEP1").DisplayFormat(), "#0.0000");
}
