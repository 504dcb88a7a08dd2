// The series exports of a transport run: the station files a run writes for
// its monitoring stations, and the values of chosen mesh nodes read from the
// spatial result files of the chosen times. Each writes a comma-separated
// text file (drawn by the graph program) or a result table (shown by the
// result window).
#pragma once

#include "RunState.h"
#include "Substancias.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// A monitoring station of the model.
struct TEstacaoSerie {
    QString nome;
    int numero = 0;
    int elemento = 0;
    int no = 0;
    double coordx = 0, coordy = 0;
};

// Bits of the options of the exports (the writers test only the water-age bits).
enum TOpcaoSerie {
    osConcentracao = 1,
    osDeltaH = 2,
    osIdadeSegundos = 4,
    osIdadeHoras = 8,
    osIdadeDias = 16,
    osDeltaZ = 32,
};

// What the exports need of the model and the window.
struct TContextoSeries {
    int tipoModelo = 0;
    int mt2id = 0;
    QString pasta;          // the model's results folder
    double dataInicial = 0; // the hydrodynamic model's start date, days from 1899-12-30
    double T90 = 0;         // MT2ConstanteDeDecaimento (s)
    double altitude = 0;    // of the mesh, for the oxygen saturation
    // The enabled items of the substance list (water-quality kinds) and the
    // substance of each.
    QStringList itens;
    std::vector<TTipoSubstancia> substancias;
    // The result times the nodal export reads, in order.
    std::vector<double> tempos;
    // The rebuild question on a damaged station file, the rebuild itself.
    std::function<bool(const QString& pergunta)> pergunta;
    std::function<void(TModelos tipo, int mt2id, int numeroEstacao)> reconstroi;
    // The nodal export's error box and log line of a time that cannot be read.
    std::function<void(const QString& mensagem)> erro;
    std::function<void(const QString& linha)> log;
    // The nodal export's wait window.
    std::function<void(int passos)> abreAguarde;
    std::function<void(const QString& mensagem)> passo;
    std::function<bool()> cancelado;
    std::function<void()> fechaAguarde;
};

// Station n's file in the results folder: "EST" + n in five digits + ".CDS".
QString ArquivoEstacao(const QString& pasta, int numero);

// The water age of a concentration: T90 log10(1 / C) for C > 0, else 3 T90 (s).
double IdadeAgua(double C, double T90);

// The times of a list of `todos` that a nodal export reads: the range from
// the first selected row over `numSelecionados` rows, or every time when
// fewer than two rows are selected.
std::vector<double> TemposSelecionados(const std::vector<double>& todos, int primeiro, int numSelecionados);

// Writes the series of `estacoes` and returns the row count of the first
// station's file. A missing station file raises its message before anything
// is written; a damaged one offers its rebuild and ends the export with the
// silent abort (corvane::EAbort).
int ExportaSerieEstacoes(const TContextoSeries& c, const QString& arquivo, const std::vector<TEstacaoSerie>& estacoes,
                         bool texto, int opcoes);

// Writes the series of the nodes `nos` (ascending) over the context's times
// and returns the number of times minus one. A time whose file cannot be read
// repeats the previous time's values, after its message.
int ExportaSerieNodal(const TContextoSeries& c, const QString& arquivo, const std::vector<int>& nos, bool texto,
                      int opcoes);

namespace textos_series_transporte {
inline constexpr const char* kEstacaoFalta = "O arquivo com os resultados da estação não foi encontrado.";
inline constexpr const char* kReconstroi =
    "Não foi possível abrir o arquivo, provavelmente esta corrompido. Deseja "
    "fazer a reconstituição da série temporal?";
inline constexpr const char* kRecuperandoNo = "Recuperando valores do nó %d no tempo: %s";
inline constexpr const char* kTempoAnterior =
    "Não foi possível abrir o arquivo de resultados %s. Serão utilizados os valores do tempo anterior.";
} // namespace textos_series_transporte
