/*
 * Gathers the arguments of the engine's set-up and step calls from the model, the working set of
 * sources and the run state. Counts and physical numbers are copied into the structure, while
 * arrays and the variables the engine writes go in as addresses. A structure is therefore good
 * only until a scalar changes or one of the vectors is resized. The set-up and the steps share
 * much of the run state: the mesh box, the counters and the element and particle arrays passed to
 * the first call are passed again to the later ones.
 */
#include "ChamadasDriftan.h"

#include "LeitoresOnda.h"
#include "TBarreira.h"
#include "TBarreiraContencao.h"
#include "TCampoVelocidade.h"
#include "TDriftan.h"
#include "TEstadoRodadaML.h"
#include "TFonteLagrangeano.h"
#include "TFronteiraAbertaML.h"
#include "TFronteiraTerraML.h"
#include "TMalha.h"
#include "TRegiaoLagrangeano.h"

namespace {

// The address of element 0, null for an empty array.
template <class T>
T* ptr(std::vector<T>& v)
{
    // On an empty vector data() may return null or some other pointer, so the test is what
    // guarantees null.
    return v.empty() ? nullptr : v.data();
}
// Chosen for arrays reached through a const reference, such as the mesh's. Its result fits only
// fields that point to const, so the compiler refuses to pass a model array where the engine may
// write.
template <class T>
const T* ptr(const std::vector<T>& v)
{
    return v.empty() ? nullptr : v.data();
}

} // namespace

