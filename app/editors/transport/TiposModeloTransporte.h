// The model kinds of the transport editor (MT2TIPOMODELO): 0 Eulerian
// transport of a generic substance, 1 to 10 the water-quality models, 20
// cohesive sediment or suspended solids; what the window is for each.
#pragma once

#include <QString>

#include <initializer_list>

// Whether `tipo` is one of `tipos` (the kind-dependent rules are sets of kinds).
inline bool TipoEm(int tipo, std::initializer_list<int> tipos)
{
    for (int t : tipos)
        if (t == tipo)
            return true;
    return false;
}

// A water-quality kind (1 to 10).
inline bool TipoQualidade(int tipo)
{
    return tipo >= 1 && tipo <= 10;
}

// The window class of a kind: "TfrmModelotransporte2dh" for 0 and 20, else
// "TfrmModeloEuleriano".
const char* ClasseJanelaTransporte(int tipo);
// "Corvane 12 " followed by the kind's text.
QString TituloJanelaTransporte(int tipo);
// The running label of the progress page.
QString RotuloExecutandoTransporte(int tipo);
// The help context of the window: 6 for kind 20, 4 otherwise.
int ContextoAjudaTransporte(int tipo);
// The prefix of a new model's results folder: "MTE", "MSC" or "MQA".
QString PrefixoDiretorio(int tipo);
