// What the inputs of a 1D hydrodynamic model use of their model while it
// checks them: the model's check (prefixed and reported as the model does)
// and the question of the initial condition.
#pragma once

#include <QString>

class TVerificador1D {
public:
    virtual ~TVerificador1D() = default;
    // A failed check: 0 warns, 1..999 records the first code, reports it with
    // codCtrl and stops the verification (silent corvane::EAbort).
    virtual void TestaCondicao1D(bool Condicao, int codCtrl, int CodErro, const QString& msg) = 0;
    // Asks whether velocities above 3 m/s are really discharges (message
    // 1083, lParam tipoValor); true when the answer is yes.
    virtual bool PerguntaValoresSaoVazoes(int tipoValor) = 0;
};
