// The two bed-engine calls of a TModSed step, each filled by name in its
// own order (SEDIUNICO takes class 1's properties as scalars where
// SEDICAMADA takes the class arrays, and the wave arrays stand in other
// places in the two lists).
#include "TModSed.h"

#include "ModelEngines.h"
#include "TMalha.h"

namespace {

// Class 1's property, 0 for a model without classes (its checks refuse it).
double primeira(const std::vector<double>& v)
{
    return v.empty() ? 0.0 : v.front();
}

} // namespace

// The filter weights, the coefficient and exponent of each formula, the
// wave and cross-shore scalars: one run of the same names in the same order
// in both step lists.
template <class Args>
void TModSed::preencheCoeficientes(Args& a, double indArreb) const
{
    a.PESODFI = fpowerDFI;
    a.PESODAFI = fpowerDAFI;
    a.PESOVSFI = fpowerVSFI;
    // coefficient and exponent of each formula
    a.CONST1MP = fCONST1MP;
    a.CONST2MP = fCONST2MP;
    a.CONST1NI = fCONST1NI;
    a.CONST2NI = fCONST2NI;
    a.CONST1EH = fCoeficienteEH;
    a.CONST2EH = fExpoenteEH;
    a.CONST1VR = fCONST1VR;
    a.CONST2VR = fCONST2VR;
    a.CONST1VRARRASTO = fCONST1VRARR;
    a.CONST2VRARRASTO = fCONST2VRARR;
    a.CONST1VRSUSP = fCONST1VRSUSP;
    a.CONST2VRSUSP = fCONST2VRSUSP;
    a.CONST1YALIN = fCONST1YA;
    a.CONST2YALIN = fCONST2YA;
    a.CONST1MADSEN = fCONST1MA;
    a.CONST2MADSEN = fCONST2MA;
    // waves and cross-shore transport
    a.FREGONDA = fFatorRegularidadeOndaVR;
    a.FAM = fFatorAceleracaoMorfologica;
    a.INDARREB = indArreb;
    a.ALFA = fCA;
    a.POTENCIA = fPower;
    a.ESCALAK = fCK;
}

void TModSed::chamaSediunico(int comOndas, double indArreb, const std::vector<double>& UBM,
                             const std::vector<double>& DPO, const std::vector<double>& tp,
                             const std::vector<int16_t>& arrebentou, int primeiro)
{
    const TMalha& m = *Malha;
    const TFronteiraMS& f = *Front;
    TolvikSediunicoArgs a{};
    // 1-6 mesh, field, erodible thickness
    a.RUG = m.nos.Rugosidade.data();
    a.Z = m.nos.Profundidade.data();
    a.X = m.nos.X.data();
    a.Y = m.nos.Y.data();
    a.EUV = EUV1.data();
    a.ESPLIM = fEspLim->Valor.data();
    // 7-9 bed change and discharge per formula
    a.HCORR = fHCORR.data();
    a.QSX = fQSX.data();
    a.QSY = fQSY.data();
    // 10-14 boundary discharge, node area, waves (period, orbital velocity, direction)
    a.VAZSOL = f.vazaoSol.data();
    a.AREANO = fAreaNO.data();
    a.TP = tp.data();
    a.UBM = UBM.data();
    a.DPO = DPO.data();
    // 15-18 internal conditions, boundary normals and sides
    a.PNCI = fCondInt->fPNCI.data();
    a.CNX = f.cnx.data();
    a.SNX = f.snx.data();
    a.COMPLADO = f.compLado.data();
    // 19-21 engine work arrays
    a.FIX = fFIX.data();
    a.FIY = fFIY.data();
    a.DSEMANT = fDSEmAntes.data();
    // 22-28 elements, formulas, boundary positions, condition nodes
    a.ELEM = m.Elementos.data();
    a.NODREP = m.NODREP.data();
    a.EQUACAO = fFormula.data();
    a.POSNO = f.posNo.data();
    a.NODAPOS = f.NoDaPos.data();
    a.TIPONO = f.tipoNO.data();
    a.NCI = fCondInt->fNCI.data();
    // 29-30 breaking, nodes without cross-shore transport
    a.ARREB = arrebentou.data();
    a.NOSNULOS = fNosNulos.data();
    // 31-39 time, gravity, step, class 1
    a.TEMPO = fTempo;
    a.GRAV = m.Local().CteGravidade();
    a.DT = fpassoTempoExec;
    a.RHOS = primeira(fMASSAESPSED);
    a.RHOW = m.MassaEspecificaAgua;
    a.DIAM = primeira(fDiametroSed);
    a.TOL = primeira(fTolerancia);
    a.VISC = fViscCinematica;
    a.POROS = primeira(fPorosidade);
    // 40-64 filter weights, formula coefficients, waves and cross-shore transport
    preencheCoeficientes(a, indArreb);
    // 65-67 filter codes
    a.NDFI = fDFI;
    a.NDAFI = fDAFI;
    a.NVSFI = fVSFI;
    // 68-72 counts
    a.NE = m.NumElementos;
    a.NN = m.numNos;
    a.NEQUACOES = fNumFormulas;
    a.NPOSFR = f.numNos;
    a.NPOSCONT = f.numNosContExt;
    // 73-77 switches, first step
    a.COMONDAS = comOndas;
    a.COMTRANSV = fComTranpTransv;
    a.COMCINT = fCondInt->fCOMCINT;
    a.NNOSCOND = fCondInt->fNumNosCond;
    a.PRIMEIRO = primeiro;
    // 78 boundary volume
    a.VOLFRONT = &fVolumeFronteira;
    a.callWith(modelEngines().tolvik.SEDIUNICO);
}

