// One step of the hydrodynamic time loop: the forcings of the step, the
// engine call, the results at their times, the progress report and the
// advance of the clock on the millisecond grid.
#include "ClientDataSet.h"
#include "DatabaseError.h"
#include "Estacoes.h"
#include "ExecutaHidro.h"
#include "ModelEngines.h"
#include "TAbsorcao.h"
#include "TAcopla1D.h"
#include "TCondicaoInterna.h"
#include "TDutosMH.h"
#include "TEstrutura.h"
#include "TEstruturasFlutuantes.h"
#include "TFluxosNos.h"
#include "TFronteiraAbertaMH.h"
#include "TFronteiraTerraMH.h"
#include "THidro.h"
#include "TMalha.h"
#include "TParamAlagaSeca.h"
#include "TSoleirasMH.h"
#include "TVento.h"
#include "TimeStepRoutines.h"
#include "TrataErroSolver.h"

#include <cmath>

namespace {

int32_t tamanho(const std::vector<int32_t>& v)
{
    return static_cast<int32_t>(v.size());
}

} // namespace

bool THidro::LacoPasso()
{
    EstadoLacoHidro& L = *fLaco;
    LacoProximaThreadOndas();
    LacoForcantes();
    // Level history: the engine keeps the two newest levels itself.
    feuv5 = feuv4;
    feuv4 = fEUV3;
    fEUV3 = fEUV2;
    L.CourantMaxAnterior = fCourantMaximo;
    ChamaPASSOMH();
    L.tempoPassoCalculado = fTempo;
    VerificaSaltoCourant();

    const double passoAntes = fpassoTempoExec;
    // A hard step goes back and is computed again; one whose error the
    // recovery clears stands and is treated as a good step, so that coupled
    // models due at this time still step.
    if (L.codigo == 0)
        fmsgExec = L.msgExecutando; // shared, not copied: a step allocates nothing
    else if (!LacoCaminhoErro())
        LacoErroMotor();
    if (L.codigo == 0 && !LacoPassoBom())
        return false;
    LacoProgresso(fPassosTempo[static_cast<size_t>(findPassoTempo)] != passoAntes);
    // The window's tuning requests are applied here, between two steps.
    EntrePassos();
    LacoPedidoJanela();
    if (fPassosTempo[static_cast<size_t>(findPassoTempo)] != passoAntes)
        RecuperaVento(fTempo);
    fpassoTempoExec = fPassosTempo[static_cast<size_t>(findPassoTempo)];
    fTempo = std::nearbyint((fTempo + fpassoTempoExec) * 1000.0) / 1000.0;
    return true;
}

// Wind, absorbing groups, nodal fluxes, land and open boundaries, weirs and
// pipes, internal conditions and the waves: the values of the step at fTempo.
void THidro::LacoForcantes()
{
    EstadoLacoHidro& L = *fLaco;
    RecuperaVento(fTempo);
    absorcao->Recupera(*this, fTempo);
    RecuperaInfiltracao(fTempo);
    RecuperaEvaporacao(fTempo);
    RecuperaPrecipitacao(fTempo);
    fFT->Recupera(fTempo);
    fFA->Recupera(fTempo);
    const std::vector<double>& p = Precip->Valor();
    const std::vector<double>& e = Evap->Valor();
    const std::vector<double>& i = Infilt->Valor();
    for (size_t k = 0; k < L.fluxoVertical.size(); ++k)
        L.fluxoVertical[k] = p[k] - e[k] + i[k];
    if (L.comEstruturas)
        ChamaDUTOSOL();
    LacoDensidade();
    fCondIntElev->Recupera(*this, fTempo);
    fCondIntVel->Recupera(*this, fTempo);
    LacoPropagacao();
    LacoInterpolaOndas();
}

// The recovery gave up (a fatal code, a refused question, a cancelled run):
// the run ends with the code; the codes with a text told the window already.
void THidro::LacoErroMotor()
{
    const int32_t codigo = fLaco->codigo;
    if (codErro() == 0)
        setCodErro(codigo);
    const QString texto = TextoErroSolver(codigo);
    fmsgErro = texto.isEmpty() ? QStringLiteral("PASSOMH %1").arg(codigo) : texto;
    throw corvane::EAbort();
}

