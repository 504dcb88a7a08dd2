// The parameters page of the sediment window: the state of a new model, the
// model kind, the interface modes, the velocity source codes, the plane
// texts, the active coefficient page and the filter variables.
#include "JanelaSedFixture.h"

#include "DBControls.h"
#include "DBLookupCombo.h"
#include "PlainChoices.h"
#include "PlainContainers.h"
#include "PlainEdits.h"
#include "SchemaColumns.h"

#include <QRadioButton>
#include <QTabWidget>

namespace {

using namespace sedtest;
using editortest::Caixas;
namespace C = col::MODELOSEDIMENTO;

// Base fixture of the page's tests. Pages are found by object name, so renaming a tab in the
// window breaks these tests and not the build.
class ParametrosSed : public JanelaSed {
protected:
    QWidget* aba(const char* nome) const { return w->abas.aba(QString::fromLatin1(nome)); }
    // Looks for the page in the tab widget named by pai. A page that is not in that widget gets
    // index -1, which Qt reports as not visible, so it reads the same as a hidden one.
    bool abaVisivel(const char* pai, const char* nome) const
    {
        QTabWidget* t = w->abas.controle(QString::fromLatin1(pai));
        return t->isTabVisible(t->indexOf(aba(nome)));
    }
};

// Appends a record and reads the widgets before any post, so these are the values the page gives
// by itself. With every formula checked, Meyer-Peter's page is the one in front; kind 1 goes with
// the hidden bed curves.
TEST_F(ParametrosSed, NewModelShowsItsDefaults)
{
    abre();
    w->tblModelo().Append();
    EXPECT_EQ(par().rgrTipoModelo->ItemIndex(), 1) << "Sedimento Único";
    EXPECT_TRUE(par().rgrVel2DH->isChecked());
    for (TCheckBoxZv* c : par().chkFormula)
        EXPECT_TRUE(c->isChecked()) << c->objectName().toStdString();
    EXPECT_EQ(par().bokCalibracao->currentWidget(), aba("tabMeyerPeter"));
    for (const auto& it : par().interfaces) {
        EXPECT_TRUE(it.nVezes->isChecked()) << it.modo;
        EXPECT_EQ(it.spn2->value(), 1) << it.modo;
    }
    EXPECT_FALSE(abaVisivel("tabFundo", "tabCurvasGranulometricas"));
}

TEST_F(ParametrosSed, ModelKindShowsTheBedCurvesAndArmouring)
{
    modelo(7);
    abre();
    vaiPara(7);
    // Armouring is set to 1 before the kind changes, so the last check can tell a kept value from
    // one cleared when the box is disabled.
    edita(C::MSDCOMENCOURACAMENTO, 1);
    const auto itens = par().rgrTipoModelo->findChildren<QRadioButton*>();
    ASSERT_EQ(itens.size(), 2);
    // The buttons are taken by position: the first stores kind 0, which shows the bed curves and
    // frees the armouring box; the second reverses both.
    itens[0]->click();
    EXPECT_EQ(campo(C::MSDTIPOMODELO).AsInteger(), 0);
    EXPECT_TRUE(abaVisivel("tabFundo", "tabCurvasGranulometricas"));
    EXPECT_TRUE(par().chkComEncouracamento->isEnabled());
    itens[1]->click();
    EXPECT_FALSE(abaVisivel("tabFundo", "tabCurvasGranulometricas"));
    EXPECT_FALSE(par().chkComEncouracamento->isEnabled());
    EXPECT_EQ(campo(C::MSDCOMENCOURACAMENTO).AsInteger(), 1) << "read only, its value kept";
}

// Mode U raises the step count to 2 and locks spn2, leaving spn1 open. Going on through O to N
// does not bring the earlier count back.
TEST_F(ParametrosSed, OnceEveryStepsTakesAtLeastTwoSteps)
{
    modelo(7);
    abre();
    vaiPara(7);
    for (int i = 0; i < 3; ++i) {
        auto& it = par().interfaces[static_cast<std::size_t>(i)];
        it.umaVez->click();
        EXPECT_EQ(campo(it.modo).AsString(), QStringLiteral("U")) << it.modo;
        EXPECT_EQ(campo(it.termo).AsInteger(), 2) << it.termo;
        EXPECT_FALSE(it.spn1->isReadOnly());
        EXPECT_TRUE(it.spn2->isReadOnly());
        it.nenhuma->click();
        EXPECT_EQ(campo(it.modo).AsString(), QStringLiteral("O")) << it.modo;
        it.nVezes->click();
        EXPECT_EQ(campo(it.modo).AsString(), QStringLiteral("N")) << it.modo;
        EXPECT_EQ(campo(it.termo).AsInteger(), 2) << "the count stays";
    }
}

// Adds the hydrodynamic data the velocity group depends on: model 1 with profiles of 10 points,
// model 2 without any, and sediment model 7, which is why the test below does not create it.
class VelocidadeSed : public ParametrosSed {
protected:
    void linhas() override
    {
        exec(
            QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHCALCULOPERFILVELOCIDADE='MA', MDHNUMPONTOSVERTICAL=10 "
                           "WHERE MDHID=1"));
        exec(QStringLiteral(
            "INSERT INTO MODELOHIDRODINAMICO (MDHID, ESTID, MALID, MDHTITULORODADAMH, "
            "MDHESTADOEXECUCAO, MDHCALCULOPERFILVELOCIDADE) VALUES (2, 1, 1, 'sem perfis', 'NT', 'NC')"));
        // With 10 points, plane 9 is the last one and is listed as "Fundo", 0 as "Superfície", 3
        // as "3 Abaixo"; -1 stands for "Variável".
        for (int p : {-1, 0, 3, 9})
            exec(QStringLiteral("INSERT INTO PLANORESULTADO3D (MDHID, PLAPLANO) VALUES (1, %1)").arg(p));
        exec(QStringLiteral("INSERT INTO PROFUNDIDADERESULTADO3D (PROID, MDHID, PROPROFUNDIDADE) VALUES (5, 1, 2.5)"));
        modelo(7);
    }
};

