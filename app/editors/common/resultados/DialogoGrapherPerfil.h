// The graph dialog of the result pages, dlgGrapherPerfil "Saida para o
// Grapher": graph kind, variables, ellipse axes, section angle, stations or
// nodes, the worksheet's file and the Y number format. Its choices stay
// between calls; the station lists are rebuilt at each showing.
#pragma once

#include "GraficosResultado.h"

#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

class QWidget;
class TBitBtnZv;
class TCheckBoxZv;
class TComboBoxZv;
class TDialogZv;
class TEditNum;
class TEditZv;
class TGroupBoxZv;
class TLabelZv;
class TNotebookZv;
class TRadioGroupZv;
class TStringGridZv;

class TDialogoGrapherPerfil {
public:
    // The dialog's controls lie in `dono` (the window) while it is closed.
    explicit TDialogoGrapherPerfil(QWidget* dono);

    TDialogZv* dlgGrapherPerfil = nullptr;
    TRadioGroupZv* rgrTipoGrafico = nullptr;
    TLabelZv* lblPerfilVertical = nullptr;
    TCheckBoxZv *chkIncluiMeioPoroso = nullptr, *chkUsaRNProjeto_Grapher = nullptr;
    TNotebookZv* bokEixos = nullptr;
    QWidget *tabSerieTemporal = nullptr, *tabElipse = nullptr, *tabVazao = nullptr;
    TGroupBoxZv* grpVariaveis = nullptr;
    TCheckBoxZv *chkElevacao = nullptr, *chkModuloVelocidade = nullptr, *chkVelocidadeEmX = nullptr,
                *chkVelocidadeEmY = nullptr, *chkTensaoFundo = nullptr, *chkProfundidade = nullptr,
                *chkModuloVazaoNodal = nullptr, *chkVazaoNodalU = nullptr, *chkVazaoNodalV = nullptr,
                *chkAlturaOnda = nullptr, *chkDirecaoOnda = nullptr, *chkTP = nullptr, *chkUbMax = nullptr;
    TRadioGroupZv* rgrTipoTempo = nullptr;
    TRadioGroupZv* rgrEixoX = nullptr;
    TGroupBoxZv* GrpEixoY = nullptr;
    TCheckBoxZv *chkElevacaoEixoY = nullptr, *chkVelocidadeXeixoY = nullptr, *chkVelocidadeYEixoY = nullptr;
    TCheckBoxZv* chkDefineAngulo = nullptr;
    TEditNum* txtAnguloFluxo = nullptr;
    TRadioGroupZv* rgrEixoTempoVazao = nullptr;
    TLabelZv *lblAvisoNo = nullptr, *lblAvisoEstacao = nullptr;
    TNotebookZv* bokLista = nullptr;
    QWidget *tabEstacoes = nullptr, *tabNos = nullptr;
    TStringGridZv *grdEstSel = nullptr, *grdEstNaoSel = nullptr;
    TBitBtnZv *btnSelecionaEstacao = nullptr, *btnDesselecionaEstacao = nullptr;
    TComboBoxZv* cmbNoSecao = nullptr;
    TBitBtnZv *btnInsereNoLista = nullptr, *btnRemoveNoLista = nullptr;
    TStringGridZv* grdNoSel = nullptr;
    TEditZv* txtArquivoPerfil = nullptr;
    TBitBtnZv* btnAbreArquivoPerfil = nullptr;
    TGroupBoxZv* grpFormatoEixoY = nullptr;
    TRadioGroupZv* rgrFormatoLabel = nullptr;
    TEditNum* txtDigitosDecimais = nullptr;
    TLabelZv *lblDigitosDecimais = nullptr, *lblDigitosSignificativos = nullptr;
    TBitBtnZv *btnChamaGrapher = nullptr, *btnCancelaGrapher = nullptr;

    // The thirteen variable boxes in the order of TVariavelSerie.
    std::vector<TCheckBoxZv*> variaveis() const;
    TTipoGrafico tipo() const;

    // Shows the station list (else the node list) and fills the file edit with
    // `arquivo`. Station mode: the names of `linhas` (name, selected) go to
    // the selected and unselected grids in row order.
    void preparaListas(bool estacoes, const QString& arquivo, const std::vector<std::pair<QString, bool>>& linhas);
    // Names or node numbers listed (the data rows that are not blank).
    QStringList estacoesSelecionadas() const;
    QStringList nosSelecionados() const;
    // Appends a node to grdNoSel when it is not blank and not listed yet.
    void acrescentaNo(const QString& no);

    // Handlers.
    void rgrTipoGraficoClick();
    void chkDefineAnguloClick();
    void rgrFormatoLabelClick();
    void btnSelecionaEstacaoClick();
    void btnDesselecionaEstacaoClick();
    void btnInsereNoListaClick();
    void btnRemoveNoListaClick();
    void btnAbreArquivoPerfilClick();
    // The checks in their order; each refusal raises its text (the dialog
    // stays open); then the dialog closes with result 1.
    void btnChamaGrapherClick();

    // The overwrite question (Yes true); the window's box by default.
    std::function<bool(const QString&)> pergunta;
    // The save-file dialog (empty: cancelled); the data module's by default.
    std::function<QString()> arquivoParaGravar;

private:
    void build(QWidget* dono);
    void buildSeries(QWidget* pai);
    void buildElipse(QWidget* pai);
    void buildVazao(QWidget* pai);
    void buildListas(QWidget* pai);
    void liga();
    void verifica();
};

// The station list grids: the header "Nome" and the data rows, keeping one
// empty data row when none is left.
void PreencheGradeNomes(TStringGridZv& grade, const QStringList& nomes);
QStringList NomesDaGrade(const TStringGridZv& grade);
