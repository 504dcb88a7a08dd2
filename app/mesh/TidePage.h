// The tide page of the mesh window: the tide stations of the mesh with their
// harmonic constants (typed or pasted, matched to the constituent catalogue),
// and the four tide-curve commands with their dialog "Gera Níveis de Maré".
#pragma once

#include "DataSource.h"
#include "DialogZv.h"
#include "GridZv.h"
#include "PlainButtons.h"
#include "PlainChoices.h"
#include "PlainEdits.h"
#include "TADOQueryZv.h"
#include "TideCurves.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

class TfrmMalha;

class TpagConstantesHarmonicas : public QWidget {
    Q_OBJECT
public:
    TpagConstantesHarmonicas(TfrmMalha* janela, QWidget* parent);
    ~TpagConstantesHarmonicas() override;

    // The stations follow the window's mesh record.
    void abre();
    void fecha();

    void btnInsereEstacaoMareClick();
    void btnRemoveEstacaoMareClick();
    void btnInsereConstanteClick();
    void btnRemoveConstanteClick();
    // The curve of the current station as a file plotted in the graph
    // program, or as the result table.
    void btnCurvaMareClick();
    void btnveCurvaMareClick();
    // The curve at an open-boundary node, by inverse distance from every
    // station of the mesh, as a file or as the result table.
    void btnCurvaMareTodasEstacoesClick();
    void btnMostraCurvaMareTodasEstacoesClick();
    // OK of the curve dialog: false when a check keeps the dialog open.
    bool btnCalculaCurvaMareClick();
    void btnAbreArquivoPerfilClick();
    // Generic or dated layout of the curve dialog.
    void rgrMareClick();

    TADOQueryZv sqlEstacaoMare, sqlConstanteMare, sqlNomeConstanteMare;
    TDataSource *srcEstacaoMare, *srcConstanteMare;
    TGridZv *grdEstacaoMare, *grdConstanteMare;
    TBitBtnZv *btnInsereEstacaoMare, *btnRemoveEstacaoMare, *btnInsereConstante, *btnRemoveConstante;
    TBitBtnZv *btnCurvaMare, *btnveCurvaMare, *btnCurvaMareTodasEstacoes, *btnMostraCurvaMareTodasEstacoes;
    TColagemConstantes colagem;

    // The curve dialog.
    TDialogZv* dlgCurvaMare;
    TRadioButtonZv *rgrMareGenerica, *rgrMareDatada;
    TCheckBoxZv *chkUsaFormulacaoAntiga, *chkUtilizaMareMet;
    TEditZv *txtTempoInicial, *txtTempoFinal, *txtIncrementoTempo, *txtNivelMedio, *txtDataInicialMare;
    TEditZv *txtArquivoCurva, *txtPotencia, *txtDistMinima;
    QLabel *lblDataInicial, *lblArquivo;
    TRadioGroupZv *rgrTempoEmMareGenerica, *rgrTipoEixoMareDatada;
    QGroupBox* grpFrontAberta;
    QComboBox* cmbNoFrontAberta;
    TBitBtnZv *btnAbreArquivoPerfil, *btnCalculaCurvaMare, *btnCancelaCurvaMare;

private:
    void buildGrids();
    void buildDialog();
    void bindDataSets();
    void estacaoLevels(bool refresh);
    void constanteLevels();
    void constanteChanged(const QString& campo);
    void constanteBeforePost();
    // Opens the dialog with the open-boundary group and the file box as the
    // command needs; false on Cancel.
    bool abreDialogo(bool porNo, bool comArquivo);
    // The curve of the dialog: of the current station or at the chosen node.
    void curva(bool porNo, TRealArray& elev, TRealArray& horas, TIntArray& dias);
    void executa(bool porNo, bool comArquivo);
    [[noreturn]] void recusa(QWidget* control, const QString& message);
    TfrmMalha* janela_;
    bool mudando_ = false;
};
