// The spectral propagation run: one march for every component, each row
// step of two sub-rows, the row's results to RESULT.CDS and ESTACAO.CDS.
#include "CorridaMPOS.h"

#include "Caminhos.h"
#include "CamposResultadoMPO.h"
#include "ClientDataSet.h"
#include "DelphiFormat.h"
#include "Estacoes.h"
#include "MensagensMPO.h"
#include "ModelEngines.h"
#include "ProgramLog.h"
#include "SchemaColumns.h"
#include "TSwelkin.h"

#include <QFile>

#include <cmath>

namespace {

// The station table's columns come from the result options, so a column that is missing is skipped
// instead of failing the run.
void poe(corvane::ClientDataSet& t, const char* nome, double v)
{
    if (corvane::CdsField* f = t.findField(QString::fromLatin1(nome)))
        f->setAsFloat(v);
}

void zeros(std::vector<double>& v, size_t n)
{
    v.assign(n, 0.0);
}

} // namespace

bool TSwelkin::ExecutaMPOS(TArgsExecucaoMPO& args)
{
    TCorridaMPOS corrida(*this, args);
    return corrida.Executa();
}

TCorridaMPOS::TCorridaMPOS(TSwelkin& modelo, TArgsExecucaoMPO& args) : TCorridaBaseMPO(modelo, args)
{
    F = NumFreqs;
    // The wave data may be null here and the counts are then 0, but prepara dereferences it, so a
    // run needs it set. T rows of P amplitudes must fit in the 2 * P * F * C elements that aloca
    // provides.
    C = m.fOnda ? m.fOnda->_ncompwave : 0;
    T = m.fOnda ? m.fOnda->_totalAmpl : 0;
    P = g.P();
}

TCorridaMPOS::~TCorridaMPOS()
{
    try {
        LiberaRecursosMPOS();
    } catch (...) {
    }
}

// Prepares, calls INWAVE and INIMODELS once, then marches all components together over the row
// steps. prepara is inside the try block because leAmplitudes, which it calls, can throw
// FaltaAmplitudes. A march that stops because m.fExecutando went false still returns true.
bool TCorridaMPOS::Executa()
{
    fTrava.emplace();
    try {
        if (!prepara()) {
            LiberaRecursosMPOS();
            m.fExecutando = false;
            return false;
        }
        m.ftempoInicioExec = m.ftickCountAnterior = TSwelkin::Tick();
        inwave.callWith(swelkin().INWAVE);
        inimodels.callWith(swelkin().INIMODELS);
        // Has to follow INIMODELS: fdcalcs takes omega and kbar1 by value, while INIMODELS gets
        // their addresses. Filled earlier, the list would carry their initial zeros.
        preencheArgumentos();
        shallow = 0;
        status = 0;
        for (int j = 1; j <= g.MR - 1; ++j)
            if (!passoLinha(j))
                break;
        if (m.fExecutando && fArgs.GravaUltimaLinha)
            gravaUltimaLinha();
    } catch (const FaltaAmplitudes&) {
        // The specific handler stays ahead of the general one, since FaltaAmplitudes is itself a
        // std::exception. The library and the files are released before the message goes out.
        LiberaRecursosMPOS();
        FaltaDeAmplitudes();
        return false;
    } catch (const std::exception& e) {
        const QString motivo = QString::fromUtf8(e.what());
        LiberaRecursosMPOS();
        Falha(Format(QStringLiteral("Tempo: %12.4f - Erro na execução do %s: %s "),
                     {m.fTempo, QStringLiteral("Modelo de Propagação de Ondas"), motivo}),
              motivo);
        return false;
    }
    LiberaRecursosMPOS();
    return true;
}

