// The station views of the result pages and their buttons: on the 3D tab
// the view grdGrafico3D (tbvGrafico3D) in `grpGrafico3d` with the table of
// one 3D station (btnVeGrafico3d: a series at a level or depth, or a
// vertical profile) and the 3D station graph (btnGrapher3d); on the 2DH tab
// the group `grpPerfil` "Gráficos" with grdGrafico (tbvGrafico), the table
// of one 2DH station (btnVePerfil) and the 2DH station graph
// (btnSurferPerfil). Both views show the model's stations (sqlEstacao of
// the configuration tab) with multiple selection; a table takes the first
// selected row.
#pragma once

#include "ItensResultados3D.h"
#include "PaginaModelo.h"
#include "VerificaResultados3D.h"

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class TBitBtnZv;
class TGridZv;
class TGroupBoxZv;
class TPaginaResultados3D;
class TPaginaTemposResultado;

// What a station graph hands to the window's graph routine.
struct TPedidoGraficoEstacoes {
    bool is2DH = true;
    bool rgrTempo = false; // 3D: the vertical profile at one time
    // The rows of the sub-page's station view: name, selected.
    std::vector<std::pair<QString, bool>> linhas;
    EscolhaSerie3D escolha3D; // 3D: the level, depth or profile time
};

// The station series of the model as the page reaches them: the 3D and 2DH
// station writers in table form (the model's mesh loaded first) and the
// window's graph routine. The window binds them over its result source,
// tests replace them.
class TSeriesEstacoes {
public:
    virtual ~TSeriesEstacoes() = default;
    virtual void escreve3D(const QString& arquivo, TEstacaoArray& estacoes, const EscolhaSerie3D& escolha,
                           const ArgumentosSeries3D& argumentos) = 0;
    virtual void escreve2D(const QString& arquivo, const TEstacaoArray& estacoes,
                           const ArgumentosSeriesEstacoes& argumentos) = 0;
    virtual void grafico(const TPedidoGraficoEstacoes& pedido) = 0;
};

class TPaginaEstacoesGrafico : public TPaginaModelo {
public:
    explicit TPaginaEstacoesGrafico(TJanelaModelo& janela);

    void registroAtual() override;
    void campoAlterado(const QString& campo) override;
    void bloqueio(bool editavel) override;

    TGridZv *grdGrafico3D = nullptr, *grdGrafico = nullptr; // views tbvGrafico3D, tbvGrafico
    TGroupBoxZv* grpPerfil = nullptr;
    TBitBtnZv *btnVeGrafico3d = nullptr, *btnGrapher3d = nullptr;
    TBitBtnZv *btnVePerfil = nullptr, *btnSurferPerfil = nullptr;

    // The 3D station table: kind 5 for a profile, else 4.
    void btnVeGrafico3dClick();
    // The 3D station graph: the graph program's check after the choice's;
    // the dialog's time group reads "Indicação do Tempo" for a profile, else
    // "Eixo do Tempo".
    void btnGrapher3dClick();
    // The 2DH station table (kind 3).
    void btnVePerfilClick();
    // The 2DH station graph.
    void btnSurferPerfilClick();

    // The station record of a view's first selected row (top-most); none
    // without a selection.
    std::optional<TEstacao> estacaoSelecionada(const TGridZv* view) const;
    // Every row of a view: the station name and whether it is selected.
    std::vector<std::pair<QString, bool>> linhasEstacoes(const TGridZv* view) const;

    // The station series of the model, bound by the window; tests replace them.
    std::shared_ptr<TSeriesEstacoes> series;
    // The 3D results tab, whose graph group the 3D buttons read; linked by
    // the window (LigaEstacoesGrafico; null: no choice).
    const TPaginaResultados3D* resultados3D = nullptr;
    // The time-list page, whose 3D unit the profile time is read in; linked
    // by the window (null: seconds).
    const TPaginaTemposResultado* tempos = nullptr;

private:
    TGridZv* constroiVista(QWidget* pai, const char* nome);
    // The table of `estacao` written by `escreve` with the hour-glass on,
    // restored on every way out; then shown.
    void mostraTabela(const TEstacao& estacao, const std::function<void(const QString&, TEstacaoArray&)>& escreve,
                      int tipo);
    EscolhaSerie3D escolhaSerie(const TEscolhaGrafico3D& e) const;
    // The 3D page's graph group.
    TEscolhaGrafico3D escolhaGrafico() const;
    // The bound station series; none bound fails.
    TSeriesEstacoes& fonteSeries() const;
    void atualizaBotoes();
    int inteiroDoModelo(const char* coluna) const;
};

// Links the station views to the 3D page's graph group and the time-list
// page's 3D unit.
void LigaEstacoesGrafico(const std::vector<std::unique_ptr<TPaginaModelo>>& paginas);
