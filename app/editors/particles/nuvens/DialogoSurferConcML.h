// The concentration map dialog "Saída de Concentrações"
// (dlgSurferConcentracao): base map, mesh and isolines, the threshold, the
// isolines of the set of clouds or of each cloud, the isoline and mesh
// frames, the map limits.
#pragma once

#include "OpcoesFramesMapa.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QGroupBox;
class QLineEdit;
class QTabWidget;
class TBitBtnZv;
class TEditNum;
class TRadioGroupZv;
class TframeIsolinha;
class TframeMalha;
class TFrameAnimacao;

// The dialog's choices as the map reads them.
struct TOpcoesMapaConcentracao {
    bool mapaBase = true, malha = false, isolinhas = true;
    double concMin = 0;
    bool porFonte = false; // "por nuvem individual"
    QString fonte;         // cmbDesenhaFonte: "Todas" or a source number
    TOpcoesFrameIsolinha iso;
    TOpcoesFrameMalha malhaFrame;
    bool defineLimites = false;
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    QString mapaBaseAlternativo;
    bool usaRNProjeto = false;
};

class TDialogoSurferConcML : public QDialog {
    Q_OBJECT
public:
    explicit TDialogoSurferConcML(QWidget* pai);
    TOpcoesMapaConcentracao opcoes() const;
    // Enabling rules.
    void aplicaRegras();
    // The animation page shown for an animation (the alternative base map hidden).
    void mostraAnimacao(bool animacao);
    bool animacao() const { return animacao_; }

    QTabWidget* bokConcentracao = nullptr;
    QCheckBox *chkMapaBaseConc = nullptr, *chkMalhaconcentracao = nullptr, *chkConcentracao = nullptr,
              *chkDefineLImites = nullptr, *chkUsaRNProjeto_SurferConc = nullptr;
    TEditNum *txtConcMin = nullptr, *txtXminimo = nullptr, *txtXmaximo = nullptr, *txtYMinimo = nullptr,
             *txtYMaximo = nullptr;
    TRadioGroupZv* rgrTipoSaidaConc = nullptr;
    QComboBox* cmbDesenhaFonte = nullptr;
    QGroupBox* grpLimites = nullptr;
    QLabel* lblArqMapaBaseAlternativo = nullptr;
    QLineEdit* txtArqMapaBaseAlternativo = nullptr;
    TframeIsolinha* fraIsoConc = nullptr;
    TframeMalha* fraMalhaConc = nullptr;
    TFrameAnimacao* fraAnimaConc = nullptr;
    QWidget* tabAnimacaoConc = nullptr;
    TBitBtnZv *btnChamaSurferConcentracao = nullptr, *btnCancelaSurferConcentracao = nullptr;
    // The accept (true closes with OK); the regions of the model hide the per-cloud choice.
    std::function<bool()> aoAceitar;
    bool porFontePermitido = true;

private:
    bool animacao_ = false;
};
