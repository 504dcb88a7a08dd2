// "Saída para o Surfer" / "Gera Animação GIF" of the sediment window
// (`dlgSurferMapa`): the map kinds (vectors, isolines, mesh, classes), the
// isoline kind, the formula or class, the vector, mesh, class-colour and
// limit settings, the animation frame in mode 2; its state handlers and the
// accept button's checks.
#pragma once

#include "EscolhasMapaSed.h"

#include <QDateTime>
#include <QDialog>
#include <QStringList>

#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TBitBtnZv;
class TFrameAnimacao;
class TframeIsolinha;
class TframeMalha;
struct TOpcoesMapaSed;

// What an opening of the dialog reads of the window.
struct TPreparoMapaSed {
    int modo = 1; // 1 map, 2 animation, 3 probability
    bool porFormula = true;
    std::vector<int> formulas; // codes checked in the model
    int formulaHidro = 0;      // MDHFORMULATOLVIK of the linked hydrodynamic model
    QStringList classes;       // class names by CLSID
    QString classeFocada;      // CLSNOME of the class focused in the window
    QString pastaRascunho;     // "Rascunho" of the study, with its final slash
    bool temTriangulo = false; // the mesh has a triangle (read when "Vetores" is checked)
    QStringList tempos;        // the result-time list's texts as shown (mode 2)
    int primeiraSelecionada = 0, numSelecionadas = 1;
    QDateTime dataInicial; // the date of result time 0 (the hydrodynamic model's start)
};

class TADOConnectionZV;
// An opening's data of model `msdid` on mesh `malid` read from the project
// (bound statements): the hydrodynamic model's MDHFORMULATOLVIK, the class
// names by CLSID and whether an element of the mesh is a triangle (its 4th
// or 7th node 0); the caller fills the rest.
TPreparoMapaSed LePreparoMapaSed(TADOConnectionZV& c, int msdid, int malid);

class TdlgSurferMapaSed : public QDialog {
public:
    explicit TdlgSurferMapaSed(QWidget* pai);

    // dlgSurferMapaExecute: caption, pages and defaults of an opening.
    void prepara(const TPreparoMapaSed& p);
    // The accept checks; false keeps the dialog open (a message shown
    // through `erro` unless an overwrite was declined).
    bool btnChamaSurferClick();
    // The state handlers.
    void chkVetoresClick();
    void chkIsolinhasClick();
    void chkMalhaClick();
    void chkClassesClick();
    void chkDefineEscalaClick();
    void chkDefineLImitesClick();

    // The isoline kind 0-5 of the checked button (5: the class percentage).
    int tipoIsolinha() const;
    // The rgrMetodoCalculo item, -1 with none.
    int metodo() const;
    TEscolhasMapaSed escolhas() const;
    // What the map builder reads of the controls (OpcoesMapaSed.cpp).
    TOpcoesMapaSed opcoes() const;
    int modo() const { return modo_; }
    // The colour table of the classes map, as the panels hold it.
    const TCoresClassesSed& cores() const { return cores_; }

    std::function<bool(const QString&)> pergunta;
    std::function<void(const QString&)> erro;
    // The colour dialog of a class panel (true: accepted, colour in `cor`).
    std::function<bool(int& cor)> escolheCor;

    QTabWidget* bokSurferMapa = nullptr;
    QWidget *tabIsolinhas = nullptr, *tabVetores = nullptr, *tabMalha = nullptr, *tabClasses = nullptr,
            *tabAnimacao = nullptr;
    QCheckBox *chkVetores = nullptr, *chkIsolinhas = nullptr, *chkMalha = nullptr, *chkClasses = nullptr,
              *chkMapaBase = nullptr, *chkComLegendaMapaClasses = nullptr, *chkDefineLImites = nullptr,
              *chkUsaRNProjeto_Surfer = nullptr;
    QGroupBox* grpTipoIsolinha = nullptr;
    std::vector<QRadioButton*> rgrTipoIsolinha; // Delta h, Delta Z, h + Delta h, Z + Delta Z, discharge, % class
    QGroupBox* rgrMetodoCalculo = nullptr;
    std::vector<QRadioButton*> metodos;
    QComboBox* cmbClasseSedimento = nullptr;
    QLineEdit* txtTamanhoSimbolo = nullptr;
    TframeIsolinha* fraIsoConc = nullptr;
    // Vectors page.
    QLineEdit* txtArqSurfer = nullptr;
    TBitBtnZv* btnAbreArqVetores = nullptr;
    QGroupBox* grpPosicaoVetores = nullptr;
    std::vector<QRadioButton*> posicoes; // "(A) Nós" ... "Centro dos Elementos"
    QCheckBox* chkDefineEscala = nullptr;
    QGroupBox* grpLimiteEscala = nullptr;
    QLineEdit *txtAlturaMinima = nullptr, *txtValorMinimo = nullptr, *txtAlturaMaxima = nullptr,
              *txtValorMaximo = nullptr;
    QGroupBox *rgrProporcaoModulo = nullptr, *rgrSimbolo = nullptr;
    std::vector<QRadioButton*> proporcoes, simbolos;
    TframeMalha* fraMalha = nullptr;
    std::vector<QPushButton*> pnlClasse; // "Classe 1" ... "Classe 30"
    QGroupBox* grpLimites = nullptr;
    QLineEdit *txtXminimo = nullptr, *txtXmaximo = nullptr, *txtYMinimo = nullptr, *txtYMaximo = nullptr;
    QLineEdit* txtArqMapaBaseAlternativo = nullptr;
    TBitBtnZv* btnProcuraMapaBaseAlternativo = nullptr;
    TFrameAnimacao* fraAnima = nullptr;
    TBitBtnZv *btnChamaSurfer = nullptr, *btnSaiSurfer = nullptr;

private:
    QWidget* montaIsolinhas();
    QWidget* montaVetores();
    QWidget* montaClasses();
    void pnlClasseClick(int entrada);
    void mostraAba(QWidget* aba, const char* titulo, bool visivel);
    int modo_ = 1;
    bool porFormula_ = true;
    std::vector<int> formulas_;
    TCoresClassesSed cores_ = CoresClassesSedPadrao();
};
