// The "Constantes Harmônicas" page of the 1D mesh window: the mesh's tide
// stations with their harmonic constants (matched to the constituent
// catalogue), and the tide curves of a station or of an open-boundary section
// through the dialog "Gera Níveis de Maré", as a table or a graph.
#pragma once

#include "CurvaMare1D.h"
#include "JanelaMalha1D.h"
#include "PaginaEntradas.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class TBitBtnZv;
class TGridZv;

// The curve dialog; its values persist for the window's life.
class TDialogoCurva1D : public QDialog {
public:
    explicit TDialogoCurva1D(QWidget* pai);
    // The values as typed (numbers read with the user's format).
    TPedidoCurva1D pedido() const;
    QString arquivo() const;
    // The generic or dated layout; the section and file controls shown.
    void configura(bool comSecao, bool comArquivo);
    void mostraTipo();
    // OK: the checks in order; closes only when they pass.
    void aceita();

    QRadioButton *rdbGenerica, *rdbDatada;
    QCheckBox *chkUsaFormulacaoAntiga, *chkUtilizaMareMet;
    QLabel* lblDataInicial;
    QLineEdit *txtDataInicial, *txtTempoInicial, *txtTempoFinal, *txtIncremento, *txtNivelMedio;
    QComboBox *cmbEixoGenerica, *cmbEixoDatada;
    QGroupBox* grpFrontAberta;
    QComboBox* cmbSecao;
    QLineEdit *txtPotencia, *txtDistMinima;
    QLabel* lblArquivo;
    QLineEdit* txtArquivo;
    TBitBtnZv *btnOK, *btnCancela;
};

class TPaginaMare1D : public TPaginaEntradas {
public:
    TPaginaMare1D(TJanelaModelo& janela, TServicosMalha1D& malha);

    void abre() override;
    void fecha() override;

    void insereEstacao();
    void removeEstacao();
    void insereConstante();
    void removeConstante();
    // The curves: of the current station or of the open boundary, as a
    // graph (text file) or a table (result window).
    void curva(bool fronteira, bool grafico);

    TADOQueryZv& sqlEstacaoMare;
    TADOQueryZv& sqlConstanteMare;
    TADOQueryZv sqlNomeConstanteMare;
    TGridZv *grdEstacaoMare = nullptr, *grdConstanteMare = nullptr;
    TBitBtnZv *btnInsereEstacao = nullptr, *btnRemoveEstacao = nullptr;
    TBitBtnZv *btnInsereConstante = nullptr, *btnRemoveConstante = nullptr;
    TBitBtnZv *btnCurvaMare = nullptr, *btnveCurvaMare = nullptr;
    TBitBtnZv *btnCurvaMareTodasEstacoes = nullptr, *btnMostraCurvaMareTodasEstacoes = nullptr;
    TDialogoCurva1D* dlgCurvaMare = nullptr;
    // Runs the dialog (true for OK); tests fill and accept it instead.
    std::function<bool(TDialogoCurva1D&)> executaDialogo;
    // Shows a written table in the result window; tests record it.
    std::function<void(const QString& titulo, int tipo)> mostraResultado;
    // Plots a written text file; tests record it.
    std::function<void(const QString& arquivo, int unidadeTempo)> plotaCurva;

private:
    void constanteMudou();
    void mostraBotoes();
    TServicosMalha1D& malha_;
    QVariant numeroAntes_, periodoAntes_;
    int ligacao_ = -1;
};
