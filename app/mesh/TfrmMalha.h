// The mesh window: the meshes of the active study with their nodes,
// elements, contours, physical constants, storm-surge component and notes;
// the import of a mesh from an Argus ONE file, its export, its summary and
// the lock of a mesh whose models have run.
#pragma once

#include "DBControls.h"
#include "DataSource.h"
#include "DialogZv.h"
#include "GridZv.h"
#include "MeshSmoothing.h"
#include "Navzv.h"
#include "PlainButtons.h"
#include "PlainChoices.h"
#include "PlainContainers.h"
#include "PlainEdits.h"
#include "TADOQueryZv.h"
#include "TADOTableZV.h"
#include "TMalha.h"
#include "formCorvane.h"

#include <QLabel>
#include <QTextEdit>

#include <functional>
#include <optional>

class QLabel;
class TdlgImportacaoMalha;
class TdlgExportacaoMalha;
class TpagFronteiras;
class TpagConstantesHarmonicas;
class TferramentasNos;
class TdlgInterpolar;
class TdlgSurferMalha;
struct TEdicaoVista;

class TfrmMalha : public TformCorvane {
    Q_OBJECT
public:
    explicit TfrmMalha(QWidget* owner = nullptr);
    ~TfrmMalha() override;

    // The window through the application control (one kept between
    // openings), shown modally; returns when it closes.
    static void edita();

    // The suggested gravity (m/s²) at a latitude (degrees) and altitude (m):
    // normal gravity on the ellipsoid with the free-air reduction.
    static double GravidadeSugerida(double latitude, double altitude);

    // Handlers of the buttons and the summary's popup item.
    void btnImportarClick();
    void btnExportarClick();
    void mnuRecalculaPropClick();
    // The navigator's user button 1 ("Edita"): lifts the run lock.
    void editaMalhaTravada();
    // Removes every model of the current mesh with its results.
    void RemoveModelosDaMalha();
    // Rebuilds the summary box of the current mesh.
    void MostraResumoMalha();
    // Before a change of the boundary lists: true at once without models,
    // else asks and, on Yes, removes the models of the mesh.
    bool ConfirmaRemocaoModelos();
    // The same question without the removal: `remover` tells whether the
    // caller must remove the models with its own change.
    bool PerguntaRemocaoModelos(bool& remover);
    // The study folder that holds the result folders of the models.
    QString diretorioEstudo() const;
    // The coordinate choice: geographic only when the mesh in hand can be
    // longitudes and latitudes, else an error and back to metric.
    void chkUsaLongLatClick();
    // Captions and display formats of the coordinates: longitude and latitude
    // in degrees, or metric X and Y.
    void rotulaCoordenadas(bool geografica);
    // "Verificar...": the depth and roughness dialog, then the element angles
    // and boundary protrusions on the metric coordinates.
    void btnVerificaClick();
    TBitBtnZv* btnVerifica;

    int MalID() const;
    // Influence area of node `no` of the current mesh (m² on a metric mesh),
    // none beyond the areas held (a mesh without elements).
    std::optional<double> AreaInfluenciaNo(int no);
    bool jarodou = false;
    // The current mesh as read last (MalhaRecuperadaID names it once read
    // complete) and the areas of influence of its nodes.
    int MalhaRecuperadaID = 0;
    TMalha malha;
    TRealArray area;

    TADOTableZV tblMalha;
    TADOQueryZv sqlNo, sqlElemento, sqlContorno, sqlRodada, sqlEstudo;
    TDataSource *srcMalha, *srcNo, *srcElemento, *srcContorno;

    TDBEditZv* txtNome;
    TPageControlcxZV* bokMalha;
    QWidget *tabInformacoes, *tabNos, *tabElementos, *tabFronteira, *tabConstantesHarmonicas, *tabObservacoes;
    TDBEditZv *txtMassaEspecificaAgua, *txtMassaEspecificaAr, *txtGravidade, *txtNivelAguaMedio;
    TDBEditZv *txtLatitude, *txtLongitude, *txtAltitude, *txtAngulo, *txtDiferencaRN;
    TDBEditZv *txtperiodo, *txtAmplitude, *txtFase, *txtFatorAmplificacao;
    // The group "Imagem": the picture's corners P1 (lower left) and P2
    // (upper right) and its translation.
    TDBEditZv *txtLongitudeP1, *txtLatitudeP1, *txtLongitudeP2, *txtLatitudeP2, *txtTranslacaoX, *txtTranslacaoY;
    QLabel *lblLongitudeP1, *lblLatitudeP1, *lblLongitudeP2, *lblLatitudeP2;
    TEditZv* txtGravidadeSugerida;
    TEditZv* txtArquivoMapaBase;
    QLabel* lblArquivoSurferNaoExiste;
    TDBRadioGroupZv* rgrCoordenadas;
    QTextEdit* txtInf;
    TDBMemoZv* txtObservacao;
    TGridZv *grdNo, *grdElemento, *grdContorno;
    TBitBtnZv *btnExportar, *btnImportar, *btnVisualizar, *btnSurfer;
    TDBNavigatorKqz* navMalha;
    TdlgImportacaoMalha* dlgImportacao;
    TdlgExportacaoMalha* dlgExportacao;
    TpagFronteiras* pagFronteiras;
    TpagConstantesHarmonicas* pagMare;
    // "Área de Influência...": the node areas of influence in the result window.
    void btnCalculaAreaInfluenciaClick();
    TBitBtnZv* btnCalculaAreaInfluencia;
    QWidget* barraNos;
    TferramentasNos* ferramentasNos;

