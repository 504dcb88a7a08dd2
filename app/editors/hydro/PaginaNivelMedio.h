// The variable and differential mean-level pages of the boundaries page
// (tabNivelMedioVariavel, tabNMDVariavel): stations with their levels,
// open-boundary segments with their generator series, the imports, the
// factor suggestion and the two graphs.
#pragma once

#include "PaginaModelo.h"

#include <QString>

#include <functional>

struct TDialogoNivel;
class TBitBtnZv;
class TDBEditZv;
class TGridZv;

class TPaginaNivelMedio : public TPaginaModelo {
public:
    explicit TPaginaNivelMedio(TJanelaModelo& janela);

    TADOQueryZv& sqlEstacaoNivelVariavel;
    TADOQueryZv& sqlValorNivelVariavel;
    TADOQueryZv& sqlSegmentoFA;
    TADOQueryZv& sqlSerieGeradora;

    // The file the imports read, from the data module's open dialog; an
    // empty name cancels.
    QString arquivoParaLer() const;

    void btnImportaEstacaoClick();
    void btnImportaSerieGeradoraClick();
    // The factor suggestion of the current segment (left in edit mode).
    void sugereFator(double velocidade, double coluna);
    // The graphs: the file written and drawn; `eixo` 1 s, 2 h, 3 days, 4
    // date; `no` > 0 combines the stations at that open-boundary node.
    void graficoNivelVariavel(const QString& arquivo, int eixo, int no);
    void graficoNivelDiferencial(const QString& arquivo, int eixo);

    // The lists' buttons.
    void btnInsereEstacaoVariavelClick();
    void btnRemoveEstacaoVariavelClick();
    void btnInsereNivelVariadoClick();
    void btnRemoveNivelVariavelClick();
    void btnMostraNivelVariavelClick();
    void btnInsereSegmentoFAClick();
    void btnRemoveSegmentoFAClick();
    void btnIncluiItemSerieGeradoraClick();
    void btnRemoveItemSerieGeradoraClick();
    void btnMostraNivelDiferencialClick();
    // "Sugere" of the scale factor: the estimate dialog, then the factor.
    void btnSugereFatorClick();
    int eixoNivel = 2; // the graph dialog's axis, kept between uses (hours at first)

    TGridZv *grdEstacaoNivelVariavel = nullptr, *grdValorNivelVariavel = nullptr;
    TGridZv *grdSegmentoFA = nullptr, *grdSerieGeradora = nullptr;
    TDBEditZv *txtIntTempo = nullptr, *txtIntTempoSGNMD = nullptr;
    TBitBtnZv *btnImportaEstacao = nullptr, *btnInsereEstacaoVariavel = nullptr, *btnRemoveEstacaoVariavel = nullptr;
    TBitBtnZv *btnInsereNivelVariado = nullptr, *btnRemoveNivelVariavel = nullptr, *btnMostraNivelVariavel = nullptr;
    TBitBtnZv *btnInsereSegmentoFA = nullptr, *btnRemoveSegmentoFA = nullptr, *btnSugereFator = nullptr;
    TBitBtnZv *btnIncluiItemSerieGeradora = nullptr, *btnRemoveItemSerieGeradora = nullptr,
              *btnImportaSerieGeradora = nullptr, *btnMostraNivelDiferencial = nullptr;

private:
    void constroiVariavel(QWidget* pagina);
    void constroiDiferencial(QWidget* pagina);
    void atualizaNiveis();
    bool pedeGrafico(TDialogoNivel& d);
};
