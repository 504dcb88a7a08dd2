// The map dialogs of the hydrodynamic window on the project of HydroFixture
// (15 nodes over 0..40 x 0..20): the meteorological-data map dialog.
#include "HydroFixture.h"
#include "SettingsFrames.h"
#include "dlgMapaDadosMet.h"

#include "EditNum.h"
#include "PlainChoices.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

class DialogosMapa : public hydrotest::HydroProject {};

TEST_F(DialogosMapa, MeteorologicalMapDialogTakesTheMeshExtent)
{
    QWidget janela;
    TdlgMapaDadosMet d(&janela, [] { return 1; });
    EXPECT_TRUE(d.chkComMapaBase->isChecked());
    d.dlgMapaDadosMetExecute();
    EXPECT_DOUBLE_EQ(d.fraIsoVento->txtMinimoDirX->Value(), 0);
    EXPECT_DOUBLE_EQ(d.fraIsoVento->txtMaximoDirX->Value(), 40);
    EXPECT_DOUBLE_EQ(d.fraIsoVento->txtMinimoDirY->Value(), 0);
    EXPECT_DOUBLE_EQ(d.fraIsoVento->txtMaximoDirY->Value(), 20);
    EXPECT_GE(d.fraIsoVento->txtSubDivisoesDirY->Value(), 40) << "at least 40 subdivisions";
    const TOpcoesFrameIsolinha o = d.opcoesIsolinhas();
    EXPECT_DOUBLE_EQ(o.gradeXMax, 40);
    EXPECT_EQ(o.subDivisoesX, d.fraIsoVento->txtSubDivisoesDirX->Value());
}

} // namespace
