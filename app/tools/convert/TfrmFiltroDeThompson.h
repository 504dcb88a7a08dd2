// The Thompson filter window: the measured series and the periods to
// remove, the filter settings, the filtered series and the response curve,
// the time unit of the tables and the two graphs.
#pragma once

#include "DadosThompson.h"
#include "FiltroThompson.h"
#include "formCorvane.h"

#include <functional>
#include <memory>

class QDateTimeEdit;
class QListWidget;
class TDataSource;
class TGridZv;
class TBitBtnZv;
class TCheckBoxZv;
class TComboBoxZv;
class TEditNumKqz;
class TEditZv;
class TRadioButtonZv;
class TRadioGroupZv;
class TGrapher;

// The import dialog: file, title line and the columns to import.
class TdlgImportaArquivo : public QDialog {
    Q_OBJECT
public:
    explicit TdlgImportaArquivo(QWidget* parent = nullptr);
    // Rebuilds the column list from the named file.
    void PreencheColunas();
    void btnImportaClick();
    std::vector<int> colunasMarcadas() const;
    QStringList nomesMarcados() const;

    TEditZv* txtNomeArquivo;
    TBitBtnZv* btnAbreArqLVL;
    TCheckBoxZv* chkPrimLInha;
    QListWidget* cmbColunasFiltrar;
    TBitBtnZv* btnImporta;
    TBitBtnZv* btnCancelaImportacao;
};

// The graph dialog: time axis and span of the series graph.
class TdlgGrafico : public QDialog {
    Q_OBJECT
public:
    explicit TdlgGrafico(QWidget* parent = nullptr);
    void btnChamaGrapherClick();

    TRadioGroupZv* rgrTipoTempo;
    TComboBoxZv* cmbTempoInicial;
    TComboBoxZv* cmbTempoFinal;
    TBitBtnZv* btnChamaGrapher;
    TBitBtnZv* btnCancelaGrapher;
};

class TfrmFiltroDeThompson : public TformCorvane {
    Q_OBJECT
public:
    explicit TfrmFiltroDeThompson(QWidget* owner = nullptr);
    ~TfrmFiltroDeThompson() override;

    // Replaces the series by the file's chosen columns; a series already
    // loaded is removed only on Yes (false: nothing imported).
    bool importaSerie(const QString& arquivo, bool titulos, const std::vector<int>& colunas, const QStringList& nomes);
    void importaPeriodos(const QString& arquivo);
    void BitBtnZv1Click(); // import through the dialog
    void BitBtnZv3Click(); // insert a series row
    void BitBtnZv2Click(); // remove the current series row
    void btnImportaNosClick();
    void btnInsereNosFundoClick();
    void btnremoveNoDaRegiaoClick();
    void btnCalculaCurvaMareClick();
    void btnGraficoSerieFiltradaClick();
    void btnGrapherPerfilClick();
    // Shows the time columns in the chosen unit.
    void rgrSegResultClick();

    const corvane::convert::SerieThompson& serie() const { return serie_; }
    const corvane::convert::ResultadoThompson& resultado() const { return resultado_; }
    // The periods to zero in row order (a pending edit is posted first).
    std::vector<double> periodos();
    // The window's datasets (the grids' sources).
    corvane::convert::TDadosThompson& dados() { return *dados_; }
    // The graph program the graphs use (tests give their own).
    void setGrapher(TGrapher* g) { grapher_ = g; }
    // The filter routine (the numerical library's by default).
    void setFiltro(corvane::convert::FuncaoFilthompson f) { filtro_ = f; }
    // Runs the graph dialog; tests answer it.
    std::function<int(TdlgGrafico&)> executaDialogoGrafico;

    TEditNumKqz* txtIntAquisicaoDados;
    TEditNumKqz* txtNumPesos;
    TEditNumKqz* txtPeriodosCorteMaior;
    TEditNumKqz* txtPeriodosCorteMenor;
    TBitBtnZv* btnCalculaCurvaMare;
    TGridZv* grdSerieFinal;
    TBitBtnZv* BitBtnZv3;
    TBitBtnZv* BitBtnZv2;
    TBitBtnZv* BitBtnZv1;
    TGridZv* GridZv1;
    TBitBtnZv* btnGraficoSerieFiltrada;
    TGridZv* grdPeriodosaZerar;
    TBitBtnZv* btnImportaNos;
    TBitBtnZv* btnremoveNoDaRegiao;
    TBitBtnZv* btnInsereNosFundo;
    TGridZv* grdResultado;
    TBitBtnZv* btnGrapherPerfil;
    TRadioButtonZv* rgrSegResult;
    TRadioButtonZv* rgrHorasResult;
    TRadioButtonZv* rgrDiasResult;
    TRadioButtonZv* rgrDataHoraResult;
    QDateTimeEdit* txtDataInicResult;
    TBitBtnZv* btnSaiExecuta;
    TdlgImportaArquivo* dlgImportaArquivo;
    TdlgGrafico* dlgGrafico;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void buildControls();
    corvane::convert::EixoTempo unidade() const;
    std::optional<double> dataInicial() const;
    corvane::convert::TempoThompson tempo() const;
    // The views' columns: the time column of the unit, then the values.
    void colunasSerie(TGridZv* g, const QString& campoTempo);
    void mostraSerie();
    void mostraFiltrada();
    void mostraResposta();
    QString rascunho(const QString& nome) const;

    std::unique_ptr<corvane::convert::TDadosThompson> dados_;
    QMetaObject::Connection saidaDaGrade_; // leaving the periods grid
    TDataSource* srcSerie_ = nullptr;
    TDataSource* srcFiltrada_ = nullptr;
    TDataSource* srcPeriodos_ = nullptr;
    TDataSource* srcResposta_ = nullptr;
    corvane::convert::SerieThompson serie_;
    corvane::convert::ResultadoThompson resultado_;
    TGrapher* grapher_ = nullptr;
    corvane::convert::FuncaoFilthompson filtro_ = nullptr;
    std::unique_ptr<TGrapher> grapherProprio_;
};