// A good step: the settings of the first ten steps end or the solver is
// tuned, and, while the step in force is unchanged, the results of the step.
// False: the run was cancelled.
bool THidro::LacoPassoBom()
{
    EstadoLacoHidro& L = *fLaco;
    if (!L.otimizaAtivo && passoTempoModelo() > 0 &&
        std::nearbyint((fTempo - fTempoInicialSimulacao) / passoTempoModelo()) == 10) {
        fParamGMRES.tolPermExec = fParamGMRES.tolPermanencia;
        fParamGMRES.tolConvExec = fParamGMRES.tolConvergencia;
        fParamGMRES.numTermosExec = fParamGMRES.numTermos;
        fParamGMRES.numTermosMin = fParamGMRES.numTermosMinLimite;
        L.otimizaAtivo = fotimizaGMRES;
    } else if (L.otimizaAtivo) {
        LacoAjustaSolver();
    }
    if (fPassosTempo[static_cast<size_t>(findPassoTempo)] != fpassoTempoExec)
        return true;
    LacoPassoSedimentos();
    // The coupled 1D models take this step's levels and give back their
    // discharges for the next.
    acopla1d->ExecutaUmPassoTempo(fGRHS, *fFT);
    LacoPassoQualidade();
    if (!executando())
        return false;
    if (std::abs(fTempo - L.tempoPassoCalculado) < 0.001)
        LacoResultados();
    return true;
}

// A time whose results are written already (a step repeated after the
// window moved the clock back for a new step) is not written twice: a
// station file keeps one row per time.
void THidro::LacoResultados()
{
    EstadoLacoHidro& L = *fLaco;
    const double decorrido = fTempo - fTempoInicialSimulacao;
    if (!fIntResultEspacial.empty() && fIntResultEspacial[0] > 0 && EhMultiplo(decorrido, fIntResultEspacial[0]) &&
        LacoAumentoNoResultado() && fTempo > L.ultimoResultadoEspacial + 0.001) {
        GravaResultadoEspacial(fTempo, fGRHS, fU0, fV0, fUBM, fDPO, L.periodo, L.altura, L.arrebentou);
        L.ultimoResultadoEspacial = fTempo;
        EnviaStatus(ModelMessage::ResultadoEspacial, DecorridoMs(), QString(), 0, 0, mbYes, -1, true);
    }
    if (std::abs(fTempo - L.tempoPassoCalculado) >= 0.001)
        return; // the increase moved the clock back
    if (fIntResultTemporal > 0 && estacao->qtd > 0 && EhMultiplo(decorrido, fIntResultTemporal) &&
        fTempo > L.ultimoResultadoEstacoes + 0.001) {
        GravaResultadoEstacoes(fTempo, fGRHS, fU0, fV0, L.altura, fDPO, fUBM, L.periodo);
        L.ultimoResultadoEstacoes = fTempo;
        EnviaStatus(ModelMessage::ResultadoEstacoes, DecorridoMs(), QString(), 0, 0, mbYes, -1, true);
    }
}

// At most one report every 5 s of wall time, plus the first step and every
// step whose step in force changed.
void THidro::LacoProgresso(bool passoMudou)
{
    EstadoLacoHidro& L = *fLaco;
    ++L.passosRodada;
    const uint32_t agora = TickCount();
    const uint32_t decorrido = agora - ftickCountAnterior;
    if (decorrido > 5000 || L.primeiroProgresso || passoMudou) {
        const double s = decorrido / 1000.0;
        ftickCountAnterior = agora;
        if (L.primeiroProgresso || fNpassos == 0) {
            fDesempenho = s;
            LacoPerguntasCourant();
        } else
            fDesempenho = 0.2 * fDesempenho + 0.8 * (s - L.tempoMPOAcumulado) / fNpassos;
        fNpassos = 1;
        L.tempoMPOAcumulado = 0;
        fTempoRestante = TempoRestanteEstimado((ftickCountAnterior - ftempoInicioExec) / 1000.0, TempoFinalModelo(),
                                               fTempo, fTempoInicialSimulacao);
        EnviaStatus(ModelMessage::Progresso, DecorridoMs(), fmsgExec, 0, 0, mbYes, -1, true);
        LacoProgressoSedimentos();
        if (fIncluiEfeitoOndas == 1 && (fTipoEfeitoOndas & 1) && fMGO)
            EnviaStatus(ModelMessage::ProgressoGeraOndas, DecorridoMs(),
                        QStringLiteral("Executando o %1").arg(QStringLiteral("Modelo de Geração de Ondas")), 1,
                        static_cast<double>(ftempoInicioExec), mbYes, -1, true);
    } else {
        ++fNpassos;
    }
    L.primeiroProgresso = false;
}

