// The wind rose of one wind series, drawn by the graph program: the compass
// table of the angular axis ("Cardinais.txt"), the worksheet of the uniform
// series ("vento.txt") or of one station, and the wind chart with its seven
// speed classes in sectors of 22.5° centred on north. A plain routine: the
// hydrodynamic and the wave-generation windows both call it.
#pragma once

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

class TGrapher;
namespace corvane {
class GraphDocument;
}

// A real in the default text form of a text file: sign or blank, one digit,
// a point, fourteen digits, "E", the exponent's sign and four digits
// (" 2.25000000000000E+0001", 23 characters).
QString TextoRealPadrao(double x);

// The azimuth of a stored direction: an AngVento_X value a (tipoDirecao 0)
// becomes 180 − a + anguloNorteX; an azimuth stays. Above 360 it is lowered by
// 360 once; a negative result stays negative.
double AzimuteVento(double angulo, int tipoDirecao, double anguloNorteX);

// The sixteen compass sectors with their names, after a header of four
// columns: the label worksheet of the rose's angular axis.
QStringList LinhasCardinais();
// The worksheet of the uniform series: (direction as stored, speed) rows.
QStringList LinhasVentoUniforme(const std::vector<std::pair<double, double>>& serie, int tipoDirecao,
                                double anguloNorteX);
// The worksheet of a station's series: the azimuth reduced to (−180°, 180°]
// and the speed, in the user's number format.
QStringList LinhasVentoEstacao(const std::vector<std::pair<double, double>>& serie, int tipoDirecao,
                               double anguloNorteX);
// The file name of a station's worksheet, "Vento-<station>.txt", without path
// separators or control characters from the station's name.
QString NomePlanilhaEstacao(const QString& estacao);

// Lines as a UTF-8 text file with LF ends (replacing the file); raises on failure.
void GravaArquivoTexto(const QString& arquivo, const QStringList& linhas);

// The chart step: a wind chart of columns dirCol and speedCol of the
// worksheet (plot `indice`, 1 makes the graph), its speed classes and
// colours, the sectors and the legend.
void AdicionaGraficoVento(corvane::GraphDocument& doc, const QString& arquivo, const QString& titulo, int indice,
                          int colunaDirecao, int colunaVelocidade);

// The rose of the uniform series of `venid` (kind 21) or of station `evhid`
// (kind 23); `eveid` is not used. The files go to the study's scratch
// folder. Nothing to chart (another kind, no station, an empty series): no
// graph program is started and false is returned. Raises "O Programa Grapher
// não esta instalado." when the graph program is missing.
bool DesenhaRosaVentos(TGrapher& app, int venid, int evhid, int eveid, int tipo, int tipoDirecao, double anguloNorteX);

// Speed classes (m/s) and fill colours of the rose.
struct TClasseVento {
    double minimo, maximo;
    int cor;
};
inline constexpr TClasseVento kClassesVento[7] = {{0, 0.5, 13421772}, {0.5, 1.5, 16763904}, {1.5, 3, 10092441},
                                                  {3, 5, 6736947},    {5, 8, 65535},        {8, 11, 6724095},
                                                  {11, 13, 255}};