void TModSed::chamaSedicamada(int comOndas, double indArreb, const std::vector<double>& UBM,
                              const std::vector<double>& DPO, const std::vector<double>& tp,
                              const std::vector<int16_t>& arrebentou, int primeiro)
{
    const TMalha& m = *Malha;
    const TFronteiraMS& f = *Front;
    TolvikSedicamadaArgs a{};
    // 1-5 mesh and field
    a.RUG = m.nos.Rugosidade.data();
    a.Z = m.nos.Profundidade.data();
    a.X = m.nos.X.data();
    a.Y = m.nos.Y.data();
    a.EUV = EUV1.data();
    // 6-9 class change and discharge, boundary discharge per class
    a.DSEM = fDSEm.data();
    a.QSX = fQSX.data();
    a.QSY = fQSY.data();
    a.VAZSOL = f.vazaoSol.data();
    // 10-12 diameters, fractions, bed change
    a.DIAMCLS = fDiametroSed.data();
    a.FRACAO = fFracaoSed.data();
    a.HCORR = fHCORR.data();
    // 13-15 class tolerance, density, porosity
    a.TOLCLS = fTolerancia.data();
    a.RHOSCLS = fMASSAESPSED.data();
    a.POROSCLS = fPorosidade.data();
    // 16-18 erodible thickness, initial class thickness, continuation
    a.ESPLIM = fEspLim->Valor.data();
    a.ESPINIC = SE0m.data();
    a.CONDINIC = fCondInicial.data();
    // 19-21 waves (orbital velocity, direction, period)
    a.UBM = UBM.data();
    a.DPO = DPO.data();
    a.TP = tp.data();
    // 22-26 internal conditions, boundary normals and sides, node area
    a.PNCI = fCondInt->fPNCI.data();
    a.CNX = f.cnx.data();
    a.SNX = f.snx.data();
    a.COMPLADO = f.compLado.data();
    a.AREANO = fAreaNO.data();
    // 27-29 engine work arrays
    a.FIX = fFIX.data();
    a.FIY = fFIY.data();
    a.DSEMANT = fDSEmAntes.data();
    // 30-35 elements, boundary positions, condition nodes
    a.ELEM = m.Elementos.data();
    a.NODREP = m.NODREP.data();
    a.POSNO = f.posNo.data();
    a.NODAPOS = f.NoDaPos.data();
    a.TIPONO = f.tipoNO.data();
    a.NCI = fCondInt->fNCI.data();
    // 36-37 breaking, nodes without cross-shore transport
    a.ARREB = arrebentou.data();
    a.NOSNULOS = fNosNulos.data();
    // 38-42 time, gravity, step, water
    a.TEMPO = fTempo;
    a.GRAV = m.Local().CteGravidade();
    a.DT = fpassoTempoExec;
    a.RHOW = m.MassaEspecificaAgua;
    a.VISC = fViscCinematica;
    // 43-67 filter weights, formula coefficients, waves and cross-shore transport
    preencheCoeficientes(a, indArreb);
    // 68-69 formula, armouring (a model without a formula moves nothing)
    a.EQUACAO1 = fFormula.empty() ? 0 : fFormula.front();
    a.COMENCOURACAMENTO = fComEncouracamento;
    // 70-72 filter codes
    a.NDFI = fDFI;
    a.NDAFI = fDAFI;
    a.NVSFI = fVSFI;
    // 73-77 counts
    a.NE = m.NumElementos;
    a.NN = m.numNos;
    a.NPOSFR = f.numNos;
    a.NPOSCONT = f.numNosContExt;
    a.NCLS = fNumClasses;
    // 78-82 switches, first step
    a.COMONDAS = comOndas;
    a.COMTRANSV = fComTranpTransv;
    a.COMCINT = fCondInt->fCOMCINT;
    a.NNOSCOND = fCondInt->fNumNosCond;
    a.PRIMEIRO = primeiro;
    // 83 boundary volume
    a.VOLFRONT = &fVolumeFronteira;
    a.callWith(modelEngines().tolvik.SEDICAMADA);
}