bool TCorridaMPOS::prepara()
{
    // Two sub-rows per row step, fixed for the run: aloca sizes depthSub, subA and subB from this
    // value and passoLinha rejects any other.
    md = 2;
    m.EnviaMensagem(MensagemMPO::InicioCorrida, (md - 1) * g.MR, 0);
    criaArquivos();
    aloca();
    if (!AbreAmplitudes())
        return false;
    leAmplitudes();
    if (GradePropria()) {
        if (ComTexto())
            AbreTexto();
        if (Acoplado())
            fArgs.campos->Dimensiona(fArgs.NumNos());
        const int n = m.fEstacao ? m.fEstacao->qtd : 0;
        linhaEst.assign(n, -1);
        colunaEst.assign(n, -1);
        for (int e = 0; e < n; ++e) {
            double xg, yg;
            g.Coordenadas(m.fEstacao->coordX[e], m.fEstacao->coordY[e], xg, yg);
            // Rounds to the nearest row and line: xg = 12.4 and yg = 7.6 give 12 and 8. The row is
            // later compared with the step number j, which runs from 1 to MR - 1, so a station
            // that rounds outside that range gets no record.
            linhaEst[e] = static_cast<int>(std::nearbyint(xg));
            colunaEst[e] = static_cast<int>(std::nearbyint(yg));
        }
    }
    // INREF's list takes raw pointers into arrays that aloca sized, so aloca must come first and
    // none of them may grow during the run.
    ArgumentosInref(depth, fator.data(), fator2.data());
    if (!ChamaInref())
        return false;
    ArgumentosInwave(fator.data());
    const TOndas& o = *m.fOnda;
    const double G = m.fConstGrav;
    // mdArrays is the sub-row dimension of the arrays and has to agree with the factor 2 in aloca.
    // omega and kbar1 go in by address, to be copied into fdcalcs afterwards. One tide level,
    // tide[0], serves the whole run.
    inimodels = SwelkinInimodelsArgs{.fntype = m.fntype,
                                     .fiinput = m.fiinput,
                                     .NPTS = g.NPTS,
                                     .MR = g.MR,
                                     .NR = g.NR,
                                     .ND = g.ND,
                                     .mdArrays = 2,
                                     .P = P,
                                     .md = md,
                                     .F = F,
                                     .C = C,
                                     .T = T,
                                     .fSolAnalitica = m.fSolAnalitica,
                                     .nwavs = o.nwavs.data(),
                                     .omega = &omega,
                                     .kbar1 = &kbar1,
                                     .dx = g.dx,
                                     .dy = g.dy,
                                     .EPS = kEPS,
                                     .fConstGrav = G,
                                     .ffpeak = m.ffpeak,
                                     .tideLevel = o.tide[0],
                                     .amp = o.amp.data(),
                                     .dir = o.dir.data(),
                                     .freqs = o.freqs.data(),
                                     .depth = depth,
                                     .fUR = m.fUR.data(),
                                     .freqWork = freqWork.data(),
                                     .height = height.data(),
                                     .angle = angle.data(),
                                     .S1 = S1.data(),
                                     .amplitudes = amplitudes.data(),
                                     .fIff = m.fIff.data(),
                                     .dconv = fator.data(),
                                     .fIBC = m.fIBC,
                                     .iu = iu,
                                     .fICUR = m.fICUR,
                                     .maxSubRows = maxSubRows,
                                     .fiwave = m.fiwave};
    return true;
}

void TCorridaMPOS::criaArquivos()
{
    // passoLinha tests the same condition before it writes: gravaPrimeiraLinha and gravaSubLinha
    // dereference these tables without a check, so the two conditions have to stay equal.
    if (GradePropria() && !Acoplado()) {
        m.CriaTabelaResultado(JuntaCaminhoMPO(m.fDiretorioResultados, ArquivoResultadoMPO::Result));
        m.tblEstacao = std::make_unique<corvane::ClientDataSet>();
        CriaArquivoResultadoMPO(*m.tblEstacao, JuntaCaminhoMPO(m.fDiretorioResultados, ArquivoResultadoMPO::Estacao),
                                CamposEstacaoMPO(m.OpcoesResultado(false)));
        m.tblEstacao->setLogChanges(false);
    }
}

