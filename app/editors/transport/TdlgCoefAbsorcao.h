// The two dialogs of an absorption group's weights: "Calcula Coeficientes"
// (the law and a pivot node among the group's nodes) and "Grupo da Absorção"
// (the law and the rotated rectangle of the automatic node choice). OK keeps
// the dialog open while an entry is refused.
#pragma once

#include "CoeficientesAbsorcao.h"

#include <QDialog>

#include <functional>

#include <vector>

class QComboBox;
class QDialogButtonBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QRadioButton;

class TdlgCoefAbsorcao : public QDialog {
    Q_OBJECT
public:
    // With `retangulo` the automatic choice, otherwise the pivot.
    TdlgCoefAbsorcao(bool retangulo, QWidget* parent = nullptr);
    // The pivot's choices: the group's node numbers.
    void nos(const std::vector<int>& nos);
    // The group's title shown over the automatic choice.
    void grupo(const QString& titulo);

    TLeiAbsorcao lei() const;
    int pivo() const;
    TRetanguloAbsorcaoMT retangulo() const;
    // The refusal of the entries ("" when OK may close).
    QString recusa() const;

    QDoubleSpinBox* edtPesoMaximo = nullptr;
    QDoubleSpinBox* edtAlfa = nullptr;
    QRadioButton* rbTipo1 = nullptr;
    QRadioButton* rbTipo2 = nullptr;
    QComboBox* cmbNoPrincipal = nullptr;
    QLabel* lblGrupo = nullptr;
    QLineEdit* edtX = nullptr;
    QLineEdit* edtY = nullptr;
    QLineEdit* edtAngulo = nullptr;
    QLineEdit* edtComprimento = nullptr;
    QLineEdit* edtLargura = nullptr;
    QDialogButtonBox* botoes = nullptr;
    // Shows a refusal (a message box unless set).
    std::function<void(const QString&)> avisa;

private:
    void confirma();
    bool retangulo_;
};
