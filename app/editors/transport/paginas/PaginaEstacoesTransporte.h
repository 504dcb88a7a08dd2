// The monitoring stations of the model: the station grid with its insert,
// remove and import buttons, and the rules of the station list (a typed
// node brings its coordinates, a typed coordinate makes a station at a
// point, the checks that place it on the mesh, a second station at a node
// refused, the offer to copy the hydrodynamic model's stations).
#pragma once

#include "MalhaModeloTransporte.h"
#include "PaginaTransporte.h"

#include <QVariant>

#include <functional>

class TGridZv;

class TPaginaEstacoesTransporte : public TPaginaTransporte {
public:
    explicit TPaginaEstacoesTransporte(TJanelaModelo& janela);
    void campoAlterado(const QString& campo) override;
    // The first post of a model opened from the hydrodynamic editor offers
    // that model's stations once.
    void depoisDeGravar(bool primeira) override;

    void btnInsereEstacaoClick();
    void btnRemoveEstacaoClick();
    void btnImportaEstacoesClick();
    // The file of the import (a dialog unless set).
    std::function<QString()> escolheArquivo;

    TGridZv* grdEstacao = nullptr;
    QWidget* btnRemoveEstacao = nullptr;

private:
    void antesDeGravarEstacao();
    void mudouEstacao();
    void reabre();
    void ofereceCopia(int mdhid);
    TMalhaTransporte malha_;
    QVariant noVisto_, xVisto_, yVisto_;
};
