// The group "Radiação Solar, Temperatura e Umidade" of the 1D transport
// window's temperature kinetics: either the constants the model turns into
// daily cycles, or a measured series of radiation, air temperature and
// humidity at a fixed interval (steps inserted, removed with the later ones
// numbered down, imported from a text file).
#pragma once

#include "PaginaEntradas.h"

#include <functional>

class QCheckBox;
class QGroupBox;
class QStackedWidget;
class TDBRadioGroupZv;

class TPaginaMeteoTransp1D : public TPaginaEntradas {
public:
    explicit TPaginaMeteoTransp1D(TJanelaModelo& janela);

    void registroAtual() override;
    void campoAlterado(const QString& campo) override;

    void btnInsereRadTempUmdClick();
    void btnRemoveRadTempUmdClick();
    void btnImportaRadTempUmdClick();
    // The measured series or the constants, the radiation kind's fields,
    // and the group editable only while the temperature is computed.
    void mostraTipo();
    std::function<QString()> escolheArquivo;

    TADOQueryZv& sqlRadTempUmd;
    QGroupBox* grpRadiacao = nullptr;
    QCheckBox* chkLeituraDados = nullptr;
    QStackedWidget* bokDados = nullptr;
    TDBRadioGroupZv* rgrTipoRadiacaoSolar = nullptr;
    TGridZv* grdRadTempUmd = nullptr;
    TBitBtnZv* btnInsereRadTempUmd = nullptr;
    TBitBtnZv* btnRemoveRadTempUmd = nullptr;
    TBitBtnZv* btnImportaRadTempUmd = nullptr;

private:
    QWidget* prescrita_ = nullptr; // maximum, day fraction, hour
    QWidget* datada_ = nullptr;    // cloud cover, date and time
};
