// The per-substance input pages of the transport editor: boundaries, point
// sources, initial conditions, internal conditions and infiltration, each
// with its substance tab row (AjustaAbasContorno / AjustaAbasFluxo), and the
// results and fine-sediment pages.
#pragma once

#include "AbasSubstancia.h"
#include "FiltroGrade.h"
#include "ListaEstacaoJanela.h"
#include "MalhaModeloTransporte.h"
#include "MeshSmoothing.h"
#include "MeshViewTypes.h"
#include "PaginaTransporte.h"

#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QFormLayout;
class QLineEdit;
class QRadioButton;
class QStackedWidget;
class QTabBar;
class QTabWidget;
class QTableView;
class TAcoesResultadosTransporte;
class TDBRadioGroupZv;
class TGridZv;
class TResultDataSource;
class TResultados3DTransporte;
class TdlgCoefAbsorcao;

// A page with a substance tab row at its top.
class TPaginaSubstancia : public TPaginaTransporte {
public:
    TPaginaSubstancia(TJanelaModelo& janela, const char* aba, const char* nomeAbas, bool fluxo);
    void aplicaTipo(int tipo) override;
    // Shows the tabs the kind needs now (also after the calculation types
    // of salinity or temperature change).
    void ajustaAbas();
    QTabBar* abas() const { return abas_; }
    // The substance letter of the selected tab ("E" in kinds 0 and 20, and
    // when no tab is selected).
    QString letra() const;

protected:
    int tipoModelo() const { return tipo_; }
    QWidget* pagina_;

private:
    QTabBar* abas_;
    bool fluxo_;
    int tipo_ = 0;
};

class TdlgAlteraFronteira;

// The land and open boundary conditions of the tab's substance: the grids
// bound to its columns, the node search, the bulk edit dialogs and the
// step-numbered series of the current node.
class TPaginaFronteirasTransporte : public TPaginaSubstancia {
public:
    explicit TPaginaFronteirasTransporte(TJanelaModelo& janela);
    // The substance tab changed: the grids' columns and the series letter.
    void tbcFronteiraChange();
    // Positions the land (or open) grid on node `no`, or says it is not a
    // node of that boundary.
    void BuscaNo(bool aberta, int no);
    // The bulk edit of the shown rows: one statement for all rows or for a
    // filter on the table's columns, one per shown node for a filter on the
    // hydrodynamic node type ("MH").
    void EditaNos(bool aberta);
    // The land (or open) grid shows the rows `filtro` accepts.
    void filtraGrade(bool aberta, const TFiltroGrade& filtro);
    // A series step appended for the current node; the current one removed
    // on confirmation, the later ones numbered down.
    void InserePasso(bool aberta);
    void RemovePasso(bool aberta);
    // Runs an edit dialog (modally unless set); true on OK.
    std::function<bool(TdlgAlteraFronteira&)> executaDialogo;
    // The node-value (or, with `serie`, the series-matrix) import of the
    // land or open boundary for the tab's substance.
    void ImportaFronteira(bool aberta, bool serie);
    // The contour list on contour `conid` (the window's LocalizaNo message).
    void LocalizaContorno(int conid);
    // The open sheet and its edit button follow the open rows of the contour.
    void srcContornoDataChange();
    TGridZv* grdContornos = nullptr;
    QWidget* btnEditaNoAgua = nullptr;
    // "Visualizar Malha...": the boundary edits made in the mesh view,
    // stored on confirmation (removing the results or keeping them when the
    // model has results).
    void btnVisualizarClick();
    // The file of an import (a dialog unless set).
    std::function<QString()> escolheArquivo;
    // The mesh view with its edits (TfrmVisualizaMalha::MostraMalhaEuleriano
    // unless set): changed nodes, land types, land values, open values and
    // open periods.
    std::function<void(std::vector<int>&, std::vector<std::vector<int>>&, std::vector<std::vector<double>>&,
                       std::vector<std::vector<double>>&, std::vector<double>&)>
        mostraMalhaEdicao;
    // The choice of a model with results: 0 removes them, 1 keeps them, 2
    // drops the edits (a dialog unless set).
    std::function<int(const QString&)> opcaoResultados;
    // The mesh view's stations after its call, those added there last (the
    // view's own list unless set).
    std::function<meshview::TEstacoes()> estacoesVista;
    // The stations added in the view appended to the model's, on
    // confirmation (with results, removing them first: `travado` is then
    // cleared); false when they were declined.
    bool EstacoesDaVista(bool& travado);
    // The land and open flux modes of the tab's substance and the series
    // panels they show.
    TDBRadioGroupZv* rgrMododeFluxoFT = nullptr;
    TDBRadioGroupZv* rgrMododeFluxoFA = nullptr;
    QWidget* pnlConcentracao = nullptr;
    QWidget* pnlConcentracaoFA = nullptr;
    TFiltroGrade filtroTerra, filtroAberta;

private:
    void montaContornos();
    void montaControles(bool aberta);
    void mostraPaineis();
    TTipoSubstancia substancia() const;
};

