// The copy window on the fixture study, offscreen: its layout at the screen
// size the test runs at, the checks of "Realiza a cópia" in order with the
// focus on the field concerned, the lists and the choices of the coupled
// models, and runs that copy, refuse or fail with the window left open.
#include "CopyRunSupport.h"
#include "LayoutCheck.h"
#include "MessageDlg.h"
#include "PlainButtons.h"
#include "PlainChoices.h"
#include "PlainContainers.h"
#include "PlainEdits.h"
#include "TfrmCopiaMalhasModelos.h"

#include <QApplication>
#include <QCoreApplication>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>
#include <algorithm>
#include <cstdlib>
#include <functional>

using namespace copytest;

namespace {

// Fixture with a shown copy window per test. The message hook stands in for the message boxes: it
// answers OK at once, collects the texts in messages_ and notes in focus_ which widget of the
// window had the focus when the message was raised. A test chooses its inputs, calls press() and
// then reads these two members.
class CopyWindow : public CopyBase {
protected:
    void SetUp() override
    {
        // The application version is process-wide, so TearDown() sets it back to an empty string
        // for the tests that follow.
        QCoreApplication::setApplicationVersion(QStringLiteral("11.2.0"));
        CopyBase::SetUp();
        dm_->SetEstudoID(kEstudo);
        // Set before the window is built, so that a message raised by the constructor is caught
        // too. At that point w_ is still null, because make_unique assigns it only after the
        // constructor returns; hence the test for null.
        corvane::setMessageBoxHook([this](const corvane::MessageRequest& r) {
            messages_ << r.text;
            focus_ = w_ ? w_->focusWidget() : nullptr;
            return int(mrOk);
        });
        w_ = std::make_unique<TfrmCopiaMalhasModelos>();
        w_->show();
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        // The window goes before the hook is cleared: a message raised while it is destroyed still
        // ends in the hook and not in a real box that would wait for a user.
        w_.reset();
        corvane::setMessageBoxHook({});
        QCoreApplication::setApplicationVersion(QString());
    }
    void press()
    {
        // Clearing first means that what messages_ and focus_ hold afterwards comes from this
        // click alone. The click runs its handlers before it returns; the events they posted are
        // handled by processEvents().
        messages_.clear();
        focus_ = nullptr;
        w_->btnOKCopia->click();
        QCoreApplication::processEvents();
    }
    // Sets the text from code, without the focus entering or leaving the field. A test that
    // depends on the handling of leaving it must call that handler itself, as is done with
    // txtMalhaNovaExit().
    void name(TItemCopia item, const QString& text) { w_->novoNome(item)->setText(text); }

