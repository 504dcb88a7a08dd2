// The 1D transport window as the user sees it, at the screen size the test
// runs at: every control visible at a usable size and no button box cut off.
#include "Transporte1DFixture.h"

#include "DialogoExecutaTransp1D.h"
#include "LayoutCheck.h"

namespace {

using transp1dtest::Transporte1DProject;

TEST_F(Transporte1DProject, WindowLaysOutOnTheScreen)
{
    TfrmModTransporte1D w;
    w.tipoModelo = 3;
    const QStringList problemas = testsupport::showAndCheckLayout(&w);
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1Char('\n')).toStdString();
}

} // namespace

namespace {

TEST_F(Transporte1DProject, RunDialogLaysOutOnTheScreen)
{
    TfrmModTransporte1D w;
    w.show();
    TdlgParamSolver1D d(&w);
    const QStringList problemas = testsupport::showAndCheckLayout(&d);
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1Char('\n')).toStdString();
}

} // namespace
