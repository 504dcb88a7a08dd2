// The open boundary of a 2DH transport model: its nodes (those of the
// hydrodynamic model's open boundary that the transport model lists), their
// normal angles and transition times, and per substance the value handed to
// the engine, constant or following a series of fixed interval.
//
// Built in the window thread; the series steps are read in the model's
// worker thread through a connection of its own.
#pragma once

#include "FronteiraTransporte.h"
#include "SeriesWindow.h"
#include "TConsultaAmostra.h"

#include <QStringList>

#include <memory>
#include <vector>

class TModTransporte;

class TFronteiraAbertaMT {
public:
    // MNFBV1 and intTempo: mode and series interval per substance.
    TFronteiraAbertaMT(TModTransporte& mt, const std::vector<int>& MNFBV1, const std::vector<double>& intTempo,
                       int numSubstancias);
    ~TFronteiraAbertaMT();

    // Brings the values of a variable substance to tempoModelo.
    void Recupera(TModTransporte& mt, double tempoModelo, int subst);
    // The checks of one substance, through the model's TestaCondicao.
    void Verifica(TModTransporte& mt, int subst);
    // Whether the series of a variable substance cover the model's total time;
    // `no` gets the first node that falls short.
    bool PossuiValoresSuficientes(const TModTransporte& mt, int subst, int32_t& no) const;

    std::vector<TTipoFronteiraMQA> _MNFBV1;
    std::vector<double> _IntervaloTempo;
    int NumSubst = 0;
    int32_t _nn1 = 0;
    std::vector<int32_t> _NumMaxInf;
    std::vector<int32_t> _nbv1;
    std::vector<double> _anx1, _PERID;
    std::vector<std::vector<double>> _CONCP;
    // Substances whose zero values the user already accepted in the model's
    // own question: the zero questions of Verifica are not asked again.
    std::vector<bool> zeroAceito;
    // Contour ids (as text) holding open nodes, with their node counts.
    QStringList contornos;
    std::vector<int32_t> numNosContorno;

private:
    struct Serie {
        std::vector<int32_t> nos;      // series nodes, ascending
        std::vector<int32_t> contagem; // their value counts
        std::vector<int32_t> posicao;  // their positions in _nbv1, -1 outside it
        SeriesWindow janela;
        std::unique_ptr<TConsultaAmostra> qry;
        bool conferida = false;
    };
    void leNos(TModTransporte& mt);
    void preparaSerie(TModTransporte& mt, int subst);
    void lePasso(int subst, int32_t passo, std::vector<double>& valores);

    std::vector<Serie> fSeries;
};
