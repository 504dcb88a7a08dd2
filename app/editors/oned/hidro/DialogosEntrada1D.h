// The small dialogs of the 1D input pages: "Condição Inicial" (the bulk
// edit of the initial condition) and "Importa Cond. Inicial" (the result
// time whose state becomes the initial condition).
#pragma once

#include "EntradasPradun.h"

#include <QDialog>

#include <optional>
#include <vector>

class QComboBox;
class QLineEdit;

class TdlgEditaCondicaoInicial1D : public QDialog {
    Q_OBJECT
public:
    // `e` fills the fields; `rotuloValor` names the second value, `vazao`
    // its factor.
    TdlgEditaCondicaoInicial1D(const TEdicaoCondInicial1D& e, const QString& rotuloValor, bool vazao,
                               QWidget* pai = nullptr);
    // The values and factors typed (a blank value is left out).
    TEdicaoCondInicial1D edicao() const;
    // OK: both values blank keeps the dialog open.
    bool aceita() const;

    QLineEdit *txtElevacao = nullptr, *txtVelocidade = nullptr, *txtFatorElevacao = nullptr,
              *txtFatorVelocidade = nullptr;
};

class TdlgImportaCondInicial1D : public QDialog {
    Q_OBJECT
public:
    TdlgImportaCondInicial1D(const QStringList& textos, const std::vector<double>& tempos, QWidget* pai = nullptr);
    std::optional<double> tempo() const;
    QComboBox* cmbTempoCondInicial = nullptr;
};