// Needs the state already sized and the first leCampos done, so that the addresses are final and
// the water column holds its starting values. The structure keeps the address of ierro, which must
// outlive the call.
DriftanIniladtArgs ArgumentosINILADT(TDriftan& ml, TFonteLagrangeano& FL, TEstadoRodadaML& e, int32_t& ierro)
{
    const TMalha& m = ml.malhaHidro();
    TRegiaoLagrangeano& r = *ml.regiao;
    DriftanIniladtArgs a{};
    /* 1-5 */
    a.icontinua = ml.Continua() ? 1 : 0;
    a.ne = m.NumElementos;
    a.nn = m.numNos;
    a.NN1 = ml.Fa->NN1;
    a.NN2 = ml.ft->NN2;
    /* 6-9 */
    a.nGruposAlocados = e.nGruposAlocados;
    // NPM and npm are separate fields that differ only in case: this one takes nPartMax, the other
    // e.npm.
    a.NPM = e.nPartMax;
    a.NRCONC = e.nPontosConc;
    a.nColunasConc = e.nColunasConc;
    /* 10-16 */
    a.nentfonte = e.nFontes;
    a.nregioes = r.numRegioes;
    a.ngrpfonte = e.nFontesJanela;
    a.ngrp = e.nGrupos;
    a.npm = e.npm;
    a.NFORA = TEstadoRodadaML::kNumFora;
    a.NVIZMAX = TEstadoRodadaML::kTab50;
    /* 17-23 */
    a.nsubdiv = ml.fNumSubDivisoes;
    a.iressusp = ml.fCOMRESSUSPENSAO;
    a.ndivSedX = ml.fndivSedX;
    a.ndivSedY = ml.fndivSedY;
    a.TipoDistribuicao = r.TipoDistribuicao;
    // The length is taken from coordX alone, so coordY must hold as many values.
    a.ncoord = static_cast<int32_t>(r.coordX.size());
    a.incluiAreasSecas = r.incluiAreasSecas;
    /* 24-27 */
    a.NELEMABERTA = &e.ladtAux1;
    // Passed by address so that the value stays in the run state, where the step call passes the
    // same variable again.
    a.npconc = &e.nPontosConcUso;
    a.ierro = &ierro;
    a.nviz = &e.ladtAux2;
    /* 28-33 */
    a.dt = ml.passoTempoModelo();
    a.cd = ml.fCD;
    // The start of this run, which for a continued run can be later than the model's own initial
    // time.
    a.t0 = ml.TempoInicialSimulacao();
    // The smallest depth of the mesh itself, found once in preparaEstado before any bed change is
    // added; 0 for a mesh without nodes.
    a.hmin = e.profMin;
    a.DXMAXGRP = r.DXMAXGRP;
    a.DYMAXGRP = r.DYMAXGRP;
    /* 34-37 */
    a.dxmalha = &e.limite1;
    a.dymalha = &e.limite2;
    a.xminmalha = &e.limite3;
    a.yminmalha = &e.limite4;
    /* 38-44 */
    a.Elementos = ptr(m.Elementos);
    a.np = ptr(FL.np);
    a.NPLANC = ptr(e.nPartLanc);
    a.NPGRP = ptr(e.nPartGrupo);
    a.NPREG = ptr(e.nPartRegiao);
    a.SLOTREG = ptr(e.numOrigPart);
    a.numParticulas = ptr(r.numParticulas);
    /* 45-46 */
    a.VIZELEM = ptr(e.tab50);
    a.ARVORE = ptr(e.tabElem24);
    /* 47-51 */
    a.NBV1 = ptr(ml.Fa->NBV1);
    a.NBV2 = ptr(ml.ft->NBV2);
    a.ELEMP = ptr(e.elemPart);
    a.nelem = ptr(r.nelem);
    a.egrp = ptr(r.egrp);
    /* 52-54 */
    a.ELEMABERTA = ptr(e.trabElemA);
    a.ELEMCELULA = ptr(e.marcaPontoConc);
    // The trab arrays of this call go to the step under the same field names, so using them as
    // scratch space between calls would change what the step receives.
    a.MARCAELEM = ptr(e.trabElemB);
    /* 55-56 */
    a.pfix = ptr(FL.pfix);
    a.pluma = ptr(FL.pluma);
    /* 57-66 */
    a.X = ptr(m.nos.X);
    a.Y = ptr(m.nos.Y);
    a.HNO = ptr(e.colunaDagua);
    // The bed depth after leCampos has added the sediment model's change, when there is one: a
    // mesh depth of 10 with a change of 0.5 gives 10.5. The step receives only the water column
    // derived from it.
    a.PROFNO = ptr(e.prof);
    a.Rugosidade = ptr(m.nos.Rugosidade);
    a.xcf = ptr(FL.xcf);
    a.ycf = ptr(FL.ycf);
    a.qe = ptr(FL.qe);
    a.ci = ptr(FL.ci);
    a.hc = ptr(FL.hc);
    /* 67-68 */
    a.MASSAPART = ptr(e.massaPartFonte);
    a.ETA = ptr(ml.cv->Valor(0));
    /* 69-76 */
    a.XPANT = ptr(e.xPartAnt);
    a.YPANT = ptr(e.yPartAnt);
    a.XP = ptr(e.xPart);
    a.YP = ptr(e.yPart);
    a.XREG = ptr(e.xRegPart);
    a.YREG = ptr(e.yRegPart);
    a.MASSAP = ptr(e.massaPart);
    a.TNASC = ptr(e.instLancPart);
    /* 77-81 */
    a.RCONC = ptr(e.pontosConc);
    a.AREAELEM = ptr(e.trabElemX);
    a.DXELEM = ptr(e.trabElemY);
    a.DYELEM = ptr(e.trabElemZ);
    a.MASSAORIG = ptr(e.massaOrigPart);
    /* 82-85 */
    a.coordX = ptr(r.coordX);
    a.coordY = ptr(r.coordY);
    a.coefAbs = ptr(ml.ft->coefAbs);
    // The step receives this same node array as MASSATERRA.
    a.trabNo = ptr(e.trabNo);
    /* 86-88 */
    a.TRESID = ptr(e.instFimResidencia);
    a.MASSASEDP = ptr(e.massaSedPart);
    a.SEDGRID = ptr(e.massaSedCelula);
    return a;
}

