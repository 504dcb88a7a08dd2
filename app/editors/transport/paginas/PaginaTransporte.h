// The base of the transport editor's pages: a page of the framework that the
// window also tells the model kind at each showing (every show rebuilds what
// depends on the kind), and the form builder the pages share.
#pragma once

#include "PaginaModelo.h"

#include <initializer_list>

class QFormLayout;
class TDataSource;
class TGridZv;
class TdmMQA;

class TPaginaTransporte : public TPaginaModelo {
public:
    explicit TPaginaTransporte(TJanelaModelo& janela);
    // The window shows for model kind `tipo`.
    virtual void aplicaTipo(int tipo) { (void)tipo; }

protected:
    TdmMQA& dados() const;
};

// A data-aware edit (or a check box for a name starting "chk") named `nome`
// on `coluna`, with its label.
struct TCampoTransporte {
    const char* nome;
    const char* coluna;
    const char* rotulo;
};

// The fields `campos` in a form added to the layout of `folha` (a vertical
// one made when it has none), bound to `fonte`.
QFormLayout* MontaCampos(QWidget* folha, TDataSource* fonte, std::initializer_list<TCampoTransporte> campos);
// A grid named `nome` on `fonte`, added to the layout of `folha`.
TGridZv* MontaGrade(QWidget* folha, TDataSource* fonte, const char* nome);
