// "Parâmetros de Execução": the run dialog of the 1D transport window: the
// restart time, the end (a number in the result list's unit, or a date and
// time), the time step, whether the run continues stored results, and the
// solver tolerances and terms.
#pragma once

#include "BlocoContinuacao.h"

#include <QDialog>
#include <QString>

#include <functional>

class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QGroupBox;
class QLineEdit;
class TBitBtnZv;

// The solver settings of the run dialog: preset each time the window shows,
// kept from one run dialog to the next as the user leaves them.
struct TAjustesSolverTransp1D {
    QString tolConvergencia = QStringLiteral("1.00E-06");
    QString tolPermanencia = QStringLiteral("1.00E-12");
    QString numTermos = QStringLiteral("1");
};

class TdlgParamSolver1D : public QDialog {
    Q_OBJECT
public:
    explicit TdlgParamSolver1D(QWidget* pai = nullptr);

    void mostraAjustes(const TAjustesSolverTransp1D& a);
    TAjustesSolverTransp1D ajustes() const;

    QCheckBox* chkContinuaExec = nullptr;
    TBlocoContinuacao bloco;
    QGroupBox* grpContinuaExec = nullptr;
    QComboBox* cmbTempoRecomeco = nullptr;
    QLineEdit* txtTempoFinal = nullptr;
    QDateTimeEdit* txtDataFinal = nullptr;
    QLineEdit* txtPassoTempoRecomeco = nullptr;
    QLineEdit* txtTolConferencia = nullptr;
    QLineEdit* txtTolPermanencia = nullptr;
    QLineEdit* txtNumTermos = nullptr;
    TBitBtnZv* BitBtnZv1 = nullptr; // "Executa"
    TBitBtnZv* BitBtnZv2 = nullptr; // "Sai"

    // "Executa": 1 closes the dialog with OK, -1 with Cancel, 0 keeps it open.
    std::function<int()> comeca;
    void BitBtnZv1Click();
};
