// The mesh view: one window, kept by the application control and reused by
// every caller, that shows a 2DH mesh with the 1D meshes coupled to it, the
// land and sea outlines and a background picture, reports what lies under
// the cursor and lets the user pick nodes, elements and positions. Other
// windows reach it only through its class procedures, which show it (modal
// but for MostraMalha) and copy the results into the caller's arguments.
#pragma once

#include "ContornosMalha.h"
#include "CurvaNivel.h"
#include "FormZv.h"
#include "ImageMap.h"
#include "ImportLists.h"
#include "Mesh1D.h"
#include "MeshEditClose.h"
#include "MeshTrail.h"
#include "MeshViewBaseMap.h"
#include "MeshViewData.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLine>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <functional>
#include <memory>

class TMalha;

class TSoleirasMH;
class TEstruturasFlutuantes;
class QToolButton;
class TDutosMH;
class QGroupBox;
class QScrollArea;
class QPainter;
class QKeyEvent;
class QWheelEvent;
class QTableView;
class QDoubleSpinBox;
class TEditNumKqz;
class TRadioGroupZv;
class TDialogZv;
class QTimer;

namespace meshview {

class TfrmColorMap;
class TDialogosEditaNo;
class TDialogosFronteira;
class TDialogoDefineEstacao;
class TDialogoEditaSecao;

// A sediment model's classes, ordered by name: (CLSID, name).
using TClassesSedimento = std::vector<std::pair<int, QString>>;
// Reads them (the sediment editor installs its reader; none: no classes).
using TLeClassesSedimento = std::function<TClassesSedimento(int msdid)>;
void setLeClassesSedimento(TLeClassesSedimento fn);
TClassesSedimento LeClassesSedimento(int msdid);

// A transport boundary node (slots: 0 concentration, 1 temperature, ... 10 chlorophyll).
struct TSubstFronteira {
    QString TipoNo;
    double valor = 0;
    double limite = 0;
};
struct TNoT {
    double tempoTransicao = 0;
    TSubstFronteira subst[12];
};
using TNosT = std::vector<TNoT>;

struct TNoFMS {
    TRealArray vazao; // one entry per listed sediment class
    double limiteErosao = 0;
    QString TipoNo;
};
using TNosFMS = std::vector<TNoFMS>;

struct TBarreira {
    int barid = 0;
    QString nome;
    bool editou = false;
    TPoligono pontos;
};
using TBarreiras = std::vector<TBarreira>;

class TfrmVisualizaMalha : public TFormZv, public TDadosVisualizaMalha {
    Q_OBJECT
public:
    explicit TfrmVisualizaMalha(QWidget* owner = nullptr);
    ~TfrmVisualizaMalha() override;

