// What the sediment result animation computes without the map program: the
// visited rows, the frame file of a time, the frame height in pixels, the
// image counter of a frame and the gauge's maximum.
#pragma once

#include <QString>

#include <vector>

// Rows first to last, every (pulados + 1)-th from the first.
std::vector<int> LinhasAnimacaoSed(int primeira, int ultima, int pulados);
// "GIF" + the time text with its first "." as "_" + ".GIF".
QString NomeQuadroSed(const QString& tempo);
// Round(height cm / 2.54 × pixels per inch × Round(resolution %) × 0.01),
// rounding half to even.
int AlturaQuadroPixelsSed(double alturaCm, double pixelsPorPolegada, double resolucao);
// "Contador de imagens": (row - first) / (skip + 1) + the initial value, "#0".
QString ContadorQuadroSed(int linha, int primeira, int pulados, double inicial);
// 2·(last - first) + 3 when the frames are joined, else last - first + 2.
int MaximoMedidorAnimacaoSed(int primeira, int ultima, bool junta);
