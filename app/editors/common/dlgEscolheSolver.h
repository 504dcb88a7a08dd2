// The run-parameters dialog ("Parâmetros da Execução"): solver settings of
// the hydrodynamic model and of its coupled water-quality and cohesive-
// sediment models, read by the run start.
#pragma once

#include "BlocoContinuacao.h"
#include "PlainButtons.h"
#include "PlainChoices.h"
#include "PlainContainers.h"
#include "PlainEdits.h"
#include "TExecMH.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <functional>

class dlgEscolheSolver : public QDialog {
    Q_OBJECT
public:
    explicit dlgEscolheSolver(QWidget* parent = nullptr);

    // The start values of the edits (each time the window is shown).
    void ValoresIniciais();
    // The solver settings as the dialog holds them.
    TParamExecucaoMH Parametros() const;
    bool GMRES() const { return rgrSolverGMRES->isChecked(); }

    // Keep the dependent controls consistent with the solver choice and the
    // optimiser check box.
    void rgrSolverClick();
    void chkOtimizaGMRESClick();

    QTabWidget* bokParamSolver;
    QRadioButton *rgrSolverGMRES, *rgrSolverY12M;
    QLineEdit *txtTolConvergenciaMH, *txtTolPermanenciaMH, *txtNumTermosMinimo, *txtNumTermos;
    QCheckBox* chkOtimizaGMRES;
    QRadioButton *rgrModoIntegracaoMH5, *rgrModoIntegracaoMH7, *rgrMetodoPonderados, *rgrMetodoDireto;
    QLineEdit *txtTolConvergenciaMQA, *txtTolPermanenciaMQA, *txtNumTermosMQA;
    QRadioButton *rgrModoIntegracaoMQA5, *rgrModoIntegracaoMQA7;
    QLineEdit *txtTolConvergenciaMSC, *txtTolPermanenciaMSC, *txtNumTermosMSC;
    QRadioButton *rgrModoIntegracaoMSC5, *rgrModoIntegracaoMSC7;

    // ---- continuation of a run (read and checked by the run start)
    // "Continua Execução": the continuation group is editable only while
    // it is ticked.
    void chkContinuaExecClick();
    TCheckBoxZv* chkContinuaExec;
    TBlocoContinuacao bloco;
    TGroupBoxZv* grpContinuaExec;
    QComboBox* cmbTempoRecomeco;
    TEditZv *txtTempoFinal, *txtPassoTempoRecomeco;
    QDateTimeEdit* txtDataFinal;
    TEditZv *txtPassoTempoRecomecoMQA, *txtPassoTempoRecomecoMS, *txtPassoTempoRecomecoMSC;
    TBitBtnZv *btnComecaExecucao, *btndesisteExecucao;
    // The checks of "Executa": true accepts the dialog, false keeps it open
    // (set by the window; an error it raises is shown and keeps it open).
    std::function<bool()> aoComecar;

private:
    QWidget* buildContinuacao();
};
