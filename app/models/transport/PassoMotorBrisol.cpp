// The arguments of Brisol's ADTM that every TBrisol model passes alike,
// filled by name in the engine's order; each model then sets its own.
#include "TBrisol.h"

#include "TFonteEuleriano.h"
#include "TFronteiraAbertaMT.h"
#include "TFronteiraTerraMT.h"
#include "TMalha.h"

void TBrisol::PreencheAdtm(BrisolAdtmArgs& a, int primeiroPasso, int32_t& codigo, int32_t& iteracoes)
{
    const TMalha& m = Malha();
    const TFonteEuleriano& f = *fonte[0];
    const TCondicaoInternaMT& ci = *condInt[0];
    const TAbsorcaoTransporte& ab = *absorcao;
    codigo = codErro();
    fRegiaoNo.resize(m.numNos, 0);
    // clang-format off
    // 1-7 sizes and land-boundary counts
    a.NumElementos = m.NumElementos; a.numNos = m.numNos; a.NN1 = _fa->_nn1; a.NN2 = _ft->_NN2; a.NC = _ft->_NC;
    a.MVBV2 = _ft->_MVBV2; a.NN2Hidro = static_cast<int32_t>(fKelvra->NosFronteiraTerra().size());
    // 8-20 diffusivity, sources, filters, first step, Krylov terms, layer, internal conditions, methods
    a.fMDIFF = fMDIFF; a.NF = f.numNos; a.TipoFonte = f.fTipo; a.fISFI = fISFI; a.fITFI = fITFI;
    a.primeiroPasso = primeiroPasso; a.numTermosExec = fParamGMRES.numTermosExec; a.fUsaEsp = fUsaEsp;
    a.NumNosCond = ci.fNumNosCond; a.fCOMCINT = ci.fCOMCINT; a.ModoIntegracao = fParamGMRES.ModoIntegracao;
    a.fMetodoSolucao = fMetodoSolucao; a.fConfil = fConfil;
    // 21-27 bed settings of the cohesive model: none
    a.fDHFI = 0; a.fDHAFI = 0; a.numEstratos = 0; a.numRegioes = 0; a.fCalculaConcFundo = 0; a.fTipoLeito = 0;
    a.ehCoesivo = 0;
    // 28-30 absorption and waves
    a.NumNosAbsorcao = ab.fNumNos; a.fComAbsorcao = fComAbsorcao; a.fTipoOnda = fTipoOnda;
    // 31-46 resuspension (the subclass's), gravity, dispersion, step, bounds, time, Peclet, tolerances, layer, T90
    a.fFatorRessuspensao = 0.0; a.g = m.Local().CteGravidade();
    a.fBL = fBL.value_or(0.0); a.fBT = fBT.value_or(0.0);
    a.fDXX = fDXX.value_or(0.0); a.fDXY = fDXY.value_or(0.0); a.fDYY = fDYY.value_or(0.0);
    a.dt = fpassoTempoExec; a.fAMINC = fAMINC[0]; a.fAMAXC = fAMAXC[0]; a.fTempo = fTempo;
    a.fPEC = fPEC.value_or(0.0); a.tolConvExec = fParamGMRES.tolConvExec; a.tolPermExec = fParamGMRES.tolPermExec;
    a.fESP = fESP; a.valorT90 = 0.0;
    // 47-55 settling, critical stress and tolerance (the subclass's), weights, sources without discharge
    a.fVS = fVS; a.fBSTC = 0.0; a.fTolera = 0.0; a.PesoPond = _ft->_PesoPond;
    a.fPesoPondIntDissipativa = fPesoPondIntDissipativa; a.fpowerDHFI = 0.0; a.fpowerDHAFI = 0.0;
    a.fRazaoSubstCarbono = f.fRazaoSubstCarbono; a.fTaxaSolubCarbono = f.fTaxaSolubCarbono;
    // 56-67 cohesive parameters: none
    a.fPARN = 0.0; a.fPARALFA = 0.0; a.fMASSAESPSED = 0.0; a.fMASSAESPH2O = 0.0; a.fVEROSAO = 0.0; a.fCH = 0.0;
    a.fPARM = 0.0; a.fCONCGEL = 0.0; a.fNUMPRANDTL = 0.0; a.fDEPTC = 0.0; a.fCteVonKarman = 0.0;
    a.fVelSedMin = 0.0;
    // 68-70 filter widths
    a.fCSFWX = &fCSFWX; a.fCSFWY = &fCSFWY; a.fCSFWT = &fCSFWT;
    // 71-82 boundary, discharge, incidence, element, internal-condition, region and absorption lists
    a.NBV1 = _fa->_nbv1.data(); a.NBV2 = _ft->_NBV2.data(); a.NN2C = _ft->_NN2C.data();
    a.nosComVazao = fNosComVazao.data(); a.NODREP = fNODREP.data(); a.NODCON = fNODCON.data();
    a.NN2T = fNN2T.data(); a.Elementos = m.Elementos.data(); a.NCI = ci.fNCI.data();
    a.fRegiaoNo = fRegiaoNo.data(); a.fQdtEstRegiao = fVazioInt.data(); a.LISTA = ab.LISTA.data();
    // 83-96 nodes, land and open boundary values, sources, inflow starts, normals, areas
    a.X = m.nos.X.data(); a.Y = m.nos.Y.data(); a.Z = m.nos.Profundidade.data(); a.fhp = fhp.data();
    a.Rugosidade = m.nos.Rugosidade.data(); a.CV2 = _ft->_CV2[0].data(); a.TempoTrans = _ft->_TempoTrans.data();
    a.PERID = _fa->_PERID.data(); a.CONCP = _fa->_CONCP[0].data(); a.cnf = fonte[0]->cnf.data();
    a.fTIND = fTIND.data(); a.CNX = fCNX.data(); a.SNX = fSNX.data(); a.AREA = fAREA.data();
    // 97-101 concentrations, bed correction, inflow concentrations
    a.conc = conc.data(); a.C1 = C1.data(); a.C2 = C2.data(); a.fHCORR = fHCORR.data(); a.fCIN = fCIN[0].data();
    // 102-112 water fluxes, infiltration, velocities and elevations (old, new), internal-condition weights
    a.Evaporacao = fKelvra->Evaporacao().data(); a.Precipitacao = fKelvra->Precipitacao().data();
    a.InfiltracaoHidro = fKelvra->Infiltracao().data(); a.InfiltracaoConc = fInfilt[0]->Valor().data();
    a.fUOld = fUOld.data(); a.U = velocidadesU().data(); a.fEleOld = fEleOld.data(); a.Elevacao = elevacoes().data();
    a.fVOld = fVOld.data(); a.V = velocidadesV().data(); a.PNCI = ci.fPNCI.data();
    // 113-117 strata and bed data of the cohesive model: none
    a.fParamEstrat = fVazioReal.data(); a.fMASSAESPSECO = fVazioReal.data(); a.fLimiteErosao = fVazioReal.data();
    a.fETC = fVazioReal.data(); a.fHLim = fVazioReal.data();
    // 118-121 absorbed concentrations of the substance, coefficients, waves
    a.CONCABS = ab.CONCABS.data(); a.COEFABSOR = ab.COEFABSOR.data(); a.fUBM = fUBM.data(); a.fDPO = fDPO.data();
    // 122-123 error code and the solver's iterations
    a.fcodErro = &codigo; a.NumIteracoes = &iteracoes;
    // clang-format on
}
