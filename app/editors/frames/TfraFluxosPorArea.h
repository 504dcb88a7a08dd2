// The editing surface of one per-area flux (a rate in mm/h through every
// unit of surface: infiltration, evaporation, precipitation): the general
// field in the mode the user picks (uniform, uniform series, stations,
// stations with series) and the values at chosen nodes (permanent or series).
// The host binds the grids and edits to its datasets (`liga`), may replace a
// button's handler by its own and call the frame's, and draws the maps; the
// frame offers the pages, the inserts, removals and imports, the time units
// of its series grids, the selected time of a series and its layout.
#pragma once

#include "SchemaColumns.h"
#include "SqlDataset.h"
#include "TextImport.h"

#include <QFrame>
#include <QString>

#include <functional>

class QLabel;
class QRadioButton;
class QStackedWidget;
class QTabWidget;
class QWidget;
class TBitBtnZv;
class TDataSource;
class TDBEditZv;
class TDBLookupComboBoxZv;
class TDBRadioGroupZv;
class TGridZv;
class TGroupBoxZv;

// The three series of a flux, for the time of their steps.
enum class TSerieFluxo { Uniforme, Estacao, No };

class TfraFluxosPorArea : public QFrame {
public:
    explicit TfraFluxosPorArea(QWidget* parent = nullptr);

    // The host's lists: the flux row, its uniform series, its stations and
    // the series of the current station, its node rows and the series of the
    // current node row; the modes of the general field ("CODIGO", "TIPO")
    // and the mesh's node numbers ("NONUMERO") for the node drop-downs.
    struct Fontes {
        TDataSource *fluxo = nullptr, *uniforme = nullptr, *estacoes = nullptr, *serieEstacao = nullptr, *nos = nullptr,
                    *serieNo = nullptr, *modos = nullptr, *nosMalha = nullptr;
        // The rate column of the uniform series (FVTTAXA here).
        QString taxaUniforme = QString::fromLatin1(col::FLUXOVARIAVELNOTEMPO::FVTTAXA);
    };
    void liga(const Fontes& f);

    // The time of a series' step k in seconds (the host's interval and the
    // simulation start); the date of model time 0 (days from 1899-12-30).
    std::function<double(TSerieFluxo serie, int passo)> tempoDoPasso;
    std::function<double()> dataInicial;
    // The mesh of the node imports.
    std::function<int()> malid;
    // Boxes and the open-file dialog (tests replace them): a Yes/No question,
    // the lines of a chosen file (false when cancelled).
    std::function<bool(const QString&)> pergunta;
    std::function<bool(QStringList& linhas, QString* nome)> leArquivo;
    // Questions, boxes, log and wait window of the imports (the program's).
    TImportacaoUi uiImportacao;
    // A one-shot permission before each append (the host's BeforeInsert).
    std::function<void()> antesDeInserir;

    // Lays the frame out for a client area of that size.
    void ConfiguraAparencia(int largura, int altura);
    // The focused step of the series on show: seconds, the time in the unit
    // chosen on its page, and whether that unit is a date; tempo = -1 when no
    // series is on show (tempoSeg then untouched).
    void TempoSelecionado(double& tempoSeg, double& tempo, bool& ehData) const;
    // The page of the general field for its mode (0 hides it).
    void mostraModo(int modo);

