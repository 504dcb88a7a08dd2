// What the three series writers of the result pages share: the station
// record of the window, the mesh arrays and model values they read, the
// bed-change series of a station and the window's services they call (the
// question, the station rebuild, the wait window).
#pragma once

#include "EsperaModelo.h"
#include "ResultadoTempo.h"
#include "TParamAlagaSeca.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

// A result station as a model window lists it.
struct TEstacao {
    QString nome;
    int numero = 0;                // station number (its series files)
    int elemento = 0;              // element that holds the station, 0 when it sits on a node
    int no = 0;                    // that node (1-based)
    double prof = 0;               // water column of the station, written by the 3D writer
    double coordx = 0, coordy = 0; // position in mesh (metric) coordinates
};
using TEstacaoArray = std::vector<TEstacao>;

// The forms a writer can produce.
enum class ModoSaidaSerie {
    Tabela = 0,   // client-dataset file for the result viewer
    Planilha = 1, // comma-separated worksheet for the graph program
    Lista = 2     // plain TAB-separated list (t, U, V) for the vector series
};

// The section direction that means "no section".
inline constexpr double kSemSecao = 500.0;

// The window's mesh arrays, node k at index k - 1.
struct MalhaSeries {
    std::span<const double> h;          // depth below the reference level (m)
    std::span<const double> rugosidade; // bottom roughness amplitude (m)
    std::span<const double> xc, yc;     // metric coordinates
    // Connectivity as the utility library takes it: numElementos rows by at
    // least 9 columns, column-major.
    std::span<const int32_t> elementos;
    int32_t numElementos = 0;
};

// A bed-change series of a station, sampled every dt seconds from t0.
struct SerieFundoEstacao {
    double t0 = 0, dt = 0;
    std::vector<double> valores;
};

// Bed change of one series at t (s): none before t0, linear between samples,
// the last sample from the last sample's time on.
double VariacaoFundoSerie(const SerieFundoEstacao& serie, double t);

// Shape-function weights of a point in an element (the utility library's CALCEST).
using TCalcEstSeries =
    std::function<void(int32_t elem, int32_t nElem, int32_t nNodes, int32_t* nn, int32_t* status, double x, double y,
                       const double* X, const double* Y, double* N, const int32_t* conn)>;

// What the writers need of the model, its mesh and the window.
struct ContextoSeries {
    QString pastaResultados; // the model's results folder
    MalhaSeries malha;
    double rhoG = 9810;                 // MALMASSAESPECIFICAAGUA × MALCONSTANTEDAGRAVIDADE
    double dataInicial = 0;             // MDHDATAINICIALMODELO, days from 1899-12-30
    double tempoFinalSimulacao = 0;     // MDHTEMPOFINALSIMULACAO (s)
    int numPontosVertical = 2;          // MDHNUMPONTOSVERTICAL
    TParamAlagaSeca::Colunas alagaSeca; // the model's porous-layer columns
    TCalcEstSeries calcEst;

    // The bed-change series of a station (non-cohesive and cohesive sediment
    // models, summed); empty when the model has no bed evolution.
    std::function<std::vector<SerieFundoEstacao>(int numero)> seriesFundoEstacao;
    // Adds to `variacao` (one value per node) the bed change of the linked
    // sediment models at t; empty when the model has no bed evolution.
    std::function<void(double t, std::vector<double>& variacao)> variacaoFundo;
    // Wave-generation results at t for every node; empty without such a model.
    std::function<void(double t, CamposOnda& ondas)> ondasGeracao;

    // An unreadable station file: the window's Yes/No question, and the
    // rebuild of the station's series from the spatial results.
    std::function<bool(const QString& pergunta)> pergunta;
    std::function<void(int numero)> reconstroiEstacao;

    // The wait window: opened with its maximum, advanced by one with a text,
    // asked for Cancel, closed (null: none).
    std::shared_ptr<TEsperaModelo> espera;

    // Told of every stored row a writer reads (file name, 0-based row).
    std::function<void(const QString& arquivo, std::size_t linha)> linhaLida;
};

// Water depth and roughness at a station: the node's, or interpolated with
// the shape-function weights of its position in its element. Throws
// "Provavelmente a estação %s esta com o elemento errado." when the weights
// cannot be computed.
struct FundoEstacao {
    double h = 0, rugosidade = 0;
};
FundoEstacao FundoNaEstacao(const TEstacao& estacao, const ContextoSeries& contexto);

namespace textos_series {
inline constexpr const char* kEstacaoNaoEncontrada = "O arquivo com os resultados da estação não foi encontrado.";
inline constexpr const char* kEstacaoCorrompida =
    "Não foi possível abrir o arquivo, provavelmente esta corrompido. Deseja fazer a reconstituição da série "
    "temporal?";
inline constexpr const char* kElementoErrado = "Provavelmente a estação %1 esta com o elemento errado.";
inline constexpr const char* kEstacao3DIlegivel =
    "Não foi possivel ler os resultados da estação. Verifique o arquivo %1.";
inline constexpr const char* kRecuperandoTempo = "Recuperando valores no tempo: %1";
} // namespace textos_series
