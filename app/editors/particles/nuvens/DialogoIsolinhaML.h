// The isoline dialog of the residence-time and probability maps
// (dlgIsolinha): the isoline frame, "Desenha Mapa Base" and the map limits
// of the probability maps.
#pragma once

#include <QDialog>

class QCheckBox;
class QGroupBox;
class TBitBtnZv;
class TEditNum;
class TframeIsolinha;

class TDialogoIsolinhaML : public QDialog {
    Q_OBJECT
public:
    explicit TDialogoIsolinhaML(QWidget* pai);
    // OK: connects the map program; a prescribed level file must be named
    // (raises) and exist (error box, the dialog stays open: false); defined
    // limits must have each minimum below its maximum (raises).
    bool btnMostraIsolinhaClick();
    // The limit group editable only when the limits are defined.
    void chkDefineLimitesIsoClick();

    TframeIsolinha* fraIsolinhas = nullptr;
    QCheckBox *chkDesenhaMapaBase = nullptr, *chkDefineLimitesIso = nullptr;
    QGroupBox* grpLimitesIso = nullptr;
    TEditNum *txtXMinimoIso = nullptr, *txtXMaximoISo = nullptr, *txtYMinimoIso = nullptr, *txtYMaximoIso = nullptr;
    TBitBtnZv *btnMostraIsolinha = nullptr, *btnCancelaIsolinha = nullptr;
};
