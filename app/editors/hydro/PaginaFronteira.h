// The boundaries page of the hydrodynamic model window (tabFronteira): the
// kinds of open and land forcing, the contour list with the open and land
// node lists and their value series, the node dialogs' updates over the
// rows the grids' filters show, imports, exports, dead nodes and tide curves.
#pragma once

#include "FiltroGrade.h"
#include "ImportaFronteira.h"
#include "NosMortos.h"
#include "PaginaHidro.h"

#include <QString>

#include <functional>

class QTabWidget;
class TBitBtnZv;
class TDataSource;
class TGridZv;

class TPaginaFronteira : public TPaginaHidro {
public:
    explicit TPaginaFronteira(TJanelaHidro& janela);

    void abre() override;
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

    // First open-boundary node of the mesh, -1 when none.
    int PrimeiroNoContornoAberto = -1;
    bool serieUnica() const;

    // The file dialogs (replaceable in tests): a file to read, or to write;
    // an empty name cancels.
    std::function<QString()> arquivoParaLer;
    std::function<QString()> arquivoParaGravar;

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

    QTabWidget* bokContorno = nullptr;
    QWidget *tabFronteiraAberta = nullptr, *tabFronteiraTerra = nullptr;
    TGridZv *grdContornos = nullptr, *grdFronteiraAberta = nullptr, *grdElevacaoFronteiraAberta = nullptr;
    TGridZv *grdFronteiraTerra = nullptr, *grdVazaoFronteiraTerra = nullptr;
    TBitBtnZv *btnImportaCondAberta = nullptr, *btnImportarFronteiraAberta = nullptr,
              *btnExportaFronteiraAberta = nullptr, *btnInsereElevacaoFronteiraAberta = nullptr;
    TBitBtnZv *btnImportaCondTerra = nullptr, *btnImportarFronteiraTerra = nullptr,
              *btnExportaFrontTerraVariavel = nullptr, *btnInsereValorFronteiraTerra = nullptr,
              *btnCalculaPontoMorto = nullptr;

private:
    void constroiContornos(QWidget* pai);
    void constroiAbertos(QWidget* pai);
    void constroiTerrestres(QWidget* pai);
    void sqlContornoAfterScroll();
    void ajustaSerieAberta();
    void mostra(const TResultadoImportacao& r);
    int conid() const;
    std::optional<std::vector<int>> visiveis(TADOQueryZv& ds, const TFiltroGrade& f) const;
    TMalhaCarregada malha_;
};
