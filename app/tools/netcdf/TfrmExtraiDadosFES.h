// The tidal-atlas extraction window: pick the atlas folder, a box of grid
// rows and columns and a time zone, and write the harmonic constants of each
// grid point into one file or one file per point.
#pragma once

#include "ExtracaoFES.h"
#include "formCorvane.h"

#include <functional>
#include <optional>

class QPushButton;
class TBitBtnZv;
class TCheckBoxZv;
class TComboBoxcxZv;
class TEditNumKqz;
class TEditZv;
class TLabelZv;

class TfrmExtraiDadosFES : public TformCorvane {
    Q_OBJECT
public:
    // Empties the netCDF handle without releasing the library.
    explicit TfrmExtraiDadosFES(QWidget* owner = nullptr);

    void btnAbreDirFESClick();
    // Reads the atlas folder's grid into the limit lists and shows the
    // folder; a folder refused is named in a box and leaves the field empty.
    void abreDiretorio(const QString& folder);
    void btnDefineArquivoClick();
    void chkGeraArquivoParaCadaEstacaoClick();
    void cmbLatitudeNorteExit();
    void cmbLatitudeSulExit();
    void cmbLongitudeLesteExit();
    void cmbLongitudeOesteExit();
    void btnGeraArquivoClick();

    // The period in seconds of a constituent (upper-case name) from the
    // project's constituent table; tests replace it.
    std::function<std::optional<double>(const QString&)> periodoConstante;

    TEditZv* txtDiretorioFES;
    TBitBtnZv* btnAbreDirFES;
    TComboBoxcxZv* cmbLongitudeLeste;
    TComboBoxcxZv* cmbLongitudeOeste;
    TLabelZv* lblDistanciaLongitude;
    TComboBoxcxZv* cmbLatitudeNorte;
    TComboBoxcxZv* cmbLatitudeSul;
    TLabelZv* lblDistanciaLatitude;
    TEditNumKqz* txtFuso;
    TCheckBoxZv* chkGeraArquivoParaCadaEstacao;
    TEditZv* txtArquivoGerado;
    TLabelZv* lblNomeArquivo;
    TEditZv* txtNomeDiretorio;
    TLabelZv* lblNomeDiretorio;
    TBitBtnZv* btnDefineArquivo;
    QPushButton* btnGeraArquivo;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void buildControls();
    void gera();
    std::vector<double> latitudes() const;
    std::vector<double> longitudes() const;

    corvane::netcdf::LeitorFES leitor_;
};

// The period in seconds of a constituent in the project's NOMECONSTANTEMARE:
// 3600 / (NCMFREQUENCIA / 360), 0 when the speed is 0; none without a row.
std::optional<double> periodoConstanteMare(const QString& nome);
