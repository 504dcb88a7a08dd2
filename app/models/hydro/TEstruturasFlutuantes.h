// Surface structures of a hydrodynamic model: fixed or floating polygons
// over the mesh, each vertex with a draught. For a run the draughts are
// spread onto the mesh nodes inside each polygon (fZfix fixed, fDfe
// floating); the editor keeps the polygons here and stores them with Save.
#pragma once

#include "ElementGeometry.h"

#include <QString>

#include <cstdint>
#include <vector>

// One surface structure.
struct TEstruturaFlutuante {
    int32_t id = 0; // ESUID
    QString nome;
    int32_t tipo = 0; // 0 floating, 1 fixed
    int8_t TipoDistribuicao = 0;
    double intervaloTempo = 0;
    TPoligEstrut Poligono; // vertices in position order; param is the draught
    bool editou = false;   // the structure chosen for editing
};

class TEstruturasFlutuantes {
public:
    // The editor's container: the structures and their polygons, no draughts.
    explicit TEstruturasFlutuantes(int32_t mdhid);
    // For a run: also the draughts over the mesh nodes at (X[n-1], Y[n-1]).
    TEstruturasFlutuantes(int32_t mdhid, const std::vector<double>& X, const std::vector<double>& Y);

    int32_t Count() const { return fCount; }
    TEstruturaFlutuante GetItems(int32_t indx) const;
    void SetItems(int32_t indx, const TEstruturaFlutuante& obj);
    // Marks every structure whose id is `id` as the one being edited.
    void Selecionado(int32_t id);
    // Writes every structure and its renumbered vertices back, all or nothing.
    void Save();

    std::vector<double> fZfix; // draught of a fixed structure over each node, 0 elsewhere
    std::vector<double> fDfe;  // draught of a floating structure over each node, 0 elsewhere
    int32_t fCount = 0;
    std::vector<TEstruturaFlutuante> fItems;

private:
    void Recupera();
    void Distribui(const std::vector<double>& X, const std::vector<double>& Y);

    int32_t fMDHID;
};
