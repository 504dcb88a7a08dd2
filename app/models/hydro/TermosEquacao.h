// How a hydrodynamic model row's switches and coefficients become the terms
// the engine step receives: vertical mode, equation terms and filters.
#pragma once

#include <QString>

#include <cstdint>

// Points on the vertical and the 3D kind: 0 depth-averaged, 1 3D with the
// "MA" profile, 2 3D with another profile.
struct ModoVertical {
    int32_t fNumPontosVertical;
    int32_t fTipo3D;
};

// A profile mode other than "NC" with more than 4 points makes the run 3D;
// anything else is depth-averaged with 2 points.
ModoVertical DefineModoVertical(const QString& fModoCalculoPerfil, int32_t numPontosVertical);

// The stored coefficients and switches of the equation terms.
struct ColunasTermos {
    double escalaViscosidade = 0;                                       // MDHESCALAVISCOSITURBULENTA
    double escalaFiltroX = 0;                                           // MDHESCALAFILTROESPACIALX
    double escalaFiltroY = 0;                                           // MDHESCALAFILTROESPACIALY
    double escalaFiltroTemporal = 0;                                    // MDHESCALAFILTROTEMPORAL
    double cteVonKarman = 0;                                            // MDHCONSTANTEVONKARMAN
    QString termoEDV, termoBST, termoSFI, termoTFI, termoCOR, termoADV; // MDHTERMOEQ...
};

struct TermosEquacao {
    double fSedv = 0;
    double fSfwx = 0;
    double fSfwy = 0;
    double fSfwt = 0;
    double fZBST = 0;
    double fZCor = 0;
    double fCteVonKarman = 0;
    int32_t fComAdveccao = 0;
};

// Each switch is on only for "Y" exactly, except advection, which ignores case.
TermosEquacao DefineTermosEquacao(const ColunasTermos& c);

// Terms of a filter: 0 when its mode is "O", -termos for "U", else termos.
int32_t TermosFiltro(const QString& modo, int32_t termos);
