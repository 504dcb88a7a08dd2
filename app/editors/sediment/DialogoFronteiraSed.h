// "Altera Fronteira de Terra": the node type and the solid discharge given
// to the boundary rows the table shows.
#pragma once

#include <QDialog>

#include <optional>

class QButtonGroup;
class QAbstractButton;
class TEditNum;

class TdlgAlteraFronteiraTerra : public QDialog {
public:
    explicit TdlgAlteraFronteiraTerra(QWidget* pai);
    // The node type chosen (none for "Não Altera") and the discharge typed
    // (none when empty).
    std::optional<int> tipo() const;
    std::optional<double> vazao() const;
    void mostra(std::optional<int> tipo, std::optional<double> vazao);

    TEditNum* txtVazaoSolida = nullptr;
    QButtonGroup* rgrTipoNo = nullptr;
    QAbstractButton* btnAceitaAlterarTerra = nullptr;
};