TEST_F(VelocidadeSed, CodesRoundTripThroughThePage)
{
    abre();
    vaiPara(7);
    // The expected state of the page for one stored code: tres is the 3D button, nivel the plane
    // button and profundidade the depth button.
    struct Caso {
        int codigo;
        bool tres, nivel, profundidade;
        int gravado; // after a post with the entries as shown
    };
    for (const Caso& c : {Caso{1, false, false, false, 1}, Caso{2, true, true, false, 2}, Caso{3, true, false, true, 3},
                          Caso{4, true, true, false, 4}, Caso{5, true, false, true, 5}}) {
        // Plane and depth are both filled for codes 1, 2 and 3, so the buttons must follow the
        // code and not whichever column has a value. Code 4 takes plane -1 and code 5 a null
        // depth, the variable forms of 2 and 3.
        exec(QStringLiteral("UPDATE MODELOSEDIMENTO SET MSDTIPOVELOCIDADE=%1, MSDNIVELVEL=%2, MSDPROFVEL=%3 WHERE "
                            "MSDID=7")
                 .arg(c.codigo)
                 .arg(c.codigo == 4 ? -1 : 3)
                 .arg(c.codigo == 5 ? QStringLiteral("NULL") : QStringLiteral("5")));
        // The update went straight to the database, so the dataset is read again and put back on
        // record 7 before the page is checked.
        w->tblModelo().Requery();
        vaiPara(7);
        EXPECT_EQ(par().rgrVel3D->isChecked(), c.tres) << c.codigo;
        EXPECT_EQ(par().rgrVel2DH->isChecked(), !c.tres) << c.codigo;
        EXPECT_EQ(par().rgrNivelZ->isChecked(), c.nivel) << c.codigo;
        EXPECT_EQ(par().rgrProfundidade->isChecked(), c.profundidade) << c.codigo;
        // Changing an unrelated field gives the post something to write. The code is then read
        // from the table, which shows that saving an untouched velocity group keeps it.
        edita(C::MSDTEMPOFINAL, 3600);
        w->tblModelo().Post();
        EXPECT_EQ(conta(QStringLiteral("SELECT MSDTIPOVELOCIDADE FROM MODELOSEDIMENTO WHERE MSDID=7")), c.gravado)
            << c.codigo;
    }
    // A plane other than "Variável" chosen with code 4 stores 2.
    par().rgrNivelZ->click();
    // Setting the index from code does not raise the combo's activated signal as a user's choice
    // would; the next line puts plane 3 in the field itself.
    par().cmbNivelZ->setCurrentIndex(par().cmbNivelZ->findText(QStringLiteral("3 Abaixo")));
    edita(C::MSDNIVELVEL, 3);
    w->tblModelo().Post();
    EXPECT_EQ(conta(QStringLiteral("SELECT MSDTIPOVELOCIDADE FROM MODELOSEDIMENTO WHERE MSDID=7")), 2);
    // The plane list's texts.
    QStringList textos;
    for (int i = 0; i < par().cmbNivelZ->count(); ++i)
        textos << par().cmbNivelZ->itemText(i);
    EXPECT_EQ(textos, QStringList({"Variável", "Superfície", "3 Abaixo", "Fundo"}));
    EXPECT_EQ(TextoPlano(3, 10), QStringLiteral("3 Abaixo"));
    EXPECT_EQ(TextoProfundidade(5, 2.5), QStringLiteral("2.50000"));
    EXPECT_EQ(TextoProfundidade(0, 2.5), QString());

    // The 2DH button writes 1; a model without velocity profiles forces it.
    par().rgrVel2DH->click();
    EXPECT_EQ(campo(C::MSDTIPOVELOCIDADE).AsInteger(), 1);
    par().rgrVel3D->click();
    EXPECT_EQ(campo(C::MSDTIPOVELOCIDADE).AsInteger(), 2) << "the plane is checked when none was";
    edita(C::MDHID, 2);
    EXPECT_EQ(campo(C::MSDTIPOVELOCIDADE).AsInteger(), 1);
    EXPECT_FALSE(par().rgrVel3D->isEnabled());
}

