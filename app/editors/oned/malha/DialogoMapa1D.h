// The dialog "Saída para o Surfer" of the 1D mesh window: what to draw (the
// sections with their labels, isolines of a variable, the base map) and the
// datum, laid out with the shared mesh and isoline frames.
#pragma once

#include "MapaMalha1D.h"

#include <QDialog>

class QCheckBox;
class QTabWidget;
class TRadioGroupZv;
class TframeIsolinha;
class TframeMalha;

class TDialogoMapa1D : public QDialog {
public:
    explicit TDialogoMapa1D(QWidget* pai);

    // Prepares the label files of the scratch folder and the isoline grid
    // for mesh m1did with its extremes; opens on the page "Malha".
    void prepara(int m1did, double minX, double maxX, double minY, double maxY);
    // The choices as set; the base map and the datum come from the record.
    TOpcoesMapa1D opcoes() const;
    // "Malha" and "Isolinhas" enable their pages.
    void aplicaEscolhas();

    QCheckBox *chkMalha, *chkIsolinhas, *chkMapaBase, *chkUsaRNProjeto;
    QTabWidget* bokSurferMapa;
    TframeMalha* fraMalha;
    TframeIsolinha* fraIso;
    TRadioGroupZv* rgrTipoProp;
};
