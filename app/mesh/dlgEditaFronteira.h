// The controls of the mesh view's three boundary dialogs: the hydrodynamic
// boundary data ("&Terra" and "Á&gua"), the transport model's values per
// value kind, and the sediment model's node type and solid discharges. The
// window fills and accepts them (TfrmVisualizaMalhaDialogos.cpp).
#pragma once

#include <QObject>
#include <vector>

class QComboBox;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QWidget;
class TDialogZv;
class TEditNumKqz;

namespace meshview {

class TDialogosFronteira : public QObject {
    Q_OBJECT
public:
    // The value-kind and sediment-class lists of the window move into their dialogs.
    TDialogosFronteira(QWidget* janela, QComboBox* cmbTipoValor, QComboBox* cmbSedimento);

    // The pages of one value kind on both notebooks.
    static constexpr int kPaginas = 11;

    TDialogZv* dlgEditaFronteira;
    QTabWidget* bokFronteira;
    QWidget *tabNoTerra, *tabNoAgua;
    TEditNumKqz *txtTipoNoTerra, *txtAngulo, *txtTalude, *txtVazao, *txtCotaAlagamento;
    TEditNumKqz *txtTipoNoAgua, *txtAnguloAgua, *txtDifFase, *txtNivelMedio;
    QPushButton *btnAceitaEdicaoFronteira, *btnCancelaEdicaoFronteira;

    TDialogZv* dlgEditaFrontEuleriano;
    QTabWidget* bokFrontModTransp;
    QWidget *tabTerraFront, *tabAguaFront;
    QStackedWidget *bokFrontEulerianoTerra, *bokFrontEulerianoAgua;
    // Page k's fields: "Tipo do Nó" and "Valor" on land, "Fluxo ou Valor" on water.
    std::vector<TEditNumKqz*> tipoNoTerraPagina, valorTerraPagina, valorAguaPagina;
    TEditNumKqz *txtTipoNoTerraEuleriano, *txtValor, *txtValorAgua;
    TEditNumKqz *txtTempoTransicaoFT, *txtPeriodo;
    QPushButton *btnAceitaEdicaoFrontEuleriano, *btnCancelaEdicaoFrontEuleriano;

    TDialogZv* dlgEditaFrontMS;
    TEditNumKqz *txtTipoNoFrontMS, *txtVazaoSolida;
    QPushButton *btnAceitaEdicaoFrontMS, *btnCancelaEdicaoFrontMS;

private:
    void montaHidro(QWidget* janela);
    void montaEuleriano(QWidget* janela, QComboBox* cmbTipoValor);
    void montaSedimento(QWidget* janela, QComboBox* cmbSedimento);
};

} // namespace meshview
