// The engine call of the generic-substance model: the arguments that every
// TBrisol model passes, with its resuspension factor, T90 value, critical
// stress and tolerance.
#include "TBrisolSusp.h"

#include "ModelEngines.h"

void TBrisolSusp::ExecutaPassoMotor(int primeiroPasso, int32_t& iteracoes)
{
    double valorT90 = 0;
    t90->getValor(fTempo, valorT90, 1);
    int32_t codigo = 0;
    BrisolAdtmArgs a{};
    PreencheAdtm(a, primeiroPasso, codigo, iteracoes);
    a.fFatorRessuspensao = fFatorRessuspensao;
    a.valorT90 = valorT90;
    a.fBSTC = fBSTC;
    a.fTolera = fTolera;
    a.callWith(modelEngines().brisol.ADTM);
    setCodErro(codigo);
}
