// "Mapa de Dados Meteológicos": the dialog before a map of meteorological
// inputs (wind, fluxes): the time of the map, the base-map choice and the
// isoline frame `fraIsoVento`, whose grid limits follow the model's mesh.
#pragma once

#include "OpcoesFramesMapa.h"

#include <QObject>

#include <functional>

class QDateTimeEdit;
class QLabel;
class QWidget;
class TBitBtnZv;
class TCheckBoxZv;
class TDialogZv;
class TEditNumKqz;
class TframeIsolinha;

class TdlgMapaDadosMet : public QObject {
public:
    // `malid` gives the model's mesh when the dialog opens.
    TdlgMapaDadosMet(QWidget* janela, std::function<int()> malid);

    // The dialog's execute handler: the grid limits of fraIsoVento from the
    // extent of the mesh's nodes, 100 subdivisions assumed, at least 40.
    void dlgMapaDadosMetExecute();
    // The isoline frame's settings, as a map reads them.
    TOpcoesFrameIsolinha opcoesIsolinhas() const;

    TDialogZv* dlgMapaDadosMet;
    QLabel* lblTempoVento;
    TEditNumKqz* txtTempo;
    QDateTimeEdit* txtDataSelecionada;
    TCheckBoxZv* chkComMapaBase;
    TframeIsolinha* fraIsoVento;
    TBitBtnZv *btnDesenhaVentoSurfer, *btnCancelaVentoSurfer;

private:
    std::function<int()> malid_;
};