void TCorridaMPOS::aloca()
{
    // A reference, not a copy: a field that is too short is enlarged with zeros in the model
    // itself, and a longer one keeps its size. depth then points into it, so nothing may resize
    // the field during the run.
    std::vector<double>& campo = fArgs.modeloAoLargo ? m.fDrLargo : m.fDR;
    if (campo.size() < static_cast<size_t>(g.MR) * g.NR)
        campo.resize(static_cast<size_t>(g.MR) * g.NR, 0.0);
    depth = campo.data();
    const size_t p = P, f = F, c = C;
    zeros(height, p);
    zeros(angle, g.NR);
    zeros(pointDir, p * f * c);
    for (std::vector<double>* v : {&sxx, &sxy, &syy})
        zeros(*v, p);
    for (std::vector<double>* v : {&meanLevel, &line1, &line2})
        zeros(*v, g.NR);
    // Sub-row 1 takes elements 0 to P - 1 and sub-row 2 starts at P, the offset gravaSubLinha
    // uses.
    for (std::vector<double>* v : {&depthSub, &subA, &subB})
        zeros(*v, md * p);
    zeros(rowWork, g.MR);
    zeros(freqWork, 2 * f);
    for (std::vector<double>* v : {&S1, &S2, &S3, &S4, &S5})
        zeros(*v, 2 * p * f);
    // Two sub-rows of P points for each frequency and direction: P = 201, F = 5 and C = 9 give
    // 18090 complex values.
    amplitudes.assign(2 * p * f * c, SwelkinComplex{0, 0});
    amplitudes2.assign(2 * p * f * c, SwelkinComplex{0, 0});
    zeros(fator, 2);
    zeros(fator2, 2);
    if (fArgs.GravaUltimaLinha) {
        const QString arquivo = JuntaCaminhoMPO(m.fDiretorioResultados, ArquivoResultadoMPO::LinhaAmplitude);
        QFile::remove(arquivo);
        linhaAmpl = std::make_unique<corvane::ClientDataSet>();
        CriaArquivoResultadoMPO(*linhaAmpl, arquivo, CamposLinhaAmplitude());
        linhaAmpl->setLogChanges(false);
    }
}

// Every component's first row, before INREF, one block of the file each.
void TCorridaMPOS::leAmplitudes()
{
    if (!fTemAmplitudes)
        return;
    // Component t fills the slice that starts at t * P, so with P = 201 the third begins at
    // element 402. Only the first NPTS elements of a slice are written; any others keep the zeros
    // from aloca. A file with too few blocks ends in FaltaAmplitudes.
    for (int t = 0; t < T; ++t) {
        fAmplitudes.Interpola(amplitudes.data() + static_cast<size_t>(t) * P, g.NPTS, g.dy / g.ND);
        fAmplitudes.ProximoBloco();
    }
    fAmplitudes.Fecha();
}

