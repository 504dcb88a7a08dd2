// The sediment window's map dialog: what an opening sets (caption, pages,
// method, file names, class choice, the vector position by the mesh), the
// state handlers, the class panels reaching the colour table, and the accept
// button refusing with the first failed check and closing with result 1.
#include "DialogoMapaSed.h"

#include "PlainButtons.h"
#include "PlainChoices.h"
#include "PlainEdits.h"
#include "SettingsFrames.h"
#include "TFrameAnimacao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

// Settings for one opening in the given mode. The formula codes count from 1 while metodo() counts
// from 0, so codes 3 and 7 answer to methods 2 and 6. formulaHidro, temTriangulo and the selection
// keep their defaults unless a test sets them.
TPreparoMapaSed preparo(int modo)
{
    TPreparoMapaSed p;
    p.modo = modo;
    p.formulas = {3, 7};
    p.classes = {QStringLiteral("Areia"), QStringLiteral("Silte")};
    // The second class on purpose: a combo box left on its first entry would show Areia and fail
    // the check.
    p.classeFocada = QStringLiteral("Silte");
    p.pastaRascunho = QStringLiteral("/estudo/Rascunho/");
    p.tempos = {QStringLiteral("0"), QStringLiteral("3600"), QStringLiteral("7200")};
    return p;
}

// A page taken out of the tab widget still exists as a member, so presence is judged by indexOf,
// which gives -1 for a page that is not in the tabs.
bool temAba(const TdlgSurferMapaSed& d, QWidget* aba)
{
    return d.bokSurferMapa->indexOf(aba) >= 0;
}

// One dialog is opened three times, in modes 1, 2 and 3, so each opening must also undo what the
// one before it left behind.
TEST(DialogoMapaSed, OpeningsSetCaptionPagesAndDefaults)
{
    TdlgSurferMapaSed d(nullptr);
    d.prepara(preparo(1));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Saída para o Surfer"));
    EXPECT_TRUE(temAba(d, d.tabVetores));
    EXPECT_FALSE(temAba(d, d.tabAnimacao));
    EXPECT_EQ(d.metodo(), 6); // van Rijn (1984) leads the order
    EXPECT_EQ(d.txtArqSurfer->text(), QStringLiteral("/estudo/Rascunho/VETORES.DAT"));
    EXPECT_EQ(d.fraMalha->txtArqNumElem->text(), QStringLiteral("/estudo/Rascunho/NUMELEM.DAT"));
    EXPECT_EQ(d.fraMalha->txtArqNumProp->text(), QStringLiteral("/estudo/Rascunho/NUMPROP.DAT"));
    EXPECT_EQ(d.cmbClasseSedimento->currentText(), QStringLiteral("Silte"));
    EXPECT_EQ(d.txtTamanhoSimbolo->text(), QStringLiteral("0.0300"));
    EXPECT_TRUE(d.chkIsolinhas->isChecked());
    EXPECT_TRUE(d.chkMapaBase->isChecked() && d.chkComLegendaMapaClasses->isChecked());
    EXPECT_EQ(d.tipoIsolinha(), 0);

    TPreparoMapaSed p = preparo(2);
    p.formulaHidro = 3; // the hydrodynamic model's formula
    p.primeiraSelecionada = 1;
    // Two times selected from index 1 on: the last is 1 + 2 - 1 = 2, the final time expected
    // below.
    p.numSelecionadas = 2;
    d.prepara(p);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Gera Animação GIF"));
    EXPECT_TRUE(temAba(d, d.tabAnimacao));
    EXPECT_EQ(d.metodo(), 2);
    EXPECT_EQ(d.fraAnima->cmbTempoInicial->currentIndex(), 1);
    EXPECT_EQ(d.fraAnima->cmbTempoFinal->currentIndex(), 2);
    // The dialog is never shown, so isVisible() would be false for every widget; isHidden() tells
    // apart those hidden explicitly.
    EXPECT_TRUE(d.txtArqMapaBaseAlternativo->isHidden());
    // The caption is found by its text among the group's children; null when none matches, hence
    // the assertion before it is dereferenced.
    const auto rotuloBase = [&d] {
        for (QLabel* l : d.grpLimites->findChildren<QLabel*>())
            if (l->text() == QStringLiteral("Mapa base alternativo"))
                return l;
        return static_cast<QLabel*>(nullptr);
    };
    ASSERT_NE(rotuloBase(), nullptr);
    EXPECT_TRUE(rotuloBase()->isHidden()) << "the caption goes with its field";

    // Checked first so that the third opening has something to clear; otherwise the unchecked
    // state would prove nothing.
    d.chkVetores->setChecked(true);
    d.prepara(preparo(3));
    EXPECT_FALSE(d.txtArqMapaBaseAlternativo->isHidden() || rotuloBase()->isHidden());
    EXPECT_FALSE(d.chkVetores->isChecked() || d.chkVetores->isEnabled());
    EXPECT_FALSE(temAba(d, d.tabVetores) || temAba(d, d.tabAnimacao));
    EXPECT_TRUE(d.rgrMetodoCalculo->isHidden() && d.grpTipoIsolinha->isHidden());
}

