// Readers of stored transport, sediment and 1D runs: the salinity and
// temperature of a water-quality run, the depth change of a cohesive or
// non-cohesive sediment run, and the section values of a 1D hydrodynamic run
// (from files, or from the 1D model stepping in the same loop).
#pragma once

#include "ModelViews.h"
#include "TResultModelo.h"

#include <optional>
#include <vector>

class TMalha;

// A reader of one value per row: a column of the source's files, by name or,
// when the name is empty, by position.
class TLeitorColuna : public TResultModelo {
public:
    TLeitorColuna(const std::optional<TLinhaFonte>& linha, int numEntradas, bool UsaCiclo, double tempoInicioCiclo,
                  double tempoFinalCiclo, QString prefixo, QString coluna, int posicao, QString nomeModelo);
    bool LeArquivoResultado(corvane::ClientDataSet& qry, double tempo, TValores& Valor, QString& msgErro) override;

protected:
    // The row count must match the entries; false with a message otherwise.
    bool confereLinhas(const corvane::ClientDataSet& qry, double tempo, QString& msgErro) const;
    QString fPrefixo, fColuna, fNomeModelo;
    int fPosicao;
};

// Salinity and temperature of the 2DH water-quality run mt2Id (none: zeros).
class TSalinidade : public TLeitorColuna {
public:
    TSalinidade(int mt2Id, const TMalha& Malha, bool UsaCiclo, double tempoInicioCiclo, double tempoFinalCiclo);
    TSalinidade(int mt2Id, int numNos, bool UsaCiclo, double tempoInicioCiclo, double tempoFinalCiclo);
    TSalinidade(const std::optional<TLinhaFonte>& linha, int numNos, bool UsaCiclo, double ti, double tf);
};

class TTemperatura : public TLeitorColuna {
public:
    TTemperatura(int mt2Id, const TMalha& Malha, bool UsaCiclo, double tempoInicioCiclo, double tempoFinalCiclo);
    TTemperatura(int mt2Id, int numNos, bool UsaCiclo, double tempoInicioCiclo, double tempoFinalCiclo);
    TTemperatura(const std::optional<TLinhaFonte>& linha, int numNos, bool UsaCiclo, double ti, double tf);
};

// The depth change of the cohesive-sediment run mt2Id (second column).
class TSedimentacaoCoesiva : public TLeitorColuna {
public:
    TSedimentacaoCoesiva(int mt2Id, bool UsaCiclo, double tempoInicioCiclo, double tempoFinalCiclo);
    TSedimentacaoCoesiva(const std::optional<TLinhaFonte>& linha, bool UsaCiclo, double ti, double tf);
    int32_t fMT2ID = 0;
};

// What a layered (several-classes) bed adds to its stored class changes to
// give the depth change of a node: the eroded height a continued run carried
// over and the erodible-thickness limit, both per node (node n at n - 1).
struct TFundoCamadas {
    // Sum over the classes of the carried eroded height (CONDCONTINUAMODSED,
    // when the model continues a run; else 0). The classes' DSEm start from it.
    std::vector<double> erodidaInicial;
    // The limit of each node by its number; +infinity for a node without a
    // LIMITEEROSAOSED row, which is not capped.
    std::vector<double> limite;
    // Non-zero at a node whose boundary type fixes the bed (2 or more): the
    // engine holds its depth change at 0 whatever its classes carry.
    std::vector<char> leitoFixo;

    // The depth change (positive when the bed is lowered) of node i whose
    // classes' DSEm add up to `somaDSEm`: the change of this run scaled by the
    // morphological factor, the carried height unscaled, capped by the limit:
    // Min(-(s + fam (somaDSEm - s)), limite), 0 on a fixed bed.
    double DeltaH(std::size_t i, double somaDSEm, double fam) const;
};

// The carried heights and limits of model msdId over a mesh of `numNos` nodes.
TFundoCamadas LeFundoCamadas(int32_t msdId, int32_t numNos);

// What the reader of a non-cohesive sediment run knows of it.
struct TFonteSedimento {
    std::optional<TLinhaFonte> linha;
    int32_t tipoModelo = 1; // 0: layered bed with classes; other: single layer
    int32_t formula = 1;    // code 1-8 of the formula whose depth change is read
    double fam = 1;         // morphological acceleration factor
    TFundoCamadas camadas;  // carried heights and limits of a layered bed
};

// The bed change of the non-cohesive sediment run msdId, added to the
// consumer's depths: a single-layer run's HCORR_<code> of the formula; a
// layered bed's TFundoCamadas::DeltaH of its classes' DSEm.
class TSedimentacao : public TResultModelo {
public:
    TSedimentacao(int msdId, int formula, bool UsaCiclo, double tempoInicioCiclo, double tempoFinalCiclo);
    TSedimentacao(const TFonteSedimento& fonte, bool UsaCiclo, double tempoInicioCiclo, double tempoFinalCiclo);
    bool LeArquivoResultado(corvane::ClientDataSet& qry, double tempo, TValores& Valor, QString& msgErro) override;

    int32_t fTipoModelo = 1;
    int32_t fMSDID = 0;

private:
    static TFonteSedimento leFonte(int msdId, int formula);
    int32_t fFormula;
    double fFam;
    TFundoCamadas fCamadas;
};

// Level, velocity, discharge, wetted area and hydraulic radius per section
// of the 1D hydrodynamic run mh1id.
class TResultKelvra1D : public TResultModelo {
public:
    TResultKelvra1D(int mh1id, int numSecoes, bool UsaCiclo, double tempoInicioCiclo, double tempoFinalCiclo);
    TResultKelvra1D(const std::optional<TLinhaFonte>& linha, int numSecoes, bool UsaCiclo, double ti, double tf);
    bool LeArquivoResultado(corvane::ClientDataSet& qry, double tempo, TValores& Valor, QString& msgErro) override;
    // The values of the 1D model's current step, as they are.
    void AbsorveDados(const TKelvra1DVista& kelvra);

    const std::vector<double>& E() const { return fValor[0]; }
    const std::vector<double>& u() const { return fValor[1]; }
    const std::vector<double>& q() const { return fValor[2]; }
    const std::vector<double>& a() const { return fValor[3]; }
    const std::vector<double>& RH() const { return fValor[4]; }
};
