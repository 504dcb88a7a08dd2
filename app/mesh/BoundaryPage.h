// The boundary page of the mesh window: the contours of the mesh, the land
// and open lists of the current contour, user contours of land nodes typed
// by number, node searches, and the dialog that converts a run of boundary
// nodes between land and open water.
#pragma once

#include "DataSource.h"
#include "DialogZv.h"
#include "GridZv.h"
#include "PlainButtons.h"
#include "PlainChoices.h"
#include "PlainEdits.h"
#include "TADOQueryZv.h"

#include <QComboBox>
#include <QStringList>
#include <QTabWidget>
#include <QWidget>

class TfrmMalha;

// The grid text of FROPERTENCEBACIAEXTERNA: "" for null, "Sim" for "T", else
// "Não"; and the stored value of a choice: "T" for "Sim", else "F".
QString TextoBaciaExterna(const QVariant& valor);
QString ValorBaciaExterna(const QString& texto);

class TpagFronteiras : public QWidget {
    Q_OBJECT
public:
    explicit TpagFronteiras(TfrmMalha* janela);
    ~TpagFronteiras() override;

    // Datasets follow the window's contour list.
    void abre();
    void fecha();

    // Buttons.
    void btnInsereContornoClick();
    void btnRemoveContornoClick();
    void btnInsereNoTerraClick();
    void btnRemoveNoTerraClick();
    void btnBuscaNOFronteiraTerraClick();
    void btnBuscaNoFrontAbertaClick();
    // "Aberta..." (land to open) and "Terra..." (open to land): the models
    // question first, then the dialog; the models go only with an accepted
    // conversion.
    void btnTransfAbertoClick();
    void btnConvFronteiraTerraClick();
    // Accept of the dialog; false when the conversion was refused.
    bool btnAceitaConvAbertaClick();
    // Leaving a box of the dialog: its number must be offered in the box.
    void validaCaixa(QComboBox* caixa);
    // Button levels of the page; every change is locked while the mesh's
    // models have run (the window's run lock).
    void applyLevels();

    TADOQueryZv sqlFronteiraTerra, sqlFronteiraAberta;
    TDataSource *srcFronteiraTerra, *srcfronteiraAberta;
    TGridZv *grdFronteiraTerra, *grdFronteiraAberta;
    TBitBtnZv *btnInsereContorno, *btnRemoveContorno;
    TBitBtnZv *btnTransfAberto, *btnInsereNoTerra, *btnRemoveNoTerra, *btnConvFronteiraTerra;
    TBitBtnZv *btnBuscaNOFronteiraTerra, *btnBuscaNoFrontAberta;
    TEditZv *txtBuscaTerra, *txtBuscaAberta;
    QTabWidget* pgcFronteira;
    QWidget *tabTerra, *tabAberta;
    TDialogZv* dlgConvFronteira;
    QComboBox *cmbDoNo, *cmbAteNo;
    TCheckBoxZv* chkCondbaciaExterna;
    TBitBtnZv *btnAceitaConvAberta, *btnCancelaConvAberta;
    bool ConvParaAberta = true;
    bool permiteInsercao = false;

private:
    void buildLandPage();
    void buildOpenPage();
    void buildDialog();
    void bindDataSets();
    void abreConversao(bool paraAberta);
    void noTerraBeforePost();
    void refresh();
    int conid() const;
    QString tipoContorno() const;
    [[noreturn]] void recusa(QWidget* control, const QString& message);
    TfrmMalha* janela_;
    bool removerModelos_ = false;
    QStringList pastasModelos_;
};
