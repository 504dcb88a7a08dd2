// The tide analysis window: the station analyses of the active study with
// their measured series, period and options, inference rules, extra
// shallow-water constituents and the results of the last run, which can be
// handed to the tide prediction.
#pragma once

#include "DBControls.h"
#include "DataSource.h"
#include "GridZv.h"
#include "Navzv.h"
#include "PlainButtons.h"
#include "PlainContainers.h"
#include "PlainEdits.h"
#include "TADOQueryZv.h"
#include "formCorvane.h"

#include <QLabel>

class TDateTextEdit;

class TfrmAnaliseMare : public TformCorvane {
    Q_OBJECT
public:
    explicit TfrmAnaliseMare(QWidget* owner = nullptr);
    ~TfrmAnaliseMare() override;

    // The single window (through the application control), shown modally.
    static void Mostra();

    // What showing and closing the window do.
    void formCorvaneShow();
    void formCorvaneClose();

    // Buttons.
    void btnAnalisaClick();
    // Writes the typed start and end into the record (refuses a text that is no date).
    void gravaDatas();
    void btnImportaDadosMedidosClick();
    void btnCopiaConstantesClick();
    void btnInsereDadoMedidoClick();
    void btnRemoveDadoMedidoClick();
    void btnInsereInferenciaClick();
    void btnRemoveInferenciaClick();
    void btnInsereConstAguaRasaClick();
    void btnRemoveConstAguaRasaClick();
    void btnGeraGraficoClick();
    void btnGeraGraficoNoIntervaloClick();
    // The navigator's user button "Edita".
    void navAnaliseMareButtonClick(TAllButtons button);

    // Interface levels of the controls after a move of one of the datasets.
    void srcAnaliseMareDataChange();
    void srcMedicoesDataChange();
    void srcInferenciasDataChange();
    void srcAguasRasasDataChange();
    void srcResultadosDataChange();

    // Datasets.
    TADOQueryZv tblAnaliseMare, qryMedicoes, qryInferencias, qryAguasRasas, qryResultados;
    TADOQueryZv qryConstUsaveis, qryConstPares, qryConstAnalisaveis;
    TDataSource *srcAnaliseMare, *srcMedicoes, *srcInferencias, *srcAguasRasas, *srcResultados;

    // Station.
    TDBEditZv *txtNomeEstacao, *txtLongitude, *txtLatitude;
    TPageControlZV* pgcPrincipal;
    TPanelZv *tabDadosObservados, *tabAnalise;
    // Observed data.
    TGridZv* grdMedicoes;
    TBitBtnZv *btnImportaDadosMedidos, *btnInsereDadoMedido, *btnRemoveDadoMedido, *btnGeraGrafico;
    // Analysis: parameters and results.
    TPageControlZV* pgcAnalise;
    TPanelZv *tabParametros, *tabResultados;
    TDateTextEdit *dtpDataInicial, *dtpDataFinal;
    TDbSpinEditzv *spnHoraInicial, *spnHoraFinal;
    TBitBtnZv* btnGeraGraficoNoIntervalo;
    TEditZv *txtDataMedia, *txtHoraMedia;
    TDBEditZv *txtIntervalo, *txtValorMinimo, *txtMultiplicador, *txtRefNivel, *txtCriterioRayleigh;
    TPageControlZV* pgcInferencias;
    TGridZv *grdInferencia, *grdAguasRasas;
    TBitBtnZv *btnInsereInferencia, *btnRemoveInferencia, *btnInsereConstAguaRasa, *btnRemoveConstAguaRasa;
    TDBEditZv* txtNivelMedio;
    TGridZv* grdResultados;
    QLabel* lblTotal;
    TBitBtnZv* btnCopiaConstantes;
    // Bottom.
    TDBNavigatorKqz* navAnaliseMare;
    TBitBtnZv* btnAnalisa;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void criaDados();
    QWidget* criaEstacao();
    QWidget* criaDadosObservados();
    QWidget* criaParametros();
    QWidget* criaResultados();
    void ligaBotoes();
    void defineEventosDados();
    // The id of the current analysis (0 when none).
    int analiseAtual() const;
    void reabreDetalhes();
    void mostraDataMedia();
    void inferenciaBeforePost();
    // The "Constituinte a Inferir" column.
    TGridColumn colunaInferida();
    void aguaRasaBeforePost();
    // The analysed constituent of the inference row before the edit.
    QVariant analisadaAnterior_;
    int analiseRemovida_ = 0;
};
