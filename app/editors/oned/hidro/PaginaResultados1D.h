// The "&Resultados" page of the 1D hydrodynamic window: the stations of the
// model, the intervals of the spatial results and of the station series, and
// the list of the stored result times with the result output buttons.
#pragma once

#include "PaginaEntradas.h"

#include <functional>

class QTableView;
class TGridZv;

class TPaginaResultados1D : public TPaginaEntradas {
public:
    explicit TPaginaResultados1D(TJanelaModelo& janela);

    void bloqueio(bool editavel) override;

    // Stations: one more with the next number and its letter, the current
    // one removed (the others keep their numbers), or a file of them.
    void btnInsereEstacaoClick();
    void btnRemoveEstacaoClick();
    void btnImportaEstacaoClick();
    std::function<QString()> escolheArquivo;
    TBitBtnZv* btnInsereEstacao = nullptr;
    TBitBtnZv* btnRemoveEstacao = nullptr;
    TBitBtnZv* btnImportaEstacao = nullptr;

    TADOQueryZv& sqlEstacao;
    TADOQueryZv& sqlSecoes;
    void atualizaBotoes();

    TGridZv* grdEstacao = nullptr;
    QTableView* vieResultados = nullptr;
    TBitBtnZv* btnVeResult = nullptr;
    TBitBtnZv* btnVePerfil = nullptr;
    // The result page's actions, run by the window that owns the results.
    std::function<void()> veResultado, veEstacao, veGrafico, veMapa, veSerieSecao;
    // "Série em Seção": the section chosen among the mesh's, by name.
    class QComboBox* cmbSecao = nullptr;
    TBitBtnZv* btnVeSerieSecao = nullptr;
    TBitBtnZv* btnVeGraficoSerieSecao = nullptr;
    std::function<void()> veGraficoSecao;
    void registroAtual() override;
    TBitBtnZv* btnGrapherPerfil = nullptr;
    TBitBtnZv* btnsurferConcentracao = nullptr;
    // The station of the grid's current row (number 0 when there is none).
    struct TEstacaoAtual {
        QString nome;
        int numero = 0;
        int secao = 0;
    };
    TEstacaoAtual estacaoAtual() const;

private:
    // The stations' sections follow the edit lock; their names stay
    // editable, their distance and number are the program's.
    void aplicaNiveisEstacao();
    bool secaoEditavel_ = true;
};
