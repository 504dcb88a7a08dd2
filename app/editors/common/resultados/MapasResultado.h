// The result maps of a model window: the stored spatial results of a
// run drawn in the map program, one map per chosen output time (levels,
// currents or discharges, bottom stress, water column, waves, as isolines
// and vectors over the mesh and the study's base map), the occurrence map of
// the filter clauses, and the maps of an animation.
//
// The routine reads the dialog's choices (TOpcoesMapasResultado), the model
// and its mesh (TContextoMapasResultado) and draws through the map
// composition routines of app/output, reached through TRotinasMapa so the
// tests can watch the order of the layers.
#pragma once

#include "ComposicaoMapa.h"
#include "EsperaModelo.h"
#include "Isolinhas.h"
#include "MediaOcorrenciaMapa.h"
#include "OpcoesAnimacao.h"
#include "OpcoesFramesMapa.h"
#include "TParamAlagaSeca.h"
#include "VetoresResultado.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

class QWidget;

// The choices of the map-output dialog dlgSurferMapa.
struct TOpcoesMapasResultado {
    bool malha = false, vetores = true, isolinhas = false, mapaBase = true; // "Tipo de Mapa"
    bool vazao = false;                                                     // rgrTipoFluxo item 1 "Vazão (m³/s/m)"
    bool residual = false;
    int mediaInicio = -1, mediaFim = -1; // cmbTempoInicial, cmbTempoFinal item indexes (2DH list rows)
    bool meioPoroso = false;             // chkIncluiMeioPorosoMapas
    bool defineLimites = false;
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    QString mapaBaseAlternativo;
    bool usaRNProjeto = false;       // chkUsaRNProjeto_Surfer
    bool comModeloSedimento = false; // chkComModeloSedimento
    // Vectors page.
    QString arquivoVetores;                               // txtArqSurfer
    TPosicaoVetores posicaoVetores = TPosicaoVetores::Aa; // grpPosicaoVetores
    bool defineEscala = true;
    double alturaMinima = 0, alturaMaxima = 1, valorMinimo = 0, valorMaximo = 1;
    int proporcaoModulo = 0; // 0 "Linear", 1 "Raiz Quadrada"
    int simbolo = 0;         // 0 centred on the point, 1 root on the point
    // Isolines page: the item of the type box of the page in use and its text.
    bool pagina2D = true;
    int tipoIsolinha = 0;
    QString textoTipoIsolinha;
    TOpcoesFrameIsolinha iso;
    TOpcoesFrameMalha malhaFrame;
    TOpcoesAnimacao animacao; // the animation frame's settings (rows, skip count, pictures, base map)
};

// Writes the vector table of a map (GeraArquivoVetores) and gives the speed range.
using TGeraArquivoVetores =
    std::function<TExtremosVelocidade(const QString& arquivo, TPosicaoVetores posicao, const TEntradaVetores& e)>;

// The bed-change and field readers of one run, made at its start and freed
// on every way out.
class TLeitoresMapa {
public:
    virtual ~TLeitoresMapa() = default;
    // Bed changes of the linked non-cohesive and cohesive sediment models at t.
    virtual void variacaoFundo(double t, std::vector<double>& naoCoesivo, std::vector<double>& coesivo) = 0;
    // The fields of t; `profundidade` is the depth of t (for 3D velocities).
    virtual void campos(double t, const std::vector<double>& profundidade, CamposTempo& c) = 0;
};

// The animation's own steps (frame files, time label, export, assembly), as
// TAnimacaoGIF makes them (PassosAnimacaoGIF); tests record them.
class TPassosAnimacao {
public:
    virtual ~TPassosAnimacao() = default;
    virtual void defineOpcoes(const TOpcoesAnimacao& o) = 0; // the run's settings, before prepara
    virtual void prepara() = 0;                              // empty frame list, the GIF folder made
    // Start of a time: a pressed Cancel ends the run (EAbort), the wait window
    // advances by the skip + 1 and the time's frame file joins the list.
    virtual void quadro(int linha, const QString& texto) = 0;
    virtual void exigeQuadro(int linha) = 0; // reuse: the frame must exist (throws)
    virtual void rotuloTempo(const TPlotDocument& plot, int linha, int visita) = 0;
    virtual void exportaQuadro(const TPlotDocument& plot, int linha) = 0;
    virtual void monta() = 0;  // the animated GIF assembled and shown
    virtual void libera() = 0; // the frame list freed
};

