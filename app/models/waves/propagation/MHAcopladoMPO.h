// What a wave propagation run and the coupled wave script read of the 2DH
// hydrodynamic model that drives them. The hydrodynamic model implements it
// (its mesh, its node depths and levels, its smoothing switches and its
// checks); the tests give a small fake.
#pragma once

#include "Georeferencia.h"
#include "ModelMessages.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <vector>

// The hydrodynamic mesh as the smoothing and the blending see it; every
// pointer is valid while the hydrodynamic model lives.
struct TMalhaAcopladaMPO {
    int32_t NE = 0, NN = 0;
    const int32_t* Elementos = nullptr; // element table of the smoothing library
    const int32_t* NODREP = nullptr;    // elements per node (+100 per boundary junction)
    const double* X = nullptr;          // node coordinates, NN each
    const double* Y = nullptr;
    const double* rugosidade = nullptr; // node roughness, m
    double gravidade = 9.81;
    TGeoreferencia geo; // how the mesh's stored coordinates became X, Y
};

// The smoothing of the propagated fields on the mesh.
struct TFiltroMPO {
    bool comFiltro = false; // fComFiltroMPO
    int32_t numVezes = 0;   // fNumVezesFiltroMPO
    double peso = 0;        // fPesoPonderecaoFiltroMPO
};

class MHAcopladoMPO {
public:
    virtual ~MHAcopladoMPO() = default;

    virtual int32_t IdMH() const = 0;
    virtual QObject* JanelaMH() const = 0;
    virtual TMalhaAcopladaMPO MalhaMH() const = 0;
    virtual TFiltroMPO FiltroMPO() const = 0;
    // The water level of node i (0-based), the first of its three values.
    virtual double NivelNo(int32_t i) const = 0;
    // fvalorLimiteBatimetria: a node depth that moves more re-grids a model.
    virtual double ValorLimiteBatimetria() const = 0;
    virtual double TempoInicialSimulacaoMH() const = 0;
    virtual double TempoFinalSimulacaoMH() const = 0;

    // The hydrodynamic model's check (its messages and codes).
    virtual bool TestaCondicaoMH(bool condicao, int codCtrl, int codErro, const QString& msg, int msgErr,
                                 TMsgDlgBtn DefaultBtn) = 0;
    virtual int CodErroMH() const = 0;
    // Takes a propagation model's code; a non-zero code appends `texto` to
    // the hydrodynamic model's error text.
    virtual void DefineErroMH(int codigo, const QString& texto) = 0;
};
