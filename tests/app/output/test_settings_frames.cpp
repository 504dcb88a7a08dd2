// The settings frames: the preserved-node list, the contour grid fields kept
// in step with the mesh and the user's edits, the decimals of a geographic
// mesh, and the access levels of the mesh drawing options. The last test
// renders the three frames to PNG files for a look by eye (run under
// xvfb-run with QT_QPA_PLATFORM=xcb for a real window system).
#include "DatabaseError.h"
#include "EditNum.h"
#include "Extensions.h"
#include "PlainButtons.h"
#include "PlainChoices.h"
#include "PlainContainers.h"
#include "PlainEdits.h"
#include "SettingsFrames.h"
#include "ShellState.h"
#include "StrGdZv.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>

namespace {

QString errorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const corvane::ComponentError& e) {
        return e.message();
    }
    return {};
}

QStringList listed(const TframeFiltragem& f)
{
    QStringList out;
    for (int r = 1; r < f.grdNoSel->RowCount(); ++r)
        out << f.grdNoSel->Cells(0, r);
    return out;
}

TEST(FilterFrame, PreservedNodes)
{
    TframeFiltragem f;
    auto add = [&](const QString& n) {
        f.cmbNoPreservado->setCurrentText(n);
        return errorOf([&] { f.btnInsereNoListaClick(); });
    };
    EXPECT_EQ(add(""), QString::fromUtf8("Selecione primeiro um nó"));
    EXPECT_EQ(add("12"), "");
    EXPECT_EQ(listed(f), QStringList{"12"});
    EXPECT_EQ(add("12"), QString::fromUtf8("Este nó já foi selecionado"));
    EXPECT_EQ(add(f.grdNoSel->Cells(0, 0)), ""); // the title row is no listed node
    EXPECT_EQ(add("7"), "");
    EXPECT_EQ(listed(f), (QStringList{"12", f.grdNoSel->Cells(0, 0), "7"}));
    EXPECT_TRUE(f.cmbNoPreservado->currentText().isEmpty());
    f.grdNoSel->setCurrentCell(1, 0);
    f.btnRemoveNoListaClick();
    EXPECT_EQ(listed(f), (QStringList{f.grdNoSel->Cells(0, 0), "7"}));
    f.btnRemoveNoListaClick();
    f.btnRemoveNoListaClick(); // the only node: one empty row stays
    EXPECT_EQ(listed(f), QStringList{""});
    f.btnRemoveNoListaClick();
    EXPECT_EQ(f.grdNoSel->RowCount(), 2);
}

TEST(FilterFrame, GroupsFollowTheirChecks)
{
    TframeFiltragem f;
    EXPECT_EQ(f.grpNosPreservados->S()->InterfaceLevel(), alReadOnly);
    f.chkPreservaValoresEsp->setChecked(true);
    EXPECT_EQ(f.grpNosPreservados->S()->InterfaceLevel(), alFull);
    f.chkDefineLimites->setChecked(true);
    EXPECT_EQ(f.grpValoresLimites->S()->InterfaceLevel(), alFull);
    EXPECT_EQ(f.spnNumRepeticoes->minimum(), 1);
    EXPECT_EQ(f.spnNumRepeticoes->maximum(), 100);
}

class ContourFrame : public ::testing::Test {
protected:
    void TearDown() override { setMalhaGeografica(false); }
    TframeIsolinha f;
};

TEST_F(ContourFrame, ConfiguredOncePerMesh)
{
    f.ConfiguraCampos(3, 0, 1000, 0, 500, 0, 1000, 0, 500, 50, 10);
    EXPECT_DOUBLE_EQ(f.txtSubDivisoesDirX->Value(), 50);
    EXPECT_DOUBLE_EQ(f.txtSubDivisoesDirY->Value(), 25);
    EXPECT_NEAR(f.txtEspacamentoDirX->Value(), 1000.0 / 49, 1e-4); // shown to four decimals
    EXPECT_DOUBLE_EQ(f.Largura(), 1000);
    // The user's edits stay when the same mesh is configured again.
    f.txtSubDivisoesDirX->setValue(11);
    f.redimensiona(f.txtSubDivisoesDirX);
    EXPECT_DOUBLE_EQ(f.txtEspacamentoDirX->Value(), 100);
    f.ConfiguraCampos(3, 0, 1000, 0, 500, 0, 1000, 0, 500, 50, 10);
    EXPECT_DOUBLE_EQ(f.txtSubDivisoesDirX->Value(), 11);
    // A spacing typed leads: the count follows, then the spacing over the limits.
    f.txtEspacamentoDirY->setValue(100);
    f.redimensiona(f.txtEspacamentoDirY);
    EXPECT_DOUBLE_EQ(f.txtSubDivisoesDirY->Value(), 6);
    EXPECT_DOUBLE_EQ(f.txtEspacamentoDirY->Value(), 100);
}

