// The run dialog of the sediment model window ("Parâmetros de Execução"):
// the continuation of a stored run with its restart time, the end time in
// the result list's unit (a date for the date unit) and the time step.
#pragma once

#include "BlocoContinuacao.h"

#include <QDialog>

#include <functional>

class QDateTimeEdit;
class TBitBtnZv;
class TCheckBoxZv;
class TComboBoxZv;
class TEditZv;
class TGroupBoxZv;

class TDialogoExecucaoSed : public QDialog {
    Q_OBJECT
public:
    explicit TDialogoExecucaoSed(QWidget* pai);

    TCheckBoxZv* chkContinuaExec = nullptr;
    TBlocoContinuacao bloco;
    TGroupBoxZv* grpContinuaExec = nullptr;
    TComboBoxZv* cmbTempoRecomeco = nullptr;
    TEditZv* txtPassoTempoRecomeco = nullptr;
    TEditZv* txtTempoFinal = nullptr;
    QDateTimeEdit* txtDataFinal = nullptr;
    TBitBtnZv* btnComecaExecucao = nullptr;
    TBitBtnZv* btnSai = nullptr;

    // The checks of "Executa": true closes the dialog with OK.
    std::function<bool()> aoComecar;
    // The continuation switch and its group follow the check (read-only
    // when unchecked, so that it cannot be switched on).
    void ajustaContinuacao();
};
