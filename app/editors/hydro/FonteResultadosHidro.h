// The results of the hydrodynamic model a window shows, as its result pages
// read them: a small interface that the window makes over its model record
// and hands to the pages that declare it; tests hand their own.
#pragma once

#include "SeriesContexto.h"
#include "VelocidadeVertical3D.h"

#include <memory>

class TJanelaModelo;

class TFonteResultadosHidro {
public:
    virtual ~TFonteResultadosHidro() = default;
    // The series context of the current model: results folder, mesh arrays,
    // model values and the window's services of the series writers.
    virtual ContextoSeries contextoSeries() = 0;
    // The 3D page's level or depth with the model's stored levels and planes.
    virtual EscolhaVertical3D vertical() = 0;
    // The reference-level shift of the model's mesh (MALDIFERENCARN).
    virtual double diferencaRN() = 0;
};

// The source over the window's current model record and the 3D results
// tab's level or depth choice (none: by level, no text); the mesh arrays are
// loaded once per mesh and kept with the source.
std::shared_ptr<TFonteResultadosHidro> CriaFonteResultadosHidro(TJanelaModelo& janela,
                                                                const class TPaginaResultados3D* resultados3D);
