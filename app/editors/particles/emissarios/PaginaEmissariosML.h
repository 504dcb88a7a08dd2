// The outfall page of the particle window: the diffuser lines with their
// geometry; per outfall the effluent, the Secchi depths and the ambient
// temperature and salinity (a permanent profile or series per depth); the
// model's climate series; the near-field run and its results.
#pragma once

#include "EditoresGrade.h"
#include "ItensDriftan.h"
#include "PerfilTempSalML.h"
#include "RegrasEmissario.h"
#include "SeriesEmissario.h"
#include "ServicosDriftan.h"

#include <functional>
#include <map>
#include <optional>

class QTabWidget;
class QStackedWidget;
class QCheckBox;
class TDBRadioGroupZv;

class TPaginaEmissariosML : public TPaginaItensML {
public:
    TPaginaEmissariosML(TJanelaModelo& janela, TServicosDriftan& servicos);

    void abre() override;
    void registroAtual() override;

    // One series with its grid and buttons.
    struct TGradeSerie {
        const TSerieEmissario* serie = nullptr;
        TADOQueryZv* dados = nullptr;
        TGridZv* grade = nullptr;
        TBitBtnZv *btnInsere = nullptr, *btnRemove = nullptr, *btnImporta = nullptr;
    };
    TGradeSerie& serie(TSerieEmissarioTipo tipo) { return series_.at(tipo); }

    void btnInsereTubulacaoDifusoraClick();
    void btnRemoveTubulacaoDifusoraClick();
    void btnImportaLinhaDifusoraClick();
    void btnInsereProfundidadeClick();
    void btnRemoveProfundidadeClick();
    void importaTempSal(TModoPerfil modo);
    void insereSerie(TSerieEmissarioTipo tipo);
    void removeSerie(TSerieEmissarioTipo tipo);
    void importaSerie(TSerieEmissarioTipo tipo);
    // The page rules of the selected outfall and the enabling of the buttons.
    void aplicaRegras();
    void chkRadiacaoSolarCalculadaClick();
    // The dew-point and cloud-cover groups show their constant page for
    // "Constante" and their interval and series page otherwise.
    void rgrTipoTempPtoOrvalhoChange();
    void rgrTipoCobNebulosaChange();

    TADOQueryZv& sqlEmissario;
    TADOQueryZv& sqlProfMedicao;
    // The contaminants of the effluent card, in the order shown, each with
    // the code stored in EMICONTAMINANTE.
    const TItensGrade sqlTipoContaminante;
    TGridZv *vieTubulacaoDifusora = nullptr, *vieDadosEfluente1 = nullptr, *vieProfDiscoSecchi = nullptr,
            *vieTubulacaoSalTemp = nullptr, *grdProfundidade = nullptr, *grdTempSalPermanente = nullptr;
    TBitBtnZv *btnInsereTubulacaoDifusora = nullptr, *btnRemoveTubulacaoDifusora = nullptr,
              *btnImportaLinhaDifusora = nullptr, *btnCalculaCampoProx = nullptr, *btnVeResultCampoProx = nullptr,
              *btnGrapherCampoProx = nullptr, *btnInsereProfundidade = nullptr, *btnRemoveProfundidade = nullptr,
              *btnInsereSalPermanente = nullptr, *btnRemoveSalPermanente = nullptr,
              *btnImportaTempSalParaVariasProf = nullptr, *btnImportaTempSalPermanente = nullptr;
    QTabWidget *bokEmissario = nullptr, *bokValoresEfluente = nullptr;
    QWidget *tabVazaoEfluente = nullptr, *tabConcentracaoEfluente = nullptr, *tabContaminanteEfluente = nullptr,
            *bokProfSecchi = nullptr;
    QStackedWidget *bokTempSal = nullptr, *bokInfClimaticas = nullptr;
    QWidget *tabTempSalVariavel = nullptr, *tabTempSalPermanente = nullptr, *tabTempCobertura = nullptr,
            *tabRadiacaoSolar = nullptr;
    QCheckBox* chkRadiacaoSolarCalculada = nullptr;
    TDBRadioGroupZv *rgrTipoTempPtoOrvalho = nullptr, *rgrTipoCobNebulosa = nullptr;
    QStackedWidget *bokTempPtoOrvalho = nullptr, *bokCobNebulosa = nullptr;
    QWidget *tabTpoConstante = nullptr, *tabTPOVariavel = nullptr, *tabCobNebulosaConstante = nullptr,
            *tabCobNebVariavel = nullptr;

    // The near-field buttons (the window's run and result views).
    std::function<void()> calculaCampoProximo, veResultadoCampoProximo, graficoCampoProximo;

private:
    // The length column and the bands of the diffuser-line grid.
    void faixasTubulacaoDifusora();
    TGradeSerie& montaSerie(QWidget* pai, TSerieEmissarioTipo tipo, TADOQueryZv& dados, const char* grade,
                            const char* titulo, const char* insere, const char* remove, const char* importa);
    int donoSerie(const TSerieEmissario& s) const;
    double intervaloSerie(const TSerieEmissario& s) const;
    TTiposEmissario tiposDaLinha(int linha) const;
    // `formato`: the display format of the cell where it applies.
    void naoAplicavel(TGridZv* g, int coluna, TCelulaEmissario celula, const QString& formato = {});
    // Column `coluna` of `g` a list of the distribution types ("Permanente",
    // "Variável") storing their codes; with `celula`, dashed and read-only
    // on the rows where it does not apply.
    void listaTipo(TGridZv* g, int coluna, std::optional<TCelulaEmissario> celula = std::nullopt);
    std::map<TSerieEmissarioTipo, TGradeSerie> series_;
    TServicosDriftan& servicos_;
};
