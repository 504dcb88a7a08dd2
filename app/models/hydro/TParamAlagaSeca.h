// Wetting and drying of a hydrodynamic model: the thin porous layer that keeps
// a small, partly permeable water column where the level sinks to the bed.
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

class TModelo;

// Depth and roughness that the porous layer of permeability p, thickness E,
// transition thickness T and asymmetry a (roughness factor f) implies for a
// node of depth H (positive down), roughness RH and level `elevacao`. The
// caller uses profundidade + elevacao as the water column.
void ProfundidadeTotal(double permeabilidade, double espessuraMeioPoroso, double espessuraZonaTrans, double assimetria,
                       double fatorRugosidade, double H, double RH, double elevacao, double& profundidade,
                       double& RHcorrigido);

// The wetting-drying parameters of one hydrodynamic model, read once.
class TParamAlagaSeca {
public:
    // The stored values of one model row (a null column reads as 0).
    struct Colunas {
        double permeabilidade = 0;     // MDHPERMEABILIDMEIOPOROSO
        int32_t metodo = 0;            // MDHTIPOALAGASECA
        double fatorRugosidade = 0;    // MDHFATORRUGOSIDADE
        double espessura = 0;          // MDHESPESSURAMEIOPOROSO
        double espessuraZonaTrans = 0; // MDHESPESSURAZONATRANSICAO
        double assimetria = 0;         // MDHASSIMETRIATRANSICAO
        int32_t velNulas = 0;          // MDHVELNULAMEIOPOROSORUG
        double espessuraRugoso = 0;    // MDHESPESSURAMEIOPOROSORUGOSO
    };

    // Reads the model's row on the project connection (database errors pass on).
    explicit TParamAlagaSeca(int32_t mdhid);
    // Builds from values already read.
    explicit TParamAlagaSeca(const Colunas& c);

    // Data checks, reported through the model's TestaCondicao (may throw EAbort).
    void verifica(TModelo& kelvra) const;

    // hp[i] := corrected depth of node i for depths H, roughness RH, levels ele.
    void CorrigeColunaDagua(const std::vector<double>& H, const std::vector<double>& RH, const std::vector<double>& ele,
                            std::vector<double>& hp) const;

    int32_t fVelNulasMeioPorosoRugoso = 0;
    int32_t fMetodoAlagaSeca = 0;
    double fFatorRugosidade = 0;
    double fPermeabilidadeMeioPoroso = 0;
    double fEspessuraMeioPoroso = 0;
    double fAssimetriaTransicao = 0;
    double fEspessuraZonaTrans = 0;

private:
    void preenche(const Colunas& c);
};
