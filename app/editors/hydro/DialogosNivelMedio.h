// The dialogs of the mean-level pages: the graph dialog shared by the
// variable and differential graphs (dlgDesenhaNivel) and the scale-factor
// estimate (dlgCalculaFator).
#pragma once

#include <QList>
#include <QString>

#include <functional>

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
