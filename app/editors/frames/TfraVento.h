// The wind frame: the editing surface of one wind row (table VENTO) with its
// general field (uniform or at stations, steady or varying) and its values at
// chosen mesh nodes. Its grids and edits are bound to the host's data
// sources; it holds the import, insert and remove operations, the time-unit
// switches of the three series grids and the time of the selected series row.
// The host wraps the button operations (`envolve`) and answers the dialogs.
#pragma once

#include "TextImport.h"

#include <QFrame>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <map>

class QRadioButton;
class QStackedWidget;
class QTabWidget;
class TBitBtnZv;
class TDataSource;
class TDBEditZv;
class TDBLookupComboBoxZv;
class TDBRadioGroupZv;
class TGridZv;
class TGroupBoxZv;
namespace corvane {
class SqlDataset;
}

// The host's data sources of one wind row: the row itself, the uniform
// series, the stations and the series of the current station, the node
// points and the series of the current node point; and the kind list (code
// table "VARMET": CODIGO, TIPO).
struct TFontesVento {
    TDataSource* vento = nullptr;
    TDataSource* ventoVariavelTempo = nullptr;
    TDataSource* estacaoVento = nullptr;
    TDataSource* ventoVarTempoEstacao = nullptr;
    TDataSource* estacaoVentoEsp = nullptr;
    TDataSource* ventoVarTempoNoEsp = nullptr;
    TDataSource* modoVarMet = nullptr;
};

// The selected time of a series grid: seconds of model time, the same time in
// the grid's unit (a date and time when `ehData`), or `tempo` −1 when no series
// page is shown.
struct TTempoSelecionado {
    double segundos = -1;
    QVariant tempo = -1.0;
    bool ehData = false;
    int unidade = 0; // 0 seconds, 1 hours, 2 days, 3 date and time
};

class TfraVento : public QFrame {
public:
    explicit TfraVento(QWidget* parent = nullptr);

    // Binds every grid and edit to the host's sources.
    void liga(const TFontesVento& fontes);
    // Lays the frame out for a host of that size.
    void ConfiguraAparencia(int largura, int altura);

    // ---- what the host provides
    // Runs a button's operation; the host wraps it by the button's name
    // (posting the model, the insert permission, invalidation). Without it
    // the operation runs alone. Buttons without an operation of the frame
    // (maps, roses, vector series) do only what the host does.
    std::function<void(const QString& botao, const std::function<void()>& operacao)> envolve;
    // The lines of a text file the user picks; false when cancelled.
    std::function<bool(QStringList& linhas)> leArquivo;
    // Questions, error boxes and log of the imports.
    std::function<TImportacaoUi()> ui;
    // A Yes/No question of a removal (true for Yes).
    std::function<bool(const QString&)> pergunta;
    // The mesh of the host's model (node-point imports).
    std::function<int()> malid;
    // After a change stored without the datasets' own events (a removal
    // that renumbers the later steps).
    std::function<void()> alterou;

    // ---- operations (what the hosts call)
    void btnImportaVentoClick();
    void btnImportaVentoPermanenteClick();
    void btnImportaVentoEstacaoClick();
    void btnImportaEstacaoVentoPermEspClick();
    void btnImportaEstEspClick();
    void btnInsereEstacaoClick();
    void btnInsereEstacaoVentoVarClick();
    void btnInsereEstacaoVentoPermEspClick();
    void btnInsEstVarEspClick();
    void btnInsereVentoVariavelClick();
    void btnInsereVentoVarClick();
    void btnInsereValorEspClick();
    void btnRemoveEstacaoVentoPermanenteClick();
    void btnRemoveEstacaoVentoVarClick();
    void btnRemoveEstacaoVentoPermEspClick();
    void btnRemoveEstEspClick();
    void btnRemoveVentoVariavelClick();
    void btnRemoveVentoVarClick();
    void btnRemoveValorEspClick();
    void rgrSegVentoVarTempoClick();
    void rgrSegClick();
    void rgrDiasEspVarClick();
    void rgrTipoDistVentoEspChange();
    TTempoSelecionado TempoSelecionado() const;

    // The time unit of the uniform, station and node series grids.
    int unidadeUniforme() const;
    int unidadeEstacao() const;
    int unidadeNo() const;
    // The time field a unit shows ("TEMPO", "TEMPOHRS", "TEMPODIAS", "TEMPODTHR").
    static QString campoTempo(int unidade);

