// The node page's tools through the mesh window, with scripted dialogs and
// answers: smoothing of the depth with limits, the pasted table refused and
// then taken, the node editor over a filtered grid, the searches, and the
// area-volume curve plotted in the graph program.
#include "GraphProgram.h"
#include "MeshFormFixture.h"
#include "NodeTools.h"
#include "SettingsFrames.h"
#include "TfrmMalha.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QTimer>

#include <gtest/gtest.h>

using meshformtest::Boxes;
using meshformtest::linkedFiltro;
using meshformtest::MeshBase;
using meshformtest::UserLocale;

namespace {

// One nine-node square of 100 m with scattered depths; nodes 1, 5, 2 on land.
class NodeTools : public MeshBase {
protected:
    // The scratch folder must exist before the rows go in, because its creation sets the path
    // stored as the study's base directory. The window is built last, after the engines are set
    // and the database is opened. It then finds one element with nodes 1 to 9 at depths 1, 12, 3,
    // 9, 2, 11, 4, 8 and 6, the figures that the tests below work from.
    void SetUp() override
    {
        MeshBase::SetUp();
        setFiltroEngines(&linkedFiltro());
        pasta = std::make_unique<meshformtest::ScratchFolder>(estudo);
        rascunho = pasta->path;
        exec(QStringLiteral(
                 "INSERT INTO ESTUDO (ESTID, ESTNOME, ESTDIRETORIOBASE) VALUES (1, 'e', '%1');"
                 "INSERT INTO MALHA (MALID, ESTID, MALNOME, MALLATITUDE, MALLONGITUDE, MALNIVELAGUAMEDIO, "
                 "MALTESTELOCALMALHA) VALUES (1, 1, 'Baía', -23, -43, 0, 3);"
                 "INSERT INTO [NO] (MALID, NONUMERO, NOCOORDENADAX, NOCOORDENADAY, NOCOORDENADAZ, NORUGOSIDADE) "
                 "VALUES (1, 1, 0, 0, 1, 0.02), (1, 2, 100, 0, 12, 0.02), (1, 3, 100, 100, 3, 0.02), "
                 "(1, 4, 0, 100, 9, 0.02), (1, 5, 50, 0, 2, 0.02), (1, 6, 100, 50, 11, 0.02), (1, 7, 50, 100, 4, "
                 "0.02), (1, 8, 0, 50, 8, 0.02), (1, 9, 50, 50, 6, 0.02);"
                 "INSERT INTO ELEMENTO (MALID, ELENUMERO, ELENO1, ELENO2, ELENO3, ELENO4, ELENO5, ELENO6, ELENO7, "
                 "ELENO8, ELENO9) VALUES (1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9);")
                 .arg(estudo));
        QCoreApplication::setApplicationVersion("11.2.0");
        open();
        form = std::make_unique<TfrmMalha>();
        form->show();
        QApplication::processEvents();
        // Borrowed from the window and never deleted here; it must not be used once form is reset.
        t = form->ferramentasNos;
    }
    // Takes things down in the reverse order of SetUp: the window goes first, while the engines,
    // the folder and the database are still there for its destructor.
    void TearDown() override
    {
        form.reset();
        setFiltroEngines(nullptr);
        pasta.reset();
        QCoreApplication::setApplicationVersion(QString());
        MeshBase::TearDown();
    }
    // Presses `ok` (or Cancel) of `dlg` once it shows, after `preenche`.
    void aoMostrar(TDialogZv* dlg, std::function<void()> preenche, QPushButton* ok, QPushButton* cancela)
    {
        // The handler stays installed, so every later showing of the same dialog fills it and
        // presses the button again; the paste test counts on this.
        dlg->OnShow = [this, preenche, ok, cancela, dlg](TFormZv*) {
            if (preenche)
                preenche();
            // The click is queued so that it comes after the show handler has returned and the
            // dialog is waiting for input. With the form as context, the timer is dropped if the
            // window goes away first.
            QTimer::singleShot(0, form.get(), [ok, cancela, dlg] {
                if (ok)
                    ok->click();
                // A dialog that refused its input is still open here. Cancelling it ends its wait,
                // so the test fails on its expectations instead of hanging.
                if (dlg->Visible())
                    cancela->click();
            });
        };
    }
    QStringList profundidades() { return rows("SELECT NOCOORDENADAZ FROM [NO] ORDER BY NONUMERO"); }
    std::unique_ptr<meshformtest::ScratchFolder> pasta;
    QString rascunho;
    Boxes boxes;
    std::unique_ptr<TfrmMalha> form;
    TferramentasNos* t = nullptr;
};

TEST_F(NodeTools, SmoothingTheDepthWithinLimits)
{
    aoMostrar(
        t->dlgSuaviza,
        [this] {
            t->chkFiltraCoordMalha->setChecked(false);
            t->chkFiltraBatimetria->setChecked(true);
            t->chkFiltraParamClick();
            EXPECT_EQ(t->fraFiltraMalha->chkDefineLimites->S()->InterfaceLevel(), alFull);
            t->fraFiltraMalha->chkDefineLimites->setChecked(true);
            // Nodes 1, 2 and 6 start at 1, 12 and 11, outside 2 to 10, so the range check after
            // the run cannot pass on untouched depths.
            t->fraFiltraMalha->txtValorMinFiltro->setValue(2);
            t->fraFiltraMalha->txtValorMaxFiltro->setValue(10);
            // The three nodes out of range all lie on the edge of the square; a boundary kept as
            // it was would leave them there.
            t->fraFiltraMalha->chkPreservaFronteiraTerra->setChecked(false);
            t->fraFiltraMalha->chkPreservaFronteiraAberta->setChecked(false);
        },
        t->btnAplicaFiltro, t->btnCancelaFiltro);
    t->btnSuavizaMalhaClick();
    for (const QString& z : profundidades()) {
        EXPECT_GE(z.toDouble(), 2) << boxes.texts.join("|").toStdString();
        EXPECT_LE(z.toDouble(), 10);
    }
    // Depth and roughness together: no limits.
    t->chkFiltraRugosidade->setChecked(true);
    // The depth box is still ticked from the dialog above, so both parameters are now chosen. The
    // handler has to untick the limits as well as lock them.
    t->chkFiltraParamClick();
    EXPECT_FALSE(t->fraFiltraMalha->chkDefineLimites->isChecked());
    EXPECT_EQ(t->fraFiltraMalha->chkDefineLimites->S()->InterfaceLevel(), alReadOnly);
}

TEST_F(NodeTools, PastedTableRefusedThenTaken)
{
    UserLocale c(false);
    QStringList linhas;
    // Row n holds the number, two coordinates, the depth 20 + n and the roughness; row 1 thus
    // brings depth 21.
    for (int n = 1; n <= 9; ++n)
        linhas << QStringLiteral("%1\t%2\t%3\t%4\t0.03").arg(n).arg(n).arg(n).arg(20 + n);
    // Leaving out the first row gives eight rows for nine nodes, which must be refused.
    QApplication::clipboard()->setText(linhas.mid(1).join("\n"));
    int vezes = 0;
    aoMostrar(
        t->dlgColarTabela,
        [&] {
            // The second showing still works on the eight rows read before it, so it is refused
            // too; the nine rows copied now are first seen by the third. The line break at their
            // end must not count as a tenth row.
            if (++vezes == 2) // the user copies the right table while the second dialog shows
                QApplication::clipboard()->setText(linhas.join("\n") + "\n");
        },
        t->btnSimColar, t->btnNaoColar);
    boxes.answers = {mrNo};
    t->btnColarTabelaClick();
    EXPECT_EQ(vezes, 3) << "the clipboard is read before each dialog";
    EXPECT_TRUE(
        boxes.texts.contains(QString::fromUtf8("O conteúdo da nova tabela na área de transferência NÃO tem o "
                                               "mesmo número de linhas e colunas que a tabela original.")))
        << boxes.texts.join("|").toStdString();
    EXPECT_EQ(profundidades().first(), "21");
    EXPECT_TRUE(boxes.texts.contains("Importação completada com sucesso."));
    // Zero is also what the area-volume test sets by hand after changing depths behind the
    // window's back.
    EXPECT_EQ(form->MalhaRecuperadaID, 0) << "the arrays are read again";
}

TEST_F(NodeTools, NodeEditorOverTheFilteredGrid)
{
    // Depths above 5 are 12, 9, 11, 8 and 6, at nodes 2, 4, 6, 8 and 9.
    form->filtroNos = {{"NOCOORDENADAZ", ">", 5}};
    form->aplicaFiltroNos();
    ASSERT_EQ(form->nosDaGrade(), (TIntArray{2, 4, 6, 8, 9}));
    aoMostrar(
        t->dlgAlterano,
        [this] {
            // The figure is added to the depth and does not replace it: node 2 goes from 12 to 13
            // and node 9 from 6 to 7. Nodes hidden by the filter keep their depths, and the empty
            // roughness does not stop the edit.
            t->txtCotaDoFundo->setText("1");
            t->txtRugosidade->clear();
        },
        t->btnAceitaEdicaoNo, t->btnCancelaEdicaoNO);
    t->btnEditaNOClick();
    EXPECT_EQ(profundidades(), (QStringList{"1", "13", "3", "10", "2", "12", "4", "9", "7"}));
}

TEST_F(NodeTools, GridFilterFromItsMenu)
{
    UserLocale c(true);
    aoMostrar(
        t->dlgFiltroNos,
        [this] {
            // The column is found by its field name, so the test does not depend on the caption
            // shown to the user.
            t->cmbColunaFiltro->setCurrentIndex(t->cmbColunaFiltro->findData("NOCOORDENADAZ"));
            t->cmbOperadorFiltro->setCurrentText(">=");
            // Typed with the decimal comma of this locale and stored as the number 8.5. Node 8, at
            // depth 8, drops out, while node 4, at 9, stays.
            t->txtValorFiltro->setText("8,5");
        },
        t->btnAceitaFiltroNos, t->btnCancelaFiltroNos);
    t->filtraNosClick();
    EXPECT_EQ(form->nosDaGrade(), (TIntArray{2, 4, 6}));
    ASSERT_EQ(form->filtroNos.size(), 1u);
    EXPECT_EQ(form->filtroNos[0].valor, QVariant(8.5));
    t->removeFiltroNosClick();
    EXPECT_EQ(form->nosDaGrade().size(), 9u);
}

TEST_F(NodeTools, SearchesOfANodeAndAnElement)
{
    t->txtBuscaNo->setText("0");
    t->btnBuscaNOClick();
    EXPECT_TRUE(boxes.texts.contains("O nó especificado não existe."));
    t->txtBuscaNo->setText("7");
    t->btnBuscaNOClick();
    // A search that succeeds leaves the node dataset on the row it found.
    EXPECT_EQ(form->sqlNo.FieldByName("NONUMERO").AsInteger(), 7);
    t->txtBuscaElemento->setText("2");
    t->btnBuscaElementoClick();
    EXPECT_TRUE(boxes.texts.contains("O elemento especificado não existe."));
}

TEST_F(NodeTools, AreaVolumeCurveThroughItsDialog)
{
    std::shared_ptr<corvane::GraphApplication> app;
    // The program is created on the first request and shared afterwards. The test keeps its own
    // pointer so that it can count the documents once the dialog is closed.
    corvane::GraphProgram::setFactory([&] {
        if (!app)
            app = std::make_shared<corvane::GraphApplication>();
        return app;
    });
    exec("UPDATE [NO] SET NOCOORDENADAZ = 2;");
    // The depths were changed directly in the database, so the arrays held by the window are stale
    // until they are read again.
    form->MalhaRecuperadaID = 0;
    UserLocale c(false);
    aoMostrar(
        t->dlgCotaAreaVolume,
        [this] {
            // The lowest level offered is the deepest bottom with its sign turned: depth 2 becomes
            // level -2.
            EXPECT_EQ(t->txtNAMinimo->text(), "-2");
            t->txtNAMaximo->setText("0");
            t->txtDeltaZ->setText("1");
        },
        t->btnFazCurva, t->btnCancelaCurva);
    t->btnCotaAreaVolumeClick();
    QFile f(rascunho + "/CotaAV.txt");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << boxes.texts.join("|").toStdString();
    // The bottom is flat and covers 100 x 100 = 10000 m2. At level -2 nothing is wet, at -1 one
    // metre of water gives 10000 m3, and at 0 two metres give 20000 m3.
    EXPECT_EQ(QString::fromUtf8(f.readAll()), "Área Volume Cota\n0 0 -2\n10000 10000 -1\n10000 20000 0\n");
    ASSERT_TRUE(app);
    EXPECT_EQ(app->Documents().Count(), 1);
    // The factory refers to the local pointer, so it has to go before that pointer does.
    corvane::GraphProgram::setFactory({});
}

} // namespace
