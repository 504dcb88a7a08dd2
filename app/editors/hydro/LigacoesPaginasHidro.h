// What the window's page bindings share with the binding files of other
// result groups.
#pragma once

#include <memory>

class TFonteResultadosHidro;
class TfrmModeloHidrodinamico;

// Binds the 3D results tab's tables, station views and maps and the 2DH
// station group to the window and its result source
// (LigacoesResultados3D.cpp).
void LigaResultados3D(TfrmModeloHidrodinamico& janela, const std::shared_ptr<TFonteResultadosHidro>& resultados);
