// What the editing mesh view of a sediment model hands back, and the node
// changes it carries written in one transaction; the confirmation dialog
// of a model with results.
#pragma once

#include "SharedRoutines.h"

#include <QDialog>
#include <QString>

#include <vector>

class QLabel;
class QRadioButton;
class TADOConnectionZV;

// A station of the view: its node (0 for one placed by coordinates), point and name.
struct TEstacaoVistaSed {
    int no = 0;
    double x = 0, y = 0;
    QString nome;
};

// The view's arrays, alike per changed node k: node number, boundary type
// (-1 for a node off the boundary), the step-0 discharge per class of
// `clsid` (the classes by name), the erosion limit; and every station of the
// view, the model's own first.
struct TVistaMalhaSed {
    TIntArray nosAlterados, tipoNew, clsid;
    std::vector<TRealArray> vazaoNew;
    TRealArray limiteErosao;
    std::vector<TEstacaoVistaSed> estacoes;
};

// Writes the node changes of model `msdid` in one transaction of bound
// statements: type and discharges of a boundary node, the limit of every node.
void GravaNosVistaSed(TADOConnectionZV& c, int msdid, int malid, const TVistaMalhaSed& v);

// "Confirmação": the three answers for a model with results.
class TdlgConfirmaAlteracaoMalha : public QDialog {
public:
    enum Resposta { removeResultados = 0, mantemResultados = 1, naoConfirma = 2 };
    TdlgConfirmaAlteracaoMalha(QWidget* pai, int nos);
    Resposta resposta() const;
    QLabel* lblNumNosAlterados = nullptr;
    QRadioButton *rgrSimRemove = nullptr, *rgrSimMantem = nullptr, *rgrNao = nullptr;
};
