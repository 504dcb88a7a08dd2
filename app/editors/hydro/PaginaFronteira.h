// The boundaries page of the hydrodynamic model window (tabFronteira): the
// kinds of open and land forcing, the contour list with the open and land
// node lists and their value series, the node dialogs' updates over the
// rows the grids' filters show, imports, exports, dead nodes and tide curves.
#pragma once

#include "CurvaMare.h"
#include "FiltroGrade.h"
#include "ImportaFronteira.h"
#include "NosMortos.h"
#include "PaginaModelo.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class QCheckBox;
class QDialog;
class QFormLayout;
class QGroupBox;
class QLabel;
class QRadioButton;
class QTabWidget;
class QVBoxLayout;
class TBitBtnZv;
class TCheckBoxZv;
class TDBDateEditZv;
class TDBEditZv;
class TDBLookupComboBoxZv;
class TDBRadioGroupZv;
class TDataSource;
class TGridZv;

// The tide curves' dialog, graph and table as the boundaries page shows
// them: the program's dialog, graph program and result window; tests
// override what they answer themselves.
class TSaidasCurvaMare {
public:
    virtual ~TSaidasCurvaMare() = default;
    // The dialog over `pai` with the open-boundary nodes; false when cancelled.
    virtual bool dialogo(QWidget* pai, TDialogoCurva& d, const QList<int>& nos, const QString& tipoFronteiraAberta);
    // The graph of the curve file on the time axis `eixo`.
    virtual void plota(QWidget* pai, const QString& arquivo, int eixo);
    // The table of the curve ("result.cds") in the result window.
    virtual void mostraTabela(const QString& arquivo);
};

class TPaginaFronteira : public TPaginaModelo {
public:
    explicit TPaginaFronteira(TJanelaModelo& janela);

    void abre() override;
    void fecha() override;
    void registroAtual() override;
    void campoAlterado(const QString& campo) override;

    // The datasets of the page (contours, open rows and their elevations,
    // land rows and their values).
    TADOQueryZv& sqlContorno;
    TADOQueryZv& SQlCondFronteiraAberta;
    TADOQueryZv& sqlElevacaoFronteira;
    TADOQueryZv& sqlCondFronteiraTerra;
    TADOQueryZv& sqlValorFronteira;

    // The grids' filters (structured; the dialogs change the rows they show).
    TFiltroGrade filtroAberto, filtroTerra;
    void aplicaFiltros();
    // The grids' filter popup ("Filtro..." of their menus) over the filters;
    // `preparaFiltro` sees the popup before it runs (tests fill it there).
    void filtraGrade(bool terra);
    std::function<void(QDialog&)> preparaFiltro;
    // The nodes a model's check points at, shown alone: the contour list on
    // "_Todos", the land (`terra`) or open list's filter replaced by one OR
    // list of those node numbers, and its sub-page current. Returns the grid,
    // whose outer pages the window brings forward.
    QWidget* MostraNos(const std::vector<int>& nos, bool terra);

    // First open-boundary node of the mesh, -1 when none.
    int PrimeiroNoContornoAberto = -1;
    bool serieUnica() const;
    // The TV text of a row (0-based) of the land list.
    QString TextoTVDaLinha(int linha) const;

    // Handlers of the page's buttons.
    void btnImportaCondAbertaClick();
    void btnImportarFronteiraAbertaClick();
    void btnExportaFronteiraAbertaClick();
    void btnImportaCondTerraClick();
    void colaCondicoesTerra();
    void btnImportarFronteiraTerraClick();
    void btnExportaFrontTerraVariavelClick();
    void btnInsereElevacaoFronteiraAbertaClick();
    void btnInsereValorFronteiraTerraClick();
    bool aplicaNoAberto(const TEdicaoNoAberto& e);
    bool aplicaNoTerra(const TEdicaoNoTerra& e);
    int calculaNosMortos(double limiarGraus, bool marcaAfluxo);
    // The dialogs of the node lists and of the dead nodes.
    void btnEditaFronteiraAbertaClick();
    void btnEditaNoTerraClick();
    void btnCalculaPontoMortoClick();
    bool marcaAfluxo = false; // chkMarcaNosAfluxo, kept between uses
    // Node search of the two lists: false (and the information message) when
    // the node is not on that side; a land node of another contour moves the
    // contour list there.
    bool buscaNoAberto(double numero);
    bool buscaNoTerra(double numero);

