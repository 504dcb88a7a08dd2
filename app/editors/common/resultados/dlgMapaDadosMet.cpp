/*
 * Builds the dialog in code and returns its isoline choices. The constructor creates the controls
 * and ties the OK and cancel buttons to the dialog's result; running the dialog calls the execute
 * handler, which sets up the isoline frame from the current mesh, and opcoesIsolinhas() reads that
 * frame back.
 */
#include "dlgMapaDadosMet.h"

#include "ConstrutorForm.h"
#include "DataPrograma.h"
#include "DialogZv.h"
#include "EditNum.h"
#include "MeshMaps.h"
#include "PlainChoices.h"
#include "SettingsFrames.h"
#include "WindowParts.h"

#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QLabel>

// Only the mesh callback is stored; it is not called until the dialog executes.
TdlgMapaDadosMet::TdlgMapaDadosMet(QWidget* janela, std::function<int()> malid)
    : QObject(janela), malid_(std::move(malid))
{
    dlgMapaDadosMet = new TDialogZv(janela);
    dlgMapaDadosMet->setObjectName(QStringLiteral("dlgMapaDadosMet"));
    dlgMapaDadosMet->setCaption(traduz("Mapa de Dados Meteológicos"));
    dlgMapaDadosMet->resize(640, 470);
    lblTempoVento = new QLabel(traduz("Tempo"), dlgMapaDadosMet);
    lblTempoVento->setObjectName(QStringLiteral("lblTempoVento"));
    lblTempoVento->setGeometry(12, 12, 60, 22);
    txtTempo = new TEditNumKqz(dlgMapaDadosMet);
    txtTempo->setObjectName(QStringLiteral("txtTempo"));
    txtTempo->setDecimalPlaces(4);
    txtTempo->setGeometry(76, 10, 130, 24);
    txtDataSelecionada = new QDateTimeEdit(dlgMapaDadosMet);
    txtDataSelecionada->setObjectName(QStringLiteral("txtDataSelecionada"));
    txtDataSelecionada->setDisplayFormat(PadraoDataPrograma(true, true));
    txtDataSelecionada->setGeometry(214, 10, 170, 24);
    chkComMapaBase = new TCheckBoxZv(dlgMapaDadosMet);
    chkComMapaBase->setObjectName(QStringLiteral("chkComMapaBase"));
    chkComMapaBase->setText(traduz("com Mapa Base"));
    chkComMapaBase->setChecked(true);
    chkComMapaBase->setGeometry(400, 10, 200, 24);
    fraIsoVento = new TframeIsolinha(dlgMapaDadosMet);
    fraIsoVento->setObjectName(QStringLiteral("fraIsoVento"));
    fraIsoVento->setGeometry(8, 42, 624, 380);
    btnDesenhaVentoSurfer =
        corvane::placeButton(dlgMapaDadosMet, "btnDesenhaVentoSurfer", traduz("OK"), {220, 432, 90, 28});
    btnCancelaVentoSurfer =
        corvane::placeButton(dlgMapaDadosMet, "btnCancelaVentoSurfer", traduz("Cancela"), {320, 432, 90, 28});
    // OK closes at once, without checking the time or the frame's fields.
    connect(btnDesenhaVentoSurfer, &QPushButton::clicked, this,
            corvane::guarded(btnDesenhaVentoSurfer, [this] { dlgMapaDadosMet->Close(mrOk); }));
    connect(btnCancelaVentoSurfer, &QPushButton::clicked, this,
            corvane::guarded(btnCancelaVentoSurfer, [this] { dlgMapaDadosMet->Close(mrCancel); }));
    // Set here so that the frame is configured anew each time the dialog runs, not once at
    // construction.
    dlgMapaDadosMet->OnExecute = [this](TFormZv*) { dlgMapaDadosMetExecute(); };
}

void TdlgMapaDadosMet::dlgMapaDadosMetExecute()
{
    // Asked on each execution, because the model's mesh may have changed since the last one.
    // Without a callback the mesh id is 0.
    const int malid = malid_ ? malid_() : 0;
    const TLimitesMalha l = LeLimitesMalha(malid);
    fraIsoVento->ConfiguraCampos(malid, l.minX, l.maxX, l.minY, l.maxY, 0, 0, 0, 0, 100, 40);
}

TOpcoesFrameIsolinha TdlgMapaDadosMet::opcoesIsolinhas() const
{
    // Reads the controls as they stand now, so a caller wanting the accepted settings calls it
    // after the dialog closes with OK.
    return LeFrameIsolinha(*fraIsoVento);
}
