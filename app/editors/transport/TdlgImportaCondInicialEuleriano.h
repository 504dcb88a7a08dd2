// "Importa Conição Inicial": the choice of the result time whose fields
// become a transport model's initial condition. The program makes one hidden
// instance at start-up (`dlgImportaCondInicialEuleriano`); the initial
// condition page fills and shows it.
#pragma once

#include "FormZv.h"

#include <optional>
#include <vector>

class QComboBox;
class QDialogButtonBox;

class TdlgImportaCondInicialEuleriano : public TFormZv {
    Q_OBJECT
public:
    explicit TdlgImportaCondInicialEuleriano(QWidget* owner = nullptr);
    ~TdlgImportaCondInicialEuleriano() override;

    // Fills "Tempo:" with the result times (emptied first) and shows the
    // dialog modally; the chosen time, none when it was cancelled.
    std::optional<double> EscolheTempo(const std::vector<double>& tempos);

    QComboBox* cmbTempoResult;
    QDialogButtonBox* botoes;
};

// The start-up instance (null before the start-up made it, or after it went).
TdlgImportaCondInicialEuleriano* dlgImportaCondInicialEuleriano();
// The factory the program registers: makes the instance and keeps it.
QWidget* CriaDlgImportaCondInicialEuleriano();
