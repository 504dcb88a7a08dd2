// The reanalysis wind import window: pick an ERA-Interim or ERA5 netCDF file,
// a box of grid rows and columns, a time range and variables, and write them
// as tab-separated text in one file or one file per grid point.
#pragma once

#include "FormZv.h"
#include "LeitorReanalise.h"

class TBitBtnZv;
class TCheckBoxZv;
class TComboBoxcxZv;
class TEditNumKqz;
class TEditZv;
class TLabelZv;
class TMemoZv;
class TcxCheckComboBox;
class QPushButton;

class TfrmImportaReanaliseVento : public TFormZv {
    Q_OBJECT
public:
    explicit TfrmImportaReanaliseVento(QWidget* owner = nullptr);
    ~TfrmImportaReanaliseVento() override;

    // The file button: the shared open dialog with a netCDF file type.
    void btnAbreArquivoSurferClick();
    // Reads the chosen file's structure into the lists and shows its name;
    // a file refused is named in a box, leaves the field and the lists
    // empty, and gives false.
    bool abreArquivo(const QString& path);
    void chkGeraArquivoParaCadaEstacaoClick();
    void BitBtnZv1Click();
    void btnGeraArquivoClick();

    const corvane::netcdf::LeitorReanalise& leitor() const { return leitor_; }

    TEditZv* txtArquivoReanalise;
    TBitBtnZv* btnAbreArquivoSurfer;
    TCheckBoxZv* chkGeraArquivoParaCadaEstacao;
    TEditZv* txtArquivoGerado;
    TLabelZv* lblNomeArquivoReanalise;
    TEditZv* txtNomeDiretorio;
    TLabelZv* lblNomeDiretorio;
    TBitBtnZv* BitBtnZv1;
    TComboBoxcxZv* cmbLongitudeLeste;
    TComboBoxcxZv* cmbLongitudeOeste;
    TComboBoxcxZv* cmbLatitudeNorte;
    TComboBoxcxZv* cmbLatitudeSul;
    TComboBoxcxZv* cmbTempoInicial;
    TComboBoxcxZv* cmbTempoFinal;
    TcxCheckComboBox* cmbAtributos;
    TEditNumKqz* txtFuso;
    QPushButton* btnGeraArquivo;
    TMemoZv* MemoZv1;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void buildControls();
    void preencheListas();
    void gera();
    void libera();

    corvane::netcdf::LeitorReanalise leitor_;
};
