// The particle-cloud map of one stored time in the map program: the study's
// base map, the mesh, the cloud (particles in the water or the settling
// zone, simple or classified, with the absorbed particles) and the isolines
// of the accumulation grid, with the map limits. The choices come from the
// cloud map dialog (TOpcoesMapaNuvem); what the model gives, from the window
// (TContextoMapaNuvem). Window thread only.
#pragma once

#include "AnimacaoGIF.h"
#include "CamadaNuvemML.h"
#include "NuvemML.h"
#include "OpcoesFramesMapa.h"

#include <QString>

#include <functional>
#include <vector>

class QWidget;

// The choices of the dialog "Saída de Nuvem".
struct TOpcoesMapaNuvem {
    bool mapaBase = true, malha = false, nuvem = true, isolinhas = false;
    // Cloud page.
    bool classificada = false; // rgrTipoNuvem item 1
    TClasseNuvem classificarPor = TClasseNuvem::TempoVida;
    double tamanho = 0.03;         // txtTamanhoParticula (cm)
    QString fonte;                 // cmbFonteNuvem: "Todas" or a source number
    bool zonaSedimentacao = false; // rgrLocalizacaoNuvem item 1
    bool comAbsorvidas = false;    // chkcomPartAbsorvida
    bool usaPadraoClasses = false; // chkUsaPadraoClasses
    QString arquivoClasses;        // txtNomeArquivoCLS
    // Isoline page: rgrLocalizacaoIsolinhas item (0 water mass, 1 water
    // life time, 2 settling zone), the settled height and its density.
    int localizacaoIsolinhas = 0;
    bool alturaSedimentada = false;
    double massaEspecifica = 2000;
    TOpcoesFrameIsolinha iso;
    TOpcoesFrameMalha malhaFrame;
    bool defineLimites = false;
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    QString mapaBaseAlternativo;
    bool usaRNProjeto = false;
};

// What the map reads of the model, its mesh and the study.
struct TContextoMapaNuvem {
    QString diretorio;               // MTLDIRETORIO
    QString mapaBaseMalha;           // the mesh's base map in the study's "Mapas" folder; empty: none
    bool guardaSedimentacao = false; // MTLGUARDASEDIMETACAO
    int origens = 0;                 // sources and regions of the model
    double sedXMin = 0, sedYMin = 0, sedXMax = 0, sedYMax = 0;
    int sedNx = 0, sedNy = 0; // the sedimentation grid
    double diferencaRN = 0;   // MALDIFERENCARN
    std::vector<int> cores;   // the window's colour table
    // Writes the mesh files (outline, internal lines, numbers) into the
    // scratch folder with the reference-level offset; null: no mesh.
    std::function<void(const TOpcoesFrameMalha&, double diferencaRN)> escreveMalha;
};

// The checks of the dialog's accept, in order; a failed check raises its
// text. False when the accept ends silently with the dialog open (No to an
// overwrite question, a missing class file after its error box).
// `animacao`: the animation page's settings when the dialog was opened for
// an animation.
bool VerificaMapaNuvem(const TOpcoesMapaNuvem& o, const TContextoMapaNuvem& c,
                       const std::function<bool(const QString&)>& pergunta,
                       const std::function<void(const QString&)>& erro, const TOpcoesAnimacao* animacao = nullptr);

// The map of time `tempo` (s). `nuvem` holds the results and scratch
// folders and the model; its points are those of the last file read. The
// plot stays open for the user; the map program is released on every way
// out.
void DesenhaMapaNuvem(QWidget* janela, TNuvemML& nuvem, const TOpcoesMapaNuvem& o, const TContextoMapaNuvem& c,
                      double tempo);

// The map limits kept by the axes of the limited map frame (each axis
// off automatic scaling, from the minimum to the maximum of its direction).
void LimitesNosEixos(corvane::MapFrame& quadro, double xMin, double xMax, double yMin, double yMax);

