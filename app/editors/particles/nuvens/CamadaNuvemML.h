// The particle cloud's layers of a map: the absorbed particles and the cloud
// itself, simple or classified (by origin, mass or life time; classes from
// a ".cls" file or the window's colour table), fitted to the base map.
#pragma once

#include "ComposicaoMapa.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace corvane {
class PostLayer;
}

// What the cloud of a map is made of.
enum class TClasseNuvem { FonteOuRegiao = 0, Massa = 1, TempoVida = 2 };

struct TOpcoesCamadaNuvem {
    QString arquivoNuvem;      // NUVEM.TXT (or the settled cells)
    QString arquivoAbsorvidas; // FORA.TXT written for this map; empty: no absorbed-particle layer
    bool classificada = false; // "Nuvem Classificada"
    TClasseNuvem classificarPor = TClasseNuvem::TempoVida;
    bool zonaSedimentacao = false; // "Zona de sedimentação"
    bool usaPadraoClasses = false; // "Padrão de classes prescrito"
    QString arquivoClasses;        // the ".cls" file
    double tamanho = 0.03;         // symbol size (cm)
};

// A class file: per class its limits, symbol index and colour, and the
// binning code of its first line (2: these limits).
struct TArquivoClasses {
    struct Classe {
        double inferior = 0, superior = 0;
        int simbolo = 0, cor = 0;
    };
    std::vector<Classe> classes;
    int binning = 0;
};
// Reads a class file; a field that is not a number raises "Formato de
// arquivo incorreto".
TArquivoClasses LeArquivoClasses(const QString& arquivo);

// Adds the layers to `plot` (the absorbed particles first) and returns the
// cloud's layer. `legenda`: the origin labels of the cloud read, sorted
// here as text; `cores`: the colour table (entry k at k - 1).
std::shared_ptr<corvane::PostLayer> DesenhaCamadaNuvem(const TPlotDocument& plot, const TOpcoesCamadaNuvem& o,
                                                       QStringList legenda, const std::vector<int>& cores);
