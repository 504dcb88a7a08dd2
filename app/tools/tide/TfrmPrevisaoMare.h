// The tide prediction window: the study's tide stations with their harmonic
// constants; per station the heights at a fixed interval and the high and
// low waters of chosen days through the prediction engine, shown in two
// grids and drawn in the graph program; and the station's tide curve.
#pragma once

#include "DataSource.h"
#include "DialogZv.h"
#include "EstacoesPrevisao.h"
#include "GridZv.h"
#include "Navzv.h"
#include "PlainButtons.h"
#include "PlainChoices.h"
#include "PlainEdits.h"
#include "PrevisaoMare.h"
#include "TADOQueryZv.h"
#include "TADOTableZV.h"
#include "TUserDataSource.h"
#include "formCorvane.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QTableView>

#include <map>

class TDateTextEdit;
class TDBEditZv;
class TGrapher;
struct TPedidoCurva;

class TfrmPrevisaoMare : public TformCorvane {
    Q_OBJECT
public:
    explicit TfrmPrevisaoMare(QWidget* owner = nullptr);
    ~TfrmPrevisaoMare() override;

    // The window through the application control (one kept between
    // openings), shown modally.
    static void Mostra();

    void formCorvaneShow();
    void formCorvaneClose();
    // "Gera Previsão": the checks, then one prediction into the store.
    void btnPrevisaoClick();
    void btnInsereConstanteClick();
    void btnRemoveConstanteClick();
    // Graphs of the heights and of the extremes.
    void btnCurvaMarePrevisaoClick();
    void btnCurvaExtremosMareClick();
    // The tide curve as the result table, or as a file drawn in the graph program.
    void btnveCurvaMareClick();
    void btnCurvaMareClick();
    // OK of the curve dialog: false when a check keeps the dialog open.
    bool btnCalculaCurvaMareClick();
    void btnAbreArquivoPerfilClick();
    // The curve dialog's fields for the kind chosen.
    void rgrTipodecalculoClick();

    // The station record as the prediction reads it.
    TParametrosPrevisao parametros() const;

    TADOTableZV tblPrevisaoMare;
    TADOQueryZv sqlconstantesPrevisao, sqlNomeConstante, sqlNomeConstanteCalculo;
    TDataSource *srcPrevisaoMare, *srcConstantesPrevisao;

    bool Inserindo = false;
    TMare* dadoPrev = nullptr;
    TUserDataSource *srcAlturaMare = nullptr, *srcExtremoMare = nullptr;
    TColagemFases colagem; // TotalFase of the pastes

    TDBEditZv *txtNome, *txtLongitude, *txtLatitude;
    QTabWidget* bokPrevisao;
    QWidget *tabParametros, *tabConstantes, *tabResultados;
    TDateTextEdit *txtDataInicialAlt, *txtDataFinalAlt, *txtDataInicialExt, *txtDataFinalExt;
    TDBEditZv *txtIntervaloAlt, *txtIntervaloExt, *txtNivelMedio;
    QLineEdit *txtDataMediaAlt, *txtDataMediaExt;
    QCheckBox* chkAjustaIntervalo;
    TBitBtnZv* btnPrevisao;
    TDBNavigatorKqz* navPrevisao;

    TGridZv* grdConstantesdaPrevisao;
    TBitBtnZv *btnInsereConstante, *btnRemoveConstante, *btnveCurvaMare, *btnCurvaMare;
    TDBEditZv *txtPeriodoMMet, *txtAmplitudeMMet, *txtFaseMMet, *txtFatorMMet;
    QLabel* lblFaseMMet;

    QTableView *grdAlturaMare, *grdExtremoMare;
    TBitBtnZv *btnCurvaMarePrevisao, *btnCurvaExtremosMare;

    TDialogZv* dlgCurvaMare;
    TRadioGroupZv *rgrTipodecalculo, *rgrEixoGenerico, *rgrEixoDatado;
    TEditZv *txtDataInicialCurva, *txtTempoInicial, *txtTempoFinal, *txtIncremento, *txtArquivoCurva;
    TCheckBoxZv* chkUtilizaMareMet;
    QLabel *lblDataInicialCurva, *lblArquivoCurva;
    TBitBtnZv *btnAbreArquivoPerfil, *btnCalculaCurvaMare, *btnCancelaCurvaMare;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void buildControls();
    QWidget* buildParametersPage();
    QWidget* buildConstantsPage();
    QWidget* buildResultsPage();
    void buildCurveDialog();
    void bindDataSets();

    // Stale series after a change of the record or of a watched field.
    void estacaoMudou(corvane::DataEvent e);
    void marcaObsoleta(TUserDataSource* src, QTableView* grade);
    void niveis();
    void mostraCamposCalculados();
    void constanteBeforePost();
    void registraEstacao();

    // Focus on the field, with the parameters page shown.
    QWidget* controle(TCampoPrevisao campo) const;
    void focaliza(QWidget* c);
    // The series of one button of the results page drawn from its file.
    void graficoSerie(TUserDataSource* src, const QString& arquivo);
    TPedidoCurva pedidoCurva() const;
    // Computes the dialog's curve and writes it.
    void GeraCurvaMare(const QString& arquivo, bool comoTexto);

    std::map<QString, QVariant> observados_; // watched fields at the last look
    std::map<int, double> frequencias_;      // NCMFREQUENCIA by constituent, for the calculated fields
    bool carregando_ = false;
    QVariant numeroAntes_; // the constituent of the constant being edited
};

// Registers the window's menu entry "TfrmPrevisaoMare::Mostra".
void registerTidePredictionEntryPoints();
