// The controls of the mesh view's node dialogs: "Edita Nó" (depth and
// roughness of the selected nodes, with optional smoothing) and the sediment
// model's node dialog (erosion limit and land-node type). The window fills
// and accepts them (TfrmVisualizaMalhaDialogos.cpp).
#pragma once

#include <QObject>

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QWidget;
class TDialogZv;
class TEditNumKqz;

namespace meshview {

class TDialogosEditaNo : public QObject {
    Q_OBJECT
public:
    explicit TDialogosEditaNo(QWidget* janela);

    // Ticking a smoothing empties its value field and locks it.
    void chkSuavizahClick();
    void chkSuavizarugosidadeClick();

    TDialogZv* dlgEditaNo;
    TEditNumKqz *txtCotaDoFundo, *txtRugosidade, *txtFatorZfundo, *txtFatorRugosidade;
    QCheckBox *chkSuaviza, *chkSuavizah, *chkSuavizarugosidade;
    QSpinBox* spnNumVezesFiltro;
    QPushButton *btnAceitaEdicaoNo, *btnCancelaEdicaoNo;

    TDialogZv* dlgEditaNoModSed;
    TEditNumKqz *txtLimiteErosao, *txtTipoNoFrontTerraMS;
    QLabel* lblTipoNoFrontTerraMS;
    QPushButton *btnAceitaEdicaoNoModSed, *btnCancelaEdicaoNoModSed;

private:
    void montaEditaNo(QWidget* janela);
    void montaNoModSed(QWidget* janela);
};

} // namespace meshview
