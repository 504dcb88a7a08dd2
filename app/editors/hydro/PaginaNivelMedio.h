// The variable and differential mean-level pages of the boundaries page
// (tabNivelMedioVariavel, tabNMDVariavel): stations with their levels,
// open-boundary segments with their generator series, the imports, the
// factor suggestion and the two graphs.
#pragma once

#include "PaginaHidro.h"

#include <QString>

#include <functional>

class TGridZv;

class TPaginaNivelMedio : public TPaginaHidro {
public:
    explicit TPaginaNivelMedio(TJanelaHidro& janela);

    TADOQueryZv& sqlEstacaoNivelVariavel;
    TADOQueryZv& sqlValorNivelVariavel;
    TADOQueryZv& sqlSegmentoFA;
    TADOQueryZv& sqlSerieGeradora;

    // The file dialog (replaceable in tests); an empty name cancels.
    std::function<QString()> arquivoParaLer;

    void btnImportaEstacaoClick();
    void btnImportaSerieGeradoraClick();
    // The factor suggestion of the current segment (left in edit mode).
    void sugereFator(double velocidade, double coluna);
    // The graphs: the file written and drawn; `eixo` 1 s, 2 h, 3 days, 4
    // date; `no` > 0 combines the stations at that open-boundary node.
    void graficoNivelVariavel(const QString& arquivo, int eixo, int no);
    void graficoNivelDiferencial(const QString& arquivo, int eixo);

    TGridZv *grdEstacaoNivelVariavel = nullptr, *grdValorNivelVariavel = nullptr;
    TGridZv *grdSegmentoFA = nullptr, *grdSerieGeradora = nullptr;
};
