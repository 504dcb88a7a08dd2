// Settings panels that the map-output and mesh windows embed: the smoothing
// filter of mesh fields, the grid and style of a contour map, and the
// drawing options of a mesh. The host reads the controls by their names.
#pragma once

#include "SecurityZV.h"

#include <QFrame>

class QComboBox;
class QFontComboBox;
class TBitBtnZv;
class TCheckBoxZv;
class TEditNumKqz;
class TEditZv;
class TGroupBoxZv;
class TRadioGroupZv;
class TSpinEditzv;
class TStringGridZv;

// Recursive smoothing passes, weighting, preserved nodes and limits.
class TframeFiltragem : public QFrame {
public:
    explicit TframeFiltragem(QWidget* parent = nullptr);
    // Adds the node of cmbNoPreservado to the list ("Selecione primeiro um
    // nó" when empty, "Este nó já foi selecionado" when listed).
    void btnInsereNoListaClick();
    // Removes the current row's node; the last row stays, emptied.
    void btnRemoveNoListaClick();
    TSpinEditzv* spnNumRepeticoes;
    TCheckBoxZv* chkUtilizaCoord;
    TCheckBoxZv* chkPreservaFronteiraTerra;
    TCheckBoxZv* chkPreservaValoresEsp;
    TGroupBoxZv* grpNosPreservados;
    QComboBox* cmbNoPreservado;
    TBitBtnZv* btnInsereNoLista;
    TBitBtnZv* btnRemoveNoLista;
    TStringGridZv* grdNoSel;
    TCheckBoxZv* chkDefineLimites;
    TGroupBoxZv* grpValoresLimites;
    TEditNumKqz* txtValorMinFiltro;
    TEditNumKqz* txtValorMaxFiltro;
    TCheckBoxZv* chkPreservaFronteiraAberta;
};

// Grid geometry, interpolation method, colour scale, level file and labels
// of a contour map.
class TframeIsolinha : public QFrame {
public:
    explicit TframeIsolinha(QWidget* parent = nullptr);
    void Abilita(bool abilita);
    // Prepares the grid fields for a mesh; nothing changes for the mesh
    // already configured (the user's edits stay).
    void ConfiguraCampos(int malid, double LimiteMinX, double LimiteMaxX, double LimiteMinY, double LimiteMaxY,
                         double LimiteMinXMalha, double LimiteMaxXMalha, double LimiteMinYMalha, double LimiteMaxYMalha,
                         int SubDivisoesPressuposta, int NumSubMinimo);
    // Keeps counts and spacings in step; spacings lead only when `sender` is a spacing edit.
    void redimensiona(QObject* sender);
    void chkLimitesMalhaClick();
    double Largura() const;
    double Altura() const;

    TGroupBoxZv* grpGridIsolinha;
    TEditNumKqz *txtMinimoDirX, *txtMinimoDirY, *txtMaximoDirX, *txtMaximoDirY;
    TEditNumKqz *txtEspacamentoDirX, *txtEspacamentoDirY, *txtSubDivisoesDirX, *txtSubDivisoesDirY;
    QComboBox* cmbMetodoInterpolacao;
    TCheckBoxZv* chkEscalaCores;
    TGroupBoxZv* grpEscalaCores;
    TEditNumKqz *txtEscalaLeft, *txtEscalaTop, *txtEscalaLargura, *txtEscalaAltura;
    TCheckBoxZv* chkUsaPadraoIsolinha;
    TGroupBoxZv* grpArqIsolinha;
    TEditZv* txtNomeArquivoLVL;
    TBitBtnZv* btnAbreArqLVL;
    TCheckBoxZv* chkLimitesMalha;
    TRadioGroupZv* rgrModoSubdivisao;
    TRadioGroupZv* rgrFormatoLabel;
    TEditNumKqz* txtDigitosDecimais;
    TEditNumKqz* txtDigitosSig;

protected:
    void enterEvent(QEnterEvent* e) override;

private:
    void setDecimals();
    void formatChanged();
    double MinimoX = 0, MinimoY = 0, MaximoX = 0, MaximoY = 0;
    int configuredMesh_ = 0;
    bool ocupado_ = false;
};

// Drawing options of a mesh: reduction, internal lines, numbering labels.
class TframeMalha : public QFrame {
public:
    explicit TframeMalha(QWidget* parent = nullptr);
    TAccessLevel interfaceLevel() const;
    void setInterfaceLevel(TAccessLevel v);
    void numberingClicked();

    TEditNumKqz* txtFatordereducao;
    TRadioGroupZv* rgrLinhasInternas;
    TGroupBoxZv* grpNumeracao;
    TEditZv* txtArqNumElem;
    TEditZv* txtArqNumProp;
    TBitBtnZv* btnAbreArqNumElem;
    TBitBtnZv* btnAbreArqNumProp;
    TCheckBoxZv *chkNumProf, *chkNumRug, *chkNumNos, *chkNumElem;
    TEditNumKqz* txtTamFonte;
    QFontComboBox* cmbFonte;
};
