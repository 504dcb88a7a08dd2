// Variable and differential mean level of the open boundary without the
// window: the station and generator imports, the scale-factor estimate, the
// graph files and their graphs.
#pragma once

#include "ImportaFronteira.h"
#include "TextImport.h"

#include <QString>
#include <QStringList>

#include <functional>

class TGrapher;

// Stations with their levels: a header (name, X, Y, optional NT) and NT level
// lines (index, level), or every line to the end without NT. One transaction;
// `confirma` answers "Deseja remover as estações existentes?" when the model
// has stations. `ultimaEstacao` gets the ENVID of the last one imported.
TResultadoImportacao ImportaEstacoesNivel(int mdhid, const QStringList& linhas,
                                          const std::function<bool(const QString&)>& confirma,
                                          int* ultimaEstacao = nullptr);

// The generator series of segment `sfaid` from a file (index, value per
// line; "#" lines and blank lines skipped), through the shared series import;
// `ui` asks whether to remove the rows there and shows a refused line.
bool ImportaSerieGeradora(const QString& arquivo, int sfaid, const TImportacaoUi& ui);

// The scale factor V² / ((18 log10(300 H))² H A); 0 when H A is 0.
double FatorEscalaGNMD(double velocidade, double coluna, double maiorGerador);
// The largest absolute generator value over the segments of the model.
double MaiorGeradorAbsoluto(int mdhid);

// The times of the model's series.
struct TTemposNivel {
    double inicio = 0;      // MDHTEMPOINICIALSIMULACAO
    double intervalo = 0;   // seconds between values
    double dataInicial = 0; // MDHDATAINICIALMODELO, days from 1899-12-30
};

// One line of a graph file: the time in s, h, days, as a date and the value,
// blank-separated "%g" in the user's format.
QString LinhaGraficoNivel(double t, double dataInicial, double valor);
// The header line ("NMV" for the variable level, "NMD" for the generator).
QString CabecalhoGraficoNivel(bool diferencial);

// The variable level at one point: per step, the stations' levels read at
// that step weighted by inverse distance (offset `distMinima`, exponent
// `potencia`); the point and the stations in metres.
QStringList LinhasNivelCombinado(int mdhid, double x0, double y0, const TTemposNivel& tempos, double distMinima,
                                 double potencia, const std::function<void(double&, double&)>& paraMetros = {});
// The levels of one station, or the values of one generator series.
QStringList LinhasNivelEstacao(int envid, const TTemposNivel& tempos);
QStringList LinhasSerieGeradora(int sfaid, const TTemposNivel& tempos);

// Draws the file (X column 1-4 by the time axis, Y column 5).
void DesenhaNivel(TGrapher& app, const QString& arquivo, int eixo, int frequencia, bool diferencial);
