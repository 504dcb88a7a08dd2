// "Saída para o Surfer": the dialog in which the user sets up a result map
// before GeraMapasResultado draws it, in three modes (Tag): 1 maps of one or
// several output times, 2 an animated GIF, 3 occurrence percentages; and its
// animation settings frame.
#pragma once

#include "MapasResultado.h"

#include <QObject>
#include <QStringList>

#include <QPointer>
#include <functional>
#include <memory>
#include <vector>
#include "TFrameAnimacao.h"

class QComboBox;
class QLabel;
class QTabWidget;
class QWidget;
class TBitBtnZv;
class TPageControlZV;
class TCheckBoxZv;
class TDialogZv;
class TEditNumKqz;
class TEditZv;
class TGroupBoxZv;
class TRadioGroupZv;
class TframeIsolinha;
class TframeMalha;

// What the dialog needs of its animation frame (a TFrameAnimacao).
class TFrameAnimacaoMapa {
public:
    virtual ~TFrameAnimacaoMapa() = default;
    virtual QWidget* widget() = 0;
    virtual void zeraPulados() = 0;       // the skipped-images counter to 0
    virtual void fonteArialSeVazia() = 0; // the label font "Arial" when none is chosen
    // The frame's time combos: the list's texts, start and end rows.
    virtual void AtualizaCombos(const QStringList& tempos, int inicio, int fim) = 0;
    // The model's date of result time 0, for the labels' start date.
    virtual void DataInicialDoModelo(const QDateTime& data) { (void)data; }
    virtual TOpcoesAnimacao config() const = 0;
    // What the accept checks read of it.
    struct Verificacao {
        bool geraAnimacao = true;
        QString arquivoAnimacao;
        bool incluiTempo = false;
        int tipoTempo = 0; // 0 "Data ", 1 "Data e Hora ", 2 "Contador de imagens"
        QString dataInicial;
    };
    virtual Verificacao verificacao() const = 0;
};

// The accept checks, in order, over what the dialog shows.
struct TVerificacaoSaidaSurfer {
    bool isolinhas = false, niveisPrescritos = false;
    QString arquivoNiveis;
    bool vetores = false;
    QString arquivoVetores;
    bool malha = false, numElem = false, numProp = false;
    QString arqNumElem, arqNumProp;
    bool paginaAnimacao = false;
    int modo = 1;
    TFrameAnimacaoMapa::Verificacao animacao;
    bool defineLimites = false;
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
};

// Raises the text of the first check that fails; false when the user keeps
// an existing file or a prescribed level file is missing (its error box
// shown through `erro`), true when the dialog may close.
bool VerificaSaidaSurfer(const TVerificacaoSaidaSurfer& v, const std::function<bool(const QString&)>& pergunta,
                         const std::function<void(const QString&)>& erro);

// What the show event reads of the window.
struct TPreparoSaidaSurfer {
    bool pagina3D = false;
    bool porNivel = true; // rgrNivelZ checked, else rgrProfundidade
    QWidget *cmbNivelZMapa = nullptr, *cmbProfundidadeMapa3D = nullptr;
    bool nivelVazio = false, profundidadeVazia = false;
    int malid = 0;
    QString pastaRascunho;
    QStringList tempos2D;          // the 2DH list's texts in its visible unit
    std::vector<int> selecionadas; // selected rows of the 2DH list
    bool comOndas = false;         // MDHINCLUIEFEITOONDAS not 0
    QDateTime dataInicial;         // MDHDATAINICIALMODELO: the date of result time 0
    std::function<void()> carregaMalha;
};

class TdlgSurferMapa : public QObject {
public:
    explicit TdlgSurferMapa(QWidget* janela);

    // Mode (Tag) and height: 731, 702 or 606 × the window's scale, rounded.
    void defineModo(int modo, double escala);
    int modo() const { return modo_; }
    // The 3D isoline types are shown: the map is of 3D results.
    bool tresD() const { return pagina3D_ && modo_ != 3; }
    // The show event: refusals of the 3D page first, then file names, the
    // isoline frame's grid, the layout of the mode, the time combos and the
    // 2DH isoline items.
    void dlgSurferMapaExecute(const TPreparoSaidaSurfer& p);
    // Shows the dialog (after dlgSurferMapaExecute); true on acceptance.
    bool executa();
    // Accept: connects the map program and runs the checks; closes on success.
    bool btnChamaSurferClick();

