/*
 * Asks for one distance and reports whether it was accepted. Both buttons are connected here and
 * only choose the result passed to Close. Pergunta then compares what Execute returns with mrOk,
 * so those two codes carry the whole decision.
 */
#include "dlgInsereVariosPontosContorno.h"

#include "DialogZv.h"
#include "MeshViewDialogParts.h"
#include "ShellState.h"

namespace meshview {

TDialogoInserePontos::TDialogoInserePontos(QWidget* janela) : QObject(janela)
{
    dlgInsereVariosPontosContorno = new TDialogZv(janela);
    dlgInsereVariosPontosContorno->setObjectName(QStringLiteral("dlgInsereVariosPontosContorno"));
    dlgInsereVariosPontosContorno->setCaption(textoDialogo("Insere Pontos"));
    dlgInsereVariosPontosContorno->resize(260, 110);
    txtDistMedia =
        campoNumerico(dlgInsereVariosPontosContorno, "txtDistMedia", "Distância Média", {12, 28, 236, 24}, 4);
    txtDistMedia->setNegativeAccepted(false);
    btnIniciaInsercaoVariosPontos =
        botaoDialogo(dlgInsereVariosPontosContorno, "btnIniciaInsercaoVariosPontos", "Aceita", {34, 70, 90, 28});
    btnCancelaInsercaoVariosPontos =
        botaoDialogo(dlgInsereVariosPontosContorno, "btnCancelaInsercaoVariosPontos", "Cancela", {134, 70, 90, 28});
    connect(btnIniciaInsercaoVariosPontos, &QPushButton::clicked, this,
            [this] { dlgInsereVariosPontosContorno->Close(mrOk); });
    connect(btnCancelaInsercaoVariosPontos, &QPushButton::clicked, this,
            [this] { dlgInsereVariosPontosContorno->Close(mrCancel); });
}

// `distancia` is written only on acceptance; after a cancel the caller's variable keeps its former
// value.
bool TDialogoInserePontos::Pergunta(double comprimento, double& distancia)
{
    // Degrees need more decimals than metres for the same resolution.
    txtDistMedia->setDecimalPlaces(MalhaGeografica() ? 6 : 4);
    // Set on every call, so a distance typed earlier isn't offered again. A step in the fourth
    // decimal of a degree is about 11 m of latitude, in the sixth about 0.11 m.
    txtDistMedia->setValue(comprimento);
    if (dlgInsereVariosPontosContorno->Execute() != mrOk)
        return false;
    distancia = txtDistMedia->Value();
    return true;
}

} // namespace meshview