// Fills the lists of the calls made inside the march. Scalars that change per step, such as row,
// subRow, mode and dxs, get starting values here and passoLinha replaces them before use.
void TCorridaMPOS::preencheArgumentos()
{
    const TOndas& o = *m.fOnda;
    const double G = m.fConstGrav, t0 = o.tide[0];
    grids = SwelkinGridsArgs{.dxs = &dxs,
                             .dx = g.dx,
                             .dy = g.dy,
                             .EPS = kEPS,
                             .fConstGrav = G,
                             .tideLevel = t0,
                             .md = &md,
                             .NPTS = g.NPTS,
                             .row = 1,
                             .MR = g.MR,
                             .NR = g.NR,
                             .ND = g.ND,
                             .mdArrays = 2,
                             .P = P,
                             .maxSubRows = maxSubRows,
                             .F = F,
                             .irow = irow.data(),
                             .depth = depth,
                             .fUR = m.fUR.data(),
                             .fVR = m.fVR.data(),
                             .depthSub = depthSub.data(),
                             .subA = subA.data(),
                             .subB = subB.data(),
                             .rowWork = rowWork.data(),
                             .freqs = o.freqs.data(),
                             .freqWork = freqWork.data(),
                             .S4 = S4.data()};
    // md goes in by value and is not refreshed later, which holds only because passoLinha refuses
    // a GRIDS result other than 2.
    grids2 = SwelkinGrids2Args{.dx = g.dx,
                               .dy = g.dy,
                               .tideLevel = t0,
                               .md = md,
                               .NPTS = g.NPTS,
                               .row = 1,
                               .MR = g.MR,
                               .NR = g.NR,
                               .ND = g.ND,
                               .P = P,
                               .depth = depth,
                               .fUR = m.fUR.data(),
                               .fVR = m.fVR.data(),
                               .depthSub = depthSub.data(),
                               .subA = subA.data(),
                               .subB = subB.data(),
                               .rowWork = rowWork.data()};
    // mode is 1 for the starting row and 2 for the sub-row being marched to. Both CONS calls share
    // this list, so passoLinha sets subRow and mode before each one.
    cons = SwelkinConsArgs{.subRow = 1,
                           .mode = 1,
                           .NPTS = g.NPTS,
                           .MR = g.MR,
                           .NR = g.NR,
                           .mdArrays = 2,
                           .P = P,
                           .md = md,
                           .F = F,
                           .C = C,
                           .fSolAnalitica = m.fSolAnalitica,
                           .fIff = m.fIff.data(),
                           .nwavs = o.nwavs.data(),
                           .EPS = kEPS,
                           .fConstGrav = G,
                           .fCoefAmortFundo = m.fCoefAmortFundo,
                           .freqs = o.freqs.data(),
                           .depthSub = depthSub.data(),
                           .subA = subA.data(),
                           .S1 = S1.data(),
                           .S2 = S2.data(),
                           .S3 = S3.data(),
                           .S4 = S4.data(),
                           .freqWork = freqWork.data(),
                           .S5 = S5.data(),
                           .amplitudes2 = amplitudes2.data(),
                           .amplitudes = amplitudes.data()};
    // Used once, on the first step, ahead of the starting row's records. On later rows the same
    // height, angle and stress arrays go through FDCALCS instead.
    radstress = SwelkinRadstressArgs{.NPTS = g.NPTS,
                                     .ND = g.ND,
                                     .NR = g.NR,
                                     .MR = g.MR,
                                     .mdArrays = 2,
                                     .P = P,
                                     .F = F,
                                     .C = C,
                                     .nwavs = o.nwavs.data(),
                                     .EPS = kEPS,
                                     .fConstGrav = G,
                                     .fCoefAmortFundo = m.fCoefAmortFundo,
                                     .ffpeak = m.ffpeak,
                                     .tideLevel = t0,
                                     .dir = o.dir.data(),
                                     .S2 = S2.data(),
                                     .depth = depth,
                                     .fUR = m.fUR.data(),
                                     .height = height.data(),
                                     .sxx = sxx.data(),
                                     .sxy = sxy.data(),
                                     .syy = syy.data(),
                                     .angle = angle.data(),
                                     .amplitudes = amplitudes.data()};
    // omega and kbar1 are copied as they stand now, after INIMODELS. iflag, shallow and status go
    // in by address; passoLinha tests the last two after the call.
    fdcalcs = SwelkinFdcalcsArgs{.row = 1,
                                 .subRow = 2,
                                 .fIBC = m.fIBC,
                                 .fntype = m.fntype,
                                 .MR = g.MR,
                                 .NR = g.NR,
                                 .ND = g.ND,
                                 .md = md,
                                 .NPTS = g.NPTS,
                                 .mdArrays = 2,
                                 .P = P,
                                 .F = F,
                                 .C = C,
                                 .T = T,
                                 .fSolAnalitica = m.fSolAnalitica,
                                 .iflag = &iflag,
                                 .shallow = &shallow,
                                 .status = &status,
                                 .ffpeak = m.ffpeak,
                                 .omega = omega,
                                 .kbar1 = kbar1,
                                 .dxs = 0,
                                 .dryDepth = dryDepth,
                                 .fConstGrav = G,
                                 .EPS = kEPS,
                                 .freqs = o.freqs.data(),
                                 .depthSub = depthSub.data(),
                                 .subA = subA.data(),
                                 .subB = subB.data(),
                                 .S1 = S1.data(),
                                 .S2 = S2.data(),
                                 .S3 = S3.data(),
                                 .S4 = S4.data(),
                                 .freqWork = freqWork.data(),
                                 .S5 = S5.data(),
                                 .height = height.data(),
                                 .pointDir = pointDir.data(),
                                 .angle = angle.data(),
                                 .sxx = sxx.data(),
                                 .sxy = sxy.data(),
                                 .syy = syy.data(),
                                 .lineWork1 = line1.data(),
                                 .lineWork2 = line2.data(),
                                 .meanLevel = meanLevel.data(),
                                 .amplitudes2 = amplitudes2.data(),
                                 .amplitudes = amplitudes.data(),
                                 .dx = g.dx,
                                 .dy = g.dy};
    // Nothing in this list changes during the march, so it is passed as filled here. gravaSubLinha
    // and gravaUltimaLinha read the arrays as RBCON leaves them.
    rbcon = SwelkinRbconArgs{.NPTS = g.NPTS,
                             .mdArrays = 2,
                             .P = P,
                             .F = F,
                             .C = C,
                             .T = T,
                             .freqWork = freqWork.data(),
                             .S4 = S4.data(),
                             .S3 = S3.data(),
                             .S1 = S1.data(),
                             .S2 = S2.data(),
                             .S5 = S5.data(),
                             .amplitudes2 = amplitudes2.data(),
                             .amplitudes = amplitudes.data()};
}

