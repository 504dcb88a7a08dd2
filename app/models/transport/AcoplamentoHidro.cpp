/*
 * Decides when a coupled model steps and carries its errors over to the hydrodynamic model.
 */
#include "AcoplamentoHidro.h"

#include <cmath>

bool PassoAcopladoDevido(const TModelo& acoplado, double tempoHidro)
{
    // The second comparison is strict: no step is due at the start itself.
    return std::abs(acoplado.Tempo() - tempoHidro) < 0.001 && tempoHidro > acoplado.TempoInicialSimulacao();
}

int CodigoErroAcoplado(const TModelo& acoplado)
{
    return 4000 + acoplado.codErro();
}

ModeloAcopladoFalho::ModeloAcopladoFalho(QObject* janela, QString tipo, int codigo, const QString& mensagem)
    : fTipo(std::move(tipo))
{
    setWindow(janela);
    fmsgErro = mensagem;
    setCodErro(codigo);
}