    // The map files of the mesh: base map, land contour, water contour and
    // the image under the mesh view (0-3), each a plain name in "Mapas".
    struct TArquivoMapa {
        const char* coluna;
        TEditZv* caixa;
        QLabel* aviso;
        const char* pergunta;
        bool base, contorno;
    };
    void escolheArquivoMapa(int indice);
    void removeArquivoMapa(int indice);
    void mostraArquivosMapa();
    TEditZv *txtArqContornoTerra, *txtArqContornoMar, *txtArqMapaVisualiza;
    QLabel *lblArqTerraNaoExiste, *lblArqMarNaoExiste, *lblArqMapaVisualizaNaoExiste;
    TBitBtnZv* btnAbreArquivoMapa[4];
    TBitBtnZv* btnRemoveArquivoMapa[4];
    TdlgInterpolar* dlgInterpolar;
    TdlgSurferMalha* dlgSurfer;

    // The node grid's filter: criteria that all hold, or (filtroNosOu) any.
    TFiltroNos filtroNos;
    bool filtroNosOu = false;
    void aplicaFiltroNos();
    // The node numbers of the rows the node grid shows, in grid order.
    TIntArray nosDaGrade() const;

    // "Visualizar...": the mesh view in its editing mode, then what it
    // returns written back and the figures of the mesh recomputed.
    void btnVisualizarClick();
    TDialogZv* dlgConfirmaAlteracaoMalha;
    QLabel* lblNumNosAlterados;
    TRadioButtonZv *rgrNao, *rgrSimMantem, *rgrSimRemove;
    TBitBtnZv* btnconfirmaAlteracaoMalha;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    friend class TdlgImportacaoMalha;
    friend class TpagFronteiras;
    friend class TpagConstantesHarmonicas;
    friend class TferramentasNos;
    friend class TdlgInterpolar;
    void buildControls();
    QWidget* buildGeneralPage();
    QWidget* buildImageGroup(QWidget* page);
    // "Gravidade sugerida" from the current record's latitude and altitude.
    void mostraGravidadeSugerida();
    void layOutWindow(QLabel* lblNome);
    QWidget* buildNodePage();
    QWidget* buildElementPage();
    QWidget* buildBoundaryPage();
    QWidget* buildTidePage();
    void bindDataSets();
    void openDataSets();
    void closeDataSets();
    // Record events.
    void tblMalhaNewRecord();
    void tblMalhaBeforePost();
    // Writes and posts values the program computed (areas, volume, counts):
    // the checks run, but a record the user was not editing is not asked
    // about the user's input again.
    void postCalculado(const std::function<void()>& preenche);
    bool postCalculado_ = false;
    void recordChanged();
    void levelChanged();
    void stateChanged();
    void applyLevels();
    void firstAreaAndVolume();
    void loadNodeAreas();
    void deleteCurrent();
    void buildConfirmDialog();
    // False when the new topology was refused (its message shown).
    bool gravaTopologiaVista(TEdicaoVista& vista);
    void gravaValoresVista(TEdicaoVista& vista);
    // The figures of the mesh after the view; `banda` the band width of a
    // new topology (its numbering optimised by the view).
    void figurasAposEdicao(std::optional<int> banda = {});
    // An error box over the page of `control`, focus there, and a silent stop.
    [[noreturn]] void refuse(QWidget* page, QWidget* control, const QString& message);
    bool ask(const QString& question);
    double nivelMedioAnterior_ = 0;
    bool refreshing_ = false;
    const std::vector<TArquivoMapa>& arquivosMapa();
    std::vector<TArquivoMapa> arquivosMapa_;
    QWidget* buildMapFiles(QWidget* page);
};
