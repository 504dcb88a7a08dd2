// "Altera Fronteira de Terra" and "Altera Fronteira Aberta": the bulk edit of
// the boundary nodes a grid shows, refusing an edit that gives nothing, a
// box that holds no number and a negative flux for node type 2.
#pragma once

#include "FronteirasTransporte.h"

#include <QDialog>

#include <optional>

class QLabel;
class QLineEdit;
class QRadioButton;

class TdlgAlteraFronteira : public QDialog {
    Q_OBJECT
public:
    // The land dialog (value, transition, node type) or the open one
    // (limit value, transition period).
    TdlgAlteraFronteira(bool aberta, QWidget* parent = nullptr);
    // Empty boxes and "Não Altera".
    void limpa();
    // The boxes of one row: its value, transition and (land) type.
    void preenche(double valor, double transicao, int tipoNo = -1);
    // OK: refuses with the dialog's message when nothing is given.
    void accept() override;
    TAlteracaoTerra terra() const;
    TAlteracaoAberta aberta() const;

    QLineEdit* txtValor = nullptr;
    QLineEdit* txtTransicao = nullptr;
    // "Não Altera" and the four node types (land only).
    std::vector<QRadioButton*> rgrTipoNo;
    // The refusal shown (a message box unless set).
    std::function<void(const QString&)> recusa;

private:
    // A box whose text is no number, or a negative flux for node type 2:
    // the refusal.
    std::optional<QString> confereNumeros() const;
    bool aberta_;
};