// Row step j; false ends the march.
bool TCorridaMPOS::passoLinha(int j)
{
    status = 0;
    grids.row = grids2.row = fdcalcs.row = j;
    grids.callWith(swelkin().GRIDS);
    // The library's spectral block is always rows r and r + 1.
    if (md != 2)
        throw std::runtime_error("Swelkin GRIDS returned a block other than two sub-rows");
    grids2.callWith(swelkin().GRIDS2);
    const bool saidas = GradePropria() && !Acoplado();
    if (j == 1) {
        // No step leads to the starting row, so its sub-row 1 is handled once here: CONS, then
        // RADSTRESS, then the records if row 1 lies in the output window.
        cons.subRow = cons.mode = 1;
        cons.callWith(swelkin().CONS);
        radstress.callWith(swelkin().RADSTRESS);
        if (saidas && m.fLinhaInicialLTC <= 1 && 1 <= m.fLinhaFinalLTC)
            gravaPrimeiraLinha();
    }
    // With md fixed at 2 this body runs once per step, for k = 2.
    for (int k = 2; k <= md; ++k) {
        // Cleared so that the SWELKIN_NO_DIRECTION test below sees this sub-row's result and not
        // one left by an earlier call.
        status = 0;
        cons.subRow = k;
        cons.mode = 2;
        cons.callWith(swelkin().CONS);
        fdcalcs.subRow = k;
        fdcalcs.dxs = dxs;
        fdcalcs.callWith(swelkin().FDCALCS);
        // A missing direction is only logged; the march goes on and the row is still written.
        if (status == SWELKIN_NO_DIRECTION)
            corvane::addToProgramLog(Format(QStringLiteral("Erro no calculo do angulo - %d - %d"), {j, k}));
        rbcon.callWith(swelkin().RBCON);
        // The answer is not used here: only m.fExecutando ends the march, and it is tested after
        // the records are written.
        if (shallow == SWELKIN_SHALLOW_STOKES)
            Pergunta(kPerguntaUrsell);
        if (saidas)
            gravaSubLinha(j);
        if (!m.fExecutando)
            break;
    }
    Progresso(1, j);
    if (!m.fExecutando)
        return false;
    rowWork[0] = -100.0;
    return true;
}

void TCorridaMPOS::gravaPrimeiraLinha()
{
    corvane::ClientDataSet& t = *m.tblResult;
    for (int l = m.fLinhaInicialLIO - 1; l <= m.fLinhaFinalLIO - 1; ++l) {
        const size_t i = static_cast<size_t>(l) * g.ND;
        t.append();
        poe(t, "ALTURA", height[i]);
        poe(t, "ANGULO", angle[l]);
        poe(t, "LAMINA", depthSub[i]);
        poe(t, "SXX", sxx[i]);
        poe(t, "SXY", sxy[i]);
        poe(t, "SYY", syy[i]);
        t.post();
    }
}

