// The verification of a 1D network: every section connected, no section that
// is a node twice, no directed cycle, two connections arriving at one
// section from different reaches, no reach of only two sections, and every
// chain start reaching an end. Without models on the mesh the section types
// are classified on the way.
#pragma once

#include "MessageDlg.h"

#include <QString>

struct TResultadoVerificacao1D {
    bool passou = false;
    QString texto;                    // the message to show
    TMsgDlgType tipo = mtInformation; // its box
};

// Verifies mesh m1did; `temModelos`: the mesh has 1D hydrodynamic models
// (their types are then left as they are). Raises the database's error.
TResultadoVerificacao1D VerificaRede1D(int m1did, bool temModelos);
