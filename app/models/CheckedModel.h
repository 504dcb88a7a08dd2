// A model whose verification is a call of its own after it is built (the
// transport, water-quality, cohesive-sediment and particle models).
#pragma once

#include "DatabaseError.h"
#include "TModelo.h"

class CheckedModel : public TModelo {
public:
    // Checks the model's data; a failed check is recorded in codErro.
    virtual void Verifica(bool iraExecutar) = 0;
};

// Runs a verification; its silent stop only ends the checks.
template <class F>
void runChecks(F&& checks)
{
    try {
        checks();
    } catch (const corvane::EAbort&) {
    }
}
