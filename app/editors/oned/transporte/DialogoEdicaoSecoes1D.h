// The bulk change dialog of a per-section input of the 1D transport window
// ("Condição Inicial" with "Concentração" and "Fator Concentração"; the
// dispersion constants with "Constante" and "Fator "): a value that may stay
// blank, added to the current value times a factor.
#pragma once

#include <QDialog>

#include <optional>

class QLineEdit;

class TdlgEdicaoSecoes1D : public QDialog {
    Q_OBJECT
public:
    TdlgEdicaoSecoes1D(const QString& titulo, const QString& rotuloValor, const QString& rotuloFator,
                       std::optional<double> valor, QWidget* pai = nullptr);

    // The value typed (empty: nothing to change) and the factor.
    std::optional<double> valor() const;
    double fator() const;
    // "OK": a blank value keeps the dialog open.
    bool aceita();

    QLineEdit* txtValor = nullptr;
    QLineEdit* txtFator = nullptr;
};
