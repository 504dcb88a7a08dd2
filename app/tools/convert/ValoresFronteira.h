// The open-boundary series of a nested model from a larger model's spatial
// results: each boundary node located in the larger mesh, and per output
// time the inverse-distance mean (w = 1 / (1 + d)^2) of the values at the
// nodes of its element.
#pragma once

#include "quadtree.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace corvane::convert {

// The kinds of "Modelo", in their order.
enum class TipoModeloFronteira { SedimentosCoesivos = 0, Hidrodinamico = 1, Euleriano = 2 };

struct ModeloFronteira {
    int id = 0;
    QString titulo;
    int malId = 0;
    QString diretorio;
    double tempoInicial = 0, tempoFinal = 0; // s, in the model's clock
    double intTempoResultEsp = 0;            // interval of the spatial results, s
    double dataInicial = 0;                  // the clock's start, days from 1899-12-30
    int mdhId = 0;
};

struct NoFronteira {
    int no = 0; // node number in the smaller mesh
    double x = 0, y = 0;
    int sobreElemento = -1; // 0-based element of the larger mesh, -1 outside
};

// The larger mesh: nodes by number - 1, elements by number - 1.
struct MalhaFronteira {
    meshview::TNos nos;
    meshview::TElementos elementos;
};

// The statement of the model lists of a kind.
QString SqlModelosFronteira(TipoModeloFronteira tipo);
// The result file prefix and the value column of a kind.
QString PrefixoResultado(TipoModeloFronteira tipo);
QString ColunaResultado(TipoModeloFronteira tipo);

// The five time checks, in order (raises the first that fails).
void VerificaTempos(const ModeloFronteira& maior, const ModeloFronteira& menor);

// Locates every boundary node through a spatial index over the mesh and
// returns the sorted distinct numbers of the larger mesh's nodes needed;
// `log` gets a line per node outside the mesh.
std::vector<int> LocalizaNos(const MalhaFronteira& malha, std::vector<NoFronteira>& nos,
                             const std::function<void(const QString&)>& log = {});

// The weighted mean at `no` of `valores` (by node number - 1) over the nodes
// of its element.
double ValorInterpolado(const MalhaFronteira& malha, const NoFronteira& no, const std::vector<double>& valores);

struct PedidoFronteira {
    ModeloFronteira maior, menor;
    TipoModeloFronteira tipo = TipoModeloFronteira::SedimentosCoesivos;
    QString pastaResultados; // the larger model's results folder
    QString arquivo;         // the file to write
    std::function<void(const QString&)> log;
    // Asked after a result file fails to be read; false stops.
    std::function<bool(const QString& arquivo)> continua;
};

// Writes the boundary file (CR LF lines). A missing result file raises
// "Arquivo %s não encontrado." after the lines so far are saved; a refusal
// to continue returns false after saving. Throws when the file cannot be
// written, so success is known only after the save.
bool GeraFronteira(const PedidoFronteira& p, const MalhaFronteira& malha, std::vector<NoFronteira> nos);

} // namespace corvane::convert
