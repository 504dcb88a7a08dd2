// The node-value dialog "Altera" in both forms and the filtering dialog's
// settings, driven through their show hooks (no modal loop).
#include "DelphiFormat.h"
#include "EditNum.h"
#include "EntradasFixture.h"
#include "MessageDlg.h"
#include "PlainChoices.h"
#include "PlainEdits.h"
#include "SettingsFrames.h"
#include "StrGdZv.h"
#include "TdlgFiltragem.h"
#include "TfrmAlteraNos.h"

#include <QSpinBox>

namespace {

// The user's number format for one block.
class Regional {
public:
    // The initialiser copies the current settings before the body overwrites the global ones; the
    // other way round the old format would be lost.
    explicit Regional(const QLocale& l) : antes_(FormatSettings()) { FormatSettings() = formatSettingsOf(l); }
    // Restoring in the destructor also covers a test that leaves early through a failed ASSERT, so
    // the format cannot leak into later tests.
    ~Regional() { FormatSettings() = antes_; }
    Regional(const Regional&) = delete;
    Regional& operator=(const Regional&) = delete;

private:
    TFormatSettings antes_;
};

class NodeValueDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The hook captures the fixture, so TearDown has to remove it before the fixture is
        // destroyed.
        corvane::setMessageBoxHook([this](const corvane::MessageRequest& r) {
            caixas << r.text;
            return mrOk;
        });
    }
    void TearDown() override { corvane::setMessageBoxHook({}); }
    // The user types `valor` and `delta` and presses Aceita (a refusal leaves
    // the dialog open: then Cancela).
    void digita(const QString& valor, const QString& delta = {})
    {
        // The texts are captured by value because the hook runs later, inside Seleciona, when the
        // references may no longer hold. It stays set until the next digita replaces it.
        d.mostra = [valor, delta](TfrmAlteraNos& f) {
            f.txtValor->setText(valor);
            f.txtDeltaH->setText(delta);
            f.btnAlteraOkClick();
        };
    }
    TfrmAlteraNos d;
    QStringList caixas;
};

TEST_F(NodeValueDialog, OneValueFormReadsTheUsersFormatAndRefusesAnEmptyValue)
{
    // With the Brazilian format the comma is the decimal sign, so "0,5" is read as 0.5.
    const Regional br(QLocale(QLocale::Portuguese, QLocale::Brazil));
    double valor = 3, fator = 1;
    digita("0,5");
    ASSERT_TRUE(d.Seleciona(1, valor, fator));
    EXPECT_EQ(valor, 0.5);
    EXPECT_EQ(fator, 1);
    // isHidden reports an edit hidden explicitly; isVisible would also be false whenever the
    // dialog is not on screen.
    EXPECT_TRUE(d.txtDeltaH->isHidden());

    digita("");
    // The accepted call left 0.5 here. Going back to 3 lets the last check show that a refusal
    // does not write the argument.
    valor = 3;
    EXPECT_FALSE(d.Seleciona(1, valor, fator));
    EXPECT_EQ(caixas, QStringList{"Por favor digite um valor para o(s) nó(s) selecionado(s)"});
    EXPECT_EQ(valor, 3);
}

TEST_F(NodeValueDialog, TwoValueFormGivesTheSentinelForAnEmptyEdit)
{
    double valor = 2, delta = 0, fv = 1, fd = 1;
    // One filled edit is enough to be accepted: the empty one comes back as 9999999999 and the
    // other as typed. Only when both are empty is the input refused.
    digita("", "0.5");
    ASSERT_TRUE(d.Seleciona(1, valor, delta, fv, fd));
    EXPECT_EQ(valor, 9999999999.0);
    EXPECT_EQ(delta, 0.5);
    EXPECT_FALSE(d.txtDeltaH->isHidden());

    digita("", "");
    EXPECT_FALSE(d.Seleciona(1, valor, delta, fv, fd));
    EXPECT_EQ(caixas, QStringList{"Entre um valor de concentração ou de delta h para o(s) nó(s) selecioando(s)"});
}

TEST_F(NodeValueDialog, CancelReturnsTheInputs)
{
    // The hook changes the edits without pressing Aceita, so neither the 7 nor the factor 0 may
    // reach the caller. The four distinct inputs would also reveal swapped arguments.
    d.mostra = [](TfrmAlteraNos& f) {
        f.txtValor->setText("7");
        f.txtFatorValor->setValue(0);
    };
    double valor = 2, fator = 3, delta = 4, fd = 5;
    EXPECT_FALSE(d.Seleciona(1, valor, fator));
    EXPECT_FALSE(d.Seleciona(1, valor, delta, fator, fd));
    EXPECT_EQ((std::vector<double>{valor, fator, delta, fd}), (std::vector<double>{2, 3, 4, 5}));
}

