// The node weights of an absorption group written to the project: the nodes
// a rotated rectangle covers, and the weights recomputed about a pivot node.
// Each runs as one transaction on the project connection with bound values;
// node coordinates are the mesh's metric ones (node n at index n - 1).
#pragma once

#include "CoeficientesAbsorcao.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <span>

class TADOConnectionZV;

// The group, its model and the model's mesh.
struct TGrupoAbsorcaoModelo {
    int grupo = 0;
    int modelo = 0;
    int malha = 0;
};

// Inserts each mesh node inside `r` with its weight by `lei`. A node that a
// group of the model already holds is skipped, and named in the returned
// messages ("O nó %d não foi incluído pois já faz parte do grupo %s.", the
// group by its title). `passo`, when given, is told each node looked at.
QStringList InsereNosAutoAbsorcao(TADOConnectionZV& conexao, const TGrupoAbsorcaoModelo& g,
                                  const TRetanguloAbsorcaoMT& r, const TLeiAbsorcao& lei, std::span<const double> x,
                                  std::span<const double> y, const std::function<void(int)>& passo = {});

// Rewrites the weight of every node of the group about node `pivo`.
void RecalculaCoeficientesPivo(TADOConnectionZV& conexao, int grupo, int pivo, const TLeiAbsorcao& lei,
                               std::span<const double> x, std::span<const double> y);
