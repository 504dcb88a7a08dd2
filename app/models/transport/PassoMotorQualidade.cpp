// The engine call of the water-quality model: Tarvex's ADTMMQ for one
// constituent slot, its 162 arguments filled by name in the engine's order.
#include "TModQual.h"

#include "ModelEngines.h"
#include "TFonteCarbonoOrganico.h"
#include "TFronteiraAbertaMT.h"
#include "TFronteiraTerraMT.h"
#include "TMalha.h"
#include "TabelasQualidade.h"

namespace {

const double* ouNulo(const std::vector<double>& v)
{
    return v.empty() ? nullptr : v.data();
}

} // namespace

void TModQual::chamaMotor(int s, int primeiroPasso)
{
    const TMalha& m = Malha();
    const TLocal& local = m.Local();
    TFonteEuleriano& f = *fonte[s];
    auto* carbono = dynamic_cast<TFonteCarbonoOrganico*>(&f);
    const TCondicaoInternaMT& ci = *condInt[s];
    const TAbsorcaoTransporte& ab = *absorcao;
    const TQualidadeHidro& hidro = fKelvra->qualidade();
    const std::vector<double>& vento =
        hidro.vento && hidro.vento->size() >= static_cast<std::size_t>(m.numNos) ? *hidro.vento : fVentoCalmo;
    int32_t codigo = 0;
    TarvexAdtmmqArgs a{};
    // clang-format off
    // 1-16 filter, gravity, dispersion, step, limits, time, Peclet, tolerances, weights
    a.CONFIL = fConfil; a.GRAV = local.CteGravidade(); a.BL = fBL.value_or(0.0); a.BT = fBT.value_or(0.0);
    a.DXX = fDXX.value_or(0.0); a.DXY = fDXY.value_or(0.0); a.DYY = fDYY.value_or(0.0); a.DT = fpassoTempoExec;
    a.AMINC = fAMINC[s]; a.AMAXC = fAMAXC[s]; a.TEMPO = fTempo; a.PEC = fPEC.value_or(0.0);
    a.TOLCONV = fParamGMRES.tolConvExec; a.TOLPERM = fParamGMRES.tolPermExec; a.PESOPONDFT = _ft->_PesoPond;
    a.PESOPOND = fPesoPondIntDissipativa;
    // 17-38 kinetic and meteorological parameters
    a.ALFA2 = fAlfa2; a.ALFA3 = fAlfa3; a.BETA1 = fBeta1; a.CALIBRABETA1 = fCalibraBeta1; a.BETA2 = fBeta2;
    a.BETA3 = fBETA3; a.BETA4 = fBETA4; a.BETA5 = fBETA5; a.BETA6 = fBETA6; a.ODPRECIP = fODdaPrecipitacao;
    a.GAMA1 = fGAMA1; a.ETA1 = fEta1; a.ETA2 = fEta2; a.ETA3 = fEta3; a.ETA4 = fEta4; a.ETA5 = fEta5; a.ETA6 = fEta6;
    a.TEMP1 = fTEMP1; a.TEMP2 = fTEMP2; a.TEMP3 = fTEMP3; a.TMAXAR = fTMAXAR; a.TMINAR = fTMINAR;
    // 39-42 water density and the site
    a.RHOAGUA = m.MassaEspecificaAgua; a.LONGITUDE = local.Longitude(); a.LATITUDE = local.Latitude();
    a.ALTITUDE = local.Altitude();
    // 43-54 kinetic constants
    a.CONT3 = fCont3; a.CONT5 = fCont5; a.CONT6 = fCont6; a.CONT7 = fCont7; a.CONT8 = fCont8; a.CONT10 = fCont10;
    a.CONT11 = fCont11; a.CONT12 = fCont12; a.CONT13 = fCont13; a.CONT14 = fCont14; a.CONT16 = fCont16;
    a.CONT18 = fCont18;
    // 55-67 organic carbon, fractions, half-saturations, ratios, uptake, optimum light
    a.KMCOD = fKMCOD; a.COMD = fCOMD; a.FON = fFON; a.FOP = fFOP; a.AKSN = fAKsn; a.AKSP = faKsp;
    a.CONT15MAX = fCont15Max; a.CONT15MIN = fCont15Min; a.CONT17MAX = fCont17Max; a.CONT17MIN = fCont17Min;
    a.AKUN = fAKUN; a.AKUP = fAKUP; a.RIS = fRIs;
    // 68-76 measured meteorology, the slot's source, hour, day fraction, von Karman, layer
    a.RADTA1 = fRadiacao; a.RADTA2 = fTemperaturaAr; a.RADTA3 = fUmidade; a.RAZAOSUBSTC = f.fRazaoSubstCarbono;
    a.TAXASOLUBC = f.fTaxaSolubCarbono; a.HORA = fhora; a.FDN = fFDN; a.CTEVONKARMAN = hidro.cteVonKarman;
    a.ESP = fESP;
    // 77-79 filter widths
    a.CSFWX = &fCSFWX; a.CSFWY = &fCSFWY; a.CSFWT = &fCSFWT;
    // 80-90 boundary lists, incidence, connectivity, internal conditions, active list, absorption
    a.NBV1 = _fa->_nbv1.data(); a.NBV2 = _ft->_NBV2.data(); a.NN2C = _ft->_NN2C.data();
    a.NOSCOMVAZAO = fNosComVazao.data(); a.NODREP = fNODREP.data(); a.NODCON = fNODCON.data(); a.NN2T = fNN2T.data();
    a.ELEMENTOS = m.Elementos.data(); a.NCI = ci.fNCI.data(); a.ISUBST = fISubst.data(); a.LISTA = ab.LISTA.data();
    // 91-122 constituent, counts, options, solver, date, radiation, sources, first step
    a.ISUB = s + 1; a.NSUBATIVAS = fNSubAtivas; a.NE = m.NumElementos; a.NN = m.numNos;
    a.NSUBST = fnumSubstancias; a.NN1 = _fa->_nn1; a.NN2 = _ft->_NN2; a.NC = _ft->_NC; a.MVBV2 = _ft->_MVBV2;
    a.NN2MH = static_cast<int32_t>(fKelvra->NosFronteiraTerra().size()); a.NPONTOSVERT = fNumPontosVertical;
    a.MDIFF = fMDIFF; a.NNFONTE = f.numNos; a.ISFI = fISFI; a.ITFI = fITFI;
    a.NTERMOS = fParamGMRES.numTermosExec; a.NNOSCOND = ci.fNumNosCond; a.COMCINT = ci.fCOMCINT;
    a.DIA = fdia; a.MES = fmes; a.ANO = fano; a.ITEMP = fItemp; a.NCT = fNCT; a.TIPOFONTE = f.fTipo;
    a.MODOINT = fParamGMRES.ModoIntegracao; a.METODOSOLUCAO = fMetodoSolucao; a.TIPORADTA = fRadTempArUmd->tipo;
    a.USAESP = fUsaEsp; a.NNABS = ab.fNumNos; a.COMABSORCAO = fComAbsorcao; a.NFCOD = fNFCOD;
    a.PRIMEIRO = primeiroPasso;
    // 123-143 nodes, boundary values, source, geometry, flow of both levels, wind
    a.X = m.nos.X.data(); a.Y = m.nos.Y.data(); a.Z = m.nos.Profundidade.data(); a.HP = fhp.data();
    a.RUGOSIDADE = m.nos.Rugosidade.data(); a.CV2 = _ft->_CV2[s].data(); a.TEMPOTRANS = _ft->_TempoTrans.data();
    a.CONCP = _fa->_CONCP[s].data(); a.PERID = _fa->_PERID.data(); a.CNF = f.cnf.data(); a.TIND = fTIND.data();
    a.CNX = fCNX.data(); a.SNX = fSNX.data(); a.AREA = fAREA.data(); a.ELEOLD = fEleOld.data();
    a.ELE = elevacoes().data(); a.UOLD = fUOld.data(); a.U = velocidadesU().data(); a.VOLD = fVOld.data();
    a.V = velocidadesV().data(); a.VENTO = vento.data();
    // 144-156 concentrations, inflow values, internal conditions, water fluxes, absorption, carbon pools
    a.CONC = conc.data(); a.C2 = C2.data(); a.C1 = C1.data(); a.CIN = fCIN[s].data(); a.PNCI = ci.fPNCI.data();
    a.EVAP = fKelvra->Evaporacao().data(); a.PRECIP = fKelvra->Precipitacao().data();
    a.INFILT = fKelvra->Infiltracao().data(); a.INFILTC = fInfilt[s]->Valor().data();
    a.CONCABS = ab.CONCABS.empty() ? nullptr : ab.CONCABS.data() + static_cast<std::size_t>(s) * ab.fNumNos;
    a.COEFABSOR = ouNulo(ab.COEFABSOR);
    a.COPF = carbono && !carbono->fCOPF.empty() ? carbono->fCOPF.data() : nullptr;
    a.KOXF = carbono && !carbono->fKOXF.empty() ? carbono->fKOXF.data() : nullptr;
    // 157-160 density and the vertical salinity and temperature
    a.RHO3D = ouNulo(fRHO3D); a.CIV0 = ouNulo(fCIV0); a.CIV1 = ouNulo(fCIV1); a.CIV2 = ouNulo(fCIV2);
    // 161-162 error code and solver iterations
    a.CODERRO = &codigo; a.NUMITER = &fNumIteracoes;
    // clang-format on
    a.callWith(modelEngines().tarvex.ADTMMQ);
    setCodErro(codigo);
}
