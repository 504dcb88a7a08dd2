// One outfall's diffuser line as the near-field model reads it: geometry,
// ports, effluent series (discharge, T90, concentration, Secchi depths) and
// the ambient profile, with the checks made before a near-field run.
#pragma once

#include "TInfTemporal.h"
#include "TPerfilTempSal.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class ModeloParticulas;
class TADOQueryZv;
struct TGeoreferencia;

class TTubulacaoDifusora {
public:
    // One check: reports when `falha` holds.
    struct Verificacao {
        std::function<bool()> falha;
        int codCtrl;
        int codigo;
        QString texto;
    };

    // From the current row of an EMISSARIO query; the line's ends are
    // converted with the hydrodynamic mesh's own georeference.
    TTubulacaoDifusora(const TADOQueryZv& linha, const TGeoreferencia& geo);
    ~TTubulacaoDifusora();

    // The checks in their order: those of `verificacoes` up to
    // kChecagensAntesDoPerfil, the profile's, then the rest.
    void Verifica(ModeloParticulas& ml) const;
    std::vector<Verificacao> verificacoes(const ModeloParticulas& ml) const;
    static constexpr int kChecagensAntesDoPerfil = 18;

    double xMedio() const { return (xInicial + xFinal) / 2; }
    double yMedio() const { return (yInicial + yFinal) / 2; }

    QString nome;
    double profundidade = 0;
    int32_t numPartLanc = 0;
    int32_t contaminante = 1; // 1 E. coli, 2 enterococci, 3 given T90
    double t90Limitante = 0;
    int32_t qtdDifusores = 0;
    int32_t numOrificiosPorDif = 0;
    double thetaB = 0;
    double diametroOrificios = 0;
    double espacamentoOrificios = 0;
    double xInicial = 0, xFinal = 0, yInicial = 0, yFinal = 0;
    double densidade = 0;
    std::unique_ptr<TInfTemporal> ProfSecchiMar, ProfSecchiPluma, concentracao, t90Dado, Vazao;
    std::unique_ptr<TPerfilTempSal> ts;
    int32_t id = 0;
};
