// "Saida para o Grapher" of the sediment window: the data file, the list of
// stations or nodes, the graph kind with its variables or section angle, the
// formulas or classes, and the value axis format; the checks of "Aceita".
#pragma once

#include "GraficoSerieSed.h"

#include <QDialog>

#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class TEditNum;

class TdlgGrapherPerfilSed : public QDialog {
public:
    explicit TdlgGrapherPerfilSed(QWidget* pai);

    QLineEdit* txtArquivoPerfil = nullptr;
    QPushButton *btnAbreArquivoPerfil = nullptr, *btnChamaGrapher = nullptr;
    QStackedWidget* bokLista = nullptr;
    QWidget *tabEstacoes = nullptr, *tabNos = nullptr;
    QListWidget *grdEstSel = nullptr, *grdEstNaoSel = nullptr, *grdNoSel = nullptr;
    QPushButton *btnSelecionaEstacao = nullptr, *btnDesselecionaEstacao = nullptr, *btnInsereNoLista = nullptr,
                *btnRemoveNoLista = nullptr;
    QComboBox* cmbNoSecao = nullptr;
    QRadioButton *rgrSerieTemporal = nullptr, *rgrVazaoSecao = nullptr;
    QStackedWidget* bokEixos = nullptr;
    QCheckBox *chkHCorrigido = nullptr, *chkVazaoSolidaEmX = nullptr, *chkVazaoSolidaEmY = nullptr,
              *chkModulovazaoSolida = nullptr, *chkDeltaZ = nullptr, *chkDefineAngulo = nullptr;
    std::vector<QRadioButton*> rgrTipoTempo, rgrEixoTempoVazao, rgrFormatoLabel;
    TEditNum *txtAnguloFluxo = nullptr, *txtDigitosDecimais = nullptr;
    QStackedWidget* bokParamSelecao = nullptr;
    // The formula boxes in the dialog's order (OrdemFormulasGraficoSed).
    std::vector<QCheckBox*> chkFormulas;
    QListWidget* cmbCheckClasseSedimento = nullptr;

    // The settings of a window's showing: the time-series kind and its page,
    // every formula box ticked.
    void padroes();
    // Prepares an opening: the list page, the file name, the stations
    // (selected first), the formulas the model computes, the classes.
    void prepara(bool nos, const QString& arquivo, const QStringList& selecionadas, const QStringList& outras,
                 const std::vector<int>& formulasModelo, const QStringList& classes, bool unico);
    // Puts node `no` in the list when it is not there yet.
    void acrescentaNo(const QString& no);
    bool insereNo();
    // The checks of "Aceita": false leaves the dialog open (the message shown).
    // A single-sediment graph needs a formula box ticked, or it has no curve.
    bool aceita();
    TOpcoesGraficoSed opcoes() const;
    QStringList pontos() const;
    bool definiuAngulo() const;
    double angulo() const; // degrees

    std::function<void(const QString&)> mostraErro;
    std::function<bool(const QString&)> pergunta;
    std::function<QString()> escolheArquivo;

private:
    QWidget* montaListas();
    QWidget* montaEixos();
    QWidget* montaSelecao();
    static void move(QListWidget* de, QListWidget* para);
};