    // The buttons by name (the host's rules set their access levels).
    TBitBtnZv* botao(const QString& nome) const;

    // ---- controls
    QTabWidget* bokVento = nullptr;
    QWidget *tabGeral = nullptr, *tabEspecifico = nullptr;
    TDBLookupComboBoxZv* cmbVento = nullptr;
    TDBRadioGroupZv *rgrTipoVento = nullptr, *rgrTipoDistVentoEsp = nullptr, *rgrTipoDirecaoVentoEsp = nullptr;
    TDBEditZv *txtParametroCwGeral = nullptr, *txtIntensidade = nullptr, *txtAngulo = nullptr,
              *txtIntTempoGeral = nullptr, *txtDistMinimaPerm = nullptr, *txtPotenciaPerm = nullptr,
              *txtDistMinimaVar = nullptr, *txtPotenciaVar = nullptr, *txtIntTempoGeralVar = nullptr,
              *txtParametroCwEsp = nullptr, *txtIntTempoEsp = nullptr;
    QStackedWidget* bokVentoGeral = nullptr;
    QWidget *tabEstavelHomogeneo = nullptr, *tabInstavelHomogeneo = nullptr, *tabEstacaoPermanente = nullptr,
            *tabEstacaoVariavel = nullptr;
    QStackedWidget* bokVentoEsp = nullptr;
    QWidget *tabEstacaoPermVentoEsp = nullptr, *tabEstacaoVariavelVentoEsp = nullptr;
    TGridZv *grdVentoVariavelTempo = nullptr, *grdEstacaoVentoPermanente = nullptr, *grdEstacaoVentoVar = nullptr,
            *grdVentoVarTempoEstacao = nullptr, *grdEstacaoVentoPermEsp = nullptr, *grdEstacaoVentoVarEsp = nullptr,
            *grdVentoVarTempoNoEsp = nullptr;
    TGroupBoxZv *grpTipoTempoVentoVarTempo = nullptr, *grpTipoTempoVentoVarEstacao = nullptr, *GroupBoxZv1 = nullptr;
    // Units in the order seconds, hours, days, date and time.
    QRadioButton *rgrSegVentoVarTempo = nullptr, *rgrHorasVentoVarTempo = nullptr, *rgrDiasVentoVarTempo = nullptr,
                 *rgrDataHoraVentoVarTempo = nullptr;
    QRadioButton *rgrSeg = nullptr, *rgrHoras = nullptr, *rgrDias = nullptr, *rgrDataHora = nullptr;
    QRadioButton *rgrSegEspVar = nullptr, *rgrHorasEspVar = nullptr, *rgrDiasEspVar = nullptr,
                 *rgrDataHoraEspVar = nullptr;

private:
    void buildGeral();
    void buildEspecifico();
    QWidget* pageUniforme();
    QWidget* pageEstacaoPermanente();
    QWidget* pageEstacaoVariavel();
    TBitBtnZv* novoBotao(QWidget* pai, const char* nome, const char* texto, const char* dica,
                         std::function<void()> operacao = {});
    TGroupBoxZv* grupoUnidades(QWidget* pai, const char* nome, QRadioButton* (&botoes)[4], const char* const nomes[4],
                               std::function<void()> clique);
    corvane::SqlDataset* dataset(TDataSource* s) const;
    void importa(const std::function<bool(const QStringList&)>& importacao, TDataSource* reabrir);
    void insereLinha(TDataSource* pai, TDataSource* filha, const char* chavePai, const char* chaveFilha,
                     TGridZv* grade);
    void inserePasso(TDataSource* pai, TDataSource* serie, const char* chave, const char* passo, TGridZv* grade);
    void removeLinha(TDataSource* s, const char* pergunta);
    void removePasso(TDataSource* s, const char* tabela, const char* chave, const char* passo);
    void mostraUnidade(TGridZv* grade, int unidade);
    static int unidadeDe(QRadioButton* const (&botoes)[4]);
    TImportacaoUi uiImportacao() const;

    TFontesVento fontes_;
    std::map<QString, TBitBtnZv*> botoes_;
    QRadioButton* unidadesUniforme_[4] = {};
    QRadioButton* unidadesEstacao_[4] = {};
    QRadioButton* unidadesNo_[4] = {};
};
