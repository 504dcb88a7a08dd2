// The measured solar radiation, air temperature and humidity of a
// water-quality model on the kinetics' temperature sheet: the series grid
// (shown while the model reads measured data), its insert, remove and import
// buttons, the listing unit of its times and its graph in the graph program
// through "Saida para o Grapher" (`dlgGraficoRadTemUmidade`).
#pragma once

#include "PaginaTransporte.h"

#include <QDialog>

#include <functional>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class TBitBtnZv;
class TDBRadioGroupZv;
class TGridZv;

class TdlgGraficoRadTemUmidade : public QDialog {
public:
    explicit TdlgGraficoRadTemUmidade(QWidget* pai);
    // The accept button's checks in order; false keeps the dialog open (a No
    // to the overwrite question), a failed check raises its message.
    bool btnFazGraficoDadosMedidosClick();
    int indiceTempo() const;
    int formatoNumero() const;
    QStringList variaveis() const; // the captions of the three check boxes
    std::function<bool(const QString&)> pergunta;
    std::function<QString()> escolheArquivo;

    QLineEdit* txtArqDadosMedidos = nullptr;
    TBitBtnZv *btnAbreDadosMedidos = nullptr, *btnFazGraficoDadosMedidos = nullptr,
              *btnCancelaGrafDadosMedidos = nullptr;
    std::vector<QRadioButton*> rgrTempoGraficoDadosMedRad, rgrFormatoNumGrafDadosMedidos;
    QSpinBox* txtDigSigOuCasasDecDadosMed = nullptr;
    QLabel *lblDigitosDecimais = nullptr, *lblDigitosSignif = nullptr;
    QCheckBox *chkRadiacao = nullptr, *chkTempAr = nullptr, *chkUmidade = nullptr;
};

class TPaginaRadiacaoTransporte : public TPaginaTransporte {
public:
    explicit TPaginaRadiacaoTransporte(TJanelaModelo& janela);
    void registroAtual() override;
    void campoAlterado(const QString& campo) override;

    // The measured page while MT2LETEMPRADUMD is "2".
    void chkLeituraDadosMedidosClick();
    // A step after the last; the current one removed on confirmation (the
    // later ones renumbered); a series file imported.
    void btnInsereRadTempUmdClick();
    void btnRemoveRadTempUmdClick();
    void btnImportaRadTempUmdClick();
    // The prescribed radiation sheet of the chosen kind: the maximum with the
    // day/night fraction and hour, or the cloud cover with the date.
    void rgrTipoRadiacaoSolarChange();
    // The first column in the chosen unit.
    void rgrTempoRadiacaoSolarMedidaClick();
    // The graph of the series.
    void btnGraficoDadosMedidosRadTempUmidadeClick();

    QStackedWidget* bokDadosMedidos = nullptr;
    QWidget *tabComDadosMedidos = nullptr, *tabSemDadosMedidos = nullptr;
    TDBRadioGroupZv* rgrTipoRadiacaoSolar = nullptr;
    QStackedWidget* bokRadiacaoSolar = nullptr;
    QWidget *tabRadiacaoConstante = nullptr, *tabRadiacaoVariavel = nullptr;
    TGridZv* grdRadTempArUmd = nullptr;
    TBitBtnZv *btnInsereRadTempUmd = nullptr, *btnRemoveRadTempUmd = nullptr, *btnImportaRadTempUmd = nullptr,
              *btnGraficoDadosMedidosRadTempUmidade = nullptr;
    std::vector<QRadioButton*> rgrTempoRadiacaoSolarMedida;
    TdlgGraficoRadTemUmidade* dlgGraficoRadTemUmidade = nullptr;

    // ---- replaceable in tests
    std::function<QString()> escolheArquivo;
    std::function<bool(TdlgGraficoRadTemUmidade&)> executaGrafico;

private:
    // The prescribed meteorology: radiation kind and values, air humidity.
    void MontaValoresPrescritos();
};
