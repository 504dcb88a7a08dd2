// The result graphs of a model window in the graph program: time
// series and vertical profiles, current ellipses and the discharge through a
// section, drawn from a worksheet the series writers wrote. Columns of the
// worksheet: time series 1-4 the time (seconds, hours, days, date), then one
// block of B = 9 + W columns per listed point (elevation, U, V, velocity
// modulus, water column, Q_U, Q_V, discharge modulus, bottom-stress modulus,
// then the W wave columns); a section discharge adds the last column
// 4 + n·B + 1; a profile has the relative height in column 1 and the blocks
// after it.
#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

class TGrapher;
namespace corvane {
class GraphDocument;
class GraphGraph;
} // namespace corvane

enum class TTipoGrafico { SeriesTemporais = 0, Elipses = 1, Vazao = 2 };

// The variables of a time-series graph, in the order their curves are drawn.
enum TVariavelSerie {
    vsElevacao,
    vsVelocidadeU,
    vsVelocidadeV,
    vsModuloVelocidade,
    vsProfundidade,
    vsVazaoU,
    vsVazaoV,
    vsModuloVazao,
    vsTensaoFundo,
    vsAlturaOnda,
    vsDirecaoOnda,
    vsTP,
    vsUbMax,
    NumVariaveisSerie
};

// The wave columns of a block, by meaning.
enum class TColunaOnda { Hs, Dp, Ubmax, Tp };
// The wave columns a writer lays, in its order, for W of them: the 2DH station
// and node writers Hs, Dp_X, Ubmax, Tp; the 3D station writer Hs, Dp_X, Tp.
std::vector<TColunaOnda> OndasEscritas(bool escritor3D, int W);

// Time units of the time axis: the radio items "Segundos", "Horas", "Dias",
// "Data && Hora" (0-3), which are also the time columns 1-4.
enum TUnidadeTempo { utSegundos, utHoras, utDias, utData };

// Everything one graph needs, gathered by the window from its dialog.
struct TPedidoGrafico {
    TTipoGrafico tipo = TTipoGrafico::SeriesTemporais;
    QString arquivo;  // the worksheet
    int linhas = 0;   // its data lines
    bool nos = false; // node list (else stations)
    // Station names or node numbers, in list order.
    QStringList pontos;
    // Water column of each station (profile curve names); empty with nodes.
    std::vector<double> colunaAgua;
    std::vector<TColunaOnda> ondas; // the W wave columns of each block
    std::array<bool, NumVariaveisSerie> variaveis{};
    int unidadeTempo = utHoras;     // rgrTipoTempo
    int unidadeTempoVazao = 0;      // rgrEixoTempoVazao
    bool perfil = false;            // profile mode (3D sub-page, rgrTempo)
    bool rgrTempo = false;          // the 3D sub-page's time choice is checked
    bool tipoGraficoVisivel = true; // rgrTipoGrafico shown (else a 3D station profile)
    double tempoPerfil = 0;         // the profile's time (s)
    double dataInicial = 0;         // MDHDATAINICIALMODELO, a day number
    double tempoInicial = 0;        // MDHTEMPOINICIALSIMULACAO (s)
    int eixoX = 1;                  // ellipses: rgrEixoX (0 elevation, 1 U, 2 V)
    std::array<bool, 3> eixoY{};    // ellipses: elevation, U, V boxes
    double angulo = 500.0;          // section direction (rad); 500 without a section
    int formatoNumerico = 1;        // rgrFormatoLabel: 0 exponential, 1 decimal, 2 compact
    double digitos = 2;             // txtDigitosDecimais
};

// The block width B = 9 + W.
int LarguraBloco(const TPedidoGrafico& p);

// Tables of the graphs, as data.
// The 30 colours (BGR integers) of the ellipse curves, curve q at q - 1;
// beyond the thirtieth they start over.
const std::array<int, 30>& PaletaCores();
int CorPaleta(int q);
// The symbol of curve p (1-based): 3, 8, 11, 13, 20, 22, 25, 6, 10, 12, 15,
// 21, 24, 27, then from the start again. The graph program gets it + 32.
int SimboloCurva(int p);

// Legend columns for `entradas` entries: Round((n − 1)/4 + 1) half to even,
// at most 3 (1-2 entries 1, 3-7 2, from 8 on 3).
int ColunasLegenda(int entradas);
// The Y title of a time series ("Elevação (m) & ..." without the last " & ").
QString TituloEixoYSeries(const std::array<bool, NumVariaveisSerie>& v);
// "Tempo (Seg)", "Tempo (Hora)", "Tempo (dias)" or "Data".
QString TituloEixoTempo(int unidade);
// The profile's time for the legend title, in the chosen unit.
QString TextoTempoPerfil(double t, int unidade, double dataInicial);
// "Vazão por seção com ângulo_X = 90.00º\r Entre nós: 1,5".
QString TituloVazao(double angulo, bool nos, const QStringList& pontos);
// The section direction (rad) from the listed points' metric coordinates:
// nodes from the first to the last, stations from the last to the first.
double AnguloSecao(bool nos, double xPrimeiro, double yPrimeiro, double xUltimo, double yUltimo);

// Draws the graph of `p` in the graph program (the document, the curves of the
// kind, the axes, the end): the steps after the worksheet is written. Returns
// the document.
corvane::GraphDocument& DesenhaGraficoResultados(TGrapher& app, const TPedidoGrafico& p);

// The plot symbols' spacing for a last line at step index `e` (from 0).
int FrequenciaSimbolo(int e);
