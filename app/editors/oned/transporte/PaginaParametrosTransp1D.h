// Page "&Parâmetros" of the 1D transport window: the simulation times, the
// result intervals, the result sub-folder and the mesh of the model; the
// hydrodynamic model with its velocity cycle; the dispersion, the filter,
// the salinity and temperature calculations, the Péclet limit and the decay.
#pragma once

#include "ConstrutorForm.h"
#include "GrupoFiltro1D.h"
#include "PaginaEntradas.h"
#include "SchemaColumns.h"

#include <functional>
#include <optional>

class QFormLayout;
class TDBEditZv;
class TBitBtnZv;
class TDBCheckBoxZv;
class TDBLookupComboBoxZv;
class TADOQueryZv;
class TDBRadioGroupZv;
class QLabel;
class QLineEdit;
class TGridZv;
class TdlgEdicaoSecoes1D;

class TPaginaParametrosTransp1D : public TPaginaEntradas {
public:
    explicit TPaginaParametrosTransp1D(TJanelaModelo& j);

    void registroAtual() override;
    void campoAlterado(const QString& campo) override;
    void bloqueio(bool editavel) override;

    TDBEditZv* txtTempoInicial = nullptr;
    TDBEditZv* txtTempoFinal = nullptr;
    TDBEditZv* txtPassoTempo = nullptr;
    TDBEditZv* txtIntEspacial = nullptr;
    TDBEditZv* txtIntTemporal = nullptr;
    TDBEditZv* txtsubDiretorio = nullptr;
    TBitBtnZv* btnEditaMalha = nullptr;
    // The 1D hydrodynamic model among those of the record's mesh, and the
    // repetition of a cycle of its results.
    TDBLookupComboBoxZv* cmbMDHID = nullptr;
    // The chosen run's start, end, result interval ("Int. de Tempo (s)")
    // and initial date, read-only.
    TCamposRodadaHidro rodadaHidro{};
    QLineEdit* txtNomeMalha = nullptr; // the record's mesh, by its title
    TDBCheckBoxZv* chkCiclo = nullptr;
    TDBEditZv* txtTempoInicialCiclo = nullptr;
    TDBEditZv* txtTempoFinalCiclo = nullptr;
    // "Tipos de Coeficientes", "Tipo da Equação" and "Escala de Dispersão".
    TDBRadioGroupZv* rgrTipoDifusao = nullptr;
    TDBRadioGroupZv* rgrTipoEquacaoDifusao = nullptr;
    TDBEditZv* txtEscalaDispersao = nullptr;
    QLabel* lblEscalaDispersao = nullptr;
    TGrupoFiltro1D filtro{col::MODTRANSP1D::MT1MODOFILTRO, col::MODTRANSP1D::MT1TERMOFILTRO};
    TDBRadioGroupZv* rgrTipoCalculoSalinidade = nullptr;
    TDBRadioGroupZv* rgrTipoCalculoTemperatura = nullptr;
    TDBEditZv* txtNumPeclet = nullptr;
    TDBEditZv* txtT90 = nullptr;          // kind 0 only
    QFormLayout* formCalculos_ = nullptr; // the row of txtT90, shown with it
    // The constant dispersion value of every section ("Valores Constantes")
    // and its bulk change by a factor and a value on the rows the grid's
    // filter leaves.
    TGridZv* grdDifusividade = nullptr;
    TBitBtnZv* BitBtnZv6 = nullptr;
    void BitBtnZv6Click();
    void aplicaEdicaoDifusividade(double fator, std::optional<double> valor);
    std::function<bool(TdlgEdicaoSecoes1D&)> editaDialogo;
    // A calculation choice changed: the window rebuilds its selectors.
    std::function<void()> calculoMudou;
    // The model runs coupled to a 2DH transport model (its cycle is not its own).
    std::function<bool()> acoplado;
    TADOQueryZv& sqlKelvra;
    TADOQueryZv& sqlDifusividade;
    // "Altera a malha": the window's mesh dialog.
    std::function<void()> editaMalha;

private:
    // The rules of the record's columns: the scale and the equation only
    // with the hydrodynamic dispersion, the cycle times only with "Ciclo"
    // and no coupling, the filter's spin edits with their mode, the decay
    // only for kind 0 and the calculation choices by kind.
    void aplicaRegras(const QString& campo);
    // The chosen 1D hydrodynamic run's times and date.
    void mostraHidro();
    // The title of the record's mesh in the mesh group (none without a mesh).
    void mostraMalha();
    int tipo() const;
    bool NotNow = false;
    bool editavel_ = true;
};