// The stations on row j and, when row j + 1 is in the window, its records.
void TCorridaMPOS::gravaSubLinha(int j)
{
    // iu counts from 1 and must be 1 or 2, the two entries of fator. The station's height, depth,
    // stresses and mean level are divided by the chosen factor.
    const double f = fator[iu - 1];
    // Offset of the second sub-row: P = 201 and md = 2 give 201, so o + i reads the row at the end
    // of the step.
    const size_t o = static_cast<size_t>(md - 1) * P;
    corvane::ClientDataSet& e = *m.tblEstacao;
    for (size_t s = 0; s < linhaEst.size(); ++s) {
        // A station beside the grid is dropped here, since its line would index outside the row
        // arrays.
        if (linhaEst[s] != j || colunaEst[s] < 0 || colunaEst[s] > g.NR - 1)
            continue;
        const size_t i = static_cast<size_t>(colunaEst[s]) * g.ND;
        e.append();
        e.fieldByName(col::REFDIFCOMPFREQUENCIA::RCFID).setAsInteger(0);
        e.fieldByName(col::ESTACAOMPO::EPOID).setAsInteger(m.fEstacao->id[s]);
        poe(e, "ALTURA", height[i] / f);
        poe(e, "ANGULO", pointDir[i]);
        poe(e, "LAMINA", depthSub[o + i] / f);
        poe(e, "SXX", sxx[i] / f);
        poe(e, "SXY", sxy[i] / f);
        poe(e, "SYY", syy[i] / f);
        poe(e, "NMO", meanLevel[colunaEst[s]] / f);
        // A zero divisor gives 0 instead of infinity or NaN.
        poe(e, "CELONDA", S4[o + i] == 0 ? 0.0 : S3[o + i] / S4[o + i]);
        poe(e, "CELGRUPO", std::sqrt(S1[o + i] * S2[o + i]));
        e.post();
    }
    // Step j ends on row j + 1: a window of rows 10 to 20 is filled by steps 9 to 19. Row 1 has no
    // such step and comes from gravaPrimeiraLinha.
    if (j + 1 < m.fLinhaInicialLTC || j + 1 > m.fLinhaFinalLTC)
        return;
    corvane::ClientDataSet& t = *m.tblResult;
    for (int l = m.fLinhaInicialLIO - 1; l <= m.fLinhaFinalLIO - 1; ++l) {
        const size_t i = static_cast<size_t>(l) * g.ND;
        t.append();
        if (corvane::CdsField* r = t.findField(col::REFDIFCOMPFREQUENCIA::RCFID))
            r->setAsInteger(0);
        poe(t, "ALTURA", height[i] / f);
        poe(t, "ANGULO", angle[l]);
        poe(t, "LAMINA", depthSub[o + i] / f);
        poe(t, "SXX", sxx[i]);
        poe(t, "SXY", sxy[i]);
        poe(t, "SYY", syy[i]);
        t.post();
    }
}

void TCorridaMPOS::gravaUltimaLinha()
{
    // Writes component after component, NPTS records each, the order in which leAmplitudes takes
    // one block per component. 45 components of 201 points make 9045 records.
    for (int t = 0; t < T; ++t)
        for (int p = 0; p < g.NPTS; ++p) {
            const SwelkinComplex& a = amplitudes[static_cast<size_t>(t) * P + p];
            linhaAmpl->append();
            poe(*linhaAmpl, "LAMREAL", a.re);
            poe(*linhaAmpl, "LAMIMAGINARIO", a.im);
            linhaAmpl->post();
        }
}

// Release, once: the library first, the arrays, then the datasets.
void TCorridaMPOS::LiberaRecursosMPOS()
{
    if (liberado)
        return;
    // Executa and the destructor both come here; setting the flag before the work keeps a failure
    // halfway from starting it a second time.
    liberado = true;
    if (fTrava && swelkin().LIBERAMEMS)
        swelkin().LIBERAMEMS();
    // depth is not in the list because it points into the model's own field. The argument lists
    // are left pointing at freed arrays, so no further call with them may follow.
    for (std::vector<double>* v :
         {&height, &angle,   &pointDir, &sxx, &sxy, &syy, &meanLevel, &line1, &line2, &depthSub, &subA,
          &subB,   &rowWork, &freqWork, &S1,  &S2,  &S3,  &S4,        &S5,    &fator, &fator2})
        std::vector<double>().swap(*v);
    std::vector<SwelkinComplex>().swap(amplitudes);
    std::vector<SwelkinComplex>().swap(amplitudes2);
    std::vector<int32_t>().swap(irow);
    fAmplitudes.Fecha();
    auto fecha = [](std::unique_ptr<corvane::ClientDataSet>& t) {
        if (t && t->active())
            t->close();
        t.reset();
    };
    fecha(linhaAmpl);
    fecha(m.tblResult);
    fecha(m.tblEstacao);
    if (fArqTexto.isOpen()) {
        fTexto.flush();
        fArqTexto.close();
    }
    // Stays last, since the library call above needs it engaged.
    fTrava.reset();
}
