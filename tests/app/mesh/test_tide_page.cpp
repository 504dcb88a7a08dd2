// The tide page of the mesh window off-screen, with scripted answers:
// stations and constants with the catalogue matching and the refusals, the
// checks of the curve dialog, a station's curve as a file, the curve at an
// open-boundary node from two stations as the result table, the node areas
// of influence, and screenshots of the page and the dialog.
#include "BoundaryPage.h"
#include "ClientDataSet.h"
#include "DatabaseError.h"
#include "MeshFormFixture.h"
#include "TfrmMalha.h"
#include "TidePage.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTimer>

#include <cmath>

#include <gtest/gtest.h>

using meshformtest::Boxes;
using meshformtest::MeshBase;
using meshformtest::UserLocale;

namespace {

// Fixture for the tide page tests: SetUp fills a project base with one mesh, two stations and
// their constants, opens the module on it and shows the mesh window on the tide tab. The tests
// then drive `page` directly or, for commands that raise the curve dialog, through pelaCaixa, and
// check the base, the texts collected in `boxes` or the files left in `rascunho`.
class TidePage : public MeshBase {
protected:
    void SetUp() override
    {
        MeshBase::SetUp();
        pasta = std::make_unique<meshformtest::ScratchFolder>(estudo);
        rascunho = pasta->path;
        // One 6-node triangle; nodes 1 and 2 on the open boundary.
        exec(QStringLiteral(
                 "INSERT INTO ESTUDO (ESTID, ESTNOME, ESTDIRETORIOBASE) VALUES (1, 'e', '%1');"
                 "INSERT INTO MALHA (MALID, ESTID, MALNOME, MALLATITUDE, MALLONGITUDE, MALNIVELAGUAMEDIO) "
                 "VALUES (1, 1, 'Baía', -23, -43, 0);"
                 "INSERT INTO [NO] (MALID, NONUMERO, NOCOORDENADAX, NOCOORDENADAY, NOCOORDENADAZ, NORUGOSIDADE, "
                 "NOVERTICE) VALUES (1, 1, 0, 0, 5, 0.02, 'T'), (1, 2, 10, 0, 5, 0.02, 'T'), "
                 "(1, 3, 0, 10, 5, 0.02, 'T'), (1, 4, 5, 0, 5, 0.02, 'F'), (1, 5, 5, 5, 5, 0.02, 'F'), "
                 "(1, 6, 0, 5, 5, 0.02, 'F');"
                 "INSERT INTO ELEMENTO (MALID, ELENUMERO, ELENO1, ELENO2, ELENO3, ELENO4, ELENO5, ELENO6) "
                 "VALUES (1, 1, 1, 2, 3, 4, 5, 6);"
                 "INSERT INTO CONTORNO (CONID, MALID, CONTITULO, CONTIPOCONTORNO) VALUES (1, 1, 'Margens', 'EX');"
                 "INSERT INTO FRONTEIRA (MALID, NONUMERO, CONID, FROTIPOFRONTEIRA, FROPOSICAO, "
                 "FROPOSICAOCONABERTO) VALUES (1, 1, 1, 'AG', 1, 1), (1, 4, 1, 'AG', 2, 2), (1, 2, 1, 'AG', 3, 3), "
                 "(1, 5, 1, 'TE', 4, NULL), (1, 3, 1, 'TE', 5, NULL), (1, 6, 1, 'TE', 6, NULL);"
                 "INSERT INTO ESTACOESDEMARE (EDMID, EDMNOME, MALID, EDMCOORDENADAX, EDMCOORDENADAY) "
                 "VALUES (1, 'A', 1, -10, 0), (2, 'B', 1, 0, 10);"
                 "INSERT INTO CONSTANTEDEMARE (EDMID, CTMPERIODO, CTMAMPLITUDE, CTMFASE, CTMNUMERO) "
                 "VALUES (1, 43200, 1, 90, NULL), (2, 43200, 0.5, 90, NULL);"
                 "INSERT INTO NOMECONSTANTEMARE (NCMNUMERO, NCMNOME, NCMPERIODO, NCMTIPO) "
                 "VALUES (900, 'T100', 100.009, '1');")
                 .arg(estudo));
        // The version belongs to the whole process, so TearDown empties it again for the tests
        // that follow.
        QCoreApplication::setApplicationVersion("11.2.0");
        // The rows go in before the module opens, and the window is built only after that, so the
        // page finds the stations on its first load.
        open();
        module->SetTipoFase(1);
        form = std::make_unique<TfrmMalha>();
        form->show();
        QApplication::processEvents();
        page = form->pagMare;
        form->bokMalha->setCurrentWidget(form->tabConstantesHarmonicas);
    }
    void TearDown() override
    {
        // Undoes SetUp backwards: the window goes while the base fixture still stands. `page`
        // points into the window and must not be used after this.
        form.reset();
        pasta.reset();
        QCoreApplication::setApplicationVersion(QString());
        MeshBase::TearDown();
    }
    // Runs a command through the curve dialog: `preenche` fills it, then OK
    // (or Cancel); returns the boxes' texts seen while the dialog was up.
    void pelaCaixa(void (TpagConstantesHarmonicas::*comando)(), const std::function<void()>& preenche,
                   bool aceita = true)
    {
        // The command does not return while the dialog is up, so the dialog has to be driven from
        // inside. OnShow fills the fields, and the zero timer puts off the click until the dialog
        // runs its own event loop. The references captured here hold because the command returns
        // only after the dialog has closed.
        page->dlgCurvaMare->OnShow = [&, aceita](TFormZv*) {
            preenche();
            QTimer::singleShot(0, page, [&, aceita] {
                if (aceita)
                    page->btnCalculaCurvaMare->click();
                // A refused OK leaves the dialog open; without this Cancel the command would never
                // return and the test would hang. With `aceita` false this is the only click.
                if (page->dlgCurvaMare->Visible())
                    page->btnCancelaCurvaMare->click();
            });
        };
        (page->*comando)();
    }
    std::unique_ptr<meshformtest::ScratchFolder> pasta;
    // Folder where the tests look for what the commands write, NIVEISDEMARE.TXT and result.cds.
    QString rascunho;
    // Collects the text of each message box and gives the scripted answers. Texts pile up, so a
    // test that checks one step alone clears them first.
    Boxes boxes;
    std::unique_ptr<TfrmMalha> form;
    TpagConstantesHarmonicas* page = nullptr;
};

TEST_F(TidePage, StationsAndConstantsWithTheCatalogue)
{
    ASSERT_EQ(page->sqlEstacaoMare.RecordCount(), 2);
    EXPECT_EQ(page->btnRemoveEstacaoMare->S()->InterfaceLevel(), alFull);
    EXPECT_EQ(page->btnCurvaMare->S()->InterfaceLevel(), alFull);

    // A typed period brings the constituent of its hundredth of a second,
    // which brings its catalogue period.
    page->btnInsereConstanteClick();
    // Periods match by the hundredth cut off, not rounded: 100.005 and the catalogue's 100.009
    // both give 100.00. Rounding would turn 100.009 into 100.01 and make the next typed period
    // match as well.
    page->sqlConstanteMare.FieldByName("CTMPERIODO").setValue(100.005);
    EXPECT_EQ(page->sqlConstanteMare.FieldByName("CTMNUMERO").AsInteger(), 900);
    EXPECT_DOUBLE_EQ(page->sqlConstanteMare.FieldByName("CTMPERIODO").AsFloat(), 100.009);
    // 100.01 falls in the next hundredth, so the constituent found before must be emptied and not
    // left beside a period that is not its own.
    page->sqlConstanteMare.FieldByName("CTMPERIODO").setValue(100.01);
    EXPECT_TRUE(page->sqlConstanteMare.FieldByName("CTMNUMERO").IsNull());
    // A chosen constituent brings its period.
    page->sqlConstanteMare.FieldByName("CTMNUMERO").setValue(42);
    EXPECT_DOUBLE_EQ(page->sqlConstanteMare.FieldByName("CTMPERIODO").AsFloat(), 44714.164313);
    page->sqlConstanteMare.FieldByName("CTMAMPLITUDE").setValue(0.3);
    page->sqlConstanteMare.FieldByName("CTMFASE").setValue(10);
    EXPECT_NO_THROW(page->sqlConstanteMare.Post());
    // The constant of 43200 s from SetUp and the one just posted.
    EXPECT_EQ(ConsultaValor("SELECT COUNT(*) FROM CONSTANTEDEMARE WHERE EDMID = 1"), "2");

    // A second constant of the same period is refused with its message.
    page->btnInsereConstanteClick();
    // The period is not set here: choosing constituent 42 brings 44714.164313 again, and that is
    // what collides with the row stored above.
    for (auto [f, v] : {std::pair{"CTMNUMERO", 42.0}, {"CTMAMPLITUDE", 1.0}, {"CTMFASE", 0.0}})
        page->sqlConstanteMare.FieldByName(f).setValue(v);
    EXPECT_THROW(page->sqlConstanteMare.Post(), corvane::EAbort);
    EXPECT_TRUE(boxes.texts.contains("Já  foi cadastrada uma constante com este período."));
    // The refused row is still being inserted, so it is dropped before the station is removed.
    page->sqlConstanteMare.Cancel();

    // Removing a station asks, and its constants go with it.
    boxes.answers = {mrNo};
    page->btnRemoveEstacaoMareClick();
    EXPECT_EQ(ConsultaValor("SELECT COUNT(*) FROM ESTACOESDEMARE"), "2");
    page->btnRemoveEstacaoMareClick();
    EXPECT_TRUE(boxes.texts.contains("Confirma a remoção da estação de maré?"));
    EXPECT_EQ(ConsultaValor("SELECT COUNT(*) FROM ESTACOESDEMARE"), "1");
    EXPECT_EQ(ConsultaValor("SELECT COUNT(*) FROM CONSTANTEDEMARE WHERE EDMID = 1"), "0");
}

namespace {

// Types `texto` into a cell of the grid through its own editor (a drop-down
// list on a lookup column) and commits it, as Enter does.
void digita(TGridZv* grade, int coluna, const QString& texto)
{
    // Only the column is given; the row is the grid's current one, so the caller must already
    // stand on the row to be typed in.
    const QModelIndex i = grade->model()->index(grade->currentIndex().row(), coluna);
    grade->setCurrentIndex(i);
    grade->edit(i);
    // The drop-down list is looked for first because an editable one holds a line edit of its own,
    // which the search for QLineEdit would find too.
    QWidget* editor = grade->viewport()->findChild<QComboBox*>();
    if (auto* combo = qobject_cast<QComboBox*>(editor))
        combo->setEditText(texto);
    else if (auto* linha = grade->viewport()->findChild<QLineEdit*>()) {
        linha->setText(texto);
        editor = linha;
    }
    // A failed assertion leaves only this function; the calling test goes on.
    ASSERT_NE(editor, nullptr);
    emit grade->itemDelegate()->commitData(editor);
    // NoHint closes the editor without moving on to another cell.
    emit grade->itemDelegate()->closeEditor(editor, QAbstractItemDelegate::NoHint);
    // The view deletes a closed editor later, through the event loop. Doing it now keeps the next
    // call from finding the old editor in the viewport.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

TEST_F(TidePage, AConstantIsTypedByNameAndStoredWhenComplete)
{
    TGridZv* grade = page->grdConstanteMare;
    const QString m2 = ConsultaValor("SELECT NCMNOME FROM NOMECONSTANTEMARE WHERE NCMNUMERO = 42");
    ASSERT_FALSE(m2.isEmpty());
    page->btnInsereConstante->click();
    // The name typed in any case picks the constituent and its period; the
    // row waits for its other values.
    digita(grade, 0, m2.toLower());
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join(" | ").toStdString();
    EXPECT_EQ(page->sqlConstanteMare.FieldByName("CTMNUMERO").AsInteger(), 42);
    EXPECT_DOUBLE_EQ(page->sqlConstanteMare.FieldByName("CTMPERIODO").AsFloat(), 44714.164313);
    EXPECT_EQ(grade->model()->index(grade->currentIndex().row(), 0).data().toString(), m2);
    // Column 2 is the amplitude. The phase is still missing, so the row stays in insertion and the
    // base keeps only the constant from SetUp.
    digita(grade, 2, "2");
    EXPECT_EQ(page->sqlConstanteMare.State(), dsInsert);
    EXPECT_EQ(ConsultaValor("SELECT COUNT(*) FROM CONSTANTEDEMARE WHERE EDMID = 1"), "1");
    // Text that is no number, and a name the catalogue lacks: the program's
    // message, and the row keeps what was typed.
    struct Recusa {
        int coluna;
        const char* texto;
        const char* mensagem;
    };
    const Recusa recusas[] = {
        {3, "dez", "'dez' não é um valor válido para o campo 'Fase (grau)'"},
        {0, "XX9", "'XX9' não é um valor válido para o campo 'Constante'"},
    };
    for (const Recusa& r : recusas) {
        boxes.texts.clear();
        digita(grade, r.coluna, r.texto);
        // The whole list is compared, so a second box for the same refusal would fail too.
        EXPECT_EQ(boxes.texts, QStringList{QString::fromUtf8(r.mensagem)});
        EXPECT_EQ(page->sqlConstanteMare.State(), dsInsert) << r.texto;
        EXPECT_EQ(page->sqlConstanteMare.FieldByName("CTMNUMERO").AsInteger(), 42) << r.texto;
    }
    // The last value completes the row, which is stored.
    boxes.texts.clear();
    // The phase was the last value missing, so committing the cell posts the row with no further
    // command.
    digita(grade, 3, "10");
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join(" | ").toStdString();
    EXPECT_EQ(page->sqlConstanteMare.State(), dsBrowse);
    EXPECT_EQ(ConsultaValor("SELECT CTMAMPLITUDE || ' ' || CTMFASE FROM CONSTANTEDEMARE WHERE EDMID = 1 AND "
                            "CTMNUMERO = 42"),
              "2.0 10.0");
}

TEST_F(TidePage, CurveDialogChecks)
{
    const struct {
        const char* what;
        std::function<void()> set;
        QString message;
    } cases[] = {
        {"times", [&] { page->txtTempoFinal->setText("-1"); }, "O tempo inicial deve ser menor que o tempo final."},
        {"no file", [&] { page->txtArquivoCurva->clear(); }, "O nome do arquivo é de preenchimento obrigatório."},
        {"no folder", [&] { page->txtArquivoCurva->setText(estudo + "nada/x.txt"); },
         "O caminho " + estudo + "nada não existe."},
        {"no date",
         [&] {
             page->rgrMareDatada->setChecked(true);
             page->txtDataInicialMare->clear();
         },
         "A data inicial é de preechimento obrigatório."},
    };
    for (const auto& c : cases) {
        // Without this a message from an earlier case could satisfy the check below.
        boxes.texts.clear();
        pelaCaixa(&TpagConstantesHarmonicas::btnCurvaMareClick, c.set);
        EXPECT_TRUE(boxes.texts.contains(c.message)) << c.what << ": " << boxes.texts.join("|").toStdString();
        EXPECT_FALSE(QFile::exists(rascunho + "/NIVEISDEMARE.TXT")) << c.what;
        // The final time and the kind of tide go back to accepted values, so that neither can
        // cause the refusal of a later case.
        page->txtTempoFinal->setText("172800");
        page->rgrMareGenerica->setChecked(true);
    }
    boxes.texts.clear();
    pelaCaixa(&TpagConstantesHarmonicas::btnMostraCurvaMareTodasEstacoesClick, [] {});
    EXPECT_TRUE(boxes.texts.contains("Selecione um nó da fronteira aberta."));
}

TEST_F(TidePage, StationCurveAsAFile)
{
    UserLocale c(false);
    pelaCaixa(&TpagConstantesHarmonicas::btnCurvaMareClick, [&] {
        // Times are typed in seconds: 0 to 21600 in steps of 10800 gives three rows, written as 0,
        // 3 and 6 hours.
        page->txtTempoFinal->setText("21600");
        page->txtIncrementoTempo->setText("10800");
        page->txtNivelMedio->setText("0.5");
        page->rgrTempoEmMareGenerica->setItemIndex(1);
    });
    QFile f(rascunho + "/NIVEISDEMARE.TXT");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << boxes.texts.join("|").toStdString();
    // Level 0.5 plus amplitude 1 with period 43200 s and phase 90 degrees: at 0 s cos(-90) = 0
    // gives 0.5, at 10800 s, a quarter period, cos(0) = 1 gives 1.5, and at 21600 s cos(90) = 0
    // gives 0.5 again.
    EXPECT_EQ(QString::fromUtf8(f.readAll()),
              "Tempo (h), Elevação (m)\n0.000000,0.500000\n3.000000,1.500000\n6.000000,0.500000\n");
}

TEST_F(TidePage, CurveAtAnOpenBoundaryNodeAveragesEquidistantStations)
{
    form->bokMalha->setCurrentWidget(form->tabFronteira);
    form->bokMalha->setCurrentWidget(form->tabConstantesHarmonicas);
    pelaCaixa(&TpagConstantesHarmonicas::btnMostraCurvaMareTodasEstacoesClick, [&] {
        // The open stretch holds nodes 1, 4 and 2, the mid-side node included. Index 0 is node 1
        // at (0, 0), the only one of them equally far, 10, from both stations.
        ASSERT_EQ(page->cmbNoFrontAberta->count(), 3);
        page->cmbNoFrontAberta->setCurrentIndex(0);
        page->txtTempoFinal->setText("10800");
        page->txtIncrementoTempo->setText("10800");
    });
    corvane::ClientDataSet cds;
    cds.loadFromFile(rascunho + "/result.cds");
    ASSERT_EQ(cds.rowCount(), 2u) << boxes.texts.join("|").toStdString();
    EXPECT_EQ(cds.field(0).fieldName(), "TEMPO");
    EXPECT_NEAR(cds.floatAt(0, 1), 0, 1e-12);
    // At a quarter period each station stands at its full amplitude, and equal distances weigh
    // them equally: (1 + 0.5) / 2 = 0.75.
    EXPECT_NEAR(cds.floatAt(1, 1), 0.75, 1e-12);
}

TEST_F(TidePage, AreasOfInfluenceOfTheNodes)
{
    form->btnCalculaAreaInfluenciaClick();
    corvane::ClientDataSet cds;
    cds.loadFromFile(rascunho + "/result.cds");
    ASSERT_EQ(cds.rowCount(), 6u);
    double soma = 0;
    for (size_t i = 0; i < 6; ++i)
        soma += cds.floatAt(i, 1);
    // The triangle has legs of 10, so its area is 10 × 10 / 2 = 50. Only the sum is checked, not
    // how it is shared among the six nodes.
    EXPECT_NEAR(soma, 50, 1e-9) << "the areas of the nodes make up the element";
}

TEST_F(TidePage, ScreenshotsOfThePageAndTheDialog)
{
    QApplication::processEvents();
    EXPECT_TRUE(form->grab().toImage().save(scratch.path(QStringLiteral("mesh_tide_page.png"))));
    QImage dialog;
    page->dlgCurvaMare->OnShow = [&](TFormZv* f) {
        // The picture waits for the dialog's event loop, when it is fully shown. `f` is captured
        // by value because the handler's parameter is gone by the time the timer fires.
        QTimer::singleShot(0, page, [&, f] {
            dialog = f->grab().toImage();
            page->btnCancelaCurvaMare->click();
        });
    };
    page->btnCurvaMareTodasEstacoesClick();
    // The image is filled only inside the handler, so a null one means the dialog never came up.
    ASSERT_FALSE(dialog.isNull());
    EXPECT_TRUE(dialog.save(scratch.path(QStringLiteral("mesh_tide_dialog.png"))));
}

} // namespace
