// The ocean-model extraction window: pick one of the catalogue's datasets,
// read its description, choose variables, a box, a depth range, a period and
// a time zone, and run the extraction into a text file.
#pragma once

#include "ExtracaoHycom.h"
#include "LeitorHycom.h"
#include "formCorvane.h"

#include <functional>

class QGroupBox;
class QProgressBar;
class TBitBtnZv;
class TButtonZv;
class TComboBoxcxZv;
class TDateEditZv;
class TEditNumKqz;
class TEditZv;
class TLabelZv;
class TMemoZv;
class TRadioGroupZv;
class TcxCheckComboBox;

class TfrmExtraiElevHycom : public TformCorvane {
    Q_OBJECT
public:
    explicit TfrmExtraiElevHycom(QWidget* owner = nullptr);
    ~TfrmExtraiElevHycom() override;

    // The dataset list's click: reads the chosen entry's description.
    void btnLeInformacoesClick();
    void cmbLatitudeNorteExit();
    void cmbLatitudeSulExit();
    void cmbLongitudeLesteExit();
    void cmbLongitudeOesteExit();
    void btnSalvaArquivoClick();
    void btnExtraiClick();
    void btnCancelaClick() { executando_ = false; }

    // Pending window messages while the run holds the window thread.
    std::function<void()> processaMensagens;

    const corvane::netcdf::LeitorHycom& leitor() const { return leitor_; }
    bool executando() const { return executando_; }

    TRadioGroupZv* rgrDataFile;
    TcxCheckComboBox* cmbAtributos;
    TEditNumKqz* txtFuso;
    TDateEditZv* txtDataInicial;
    TDateEditZv* txtDataFinal;
    TComboBoxcxZv* cmbLongitudeLeste;
    TComboBoxcxZv* cmbLongitudeOeste;
    TLabelZv* lblDistanciaLongitude;
    TComboBoxcxZv* cmbLatitudeNorte;
    TComboBoxcxZv* cmbLatitudeSul;
    TLabelZv* lblDistanciaLatitude;
    TComboBoxcxZv* cmbProfInicial;
    TComboBoxcxZv* cmbProfFinal;
    TEditZv* txtArquivoGerado;
    TBitBtnZv* btnSalvaArquivo;
    TButtonZv* btnExtrai;
    TButtonZv* btnCancela;
    QProgressBar* gauAguarde;
    TMemoZv* MemoZv1;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void buildControls();
    void descreve();
    void preencheListas();
    void extrai();
    void modoExecucao(bool on);
    double extensaoLatitude() const;
    double extensaoLongitude() const;

    corvane::netcdf::LeitorHycom leitor_;
    bool executando_ = false;
    QGroupBox* grpTempo_ = nullptr;
    QGroupBox* grpLongitude_ = nullptr;
    QGroupBox* grpLatitude_ = nullptr;
    QGroupBox* grpProfundidade_ = nullptr;
};
