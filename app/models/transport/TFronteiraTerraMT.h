// The land boundary of a 2DH transport model: the land nodes of the mesh's
// contours (user contours "IU" excepted) in walk order, their kind per
// substance (prescribed flux or value, +10 where the land boundary meets the
// open boundary), normal angles and transition times, and per substance the
// value of each node handed to the engine, constant or from a series.
//
// Built in the window thread after the open boundary; the series steps are
// read in the model's worker thread through a connection of its own.
#pragma once

#include "FronteiraTransporte.h"
#include "SeriesWindow.h"
#include "TConsultaAmostra.h"

#include <memory>
#include <vector>

class TModTransporte;
class TFronteiraAbertaMT;

class TFronteiraTerraMT {
public:
    TFronteiraTerraMT(TModTransporte& mt, const TFronteiraAbertaMT& fa, int MVBV2, double PesoPond,
                      const std::vector<int>& MNFBV2, const std::vector<double>& intTempo, int numSubstancias);
    ~TFronteiraTerraMT();

    void Recupera(TModTransporte& mt, double tempoModelo, int subst);
    void Verifica(TModTransporte& mt, int subst);
    bool PossuiValoresSuficientes(const TModTransporte& mt, int subst, int32_t& no) const;
    // Position of node `no` in the walk, -1 when it is not a land node.
    int32_t BuscaPosicaoNo(int32_t no) const;
    // Kind of the node at walk position i for a substance (column subst + 1).
    int32_t Tipo(int i, int subst) const { return _NBV2[static_cast<std::size_t>(subst + 1) * _NN2 + i]; }

    int NumSubst = 0;
    std::vector<int32_t> _NumMaxInf;
    std::vector<double> _IntervaloTempo;
    std::vector<int32_t> _NBV2; // column 0 node numbers, column subst + 1 kinds
    std::vector<int32_t> _NN2C;
    int32_t _NN2 = 0;
    int32_t _NC = 0;
    std::vector<double> _anx2;
    std::vector<double> _TempoTrans; // by node number - 1
    int32_t _MVBV2 = 0;
    double _PesoPond = 0;
    std::vector<std::vector<double>> _CV2; // per substance, by node number - 1
    std::vector<TTipoFronteiraMQA> _MNFBV2;

private:
    struct Serie {
        std::vector<int32_t> nos; // land nodes with a series, ascending
        std::vector<int32_t> contagem;
        std::vector<int32_t> todos; // every node with a series and its count, for the checks
        std::vector<int32_t> contagemTodos;
        SeriesWindow janela;
        std::unique_ptr<TConsultaAmostra> qryVar;
    };
    void leContorno(TModTransporte& mt, const TFronteiraAbertaMT& fa, int32_t conid, std::vector<int32_t>& nos,
                    std::vector<std::vector<int32_t>>& tipos);
    void preparaSerie(TModTransporte& mt, int subst);
    void lePasso(int subst, int32_t passo, std::vector<double>& valores);

    std::vector<Serie> fSeries;
};
