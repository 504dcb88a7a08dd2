// The small dialogs of the boundaries page: the open and land node dialogs
// (an empty edit leaves its column alone) and the dead-node dialog; and the
// dialogs of its mean-level pages.
#pragma once

#include "ImportaFronteira.h"

#include <QList>
#include <QString>
#include <functional>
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

// The dialogs of the mean-level pages: the graph dialog shared by the
// variable and differential graphs (dlgDesenhaNivel) and the scale-factor
// estimate (dlgCalculaFator).
class QDialog;
class QWidget;

// dlgDesenhaNivel's values: the data file, the axis (1 seconds, 2 hours,
// 3 days, 4 date; hours at first, kept by the caller between uses) and, with
// `combina`, the open node whose combined stations are drawn (0 none).
struct TDialogoNivel {
    QString arquivo;
    int eixo = 2;
    bool combina = false;
    int no = 0;
};
// "Aceita" runs the graph dialogs' file checks and keeps the dialog open with
// the message when one fails. `nos`: the open-boundary nodes offered. True
// with `d` filled. `prepara` sees the dialog before it runs (tests).
bool DialogoDesenhaNivel(QWidget* pai, TDialogoNivel& d, const QList<int>& nos,
                         const std::function<void(QDialog&)>& prepara = {});

// dlgCalculaFator: the residual velocity and the mean water column; "Aceita"
// refuses a column of 0 with "A coluna de água média não pode ser 0.".
bool DialogoCalculaFator(QWidget* pai, double& velocidade, double& coluna,
                         const std::function<void(QDialog&)>& prepara = {});