    std::unique_ptr<TfrmCopiaMalhasModelos> w_;
    QStringList messages_;
    QWidget* focus_ = nullptr;
};

TEST_F(CopyWindow, FitsTheScreen)
{
    const QStringList problems = testsupport::showAndCheckLayout(w_.get());
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString() << " on "
                                    << QApplication::primaryScreen()->size().width() << "x"
                                    << QApplication::primaryScreen()->size().height();
    // The 1D page is made current for a second check, since the first one was made with the window
    // as it opened.
    w_->bokCopia->setCurrentWidget(w_->tab1D);
    EXPECT_TRUE(testsupport::layoutProblems(w_.get()).isEmpty());
}

// Shown again from the menu, it opens over the middle of the main window,
// and stays on the screen when the main window stands in a corner.
TEST_F(CopyWindow, OpensCentredOnTheMainWindow)
{
    const QRect tela = QApplication::primaryScreen()->availableGeometry();
    QWidget principal;
    principal.resize(400, 300);
    principal.show();
    TformCorvane::setMainWindow(&principal);
    // Declared after principal and therefore destroyed before it, so the main window pointer is
    // reset on every way out while the widget still exists.
    struct Restaura {
        ~Restaura() { TformCorvane::setMainWindow(nullptr); }
    } restaura;
    // Moves the main window, shows the copy window again and returns where it landed. The window
    // is already visible from SetUp(), and show() on a visible widget would not open it anew, so
    // it is hidden first.
    const auto mostraSobre = [&](const QPoint& canto) {
        principal.move(canto);
        QCoreApplication::processEvents();
        w_->hide();
        w_->show();
        QCoreApplication::processEvents();
        return w_->geometry();
    };
    // Half of the 400 x 300 size is taken off the screen's centre, which puts the middle of the
    // main window at about the middle of the screen.
    const QRect meio = mostraSobre(tela.center() - QPoint(200, 150));
    // Down from the middle only as far as its title bar on the screen needs.
    const int barra = w_->style()->pixelMetric(QStyle::PM_TitleBarHeight) +
                      w_->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    const QPoint desvio = meio.center() - principal.geometry().center();
    // How far the window has to move down from the centred position for its title bar to fit. With
    // the screen top at 0, a bar of 30, the main window's centre at y 300 and a height of 580, the
    // centred top is 10 and the result 20. With a height of 400 the top is 200, the difference is
    // negative and the result is 0.
    const int descida = std::max(0, tela.top() + barra - (principal.geometry().center().y() - meio.height() / 2));
    EXPECT_LE(std::abs(desvio.x()), 8);
    // The 8 pixels are the slack for centring; downwards the shift needed by the title bar is
    // added to it.
    EXPECT_LE(std::abs(desvio.y()), 8 + descida);
    // geometry() leaves out the window frame, so the bar height is taken off to get the upper edge
    // of the title bar.
    EXPECT_GE(meio.top() - barra, tela.top());
    // In the screen's corner, centring over a main window smaller than this one would give a
    // negative offset. The check asks only that the top left corner stays on the screen.
    const QRect canto = mostraSobre(tela.topLeft());
    EXPECT_TRUE(tela.contains(canto.topLeft())) << canto.x() << "," << canto.y();
}

TEST_F(CopyWindow, ChecksInOrderWithFocus)
{
    const QString other = dir_.path("outra.mdb");
    shelltest::copyTemplate(other);
    // One refused attempt: choose fills in the window, message is the one text expected. focus is
    // a function, so the widget is looked up after the click and not when the table is built.
    struct Case {
        const char* what;
        std::function<void()> choose;
        QString message;
        std::function<QWidget*()> focus; // null: no focus asked
    };
    // Later cases fill in what earlier ones lacked, so that the run gets as far as the check
    // concerned: the missing file case, for instance, already gives a mesh, a new name and the
    // ticked box.
    const std::vector<Case> cases = {
        {"mesh name without a source", [&] { name(TItemCopia::Malha, "Nova"); },
         "Especifique o nome da malha a ser copiada.", nullptr},
        {"nothing chosen", [] {}, "Selecione um modelo, ou especifique o nome da malha nova.",
         [&] { return w_->novoNome(TItemCopia::Malha); }},
        {"blank names count as none",
         [&] {
             name(TItemCopia::Malha, "   ");
             name(TItemCopia::Malha1D, " ");
         },
         "Selecione um modelo, ou especifique o nome da malha nova.", [&] { return w_->novoNome(TItemCopia::Malha); }},
        {"no target file",
         [&] {
             w_->escolhe(TItemCopia::Malha, kMalha);
             name(TItemCopia::Malha, "Nova");
             w_->chkCopiaParaOutraBase->setChecked(true);
         },
         "Especifique o nome do arquivo com a base Microsoft Access para onde serão copiados os dados.",
         [&] { return w_->txtParaBase; }},
        {"missing target file",
         [&] {
             w_->escolhe(TItemCopia::Malha, kMalha);
             name(TItemCopia::Malha, "Nova");
             w_->chkCopiaParaOutraBase->setChecked(true);
             w_->txtParaBase->setText(dir_.path("nada.mdb"));
         },
         "O arquivo especificado não existe", [&] { return w_->txtParaBase; }},
        {"the project base as target",
         [&] {
             w_->escolhe(TItemCopia::Malha, kMalha);
             name(TItemCopia::Malha, "Nova");
             w_->chkCopiaParaOutraBase->setChecked(true);
             w_->txtParaBase->setText(file_);
         },
         "A base de destino deve ser diferente da base do projeto.", [&] { return w_->txtParaBase; }},
        {"no target study",
         [&] {
             w_->escolhe(TItemCopia::Malha, kMalha);
             name(TItemCopia::Malha, "Nova");
             w_->chkCopiaParaOutraBase->setChecked(true);
             w_->txtParaBase->setText(other);
         },
         "Selecione o nome do projeto da base destino para onde dados serão copiados.",
         [&] { return w_->cmbEstudoPara; }},
        {"a model name without its source",
         [&] {
             w_->escolhe(TItemCopia::Malha, kMalha);
             name(TItemCopia::Malha, "Nova");
             name(TItemCopia::Lagrangeano, "L");
         },
         "Selecione o nome do Modelo Lagrangeano do qual os dados serão copiados.",
         [&] { return w_->origem(TItemCopia::Lagrangeano); }},
        {"a source without a name (blanks)",
         [&] {
             w_->escolhe(TItemCopia::Euleriano1D, kEuleriano1D);
             name(TItemCopia::Euleriano1D, "  ");
         },
         "Selecione o nome do novo Modelo de Transporte Euleriano 1D",
         [&] { return w_->novoNome(TItemCopia::Euleriano1D); }},
        {"the first model in the check order",
         [&] {
             // The 1D mesh is complete, while the two models both lack a name. The cohesive
             // sediment is chosen first, yet the wave propagation message is expected: the order
             // of the checks decides, not the order of choice.
             w_->escolhe(TItemCopia::Malha1D, kMalha1D);
             name(TItemCopia::Malha1D, "R");
             w_->escolhe(TItemCopia::SedimentoCoesivo, kCoesivo);
             w_->escolhe(TItemCopia::PropagacaoOnda, kPropagacaoOnda);
         },
         "Selecione o nome do novo Modelo de Propagação de Onda",
         [&] { return w_->novoNome(TItemCopia::PropagacaoOnda); }},
    };
    // Row counts taken once before the cases and compared once after them, so a refusal that wrote
    // anything shows up at the end.
    const auto before = counts(file_);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w_->hide();
        w_->show(); // every show starts cleared
        QCoreApplication::processEvents();
        c.choose();
        press();
        // Comparing with a list of one entry also proves that the checks stop at the first
        // failure: a second message would make the lists differ.
        ASSERT_EQ(messages_, QStringList{c.message});
        if (c.focus) {
            EXPECT_EQ(focus_, c.focus());
        }
        EXPECT_TRUE(w_->isVisible());
    }
    EXPECT_EQ(counts(file_), before);
}

