// Rebuilding of station series from the stored spatial results: for every
// station output time of an interval the three spatial files around it are
// sampled at the station (its node, or its element's nodes with the
// interpolation weights of its position) and interpolated in time by the
// parabola through them. Rows of the series outside the interval stay.
//
// The mesh loader, the position weights, the sediment model and the
// station layout come in as services, so the routine runs on fakes in tests.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TModelo;
namespace corvane {
class ClientDataSet;
}

// Model kinds of the rebuild window (its model-type choice).
enum TTipoModeloReconstrucao {
    trHidrodinamico = 0,
    trQualidadeAgua = 1,
    trTransporteEuleriano = 2,
    trSedimentoCoesivo = 3,
    trSedimentoNaoCoesivo = 4
};

// The spatial result prefix and the station series prefix of a kind.
QString PrefixoResultadoEspacial(int tipo);
QString PrefixoSerieEstacao(int tipo);

struct TModeloReconstrucao {
    int tipo = trHidrodinamico;
    QString pastaResultados;      // the model's results folder
    double intervaloEspacial = 0; // spatial output interval (s)
    double intervaloEstacao = 0;  // station output interval (s)
    double tempoInicial = 0, tempoFinal = 0;
    double passoTempo = 0; // time step (s)
    int malid = 0;
};

struct TEstacaoReconstrucao {
    int estid = 0;
    QString nome;
    int noNumero = 0; // node; 0 or less: given by its element and position
    int elemento = 0; // element holding it; 0 or less: none
    double x = 0, y = 0;
    int numero = 0;
};

// The mesh as the loader gives it: 11 integers per element (the nine node
// columns, column-major) and the node coordinates.
struct TMalhaReconstrucao {
    std::vector<int32_t> elementos;
    std::vector<double> x, y;
};

// What the rebuild reads of a non-cohesive sediment model.
struct TSedimentoReconstrucao {
    int numClasses = 0;
    std::vector<double> condInicial; // per node and class, node-major
    std::vector<double> espLim;      // limit thickness per node
    double fatorMorfologico = 1;
    int tipoModelo = 0;
    // The model built for the rebuild, whose station layout a new series takes.
    std::shared_ptr<const TModelo> modelo;
};

using TCalcEst = std::function<void(int32_t elem, int32_t nElem, int32_t nNodes, int32_t* nn, int32_t* status, double x,
                                    double y, const double* X, const double* Y, double* N, const int32_t* conn)>;

struct TServicosReconstrucao {
    std::function<TMalhaReconstrucao(int malid)> carregaMalha;
    TCalcEst calcEst;
    std::function<TSedimentoReconstrucao(double t0, double tFim)> sedimento; // the non-cohesive kind only
    // The model's station layout, for a station with no series file.
    std::function<void(corvane::ClientDataSet&, const TSedimentoReconstrucao*)> layoutEstacao;
    // Progress: steps in all, then one step per station row; cancel polled.
    std::function<void(int total)> configura;
    std::function<void(const QString&)> passo;
    std::function<bool()> cancelado;
    // Error box of a spatial file that is missing or unreadable (the rebuild then ends).
    std::function<void(const QString&)> erro;
};

enum class TResultadoReconstrucao { Concluida, Cancelada, Interrompida };

// Rebuilds the series of the stations between the two times (seconds).
// Throws std::runtime_error for a refusal (no series file and an interval
// that does not start at the model's start; a station outside its
// element; more time steps in the interval, or in a station interval, than
// an int counts); stations rebuilt before stay rebuilt.
TResultadoReconstrucao ReconstroiEstacoes(const TModeloReconstrucao& modelo,
                                          const std::vector<TEstacaoReconstrucao>& estacoes, double tIni, double tFim,
                                          const TServicosReconstrucao& servicos);

// The value at tau of the parabola through (0, p0), (de, p1), (2 de, p2),
// limited to the range of the three.
double InterpolaParabolaLimitada(double p0, double p1, double p2, double de, double tau);

namespace textos_reconstrucao {
inline constexpr const char* kSemArquivoInicio =
    "O tempo inícial deve ser iqual ao tempo inícial do modelo, pois não foi encontrado o aquivo de pelo menos 1 "
    "das estações selecionadas.";
inline constexpr const char* kForaDoElemento = "A estação %1 não está dentro do elemento %2.";
inline constexpr const char* kArquivoNaoEncontrado = "O arquivo %1 não foi encontrado";
inline constexpr const char* kArquivoNaoAbre = "Não foi possível abrir o arquivo %1.";
inline constexpr const char* kPasso = "Reconstituindo estação %s - tempo: %s";
inline constexpr const char* kPassosDemais =
    "O passo de tempo do modelo é pequeno demais para o intervalo a ser "
    "reconstituido: seriam mais de %1 passos.";
} // namespace textos_reconstrucao
