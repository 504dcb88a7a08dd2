// CalculaCamposResultado: the per-node fields of one output time (velocity,
// elevation, water column, bottom stress, waves), or the occurrence
// percentages over the chosen times, written by GravaCampoResultado as the
// result viewer's file or the map program's text file.
#pragma once

#include "CampoResultado.h"
#include "OcorrenciaResultados.h"

#include <QString>

#include <functional>
#include <vector>

// What the window passes: the mesh, the model's choices and the readers of
// the linked models.
struct TContextoCampos {
    QString pastaResultados; // the model's results folder
    double rhoG = 9810;      // water density × gravity of the mesh
    bool comOndas = false;   // MDHINCLUIEFEITOONDAS not 0
    bool vazao = false;      // the map dialog's discharge choice ("Vazão (m³/s/m)")
    // The mesh, node k at k - 1: coordinates, depth and roughness.
    std::vector<double> x, y, h, rugosidade;
    // Adds the bed change of the linked sediment models at t (one value per
    // node); empty when the coupled-sediment box is not checked.
    std::function<void(double t, std::vector<double>& variacao)> variacaoFundo;
    // Wave-generation results for files without wave columns; empty without
    // a linked wave-generation model.
    std::function<void(double t, CamposOnda& ondas)> ondasGeracao;
    // 3D results: the level or depth chosen.
    const EscolhaVertical3D* vertical = nullptr;
    // The occurrence pass: the clauses, the chosen times, the wait window.
    std::vector<ClausulaOcorrencia> filtros;
    std::vector<double> tempos;
    std::function<void(double t)> avancaTempo;
    std::function<bool()> cancelado;
};

// Writes `arquivo` for the output time `tempo` (s), or with `probabilidade`
// the percentages of the clauses over `tempos`; `texto` the map program's
// text file, `tresD` the velocities at the chosen level or depth. Returns
// the extremes. A result file that cannot be read, or whose rows are not the
// mesh's nodes, throws and writes nothing.
ExtremosCampo CalculaCamposResultado(const QString& arquivo, double tempo, bool texto, bool probabilidade, bool tresD,
                                     const TContextoCampos& c);