TEST_F(ParametrosSed, ActiveCoefficientPageAndTransverseGroupFollowTheFormulas)
{
    modelo(7);
    abre();
    vaiPara(7);
    struct Caso {
        std::vector<int> codigos;
        const char* ativa;
    };
    // In each pair the first code owns the page in front, and clicking the second does not take it
    // away. The precedence is not numeric: 7 comes before 3, and 3 before 1. With nothing checked
    // Yalin's page stays current although its tab is hidden.
    const Caso casos[] = {
        {{5, 6}, "tabMeyerPeter"},
        {{6, 8}, "tabNielsen"},
        {{2, 7}, "tabEngelundHansen"},
        {{7, 3}, "tabParamVanRijn"},
        {{3, 1}, "tabParamVanRijn2007"},
        {{1, 4}, "tabAckersWhite"},
        {{4, 8}, "tabMadsen"},
        {{8}, "tabYalin"},
        {{}, "tabYalin"},
    };
    for (const Caso& c : casos) {
        // Clicks rather than setChecked, so the clicked handlers run as they do for a user. Only
        // checked boxes are clicked, since a click on a clear one would check it.
        for (TCheckBoxZv* chk : par().chkFormula)
            if (chk->isChecked())
                chk->click();
        // Formula codes start at 1 and the boxes at 0: code 5, Meyer-Peter, is chkFormula[4].
        for (int k : c.codigos)
            par().chkFormula[static_cast<std::size_t>(k - 1)]->click();
        EXPECT_EQ(par().bokCalibracao->currentWidget(), aba(c.ativa)) << c.ativa;
        for (const char* pagina : {"tabMeyerPeter", "tabYalin", "tabNielsen"}) {
            // A tab's visibility depends on its own formula alone, not on the page in front: for
            // {6, 8} both Nielsen and Yalin show and Meyer-Peter is hidden.
            const bool marcada =
                (QLatin1String(pagina) == QLatin1String("tabMeyerPeter") && par().chkFormula[4]->isChecked()) ||
                (QLatin1String(pagina) == QLatin1String("tabYalin") && par().chkFormula[7]->isChecked()) ||
                (QLatin1String(pagina) == QLatin1String("tabNielsen") && par().chkFormula[5]->isChecked());
            EXPECT_EQ(abaVisivel("tabCoeficientes", pagina), marcada) << c.ativa << " " << pagina;
        }
    }
    // van Rijn (2007) alone among the earlier formulas: the switch decides.
    for (TCheckBoxZv* chk : par().chkFormula)
        if (chk->isChecked())
            chk->click();
    par().chkFormula[2]->click();
    par().chkTranspTransversal->click();
    EXPECT_FALSE(par().txtCoeficienteK->isReadOnly());
    par().chkTranspTransversal->click();
    EXPECT_TRUE(par().txtCoeficienteK->isReadOnly());
    // Meyer-Peter's page in front: the group keeps its level.
    par().chkFormula[4]->click();
    // The third click on the switch, so it is on again and 1 is stored, yet K stays read-only as
    // the second click left it.
    par().chkTranspTransversal->click();
    EXPECT_TRUE(par().txtCoeficienteK->isReadOnly());
    EXPECT_EQ(campo(C::MSDCOMTRANSPTRANSV).AsInteger(), 1);
    // The null nodes of the transverse transport sit in its group.
    auto* nulos = w->findChild<QWidget*>(QStringLiteral("grpValoresNulos"));
    ASSERT_NE(nulos, nullptr);
    EXPECT_EQ(nulos->parentWidget(), par().grpTranspTransversal);
}

TEST_F(ParametrosSed, FilterVariablesListTheTotalFormulasFirst)
{
    modelo(7);
    abre();
    vaiPara(7);
    for (TCheckBoxZv* chk : par().chkFormula)
        if (chk->isChecked())
            chk->click();
    // Checked in the order 5, 1, 7 but listed as 1, 5, 7, so the click order has no effect. Each
    // formula gives two entries, Delta-h and then the solid discharge.
    for (int k : {5, 1, 7})
        par().chkFormula[static_cast<std::size_t>(k - 1)]->click();
    EXPECT_EQ(par().VariaveisFiltro(),
              QStringList({"Delta-h Ackers & White", "V.Sólida Ackers & White", "Delta-h Meyer-Peter & Müller",
                           "V.Sólida Meyer-Peter & Müller", "Delta-h Van Rijn (1984)", "V.Sólida Van Rijn (1984)"}));
    EXPECT_EQ(campo(C::MSDACKERSWHITE).AsString(), QStringLiteral("T"));
    // Unchecking writes 'F' to the formula's column at once, with no post; these columns hold the
    // letters T and F, not 1 and 0.
    par().chkFormula[4]->click();
    EXPECT_EQ(campo(C::MSDMEYERPETER).AsString(), QStringLiteral("F"));
}

} // namespace