    // ---- class procedures (the window of the application control)
    static TfrmVisualizaMalha& Instancia();
    static void MostraMalha(int MalID, int MDHID = 0);
    static void MostraMalhaHidro(int MalID, int MDHID);
    static void MostraMalhaHidro(int MalID, int MDHID, bool edicao, TIntArray& NosAlterados, TIntArray& tipoNoTerra,
                                 TIntArray& tipoNoAgua, TRealArray& angulo, TRealArray& nivelmedio, TRealArray& vazao,
                                 TRealArray& diffase, TRealArray& talude, TRealArray& cotaAlag);
    static void MostraMalhaEuleriano(int MalID, int MDHID, int MT2ID, int tpModelo, bool SalConst, bool TempConst);
    static void MostraMalhaEuleriano(int MalID, int MDHID, int MT2ID, int tpModelo, bool SalConst, bool TempConst,
                                     bool edicao, TIntArray& NosAlterados, TIntArrays& tipoNoTerra,
                                     std::vector<TRealArray>& Fluxo, std::vector<TRealArray>& limite,
                                     TRealArray& periodo);
    static void MostraMalhaModSed(int MalID, int MDHID, int MSDID, bool edicao, TIntArray& nosAlterados,
                                  TIntArray& tipoNew, std::vector<TRealArray>& vazaoNew, TRealArray& limiteErosao);
    static void MostraMalha1DHidro(int MalID1D, int MDHID1D);
    static void MostraMalhaSORVEL(int MalID1D, int MDHID1D, int MT1ID);
    static TEstacoes1D Estacao1D(int modhid1d);
    // `modelos`: the models of the mesh whose results or rows a kept change
    // removes, `acoplados` the coupled models that lose their results with
    // them; named in the question asked on leaving.
    static void AlteraMalha1D(int MalID1D, int& AlterouMalha, const QStringList& modelos = {},
                              const QStringList& acoplados = {});
    static void SelecionaNosFundo(int MalID, int MDHID, const TIntArray& NosSelOutroFundos, TIntArray& nosSel,
                                  bool& FezAlteracao);
    static void MostraNosFundo(int MalID, int MDHID, const TIntArray& NosSelOutroFundos, const TIntArray& nosSel);
    static void SelecionaNosMalha(int MalID, TIntArray& nosSel, bool& FezAlteracao);
    static void SelecionaNosFrontTerra(int MalID, TIntArray& nosSel, bool& FezAlteracao);
    static void SelecionaElementosRegiao(int MalID, int REGID, const TIntArray& ElemSelOutraRegioes, TIntArray& ElemSel,
                                         bool& FezAlteracao);
    static void MarcaPosicao(int malid, double& xpos, double& ypos);
    static void CriaBarreira(int malid, TBarreiras& bar);
    // Edits the outlines of the floating structures; the one marked `editou`
    // comes selected. The vertices' positions are stored back on close.
    static void EditaEstrutura(int malid, TEstruturasFlutuantes& estrut);
    static void MostraMalhaModal();
    // The stations as loaded, then those the user defined.
    TEstacoes GetEstacoes() const { return Estacao; }

    void ConfiguraModo(TModoOperacao modo, bool edicao);

    // ---- loading
    void CarregaDados();
    void CarregaMalhaModelo();
    void CarregaEstacoes(TModoOperacao modo);

    // ---- window life and toolbar
    void FormShow();
    void FormClose();
    void AtualizaAcoes();
    void DesmarcaAcoes(QAction* acao);
    void Verificar();

    // ---- base map
    void MontaMapaBase(bool comContornos, bool comImagem);
    void JanelaDaImagem();

    // ---- drawing
    void AtualizaMapa();
    void DesenhaMalha();
    int RaioNo() const;
    void DesenhaNo(int no, TColor cor, int raio);
    void DesenhaElemento(int elemento, bool destaca, bool semVertices);
    void DesenhaEstacao(double x, double y, int raio);
    void DesenhaSecao1D(const TSecao1D& secao, TColor cor);
    void DesenhaMalha1D(const TMesh1D& malha);
    void DesenhaBarreiras(int raio);
    void DesenhaContornos();
    int InsereRegiao(int indice, int tipo, int indice2, int indice3);
    void DesenhaPoligonoTransparente(QImage& cache, const std::vector<QPoint>& pontos, bool selecionado);

    // ---- information panel, search, isolines
    void imgMapaOverRegion(int x, int y, int Region);
    void MostraInfoElemento(int e);
    void btnAchaNoClick();
    void btnAchaSecaoClick();
    void MostraIsolinhas();
    void TracaIsolinhas(const std::vector<Tpoint3D>& pontos);
    void rgIsolinhaClick();
    void EditaPontosEstruturaClick();
    void EditaPontosContornoClick();
    void MontaCombos();

    // ---- hooks of the editing arrays
    void RefazRegioesNos() override;
    void DesenhaNoEdicao(int no, TColor cor) override;
    void RedesenhaElemento(int elemento) override;
    void RedesenhaTudo() override { AtualizaMapa(); }
    void Bipe() override;
    void DescartaImagensElementos() override;
    bool EdicaoLigada() const override;
    void RegistraLog(const QString& texto) override;

