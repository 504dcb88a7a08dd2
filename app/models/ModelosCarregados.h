// The models a run carries inside its own time loop, whose run states follow
// that run: the one rule for the window that starts the run and the frame that
// ends or interrupts it.
//
// A hydrodynamic run carries its water-quality model (`MT2ID`, while
// `MDHMQAACOPLADO` is 1), its non-cohesive and cohesive sediment models
// (`MSDID`, `MDHMT2ID_MSEDCOESIVO`, while `MDHCOMTOLVIK` is "1"), its
// wave-generation model (`MGOID`, while `MDHINCLUIEFEITOONDAS` is 1) and every
// 1D hydrodynamic model coupled to it (`ACOPLAMENTO1D`), as the model builds
// them. A 2DH transport run carries the 1D transport models coupled to it
// (`ACOPLAMENTOMT1D`). A run of any other kind carries none.
#pragma once

#include <QString>

#include <vector>

class TADOConnectionZV;

// One carried model: its table, key and state columns and its key.
struct TModeloCarregado {
    const char* tabela;
    const char* chave;
    const char* estado;
    int id;
    bool operator==(const TModeloCarregado&) const = default;
};

// The models the run of model `id` of table `tabela` carries, in the order
// water quality, non-cohesive sediment, cohesive sediment, wave generation,
// then the 1D models by key; each model once.
std::vector<TModeloCarregado> ModelosCarregados(TADOConnectionZV& conn, const QString& tabela, int id);

// The models Ctrl+Shift+D marks with hydrodynamic model `mdhid`: its
// water-quality model while `MDHMQAACOPLADO` is 1, its sediment models and its
// wave-generation model whatever their switches, and every coupled 1D model,
// in the order of ModelosCarregados.
std::vector<TModeloCarregado> ModelosMarcadosDebug(TADOConnectionZV& conn, int mdhid);

// Stores `estado` on each carried model (every value bound).
void GravaEstadoCarregados(TADOConnectionZV& conn, const std::vector<TModeloCarregado>& modelos, const QString& estado);
