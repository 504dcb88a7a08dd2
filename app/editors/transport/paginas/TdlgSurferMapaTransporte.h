// "Saída para o Surfer" / "Gera Animação GIF" of the transport editor
// (`dlgSurferMapa`): what the isoline map shows (isolines, mesh, base map,
// map limits), the layer of the kind (concentration or a bed quantity, water
// age or time to a target, the checked substances), the temporal mean and
// the animation frame; the accept button's checks in order.
#pragma once

#include "MapasResultadoTransporte.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QStackedWidget;
class QTabWidget;
class TBitBtnZv;
class TFrameAnimacao;
class TframeIsolinha;
class TframeMalha;

class TdlgSurferMapaTransporte : public QDialog {
public:
    explicit TdlgSurferMapaTransporte(QWidget* pai);

    // dlgSurferMapaExecute: the dialog for `tag` (1 map, 2 animation, 3
    // probability) and kind `tipo`, with the listed times as displayed and
    // the selected rows.
    void prepara(int tag, int tipo, const QStringList& itens, const QStringList& tempos, int primeiro, int numSel,
                 const QString& arqNumElem, const QString& arqNumProp);
    // The accept button's checks in order; false keeps the dialog open.
    bool btnChamaSurferClick();
    // The option handlers.
    void rgrTipoIsolinhaEulerianoClick();
    void chkMediaTemporalClick();
    void chkDefineLImitesClick();

    // The layer choice as the map routine takes it.
    TEscolhaMapa escolha() const;
    int tag() const { return tag_; }

    std::function<bool(const QString&)> pergunta;

    QTabWidget* bokSurferMapa = nullptr;
    QWidget *tabIsolinhas = nullptr, *tabAnimacao = nullptr;
    QCheckBox *chkIsolinhas = nullptr, *chkMalha = nullptr, *chkMapaBase = nullptr, *chkDefineLImites = nullptr;
    QCheckBox* chkUsaRNProjeto_Surfer = nullptr; // "Adota RN de Projeto"
    TframeIsolinha* fraIsolinhas = nullptr;
    TframeMalha* fraMalha = nullptr;
    TFrameAnimacao* fraAnima = nullptr;
    QGroupBox* grpLimites = nullptr;
    QLineEdit *txtXminimo = nullptr, *txtXmaximo = nullptr, *txtYMinimo = nullptr, *txtYMaximo = nullptr;
    QLineEdit* txtArqMapaBaseAlternativo = nullptr;
    QStackedWidget* bokTipoSaidaIsolinha = nullptr;
    QWidget *tabTipoIsolinhaSedimentoCoesivo = nullptr, *tabTipoIsolinhaMQA = nullptr,
            *tabTipoIsolinhaEuleriano = nullptr;
    std::vector<QRadioButton*> rgrCoesivo; // concentration, Delta h, Delta Z, h + Delta h, Z + Delta Z, mass
    std::vector<QRadioButton*> rgrTipoIsolinhaEuleriano, rgrTemposSaida, rgrTipoBusca;
    QGroupBox* grpConcAlvo = nullptr;
    QLineEdit* txtConcAlvo = nullptr;
    QListWidget* cmbTipoConc = nullptr;
    QCheckBox* chkMediaTemporal = nullptr;
    QGroupBox* grpMediaTemporal = nullptr;
    QComboBox *cmbTempoInicial = nullptr, *cmbTempoFinal = nullptr;
    TBitBtnZv *btnChamaSurfer = nullptr, *btnCancelaSurfer = nullptr;

private:
    int tag_ = 1;
    int tipo_ = 0;
};