TEST_F(ContourFrame, MeshLimitsOrWindowLimits)
{
    // No valid mesh limits: "Usa os limites da malha" takes the window's.
    f.ConfiguraCampos(4, 10, 20, 30, 40, 5, 5, 0, 0, 100, 40);
    f.txtMinimoDirX->setValue(0);
    f.chkLimitesMalha->setChecked(true);
    f.chkLimitesMalhaClick();
    EXPECT_DOUBLE_EQ(f.txtMinimoDirX->Value(), 10);
    EXPECT_DOUBLE_EQ(f.txtMaximoDirY->Value(), 40);
    EXPECT_EQ(f.txtMinimoDirX->S()->InterfaceLevel(), alReadOnly);
    f.ConfiguraCampos(5, 10, 20, 30, 40, 0, 100, 0, 50, 100, 40);
    f.chkLimitesMalhaClick();
    EXPECT_DOUBLE_EQ(f.txtMaximoDirX->Value(), 100);
    f.chkLimitesMalha->setChecked(false);
    f.chkLimitesMalhaClick();
    EXPECT_EQ(f.txtMinimoDirX->S()->InterfaceLevel(), alFull);
}

TEST_F(ContourFrame, DecimalsOfAGeographicMesh)
{
    setMalhaGeografica(true);
    f.ConfiguraCampos(6, -43.5, -43, -23, -22.5, 0, 0, 0, 0, 100, 40);
    EXPECT_EQ(f.txtMinimoDirX->DecimalPlaces(), 7);
    EXPECT_EQ(f.txtEspacamentoDirX->DecimalPlaces(), 8);
    setMalhaGeografica(false);
    f.redimensiona(&f);
    EXPECT_EQ(f.txtMaximoDirY->DecimalPlaces(), 3);
    EXPECT_EQ(f.txtEspacamentoDirY->DecimalPlaces(), 4);
}

TEST_F(ContourFrame, LevelFileFlagNeedsAName)
{
    f.chkUsaPadraoIsolinha->setChecked(true);
    f.ConfiguraCampos(7, 0, 1, 0, 1, 0, 1, 0, 1, 10, 5);
    EXPECT_FALSE(f.chkUsaPadraoIsolinha->isChecked());
    f.rgrFormatoLabel->setItemIndex(2);
    EXPECT_EQ(f.txtDigitosSig->S()->InterfaceLevel(), alFull);
    EXPECT_EQ(f.txtDigitosDecimais->S()->InterfaceLevel(), alReadOnly);
}

TEST(MeshFrame, AccessLevels)
{
    TframeMalha f;
    EXPECT_EQ(f.txtArqNumElem->S()->InterfaceLevel(), alReadOnly);
    f.chkNumElem->click();
    EXPECT_EQ(f.txtArqNumElem->S()->InterfaceLevel(), alFull);
    EXPECT_EQ(f.txtArqNumProp->S()->InterfaceLevel(), alReadOnly);
    f.chkNumNos->click();
    EXPECT_EQ(f.btnAbreArqNumProp->S()->InterfaceLevel(), alFull);
    f.setInterfaceLevel(alReadOnly);
    EXPECT_EQ(f.interfaceLevel(), alReadOnly);
    EXPECT_EQ(f.chkNumRug->S()->InterfaceLevel(), alDenied);
    f.setInterfaceLevel(alFull);
    EXPECT_EQ(f.chkNumRug->S()->InterfaceLevel(), alFull);
}

TEST(SettingsFrames, RenderedForALook)
{
    QWidget w;
    auto* row = new QHBoxLayout(&w);
    auto* iso = new TframeIsolinha(&w);
    row->addWidget(new TframeFiltragem(&w));
    row->addWidget(iso);
    row->addWidget(new TframeMalha(&w));
    iso->ConfiguraCampos(1, 0, 1000, 0, 500, 0, 1000, 0, 500, 100, 40);
    w.resize(w.sizeHint());
    w.show();
    const QImage shot = w.grab().toImage();
    ASSERT_FALSE(shot.isNull());
    const QString file = QDir::current().filePath("settings_frames.png");
    ASSERT_TRUE(shot.save(file));
    std::printf("screenshot: %s\n", qPrintable(file));
}

} // namespace
