// The engine call of the cohesive-sediment model: the arguments that every
// TBrisol model passes, with the bed counts and flags, the erosion,
// deposition and settling parameters, the region table and the bed arrays.
#include "TModSedCoesivo.h"

#include "ModelEngines.h"

void TModSedCoesivo::ExecutaPassoMotor(int primeiroPasso, int32_t& iteracoes)
{
    const TLeito& l = *leito;
    int32_t codigo = 0;
    BrisolAdtmArgs a{};
    PreencheAdtm(a, primeiroPasso, codigo, iteracoes);
    // clang-format off
    // 21-27 bed filters, counts and flags
    a.fDHFI = fDHFI; a.fDHAFI = fDHAFI; a.numEstratos = l.numEstratos();
    a.numRegioes = static_cast<int32_t>(l.fRegiaoID.size()); a.fCalculaConcFundo = fCalculaConcFundo;
    a.fTipoLeito = fTipoLeito; a.ehCoesivo = 1;
    // 31 no resuspension factor (the engine reads it for the generic substance only)
    a.fFatorRessuspensao = 0.0;
    // 46-53 decay, settling, critical stress, tolerance, bed filter weights
    a.valorT90 = fCONTD; a.fBSTC = fBSTC; a.fTolera = fTolera; a.fpowerDHFI = fpowerDHFI;
    a.fpowerDHAFI = fpowerDHAFI;
    // 56-67 settling law, densities, erosion and deposition
    a.fPARN = fPARN; a.fPARALFA = fPARALFA; a.fMASSAESPSED = fMASSAESPSED; a.fMASSAESPH2O = fMASSAESPH2O;
    a.fVEROSAO = fVEROSAO; a.fCH = fCH; a.fPARM = fPARM; a.fCONCGEL = fCONCGEL; a.fNUMPRANDTL = fNUMPRANDTL;
    a.fDEPTC = fDEPTC; a.fCteVonKarman = fKelvra->qualidade().cteVonKarman; a.fVelSedMin = fVelSedMin;
    // 80-81 region per node and strata per region
    a.fRegiaoNo = l.fRegiaoNo.data(); a.fQdtEstRegiao = l.fQdtEstRegiao.data();
    // 113-117 strata, dry densities, erosion limits, critical stresses, limit depths
    a.fParamEstrat = l.fParamEstrat.data(); a.fMASSAESPSECO = l.fMASSAESPSECO.data();
    a.fLimiteErosao = l.fLimiteErosao.data(); a.fETC = l.fETC.data(); a.fHLim = fHLim.data();
    // clang-format on
    a.callWith(modelEngines().brisol.ADTM);
    setCodErro(codigo);
}