TEST_F(CopyWindow, ListsFollowTheMeshAndTheHydrodynamicModelChoosesItsCoupledModels)
{
    QComboBox* hidro = w_->origem(TItemCopia::Hidrodinamico);
    EXPECT_EQ(hidro->count(), 2); // the empty choice and the study's model
    EXPECT_EQ(w_->origem(TItemCopia::QualidadeAgua)->count(), 2);
    EXPECT_EQ(w_->origem(TItemCopia::Euleriano)->count(), 2);
    EXPECT_EQ(w_->origem(TItemCopia::SedimentoCoesivo)->count(), 2);
    EXPECT_EQ(w_->origem(TItemCopia::Euleriano1D)->count(), 2);
    EXPECT_EQ(w_->origem(TItemCopia::QualidadeAgua1D)->count(), 2);
    // The link box is usable once a mesh and its new name are given.
    EXPECT_FALSE(w_->chkutilizaMalha->isEnabled());
    w_->escolhe(TItemCopia::Malha, kMalha);
    name(TItemCopia::Malha, "Nova");
    // Called by hand because setting the text does not move the focus out of the field.
    w_->txtMalhaNovaExit();
    ASSERT_TRUE(w_->chkutilizaMalha->isEnabled());
    w_->chkutilizaMalha->setChecked(true);
    // The study's model belongs to the chosen mesh, as malhaDoModelo shows below, so its entry
    // remains when the list is tied to the mesh.
    EXPECT_EQ(hidro->count(), 2);

    // Only the hydrodynamic model is chosen here; the four coupled sources must follow by
    // themselves. The Eulerian model stays at 0 although its list has an entry to offer.
    w_->escolhe(TItemCopia::Hidrodinamico, kHidro);
    const auto e = w_->escolha();
    EXPECT_EQ(e[TItemCopia::QualidadeAgua].origem, kQualidade);
    EXPECT_EQ(e[TItemCopia::SedimentoCoesivo].origem, kCoesivo);
    EXPECT_EQ(e[TItemCopia::SedimentoNaoCoesivo].origem, kSedimento);
    EXPECT_EQ(e[TItemCopia::GeracaoOnda].origem, kGeracaoOnda);
    EXPECT_EQ(e[TItemCopia::Euleriano].origem, 0);
    EXPECT_EQ(e[TItemCopia::Hidrodinamico].malhaDoModelo, kMalha);
}

