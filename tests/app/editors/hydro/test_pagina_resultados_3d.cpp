// The 3D results tab in the window: the plane combo's exit check, the two
// vector time-series map buttons (check, focus, text; the routine called
// with the node or with 0, 0, 0 after the dialog's acceptance).
#include "HydroFixture.h"
#include "MapaVetoresFalso.h"
#include "MessageDlg.h"
#include "PaginaResultados3D.h"
#include "TfrmModeloHidrodinamico.h"

#include <QApplication>
#include <QComboBox>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

// Runs the 3D results page in a shown window with its vector map routine replaced by a recorder.
// Message boxes are collected as text, while refusals arrive as exceptions, which a helper turns
// into strings. The tests check that a refusal comes before the routine, names the first missing
// choice and focuses its combo, and that an accepted call carries the expected node.
class Resultados3D : public hydrotest::HydroProject {
protected:
    void SetUp() override
    {
        HydroProject::SetUp();
        corvane::setMessageBoxHook([this](const corvane::MessageRequest& r) {
            caixas << r.text;
            return mrOk;
        });
        w = std::make_unique<TfrmModeloHidrodinamico>();
        w->show();
        w->activateWindow();
        p = w->paginaDe<TPaginaResultados3D>();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use the
        // page without checking it again.
        ASSERT_NE(p, nullptr);
        p->vetores = vetores;
    }
    void TearDown() override
    {
        // The window goes first, while the hook still catches its boxes and the project below it
        // still exists.
        w.reset();
        corvane::setMessageBoxHook({});
        HydroProject::TearDown();
    }
    // An empty result means that f returned normally. Only exceptions derived from std::exception
    // are turned into text.
    QString recusa(const std::function<void()>& f)
    {
        try {
            f();
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return {};
    }
    std::unique_ptr<TfrmModeloHidrodinamico> w;
    TPaginaResultados3D* p = nullptr;
    std::shared_ptr<hydrotest::MapaVetoresFalso> vetores = std::make_shared<hydrotest::MapaVetoresFalso>();
    QStringList caixas;
};

TEST_F(Resultados3D, LevelTextExitShowsInvalidLevelForAWordOnly)
{
    // Three accepted forms: a number followed by a word, a plane's name and a bare number.
    for (const char* bom : {"3 Abaixo", "Fundo", "12"}) {
        p->cmbNivelZMapa->setEditText(QString::fromUtf8(bom));
        p->cmbNivelZMapaExit();
    }
    EXPECT_TRUE(caixas.isEmpty());
    p->cmbNivelZMapa->setEditText(QStringLiteral("meio"));
    // The exit handler is called directly, because setting the text in code does not move the
    // focus.
    p->cmbNivelZMapaExit();
    EXPECT_EQ(caixas, QStringList{QString::fromUtf8("Nível inválido.")});
    EXPECT_EQ(p->cmbNivelZMapa->currentText(), QStringLiteral("meio")) << "nothing is changed";
}

TEST_F(Resultados3D, MapFromGraphGroupChecksTheTimeThenCallsTheRoutine)
{
    p->rgrTempo->setChecked(true);
    EXPECT_EQ(recusa([this] { p->btnMapaVetores3dClick(); }), QString::fromUtf8("Selecione antes um tempo."));
    EXPECT_EQ(w->focusWidget(), p->cmbTempo) << "the time combo is focused";
    EXPECT_TRUE(vetores->chamadas.empty());
    // This gives the check its time; without it the clicks below would be refused before the
    // dialog.
    p->cmbTempo->addItem(QStringLiteral("3600,000"));
    vetores->aceita = false;
    p->btnMapaVetores3dClick();
    EXPECT_TRUE(vetores->chamadas.empty()) << "the dialog was cancelled";
    vetores->aceita = true;
    p->btnMapaVetores3dClick();
    ASSERT_EQ(vetores->chamadas.size(), 1u);
    // The graph group passes no node, hence three zeros; the nodal button puts its node in the
    // first place, as in 15, 0, 0.
    EXPECT_EQ(vetores->chamadas[0], (std::array<int, 3>{0, 0, 0}));
}

TEST_F(Resultados3D, NodalMapChecksPlaneThenNode)
{
    ASSERT_NE(p->BitBtnZv10, nullptr);
    auto* no = w->findChild<QComboBox*>(QStringLiteral("cmbNoNodal3d"));
    ASSERT_NE(no, nullptr);
    // Neither plane nor node has been set by the test, and the plane is the one reported, so its
    // check comes first.
    EXPECT_EQ(recusa([this] { p->BitBtnZv10Click(); }), QString::fromUtf8("Selecione antes um nível de Z."));
    p->cmbNivelZMapa->setEditText(QString::fromUtf8("Superfície"));
    // The mesh has 15 nodes: 16 is the first number refused and 15, tried below, the last one
    // accepted.
    no->setEditText(QStringLiteral("16"));
    EXPECT_EQ(recusa([this] { p->BitBtnZv10Click(); }),
              QString::fromUtf8("O Número do nó não pode ser maior que o total de nós da malha (15)."));
    EXPECT_EQ(w->focusWidget(), no) << "the node combo is focused";
    no->setEditText(QStringLiteral("15"));
    p->BitBtnZv10Click();
    ASSERT_EQ(vetores->chamadas.size(), 1u);
    EXPECT_EQ(vetores->chamadas[0], (std::array<int, 3>{15, 0, 0}));
}

} // namespace