    // ---- identifiers and state set by the entry points
    int MalhaID = -1;
    TIntArray MalhaID1D;
    int ModeloHidroID = 0, ModeloEulerianoID = 0, ModeloSedimentoID = 0;
    int tpQA = 0;
    bool permiteEdicao = false, permiteEdicaoFronteira = false, mostraEstacao = false;
    bool flagMostraTipoNo = false, flagMarcandoNo = false;
    double xMarcado = kSemPosicao, yMarcado = 0;
    int alteracaoMalha = 0;
    // The models named in the question on a changed 1D mesh (AlteraMalha1D).
    QStringList modelos1D, acoplados1D;
    TBarreiras barreira;
    int Selected = -1;
    TPoligono polig;
    std::vector<int> indConc;
    std::vector<int> clsid;
    std::vector<QVariant> vazaoSolida;
    TNosT NosT;
    TNosFMS NosFMS;
    std::vector<std::unique_ptr<TMesh1D>> malha1D;
    std::vector<std::unique_ptr<TEstModelo1D>> EstModelo1D;
    std::unique_ptr<TSoleirasMH> soleira;
    std::unique_ptr<TDutosMH> duto;
    std::unique_ptr<TContornosMalha> contornos;
    std::unique_ptr<TEstruturas> estruturas;

    // ---- loading results
    bool ExisteMapa = false, ExisteMapaContorno = false;
    QString NomeArqMapa, arqTerra, arqMar;
    TRetanguloMundo imagemMundo;
    TContornosMapa mapaContornos;
    double minxMalha = 0, minyMalha = 0, maxxMalha = 0, maxyMalha = 0;
    // The frame of the stored contours: the mesh's extent, or its drawings'
    // for a mesh without nodes; none when it has neither.
    std::optional<TExtensaoContornos> extensaoContornos;
    // The frame of the contours as they are stored: the extent of the nodes
    // the view holds now (a mesh just generated included), else the one
    // above.
    std::optional<TExtensaoContornos> extensaoAoGravar() const;
    bool falhaCarga = false; // the last load failed: nothing is written back on close
    QString erroCarga;
    TCoresMalha cores;
    double escalaMapaBase = 1;

    // ---- hover and marks
    int NoMarcado = -1, ElementoMarcado = 0, malha1dMarcada = -1, Secao1dMarcada = -1;
    int SobreNo = -1, sobreElemento = -1, SobreSecao1D = -1, SobreMalha1D = -1, ateSecao1D = -1;
    int daSecao = -1, LastRegion = -2;
    bool MostrandoInfo = false, popMenuAberto = false;
    int PosXWindow = 0, PosYWindow = 0;
    int selecionaNos = 0, modoEdicao = 0, semIsolinha = 0;
    bool flagColorMapExists = false, Resize = false;
    QPainter* pintorAtivo = nullptr; // open while the mesh layer is drawn
    int tagMapa = 0;                 // 1 while the map image must not repaint through its after-draw event
    std::vector<QImage> Bmp, BmpElemSel;
    double cacheXI = 0, cacheYI = 0, cacheXF = 0, cacheYF = 0;
    QStringList strDistancia;