class FilterDialog : public hydrotest::EntradasProject {
protected:
    void SetUp() override
    {
        EntradasProject::SetUp();
        // This must follow the base SetUp, which creates the boundary rows being recoded.
        exec("UPDATE FRONTEIRA SET FROTIPOFRONTEIRA='AG' WHERE FROTIPOFRONTEIRA='AB'");
        corvane::setMessageBoxHook([this](const corvane::MessageRequest& r) {
            caixas << r.text;
            return mrOk;
        });
    }
    void TearDown() override
    {
        corvane::setMessageBoxHook({});
        EntradasProject::TearDown();
    }
    bool configura()
    {
        return d.ConfiguraFilro(1, 15, nfront, nesp, tipo, limites, repeticoes, minimo, maximo, noFront, nofixo);
    }
    TdlgFiltragem d;
    QStringList caixas;
    // The outputs start at values no accepted run here is expected to give, so an argument that
    // was left alone can be recognised.
    int nfront = -1, nesp = -1, tipo = -1, limites = -1, repeticoes = -1;
    double minimo = -1, maximo = -1;
    TIntArray noFront{99}, nofixo{99};
};

TEST_F(FilterDialog, BothBoundaryBoxesOffGiveNoBoundaryNodes)
{
    d.mostra = [](TdlgFiltragem& f) {
        f.fraFiltra->chkPreservaFronteiraTerra->setChecked(false);
        f.fraFiltra->chkPreservaFronteiraAberta->setChecked(false);
        f.fraFiltra->spnNumRepeticoes->setValue(3);
        return int(mrOk);
    };
    ASSERT_TRUE(configura());
    EXPECT_EQ(nfront, 0);
    // The 99 placed in the list beforehand must be gone: the result replaces the content and is
    // not appended to it.
    EXPECT_TRUE(noFront.empty());
    EXPECT_EQ((std::vector<int>{nesp, tipo, limites, repeticoes}), (std::vector<int>{0, 1, 0, 3}));
    EXPECT_EQ(d.fraFiltra->cmbNoPreservado->count(), 15);
}

TEST_F(FilterDialog, KeptNodesAndTheOpenBoundary)
{
    d.mostra = [](TdlgFiltragem& f) {
        TframeFiltragem& q = *f.fraFiltra;
        // Only the land box is cleared, so the open side stays preserved: the right column of the
        // 5 x 3 grid, nodes 5, 10 and 15.
        q.chkPreservaFronteiraTerra->setChecked(false);
        q.chkPreservaValoresEsp->setChecked(true);
        q.cmbNoPreservado->setCurrentText("7");
        q.btnInsereNoListaClick();
        q.cmbNoPreservado->setCurrentText("9");
        q.btnInsereNoListaClick();
        return int(mrOk);
    };
    ASSERT_TRUE(configura());
    EXPECT_EQ(noFront, (TIntArray{5, 10, 15}));
    EXPECT_EQ(nofixo, (TIntArray{7, 9}));
    // The count matches the two nodes put in the list, 7 and 9.
    EXPECT_EQ(nesp, 2);
}

TEST_F(FilterDialog, RefusalsKeepItOpenAndCancelLeavesTheArguments)
{
    TframeFiltragem& q = *d.fraFiltra;
    q.chkDefineLimites->setChecked(true);
    // Equal limits are refused too, since the maximum has to be strictly greater than the minimum.
    q.txtValorMinFiltro->setValue(2);
    q.txtValorMaxFiltro->setValue(2);
    EXPECT_EQ(RecusaFiltragem(q), "O valor máximo deve ser maior que o valor mínimo");
    // The limits are still 2 and 2, yet the answer is now about the nodes: an empty node list is
    // reported ahead of bad limits. The second argument supplies the ending of the text, and the
    // dialog's own message below has none.
    q.chkPreservaValoresEsp->setChecked(true);
    EXPECT_EQ(RecusaFiltragem(q, "."), "Especifique os nós a serem preservados.");
    d.mostra = [](TdlgFiltragem& f) {
        f.btnFazFiltragemCondIniClick();
        // This plays the user giving up after the refusal, so the arguments must keep their
        // starting values.
        return int(mrCancel);
    };
    EXPECT_FALSE(configura());
    EXPECT_EQ(caixas, QStringList{"Especifique os nós a serem preservados"});
    EXPECT_EQ(nfront, -1);
    EXPECT_EQ(noFront, TIntArray{99});
}

} // namespace
