// "Gerar Malha" of the mesh view's generation panel without its window: the
// panel's values checked, the contours meshed by gmsh and the mesh read back
// into the view's arrays.
#pragma once

#include "ContornosMalha.h"
#include "GmshReadBack.h"

namespace meshview {

// The values of the generation panel.
struct TParametrosGeracao {
    int tipoElemento = 1; // "Tipo de Elemento": 0 triangles, 1 quadrilaterals and triangles
    double tamMin = 0;    // "Mínimo"
    double tamMax = 0;    // "Máximo"
    double ladoMedio = 0; // "Lado Médio (m)"
    double fatorEscala = 1.2;
};

// Raises "O valor do lado médio não pode ser 0." or, when "Mínimo" exceeds
// "Máximo", "O tamanho mínimo do elemento não pode ser maior que o máximo.".
void VerificaParametrosGeracao(const TParametrosGeracao& p);

// The view's state the generation changes.
struct TMalhaVista {
    TNos& nos;
    TElementos& elementos;
    bool& otimiza;
};

// The whole operation of the button: the checks (a refusal raises, or, for
// the densifiers, answers false after their own message, with nothing
// changed); `otimiza` set; the densifiers deselected; the script written
// beside "<pastaRascunho>/Malha.msh" and gmsh run (false when it fails, with
// its message shown); the mesh read (a malformed file raises with the arrays
// as they were) and appended. An error while the new elements are completed
// is shown in an information box and the arrays stay as far as they got.
// The caller then rebuilds its search lists, switches the tool off and
// repaints.
bool GeraMalha(TContornosMalha& contornos, TAdensadores& adensadores, const TParametrosGeracao& p,
               const QString& pastaRascunho, TMalhaVista vista, const TOrientaNovoElemento& orienta,
               const QString& programa = QStringLiteral("gmsh"), QWidget* dono = nullptr);

} // namespace meshview
