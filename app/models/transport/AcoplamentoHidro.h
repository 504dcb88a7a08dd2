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
#include "TModelo.h"

#include <QString>

#include <exception>
#include <memory>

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

// What is left of a coupled model whose building failed: its code and
// message for the hydrodynamic model, which then stops its own building.
class ModeloAcopladoFalho : public TModelo {
public:
    ModeloAcopladoFalho(QObject* janela, QString tipo, int codigo, const QString& mensagem);
    QString TipoModelo() const override { return fTipo; }
    void Executa() override {}

private:
    QString fTipo;
};

// Builds a coupled model with `constroi`; a failure while it is built (a
// failed check, a database or other error) gives instead the failed model
// of label `tipo` with the failure's code (999 where no check set one) and
// message.
template <class Modelo, class Constroi>
std::unique_ptr<TModelo> ConstroiAcoplado(std::unique_ptr<Modelo>& modelo, QObject* janela, const QString& tipo,
                                          Constroi&& constroi)
{
    try {
        modelo = constroi();
        return nullptr;
    } catch (const ErroModeloAcoplado& e) {
        return std::make_unique<ModeloAcopladoFalho>(janela, tipo, e.codigo, e.mensagem);
    } catch (const std::exception& e) {
        return std::make_unique<ModeloAcopladoFalho>(janela, tipo, 999, QString::fromUtf8(e.what()));
    }
}
