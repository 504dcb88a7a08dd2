// The cloud map dialog "Saída de Nuvem" (dlgSurferNuvem): what to draw
// (base map, mesh, cloud, isolines), the cloud's kind, classes and colours,
// the accumulation isolines, the mesh frame and the map limits, with the
// enabling rules of its options. `opcoes()` reads it for the map.
#pragma once

#include "MapaNuvemML.h"

#include <QDialog>

#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TBitBtnZv;
class TEditNum;
class TRadioGroupZv;
class QLabel;
class TFrameAnimacao;
class TframeIsolinha;
class TframeMalha;

class TDialogoSurferNuvemML : public QDialog {
    Q_OBJECT
public:
    explicit TDialogoSurferNuvemML(QWidget* pai);

    TOpcoesMapaNuvem opcoes() const;
    // The page "&Animação" shown for an animation (the alternative base map
    // then hidden), hidden for one map.
    void mostraAnimacao(bool animacao);
    bool animacao() const { return animacao_; }
    // The class panels' colours (entries 1 to 30 of the colour table).
    std::vector<int> coresPaineis() const;

    // Enabling rules.
    void chkNuvemClick();
    void chkMalhaClick();
    void rgrTipoNuvemClick();
    void rgrLocalizacaoNuvemClick();
    void chkUsaPadraoClassesClick();
    void chkDefineLImitesNuvemClick();
    void chkIsolinhasClick();
    void rgrLocalizacaoIsolinhasClick();
    // A class panel's colour chosen (`escolheCor`) into the panel and the table.
    void pnlClasseClick(int classe);

    QTabWidget* bokSurferMapa = nullptr;
    QCheckBox *chkMapaBase = nullptr, *chkMalha = nullptr, *chkNuvem = nullptr, *chkIsolinhas = nullptr,
              *chkcomPartAbsorvida = nullptr, *chkUsaPadraoClasses = nullptr, *chkDefineLImitesNuvem = nullptr,
              *chkUsaRNProjeto_SurferNuvem = nullptr;
    TRadioGroupZv *rgrTipoNuvem = nullptr, *rgrClassificarPor = nullptr, *rgrLocalizacaoNuvem = nullptr,
                  *rgrLocalizacaoIsolinhas = nullptr, *rgrTipoGraficoSedimento = nullptr;
    TEditNum *txtTamanhoParticula = nullptr, *txtMassaEspecifica = nullptr, *txtXMinimoNuvem = nullptr,
             *txtXMaximoNuvem = nullptr, *txtYMinimoNuvem = nullptr, *txtYMaximoNuvem = nullptr;
    QComboBox* cmbFonteNuvem = nullptr;
    QGroupBox *grpArqClasses = nullptr, *grpCores = nullptr, *grpLimitesNuvem = nullptr;
    QLineEdit *txtNomeArquivoCLS = nullptr, *txtArqMapaBaseAlternativoNuvem = nullptr;
    TBitBtnZv *btnAbreArqLVL = nullptr, *btnProcuraMapaBaseAlternativoNuvem = nullptr, *btnChamaSurferNuvem = nullptr,
              *btnCancelaSurferNuvem = nullptr;
    std::vector<QPushButton*> pnlCorClasse; // classes 1 to 30
    TframeIsolinha* fraIsoAcumulacao = nullptr;
    TframeMalha* fraMalha = nullptr;
    TFrameAnimacao* fraAnima = nullptr;
    QWidget* tabAnimacaoSurfer = nullptr;
    QLabel* lblArqMapaBaseAlternativoNuvem = nullptr;

    // The window's parts: the accept (true closes with OK), the isoline
    // grid set for the focused time, whether the run kept settled
    // particles, the colour table a panel writes, and the dialogs.
    std::function<bool()> aoAceitar;
    std::function<void()> configuraIsolinhas;
    std::function<bool()> guardaSedimentacao;
    std::vector<int>* cores = nullptr;
    std::function<bool(int& cor)> escolheCor;
    std::function<QString(const QString& filtro)> escolheArquivo;

private:
    void defineCorPainel(int classe, int cor);
    std::vector<int> coresPaineis_;
    bool animacao_ = false;
};
