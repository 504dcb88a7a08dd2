// The handling of an engine step's error code shared by the models that step
// an iterative solver (hydrodynamic, 2DH transport, water quality): which
// codes are recoverable, what the window and the log are told, how far down
// the step table the model goes and how the solver is widened and tightened.
#pragma once

#include <QString>

#include <cstdint>

class TModelo;

// What code 8 (nodes fell dry) reads of a model that has dry flags: the flag
// per node (1 = dry) and the wetting-drying method (2 surface film, 3 rough
// porous layer, else porous layer).
struct NosSecosModelo {
    const int32_t* fDryNode = nullptr;
    int32_t numNos = 0;
    int32_t fMetodoAlagaSeca = 0;
};

// The text a fatal step code carries to the window (1026); empty for the
// codes that have none.
QString TextoErroSolver(int32_t codigo);

// Called with `codigo` != 0. On return: `codigo` 0 = the error is cleared and
// the step stands; `codigo` != 0 with the running flag set = the step must be
// computed again (the step index may have gone down); running flag cleared =
// the run must stop. Fatal codes 1-3, 6, 7 and 11 send their text (1026);
// code 10 asks (1035) and stores the answer in the running flag. `msgExec`
// is emptied first and then holds the text for the progress messages.
// `secos`: the dry flags for code 8; without them code 8 is handled as 4.
void TrataErroSolver(TModelo& modelo, int32_t& codigo, int32_t incTermos, int32_t maxTermos, const QString& rotulo,
                     QString& msgExec, const NosSecosModelo* secos = nullptr);
