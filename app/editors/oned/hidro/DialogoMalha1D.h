// "Seleciona Malha": the list of the study's 1D meshes by title, an accept
// button that asks the window whether the chosen mesh may be taken, and a
// cancel button.
#pragma once

#include <QDialog>

#include <functional>

class QComboBox;
class TBitBtnZv;
namespace corvane {
class SqlDataset;
}

class TdlgSelecionaMalha1D : public QDialog {
    Q_OBJECT
public:
    // `malhas` holds M1DID and M1DTITULO; the list starts at `atual`.
    TdlgSelecionaMalha1D(corvane::SqlDataset& malhas, int atual, QWidget* pai = nullptr);

    // The mesh chosen in the list (0 when the list is empty).
    int escolhida() const;
    void escolhe(int m1did);
    // "Aceita": the dialog closes with OK when this answers true.
    std::function<bool(int m1did)> aceita;

    QComboBox* cmbMalha = nullptr;
    TBitBtnZv* btnAceitaMalha = nullptr;
    TBitBtnZv* btnCancelaMalha = nullptr;

    void btnAceitaMalhaClick();
};
