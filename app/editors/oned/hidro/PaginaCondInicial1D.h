// The "Condições Iniciais" page of the 1D hydrodynamic window: the level and
// the velocity or discharge of every section of the mesh at the initial
// instant, the choice between velocity and discharge, the bulk edit of the
// rows the grid's filter leaves, and the imports from a text file and from a
// stored result (the latter run by the window, which owns the results).
#pragma once

#include "EntradasPradun.h"
#include "PaginaEntradas.h"

#include <functional>

class TDBRadioGroupZv;
class TGridZv;

class TPaginaCondInicial1D : public TPaginaEntradas {
public:
    explicit TPaginaCondInicial1D(TJanelaModelo& janela);

    void campoAlterado(const QString& campo) override;
    void registroAtual() override { campoAlterado(QString()); }

    // The bulk edit on the rows the list's filter leaves (all without one);
    // the current row stays current.
    void aplicaEdicao(const TEdicaoCondInicial1D& e);
    // "Edita a condição inicial": the dialog (tests replace it) and the edit.
    void btnEditaCondicaoInicialClick();
    std::function<bool(TEdicaoCondInicial1D&, const QString& rotuloValor, bool vazao)> editaDialogo;
    // "Arquivo...": the initial condition from a text file.
    void btnImportaCondicaoInicialClick();
    std::function<QString()> escolheArquivo;
    // "Resultado...": the window's import from a stored result.
    std::function<void()> importaResultado;

    TADOQueryZv& sqlCondInicial;
    TGridZv* grdCondInicial = nullptr;
    TDBRadioGroupZv* rgrTipoValorCI = nullptr;
    TBitBtnZv* btnEditaCondicaoInicial = nullptr;
    TBitBtnZv* btnImportaCondicaoInicial = nullptr;
    TBitBtnZv* btnImportaResultado = nullptr;
};
