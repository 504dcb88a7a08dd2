// The bed change of a non-cohesive sediment model as other editors read it:
// per node at any time from its spatial result files, and the bed-change
// column of one of its station files.
#pragma once

#include "LeitorFundoTempo.h"
#include "LeitoresTransporte.h"

#include <QString>

#include <cstdint>
#include <vector>

class TResultModSed : public TLeitorFundoTempo {
public:
    // The reader of model msdid (0 or less: a reader that yields zeros) for
    // formula code `formula` (1-8; a layered bed has one bed change, so the
    // code does not matter there); reads the model row, its formula flags
    // and its erodible-thickness limit on the project connection.
    TResultModSed(int32_t msdid, int32_t formula);

    // The results folder of the model.
    const QString& Diretorio() const { return fLinha.path; }

    // What the readers take of the model row.
    struct Linha {
        QString path;
        double inicio = 0, intervalo = 0, intervaloTemporal = 0;
        int32_t tipoModelo = 1; // 1 single sediment (a bed change per formula), else layered bed
        int32_t indFormula = 0; // position of the formula among the model's flagged formulas
        double fam = 1;         // morphological acceleration factor
    };
    static Linha LeLinha(int32_t msdid, int32_t formula);

private:
    TResultModSed(int32_t msdid, Linha l);
    bool leArquivo(double tempo, std::vector<double>& v) override;

    Linha fLinha;
    int32_t fFormula = 0;
    TFundoCamadas fCamadas; // carried eroded heights and limits per node (layered bed)
};

// The bed-change series of station `numero` of model msdid for formula
// `formula`, one value per stored time, into `valores`. A missing station
// file raises "O arquivo %s não foi encontrado" with its name.
void LeSerieEstacaoModSed(int32_t msdid, int32_t formula, int32_t numero, std::vector<double>& valores);
