// "Seleciona Malha": the mesh of a new transport model, among the meshes of
// the active study by name, with accept and cancel.
#pragma once

#include <QDialog>

class QComboBox;
class QDialogButtonBox;

class TdlgMalhaTransporte : public QDialog {
    Q_OBJECT
public:
    explicit TdlgMalhaTransporte(QWidget* parent = nullptr);
    // Fills the list with the meshes of study `estid`; false when it has none.
    bool carrega(int estid);
    // The chosen mesh (0 when none).
    int malha() const;

    QComboBox* cmbMalha = nullptr;
    QDialogButtonBox* botoes = nullptr;
};

// The dialog shown modally over `pai`: the mesh chosen, 0 when cancelled or
// when the study has no mesh.
int EscolheMalhaTransporte(QWidget* pai, int estid);