    // ---- controls
    TImageMap* imgMapa;
    QToolBar* atbMenu;
    QAction *actZoom, *actZoomAnterior, *actRenovaMapa, *actCalculaDistancia, *actTrilhaAng, *actSelecionaNos,
        *actSelElementos, *actEdicao, *actCriaContorno, *actBarreira, *actEstrutura, *actGerarMalha, *actVerificar,
        *actSair;
    QWidget *pnlAtributos, *pnlVisualizacao, *pnlInformacao, *pngBusca, *pnlGeraMalha, *pnlEdicaoContorno,
        *pnlEdicaoEstrutura;
    QCheckBox *chkMalha, *chkNos, *chkProfundidade, *chkRugosidade, *chkTipoNoTerra, *chkTipoNoAberta, *chkLimiteErosao,
        *chkDutosSoleiras, *chkContornos, *chkContornoMapa, *chkImagem, *chkContornoMalha, *chkNosSelecionados;
    QRadioButton *rgrSemIsolinha, *rgrIsolinhaZFundo, *rgrIsolinhaRugosidade;
    QComboBox *cmbTipoSubst, *cmbTipoValor, *cmbSedimento, *cmbBarreira, *cmbNo, *cmbelemento, *cmbMalha1d, *cmbSecao1d;
    QPushButton *btnAchaNo, *btnAchaElemento, *btnAchaSecao;
    QPlainTextEdit* txtInformacao;
    QLabel* lblLadoMedio;
    QMenu* popEditaNO;
    QComboBox* cmbEstrutura;
    // The point buttons: insert, remove, move, insert several (and, for the
    // structures, remove the selected outline).
    std::vector<QToolButton*> botoesEstrutura, botoesContorno;
    QAction *mnuEditaNo, *mnuEditaFronteira, *mnuDefineEstacaoNo, *mnuMarcaNO, *mnuDesmarcaNO, *mnuDesmarcaTodos,
        *mnuEditaSecao, *mnuInsereSecao, *mnuRemoveSecao;
    // What the last hover handed to the menu and the dialogs (-1: nothing):
    // node number, node/station/region index, station index, node number.
    int tagPopEditaNO = -1, tagDlgDefineEstacao = -1, tagDlgEditaFronteira = -1, tagDlgEditaNo = -1;
    bool imagemComMenu = false; // a right click on the image opens popEditaNO

    // ---- node and boundary dialogs (TfrmVisualizaMalhaDialogos.cpp)
    void mnuEditaNoClick();
    void MnuEditaFronteiraClick();
    void mnuMarcaNOClick();
    void mnuDesmarcaNOClick();
    void mnuDesmarcaTodosClick();
    void dlgEditaFronteiraExecute();
    void dlgEditaFrontEulerianoExecute();
    void dlgEditaFrontMSExecute();
    void dlgEditaNoModSedExecute();
    void cmbTipoValorChange();
    void cmbSedimentoChange();
    void btnAceitaEdicaoNoClick();
    void btnAceitaEdicaoFronteiraClick();
    void btnAceitaEdicaoNoModSedClick();
    void txtVazaoSolidaExit();
    // "Sel. Nós" released with nodes selected: the mode's node dialog for them.
    void EditaNosSelecionados();
    // The dialogs' controls (children of the window).
    TDialogosEditaNo* dialogosNo = nullptr;
    TDialogosFronteira* dialogosFronteira = nullptr;

    // ---- sections and stations (TfrmVisualizaMalhaDialogos.cpp)
    void mnuEditaSecaoClick();
    void BitBtnZv6Click();
    void mnuInsereSecaoClick();
    void mnuRemoveSecaoClick();
    void mnuDefineEstacaoClick();
    void btnAceitaEstacaoClick();
    void viePerfil1DColumn1GetDisplayText(const QVariant& valor, QString& texto) const;
    void btnInsereItemPerfilClick();
    TDialogoDefineEstacao* dialogoEstacao = nullptr;
    TDialogoEditaSecao* dialogoSecao = nullptr;

    // ---- keys, wheel and the distance line (TfrmVisualizaMalhaTeclas.cpp)
    // True when the key was one of the window's commands.
    bool FormZvKeyDown(QKeyEvent* e);
    bool FormZvMouseWheel(QWheelEvent* e);
    void LimpaNosSelecionados();
    void DesenhaLinhaDistancia(int x1, int y1, int x2, int y2);
    void ApagaLinhaDistancia(int x, int y, int& xFim, int& yFim);
    void atbMenuMouseMove(int x, int y);
    TTrilhaDistancia trilha; // the distance tools' points and state
    bool LinhaDistVisivel = false;
    int PosSaidaX = 0, PosSaidaY = -1;

    // ---- search lists (TfrmVisualizaMalhaBusca.cpp)
    void cmbNoChange();
    void cmbelementoChange();
    void cmbMalha1dPropertiesChange();
    void cmbSecao1dPropertiesChange();
    void cmbEstruturaChange();
    void cmbBarreiraChange();

