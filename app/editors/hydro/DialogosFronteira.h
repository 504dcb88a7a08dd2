// The small dialogs of the boundaries page: the open and land node dialogs
// (an empty edit leaves its column alone) and the dead-node dialog.
#pragma once

#include "ImportaFronteira.h"

#include <optional>

class QWidget;

// dlgFronteiraAberta: filled from the only row a grid shows, or empty.
std::optional<TEdicaoNoAberto> DialogoNoAberto(QWidget* pai, const std::optional<TEdicaoNoAberto>& linha);
// dlgFronteiraTerra; `legendaValor` is the kind of values' text.
std::optional<TEdicaoNoTerra> DialogoNoTerra(QWidget* pai, const std::optional<TEdicaoNoTerra>& linha,
                                             const QStringList& tipos, const QString& legendaValor);
// dlgCalculaNoMorto: the threshold (120 at every use) and the inflow box
// (kept between uses in `marcaAfluxo`).
bool DialogoNoMorto(QWidget* pai, double& limiar, bool& marcaAfluxo);

struct TDialogoCurva;
// dlgCurvaElevacaoFrontAberta: the node among `nos`, the times, the axis and
// (for the graph, `d.comArquivo`) the data file, filled from `d`; "Aceita"
// runs the curve's checks for the open kind `tipoFronteiraAberta` and keeps
// the dialog open with the message when one fails. True with `d` filled.
bool DialogoCurvaMare(QWidget* pai, TDialogoCurva& d, const QList<int>& nos, const QString& tipoFronteiraAberta);
