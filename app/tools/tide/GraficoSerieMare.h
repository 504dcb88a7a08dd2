// Tide series drawn as line graphs in the graph program: a date-and-value
// series written to a text file ("0.000000,#0.000000" per line, with the
// program's decimal point) and plotted from it.
#pragma once

#include "TUserDataSource.h"

#include <QString>

#include <optional>

class TformCorvane;
class TGrapher;
class QWidget;
namespace corvane {
class SqlDataset;
}

// Writes the rows of the source (time TempoSerie, value ValorSerie) to
// `arquivo` and draws them. Raises "O Programa Grapher não esta instalado."
// (nothing written) without the graph program, and "Versão do Grapher muito
// antiga" when it refuses the page set-up.
void GraficoSerieMare(TformCorvane* janela, TUserDataSource& serie, const QString& arquivo);
// The same for an open dataset, from its first row: time the second field
// as a date and time, value the third.
void GraficoSerieMare(TformCorvane* janela, corvane::SqlDataset& serie, const QString& arquivo);

// What the tide curve's graph changes in the series graph.
struct TOpcoesGraficoMare {
    QString tituloX;                // X axis title
    bool rotulosData = true;        // date-time tick labels on the X axis
    bool formatoMenor = true;       // the minor date-time format 11 too
    std::optional<double> minimoX;  // X axis minimum (date-time serial)
    bool recarregaPlanilhas = true; // reload the worksheets at the end
};
// The line graph of a data file in a new plot document of a connected
// graph program, hiding the window's hourglass before the program shows.
void DesenhaGraficoMare(TGrapher& app, QWidget* janela, const QString& arquivo, const TOpcoesGraficoMare& opcoes);
