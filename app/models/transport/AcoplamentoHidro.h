// How a running hydrodynamic model drives the transport models it carries
// (water quality, cohesive sediment). It builds each with itself as the
// flow source (a THidroTransporte whose vista() is its current step),
// calls ConfiguraExecucao and Inicializa at the start of its run, steps a
// model after each of its own steps when PassoAcopladoDevido says so, and
// calls Finaliza at the end. A coupled model's build, verification or step
// passes its exceptions on; the hydrodynamic model then records
// CodigoErroAcoplado.
#pragma once

#include "DatabaseError.h"

#include <QString>

class TModelo;

// A coupled model that fails while it is built: the code and message its
// failed check (or its error) recorded, which the object itself does not
// survive to carry.
class ErroModeloAcoplado : public corvane::EAbort {
public:
    ErroModeloAcoplado(int codigo, QString mensagem) : codigo(codigo), mensagem(std::move(mensagem)) {}
    int codigo;
    QString mensagem;
};

// Whether a coupled model steps now: its clock and the hydrodynamic clock
// agree within 0.001 s and the model's start has been reached.
bool PassoAcopladoDevido(const TModelo& acoplado, double tempoHidro);

// The hydrodynamic model's error code after a coupled model failed: 4000
// plus the coupled model's own code.
int CodigoErroAcoplado(const TModelo& acoplado);
