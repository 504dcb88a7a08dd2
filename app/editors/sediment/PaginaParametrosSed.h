// The parameters page of the sediment model window: the model kind, the
// hydrodynamic model that gives the velocities with its times and the
// optional velocity cycle, 2DH or one plane or depth of a 3D model, the
// simulation times, the eight transport formulas with their coefficients,
// the transverse transport, the morphological factor, the viscosity,
// armouring and the three dissipative interfaces.
//
// Every rule runs through the window's guard (`guarda`): a handler that
// writes a field itself sets it, and the reactions to field changes skip
// their writes while it is set.
#pragma once

#include "ConstrutorForm.h"
#include "PaginaModelo.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class TCheckBoxZv;
class TComboBoxZv;
class TDBEditZv;
class TDBLookupComboBoxZv;
class TDBRadioGroupZv;
class TGroupBoxZv;
class TRadioButtonZv;
class TSpinEditzv;

// The eight formulas in code order: flag column, check box, short code.
struct TFormulaSed {
    int codigo;
    const char* flag;
    const char* checkBox;
    const char* sigla;
};
const std::array<TFormulaSed, 8>& FormulasSed();

// The text of a 3D result plane p of a model with `pontos` vertical points:
// "Variável" below 0, "Superfície" at 0, "Fundo" at the last, else "p Abaixo".
QString TextoPlano(int p, int pontos);
// The text of a 3D result depth (PROID 0 has none).
QString TextoProfundidade(int proid, double profundidade);

class TPaginaParametrosSed : public TPaginaModelo {
public:
    explicit TPaginaParametrosSed(TJanelaModelo& janela);

    void abre() override;
    void registroAtual() override;
    void campoAlterado(const QString& campo) override;
    void antesDeGravar() override;

    // The window's guard (NotNow).
    bool* guarda = nullptr;
    // The window was opened for a hydrodynamic model, or the model is coupled.
    bool hidroFixo = false;

    // The rules re-applied on every row change and on showing.
    void AjustaFormulas();
    void rgrTipoModeloChange();
    void chkCicloVelocidadeClick();
    void rgrTipoVelClick();
    // Clicks of an interface's radio buttons (0 Delta h, 1 solid discharge,
    // 2 accumulated Delta h).
    void interfaceClick(int i);
    // The filter variables of the probability grid ("Total" formulas first).
    const QStringList& VariaveisFiltro() const { return variaveisFiltro_; }
    // The chosen formulas in code order (checked boxes).
    std::vector<int> FormulasEscolhidas() const;
    // Their check box captions, in the same order.
    QStringList LegendasFormulasEscolhidas() const;
    // The current hydrodynamic model's columns (null when none).
    QVariant hidro(const char* coluna) const;

    TADOQueryZv& sqlKelvra;
    // The button beside the mesh name: the window's mesh choice.
    class TBitBtnZv* btnEditaMalha = nullptr;
    std::function<void()> aoEditarMalha;

    TDBRadioGroupZv* rgrTipoModelo = nullptr;
    TGroupBoxZv* grpModelo = nullptr;
    TDBLookupComboBoxZv* cmbMDHID = nullptr;
    QLineEdit* txtMalha = nullptr;
    TCamposRodadaHidro rodadaHidro{};
    TCheckBoxZv* chkCicloVelocidade = nullptr;
    TGroupBoxZv *grpCicloVelocidade = nullptr, *grpTipoEscoamento = nullptr, *grpVel3D = nullptr,
                *grpMetodoCalculo = nullptr, *grpTranspTransversal = nullptr, *grpSimulacao = nullptr;
    TDBEditZv *txtInicioCiclo = nullptr, *txtFimCiclo = nullptr, *txtInstanteInicial = nullptr,
              *txtInstanteFinal = nullptr, *txtPassoTempo = nullptr, *txtsubDiretorio = nullptr,
              *txtViscosidade = nullptr, *txtFatorAcelMorfologica = nullptr, *txtFatorRegOnda = nullptr,
              *txtCoeficienteK = nullptr;
    TRadioButtonZv *rgrVel2DH = nullptr, *rgrVel3D = nullptr, *rgrNivelZ = nullptr, *rgrProfundidade = nullptr;
    TComboBoxZv *cmbNivelZ = nullptr, *cmbProfundidade = nullptr;
    std::array<TCheckBoxZv*, 8> chkFormula{}; // in code order
    TCheckBoxZv *chkComEncouracamento = nullptr, *chkTranspTransversal = nullptr;
    QTabWidget *bokParametros = nullptr, *bokCalibracao = nullptr;
    struct Interface {
        TRadioButtonZv *umaVez = nullptr, *nVezes = nullptr, *nenhuma = nullptr;
        TSpinEditzv *spn1 = nullptr, *spn2 = nullptr;
        TDBEditZv* peso = nullptr;
        const char *modo, *termo;
        bool portaModo; // the gate of the mode reaction is the mode column
    };
    std::array<Interface, 3> interfaces;

private:
    bool& NotNow() const { return guarda ? *guarda : guardaPropria_; }
    corvane::SqlDataset& r() const { return janela.tblModelo(); }
    bool temLinha() const;
    void edita();
    void montaTopo(QWidget* pagina);
    void montaFormulas(QWidget* pagina);
    void montaCoeficientes();
    void montaInterfaces();
    void ligaSinal(TCheckBoxZv* chk, const char* coluna, const QVariant& ligado, const QVariant& desligado);
    void mostraSinais();
    void velocidadeDoCodigo();
    void mudouHidro();
    void reacaoModo(int i);
    void preencheNiveis();
    void mostraHidro();

    struct Sinal {
        TCheckBoxZv* chk;
        const char* coluna;
        QVariant ligado, desligado;
    };
    std::vector<Sinal> sinais_;
    QStringList variaveisFiltro_;
    mutable bool guardaPropria_ = false;
};
