// The isoline dialog `dlgDesenhaIsolinha` of the model windows: the
// isoline settings frame `fraIso` and "Mapa Base" (`chkMapaBaseIsoValor`),
// shown before an isovalue map of node values.
#pragma once

#include <QObject>

#include "DialogZv.h"

class TBitBtnZv;
class TCheckBoxZv;
class TframeIsolinha;

class TdlgDesenhaIsolinha : public QObject {
public:
    explicit TdlgDesenhaIsolinha(QWidget* janela);

    // Shows the dialog with the grid limits of the mesh `malid` (set once
    // per mesh, as the frame keeps the user's edits); true when it closed
    // with OK.
    bool Executa(int malid);
    // The accept button: connects the map program, checks the prescribed
    // level file and closes with OK; false (dialog open) when the file is
    // missing. An empty name raises its message.
    bool btnAceitaDesenhaIsolinhaClick();

    TDialogZv* dlgDesenhaIsolinha;
    TframeIsolinha* fraIso;
    TCheckBoxZv* chkMapaBaseIsoValor;
    TBitBtnZv* btnAceitaDesenhaIsolinha;
    TBitBtnZv* btnCancelaDesenhaIsolinha;

private:
    QWidget* janela_;
};
