// The isoline maps and GIF animations of transport results in the map
// program: the layers a kind and choice draw (title, variable, statistic,
// level mode), the result times a map covers, and the routine that draws a
// map per time or one picture per animation frame, each layer's data written
// by the statistics as an x, y, value text file.
#pragma once

#include "CampoEstatistico.h"
#include "OpcoesAnimacao.h"
#include "OpcoesFramesMapa.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

struct TParamIsolinhas;
namespace corvane {
class PlotDocument;
}
using TPlotDocumentoMapa = std::shared_ptr<corvane::PlotDocument>;

// What the dialog chose for the layers.
struct TEscolhaMapa {
    int tipoModelo = 0;
    bool probabilidade = false;
    // Kind 20: 0 Delta h, 1 Delta Z, 2 h + Delta h, 3 Z + Delta Z, 4 deposited
    // mass, -1 the concentration.
    int opcaoCoesivo = -1;
    // Kind 0: 0 concentration, 1 water age, 2 time to the target value.
    int opcaoEuleriano = 0;
    int itemSubdivisao = 0;  // rgrModoSubdivisao: automatic, Gaussian, linear
    int itemTemposSaida = 0; // rgrTemposSaida: seconds, hours, days
    // Water-quality kinds: the items of cmbTipoConc, their substances and checks.
    QStringList itens;
    std::vector<TTipoSubstancia> substancias;
    std::vector<bool> marcados;
};

struct TCamadaMapa {
    int tipoResultado = treValor;
    QString titulo;   // the contour layer's name
    QString variavel; // the statistics' variable and the files' name
    int modoNiveis = 0;
};

// The layers in drawing order, each with the level mode it is drawn with.
std::vector<TCamadaMapa> CamadasMapa(const TEscolhaMapa& e);

// Time divisor of water-age and target-time maps: 1, 3600, 86400 (kinds 0
// and 20), 1 for water-quality kinds.
double UnidadeTempoMapa(const TEscolhaMapa& e);

// The data and grid files of a layer in the scratch folder: the upper-case
// variable name + ".TXT" / ".GRD" (";" and "%" kept).
QString ArquivoDadosCamada(const QString& pastaRascunho, const QString& variavel);
QString ArquivoGradeCamada(const QString& pastaRascunho, const QString& variavel);

// The rows of the result list a map covers: the selected range, or all rows
// for a target-time map, for a probability map with one row selected, and
// with no selection.
struct TFaixaMapa {
    int inicio = 0, fim = 0;
};
TFaixaMapa FaixaMapa(const TEscolhaMapa& e, int numLinhas, int primeiroSelecionado, int numSelecionados);

// The frame rows of an animation: from `primeiro` to `ultimo` every skip + 1.
std::vector<int> QuadrosAnimacao(int primeiro, int ultimo, int pulados);

// Everything a map run reads, taken from the dialog and the model once.
struct TPedidoMapa {
    TEscolhaMapa escolha;
    bool animacao = false;
    std::vector<double> tempos; // seconds of the listed times
    QStringList textosTempo;    // the seconds column as displayed
    int primeiroSelecionado = -1, numSelecionados = 0;
    bool mediaTemporal = false;
    int inicioMedia = 0, fimMedia = 0;
    TEntradaCampoEstatistico campo; // kind, mesh, interval, folder, clauses, model, T90, target ...
    QString pastaRascunho;
    bool isolinhas = true, malha = false, mapaBase = false;
    QString arquivoMapaBase;
    TOpcoesFrameIsolinha iso;
    TOpcoesFrameMalha opcoesMalha;
    double extensaoX = 0, extensaoY = 0;
    double minimoConcentracao = 1e-5;
    bool defineLimites = false;
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    TOpcoesAnimacao opcoesAnimacao;
};

// The steps of the map program and of the window, replaceable in tests.
struct TRotinasMapaTransporte {
    std::function<void()> inicia; // before the first map: the map program's screen updating off
    std::function<bool(const QString&)> pergunta;
    std::function<void(TPlotDocumentoMapa& plot, const QString& mapaBase, bool usa, bool novo, bool primeiro)> mapaBase;
    std::function<void(const TPlotDocumentoMapa& plot)> malha;
    std::function<void(const TPlotDocumentoMapa& plot, int32_t& metodo, bool& primeiraGrade, const TParamIsolinhas&)>
        isolinhas;
    std::function<void(const TPlotDocumentoMapa& plot)> limites; // the limits and the frame's axes
    std::function<TExtremosEstatistico(const TEntradaCampoEstatistico&)> campo;
    // The map program at the end: shown (a map) or hidden, released.
    std::function<void(bool visivel, const TPlotDocumentoMapa& ultimo)> finaliza;
    // Animation: the wait window and pixels per inch.
    std::function<void(const QString&, int)> passo;
    std::function<bool()> cancelado;
    std::function<void(const QString&)> abreAnimador;
    double pixelsPorPolegada = 96;
    // The program's own steps (the data module's map program).
    static TRotinasMapaTransporte padrao(QWidget* janela, const TPedidoMapa& p);
};

// Draws the maps (one per covered time, each its own plot) or the animation.
// A constant field raises the "No tempo %s, ..." message naming the time;
// other failures of a layer are passed over; a cancelled animation ends
// silently. The map program is shown or hidden and released in every case.
void GeraMapasResultado(const TPedidoMapa& p, const TRotinasMapaTransporte& r);

namespace textos_mapas_transporte {
inline constexpr const char* kMultiplos =
    "Atenção, foram marcados múltiplos tempos (%d), confirma que quer múltiplos mapas no Surfer?";
inline constexpr const char* kCampoConstante =
    "No tempo %s, todos os resultados da variável selecionada são iguais, o que impossibilita fazer mapa de "
    "isolinhas, marque outro tempo. Dica: verifique se está marcando o tempo do resultado de uma condição inicial "
    "com todos os valores da variável iguais. Se for o caso, selecione tempos que não incluam o da condição "
    "inicial. Isso ocorre quando a condição inicial é uniforme e o usuário quer fazer um mapa ou um filme "
    "incluindo o resultado da condição inicial.";
} // namespace textos_mapas_transporte
