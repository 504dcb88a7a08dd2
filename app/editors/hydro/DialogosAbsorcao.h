// The two dialogs of the absorption page: the rectangle of the automatic
// node choice ("Grupo da Absorção") and the pivot of the coefficient
// calculation ("Calcula Coeficientes").
#pragma once

#include "GruposAbsorcao.h"

#include <QDialog>
#include <QString>

#include <vector>

class QComboBox;
class QLineEdit;
class QRadioButton;
class TEditNum;

class TdlgInsereAutoNos : public QDialog {
    Q_OBJECT
public:
    explicit TdlgInsereAutoNos(QWidget* parent = nullptr);
    // The rectangle typed (centre in the mesh's computation coordinates).
    TRetanguloAbsorcao retangulo() const;
    // btnCalculaAutoNosClick: refuses a length or width not above 0.
    void btnCalculaAutoNosClick();

    QLineEdit* txtTituloGrupo;
    TEditNum *txtCentroX, *txtCentroY, *txtAnguloCentro, *txtComprimento, *txtLargura, *txtPesoMaximo, *txtAlfa;
    QRadioButton *rgrTipo1, *rgrTipo2;
};

class TdlgRecalculaCoefAbsorcao : public QDialog {
    Q_OBJECT
public:
    explicit TdlgRecalculaCoefAbsorcao(const std::vector<int>& nos, QWidget* parent = nullptr);
    int pivo() const;
    double pesoMaximo() const;
    double alfa() const;
    int tipo() const;
    // btnRecalculaCoefAbsorcaoClick: refuses an empty "Nó Principal".
    void btnRecalculaCoefAbsorcaoClick();

    QComboBox* cmbNoPivot;
    TEditNum *rxtPesoMaximoAbs, *txtAlfaAbs;
    QRadioButton *rgrTipoAbs1, *rgrTipoAbs2;
};
