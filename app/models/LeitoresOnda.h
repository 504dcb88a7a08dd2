// Readers of a wave-generation run: the wave-induced bottom stress for the
// particle model, and the wave field (period, orbital velocity, direction,
// significant height, radiation stresses) for the hydrodynamic model and its
// editor, from stored files or from the wave model stepping in the same run.
#pragma once

#include "ModelViews.h"
#include "TResultModelo.h"

#include <optional>

// The bottom stress per node: from the significant height (tipoTensao 0) or
// from the root-mean-square height (other); -1 when not chosen.
class TCampoOnda : public TResultModelo {
public:
    // mgoid < 1: no source; the stress is 0 at every one of numNos nodes.
    TCampoOnda(int mgoid, std::optional<int> tipoTensao, int numNos, bool UsaCiclo, double tempoInicioCiclo,
               double tempoFinalCiclo);
    TCampoOnda(const std::optional<TLinhaFonte>& linha, std::optional<int> tipoTensao, int numNos, bool UsaCiclo,
               double ti, double tf);
    // The particle model's check of the stress kind (control 102, code 40).
    void Verifica(TModelo& ml) const;
    bool LeArquivoResultado(corvane::ClientDataSet& qry, double tempo, TValores& Valor, QString& msgErro) override;
    int32_t fTipoTensao;
};

// Eight values per node: 0 TP, 1 VELORBITAL, 2 cos and 3 sin of the
// direction (so the interpolation never crosses the ±π cut), 4 HSIG, 5 SXX,
// 6 SYY, 7 SXY.
class TResultGeracaoOnda : public TResultModelo {
public:
    // The wave run coupled to hydrodynamic model mdhid.
    explicit TResultGeracaoOnda(int mdhid);
    // A wave run described directly (while it runs inside the hydrodynamic run).
    TResultGeracaoOnda(int numNos, double TempoInicialModelo, double TempoFinalModelo, double intResultEspacial,
                       const QString& estadoExecucao, const QString& DiretorioResultados);

    // The consumer's clock, as the base's, then the direction.
    bool Recupera(const TModelo& modelo, double tempo, double dt, QString& msgErro);
    // The run's own clock (the editor's result pages).
    bool Recupera(double tempo, double dt, QString& msgErro);
    void Interpola(double tempo, double CURT, double DTV);
    // Takes the current fields of a wave model stepped in the same run as the
    // newest record.
    void Absorve(const TModGeracaoOndaVista& mgo);
    bool LeArquivoResultado(corvane::ClientDataSet& qry, double tempo, TValores& Valor, QString& msgErro) override;

    double tp(int i) const { return fValor[0][i]; }
    double VelOrbital(int i) const { return fValor[1][i]; }
    double direcao(int i) const { return fdirecao[i]; }
    double HSIG(int i) const { return fValor[4][i]; }
    double SXX(int i) const { return fValor[5][i]; }
    double SYY(int i) const { return fValor[6][i]; }
    double SXY(int i) const { return fValor[7][i]; }

protected:
    int TamanhoValor(int) const override { return fNumNos; }

private:
    TResultGeracaoOnda(const std::optional<TLinhaFonte>& linha);
    static std::optional<TLinhaFonte> leFonte(int mdhid);
    void calculaDirecao();
    std::vector<double> fdirecao;
};
