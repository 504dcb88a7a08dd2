// "Filtragem": the settings of a mesh-field smoothing (repetitions, distance
// weights, kept boundary and selected nodes, limits), asked by the transport
// editor and returned with the node lists the smoothing must keep. One
// instance; it touches no database but for the mesh's boundary nodes.
#pragma once

#include "FormZv.h"
#include "SharedRoutines.h"

#include <functional>

class TframeFiltragem;
class TBitBtnZv;

// The settings of a filter frame, checked as its dialogs check them.
struct TEscolhaFiltragem {
    TIntArray noFront, nofixo;
    int tipoFiltro = 0, deflimites = 0, numRepeticoes = 1;
    double valorMin = 0, valorMax = 0;
};

// The refusal of a filter frame's settings ("Especifique os nós a serem
// preservados", "O valor máximo deve ser maior que o valor mínimo"; the
// texts end with `fim`), empty when they pass.
QString RecusaFiltragem(const TframeFiltragem& f, const QString& fim = {});
// Fills the node combo with "1" .. numNos unless it already holds exactly
// numNos entries, and applies the levels of the two option groups again.
void PreparaNosFiltragem(TframeFiltragem& f, int numNos);
// The settings of the frame: the listed nodes when "Preserva valores em Nós
// Selecionados" is ticked, the boundary nodes of mesh `malid` as the two
// boundary boxes are ticked (none when neither is).
TEscolhaFiltragem LeFiltragem(const TframeFiltragem& f, int malid);

class TdlgFiltragem : public TFormZv {
    Q_OBJECT
public:
    explicit TdlgFiltragem(QWidget* owner = nullptr);

    // Shows the dialog; false when it was not accepted (the out-arguments
    // are then untouched).
    bool ConfiguraFilro(int malid, int numNos, int& nfront, int& nesp, int& tipoFiltro, int& deflimites,
                        int& numRepeticoes, double& valorMin, double& valorMax, TIntArray& noFront, TIntArray& nofixo);
    // The accept button: the checks, then the close with OK.
    void btnFazFiltragemCondIniClick();

    // Shows the dialog modally and returns its result (tests replace it).
    std::function<int(TdlgFiltragem&)> mostra;

    TframeFiltragem* fraFiltra;
    TBitBtnZv *btnFazFiltragemCondIni, *btnCancelaFiltragemCondIni;
};

// The start-up instance (null before the start-up made it, or after it went).
TdlgFiltragem* dlgFiltragem();
// The factory the program registers: makes the instance and keeps it.
QWidget* CriaDlgFiltragem();
