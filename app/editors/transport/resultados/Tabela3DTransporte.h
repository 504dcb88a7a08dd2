// The result table of one time of a 3D run at a chosen level or depth: the
// rows of the 3D result file ("CNI" by level, "CPL" by depth) of that cut,
// node by node, through the kind's row rule; and the texts of the cut the
// table's title names.
#pragma once

#include "CampoEstatistico.h"

#include <QString>
#include <QVariant>

struct TPedidoTabela3D {
    int tipoModelo = 0;
    QString pasta;         // the model's results folder
    double tempo = 0;      // the result time (s)
    QVariant nivel;        // the chosen level (NIVEL), null when cut by depth
    QVariant profundidade; // the chosen depth (m), when no level is given
    double altitude = 0;   // mesh altitude, for the oxygen saturation
    QString saida;         // the result table written
};

// Writes the table: row i of the cut is node i (NO, X, Y of `nos`). A missing
// file fails with its error before the table is written.
void GeraTabela3D(const TPedidoTabela3D& p, const TNosEstatistico& nos);

// The title of the table: "Resultado do tempo %s - Nível Z = %s" with the
// level's text, or "... - Profundidade = %g" with the depth.
QString TituloTabela3D(double tempo, const QVariant& nivel, const QVariant& profundidade, int numPontosVertical);
