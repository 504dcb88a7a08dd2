// "Executa": the run dialog of the 1D hydrodynamic window: the restart time,
// the end (a number in the result list's unit, or a date and time), the time
// step, whether the run continues stored results, and the solver settings.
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
class TRadioGroupZv;

// The solver settings of the run dialog: preset when the window opens and
// kept, as the user leaves them, from one run dialog to the next.
struct TAjustesSolver1D {
    int solver = 0; // "GMRES"
    QString tolConvergencia = QStringLiteral("1.00E-05");
    QString tolPermanencia = QStringLiteral("1.00E-12");
    QString numTermos = QStringLiteral("1");
};

class TdlgExecuta1D : public QDialog {
    Q_OBJECT
public:
    explicit TdlgExecuta1D(QWidget* pai = nullptr);

    QComboBox* cmbTempoRecomeco = nullptr;
    QLineEdit* txtTempoFinal = nullptr;
    QDateTimeEdit* txtDataFinal = nullptr;
    QLineEdit* txtPassoTempoRecomeco = nullptr;
    QGroupBox* grpContinuaExec = nullptr;
    QCheckBox* chkContinuaExec = nullptr;
    TBlocoContinuacao bloco;
    TRadioGroupZv* rgrSolver = nullptr;
    QLineEdit* txtTolConvergencia = nullptr;
    QLineEdit* txtTolPermanencia = nullptr;
    QLineEdit* txtNumTermos = nullptr;
    TBitBtnZv* btnComecaExecucao = nullptr;
    TBitBtnZv* btnCancela = nullptr;

    // The solver settings shown, and as the user left them.
    void mostraAjustes(const TAjustesSolver1D& a);
    TAjustesSolver1D ajustes() const;

    // The start button: the dialog closes with OK when this answers true.
    std::function<bool()> comeca;
    void btnComecaExecucaoClick();
};