    // Time-unit buttons of the three series grids.
    void rgrSegVarTempoClick();
    void rgrSegClick();
    void rgrSegEspVarClick();
    void rgrTipoDistEspChange();
    // Inserts: three series steps, four station and node rows.
    void btnInsereFluxoVariavelClick();
    void btnInsereFluxoVarClick();
    void btnInsereValorEspClick();
    void btnInsereEstacaoClick();
    void btnInsereEstacaoVariavelClick();
    void btnInsereNoPermEspClick();
    void btnInsEstVarEspClick();
    // Removals.
    void btnRemoveFluxoVariavelClick();
    void btnRemoveVariavelClick();
    void btnRemoveValorEspClick();
    void btnRemoveEstacaoPermanenteClick();
    void btnRemoveEstacaoVariavelClick();
    void btnRemovNoPermEspClick();
    void btnRemoveEstEspClick();
    // Imports (the hydrodynamic model's tables).
    void btnImportaEvapVarTempoClick();
    void btnImportaEstacoesPermanentesClick();
    void btnImportaEstacaoClick();
    void btnImportaNoPermEspClick();
    void btnImportaEstVarNosEspClick();
    void btnImportaEstEspClick();

    // ---- controls
    QTabWidget* bokTipoFluxo;
    QWidget *tabFluxoGeral, *tabFluxoEsp;
    QLabel* lblDistFluxos;
    TDBLookupComboBoxZv* cmbDistFluxos;
    TBitBtnZv *btnDesenhaTaxa, *btnMostraFluxoEspVar;
    QStackedWidget *bokFluxoGeral, *bokFluxoEsp;
    QWidget *tabEstavelHomogeneo, *tabInstavelHomogeneo, *tabEstacaoPermanente, *tabEstacaoVariavel;
    QWidget *tabEstacaoPermEsp, *tabEstacaoVariavelEsp;
    TDBEditZv *txtTaxa, *txtIntervaloTempo, *txtDistMinAdmissivel, *txtPotencia, *txtDistMinEstVar,
        *txtPotenciaVariavel, *txtIntTempo, *txtIntTempoFluxoEsp;
    TGridZv *grdFluxoVariavel, *grdEstacaoPermanente, *grdEstacaoFluxoVarTempo, *grdEstacaoVartempo, *grdEstacaoPermEsp,
        *grdEstacaoVarNosEsp, *grdFluxoVarNoEsp;
    TGroupBoxZv *grpTipoTempoVarTempo, *grpTipoTempoEstVar, *GroupBoxZv2;
    QRadioButton *rgrSegVarTempo, *rgrHorasVarTempo, *rgrDiasVarTempo, *rgrDataHoraVarTempo;
    QRadioButton *rgrSeg, *rgrHoras, *rgrDias, *rgrDataHora;
    QRadioButton *rgrSegEspVar, *rgrHorasEspVar, *rgrDiasEspVar, *rgrDataHoraEspVar;
    TDBRadioGroupZv* rgrTipoDistEsp;
    TBitBtnZv *btnImportaEvapVarTempo, *btnInsereFluxoVariavel, *btnRemoveFluxoVariavel;
    TBitBtnZv *btnImportaEstacoesPermanentes, *btnInsEstacaoPermanente, *btnRemoveEstacaoPermanente;
    TBitBtnZv *btnImportaEstacao, *btnInsereEstacaoVariavel, *btnRemoveEstacaoVariavel, *btnInsereFluxoVar,
        *btnRemoveVariavel;
    TBitBtnZv *btnImportaNoPermEsp, *btnInsereNoPermEsp, *btnRemovNoPermEsp;
    TBitBtnZv *btnImportaEstVarNosEsp, *btnInsEstVarEsp, *btnRemoveEstEsp, *btnImportaEstEsp, *btnInsereValorEsp,
        *btnRemoveValorEsp;

private:
    void constroiGeral();
    void constroiEspecifico();
    void ligaBotoes();
    void mostraTempos(TGridZv* g, QRadioButton* const unidades[4], TSerieFluxo serie);
    void insereRegistro(TDataSource* src, TGridZv* g);
    void inserePasso(TDataSource* pai, TDataSource* serie, const QString& coluna, TGridZv* g);
    void removeRegistro(TDataSource* src, const QString& pergunta);
    void removePasso(TDataSource* serie, const QString& tabela, const QString& coluna, const QString& chave);
    int chave(TDataSource* src, const QString& campo) const;
    Fontes fontes_;
};
