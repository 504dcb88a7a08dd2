// The tools of the mesh window's node and element pages: smoothing, table
// paste, the depth and roughness editor, the level-area and level-volume
// curve, and the searches of a node or an element by number.
#pragma once

#include "DialogZv.h"
#include "EditNum.h"
#include "PlainButtons.h"
#include "PlainChoices.h"
#include "PlainEdits.h"

#include <QComboBox>
#include <QLabel>
#include <QObject>

class TfrmMalha;
class TframeFiltragem;

class TferramentasNos : public QObject {
    Q_OBJECT
public:
    // Places the buttons on the node page (`botoesNos`) and the element
    // search beside the element grid (`botoesElementos`).
    TferramentasNos(TfrmMalha* janela, QWidget* botoesNos, QWidget* botoesElementos);

    void btnSuavizaMalhaClick();
    bool btnAplicaFiltroClick();
    void chkFiltraParamClick();
    void btnColarTabelaClick();
    void btnEditaNOClick();
    void btnAceitaEdicaoNoClick();
    void btnBuscaNOClick();
    void btnBuscaElementoClick();
    void btnCotaAreaVolumeClick();
    bool btnFazCurvaClick();
    // The node grid's filter from its popup menu: one more criterion, or none.
    void filtraNosClick();
    void removeFiltroNosClick();

    TBitBtnZv *btnSuavizaMalha, *btnColarTabela, *btnEditaNO, *btnCotaAreaVolume, *btnBuscaNO, *btnBuscaElemento;
    TEditZv *txtBuscaNo, *txtBuscaElemento;

    // "Suaviza Malha".
    TDialogZv* dlgSuaviza;
    TCheckBoxZv *chkFiltraCoordMalha, *chkFiltraBatimetria, *chkFiltraRugosidade;
    TframeFiltragem* fraFiltraMalha;
    TBitBtnZv *btnAplicaFiltro, *btnCancelaFiltro;
    // "Colar Tabela".
    TDialogZv* dlgColarTabela;
    TBitBtnZv *btnSimColar, *btnNaoColar;
    // "Edita".
    TDialogZv* dlgAlterano;
    TEditZv *txtCotaDoFundo, *txtRugosidade, *txtFatorZfundo, *txtFatorRugosidade;
    TBitBtnZv *btnAceitaEdicaoNo, *btnCancelaEdicaoNO;
    // The level-area and level-volume curve.
    TDialogZv* dlgCotaAreaVolume;
    TRadioGroupZv* rgrtipoCurva;
    TEditZv *txtNAMinimo, *txtNAMaximo, *txtDeltaZ;
    TCheckBoxZv* chkUsaRNProjeto_CotaArea;
    TBitBtnZv *btnFazCurva, *btnCancelaCurva;
    double MaxZ = 0, MinZ = 0;
    // One criterion of the node grid's filter.
    TDialogZv* dlgFiltroNos;
    QComboBox *cmbColunaFiltro, *cmbOperadorFiltro;
    TEditZv* txtValorFiltro;
    TBitBtnZv *btnAceitaFiltroNos, *btnCancelaFiltroNos;

private:
    void buildSmoothingDialog();
    void buildPasteDialog();
    void buildEditDialog();
    void buildCurveDialog();
    void buildFilterDialog();
    TfrmMalha* janela_;
};
