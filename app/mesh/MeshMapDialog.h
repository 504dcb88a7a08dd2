// "Saída para o Surfer": the mesh, its isolines and the base map drawn in
// the map program.
#pragma once

#include "DialogZv.h"
#include "EditNum.h"
#include "MeshMaps.h"
#include "PlainButtons.h"
#include "PlainChoices.h"
#include "PlainEdits.h"

#include <QGroupBox>
#include <QObject>
#include <QTabWidget>

class TfrmMalha;
class TframeMalha;
class TframeIsolinha;

class TdlgSurferMalha : public QObject {
    Q_OBJECT
public:
    explicit TdlgSurferMalha(TfrmMalha* janela);

    void btnVeResultadosSurfer3DClick();
    void chkIsolinhasClick();
    void chkMalhaClick();
    void chkDefineLImitesClick();
    // Accept: false when a check kept the dialog open.
    bool btnChamaSurferClick();
    // The dialog's choices.
    TOpcoesMapaMalha opcoes() const;

    TDialogZv* dlgSurferMalha;
    TCheckBoxZv *chkMalha, *chkIsolinhas, *chkMapaBase, *chkUsaRNProjeto, *chkDefineLImites;
    QTabWidget* bokSurferMapa;
    TframeMalha* fraMalha;
    TframeIsolinha* fraIso;
    TRadioGroupZv* rgrTipoProp;
    QGroupBox* grpLimites;
    TEditNumKqz *txtXminimo, *txtXmaximo, *txtYMinimo, *txtYMaximo;
    TEditZv* txtArqMapaBaseAlternativo;
    TBitBtnZv *btnProcuraMapaBaseAlternativo, *btnChamaSurfer, *btnSaiSurfer;

private:
    void buildDialog();
    TfrmMalha* janela_;
};