    // The configuration sub-page (tabParametro).
    void rgrTipoFronteiraAbertaChange();
    void rgrTipofronteiraTerraChange();
    void rgrTipoDosValoresChange();
    // The time unit of the series lists: 0 seconds, 1 hours, 2 days, 3 date.
    void rgrTipoTempoFrontClick();
    int unidadeTempo() const;
    void btnRemoveElevacaoFronteiraAbertaClick();
    void btnRemoveElevacaoFronteiraClick(); // the land value's remove button
    // The tide curves: the dialog, then the graph or the result table.
    void btnCurvaMareTodasEstacoesClick();
    void btnMostraCurvaMareTodasEstacoesClick();
    // The model object of the curves (replaceable) and the curves' dialog,
    // graph and table.
    TFabricaCurva fabricaCurva;
    std::shared_ptr<TSaidasCurvaMare> saidasCurva = std::make_shared<TSaidasCurvaMare>();

    QGroupBox* grpFronteiraAberta = nullptr;
    TDBRadioGroupZv *rgrTipoFronteiraAberta = nullptr, *rgrTipofronteiraTerra = nullptr, *rgrTipoDosValores = nullptr;
    TCheckBoxZv *chkUtilizaPrimeiroNo = nullptr, *chkUsaFormAntiga = nullptr, *chkUtilizaGNMD = nullptr,
                *chkUtilizaNivelMedioVariavel = nullptr;
    TDBEditZv *txtPassoTempoFronteiraAberta = nullptr, *txtDistMinimaFA = nullptr, *txtPotenciaFA = nullptr;
    TDBEditZv *txtPassoTempoFronteiraTerra = nullptr, *txtCoefDeslizamento = nullptr, *txtInclinacaoNormal = nullptr;
    TDBDateEditZv* txtDataInicialMare = nullptr;
    TDBLookupComboBoxZv* cmbModoDosVertices = nullptr;
    QRadioButton *rgrSegFront = nullptr, *rgrHoraFront = nullptr, *rgrDiasFront = nullptr, *rgrDataFront = nullptr;
    TBitBtnZv *btnCurvaMareTodasEstacoes = nullptr, *btnMostraCurvaMareTodasEstacoes = nullptr;
    TBitBtnZv *btnRemoveElevacaoFronteiraAberta = nullptr, *btnRemoveValorFronteiraTerra = nullptr;
    QWidget *bokElevacaoAberta = nullptr, *bokElevacaoTerra = nullptr;
    QLabel* lblUtilizaPrimNo = nullptr;

    QTabWidget* bokContorno = nullptr;
    QWidget *tabFronteiraAberta = nullptr, *tabFronteiraTerra = nullptr;
    TGridZv *grdContornos = nullptr, *grdFronteiraAberta = nullptr, *grdElevacaoFronteiraAberta = nullptr;
    TGridZv *grdFronteiraTerra = nullptr, *grdVazaoFronteiraTerra = nullptr;
    TBitBtnZv *btnImportaCondAberta = nullptr, *btnImportarFronteiraAberta = nullptr,
              *btnExportaFronteiraAberta = nullptr, *btnInsereElevacaoFronteiraAberta = nullptr;
    TBitBtnZv *btnImportaCondTerra = nullptr, *btnImportarFronteiraTerra = nullptr,
              *btnExportaFrontTerraVariavel = nullptr, *btnInsereValorFronteiraTerra = nullptr,
              *btnCalculaPontoMorto = nullptr;
    TBitBtnZv *btnEditaFronteiraAberta = nullptr, *btnEditaNoTerra = nullptr;

private:
    void constroiConfiguracao(QWidget* tab);
    void constroiConfigAberta(QWidget* tab, QVBoxLayout* lay);
    void constroiConfigTerra(QWidget* tab, QVBoxLayout* lay);
    void ligaChaveTexto(QCheckBox* chk, const QString& campo);
    void mostraConfiguracao();
    void atualizaNiveis();
    void adicionaFiltro(TGridZv* g, bool terra);
    void mostraLinhasTV();
    static int ChaveNo(const corvane::SqlDataset& ds);
    void constroiContornos(QWidget* pai);
    void constroiAbertos(QWidget* pai);
    void constroiTerrestres(QWidget* pai);
    void sqlContornoAfterScroll();
    void ajustaSerieAberta();
    void mostra(const TResultadoImportacao& r);
    int conid() const;
    std::optional<std::vector<int>> visiveis(TADOQueryZv& ds, const TFiltroGrade& f) const;
    TMalhaCarregada malha_;
    QFormLayout *formAberta = nullptr, *formTerra = nullptr;
    std::vector<std::pair<QCheckBox*, QString>> chaves_;
    std::unique_ptr<TADOQueryZv> sqlModoFronteiraTerra;
};
