// The mean-level pages as a user drives them: stations refused without
// coordinates, levels and generator values appended and removed with their
// times, the buttons following the lists, and the graph and factor dialogs.
#include "DatabaseError.h"
#include "EditNum.h"
#include "FronteiraFixture.h"
#include "GraphProgram.h"
#include "MessageDlg.h"
#include "PaginaNivelMedio.h"
#include "PlainButtons.h"
#include "TfrmModeloHidrodinamico.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

using namespace hydrotest;

namespace {

// Fixture for driving the page through its buttons and dialogs. Message boxes are answered Yes at
// once and their texts kept in mensagens, and the latest graph application is kept in grafico, so
// that a test can read what the user would have been told and shown.
class NivelMedioPagina : public FronteiraProject {
protected:
    void SetUp() override
    {
        FronteiraProject::SetUp();
        // The start time is not zero and the two intervals differ, so a time column that forgot
        // the offset or took the other list's interval would show a wrong value.
        exec(
            QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHINTERVALOTEMPONIVELVARIAVEL=3600, "
                           "MDHINTTEMPOSERIEGMND=600, MDHTEMPOINICIALSIMULACAO=100 WHERE MDHID=12"));
        corvane::setMessageBoxHook([this](const corvane::MessageRequest& r) {
            mensagens << r.text;
            return int(mrYes);
        });
        corvane::GraphProgram::setFactory([this] {
            grafico = std::make_shared<corvane::GraphApplication>();
            return grafico;
        });
    }
    void TearDown() override
    {
        // Both callbacks hold this and must be gone before the fixture is destroyed.
        corvane::setMessageBoxHook({});
        corvane::GraphProgram::setFactory({});
        FronteiraProject::TearDown();
    }
    // Shows the form and then selects model 12, on which the page's lists depend. The check is an
    // EXPECT because an ASSERT cannot be used in a function that returns a value.
    TPaginaNivelMedio* mostra(TfrmModeloHidrodinamico& w)
    {
        auto* p = w.paginaDe<TPaginaNivelMedio>();
        w.show();
        EXPECT_TRUE(w.tblModelo().Locate(QStringLiteral("MDHID"), {12}));
        return p;
    }
    static QPushButton* aceita(QDialog* d) { return d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok); }
    QStringList mensagens;
    std::shared_ptr<corvane::GraphApplication> grafico;
};

TEST_F(NivelMedioPagina, StationsAndLevels)
{
    TfrmModeloHidrodinamico w;
    TPaginaNivelMedio* p = mostra(w);
    // With no station there is nothing to remove and nothing for a level to belong to.
    EXPECT_EQ(p->btnRemoveEstacaoVariavel->S()->AccessLevel(), alReadOnly);
    EXPECT_EQ(p->btnInsereNivelVariado->S()->AccessLevel(), alReadOnly);
    p->btnInsereEstacaoVariavelClick();
    TADOQueryZv& s = p->sqlEstacaoNivelVariavel;
    s.FieldByName("ENVNOME").setValue(QStringLiteral("Porto"));
    s.FieldByName("ENVCOORDENADAX").setValue(10.0);
    try {
        // Only X is filled in, so the post must throw. The FAIL after it is reached only if the
        // row was accepted.
        s.Post();
        FAIL() << "a station without Y was stored";
    } catch (const corvane::ComponentError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("As coordenadas da estação é de preenchimento obrigatório."));
    }
    // The refused row is still being edited, so adding Y and posting again completes the same
    // station.
    s.FieldByName("ENVCOORDENADAY").setValue(20.0);
    s.Post();
    // The test never set MDHID; the page filled in the current model.
    EXPECT_EQ(ConsultaValor("SELECT MDHID || ' ' || ENVNOME FROM ESTACAONIVELVARIAVEL"), "12 Porto");
    EXPECT_EQ(p->btnInsereNivelVariado->S()->AccessLevel(), alFull);
    EXPECT_EQ(p->btnRemoveNivelVariavel->S()->AccessLevel(), alReadOnly);

    TADOQueryZv& v = p->sqlValorNivelVariavel;
    // Only the level is typed. The step numbers come from the page, which appends each row after
    // the last.
    for (double n : {1.0, 2.0, 3.0}) {
        p->btnInsereNivelVariadoClick();
        v.FieldByName("VNVNIVEL").setValue(n);
        v.Post();
    }
    EXPECT_EQ(v.RecordCount(), 3);
    EXPECT_DOUBLE_EQ(v.FieldByName("TEMPO").AsFloat(), 100 + 2 * 3600); // the new row, step 3
    EXPECT_EQ(p->btnRemoveNivelVariavel->S()->AccessLevel(), alFull);
    // Removing the middle step shows the renumbering: the level 3.0 moves from step 3 to step 2,
    // leaving no gap.
    ASSERT_TRUE(v.Locate("VNVPASSOTEMPO", {2}));
    p->btnRemoveNivelVariavelClick();
    EXPECT_EQ(mensagens, QStringList{"Confirma a remoção do nível?"});
    EXPECT_EQ(ConsultaValor("SELECT GROUP_CONCAT(VNVPASSOTEMPO || ':' || VNVNIVEL) FROM (SELECT * FROM "
                            "VALORNIVELVARIAVEL ORDER BY VNVPASSOTEMPO)"),
              "1:1.0,2:3.0");
    v.Last();
    // The time follows the new step number: 100 + 1*3600, where the same row had 7300 before.
    EXPECT_DOUBLE_EQ(v.FieldByName("TEMPO").AsFloat(), 3700);

    // The graph dialog: hours at first, the file checks keep it open, the
    // open nodes offered for combining, the axis kept for the next graph.
    QStringList nos;
    bool aberto = false, horas = false;
    // The click further down blocks in the dialog's own event loop, so the work on the dialog has
    // to be queued beforehand and runs inside that loop. A failed ASSERT here leaves only the
    // lambda, not the test.
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        // The radio buttons are reached by position: 1 is hours and 2 is days.
        horas = d->findChildren<QRadioButton*>().at(1)->isChecked();
        auto* no = d->findChild<QComboBox*>(QStringLiteral("cmbNoFrontAbertaNV"));
        for (int k = 0; k < no->count(); ++k)
            nos << no->itemText(k);
        auto* arquivo = d->findChild<QLineEdit*>(QStringLiteral("txtArquivoNivelVariado"));
        arquivo->clear();
        // Accepting without a file name raises a message, which the hook answers, and the dialog
        // must still be visible afterwards.
        aceita(d)->click();
        aberto = d->isVisible();
        arquivo->setText(scratch.path(QStringLiteral("nivel.txt")));
        d->findChildren<QRadioButton*>().at(2)->setChecked(true); // "Dias"
        aceita(d)->click();
    });
    p->btnMostraNivelVariavelClick();
    EXPECT_TRUE(horas);
    EXPECT_TRUE(aberto);
    // The empty entry comes first and stands for no node; nothing is picked here.
    EXPECT_EQ(nos, (QStringList{"", "5", "10", "15"}));
    // Entry 0 is the earlier question about removing the level.
    EXPECT_EQ(mensagens.value(1), "O nome do arquivo é de preenchimento obrigatório.");
    // The axis numbers start at 1, so the radio button at position 2 is axis 3.
    EXPECT_EQ(p->eixoNivel, 3);
    ASSERT_TRUE(grafico);
    EXPECT_TRUE(grafico->callTexts().join('\n').contains("Title.Text = Tempo (dias)"));
    EXPECT_TRUE(QFile::exists(scratch.path(QStringLiteral("nivel.txt"))));

    ASSERT_TRUE(s.Locate("ENVNOME", {QStringLiteral("Porto")}));
    // Cleared so that the comparison below sees only the question about the station.
    mensagens.clear();
    p->btnRemoveEstacaoVariavelClick();
    EXPECT_EQ(mensagens, QStringList{"Confirma a remoção da estação?"});
    EXPECT_EQ(ConsultaValor("SELECT COUNT(*) FROM ESTACAONIVELVARIAVEL"), "0");
    w.close();
}

