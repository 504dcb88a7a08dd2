// The T90 decay of the 2DH transport: constant, or a series in time with its
// insert, remove (the later steps renumbered) and import; and the layer
// thickness, editable only while the model computes with it.
#pragma once

#include "PaginaTransporte.h"

#include <functional>

class QStackedWidget;
class QWidget;
class TDBRadioGroupZv;

class TPaginaT90Transporte : public TPaginaTransporte {
public:
    explicit TPaginaT90Transporte(TJanelaModelo& janela);
    void registroAtual() override { rgrTipoT90Change(); }
    void campoAlterado(const QString& campo) override;

    // "Variável" shows the series, anything else the constant.
    void rgrTipoT90Change();
    void btnInseret90VariavelClick();
    void btnRemoveT90VariavelClick();
    void btnImportaT90VariavelClick();
    // The file of the import (a dialog unless set).
    std::function<QString()> escolheArquivo;

    TDBRadioGroupZv* rgrTipoT90 = nullptr;
    QStackedWidget* bokT90 = nullptr;
    QWidget* tabT90Constante = nullptr;
    QWidget* tabT90Variavel = nullptr;
    TGridZv* grdT90Variavel = nullptr;
};

class TPaginaEspessuraTransporte : public TPaginaTransporte {
public:
    explicit TPaginaEspessuraTransporte(TJanelaModelo& janela);
    void registroAtual() override { chkUsaEspessuraClick(); }
    void campoAlterado(const QString& campo) override;
    // The group of "Espessura da Camada" editable only while "Calcula usando " is ticked.
    void chkUsaEspessuraClick();

    QWidget* grpEspessura = nullptr;
};
