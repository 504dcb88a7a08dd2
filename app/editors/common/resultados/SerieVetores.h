// A vector time series (the current at a node or station, or the model's
// wind) drawn as one picture in the map program: each resampled time is an
// arrow at x = hour of the day and y = day number, its length scaled by the
// modulus and turned to the vector's direction, over isolines of the modulus.
//
// The routine is window-free: the dialog's choices come in a
// `TOpcoesSerieVetores`, the sources of the raw series (node writer, station
// files, wind rows) in a `TFontesSerieVetores`, so tests pass fakes.
#pragma once

#include "Isolinhas.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QWidget;

// One sample of the raw series: time (s) and the two components.
struct TAmostraVetor {
    double t = 0, u = 0, v = 0;
};

// The first and last day of the picture: dia0 = Trunc(t0 / 86400),
// dia1 = Round(t1 / 86400).
struct TDiasSerieVetores {
    int dia0 = 0, dia1 = 0;
};
TDiasSerieVetores DiasSerieVetores(double t0, double t1);

// The scratch files: "%sVar%s.txt" (the raw series, then the post data),
// "%sVar%sPorHora.txt" (resampled) and "%sVar%s.grd", from the texts
// "Vetor" and "Tempo".
struct TArquivosSerieVetores {
    QString serie, porHora, grade;
};
TArquivosSerieVetores ArquivosSerieVetores(const QString& pastaRascunho);

// One step of a wind series: step number (from 1), angle (degrees) and speed.
struct TLinhaVentoSerie {
    int passo = 1;
    double angulo = 0, intensidade = 0;
};
// The wind rows whose time t0Simulacao + (passo - 1) × intervalo lies in
// [t0, t1], as components I·cos(a), I·sin(a).
std::vector<TAmostraVetor> SerieVentoVetores(const std::vector<TLinhaVentoSerie>& linhas, double t0Simulacao,
                                             double intervalo, double t0, double t1);

// The rows of a wind station (EVHID, table ESTACAOVENTOVARTEMPO) or of the
// uniform variable wind (VENID, VENTOVARIAVELNOTEMPO) of the project
// database, by step.
std::vector<TLinhaVentoSerie> LinhasVentoSerieVetores(bool estacao, int id);

// The records inicio..fim (0-based, both included, clamped to the file) of a
// 2DH station file as TEMPO / 1000, U, V. Throws "O arquivo com os resultados
// da estação não foi encontrado." when the file is missing.
std::vector<TAmostraVetor> LeSerieEstacao2D(const QString& arquivoEstacao, int inicio, int fim);

// The raw series, one "t U V" line each, TAB-separated, "%g" with a decimal
// point in every locale (the form the series writers' list form writes).
void EscreveSerieBruta(const QString& arquivo, const std::vector<TAmostraVetor>& serie);

// The raw series resampled every intervaloHoras hours with the parabola
// (kind 3), read and written with a decimal point.
void ReamostraSerieVetores(const TArquivosSerieVetores& arquivos, double intervaloHoras);

// The post data rewritten from the resampled file into the series file:
// "%g,%d,%g,%g" of hour of the day, day number, modulus, direction
// (degrees counter-clockwise from x), with a decimal point. Blank and "#"
// lines are skipped. Returns the modulus range and the lines written.
struct TFaixaModulo {
    double minimo = 0, maximo = 0;
    int linhas = 0;
};
TFaixaModulo EscreveDadosVetores(const QString& porHora, const QString& serie, int dia0);

// The dialog's time items: t0, t0 + dt, ... (t0 + k dt) while not past t1,
// at least one, in the 2DH list's unit: seconds "#0.0000", hours "#0.000",
// days "#0.00" (the user's number format), or the date dataInicial + t
// with the program's short date and short time patterns. Raises the error
// text, before any item is made, for more than kMaxTemposListados items.
QStringList ItensTempoSerieVetores(double t0, double t1, double dt, int unidade, const QDateTime& dataInicial);

