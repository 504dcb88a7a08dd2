/*
 * Forwards the coupling interface to one TModGeracaoOnda held by value, which the constructor
 * builds in coupled mode with a dtc of 0.
 */
#include "GeracaoOndasAcopladaMGO.h"

#include "THidro.h"

GeracaoOndasAcopladaMGO::GeracaoOndasAcopladaMGO(QObject* janela, THidro& kelvra, int32_t mgoid, bool iraExecutar,
                                                 double tempoInicial, double tempoFinal)
    : fMGO(&kelvra, janela, mgoid, iraExecutar, tempoInicial, tempoFinal, 0, true)
{
}

void GeracaoOndasAcopladaMGO::DefineNosCalculo(const std::vector<int32_t>& nos)
{
    // List and count are separate public fields, so both are replaced together; the model's own
    // build had set them to the whole mesh.
    fMGO.fNosCalculo = nos;
    fMGO.fNumNosCalculo = static_cast<int32_t>(nos.size());
}

void GeracaoOndasAcopladaMGO::CopiaVento(const TVentoMH& vento)
{
    // The copy only reads the hydrodynamic wind's rows and values.
    fMGO.CopiaVento(const_cast<TVentoMH&>(vento));
}