// The position is chosen inside prepara, so the vectors are checked before it is called. The
// second opening must move the choice from position 0 to 3 instead of keeping the earlier one.
TEST(DialogoMapaSed, VectorPositionFollowsTheMeshWhenVectorsAreChecked)
{
    TdlgSurferMapaSed d(nullptr);
    d.chkVetores->setChecked(true);
    TPreparoMapaSed p = preparo(1);
    p.temTriangulo = true; // a T6 mesh
    d.prepara(p);
    EXPECT_TRUE(d.posicoes[0]->isChecked()) << "(A) Nós";
    p.temTriangulo = false; // Q9 only
    d.prepara(p);
    EXPECT_TRUE(d.posicoes[3]->isChecked()) << "(a) Pontos intermédios de A";
}

// Each control is read before and after its own check box is clicked, so the order of the lines
// matters: the scale fields must still be locked once the vectors alone are on.
TEST(DialogoMapaSed, StateHandlersSetTheLevels)
{
    TdlgSurferMapaSed d(nullptr);
    d.prepara(preparo(1));
    EXPECT_FALSE(d.grpPosicaoVetores->isEnabled());
    d.chkVetores->setChecked(true);
    EXPECT_TRUE(d.grpPosicaoVetores->isEnabled());
    EXPECT_FALSE(d.rgrProporcaoModulo->isEnabled()); // until the scale is defined
    EXPECT_TRUE(d.txtAlturaMaxima->isReadOnly());
    d.chkDefineEscala->setChecked(true);
    EXPECT_TRUE(d.rgrProporcaoModulo->isEnabled());
    EXPECT_FALSE(d.txtAlturaMaxima->isReadOnly());
    EXPECT_TRUE(d.txtXminimo->isReadOnly());
    d.chkDefineLImites->setChecked(true);
    EXPECT_FALSE(d.txtXminimo->isReadOnly());
    EXPECT_TRUE(d.txtTamanhoSimbolo->isReadOnly());
    d.chkClasses->setChecked(true);
    EXPECT_FALSE(d.txtTamanhoSimbolo->isReadOnly());
}

TEST(DialogoMapaSed, ClassPanelsReachTheColourTable)
{
    TdlgSurferMapaSed d(nullptr);
    // Fatal on failure, because the panels are indexed below.
    ASSERT_EQ(d.pnlClasse.size(), 30u);
    EXPECT_EQ(d.cores()[7], CoresClassesSedPadrao()[7]); // panel 8 starts purple, its entry does not
    d.escolheCor = [](int&) { return false; };           // a cancelled colour dialog
    d.pnlClasse[7]->click();
    // 128 | (128 << 16) is 0x800080, the panel's own purple: even a cancelled choice writes the
    // panel's current colour to its table entry.
    EXPECT_EQ(d.cores()[7], 128 | (128 << 16));
    d.escolheCor = [](int& c) {
        c = 0x123456;
        return true;
    };
    d.pnlClasse[0]->click();
    // Index 30 lies one past the last of the 30 entries and comes back to entry 0, just changed.
    EXPECT_EQ(CorClasseSed(d.cores(), 30), 0x123456); // class 31 follows entry 1
}

TEST(DialogoMapaSed, AcceptRefusesWithTheFirstFailureAndClosesWithOne)
{
    TdlgSurferMapaSed d(nullptr);
    QStringList erros;
    // Refusals are collected here as text, so the test can check both their wording and their
    // number.
    d.erro = [&](const QString& e) { erros << e; };
    TPreparoMapaSed p = preparo(1);
    p.formulas = {3};
    p.formulaHidro = 7; // a formula this model did not run
    d.prepara(p);
    EXPECT_FALSE(d.btnChamaSurferClick());
    EXPECT_EQ(erros, QStringList{QStringLiteral("O método de van Rijn (1984) não foi rodado.")});
    // Method 2 is formula 3, the one that was run, so the method check now passes and the limits
    // are reached.
    d.metodos[2]->setChecked(true);
    d.chkDefineLImites->setChecked(true);
    d.txtXminimo->setText(QStringLiteral("5"));
    // Equal limits are the edge case: 5 is not less than 5, so the range is refused.
    d.txtXmaximo->setText(QStringLiteral("5"));
    EXPECT_FALSE(d.btnChamaSurferClick());
    EXPECT_EQ(erros.last(), QStringLiteral("O X mínimo do mapa deve ser menor que o X máximo."));
    d.txtXmaximo->setText(QStringLiteral("6"));
    d.txtYMaximo->setText(QStringLiteral("1"));
    // Pressed through the button itself, which also covers its connection to the handler.
    d.btnChamaSurfer->click();
    EXPECT_EQ(d.result(), 1);
    // Still the two earlier refusals: the accepted press reported none.
    EXPECT_EQ(erros.size(), 2);
}

} // namespace
