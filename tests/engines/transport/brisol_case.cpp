/*
 * Builds the complete argument set of one ADTM transport step on a small mesh and runs it. The
 * constructor sizes the node arrays and sets neutral defaults, the boundary methods append to the
 * contour lists, and preprocess turns those lists into the node tables that the step reads.
 * Boundaries therefore have to be added before preprocess, and preprocess has to run before step.
 * The vectors own all the data; the argument struct only points at them, and step renews those
 * pointers before each call.
 */
#include "brisol_case.h"

#include <cmath>

namespace brisol_test {

StepCase::StepCase(Mesh m, double depth) : mesh(std::move(m))
{
    const std::size_t nn = static_cast<std::size_t>(mesh.NN);
    NODREP.assign(nn, 0);
    NODCON.assign(nn * 9, 0);
    for (auto* v : {&TIND,  &CNX,  &SNX,  &AREA, &fhp, &CV2,  &TempoTrans, &CIN,  &conc, &C1,  &C2,
                    &HCORR, &HLim, &zero, &uOld, &u,   &eOld, &e,          &vOld, &v,    &UBM, &DPO})
        v->assign(nn, 0.0);
    Z.assign(nn, depth);
    // This has to follow the loop above, which sets fhp to zero along with the other node arrays.
    fhp.assign(nn, depth);
    rough.assign(nn, 0.01);
    regionNo.assign(nn, 0);
    // A single zero keeps the contour list from being empty while there is no land boundary; the
    // first contour removes it.
    NN2C = {0};
    a.NumElementos = mesh.NE;
    a.numNos = mesh.NN;
    a.fMDIFF = 0;
    a.TipoFonte = 6;
    a.ModoIntegracao = 0;
    a.fMetodoSolucao = 0;
    a.numTermosExec = 10;
    a.g = 9.81;
    a.fDXX = a.fDYY = 0.1;
    a.fDXY = 0.0;
    a.dt = 10.0;
    a.fAMINC = 0.0;
    a.fAMAXC = 1e6;
    a.fPEC = 2.0;
    a.tolConvExec = 1e-12;
    a.tolPermExec = 1e-6;
    a.fESP = 100.0;
    a.fCteVonKarman = 0.4;
    a.fBL = a.fBT = 1.0;
}

void StepCase::openBoundaryAt(double x, double angle, double concentration, double period)
{
    for (int k = 0; k < mesh.NN; ++k)
        if (std::abs(mesh.X[static_cast<std::size_t>(k)] - x) < 1e-9) {
            // Node numbers count from 1. The four lists stay parallel, one entry per node found,
            // and further calls extend them.
            NBV1.push_back(k + 1);
            anx1.push_back(angle);
            CONCP.push_back(concentration);
            PERID.push_back(period);
        }
    a.NN1 = static_cast<int32_t>(NBV1.size());
}

// Nodes are taken in number order, which in the channel mesh is increasing x. Contours follow one
// another in the lists, and NN2C tells them apart by length: two walls of 5 nodes give NN2C {5,
// 5}, NC 2 and NN2 10.
void StepCase::landBoundaryAlong(double y, double angle, int32_t code, int32_t discharge, double value)
{
    int count = 0;
    for (int k = 0; k < mesh.NN; ++k)
        if (std::abs(mesh.Y[static_cast<std::size_t>(k)] - y) < 1e-9) {
            landNodes.push_back(k + 1);
            landCodes.push_back(code);
            nosComVazao.push_back(discharge);
            anx2.push_back(angle);
            // These two arrays are indexed by node, not by list entry, so a node on two contours
            // keeps the value of the last call. The time is worked out from the dt in force now,
            // 30 with the default 10, and does not follow a later change.
            CV2[static_cast<std::size_t>(k)] = value;
            TempoTrans[static_cast<std::size_t>(k)] = 3 * a.dt;
            ++count;
        }
    if (a.NC == 0)
        NN2C.clear();
    NN2C.push_back(count);
    a.NC = static_cast<int32_t>(NN2C.size());
    a.NN2 = static_cast<int32_t>(landNodes.size());
}

void StepCase::everyProcess(bool cohesive)
{
    const std::size_t nn = static_cast<std::size_t>(mesh.NN);
    a.fMDIFF = 1;
    a.fTipoOnda = 1;
    for (std::size_t k = 0; k < nn; ++k) {
        UBM[k] = 0.1;
        DPO[k] = 0.3;
    }
    a.fConfil = -2;
    a.fPesoPondIntDissipativa = 0.2;
    a.MVBV2 = 1;
    a.PesoPond = 0.5;
    a.valorT90 = 3600.0;
    a.TipoFonte = 3;
    a.NF = 1;
    // Positions are fractions of the node count by integer division: with 45 nodes this one is 22,
    // NCI holds 15 to 17 and LISTA 11. A mesh of fewer than four nodes would put a zero in LISTA.
    cnf = {static_cast<double>(mesh.NN / 2), 8.0, 2.0, 0.0, 0.0, 12.0, 4.0, 1.0};
    NCI = {mesh.NN / 3, mesh.NN / 3 + 1, mesh.NN / 3 + 2};
    PNCI = {0.5, 0.5, 0.0};
    a.NumNosCond = 1;
    a.fCOMCINT = 1;
    LISTA = {mesh.NN / 4};
    COEFABSOR = {0.3};
    CONCABS = {2.0};
    a.NumNosAbsorcao = 1;
    a.fComAbsorcao = 1;
    a.fVS = 2e-4;
    a.fBSTC = 0.05;
    a.fTolera = 0.2;
    a.fFatorRessuspensao = 1.0;
    if (!cohesive)
        return;
    a.ehCoesivo = 1;
    // Replaces the 2e-4 set above, which stands only in the non-cohesive case.
    a.fVS = -1.0;
    a.fTipoLeito = 1;
    a.fCalculaConcFundo = 1;
    a.fDHFI = 2;
    a.fDHAFI = -2;
    a.fpowerDHFI = a.fpowerDHAFI = 0.3;
    a.fPARN = 1.3;
    a.fPARALFA = 0.01;
    a.fMASSAESPSED = 2650.0;
    a.fMASSAESPH2O = 1000.0;
    a.fVEROSAO = 1e-5;
    a.fCH = 2.0;
    a.fPARM = 4.0;
    a.fCONCGEL = 80.0;
    a.fNUMPRANDTL = 1.0;
    a.fDEPTC = 0.1;
    a.fVelSedMin = 1e-6;
    regionNo.assign(nn, 1);
    // One node keeps the constructor's region 0, so a step meets both region numbers in the same
    // mesh.
    regionNo[0] = 0;
    strataCountInt = {3};
    strata = {0.0, 0.05, 1500.0, 0.1, 0.2, 1600.0, 0.3, 1.0, 1700.0};
    dryDensity = {500.0};
    erosionLimit = {0.5};
    erosionStress = {0.08};
    // The depths are copied, so a later change of Z does not reach HLim.
    for (std::size_t k = 0; k < nn; ++k)
        HLim[k] = Z[k];
}

int32_t StepCase::preprocess()
{
    int32_t band = 0, code = 0, elemErr = 0, nodeErr = 0;
    if (!landNodes.empty()) {
        // PREPROC gets the nodes first and then their codes, as two columns stored one after the
        // other: nodes 1, 2, 3 with code 11 become {1, 2, 3, 11, 11, 11}.
        NBV2 = landNodes;
        NBV2.insert(NBV2.end(), landCodes.begin(), landCodes.end());
    }
    NN2T.assign(NBV2.size() / 2 + 1, 0);
    PREPROC(mesh.NN, mesh.NE, a.NN1, a.NN2, 0, &band, &code, &elemErr, &nodeErr, mesh.elem.data(), NBV1.data(),
            NBV2.data(), NODREP.data(), NODCON.data(), NN2T.data(), anx1.data(), anx2.data(), mesh.X.data(),
            mesh.Y.data(), TIND.data(), CNX.data(), SNX.data(), AREA.data());
    return code;
}

// Old and new levels get the same values, so the flow is steady over the step.
void StepCase::flow(double U, double V)
{
    u.assign(u.size(), U);
    uOld.assign(u.size(), U);
    v.assign(v.size(), V);
    vOld.assign(v.size(), V);
}

// Growing a vector can move its storage, and a copied StepCase still points into the one it came
// from, so the pointers are taken afresh here. Counts such as NN1, NN2 and NC are not renewed; the
// methods that fill the lists set them.
void StepCase::bind()
{
    a.fCSFWX = &csfwx;
    a.fCSFWY = &csfwy;
    a.fCSFWT = &csfwt;
    a.NBV1 = NBV1.data();
    a.NBV2 = NBV2.data();
    a.NN2C = NN2C.data();
    a.nosComVazao = nosComVazao.data();
    a.NODREP = NODREP.data();
    a.NODCON = NODCON.data();
    a.NN2T = NN2T.data();
    a.Elementos = mesh.elem.data();
    a.NCI = NCI.data();
    a.fRegiaoNo = regionNo.data();
    a.fQdtEstRegiao = strataCountInt.data();
    a.LISTA = LISTA.data();
    a.X = mesh.X.data();
    a.Y = mesh.Y.data();
    a.Z = Z.data();
    a.fhp = fhp.data();
    a.Rugosidade = rough.data();
    a.CV2 = CV2.data();
    a.TempoTrans = TempoTrans.data();
    a.PERID = PERID.data();
    a.CONCP = CONCP.data();
    a.cnf = cnf.data();
    a.fTIND = TIND.data();
    a.CNX = CNX.data();
    a.SNX = SNX.data();
    a.AREA = AREA.data();
    a.conc = conc.data();
    a.C1 = C1.data();
    a.C2 = C2.data();
    a.fHCORR = HCORR.data();
    a.fCIN = CIN.data();
    // Four inputs share one zero vector, so giving a value to one of them through it would change
    // them all.
    a.Evaporacao = zero.data();
    a.Precipitacao = zero.data();
    a.InfiltracaoHidro = zero.data();
    a.InfiltracaoConc = zero.data();
    a.fUOld = uOld.data();
    a.U = u.data();
    a.fEleOld = eOld.data();
    a.Elevacao = e.data();
    a.fVOld = vOld.data();
    a.V = v.data();
    a.PNCI = PNCI.data();
    a.fParamEstrat = strata.data();
    a.fMASSAESPSECO = dryDensity.data();
    a.fLimiteErosao = erosionLimit.data();
    a.fETC = erosionStress.data();
    a.fHLim = HLim.data();
    a.CONCABS = CONCABS.data();
    a.COEFABSOR = COEFABSOR.data();
    a.fUBM = UBM.data();
    a.fDPO = DPO.data();
    a.fcodErro = &codErro;
    a.NumIteracoes = &iterations;
}

int32_t StepCase::step(double t, bool first)
{
    bind();
    a.fTempo = t;
    a.primeiroPasso = first ? 1 : 0;
    a.callWith(ADTM);
    return codErro;
}

} // namespace brisol_test