void THidro::ChamaPASSOMH()
{
    EstadoLacoHidro& L = *fLaco;
    const TMalha& m = *Malha;
    KelvraPassomhArgs a{};
    // 1-5 pre-processing and element parameters
    a.HN = fHN.data();
    a.SNX = fSNX.data();
    a.CNX = fCNX.data();
    a.CORIF = fCORIF.data();
    a.EdVis = fEdVis.data();
    // 6-12 boundary values and wind stresses of the step
    a.BV1 = fFA->BV1.data();
    a.BV2 = fFT->BV2.data();
    a.ZALAGA = fFT->ZALAGA.data();
    a.Tsx1 = Vento->TSX1().data();
    a.Tsy1 = Vento->TSY1().data();
    a.Tsx = Vento->TSX().data();
    a.Tsy = Vento->TSY().data();
    // 13-18 layered velocities and density
    a.U0 = fU0.data();
    a.U2 = fU2.data();
    a.V0 = fV0.data();
    a.V2 = fV2.data();
    a.W0 = fW0.data();
    a.RO3D = L.RHO3D.data();
    // 19-22 absorbing groups
    a.CABSOR = absorcao->CABSOR.data();
    a.UAB = absorcao->UAB.data();
    a.VAB = absorcao->VAB.data();
    a.EAB = absorcao->EAB.data();
    // 23-34 nodes, solution levels, density, fluxes, radiation, areas
    a.X = m.nos.X.data();
    a.Y = m.nos.Y.data();
    a.H = fH.data();
    a.HANT = L.H0.data();
    a.Rugosidade = m.nos.Rugosidade.data();
    a.EUV1 = fEUV1.data();
    a.EUV2 = fEUV2.data();
    a.GRHS = fGRHS.data();
    a.RO = L.RHO.data();
    a.PEI = L.fluxoVertical.data();
    a.TEMPORAD = fFA->tempoRad.data();
    a.AREANO = L.areaNos.data();
    // 35-38 submerged structures
    a.CoefArrasto = estrutura->fCoefArrasto.data();
    a.Altura = estrutura->fAltura.data();
    a.Largura = estrutura->fLargura.data();
    a.AreaSecao = estrutura->fAreaSecao.data();
    // 39-47 waves, internal conditions, element Courant numbers
    a.UBM = fUBM.data();
    a.DPO = fDPO.data();
    a.SXX = L.SXX.data();
    a.SYY = L.SYY.data();
    a.SXY = L.SXY.data();
    a.WMSL = L.wmsl.data();
    a.PNCIE = fCondIntElev->fPNCI.data();
    a.PNCIV = fCondIntVel->fPNCI.data();
    a.NCOURANT = L.courantElem.data();
    // 48-50 floating structures and the engine's per-element values
    a.Dfe = fEF->fDfe.data();
    a.Zfix = fEF->fZfix.data();
    a.DTELE = L.auxElem.data();
    // 51-66 node lists, connectivity, boundaries, structures, conditions
    a.Nim = fNim.data();
    a.NN2T = fNN2T.data();
    a.NODREP = m.NODREP.data();
    a.NODCON = fNODCON.data();
    a.MNX1 = fFA->MNX1.data();
    a.DryNode = fDryNode.data();
    a.LISTA = absorcao->LISTA.data();
    a.Elementos = m.Elementos.data();
    a.NBV1 = fFA->NBV1.data();
    a.NBV2 = fFT->NBV2.data();
    a.NN2C = fFT->nn2c.data();
    a.Quantidade = estrutura->fQuantidade.data();
    a.NoEstrutura = estrutura->fNo.data();
    a.ModoAbsorcao = absorcao->fModoAbsorcao.data();
    a.NCIE = fCondIntElev->fNCI.data();
    a.NCIV = fCondIntVel->fNCI.data();
    // 67-71 filter scales and Courant numbers, by reference
    a.Sfwx = &fSfwx;
    a.Sfwy = &fSfwy;
    a.Sfwt = &fSfwt;
    a.CourantMedio = &fCourantMedio;
    a.CourantMaximo = &fCourantMaximo;
    // 72-104 counts and switches
    a.NE = m.NumElementos;
    a.NN = m.numNos;
    a.NN2CT = tamanho(fFT->nn2c);
    a.Tipo3D = fTipo3D;
    a.NPV = fNumPontosVertical;
    a.NN1 = fFA->NN1;
    a.NN2 = fFT->NN2;
    a.NNIM = tamanho(fNim);
    a.NEQ = 3 * m.numNos;
    a.TipoVento = Vento->geral().GetTipo();
    a.ModoViscosidade = fModoViscosidade;
    a.TipoFA = fFA->tipo;
    a.TipoFT = fFT->tipo;
    a.ModoVertices = fFT->modoVertices;
    a.MQBV2 = fFT->MQBV2;
    a.NSBT = fFA->NSBT;
    a.NSBI = fFA->NSBI;
    a.NumNosAbs = absorcao->fNumNos;
    a.NumeroTotal = estrutura->fNumeroTotal;
    a.EQF = fEQF;
    a.EFI = fEFI;
    a.VFI = fVFI;
    a.Solver = L.solver;
    a.NumTermos = fParamGMRES.numTermosExec;
    a.ComAdveccao = fComAdveccao;
    a.ComAbsorcao = fComAbsorcao;
    a.ModoIntegracao = L.modoIntegracao;
    a.TipoEfeitoOndas = fTipoEfeitoOndas;
    a.COMCINTE = fCondIntElev->fCOMCINT;
    a.NumNosCondE = fCondIntElev->fNumNosCond;
    a.COMCINTV = fCondIntVel->fCOMCINT;
    a.NumNosCondV = fCondIntVel->fNumNosCond;
    a.MetodoSolucao = L.metodoSolucao;
    // 105-128 times, constants, tolerances, porous layer
    a.Tempo = fTempo;
    a.TempoInicial = fTempoInicialSimulacao;
    a.TempoFinal = fTempoFinalSimulacao;
    a.DT = fpassoTempoExec;
    a.RDTSED = L.razaoPassoSed;
    a.CteVonKarman = fCteVonKarman;
    a.Gravidade = m.Local().CteGravidade();
    a.Sedv = fSedv;
    a.ZBST = fZBST;
    a.CoefDeslizamento = fFT->CoefDeslizamento;
    a.TaludeMaximo = fFT->TaludeMaximo;
    a.DTABE = L.razaoBaciaExterna;
    a.TolConv = fParamGMRES.tolConvExec;
    a.TolPerm = fParamGMRES.tolPermExec;
    a.powerEQF = fpowerEQF;
    a.powerEFI = fpowerEFI;
    a.powerVFI = fpowerVFI;
    a.MassaEspecificaAgua = m.MassaEspecificaAgua;
    a.PermeabilidadeMeioPoroso = pas->fPermeabilidadeMeioPoroso;
    a.EspessuraMeioPoroso = pas->fEspessuraMeioPoroso;
    a.EspessuraZonaTrans = pas->fEspessuraZonaTrans;
    a.AssimetriaTransicao = pas->fAssimetriaTransicao;
    a.FatorRugosidade = pas->fFatorRugosidade;
    a.CalibradorCeleridade = fCalibradorCeleridade;
    // 129-130 outputs
    a.codErro = &L.codigo;
    a.NumIteracoes = &fNumIteracoes;
    a.callWith(modelEngines().kelvra.PASSOMH);
}