    // ---- editing panels, grids and generation (TfrmVisualizaMalhaPaineis.cpp)
    void btnComecaEdicaoAdensadorClick();
    void vieAdensadoresColumn1GetDisplayText(const QVariant& valor, QString& texto) const;
    void vieAdensadoresFocusedRecordChanged(int linha);
    void btnIniciaInsercaoVariosPontosClick();
    void btnRemoveContornoEstruturaClick();
    void btnFazMalhaClick();
    // The generation panel set for the mesh's units, the mean side preset.
    void AjustaPainelGeracao();
    // Asks "Distância Média" in "Insere Pontos"; false when cancelled.
    bool PerguntaDistanciaMedia(double comprimento, double& distancia);
    std::unique_ptr<TAdensadores> Adensadores;
    TRadioGroupZv* rgrTipoMalha = nullptr;
    TEditNumKqz *txtTamMinElemento = nullptr, *txtTamMaxElemento = nullptr, *txtLadoMedio = nullptr,
                *txtFatorEscala = nullptr;
    QPushButton* btnFazMalha = nullptr;
    QGroupBox* pnlEdicaoAdensadores = nullptr;
    QToolButton *btnComecaEdicaoAdensador = nullptr, *btnRemovePontoAdensador = nullptr,
                *btnInserePontoAgregador = nullptr, *btnMovePontoAdensador = nullptr, *btnSelecionaAdensador = nullptr;
    QTableView* vieAdensadores = nullptr;
    TDialogZv* dlgInsereVariosPontosContorno = nullptr;
    TEditNumKqz* txtDistMedia = nullptr;
    QPushButton *btnIniciaInsercaoVariosPontos = nullptr, *btnCancelaInsercaoVariosPontos = nullptr;