// The end item the dialog proposes for a start item: 31 days after the
// chosen start (items every `intervalo` seconds), or the last of numItens.
int ItemFinalSerieVetores(int indiceInicial, double intervalo, int numItens);

// What the dialog dlgMapaVetores hands over.
struct TOpcoesSerieVetores {
    int unidade = 0;       // display unit of the 2DH time list: 0 s, 1 h, 2 days, 3 date
    QDateTime dataInicial; // MDHDATAINICIALMODELO
    QString textoInicial, textoFinal;
    int indiceInicial = 0, indiceFinal = 0; // items of the two time combos
    double intervaloHoras = 1;              // txtIntTempoValores
    bool usaPadraoIsolinha = false;
    QString arquivoNiveis;
    bool escalaCores = true;
    // Colour-scale position and size (cm); -1 (blank field): from the map frame.
    double escalaEsquerda = -1, escalaTopo = -1, escalaLargura = -1, escalaAltura = -1;
    QString arquivoMapaBase;  // the project's base map; empty: none
    bool incluiOndas = false; // MDHINCLUIEFEITOONDAS = 1
};

// The isoline routine's arguments for the modulus, in its order.
TParamIsolinhas ParametrosIsolinhasVetores(const TOpcoesSerieVetores& o, const TArquivosSerieVetores& a,
                                           TDiasSerieVetores d, const TFaixaModulo& f, const QString& pastaRascunho);

// Where the raw series comes from. Each function writes or returns the
// samples of [t0, t1] (seconds).
struct TFontesSerieVetores {
    // A node: the nodal writer's list form into the file.
    std::function<void(int no, const QString& arquivo, bool comOndas)> serieNo;
    // The rows of a wind station (EVHID) or of the uniform variable wind (VENID).
    std::function<std::vector<TLinhaVentoSerie>(int evhid)> ventoEstacao;
    std::function<std::vector<TLinhaVentoSerie>(int venid)> ventoUniforme;
    double tempoInicialSimulacao = 0; // MDHTEMPOINICIALSIMULACAO
    double intervaloVento = 0;        // VENINTTEMPOGERAL
    // The station selected on the current result page (2DH: its file's
    // records of the two combo items; 3D: the 3D writer's list form).
    std::function<void(const QString& arquivo, const TOpcoesSerieVetores& o)> serieEstacao;
    // The information box.
    std::function<void(const QString& texto)> informa;
};

// The whole picture: series, resampling, post data, then the map (base map,
// arrows unless the modulus is constant, isolines, axes). Exactly one source:
// the node when no > 0, else the wind station estacaoVento, else the uniform
// wind vento, else the page's station.
void GeraSerieVetores(QWidget* janela, int no, int estacaoVento, int vento, const TOpcoesSerieVetores& o,
                      const TFontesSerieVetores& fontes, const QString& pastaRascunho);

// The map steps alone (the post data written): returns the plot.
TPlotDocument DesenhaSerieVetores(QWidget* janela, const TOpcoesSerieVetores& o, const TArquivosSerieVetores& a,
                                  TDiasSerieVetores d, const TFaixaModulo& f, const QString& pastaRascunho,
                                  const std::function<void(const QString&)>& informa);

// The node typed for a nodal vector map: "Selecione um nó." when empty,
// "O Número do nó não pode ser maior que o total de nós da malha (%s)."
// above the mesh's node count; a text that is not a number raises the
// conversion's own message.
int VerificaNoSerieVetores(const QString& texto, int totalNos);

namespace textos_serie_vetores {
inline constexpr const char* kVetor = "Vetor";
inline constexpr const char* kTempo = "Tempo";
inline constexpr const char* kHorasDoDia = "Horas do Dia";
inline constexpr const char* kDias = "Dias (tempo inicial = %s)";
inline constexpr const char* kSelecioneNo = "Selecione um nó.";
inline constexpr const char* kNoAcimaTotal = "O Número do nó não pode ser maior que o total de nós da malha (%s).";
} // namespace textos_serie_vetores
