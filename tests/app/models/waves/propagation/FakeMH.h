// A hydrodynamic model as the propagation driver and the wave script see it:
// a mesh of n nodes on a line (coordinates, depths, levels and roughness the
// test sets), its smoothing switches and its checks recorded.
#pragma once

#include "MHAcopladoMPO.h"

#include <vector>

namespace wavetest {

class FakeMH : public MHAcopladoMPO {
public:
    explicit FakeMH(int n = 6) : X(n), Y(n), H(n, 10.0), nivel(n, 0.0), rugosidade(n, 0.01), NODREP(n, 1)
    {
        for (int i = 0; i < n; ++i) {
            X[i] = 200 + 100 * i;
            Y[i] = 300;
        }
    }

    int32_t IdMH() const override { return mdhid; }
    QObject* JanelaMH() const override { return janela; }
    TMalhaAcopladaMPO MalhaMH() const override
    {
        return {static_cast<int32_t>(Elementos.size() / 9),
                static_cast<int32_t>(X.size()),
                Elementos.data(),
                NODREP.data(),
                X.data(),
                Y.data(),
                rugosidade.data(),
                9.81,
                geo};
    }
    TFiltroMPO FiltroMPO() const override { return filtro; }
    double NivelNo(int32_t i) const override { return nivel[i]; }
    double ValorLimiteBatimetria() const override { return limite; }
    double TempoInicialSimulacaoMH() const override { return inicio; }
    double TempoFinalSimulacaoMH() const override { return fim; }
    bool TestaCondicaoMH(bool condicao, int, int codErro, const QString& msg, int, TMsgDlgBtn) override
    {
        if (condicao) {
            codigos.push_back(codErro);
            textos.push_back(msg);
        }
        return condicao;
    }
    int CodErroMH() const override { return codigo; }
    void DefineErroMH(int c, const QString& texto) override
    {
        codigo = c;
        if (c != 0)
            erro += texto;
    }

    int32_t mdhid = 7;
    QObject* janela = nullptr;
    std::vector<double> X, Y, H, nivel, rugosidade;
    std::vector<int32_t> Elementos, NODREP;
    TFiltroMPO filtro;
    TGeoreferencia geo; // the mesh's frame (metric unless a test says otherwise)
    double limite = 0.1, inicio = 0, fim = 86400;
    std::vector<int> codigos;
    std::vector<QString> textos;
    int codigo = 0;
    QString erro;
};

} // namespace wavetest