    void chkVetoresClick();
    void chkIsolinhasClick();
    void chkMalhaClick();
    void chkResidualClick();
    void chkDefineLImitesClick();
    void chkDefineEscalaClick();
    void rgrTipoFluxoClick();
    // The 2DH isoline items: "Elevação", the modulus of the flow variable,
    // "Módulo de T. de Fundo", "Coluna de Água (H)", with waves "Hs" and "Ubmax".
    void PreencheTiposIsolinha2D(bool comOndas);

    // The choices, as the map routine reads them.
    TOpcoesMapasResultado opcoes() const;
    TVerificacaoSaidaSurfer verificacao() const;
    void defineFrameAnimacao(std::unique_ptr<TFrameAnimacaoMapa> frame);
    TFrameAnimacaoMapa* frameAnimacao() const { return fraAnima_.get(); }

    TDialogZv* dlgSurferMapa;
    TPageControlZV* bokSurferMapa;
    QWidget *tabVetores, *tabIsolinhas, *tabMalha, *tabAnimacao;
    TEditZv* txtArqSurfer;
    TBitBtnZv* btnAbreArqVetores;
    TRadioGroupZv* grpPosicaoVetores;
    TGroupBoxZv* grpLimiteEscala;
    TEditNumKqz *txtAlturaMinima, *txtValorMinimo, *txtAlturaMaxima, *txtValorMaximo;
    TRadioGroupZv *rgrProporcaoModulo, *rgrSimbolo;
    TCheckBoxZv* chkDefineEscala;
    TRadioGroupZv *rgrTIpoIsolinha3D, *rgrTipoISolinha2D;
    TframeIsolinha* fraIsoConc;
    TframeMalha* fraMalha;
    TGroupBoxZv* grpTipoDoGrafico;
    TCheckBoxZv *chkMalha, *chkVetores, *chkIsolinhas, *chkMapaBase;
    TRadioGroupZv* rgrTipoFluxo;
    TCheckBoxZv* chkResidual;
    TGroupBoxZv* grpResidual;
    QComboBox *cmbTempoInicial, *cmbTempoFinal;
    TCheckBoxZv *chkIncluiMeioPorosoMapas, *chkUsaRNProjeto_Surfer, *chkDefineLImites;
    TGroupBoxZv* grpLimites;
    TEditNumKqz *txtXminimo, *txtXmaximo, *txtYMinimo, *txtYMaximo;
    QLabel* lblArqMapaBaseAlternativo = nullptr;
    TEditZv* txtArqMapaBaseAlternativo;
    TBitBtnZv *btnProcuraMapaBaseAlternativo, *btnChamaSurfer, *btnSaiSurfer;

    // The window's boxes (replaced by tests).
    std::function<bool(const QString&)> pergunta;
    std::function<void(const QString&)> erro;

private:
    void buildVetores();
    void buildIsolinhas();
    void buildCorpo();
    void layOut();
    void liga();
    void arranjaModo(bool pagina3D);
    void preencheTempos(const TPreparoSaidaSurfer& p);
    void posicionaInferior();
    QWidget* janela_;
    int modo_ = 1;
    bool pagina3D_ = false;
    std::unique_ptr<TFrameAnimacaoMapa> fraAnima_;
};

namespace textos_saida_surfer {
inline constexpr const char* kSemNivelZ = "Selecione antes um nível de Z.";
inline constexpr const char* kSemProfundidade = "Selecione antes uma profundidade.";
inline constexpr const char* kSaidaSurfer = "Saída para o Surfer";
inline constexpr const char* kGeraAnimacao = "Gera Animação GIF";
} // namespace textos_saida_surfer

// The animation settings frame TFrameAnimacao as the map dialog reaches it.
class TFrameAnimacaoDialogo : public TFrameAnimacaoMapa {
public:
    // Makes the frame (parented by the dialog's animation page later).
    TFrameAnimacaoDialogo();
    ~TFrameAnimacaoDialogo() override;

    QWidget* widget() override;
    void zeraPulados() override;
    void fonteArialSeVazia() override;
    void AtualizaCombos(const QStringList& tempos, int inicio, int fim) override;
    void DataInicialDoModelo(const QDateTime& data) override;
    TOpcoesAnimacao config() const override;
    Verificacao verificacao() const override;

    QPointer<TFrameAnimacao> fraAnima; // null once its page has deleted it
};