// The arguments of DesenhaMapaMalha after the plot, in its order.
struct TArgsMapaMalha {
    bool desenhaMalha = false, numElementos = false, numNos = false, rotuloProfundidade = false,
         rotuloRugosidade = false, animacao = false;
    int linhasInternas = 0;
    std::string arquivoMalha, arquivoLinhasInternas, arquivoNumElementos, arquivoPropNos, fonte;
    double tamanhoFonte = 8;
};

// The arguments of EscreveBLNMalhaEm, in its order.
struct TArgsContornoMalha {
    std::string pasta;
    int32_t numElementos = 0;
    std::span<const int32_t> conectividade;
    std::span<const double> x, y, profundidade, rugosidade;
    std::string arquivoNumElementos, arquivoPropNos;
    bool escrevePropNos = false, escreveNumElementos = false;
    double fatorReducao = 1, diferencaNivel = 0;
    int32_t linhasInternas = 0;
};

// The map composition services the maps use: the app/output routines;
// tests derive to watch the layers and call these.
class TRotinasMapa {
public:
    virtual ~TRotinasMapa() = default;
    // DesenhaMapaBase.
    virtual void mapaBase(TPlotDocument& plot, const std::string& base, bool usa, bool novo, bool avisa);
    // AplicaEscalaMapaBase.
    virtual void ajustaEscala(const TPlotDocument& plot, const std::shared_ptr<corvane::Layer>& camada);
    // DesenhaMapaMalha.
    virtual void malha(const TPlotDocument& plot, const TArgsMapaMalha& a);
    // EscreveBLNMalhaEm.
    virtual void contorno(const TArgsContornoMalha& a);
    // DesenhaIsolinhas.
    virtual std::shared_ptr<corvane::ContourLayer> isolinhas(QWidget* janela, const TPlotDocument& plot,
                                                             int32_t& metodo, bool& oferece, const TParamIsolinhas& p);
    // AjustaLimitesMapa.
    virtual void limites(const TPlotDocument& plot, bool define, double xMin, double xMax, double yMin, double yMax);
};

// The dialogue of a map run with its user: questions, message boxes, the
// program log, the hour-glass and the event pump. The page installs the
// window's own; tests record what the run says.
class TAvisosMapa {
public:
    virtual ~TAvisosMapa() = default;
    // Yes/No.
    virtual bool pergunta(const QString& texto) = 0;
    // A box of kind mtInformation, mtError, ...
    virtual void mensagem(const QString& texto, int tipo) = 0;
    // A line of the program log.
    virtual void registra(const QString& texto) = 0;
    virtual void ampulheta(bool ligada) = 0;
    virtual void processaEventos() = 0;
};