TEST_F(CopyWindow, TargetStudiesOfTheChosenBase)
{
    const QString other = dir_.path("outra.mdb");
    shelltest::copyTemplate(other);
    execFile(other,
             "INSERT INTO ESTUDO (ESTID, ESTNOME) VALUES (7, 'Alvo'); "
             "INSERT INTO ESTUDO (ESTID, ESTNOME) VALUES (8, 'Baía')");
    EXPECT_FALSE(w_->grpOutraBase->isEnabled());
    w_->chkCopiaParaOutraBase->setChecked(true);
    EXPECT_TRUE(w_->grpOutraBase->isEnabled());
    w_->txtParaBase->setText(other);
    // Setting the path is enough to fill the list: the empty choice and the two studies inserted
    // above. Index 2 is therefore the study with key 8, which escolha() must report as its key and
    // not as its position.
    ASSERT_EQ(w_->cmbEstudoPara->count(), 3);
    EXPECT_EQ(w_->cmbEstudoPara->itemText(1), "Alvo");
    w_->cmbEstudoPara->setCurrentIndex(2);
    EXPECT_EQ(w_->escolha().estudoDestino, 8);
    // Every show starts again from the project base, with nothing chosen.
    w_->escolhe(TItemCopia::Malha, kMalha);
    // Both the target base and the choices are in use before the window is hidden, so the checks
    // after show() would notice anything left over.
    w_->escolhe(TItemCopia::Hidrodinamico, kHidro);
    name(TItemCopia::Malha, "Nova");
    w_->hide();
    w_->show();
    EXPECT_FALSE(w_->chkCopiaParaOutraBase->isChecked());
    EXPECT_TRUE(w_->txtParaBase->text().isEmpty());
    const auto e = w_->escolha();
    for (const auto& item : e.itens) {
        EXPECT_EQ(item.origem, 0);
        EXPECT_TRUE(item.titulo.isEmpty());
    }
    EXPECT_EQ(w_->origem(TItemCopia::Malha)->count(), 2); // the lists are there again
}

TEST_F(CopyWindow, CopyRunsAndCloses)
{
    w_->escolhe(TItemCopia::Hidrodinamico, kHidro); // chooses the coupled models
    // Each chosen model needs a new name or the run is refused, so the four models picked along
    // with the hydrodynamic one are named too.
    for (TItemCopia item : {TItemCopia::Hidrodinamico, TItemCopia::QualidadeAgua, TItemCopia::SedimentoCoesivo,
                            TItemCopia::SedimentoNaoCoesivo, TItemCopia::GeracaoOnda})
        name(item, " Cópia ");
    press();
    // A successful run raises no message; it closes the window with mrOk as its result.
    EXPECT_EQ(messages_, QStringList());
    EXPECT_FALSE(w_->isVisible());
    EXPECT_EQ(w_->result(), int(mrOk));
    // Blanks around a name are kept in the stored title, though a name of blanks alone counts as
    // none. No mesh is copied, so the new model is looked for under the existing mesh 1.
    EXPECT_EQ(value("SELECT COUNT(*) FROM MODELOHIDRODINAMICO WHERE MDHTITULORODADAMH=' Cópia ' AND MALID=1"), 1);
    // Two of the five copies are expected in this one table, both with the same title.
    EXPECT_EQ(value("SELECT COUNT(*) FROM MODELOTRANSPORTE2DH WHERE MT2TITULO=' Cópia '"), 2);
}

TEST_F(CopyWindow, RefusalsAndFailuresLeaveTheWindowOpen)
{
    const auto before = counts(file_);
    // The coupled water-quality model is not chosen: refused before any row.
    w_->escolhe(TItemCopia::Hidrodinamico, kHidro);
    // Takes back the choice that the line above made on its own; the other coupled models stay
    // chosen and get their names below.
    w_->escolhe(TItemCopia::QualidadeAgua, 0);
    for (TItemCopia item : {TItemCopia::Hidrodinamico, TItemCopia::SedimentoCoesivo, TItemCopia::SedimentoNaoCoesivo,
                            TItemCopia::GeracaoOnda})
        name(item, "C");
    press();
    EXPECT_EQ(messages_,
              QStringList{"O Modelo de Qualidade de Água T21 deve ser copiado junto com o Modelo Hidrodinãmico."});
    EXPECT_TRUE(w_->isVisible());
    EXPECT_EQ(counts(file_), before);

    // A failure in the wave-generation step: the earlier steps stay.
    w_->escolhe(TItemCopia::QualidadeAgua, kQualidade);
    name(TItemCopia::QualidadeAgua, "C");
    // The window calls this with the item of a step; throwing for one item lets the steps before
    // it finish and makes that step fail.
    w_->aoFimDoPasso = [](TItemCopia item) {
        if (item == TItemCopia::GeracaoOnda)
            throw std::runtime_error("falha injetada");
    };
    press();
    // The user is told which step failed; the text of the exception does not appear.
    EXPECT_EQ(messages_, QStringList{"Não foi possível fazer a cópia do Modelo de Geração de Onda."});
    EXPECT_TRUE(w_->isVisible());
    // The tables of the finished steps hold the original and its copy, hence 2. The wave
    // generation table is back at its single row: the failed step keeps nothing.
    EXPECT_EQ(value("MODELOHIDRODINAMICO"), 2);
    EXPECT_EQ(value("MODELOSEDIMENTO"), 2);
    EXPECT_EQ(value("MODGERACAOONDA"), 1);
}

} // namespace
