// The results page of the sediment model window: the result intervals, the
// list of stored result times and the table of one node's series; and the
// page factories of the window's tab table.
#pragma once

#include "LeitoresModSed.h"
#include "PaginaEntradas.h"
#include "PaginaFundoSed.h"
#include "ProbabilidadeSed.h"

#include <functional>
#include <optional>
#include <vector>

class QComboBox;
class QTableWidget;
class TBitBtnZv;
class TDBEditZv;

// "&Resultados": the output intervals and the stored result times.
class TPaginaResultadosSed : public TPaginaModelo {
public:
    explicit TPaginaResultadosSed(TJanelaModelo& janela);
    // The list of result times: seconds, hours, days, date and time.
    void MostraTempos(const std::vector<double>& tempos, const QDateTime& dataInicial);
    TDBEditZv* txtPassoTempoResultado = nullptr;
    TDBEditZv* txtTempoResultadoTemporal = nullptr;
    QTableWidget* vieResult = nullptr;
    // "Série Nodal": the series of one node as a table of the result window,
    // at the selected result times (one selected row: every time).
    QComboBox* cmbNoNodal = nullptr;
    TBitBtnZv *btnVeNoNodal = nullptr, *btnVeGraficoSerieNodal = nullptr;
    // "Mapa ou Filme": the results of the focused time as a table, the map
    // and animation requests (the window's map dialog) and the animation
    // manager.
    TBitBtnZv *btnVeMapas = nullptr, *btnsurferMapas = nullptr, *btnAnimacao = nullptr, *btnGerenteAnimacao = nullptr;
    void VeMapas();
    std::function<void()> aoMapa, aoAnimacao, aoMapaProbabilidade;
    // "% Ocorrência ...(Filtros)": the filter rows (variable, operator, value,
    // link "E" to the next row) and the probability table of the selected
    // times (one selected row: every time).
    QTableWidget* vieFiltro = nullptr;
    TBitBtnZv *btnInsereFiltro2d = nullptr, *btnRemoveFiltro2d = nullptr, *btnVeResultadoProbabilidade = nullptr,
              *btnVeMapaProbabilidade = nullptr;
    void InsereFiltro();
    void RemoveFiltro();
    std::vector<TClausulaSed> Clausulas() const;
    void VeResultadoProbabilidade();
    // The probability per node of the mesh over the considered times, in the
    // wait window; false when the user cancelled (no result at all).
    bool CalculaProbabilidade(std::vector<double>& probabilidade, TRealArray& x, TRealArray& y);
    // The selected rows of the result-time list, in order.
    std::vector<int> LinhasSelecionadas() const;
    // The filter variables and the captions of the chosen formulas in list
    // order (the parameters page's).
    std::function<QStringList()> variaveisFiltro, legendasFormulas;
    // The graph of the node list (the window's graph output).
    std::function<void()> aoGrafico;
    // The times of the output-time list.
    const std::vector<double>& Tempos() const { return tempos_; }
    void registroAtual() override;
    void VeNoNodal();
    // The times the table buttons take.
    std::vector<double> TemposSelecionados() const;
    // One time's spatial result (the window's reader) and the result window
    // (tests record the call).
    std::function<TResultadoEspacialMS(double tempo)> leResultado;
    std::function<void(const QString& titulo, int tipo)> mostraResultado;

private:
    std::vector<double> tempos_;
};

std::unique_ptr<TPaginaModelo> CriaPaginaFundoSed(TJanelaModelo& j);
std::unique_ptr<TPaginaModelo> CriaPaginaResultadosSed(TJanelaModelo& j);
std::unique_ptr<TPaginaModelo> CriaPaginaParametrosSed(TJanelaModelo& j);
std::unique_ptr<TPaginaModelo> CriaPaginaNosNulosSed(TJanelaModelo& j);
std::unique_ptr<TPaginaModelo> CriaPaginaLimiteErosaoSed(TJanelaModelo& j);
std::unique_ptr<TPaginaModelo> CriaPaginaEstacoesSed(TJanelaModelo& j);