// The initial value of the tab's substance at every node (and delta h for
// kind 20): the node search, the bulk edit of the shown nodes, the nodes
// picked in the mesh view, the text import and the smoothing.
class TPaginaCondicaoInicialTransporte : public TPaginaSubstancia {
public:
    explicit TPaginaCondicaoInicialTransporte(TJanelaModelo& janela);
    void aplicaTipo(int tipo) override;
    // "Valor" shows the column of the tab's substance.
    void tbcCondicaoInicialChange();
    void btnBuscaNOClick();
    void btnEditaCondicaoInicialClick();
    void btnSelNosCondIniClick();
    void btnImportaCondicaoInicialClick();
    void btnFiltraCIClick();
    // "Resultado...": the initial condition from a stored result time of
    // the model (its results then deleted, the model "NT" from that time).
    void btnImportaCondInicialResultadoClick();
    // The chosen time among `tempos` (the dialog unless set); none: cancelled.
    std::function<std::optional<double>(const std::vector<double>& tempos)> escolheTempo;
    // The grid shows only nodes `nos` (none: every row); edits follow it.
    void filtraNos(const std::optional<std::vector<int>>& nos);

    // Dialogs and outside services (tests replace them): the edit of value,
    // delta h and their factors (true on OK); the mesh view's node
    // selection; the file of the import; the smoothing's settings.
    std::function<bool(double& valor, double& deltaH, double& fator, double& fatorDeltaH, bool comDeltaH)> pedeEdicao;
    std::function<void(int malid, std::vector<int>& selecao, bool& mudou)> selecionaNos;
    std::function<QString()> escolheArquivo;
    std::function<bool(TParamSuavizacao& p)> pedeFiltragem;
    QLineEdit* txtBuscaNo = nullptr;
    // Usable only while the model lists more than one result time.
    QWidget* btnImportaCondInicialResultado = nullptr;
    // Its hint names the file's columns for the kind.
    QWidget* btnImportaCondicaoInicial = nullptr;

private:
    const char* colunaValor() const;
    bool comDeltaH() const;
    void reabre(int no);
    int noAtual();
    TGridZv* grdCondicaoInicial_ = nullptr;
    std::optional<std::vector<int>> filtro_;
    TMalhaTransporte malha_;
};

// The result intervals, and the list of the stored result times with the
// unit it is listed in ("Listagem").
class TPaginaResultadosTransporte : public TPaginaTransporte {
public:
    explicit TPaginaResultadosTransporte(TJanelaModelo& janela);
    void registroAtual() override;
    void campoAlterado(const QString& campo) override;
    void aplicaTipo(int tipo) override;
    // Lists the stored times of the current model row again.
    void ListaTempos();
    // Exactly the column of the checked listing radio is visible.
    void rgrResultClick();
    // A run wrote the field of time t: a row more in the 2DH list (and in
    // the 3D one of a 3D run) when t is a new time.
    void AdicionaTempo(double t);
    // A run (re)starts keeping its first n stored times.
    void PreparaTempos(int n);
    // The node-list thread's node numbers into the node boxes; the
    // station-list thread's times into the 3D graph's time box.
    void PreencheNos(const QStringList& nos);
    void PreencheTemposEstacao(const QStringList& tempos);
    // Start the list-building threads (tests replace them).
    std::function<void(int totalNos)> iniciaListaNos;
    std::function<void(const TPedidoListaEstacao&)> iniciaListaEstacao;
    // A list thread this page started has not ended yet.
    bool listasEmCurso() const { return receptorNos_ || receptorEstacao_; }

    QTableView* vieResult = nullptr;
    TResultDataSource* fonteTempos = nullptr;
    QRadioButton* rgrSegResult = nullptr;
    QRadioButton* rgrHorasResult = nullptr;
    QRadioButton* rgrDiasResult = nullptr;
    QRadioButton* rgrDataHoraResult = nullptr;
    // The tables, statistics and series of the listed times.
    TAcoesResultadosTransporte* acoes = nullptr;
    // The 2DH and 3D sheets; the 3D one with its own list and tables.
    QTabWidget* pgcResultados = nullptr;
    QWidget* tab3d = nullptr;
    TResultados3DTransporte* resultados3D = nullptr;

private:
    // The 3D sheet is visible for a water-quality model with MT2BAROCLINICO 1.
    void MostraFolha3D();
    bool tresD() const;
    // The lists count dates from the model's start whenever they show results.
    void defineDataInicial();
    // The model's start time and result interval; false without a model row.
    bool intervaloResultados(double& t0, double& dt) const;
    void listaNos();
    QPointer<TReceptorListaEstacao> receptorNos_, receptorEstacao_;
    int malhaListada_ = 0;
};

