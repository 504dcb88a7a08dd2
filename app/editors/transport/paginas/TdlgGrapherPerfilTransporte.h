// "Saida para o Grapher" of the transport editor (`dlgGrapherPerfil`): the
// series file, the time axis, the stations or nodes to draw, the variables
// of the kind and the vertical axis' number format, checked on accept.
#pragma once

#include <QDialog>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class TBitBtnZv;

class TdlgGrapherPerfilTransporte : public QDialog {
    Q_OBJECT
public:
    explicit TdlgGrapherPerfilTransporte(QWidget* pai);

    // dlgGrapherPerfilExecute: the variables of kind `tipo` (the substance
    // items `itens` for water-quality kinds), and for the station page the
    // stations (name, selected) in the two lists.
    void prepara(int tipo, const QStringList& itens, bool nodal,
                 const std::vector<std::pair<QString, bool>>& estacoes = {});

    // The accept button's checks in order; false keeps the dialog open (a No
    // to the overwrite question), a failed check raises its message.
    bool btnChamaGrapherClick();
    void btnInsereNoListaClick();
    void btnRemoveNoListaClick();
    void btnSelecionaEstacaoClick();
    void btnDesselecionaEstacaoClick();
    void rgrFormatoLabelClick();

    // What the user chose.
    int indiceTempo() const;
    int formatoNumero() const;
    QStringList estacoesSelecionadas() const;
    std::vector<int> nosSelecionados() const;
    std::vector<bool> itensMarcados() const;
    bool nodal() const { return nodal_; }

    // Questions and the save dialog (tests replace them).
    std::function<bool(const QString&)> pergunta;
    std::function<QString()> escolheArquivo;

    QLineEdit* txtArquivoPerfil = nullptr;
    TBitBtnZv *btnAbreArquivoPerfil = nullptr, *btnChamaGrapher = nullptr, *btnCancelaGrapher = nullptr;
    std::vector<QRadioButton*> rgrTipoTempo;
    QStackedWidget* bokLista = nullptr;
    QWidget *tabEstacoes = nullptr, *tabNos = nullptr;
    QListWidget *grdEstSel = nullptr, *grdEstNaoSel = nullptr, *grdNoSel = nullptr;
    TBitBtnZv *btnSelecionaEstacao = nullptr, *btnDesselecionaEstacao = nullptr;
    QComboBox* cmbNoSecao = nullptr;
    TBitBtnZv *btnInsereNoLista = nullptr, *btnRemoveNoLista = nullptr;
    QStackedWidget* bokTipoGrafico = nullptr;
    QWidget *tabGraficoEuleriano = nullptr, *tabGraficoMQA = nullptr;
    QCheckBox *chkConcentracao = nullptr, *chkDeltaH = nullptr, *chkDeltaZ = nullptr, *chkIdadeAgua = nullptr;
    QListWidget* cmbTipoConcEst = nullptr;
    std::vector<QRadioButton*> rgrFormatoLabel;
    QSpinBox* txtDigitosDecimais = nullptr;
    QLabel *lblDigitosDecimais = nullptr, *lblDigitosSignif = nullptr;

private:
    int tipo_ = 0;
    bool nodal_ = false;
};