namespace {

// 1-45: counts, switches and the counters the engine writes.
void inteirosLADT(DriftanLadtArgs& a, TDriftan& ml, TFonteLagrangeano& FL, TEstadoRodadaML& e, int32_t& ierro)
{
    const TMalha& m = ml.malhaHidro();
    /* 1-7 */
    a.ipasso = e.k;
    a.nPassos = e.nPassos;
    a.icontinua = ml.Continua() ? 1 : 0;
    a.ne = m.NumElementos;
    a.nn = m.numNos;
    a.NN1 = ml.Fa->NN1;
    a.NN2 = ml.ft->NN2;
    /* 8-14: the source tables of the step are indexed by the working set's sources */
    a.nfontes = e.nFontes;
    a.ngrpfonte = e.nFontesJanela;
    // The window's first source, counted from 1. With primeiraFonte 3 and nFontesJanela 4 the
    // window is sources 3 to 6, indices 2 to 5 in the arrays, as contaLancadas also reads it.
    a.ifonte1 = e.primeiraFonte;
    a.nGruposAlocados = e.nGruposAlocados;
    a.NPM = e.nPartMax;
    a.nPartRessusp = e.nPartRessusp;
    // The total over all curves, not the length of one. acrescentaCurva puts the curves end to end
    // in t and decai and counts each source's points in npc, so two curves of 24 points add 48
    // here.
    a.numDecai = FL.numDecai();
    /* 15-18 */
    a.NRCONC = e.nPontosConc;
    a.iconcfonte = ml.fccpfonte;
    a.ncolconc = e.nColunasConc;
    a.constante1 = 1;
    /* 19-24 */
    a.nregioes = ml.regiao->numRegioes;
    // The current size of the working set. preparaEstado takes the state's source count before
    // IncluiRegioes runs, so the two can differ and are not interchangeable.
    a.nentradas = FL.numFontes();
    a.ngrp = e.nGrupos;
    a.npm = e.npm;
    a.NFORA = TEstadoRodadaML::kNumFora;
    a.NVIZMAX = TEstadoRodadaML::kTab50;
    /* 25-30 */
    a.marcaNuvem = e.marcaNuvem;
    // Zero marks a step whose concentration file is written. With passoConc0 10 and fITC 5, step
    // 15 gives 0 and step 16 gives 1; it is also 1 before the first output time or with
    // concentration off.
    a.isemconc = e.marcaConc;
    a.nsubdiv = ml.fNumSubDivisoes;
    a.idistconc = ml.fDMOUC;
    a.ndivSedX = ml.fndivSedX;
    a.ndivSedY = ml.fndivSedY;
    /* 31-34 */
    a.itipocamada = static_cast<int32_t>(ml.cv->TipoFaixa());
    a.ncamadas = ml.cv->NumFaixas();
    a.ncamabs = ml.cv->NumPRf();
    a.nptsvert = ml.cv->NumPontosVertical();
    /* 35-40 */
    a.nbarreiras = ml.Barreira->qtd;
    a.nptsbarreira = ml.Barreira->numPontos;
    a.ncontencao = ml.BarContencao->fNumBarreiras;
    a.TipoDistribuicao = ml.regiao->TipoDistribuicao;
    a.iressusp = ml.fCOMRESSUSPENSAO;
    a.iconcmax = ml.fComMaximaAdmissivel;
    /* 41-45 */
    a.NELEMABERTA = &e.ladtAux1;
    a.npconc = &e.nPontosConcUso;
    a.NREGFORA = &e.nPartFora;
    a.ierro = &ierro;
    a.nviz = &e.ladtAux2;
    /* 46-47 */
    a.itranspcond = ml.fTranspCondicionado;
    // Only the value 3 makes the run read the wave field before a step. camposLADT dereferences
    // ml.onda whatever the value, so the reader must exist in every case.
    a.itipocond = ml.fValorCondicionante;
}

// 48-75: the model's numbers and the mesh box the engine keeps.
void reaisLADT(DriftanLadtArgs& a, TDriftan& ml, TEstadoRodadaML& e)
{
    const TMalha& m = ml.malhaHidro();
    /* 48-55 */
    a.alfa = ml.fALFA;
    a.ampl = ml.fAMPL;
    a.alfal = ml.fALFAL;
    a.alfat = ml.fALFAT;
    a.dt = ml.passoTempoModelo();
    a.cd = ml.fCD;
    a.t0 = ml.TempoInicialSimulacao();
    a.hmin = e.profMin;
    /* 56-59 */
    a.xminsed = ml.fXMINGD;
    a.yminsed = ml.fYMINGD;
    a.xmaxsed = ml.fXMAXGD;
    a.ymaxsed = ml.fYMAXGD;
    /* 60-71 */
    a.g = m.Local().CteGravidade();
    a.kappa = ml.fCteVonKarman;
    a.porosidade = ml.fPorosidadeSedimento;
    a.erosaomin = ml.ferosaoMinRessusp;
    a.rhosed = ml.fMassaEspSedimento;
    a.velerosao = ml.fVelErosaoSedimento;
    // With resuspension on, preparaEstado also copies this tension once into valcond of the
    // window's last source. A change during the run would reach this field but not that copy.
    a.taucrit = ml.FTensaoCriticaSedimento;
    a.velsedsed = ml.fVelSedimentacaoSedimento;
    a.prandtl = ml.fNUMPRANDTL;
    a.rhoagua = m.MassaEspecificaAgua;
    a.limelim = ml.fLIMITE2ELIMPART;
    a.concmax = ml.fMaxConcAdmissivel;
    /* 72-75 */
    a.dxmalha = &e.limite1;
    a.dymalha = &e.limite2;
    a.xminmalha = &e.limite3;
    a.yminmalha = &e.limite4;
}

// 76-97: the integer arrays.
void tabelasLADT(DriftanLadtArgs& a, TDriftan& ml, TFonteLagrangeano& FL, TEstadoRodadaML& e)
{
    const TMalha& m = ml.malhaHidro();
    /* 76-79 */
    a.Elementos = ptr(m.Elementos);
    a.NPLANC = ptr(e.nPartLanc);
    a.NPGRP = ptr(e.nPartGrupo);
    a.SLOTREG = ptr(e.numOrigPart);
    /* 80-87 */
    a.VIZELEM = ptr(e.tab50);
    a.ARVORE = ptr(e.tabElem24);
    a.iti90 = ptr(FL.iti90);
    a.npc = ptr(FL.npc);
    a.ELEMP = ptr(e.elemPart);
    a.GRPFORA = ptr(e.grupoFora);
    a.nelem = ptr(ml.regiao->nelem);
    a.egrp = ptr(ml.regiao->egrp);
    /* 88-97 */
    a.ELEMABERTA = ptr(e.trabElemA);
    a.ELEMCELULA = ptr(e.marcaPontoConc);
    a.elemento = ptr(FL.elemento);
    a.MARCAELEM = ptr(e.trabElemB);
    // The signs left here are read after the last step by avisaElementosSecos: negative and
    // positive entries give two different warnings, 0 gives none, and index 6 is reported as
    // element 7.
    a.SECOELEM = ptr(e.marcaSeco);
    a.ielipse = ptr(FL.ielipse);
    a.pfix = ptr(FL.pfix);
    a.tolerancia = ptr(FL.tolerancia);
    a.pluma = ptr(FL.pluma);
    a.numPtos = ptr(ml.Barreira->numPtos);
}

// 98-161: the real arrays.
void camposLADT(DriftanLadtArgs& a, TDriftan& ml, TFonteLagrangeano& FL, TEstadoRodadaML& e)
{
    const TMalha& m = ml.malhaHidro();
    const TCampoVelocidade& cv = *ml.cv;
    const TBarreiraContencao& b = *ml.BarContencao;
    /* 98-101 */
    a.X = ptr(m.nos.X);
    a.Y = ptr(m.nos.Y);
    a.HNO = ptr(e.colunaDagua);
    a.Rugosidade = ptr(m.nos.Rugosidade);
    /* 102-115 */
    a.xcf = ptr(FL.xcf);
    a.ycf = ptr(FL.ycf);
    a.ang = ptr(FL.ang);
    a.xf = ptr(FL.xf);
    a.yf = ptr(FL.yf);
    a.ci = ptr(FL.ci);
    a.xk = ptr(FL.xk);
    a.t = ptr(FL.t);
    a.decai = ptr(FL.decai);
    a.til = ptr(FL.til);
    a.tfl = ptr(FL.tfl);
    a.valcond = ptr(FL.valcond);
    a.velSed = ptr(FL.velSed);
    a.hc = ptr(FL.hc);
    /* 116-118 */
    a.TAUONDA = ptr(std::as_const(*ml.onda).Valor(0));
    a.MASSAPART = ptr(e.massaPartFonte);
    a.ETA = ptr(cv.Valor(0));
    /* 119-124: the band's velocity and its derivatives, the depth-averaged velocity */
    a.UCAM = ptr(cv.u());
    a.VCAM = ptr(cv.v());
    a.DUDT = ptr(cv.DUDT());
    a.DVDT = ptr(cv.DVDT());
    // Without a separate mean reader the current stands in for the mean, and UMED and UCAM point
    // to the same array. With one, leCampos copies its values into uMedia before each step, though
    // not in the initial read.
    a.UMED = ml.cvMedia ? ptr(e.uMedia) : ptr(cv.u());
    a.VMED = ml.cvMedia ? ptr(e.vMedia) : ptr(cv.v());
    /* 125-133 */
    a.XPANT = ptr(e.xPartAnt);
    // After each step passo copies the positions of the existing particles into these arrays, so
    // they must stay separate from XP and YP.
    a.YPANT = ptr(e.yPartAnt);
    a.XP = ptr(e.xPart);
    a.YP = ptr(e.yPart);
    a.MASSAP = ptr(e.massaPart);
    a.TNASC = ptr(e.instLancPart);
    a.MASSAABS = ptr(e.trabPartA);
    a.VARX = ptr(e.trabPartB);
    a.VARY = ptr(e.trabPartC);
    /* 134-137 */
    a.CONC = ptr(e.conc);
    a.RCONC = ptr(e.pontosConc);
    a.xbarreira = ptr(ml.Barreira->X);
    a.ybarreira = ptr(ml.Barreira->Y);
    /* 138-141 */
    a.AREAELEM = ptr(e.trabElemX);
    a.DXELEM = ptr(e.trabElemY);
    a.DYELEM = ptr(e.trabElemZ);
    a.MASSAORIG = ptr(e.massaOrigPart);
    /* 142-145 */
    a.XFORA = ptr(e.xFora);
    // The outgoing arrays are bounded by kNumFora, passed as NFORA; the count comes back through
    // nPartFora.
    a.YFORA = ptr(e.yFora);
    a.MASSAFORA = ptr(e.massaFora);
    a.IDADEFORA = ptr(e.idadeFora);
    /* 146-149 */
    a.MASSATERRA = ptr(e.trabNo);
    a.TRESID = ptr(e.instFimResidencia);
    a.MASSASEDP = ptr(e.massaSedPart);
    a.SEDGRID = ptr(e.massaSedCelula);
    /* 150-153 */
    a.PROFCAMADA = ptr(cv.Faixas());
    a.Prof = ptr(FL.Prof);
    // passo saves the old boom positions here before RecuperaPosicao overwrites posBarreiras. In
    // the reverse order both arrays would hold the new position and the boom's movement would be
    // lost.
    a.posBarreirasAnt = ptr(e.posBarreirasAnt);
    a.POSCONTENCAO = ptr(e.posBarreiras);
    /* 154-159 */
    a.volcont = ptr(b.fVolume);
    a.tempoparada = ptr(b.fTempoParada);
    a.vazaomax = ptr(b.fVazaoMaxima);
    a.espmeiasat = ptr(b.fEspMeiaSaturacao);
    // The boom's own figures above come through a const reference and are read-only to the engine;
    // these two belong to the run state.
    a.VOLRECOLHIDO = ptr(e.volumeRecolhido);
    a.TPARADA = ptr(e.tempoParadaRec);
    /* 160-161 */
    a.VELSEDRES = ptr(e.trabRessuspA);
    a.MASSARES = ptr(e.trabRessuspB);
}

} // namespace

// Built anew for every step, once k, the output marks, the fields and the boom positions are set,
// because the scalars are copies. The four helpers fill separate fields, so their order does not
// matter.
DriftanLadtArgs ArgumentosLADT(TDriftan& ml, TFonteLagrangeano& FL, TEstadoRodadaML& e, int32_t& ierro)
{
    // The braces zero the whole structure, so a field no helper sets reaches the engine as 0 or
    // null.
    DriftanLadtArgs a{};
    inteirosLADT(a, ml, FL, e, ierro);
    reaisLADT(a, ml, e);
    tabelasLADT(a, ml, FL, e);
    camposLADT(a, ml, FL, e);
    return a;
}
