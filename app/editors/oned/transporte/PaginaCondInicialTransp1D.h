// The "Condições Iniciais" page of the 1D transport window: the initial
// value of the chosen constituent in every section of the mesh, the
// constituent selector of the model's kind (the grid re-bound on the
// entry's substance) and the bulk change of the rows the grid's filter
// leaves.
#pragma once

#include "PaginaEntradas.h"
#include "TiposTransporte1D.h"

#include <functional>
#include <optional>
#include <vector>

class TGridZv;
class TRadioGroupZv;

class TPaginaCondInicialTransp1D : public TPaginaEntradas {
public:
    explicit TPaginaCondInicialTransp1D(TJanelaModelo& janela);

    void registroAtual() override { MontaListaConstituintes(); }
    void campoAlterado(const QString& campo) override;

    // The selector's entries by the model's kind and calculation choices;
    // the constituent shown before stays chosen when it is still offered.
    void MontaListaConstituintes();
    // The grid's value column on the chosen entry's column and caption.
    void rgrTipoConstituinteCondInicClick();
    // The substance shown (the generic one for kind 0) and its column.
    TTipoSubstancia constituinte() const;
    QString colunaValor() const;

    // "Edita...": the dialog (tests replace it) and the change.
    void btnEditaCondicaoInicialClick();
    // column := column × fator + valor on the rows the grid's filter leaves.
    void aplicaEdicao(double fator, std::optional<double> valor);
    std::function<bool(class TdlgEdicaoSecoes1D&)> editaDialogo;
    // "Arquivo...": the shown constituent of the sections a text file names
    // (tests replace `escolheArquivo`).
    void btnImportaCondicaoInicialClick();
    std::function<QString()> escolheArquivo;
    TBitBtnZv* btnImportaCondicaoInicial = nullptr;
    // "Resultado...": the copy from a stored result time, the window's.
    std::function<void()> importaResultado;
    TBitBtnZv* btnImportaCondInicialResultado = nullptr;

    TADOQueryZv& sqlCondInicial;
    TGridZv* grdCondInicial = nullptr;
    TRadioGroupZv* rgrTipoConstituinteCondInic = nullptr;
    TBitBtnZv* btnEditaCondicaoInicial = nullptr;

private:
    int tipo() const;
    std::vector<TEntradaSeletor1D> entradas_;
    bool montando_ = false;
};