// An isoline map of the results page in the map program, shown with screen
// updating off while `desenha` composes the plot; on every way out screen
// updating comes back, the plot is maximised and the program released.
void DesenhaNoProgramaDeMapas(const std::function<void(TPlotDocument&)>& desenha);

// The page size of an animation's map frame (the plot's first map frame): read
// from the first frame drawn and given to every later one, so that every
// picture has the same map size.
class TTamanhoQuadroAnimacao {
public:
    void aplica(const TPlotDocument& plot);

private:
    bool lido_ = false;
    double largura_ = 0, altura_ = 0;
};

// The rows of the times grid an animation draws: the first, then every
// `pulados` + 1 up to `ultimo` (none past the first when it is before it).
std::vector<int> LinhasAnimacao(int primeiro, int ultimo, int pulados);

// The frame loop the particle animations share: the wait cursor, `prepara`
// once, then for each row `a` chooses of `tempos` Cancel and the progress
// step, the picture named from the time with a decimal point and, unless a
// stored picture is reused, a plot holding the base map `mapaBase` (when
// `comMapaBase`) on which `desenha` draws the row's layers, sized as the first
// picture and exported; at the end the pictures are joined. A cancel stops
// silently; the map program is hidden and released on every way out.
using TDesenhaQuadroML =
    std::function<void(const TPlotDocument& plot, int linha, double t, const TAnimacaoGIF& animacao)>;
void AnimaQuadrosML(const TOpcoesAnimacao& a, const QString& pastaResultados, const QString& mapaBase, bool comMapaBase,
                    const std::vector<double>& tempos, const QStringList& textos, const TJanelaAnimacao& janelaAnimacao,
                    const std::function<void()>& prepara, const TDesenhaQuadroML& desenha);

// The animation of the rows `a` chooses of `tempos` (s; `textos` their texts
// as the grid shows them): a map per row exported as a GIF picture in the
// results folder's "GIF" folder (named from the time with a decimal point,
// "." as "_"), or the stored pictures reused, then joined into the animated
// GIF. A cancel stops silently and leaves the pictures made; the map
// program is hidden and released on every way out.
void AnimaNuvem(QWidget* janela, TNuvemML& nuvem, const TOpcoesMapaNuvem& o, const TContextoMapaNuvem& c,
                const TOpcoesAnimacao& a, const std::vector<double>& tempos, const QStringList& textos,
                const TJanelaAnimacao& janelaAnimacao);

namespace textos_mapa_nuvem {
inline constexpr const char* kNadaEscolhido = "Selecione o tipo de visualização a ser feita.";
inline constexpr const char* kSemClasses = "Especifique o arquivo de classes que será utilizado pelo Surfer.";
inline constexpr const char* kSemElementos =
    "Especifique o arquivo de numeração dos elementos, que será utilizado pelo Surfer.";
inline constexpr const char* kSemPropriedades =
    "Especifique o arquivo de numeração das propriedades, que será utilizado pelo Surfer.";
inline constexpr const char* kSemSedimentadas =
    "Não há informações das partículas sedimentadas. Será necessário rodar novamente o modelo com a opção "
    "<Mantém particulas sedimentadas> selecionada para guardar estes dados.";
inline constexpr const char* kMassaEspecifica =
    "A massa específica do sedimento deve ser maior que 0, para ser "
    "feito o cálculo da altura de sedimentação.";
inline constexpr const char* kMaisDe30 = "Não é possível classificar por fonte ou região quando há mais de 30.";
inline constexpr const char* kXLimites = "O X mínimo do mapa deve ser menor que o X máximo.";
inline constexpr const char* kYLimites = "O Y mínimo do mapa deve ser menor que o Y máximo.";
inline constexpr const char* kSobrescreve = "O arquivo %s já existe. Deseja sobrescreve-lo?";
inline constexpr const char* kNaoEncontrado = "O arquivo %s não foi encontrado";
inline constexpr const char* kSemAnimacao = "Especifique o nome do arquivo de animação a ser gerado.";
inline constexpr const char* kSemDataInicial = "A data de início da informação de tempo deve ser preenchida.";
} // namespace textos_mapa_nuvem