// The model, its mesh, the time lists and the window's services.
struct TContextoMapasResultado {
    QWidget* janela = nullptr;
    QString pastaRascunho;
    // Mesh of the window: connectivity (11 per element, column-major), node arrays.
    const std::vector<int32_t>* nod = nullptr;
    const std::vector<double>*x = nullptr, *y = nullptr, *h = nullptr, *rh = nullptr;
    // Metric coordinates for the vector table (null: x, y); a geographic mesh
    // has its table written in longitude and latitude.
    const std::vector<double>*xMetrico = nullptr, *yMetrico = nullptr;
    bool geografica = false;
    int numElementos = 0;
    double minX = 0, maxX = 0, minY = 0, maxY = 0; // node extent (sqlLimites)
    double diferencaRN = 0;                        // MALDIFERENCARN
    double rhoG = 9810;
    bool comOndas = false;               // MDHINCLUIEFEITOONDAS not 0
    int numPontosVertical = 2;           // MDHNUMPONTOSVERTICAL
    QString mapaBaseMalha;               // the mesh's base map file; empty when none
    TParamAlagaSeca::Colunas meioPoroso; // porous-layer columns of the model
    // The time list of the page in use: times (s), first-column texts, selected rows.
    std::vector<double> tempos;
    QStringList textos;
    std::vector<int> selecionadas;
    std::vector<double> tempos2D; // the 2DH list (rows of the time-mean interval)
    std::vector<ClausulaOcorrencia> clausulas;
    // Services.
    std::function<std::unique_ptr<TLeitoresMapa>()> criaLeitores;
    TGeraArquivoVetores geraArquivoVetores;
    std::shared_ptr<TAvisosMapa> avisos;       // required
    std::shared_ptr<TEsperaModelo> espera;     // the wait window (null: none)
    std::shared_ptr<TPassosAnimacao> animacao; // null: the wait window alone steps the frames
    std::shared_ptr<TRotinasMapa> rotinas = std::make_shared<TRotinasMapa>();
};

// The rows a run maps, in order: an animation the frame's range; otherwise
// exactly the selected rows, every row when none is selected or when a
// probability map has a single one.
std::vector<int> LinhasMapas(bool animacao, bool probabilidade, int numLinhas, const std::vector<int>& selecionadas,
                             const TOpcoesAnimacao& a);
// Every (pulados + 1)-th of `linhas` from the first: the times visited. The
// last one visited is the last map (mesh layer, probability map).
std::vector<int> LinhasVisitadas(const std::vector<int>& linhas, int pulados);

// The isoline layer's arguments of a result map, in one place.
TParamIsolinhas ParametrosIsolinhasResultado(const TOpcoesMapasResultado& o, const TContextoMapasResultado& c,
                                             const QString& arquivoDados, const QString& arquivoGrade, int colunaValor,
                                             double minimo, double maximo, uint8_t modoEscala);
// The mesh layer's and the outline files' arguments, each in one place.
TArgsMapaMalha ArgumentosMapaMalha(const TOpcoesMapasResultado& o, const TContextoMapasResultado& c, bool animacao);
TArgsContornoMalha ArgumentosContornoMalha(const TOpcoesMapasResultado& o, const TContextoMapasResultado& c, double RN);

// Draws the maps. Refusals and failures raise (a cancel silently, EAbort);
// the hour-glass, the map program's screen updating and window, the readers,
// the wait window and the frame list are restored on every way out.
void GeraMapasResultado(bool animacao, bool tresD, bool probabilidade, const TOpcoesMapasResultado& o,
                        TContextoMapasResultado& c);

namespace textos_mapas_resultado {
inline constexpr const char* kMultiplosTempos =
    "Atenção, foram marcados múltiplos tempos (%d), confirma que quer múltiplos mapas no Surfer?";
inline constexpr const char* kRecuperando = "Recuperando valores no tempo: %s";
inline constexpr const char* kCriandoGIF = "Criando imagem GIF do tempo %s.";
inline constexpr const char* kVetoresConstantes = "Não será gerado os vetores pois o campo é constante e igual a %g.";
inline constexpr const char* kCampoConstanteTempo =
    "No tempo %s, todos os resultados da variável selecionada são iguais, o que impossibilita fazer mapa de "
    "isolinhas, marque outro tempo. Dica: verifique se está marcando o tempo do resultado de uma condição inicial "
    "com todos os valores da variável iguais. Se for o caso, selecione tempos que não incluam o da condição "
    "inicial. Isso ocorre quando a condição inicial é uniforme e o usuário quer fazer um mapa ou um filme "
    "incluindo o resultado da condição inicial.";
inline constexpr const char* kFalhaIsolinhas = "No tempo %s, o mapa segue sem isolinhas: %s";
inline constexpr const char* kIntervaloMedia = "Selecione os tempos inicial e final da média temporal.";
inline constexpr const char* kVetores = "Vetores";
inline constexpr const char* kProbabilidade = "Probabilidade";
} // namespace textos_mapas_resultado
