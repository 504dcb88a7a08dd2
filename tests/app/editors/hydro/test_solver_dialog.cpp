// The run-parameters dialog and the tuning up-downs of a running solver.
#include "TfrmModeloHidrodinamico.h"
#include "dlgEscolheSolver.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

// GMRES with its optimiser is the starting state. Choosing Y12M must lock all its fields, and
// going back must unlock the minimum only if the optimiser is on.
TEST(SolverDialog, DirectSolverLocksTheGmresControls)
{
    dlgEscolheSolver d;
    EXPECT_EQ(d.txtTolConvergenciaMH->text(), "1.00E-05");
    EXPECT_EQ(d.txtTolPermanenciaMH->text(), "1.00E-12");
    EXPECT_FALSE(d.txtNumTermosMinimo->isReadOnly());
    d.rgrSolverY12M->setChecked(true);
    for (QLineEdit* e : {d.txtTolConvergenciaMH, d.txtTolPermanenciaMH, d.txtNumTermos, d.txtNumTermosMinimo})
        EXPECT_TRUE(e->isReadOnly()) << e->objectName().toStdString();
    EXPECT_FALSE(d.chkOtimizaGMRES->isEnabled());
    d.chkOtimizaGMRES->setChecked(false);
    d.rgrSolverGMRES->setChecked(true);
    EXPECT_FALSE(d.txtNumTermos->isReadOnly());
    EXPECT_TRUE(d.txtNumTermosMinimo->isReadOnly()); // only the optimiser uses the minimum
    d.chkOtimizaGMRES->setChecked(true);
    EXPECT_FALSE(d.txtNumTermosMinimo->isReadOnly());
}

TEST(SolverDialog, SettingsInTheRunStartOrder)
{
    dlgEscolheSolver d;
    d.txtNumTermos->setText("50.9");
    d.rgrSolverY12M->setChecked(true);
    d.rgrMetodoDireto->setChecked(true);
    const TParamExecucaoMH p = d.Parametros();
    EXPECT_DOUBLE_EQ(p.TolConvergenciaMH, 1e-5);
    EXPECT_DOUBLE_EQ(p.TolConvergenciaMQA, 1e-6);
    EXPECT_DOUBLE_EQ(p.TolPermanenciaMSC, 1e-12);
    EXPECT_EQ(p.ISOLVER, 1);
    EXPECT_EQ(p.ntermosMH, 50); // truncated
    EXPECT_EQ(p.NTMinimo, 8);
    EXPECT_EQ(p.modoSolucaoMH, 1);
    // Choosing Y12M disables the optimiser's box without clearing it, so the setting is still
    // reported as true.
    EXPECT_TRUE(p.otimizaGMRES);
}

TEST(SolverTuning, UpDownsPutRequestsAndReturn)
{
    // The version belongs to the whole process, so it is set before the window is built and
    // cleared at the end for the tests that follow.
    QCoreApplication::setApplicationVersion("11.2.0");
    TfrmModeloHidrodinamico w;
    std::vector<std::pair<int, bool>> mailbox;
    w.gauTolConvMinClick(true); // no run: nothing to tune, nothing happens
    w.ajustaSolver = [&](int msg, bool up) { mailbox.emplace_back(msg, up); };
    w.gauTolConvMinClick(true);
    w.gauTolPermMinClick(false);
    w.gauNumTermosClick(false);
    w.gauPassoTempoClick(true);
    // Each control sends its own code, 32769 to 32772, and passes the direction on unchanged. Four
    // entries for five clicks show that the click made before the handler was set is not delivered
    // later.
    EXPECT_EQ(mailbox,
              (std::vector<std::pair<int, bool>>{{32769, true}, {32770, false}, {32771, false}, {32772, true}}));
    QCoreApplication::setApplicationVersion(QString());
}

} // namespace