TEST_F(NivelMedioPagina, SegmentsGeneratorValuesAndTheFactorDialog)
{
    TfrmModeloHidrodinamico w;
    TPaginaNivelMedio* p = mostra(w);
    // Generator values belong to a segment, so none can be added until one exists.
    EXPECT_EQ(p->btnIncluiItemSerieGeradora->S()->AccessLevel(), alReadOnly);
    p->btnInsereSegmentoFAClick();
    TADOQueryZv& s = p->sqlSegmentoFA;
    s.FieldByName("SFANOME").setValue(QStringLiteral("sul"));
    s.FieldByName("SFANOINICIAL").setValue(5);
    s.FieldByName("SFANOFINAL").setValue(15);
    s.Post();
    // Model and mesh were both filled in by the page.
    EXPECT_EQ(ConsultaValor("SELECT MDHID || ' ' || MALID FROM SEGMENTOFRONTABERTA"), "12 1");
    EXPECT_EQ(p->btnIncluiItemSerieGeradora->S()->AccessLevel(), alFull);
    TADOQueryZv& g = p->sqlSerieGeradora;
    for (double n : {0.25, -0.5, 0.1}) {
        p->btnIncluiItemSerieGeradoraClick();
        g.FieldByName("SGNNIVEL").setValue(n);
        g.Post();
    }
    // The third value lies two generator intervals of 600 s after the start, at 1300 s.
    EXPECT_DOUBLE_EQ(g.FieldByName("TEMPO").AsFloat(), 100 + 2 * 600);
    // This time the first step goes, so both remaining values move down by one. The -0.5 survives
    // and sets the amplitude for the factor below.
    ASSERT_TRUE(g.Locate("SGNPASSOTEMPO", {1}));
    p->btnRemoveItemSerieGeradoraClick();
    EXPECT_EQ(ConsultaValor("SELECT GROUP_CONCAT(SGNPASSOTEMPO || ':' || SGNNIVEL) FROM (SELECT * FROM "
                            "SERIEGERADORNMD ORDER BY SGNPASSOTEMPO)"),
              "1:-0.5,2:0.1");

    // "Sugere": H = 0 is refused with the dialog left open; then H 10 and V 0.1.
    bool aberto = false;
    // Queued before the click for the same reason as in the graph dialog: sugereFator's dialog
    // blocks until it is accepted.
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        d->findChild<TEditNum*>(QStringLiteral("txtVelResidual"))->setValue(0.1);
        // The water column has not been touched yet and still counts as 0.
        aceita(d)->click();
        aberto = d->isVisible();
        d->findChild<TEditNum*>(QStringLiteral("txtColunaAguaMedia"))->setValue(10);
        aceita(d)->click();
    });
    mensagens.clear();
    p->btnSugereFatorClick();
    EXPECT_TRUE(aberto);
    // A single message also shows that the second attempt, with H at 10, was accepted without
    // complaint.
    EXPECT_EQ(mensagens, QStringList{"A coluna de água média não pode ser 0."});
    // A = 0.5, the largest generator value in magnitude; the row is left for the user to post.
    EXPECT_NEAR(s.FieldByName("SFAFATORCALIBRACAOGNMD").AsFloat(), 5.1056e-07, 5.1056e-11);
    EXPECT_TRUE(corvane::isEditing(s));
    // Posting ends the edit before the form is closed.
    s.Post();
    w.close();
}

} // namespace