// The cohesive bed: its parameters with the settling-velocity tester, and the
// bed regions with their strata, whose captions follow the bed type.
class TPaginaSedimentosFinos : public TPaginaTransporte {
public:
    explicit TPaginaSedimentosFinos(TJanelaModelo& janela);
    void aplicaTipo(int tipo) override;
    void registroAtual() override;
    void campoAlterado(const QString& campo) override;
    // The velocity of the test concentration (kind 20 only).
    void AltVelSed();
    // The strata and water density by the bed type, the region grid's captions and help.
    void rgrTipoLeitoChange();
    // Adds the nodes a text file lists to the current region (one node number
    // first on each line), offering to move those of other regions.
    void btnImportaNosClick();
    // The file of the node import (a dialog unless set).
    std::function<QString()> escolheArquivo;
    // "Variável" shows the settling law's panel, "Constante" the constant velocity.
    void rgrTipoVelSedChange();
    // "Número de Prandtl" editable only while the bottom concentration is computed.
    void chkConcentracaoFundoVariavelClick();
    // A node row of the current region appended.
    void btnInsereNosRegiaoClick();
    // The region's nodes chosen in the mesh view, other regions' nodes moved on request.
    void btnSelecionaNosRegiaoClick();
    // The mesh view's node selection (TfrmVisualizaMalha::SelecionaNosFundo unless set).
    std::function<void(int malid, int mdhid, const std::vector<int>& outros, std::vector<int>& selecao, bool& mudou)>
        selecionaNos;
    QStackedWidget* bokVelSed = nullptr;
    QWidget* pnlVelSedVariavel = nullptr;
    QWidget* pnlVelSedConstante = nullptr;

private:
    QFormLayout* formParametros_ = nullptr;
    QLineEdit* txtNumeroPrandtl_ = nullptr;
    // Appends to `ds` (after posting `mestre`, which must have a row) and focuses `grade`.
    void insere(corvane::SqlDataset& ds, corvane::SqlDataset* mestre, QWidget* grade);
    // Deletes the current row of `ds` when the user confirms `pergunta`.
    void remove(corvane::SqlDataset& ds, const char* pergunta);
    QWidget* btnInsereEstrato_ = nullptr;
    QWidget* btnRemoveEstrato_ = nullptr;
    TGridZv* nosRegiao_ = nullptr;
    QLineEdit* concTeste_ = nullptr;
    QLineEdit* velTeste_ = nullptr;
    TGridZv* regioes_ = nullptr;
    TGridZv* estratos_ = nullptr;
    int tipo_ = 0;
};

// The absorption groups of the model and the nodes of the current group,
// with their weights computed inside a rectangle or about a pivot.
class TPaginaAbsorcaoTransporte : public TPaginaTransporte {
public:
    explicit TPaginaAbsorcaoTransporte(TJanelaModelo& janela);
    void btnInsereGrupoClick();
    void btnRemoveGrupoAbsorcaoClick();
    // The nodes inside the rectangle of "Grupo da Absorção", with their weights.
    void btnAutoNosClick();
    // The weights of the group's nodes about the pivot of "Calcula Coeficientes".
    void btnCalculaCoefNosAbsorcaoClick();
    // Runs a weights dialog (modally unless set); true on OK.
    std::function<bool(TdlgCoefAbsorcao&)> executaDialogo;
    // The current group's time series from a text file.
    void btnImportaConcentracaoAbsorcaoClick();
    // A step appended after the group's last one; the current step removed
    // on confirmation (the others keep their numbers).
    void btnInsereConcVariavelClick();
    void btnRemoveConcVariavelClick();
    // The file of the series import (a dialog unless set).
    std::function<QString()> escolheArquivo;
    void aplicaTipo(int tipo) override { tipo_ = tipo; }
    // Type 1 shows the group's series, any other its permanent values.
    void vieGrupoComAbsorcaoTipoPropertiesEditValueChanged();
    // A node row of the current group appended; the current one removed on confirmation.
    void btnInsereNoAbsorcaoClick();
    void btnRemoveNoGrupoAbsorcaoClick();
    // The group's nodes chosen in the mesh view, nodes of other groups moved on request.
    void btnSelecionaNosClick();
    // The mesh view's node selection (TfrmVisualizaMalha::SelecionaNosFundo unless set).
    std::function<void(int malid, const std::vector<int>& outros, std::vector<int>& selecao, bool& mudou)> selecionaNos;

    QStackedWidget* bokAbsorcao = nullptr;
    QWidget* tabGrupoPermanente = nullptr;
    QWidget* tabGrupoVariavel = nullptr;

private:
    bool executa(TdlgCoefAbsorcao& d);
    int grupoAtual();
    int tipo_ = 0;
    std::shared_ptr<bool> vivo_ = std::make_shared<bool>(true);
};
