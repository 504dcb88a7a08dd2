// The mesh view's dialog "Insere Pontos": the mean distance of the points
// inserted along a contour or outline edge, offered with the edge's length.
#pragma once

#include <QObject>

class QPushButton;
class QWidget;
class TDialogZv;
class TEditNumKqz;

namespace meshview {

class TDialogoInserePontos : public QObject {
    Q_OBJECT
public:
    explicit TDialogoInserePontos(QWidget* janela);

    // Shows `comprimento` (6 decimals on a geographic mesh, else 4); true and
    // the distance typed when accepted.
    bool Pergunta(double comprimento, double& distancia);

    TDialogZv* dlgInsereVariosPontosContorno;
    TEditNumKqz* txtDistMedia;
    QPushButton *btnIniciaInsercaoVariosPontos, *btnCancelaInsercaoVariosPontos;
};

} // namespace meshview
