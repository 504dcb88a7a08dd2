// The models that run inside a hydrodynamic model's time loop: the
// salinity and temperature model (group on `tabTermos`), the cohesive and
// non-cohesive sediment models (group on `tabParametros`) and the
// wave-generation model (`tabModGeracaoOndas` of the waves page). Each group
// attaches a model of its list to the record, opens its editor, or creates a
// new one through the editor.
#pragma once

#include "PaginaEntradas.h"

#include <functional>

class QAbstractButton;
class QTabWidget;
class TCheckBoxZv;
class TDBEditZv;
class TDBLookupComboBoxZv;
class TGroupBoxZv;

class TPaginaModelosAcoplados : public TPaginaEntradas {
public:
    explicit TPaginaModelosAcoplados(TJanelaModelo& janela);

    void abre() override;
    void registroAtual() override;
    void campoAlterado(const QString& campo) override;

    // The three buttons of a group share its handler; `botao` tells which.
    void btnEditaMQAClick(QAbstractButton* botao);
    void btnEditaModSedCoesivoClick(QAbstractButton* botao);
    void btnEditaTolvikmentoClick(QAbstractButton* botao);
    void btnEditaModGeraOndaClick(QAbstractButton* botao);
    void chkComModeloSedimentoClick();

    // dlgTipoModelo: the kind of a new water-quality model (6 temperature,
    // 4 salinity, 5 both); 0 when cancelled.
    std::function<int()> pedeTipoModelo;

    TADOQueryZv& sqlModQual;
    TADOQueryZv& sqlModSedCoesivo;
    TADOQueryZv& sqlTolvikmento;
    TADOQueryZv& sqlModeloGeracaoOndas;
    TADOQueryZv& sqlFormulacao;

    TGroupBoxZv *grpModSalinidade = nullptr, *grpModeloSedimento = nullptr;
    TCheckBoxZv *chkTermoBaroclinico = nullptr, *chkComModeloSedimento = nullptr;
    TDBLookupComboBoxZv *cmbModeloQualidade = nullptr, *cmbTolvikmentoCoesivo = nullptr, *cmbModeloSedimento = nullptr,
                        *cmbFormulacao = nullptr, *cmbModeloGeracaoOnda = nullptr;
    TBitBtnZv *btnMostraMQA = nullptr, *btnEditaMQA = nullptr, *btnInsereMQAAcoplado = nullptr;
    TBitBtnZv *btnEditaModSedCoesivo = nullptr, *btnVisualizaModSedCoesivo = nullptr,
              *btnInsereTolvikmentoAcoplado = nullptr;
    TBitBtnZv *btnMostraTolvikmentoNaoCoesivo = nullptr, *btnEditaTolvikmento = nullptr, *btnInsereModSed = nullptr;
    TBitBtnZv *btnInsereModGeraOnda = nullptr, *btnMostraModGeracaoOnda = nullptr, *btnEditaModGeracaoOnda = nullptr;
    QTabWidget* bokModeloOndas = nullptr;
    QWidget* tabModGeracaoOndas = nullptr;

private:
    void criaQualidade();
    void criaSedimentos();
    void criaGeracaoOndas();
    // The edit and show buttons of each group and the edit lock of the
    // wave-generation node buttons, from the run state and the shown models.
    void botoesAcoplados();
    // The two sediment groups share their steps: the lookup, its buttons,
    // list and record column; whether a model "NT" makes the record "NT"
    // only while no run goes on; whether the list ends on the returned key.
    struct TGrupoSedimento {
        TDBLookupComboBoxZv* combo;
        TBitBtnZv *insere, *mostra;
        TADOQueryZv* lista;
        const char* chaveLista;
        const char* campo;
        bool ntSoParado, naChaveDevolvida;
    };
    using EditaSedimento = std::function<int(int chave, QString& estado)>;
    void abreSedimento(QAbstractButton* botao, const TGrupoSedimento& g, const EditaSedimento& edita);
    // Writes a returned key into the record (and the lookup with it).
    void poeChave(const char* campo, int chave);
    // The editor's common arguments.
    QWidget* janelaHidro() const;
    bool emExecucao() const;
    double tempoComeco() const;
};
