// Weirs of a hydrodynamic model: node pairs between which DUTOSOL passes
// water over a crest, with one level node on each side. The pairs of all
// weirs lie back to back in NOSOL; IFNOSOL[i] is one past weir i's last
// entry.
#pragma once

#include "DesenhoMapa.h"

#include <cstdint>
#include <vector>

class TSoleirasMH {
public:
    // Reads the model's weirs; grav: the gravity of the mesh's site (the mesh
    // view passes 9.81). Database errors propagate.
    TSoleirasMH(int32_t mdhid, double grav);

    // Draws every weir over the mesh view's map, with its crest level.
    void Desenha(TImageMapDesenho& imgMapa, const TNosDesenho& nos) const;

    int32_t nSoleira = 0;                  // number of weirs
    int32_t ndimnosol = 0;                 // entries of NOSOL (2 per node pair)
    std::vector<double> CTCRISTA;          // crest level
    std::vector<double> QSOL;              // discharge coefficient times sqrt(2 g)
    std::vector<double> AltBas;            // gate height
    std::vector<double> TempoTransicaoSol; // transition time, s
    std::vector<int32_t> NOSOL, IFNOSOL, NONIVELASOL, NONIVELBSOL;
    std::vector<int32_t> PortaBasculanteSol; // 0 none, 1 opens towards A, 2 towards B

private:
    void Recupera(double grav);

    int32_t fMDHID;
};

// Flap-gate code of a one-letter gate column: "S" none 0, "A" 1, else 2.
int32_t CodigoPortaBasculante(const QString& coluna);