void THidro::ChamaDUTOSOL()
{
    EstadoLacoHidro& L = *fLaco;
    const TMalha& m = *Malha;
    const TDutosMH& d = *fDuto;
    const TSoleirasMH& s = *fSoleira;
    KelvraDutosolArgs a{};
    // 1-8 time, gravity, land-boundary values, roughness, reversal memory
    a.Tempo = fTempo;
    a.Gravidade = m.Local().CteGravidade();
    a.BV2 = fFT->BV2.data();
    a.Rugosidade = m.nos.Rugosidade.data();
    a.TREVSOL = L.auxSoleira1.data();
    a.QREVSOL = L.auxSoleira2.data();
    a.TREVDUTO = L.auxDuto1.data();
    a.QREVDUTO = L.auxDuto2.data();
    // 9-23 pipes, solution levels, depth, weirs, transition times
    a.CargaDuto = d.CargaDuto.data();
    a.compDuto = d.compDuto.data();
    a.RugDuto = d.RugDuto.data();
    a.RHDuto = d.RHDuto.data();
    a.ahDuto = d.ahDuto.data();
    a.fvduto = d.fvduto.data();
    a.GRHS = fGRHS.data();
    a.EUV1 = fEUV1.data();
    a.EUV2 = fEUV2.data();
    a.Z = m.nos.Profundidade.data();
    a.CTCRISTA = s.CTCRISTA.data();
    a.QSOL = s.QSOL.data();
    a.AltBas = s.AltBas.data();
    a.TempoTransicao = d.TempoTransicao.data();
    a.TempoTransicaoSol = s.TempoTransicaoSol.data();
    // 24-35 node lists and gates
    a.NBV2 = fFT->NBV2.data();
    a.NODUTO = d.NODUTO.data();
    a.IFNODUTO = d.IFNODUTO.data();
    a.TipoDuto = d.TipoDuto.data();
    a.NOSOL = s.NOSOL.data();
    a.IFNOSOL = s.IFNOSOL.data();
    a.NONIVELASOL = s.NONIVELASOL.data();
    a.NONIVELBSOL = s.NONIVELBSOL.data();
    a.NONIVELADUTO = d.NONIVELADUTO.data();
    a.NONIVELBDUTO = d.NONIVELBDUTO.data();
    a.PortaBasculanteDuto = d.PortaBasculanteDuto.data();
    a.PortaBasculanteSol = s.PortaBasculanteSol.data();
    // 36-42 switch and counts
    a.MQBV2 = fFT->MQBV2;
    a.NN2 = fFT->NN2;
    a.NN = m.numNos;
    a.nDuto = d.nDuto;
    a.ndimNo = d.ndimNo;
    a.nSoleira = s.nSoleira;
    a.ndimnosol = s.ndimnosol;
    a.callWith(modelEngines().kelvra.DUTOSOL);
}
