// The import of whole absorption groups from one text file (header, node
// lines or automatic rectangles, values lines), in one transaction on the
// project connection.
#pragma once

#include "TextImport.h"

#include <QStringList>

#include <functional>
#include <vector>

// The mesh as the import sees it: its node count, the conversion of a
// rectangle's centre to metres (geographic meshes), and the metric node
// coordinates, loaded on first use through the window's cache.
struct TMalhaAbsorcao {
    int totalNos = 0;
    std::function<void(double& x, double& y)> centroParaMetrico;
    std::function<void(const std::vector<double>*& x, const std::vector<double>*& y)> coordenadas;
};

// Imports the groups of `linhas` into model `mdhid`. Every message is shown
// through ui (errors and the warnings over the wait window by showError, the
// notes by addLog). Returns whether the file was committed.
bool ImportaGruposAbsorcao(const QStringList& linhas, int mdhid, const TMalhaAbsorcao& malha, const TImportacaoUi& ui);
