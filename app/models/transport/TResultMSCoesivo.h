// The bed change of a cohesive-sediment model (transport kind 20) as other
// editors read it: per node at any time from the HCORR column of its spatial
// result files, and the HCORR series of one of its stations.
#pragma once

#include "LeitorFundoTempo.h"

#include <QString>

#include <cstdint>
#include <vector>

class TResultMSCoesivo : public TLeitorFundoTempo {
public:
    // The reader of model mt2id (0 or less: a reader that yields zeros);
    // reads the model row on the project connection.
    explicit TResultMSCoesivo(int32_t mt2id);

    // The results folder of the model.
    const QString& Diretorio() const { return fPath; }

private:
    bool leArquivo(double tempo, std::vector<double>& v) override;

    struct Linha {
        QString path;
        double inicio = 0, intervalo = 0;
    };
    static Linha leLinha(int32_t mt2id);
    TResultMSCoesivo(int32_t mt2id, const Linha& l);

    QString fPath;
};

// The HCORR series of station `numero` of model mt2id, one value per stored
// time, into `serie`; a missing station file leaves `serie` as it was.
void LeSerieHCORREstacao(int32_t mt2id, int32_t numero, std::vector<double>& serie);
