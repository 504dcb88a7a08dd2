// The stations of a sediment model apart from the window: names and numbers,
// the removal that keeps the numbers gap-free, the copy of the hydrodynamic
// model's stations, and where a point station falls on the mesh.
#pragma once

#include "NomeEstacao.h"
#include "TMalha.h"

#include <QString>

#include <optional>

class TADOConnectionZV;

// The most stations a model holds: the station number is one byte.
inline constexpr int kMaxEstacoesSed = 255;
// The refusal of one more station after `existentes`; empty when allowed.
QString ChecaNovaEstacaoSed(int existentes);

// Deletes station `emsid` of the model and renumbers those after it (one
// transaction).
void RemoveEstacaoSed(TADOConnectionZV& c, int msdid, int emsid);
// Replaces the model's stations by those of hydrodynamic model `mdhid`.
void CopiaEstacoesHidroSed(TADOConnectionZV& c, int msdid, int mdhid);

// The mesh of a model as the station checks need it.
struct TMalhaEstacoesSed {
    // Metric coordinates (nos.X, nos.Y) from the mesh's own frame even when
    // a node lacks depth or roughness.
    TMalha malha;
    int carregada = 0;
    // Loads mesh `malid` unless it is the one held.
    void carrega(int malid);
};
// The lowest-numbered node within 0.0005 of the mesh's metric extent of the
// point (stored coordinates: degrees for a geographic mesh); none when none.
std::optional<int> NoProximoSed(const TMalhaEstacoesSed& m, double x, double y);
// The element holding the point; 0 outside the mesh.
int ElementoDoPontoSed(const TMalhaEstacoesSed& m, double x, double y);