    // ---- the mouse on the map image (TfrmVisualizaMalhaMouse.cpp)
    void imgMapaMouseDown(Qt::MouseButton botao, Qt::KeyboardModifiers shift, int x, int y);
    void imgMapaMouseMove(Qt::KeyboardModifiers shift, int x, int y);
    void imgMapaMouseUp(Qt::MouseButton botao, Qt::KeyboardModifiers shift, int x, int y);
    void imgMapaClick(int x, int y);
    void imgMapaDblClick();
    void imgMapaMouseLeave();
    void imgMapaClickRegion(int x, int y, int Region);
    // Centres element ElementoMarcado (1-based) when it lies outside the
    // view and flashes it; "Número de elemento inválido" past the last one.
    void btnAchaElementoClick();
    void btnRemoveContornoClick();
    void btnRemoveAdensadorClick();
    // Contours read from a file the data module's open dialog picks.
    void btnRecuperaContornoClick();
    void btnSalvaContornoClick();
    // The land and water map, the map outlines or the picture switched: the
    // base picture composed again with the zoom kept.
    void chkContornosClick();
    void SelecionaNosPoligono();
    void SelecionaElementosPoligono();
    // The feedback of moves (rubber bands, the dragged marker, the flash)
    // on the image's overlay; a repaint of the map takes it away.
    void LimpaSobreposicao();
    // A drag is in progress (shown by the up-arrow cursor).
    bool arrastando = false;
    int Xant = 0, Yant = 0, Xoff = 0, Yoff = 0;
    bool MoveuSecao = false, ajustaVertice = false;
    double PosIniDistX = 0, PosIniDistY = 0;
    // Every beep of the editing goes through here (none: the system's).
    std::function<void()> aoBipar;
    // The dialogs the mouse opens: the spacing of "Insere Vários Pontos"
    // (the dialog "Insere Pontos"), and the profile of a 1D section (chart
    // title, points of distance and -h; none installed: nothing is shown).
    TPerguntaEspacamento pedeEspacamento;
    using TMostraPerfil = std::function<void(const QString& titulo, const std::vector<QPointF>& pontos)>;
    TMostraPerfil mostraPerfil;
    // The profile dialog every view built afterwards takes as `mostraPerfil`
    // (the program installs it at start-up).
    static void DefineMostraPerfil(TMostraPerfil mostra);
    // The mesh form's editing of mesh MalID (the routine of AlteraMalha):
    // the view modal in its editing mode, its arrays handed back in `estado`.
    static void MostraEdicaoMalha(int MalID, const TIntArray& NosSel, TEstadoEdicao& estado);

private:
    void ligaMouse();
    void pressionaTrilha(int x, int y);
    void pressionaContorno(int x, int y);
    void aplicaPressaoContorno(int x, int y, double X, double Y);
    void marcaVerticePoligono(int x, int y);
    void iniciaArrasto(QPoint objeto, int x, int y);
    void terminaArrasto();
    void mostraArrasto(int x, int y);
    void soltaNoOuSecao(int x, int y);
    void fimArrastoNo();
    void moveTrilha(int x, int y);
    void elasticoContorno(int x, int y);
    void marcaPosicaoClique(int x, int y);
    void alternaNoClique(int Region);
    void selecionaElementoClique(int e, bool ctrl);
    void piscaElemento();
    // Starts the flash at `centro`: a square (an element) or a circle (a
    // node or section) shrinking from 30 to 2 pixels, a frame every 50 ms.
    void piscaFigura(QPoint centro, bool circulo);
    void mostraSobreposicao();
    TContornos* contornoDaFerramenta();
    // ---- building by clicking (TfrmVisualizaMalhaConstrucao.cpp)
    void constroiElemento(int x, int y);
    void constroiRede1D(int x, int y);
    void fechaElementoAberto();
    void elasticoConstrucao(int x, int y);
    void mostraPerfilSecao();
    struct TLinhaSobreposta {
        QLine linha;
        QColor cor;
        int largura = 1;
    };
    std::vector<TLinhaSobreposta> linhasSobrepostas_;
    QPoint marcaArrasto_{-1, -1};
    QRect quadradoPisca_;
    QPoint centroPisca_;
    int piscaLado_ = 0;
    bool piscaCirculo_ = false;
    QTimer* piscaTimer_ = nullptr;

public:
protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void done(int r) override;
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    void montaControles();
    void montaAcoes();
    void montaPainelVisualizacao(QWidget* pai);
    void montaPainelBusca(QWidget* pai);
    void ligaEventos();
    void arrasto(bool ligado);
    void fechaEscalaCores();
    void executaSelecionaNos();
    void executaSelElementos();
    void executaEdicao();
    void executaGerarMalha();
    void executaDistancia(QAction* acao, TFuncoes ferramenta);
    void infoNo(int item, int n);
    void infoSecao1D(const TRegiao& r, bool completa);
    void infoFronteiraTransporte(int item, bool aberta);
    void montaMenuNo();
    void montaPaineisEdicao();
    void editaPontos(TContornos& c, const std::vector<QToolButton*>& botoes);
    void iniciaMenuNo();
    void menuNo(int item, int n);
    void menuSecao1D(bool insere);
    void ajustaPainelInformacao();
    QPoint pixel(double x, double y) const;
    void circuloPiscante(QPoint centro);
    void carregaSqlMalha();
    void carregaMalhas1D();
    void carregaNos(const TMalha& malha, TRealArray& xc, TRealArray& yc);
    void carregaFronteirasNos();
    void carregaFronteirasTransporte();
    void carregaSedimento();
    void carregaElementos(const TMalha& malha, const TRealArray& xc, const TRealArray& yc);
    void ajustaJanelaMapa();
    void ajustaPainelBusca();
    void gravaCopiaMalha() const;
    // Set-up of the commands, dialogs and panels, and their handlers.
    void FormZvCreate();
    void montaPainelGeracao();
    void montaDialogos();
    void ligaComandos();
    // The subject of a node dialog: the popup's node unless a selection is active.
    void assuntoDialogoNo();
    void redesenhaNoMarcado(int no);
    bool fechando_ = false;
    TfrmColorMap* escala_ = nullptr;
};

} // namespace meshview
