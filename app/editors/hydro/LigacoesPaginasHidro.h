// What the window's page bindings share with the binding files of other
// result groups: the series context of the current model (its mesh arrays
// kept with the function, loaded once per mesh), the 3D page's level or
// depth with the model's stored levels and planes, and the reference-level
// shift of the model's mesh.
#pragma once

#include "SeriesContexto.h"
#include "VelocidadeVertical3D.h"

#include <functional>

class TfrmModeloHidrodinamico;

std::function<ContextoSeries()> FonteContextoSeries(TfrmModeloHidrodinamico& janela);
EscolhaVertical3D EscolhaVerticalJanela(TfrmModeloHidrodinamico& janela);
double DiferencaRNJanela(TfrmModeloHidrodinamico& janela);

// Binds the 3D results tab's tables, station views and maps and the 2DH
// station group to the window (LigacoesResultados3D.cpp).
void LigaResultados3D(TfrmModeloHidrodinamico& janela);
