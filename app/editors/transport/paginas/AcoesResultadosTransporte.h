// The result groups of the transport editor's results page, below the list
// of result times: the occurrence filter and its table, the field of one
// time, the station and node series as tables and graphs. Each button reads
// the model row and the selected times, writes the scratch table or series
// file and shows it.
#pragma once

#include "CampoEstatistico.h"
#include "SeriesTransporte.h"

#include <QObject>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <vector>

class QComboBox;
class QTableView;
class QVBoxLayout;
class TBitBtnZv;
class TdlgGrapherPerfilTransporte;
class TdlgSurferMapaTransporte;
struct TRotinasMapaTransporte;
class TGradeClausulas;
class TPaginaTransporte;
class TResultDataSource;
class TJanelaModelo;

class TAcoesResultadosTransporte : public QObject {
public:
    // Builds the groups into `lay` of the page's sheet `folha`; `vieResult`
    // and `tempos` are the page's list of result times.
    TAcoesResultadosTransporte(TJanelaModelo& janela, QWidget* folha, QVBoxLayout* lay, QTableView* vieResult,
                               TResultDataSource* tempos);

    // The window shows for kind `tipo`: the filter's types and the node list.
    void aplicaTipo(int tipo);
    // Result buttons are usable only with more than one listed time; the
    // filter, station and graph buttons always (a run's lock included).
    void HabilitaResultados(bool habilita);
    // The station table and graph buttons: usable for a model with stations
    // that ran (its inputs locked) or is in debug.
    void SegueEstacoes();

    // "% Ocorrência" table of the selected times (all when none is selected).
    void btnVeResultadoProbabilidadeClick();
    // The "% Ocorrência" table of the times selected in `lista` (all of
    // `tempos` when none is), counting the clauses of `filtro`; `nivel` and
    // `profundidade` are the 3D sheet's cut, null on the 2DH sheet.
    void MostraOcorrencia(const QTableView* lista, const TResultDataSource& tempos, const TGradeClausulas& filtro,
                          const QVariant& nivel, const QVariant& profundidade, const QString& titulo);
    // The field of the focused time as a table.
    void btnVeConcentracaoClick();
    // The series of the current station as a table.
    void btnVePerfilClick();
    // The series of the node of cmbNoNodal as a table.
    void btnVeNoNodalClick();
    // The same for the node of `nos` (the 3D sheet's own node box).
    void VeNoNodal(QComboBox* nos);
    // The node boxes of the sheet and of the graph dialog get the mesh's
    // node numbers (the node-list thread's list).
    void PreencheNos(const QStringList& nos);
    // The series graph of the chosen stations or nodes: the dialog, the
    // series file and the graph in the graph program.
    // `nos`: the node box whose node starts the dialog's node list (the
    // sheet's own by default).
    void GeraGraficoSeries(bool nodal, QComboBox* nos = nullptr);
    // The maps of the map dialog: 1 isoline map of the selected times, 2 an
    // animation, 3 the occurrence percentages.
    void MapaResultado(int tag);
    // The same over the times of `lista` (its source `tempos`); with `tresD`
    // the fields are read from the 3D files at the level or depth given.
    void MapaResultadoDe(int tag, const QTableView* lista, TResultDataSource& tempos, bool tresD, const QVariant& nivel,
                         const QVariant& profundidade);

    // The inputs of the statistics and exports from the model row and the
    // window (the water-quality items from the concentration-type list).
    TEntradaCampoEstatistico entradaEstatistica() const;
    TContextoSeries contextoSeries() const;
    // The listed times and the selected range of the list.
    std::vector<double> temposListados() const;
    void selecao(int& primeiro, int& numSelecionados) const;
    static std::vector<double> TemposDaLista(const TResultDataSource& tempos);
    static void SelecaoDaLista(const QTableView* lista, int& primeiro, int& numSelecionados);

    TGradeClausulas* vieFiltro = nullptr;
    TBitBtnZv* btnVeResultadoProbabilidade = nullptr;
    TBitBtnZv* btnVeConcentracao = nullptr;
    TBitBtnZv* btnVePerfil = nullptr;
    QComboBox* cmbNoNodal = nullptr;
    TBitBtnZv* btnVeNoNodal = nullptr;
    TBitBtnZv* btnGrapherPerfil = nullptr;
    TBitBtnZv* btnVeGraficoSerieNodal = nullptr;
    TdlgGrapherPerfilTransporte* dlgGrapherPerfil = nullptr;
    TBitBtnZv* btnsurferConcentracao = nullptr;
    TBitBtnZv* btnAnimacao = nullptr;
    TBitBtnZv* btnVeMapaProbabilidade = nullptr;
    TBitBtnZv* btnGerenteAnimacao = nullptr;
    TdlgSurferMapaTransporte* dlgSurferMapa = nullptr;

    // ---- replaceable in tests
    // The result window (TfrmResultado::Mostra).
    std::function<void(const QString& titulo, int visao)> mostra;
    // The scratch table the result window shows.
    std::function<QString()> arquivoResultado;
    // A file of the scratch folder (the series files of the graphs).
    std::function<QString(const QString& nome)> arquivoRascunho;
    // Runs the graph dialog; true when it closed with OK (modal by default).
    std::function<bool(TdlgGrapherPerfilTransporte&)> executaGrafico;
    // Runs the map dialog (modal by default) and adjusts the map steps.
    std::function<bool(TdlgSurferMapaTransporte&)> executaMapa;
    std::function<void(TRotinasMapaTransporte&)> ajustaRotinas;

private:
    int tipo() const;
    double valorModelo(const char* coluna) const;
    TJanelaModelo& janela_;
    QTableView* vieResult_;
    TResultDataSource* tempos_;
    int tipo_ = 0;
};
