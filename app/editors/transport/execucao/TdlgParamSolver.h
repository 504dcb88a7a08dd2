// "Parâmetros de Execução" of the transport window: the solution method and
// the integration mode, the solver's tolerances and terms, the continuation
// of a stored run with its restart time, the end time in the result list's
// unit (a date for the date unit) and the time step. The window fills and
// reads it.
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
class TRadioGroupZv;

class TdlgParamSolver : public QDialog {
    Q_OBJECT
public:
    explicit TdlgParamSolver(QWidget* pai);

    TRadioGroupZv* rgrMetodoSolucao = nullptr;
    TRadioGroupZv* rgrModoIntegracao = nullptr;
    TGroupBoxZv* grpTolerancia = nullptr;
    TEditZv* txtTolConferencia = nullptr;
    TEditZv* txtTolPermanencia = nullptr;
    TEditZv* txtNumTermos = nullptr;
    TCheckBoxZv* chkContinuaExec = nullptr;
    TBlocoContinuacao bloco;
    TGroupBoxZv* grpContinuaExec = nullptr;
    TComboBoxZv* cmbTempoRecomeco = nullptr;
    TEditZv* txtTempoFinal = nullptr;
    QDateTimeEdit* txtDataFinal = nullptr;
    TEditZv* txtPassoTempoRecomeco = nullptr;
    TBitBtnZv* btnComecaExecucao = nullptr;
    TBitBtnZv* btndesisteExecucao = nullptr;

    // The checks of OK: true closes the dialog with OK.
    std::function<bool()> aoComecar;
    // The solver's values of a new showing of the window.
    void Padroes();
    // The continuation switch and its group follow the check (read-only
    // when unchecked, so that a restart can be declined but not chosen).
    void ajustaContinuacao();
    // The direct method leaves the integration mode read-only.
    void ajustaMetodo();
};
