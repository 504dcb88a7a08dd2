// The parameters page of the particle window: results sub-folder, simulation
// and release times, the mesh and the models that drive the particles
// (hydrodynamic and wave sub-pages), transport, concentrations, the minimum
// mass fraction and the sedimentation grid with its resuspension.
#pragma once

#include "PaginaEntradas.h"
#include "ServicosDriftan.h"

#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class TDBEditZv;
class TDBLookupComboBoxZv;
class TDBRadioGroupZv;
class TEditNum;

class TPaginaParametrosML : public TPaginaEntradas {
public:
    TPaginaParametrosML(TJanelaModelo& janela, TServicosDriftan& servicos);

    void registroAtual() override;
    void campoAlterado(const QString& campo) override;
    void antesDeGravar() override;

    // Enabling rules of the options (each also runs when its value changes).
    void chkCicloVelocidadeClick();
    void chkCicloOndaClick();
    void rgrTipoCondTransporteChange();
    void chkCalculaConcentracaoClick();
    // The controls of other pages enabled only while the model computes
    // concentrations (the window links them once every page is built).
    std::vector<QWidget*> seguemConcentracao;
    void chkConsideraConcMaxAdmissivelClick();
    void chkComRessuspensaoClick();
    void chkGuardaPartSedimentadaClick();
    // A velocity radio button clicked: the enabling and the stored kind.
    void rgrTipoVelClick();
    // The stored kind shown by the radio buttons.
    void mostraTipoVelocidade();
    // The sedimentation grid's counts and spacings kept in step; `espacamento`
    // when a spacing edit was left (the counts follow it).
    void redimensionaGradeSedimentacao(bool espacamento, bool doUsuario);
    // Both grids sized from the extent of the current mesh.
    void DimensionaGradesPelaMalha();
    // The release window of the model's sources.
    void mostraJanelaLancamento();
    void mostraLancamento(std::optional<double> inicio, std::optional<double> fim);

    TDBEditZv* txtsubDiretorio = nullptr;
    TDBEditZv *txtInstInicialRegiao = nullptr, *txtInstanteFinalSimulacao = nullptr, *txtPassoTempo = nullptr;
    QLineEdit *txtInstInicialMinimo = nullptr, *txtInstFinalMaximo = nullptr;
    QLineEdit *txtNomeMalha = nullptr, *txtTotalNos = nullptr, *txtTotalElementos = nullptr;
    TBitBtnZv* btnAlteraMalha = nullptr;
    TDBLookupComboBoxZv *cmbModelo = nullptr, *cmbModOnda = nullptr;
    QLineEdit *txtInstanteInicialKelvra = nullptr, *txtInstanteFinalKelvra = nullptr, *txtPassoTempoKelvra = nullptr;
    QLineEdit *txtInstInicialModOnda = nullptr, *txtInstFinalModOnda = nullptr, *txtPassoTempoModOnda = nullptr;
    QCheckBox *chkCicloVelocidade = nullptr, *chkCicloOnda = nullptr, *chkTranspCondicionado = nullptr,
              *chkCalculaConcentracao = nullptr, *chkConsideraConcMaxAdmissivel = nullptr,
              *chkGuardaPartSedimentada = nullptr, *chkComRessuspensao = nullptr, *chkAdveccaoPoroso = nullptr;
    QGroupBox *grpCicloVel = nullptr, *grpCicloOnda = nullptr, *grpOnda = nullptr, *rgrTipoEscoamento = nullptr,
              *grpVel3D = nullptr, *grpConcentracao = nullptr, *grpGradeSed = nullptr, *grpRessuspensao = nullptr;
    QRadioButton *rgrVel2DH = nullptr, *rgrVel3D = nullptr, *rgrNivelZ = nullptr, *rgrProfundidade = nullptr;
    QComboBox *cmbNivelZ = nullptr, *cmbProfundidade = nullptr;
    TDBRadioGroupZv *rgrTipoTensao = nullptr, *rgrModoTransporte = nullptr, *rgrTipoCondTransporte = nullptr,
                    *rgrDistribuicao = nullptr;
    TDBEditZv *txtEscalaDesvioAleatorio = nullptr, *txtAmplitudeDesvioAleatorio = nullptr,
              *txtParamDifusaoTransversal = nullptr, *txtParamDifusaoLongitudinal = nullptr, *txtConcLimite = nullptr,
              *txtSubdivisoes = nullptr, *txtConcMaxAdmissivel = nullptr;
    TDBEditZv *txtMinimoDirX = nullptr, *txtMinimoDirY = nullptr, *txtMaximoDirX = nullptr, *txtMaximoDirY = nullptr,
              *txtSubDivisoesDirX = nullptr, *txtSubDivisoesDirY = nullptr;
    TEditNum *txtEspacamentoDirX = nullptr, *txtEspacamentoDirY = nullptr;

private:
    void montaGeral(QWidget* aba);
    void montaHidro(QWidget* aba);
    void montaOnda(QWidget* aba);
    void montaTransporte(QWidget* aba);
    void montaConcentracao(QWidget* aba);
    void montaSedimentacao(QWidget* aba);
    void mostraMalha();
    void mostraHidro();
    void mostraOnda();
    // The 3D lists of the current hydrodynamic model.
    void preencheListas3D();
    // The index of the "Variável" entry of the plane or the depth list.
    int indiceVariavel(const QComboBox* lista) const;

    TServicosDriftan& servicos_;
    TADOQueryZv& sqlKelvra_;
    TADOQueryZv& sqlModOnda_;
    bool ocupado_ = false;
};
