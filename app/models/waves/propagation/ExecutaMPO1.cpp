// The monochromatic propagation run: per frequency, one march across the
// grid through the Swelkin library, the row's results to the result files
// or to the coupled nodes after each row step.
#include "CorridaMPO1.h"

#include "Caminhos.h"
#include "CamposResultadoMPO.h"
#include "ClientDataSet.h"
#include "DelphiFormat.h"
#include "MensagensMPO.h"
#include "ModelEngines.h"
#include "TSwelkin.h"

#include <cmath>

bool TSwelkin::ExecutaMPO1(TArgsExecucaoMPO& args)
{
    TCorridaMPO1 corrida(*this, args);
    return corrida.Executa();
}

TCorridaMPO1::TCorridaMPO1(TSwelkin& modelo, TArgsExecucaoMPO& args) : TCorridaBaseMPO(modelo, args)
{
}

TCorridaMPO1::~TCorridaMPO1()
{
    // Covers an Executa left by an exception, for example from prepara, which runs outside its try
    // block. The release does nothing the second time, and whatever it throws is swallowed here
    // because a destructor must not let an exception out.
    try {
        LiberaRecursosMPO1();
    } catch (...) {
    }
}

// Runs the frequencies one after another with fTrava engaged. A march cut short because
// m.fExecutando went false still goes through the normal release and returns true; false means
// that the preparation stopped the run or an exception ended it.
bool TCorridaMPO1::Executa()
{
    fTrava.emplace();
    if (!prepara()) {
        LiberaRecursosMPO1();
        m.fExecutando = false;
        return false;
    }
    try {
        m.ftempoInicioExec = m.ftickCountAnterior = TSwelkin::Tick();
        inwave.callWith(swelkin().INWAVE);
        status = 0;
        for (int j = 1; j <= NumFreqs && m.fExecutando; ++j)
            frequencia(j);
    } catch (const FaltaAmplitudes&) {
        // FaltaAmplitudes derives from std::runtime_error, so this handler has to stay ahead of
        // the general one, or a short file would be reported as an ordinary failure. Both release
        // before they report.
        LiberaRecursosMPO1();
        FaltaDeAmplitudes();
        return false;
    } catch (const std::exception& e) {
        const QString motivo = QString::fromUtf8(e.what());
        LiberaRecursosMPO1();
        Falha(Format(QStringLiteral("Erro na execução do modelo de propagação de onda: %s "), {motivo}), motivo);
        return false;
    }
    LiberaRecursosMPO1();
    return true;
}

// Steps 1 to 7 of the run: the files, the arrays, the amplitude input, the
// coordinates and INREF. False when the run stops there.
bool TCorridaMPO1::prepara()
{
    m.EnviaMensagem(MensagemMPO::InicioCorrida, NumFreqs * g.MR, fArgs.modeloAoLargo ? 1 : 0);
    criaArquivos();
    aloca();
    if (!AbreAmplitudes())
        return false;
    if (GradePropria()) {
        if (Acoplado()) {
            CoordenadasNos();
            if (ComTexto())
                AbreTexto();
        } else {
            CoordenadasEstacoes();
        }
    }
    // campos is used without a test, so the caller has to set it. A run that is not on its own
    // grid sizes it to 0, and so does one without coupled nodes, where NumNos returns 0 for a null
    // xc.
    fArgs.campos->Dimensiona(GradePropria() ? fArgs.NumNos() : 0);
    if (!ChamaInref())
        return false;
    preencheArgumentos();
    return true;
}

void TCorridaMPO1::criaArquivos()
{
    if (GradePropria() && !Acoplado()) {
        const TOpcoesResultadoMPO o = m.OpcoesResultado(true);
        m.tblEstacao = std::make_unique<corvane::ClientDataSet>();
        CriaArquivoResultadoMPO(*m.tblEstacao, JuntaCaminhoMPO(m.fDiretorioResultados, ArquivoResultadoMPO::Estacao),
                                CamposEstacaoMPO(o));
        m.tblEstacao->setLogChanges(false);
        m.CriaTabelaResultado(JuntaCaminhoMPO(m.fDiretorioResultados, ArquivoResultadoMPO::Result));
        if (m.fComElevacaoSuperficie) {
            // One surface file per subdivision of the line spacing: ND = 4 gives four files,
            // numbered 1 to 4, kept in superficies until the release.
            for (int n = 1; n <= g.ND; ++n) {
                auto t = std::make_unique<corvane::ClientDataSet>();
                CriaArquivoResultadoMPO(*t, JuntaCaminhoMPO(m.fDiretorioResultados, ArquivoResultadoMPO::Superficie(n)),
                                        CamposSuperficie(o));
                t->setLogChanges(false);
                superficies.push_back(std::move(t));
            }
            numDiv = std::make_unique<corvane::ClientDataSet>();
            CriaArquivoResultadoMPO(*numDiv, JuntaCaminhoMPO(m.fDiretorioResultados, ArquivoResultadoMPO::NumDivEmX),
                                    CamposNumDivEmX(o));
            numDiv->setLogChanges(false);
        }
    }
    if (fArgs.GravaUltimaLinha) {
        linhaAmpl = std::make_unique<corvane::ClientDataSet>();
        CriaArquivoResultadoMPO(*linhaAmpl,
                                JuntaCaminhoMPO(m.fDiretorioResultados, ArquivoResultadoMPO::LinhaAmplitude),
                                CamposLinhaAmplitude());
        linhaAmpl->setLogChanges(false);
    }
}

void TCorridaMPO1::aloca()
{
    const size_t P = g.P(), MR = g.MR, NR = g.NR;
    // Copies the model's depth field, so the resize below pads the run's own copy with zeros up to
    // MR * NR and leaves the model's untouched.
    depth = fArgs.modeloAoLargo ? m.fDrLargo : m.fDR;
    depth.resize(MR * NR, 0.0);
    m.dconv.assign(2, 0.0);
    m.dconv2.assign(2, 0.0);
    workA.assign(MR, 0.0);
    workB.assign(MR, 0.0);
    for (std::vector<double>* v :
         {&m.thet, &m.heightb, &m.sbxx, &m.sbxy, &m.sbyy, &m.urs, &m.heigth, &m.sxxTemp, &m.sxyTemp, &m.syyTemp})
        v->assign(P, 0.0);
    m.ibr.assign(P, 0);
    for (std::vector<SwelkinComplex>* v : {&m.beta, &m.gamma, &m.rhs, &m.sol, &m.ac, &m.bc, &m.cc})
        v->assign(P, SwelkinComplex{0, 0});
    for (std::vector<double>* v : {&angAnt, &syyAnt, &altAnt, &ubmAnt, &sxxAnt, &sxyAnt, &nivel, &nivelAnt})
        v->assign(NR, 0.0);
    m.bottomu.assign(NR, 0.0);
    // INREF's list takes raw pointers, so depth, dconv and dconv2 must have their final size
    // before this line and may not grow until the release.
    ArgumentosInref(depth.data(), m.dconv.data(), m.dconv2.data());
}

void TCorridaMPO1::preencheArgumentos()
{
    TOndas& o = *m.fOnda;
    const size_t P = g.P();
    // The block arrays never move: a block holds at most the library's cap.
    const size_t cap = static_cast<size_t>(std::max(maxSubRows, 2)) * P;
    for (std::vector<SwelkinComplex>* v : {&m.a, &m.w, &m.wb})
        v->reserve(cap);
    for (std::vector<double>* v : {&m.k, &m.d, &m.u, &m.v, &m.p, &m.q, &m.sig, &m.dd, &m.surface, &m.bottomu})
        v->reserve(cap);
    const double G = m.fConstGrav;
    ArgumentosInwave(m.dconv.data());
    inimodel = SwelkinInimodelArgs{.j = 1,
                                   .fntype = m.fntype,
                                   .fiinput = m.fiinput,
                                   .fiwave = m.fiwave,
                                   .ND = g.ND,
                                   .md = 1,
                                   .NPTS = g.NPTS,
                                   .MR = g.MR,
                                   .NR = g.NR,
                                   .NumFreqs = NumFreqs,
                                   ._ncompwave = o._ncompwave,
                                   .fSolAnalitica = m.fSolAnalitica,
                                   .nwavs = o.nwavs.data(),
                                   .omega = &omega,
                                   .kbar1 = &kbar1,
                                   .fThet0 = m.fThet0,
                                   .dy = g.dy,
                                   .EPS = kEPS,
                                   .fConstGrav = G,
                                   .thet = m.thet.data(),
                                   .tide = o.tide.data(),
                                   .amp = o.amp.data(),
                                   .dir = o.dir.data(),
                                   .edens = o.edens.data(),
                                   .freqs = o.freqs.data(),
                                   .workA = workA.data(),
                                   .d = m.d.data(),
                                   .depth = depth.data(),
                                   .fUR = m.fUR.data(),
                                   .k = m.k.data(),
                                   .workB = workB.data(),
                                   .heightb = m.heightb.data(),
                                   .a = m.a.data()};
    // dxs, md and status go in by address: passoLinha reads all three after GRID and hands md and
    // dxs on to the later calls by value. j and row are replaced on each row step.
    grid = SwelkinGridArgs{.dxs = &dxs,
                           .dx = g.dx,
                           .dy = g.dy,
                           .EPS = kEPS,
                           .fConstGrav = G,
                           .md = &md,
                           .status = &status,
                           .j = 1,
                           .NPTS = g.NPTS,
                           .row = 1,
                           .MR = g.MR,
                           .NR = g.NR,
                           .ND = g.ND,
                           .fICUR = m.fICUR,
                           .maxSubRows = maxSubRows,
                           .NumFreqs = NumFreqs,
                           .fSolAnalitica = m.fSolAnalitica,
                           .irow = irow.data(),
                           .depth = depth.data(),
                           .fUR = m.fUR.data(),
                           .fVR = m.fVR.data(),
                           .d = m.d.data(),
                           .u = m.u.data(),
                           .v = m.v.data(),
                           .workA = workA.data(),
                           .freqs = o.freqs.data(),
                           .tide = o.tide.data(),
                           .workB = workB.data(),
                           .k = m.k.data()};
    grid2 = SwelkinGrid2Args{.dx = g.dx,
                             .dy = g.dy,
                             .md = 1,
                             .j = 1,
                             .NPTS = g.NPTS,
                             .row = 1,
                             .MR = g.MR,
                             .NR = g.NR,
                             .ND = g.ND,
                             .fICUR = m.fICUR,
                             .NumFreqs = NumFreqs,
                             .depth = depth.data(),
                             .fUR = m.fUR.data(),
                             .fVR = m.fVR.data(),
                             .d = m.d.data(),
                             .u = m.u.data(),
                             .v = m.v.data(),
                             .workA = workA.data(),
                             .tide = o.tide.data(),
                             .freqs = o.freqs.data()};
    con = SwelkinConArgs{.j = 1,
                         .row = 1,
                         .md = 1,
                         .NPTS = g.NPTS,
                         .MR = g.MR,
                         .NR = g.NR,
                         .ND = g.ND,
                         .NumFreqs = NumFreqs,
                         .fSolAnalitica = m.fSolAnalitica,
                         .fIff = m.fIff.data(),
                         .EPS = kEPS,
                         .fConstGrav = G,
                         .fCoefAmortFundo = m.fCoefAmortFundo,
                         .fKAP = m.fKAP,
                         .freqs = o.freqs.data(),
                         .q = m.q.data(),
                         .d = m.d.data(),
                         .u = m.u.data(),
                         .p = m.p.data(),
                         .sig = m.sig.data(),
                         .bottomu = m.bottomu.data(),
                         .k = m.k.data(),
                         .workB = workB.data(),
                         .dd = m.dd.data(),
                         .w = m.w.data(),
                         .a = m.a.data()};
    // The zeros for omega, kbar1, tideLevel, nlim and dxs are starting values: frequencia sets the
    // first four per frequency and passoLinha sets dxs after GRID. sxxAnt, sxyAnt, nivel and
    // nivelAnt go straight to FDCALC; guardaLinhaAnterior does not touch them.
    fdcalc = SwelkinFdcalcArgs{.wb = m.wb.data(),
                               .w = m.w.data(),
                               .a = m.a.data(),
                               .beta = m.beta.data(),
                               .gamma = m.gamma.data(),
                               .ac = m.ac.data(),
                               .bc = m.bc.data(),
                               .cc = m.cc.data(),
                               .rhs = m.rhs.data(),
                               .sol = m.sol.data(),
                               .freqs = o.freqs.data(),
                               .q = m.q.data(),
                               .d = m.d.data(),
                               .u = m.u.data(),
                               .v = m.v.data(),
                               .p = m.p.data(),
                               .sig = m.sig.data(),
                               .bottomu = m.bottomu.data(),
                               .workA = workA.data(),
                               .k = m.k.data(),
                               .workB = workB.data(),
                               .dd = m.dd.data(),
                               .heightb = m.heightb.data(),
                               .thet = m.thet.data(),
                               .sbxx = m.sbxx.data(),
                               .sbxy = m.sbxy.data(),
                               .sbyy = m.sbyy.data(),
                               .surface = m.surface.data(),
                               .sxxPrev = sxxAnt.data(),
                               .sxyPrev = sxyAnt.data(),
                               .meanLevel = nivel.data(),
                               .meanLevelPrev = nivelAnt.data(),
                               .depth = depth.data(),
                               .urs = m.urs.data(),
                               .heigth = m.heigth.data(),
                               .sxyTemp = m.sxyTemp.data(),
                               .sxxTemp = m.sxxTemp.data(),
                               .syyTemp = m.syyTemp.data(),
                               .j = 1,
                               .row = 1,
                               .fIBC = m.fIBC,
                               .fismooth = m.fismooth,
                               .fntype = m.fntype,
                               .MR = g.MR,
                               .NR = g.NR,
                               .ND = g.ND,
                               .md = 1,
                               .NPTS = g.NPTS,
                               .NumFreqs = NumFreqs,
                               .nlim = 0,
                               .iflag = &iflag,
                               .status = &status,
                               .ibr = m.ibr.data(),
                               .rflag = &rflag,
                               .fConstGrav = G,
                               .omega = 0,
                               .kbar1 = 0,
                               .dxs = 0,
                               .dryDepth = dryDepth,
                               .fKAP = m.fKAP,
                               .fPesoLocal = m.fPesoLocal,
                               .dx = g.dx,
                               .dy = g.dy,
                               .tideLevel = 0};
}

void TCorridaMPO1::frequencia(int j)
{
    const size_t P = g.P();
    // Each frequency starts from a block of one sub-row. assign changes the size but not the
    // reserved capacity, so the pointers in the argument lists stay valid from one frequency to
    // the next.
    md = 1;
    for (std::vector<double>* v : {&m.u, &m.v, &m.k, &m.d})
        v->assign(P, 0.0);
    m.a.assign(P, SwelkinComplex{0, 0});
    if (fTemAmplitudes)
        fAmplitudes.Interpola(m.a.data(), g.NPTS, g.dy / g.ND);
    rflag = 0;
    // freqs is used as a period here: L0 is the deep-water wavelength g T^2 / (2 pi), about 156.1
    // for T = 10 and g = 9.81.
    const double T = m.fOnda->freqs[j - 1];
    const double L0 = m.fConstGrav * T * T / (2 * M_PI);
    // Solves 2n + 1 = 20 L0 / dy for n and rounds to the nearest integer: L0 = 156.1 and dy = 10
    // give 155.6, stored as 156. A longer wave or a finer grid raises the limit.
    fdcalc.nlim = static_cast<int32_t>(std::nearbyint((20 * L0 / g.dy - 1) * 0.5));
    inimodel.j = j;
    inimodel.callWith(swelkin().INIMODEL);
    // These fields hold values, not addresses, so they can only be copied once INIMODEL has
    // returned.
    fdcalc.omega = omega;
    fdcalc.kbar1 = kbar1;
    fdcalc.tideLevel = m.fOnda->tide[j - 1];
    for (int k = 1; k <= g.MR - 1; ++k)
        if (!passoLinha(j, k))
            break;
    workA[0] = -100.0;
    if (m.fExecutando && fArgs.GravaUltimaLinha)
        gravaUltimaLinha();
    // criaArquivos makes this table only for an uncoupled run on its own grid, so it can be null
    // here. The log setting is applied after the reopen, before the next frequency starts.
    if (m.tblResult) {
        m.tblResult->close();
        m.tblResult->open();
        m.tblResult->setLogChanges(false);
    }
    // Interpola does not move along the file, so the step to the next block has to happen even
    // when the march broke off early; otherwise the next frequency would start from this one's
    // amplitudes. After the last frequency the records are dropped.
    if (fTemAmplitudes) {
        if (j < NumFreqs)
            fAmplitudes.ProximoBloco();
        else
            fAmplitudes.Fecha();
    }
}

// One row step k of frequency j; false ends the frequency's march.
bool TCorridaMPO1::passoLinha(int j, int k)
{
    // Has to come before GRID, which can change md: the saved bottom values are found with the md
    // of the previous step. FDCALC later gets the same arrays for the new row.
    if (GradePropria())
        guardaLinhaAnterior();
    grid.j = j;
    grid.row = k;
    grid.callWith(swelkin().GRID);
    // A positive status after GRID asks whether to go on. A false answer ends this frequency's
    // march only, since Executa takes up the next one as long as m.fExecutando holds.
    if (status > 0 && !Pergunta(QStringLiteral(
                          "Modelo tentou colocar mais espaços do que o permitido em um bloco da grid. Continua?")))
        return false;
    // GRID has just set md, so the arrays are sized here, before GRID2, CON and FDCALC use them.
    // Those three lists hold md by value and would otherwise keep the last row's count.
    dimensionaBloco();
    grid2.md = con.md = fdcalc.md = md;
    grid2.j = con.j = fdcalc.j = j;
    grid2.row = con.row = fdcalc.row = k;
    grid2.callWith(swelkin().GRID2);
    con.callWith(swelkin().CON);
    if (k == 1 && GradePropria())
        gravaPrimeiraLinha(j);
    fdcalc.dxs = dxs;
    fdcalc.callWith(swelkin().FDCALC);
    bool continua = true;
    // The row is still written and reported whatever the answer is; a false answer only ends the
    // march afterwards.
    if (status == SWELKIN_SHALLOW_STOKES)
        continua = Pergunta(kPerguntaUrsell);
    if (GradePropria())
        gravaLinha(j, k);
    Progresso(j, k);
    return continua && m.fExecutando;
}

// The block arrays follow md without moving (their room was reserved).
void TCorridaMPO1::dimensionaBloco()
{
    // md sub-rows of P points: md = 5 and P = 201 give 1005 elements. Going past the reserved room
    // would move the arrays away from the pointers in the argument lists, so the run stops with an
    // exception, which Executa reports.
    const size_t n = static_cast<size_t>(md) * g.P();
    if (n > m.a.capacity())
        throw std::runtime_error("Swelkin GRID returned more sub-rows than its cap");
    // assign clears these for each row, while the resize calls below keep what is stored and zero
    // only the added elements. m.a needs that: on the first step it holds the starting row set up
    // in frequencia.
    for (std::vector<double>* v : {&m.q, &m.p, &m.sig, &m.surface, &m.dd})
        v->assign(n, 0.0);
    m.w.assign(n, SwelkinComplex{0, 0});
    m.wb.assign(n, SwelkinComplex{0, 0});
    for (std::vector<double>* v : {&m.k, &m.d, &m.u, &m.v})
        v->resize(n, 0.0);
    m.a.resize(n, SwelkinComplex{0, 0});
    m.bottomu.resize(static_cast<size_t>(md) * g.NR, 0.0);
}

void TCorridaMPO1::guardaLinhaAnterior()
{
    for (int l = 0; l < g.NR; ++l) {
        const size_t i = static_cast<size_t>(l) * g.ND;
        angAnt[l] = m.thet[i];
        syyAnt[l] = m.sbyy[i];
        altAnt[l] = m.heightb[i];
        // Takes the last sub-row of the previous block: md = 5, NR = 51 and l = 3 read element
        // 207. On a frequency's first step md is 1, so the offset is 0.
        ubmAnt[l] = m.bottomu[static_cast<size_t>(md - 1) * g.NR + l];
    }
}

// Release, once: the model's arrays, the run's, the library, the datasets.
void TCorridaMPO1::LiberaRecursosMPO1()
{
    if (liberado)
        return;
    // Set before the work, so an exception halfway does not make the destructor run the release
    // again.
    liberado = true;
    m.LiberaMemoria();
    // Swapping with an empty vector gives the memory back, which clear() would not. From here on
    // the argument lists point at freed arrays, so no library call that takes one may follow.
    for (std::vector<double>* v : {&workA, &workB, &angAnt, &syyAnt, &altAnt, &ubmAnt, &sxxAnt, &sxyAnt, &nivel,
                                   &nivelAnt, &depth, &m.dconv, &m.dconv2})
        std::vector<double>().swap(*v);
    std::vector<int32_t>().swap(irow);
    // Called only while fTrava is engaged, and only if the library entry is set.
    if (fTrava && swelkin().LIBERAMEMMPO1)
        swelkin().LIBERAMEMMPO1();
    auto fecha = [](std::unique_ptr<corvane::ClientDataSet>& t) {
        if (t && t->active())
            t->close();
        t.reset();
    };
    for (auto& t : superficies)
        fecha(t);
    superficies.clear();
    fecha(numDiv);
    fAmplitudes.Fecha();
    fecha(m.tblResult);
    fecha(m.tblEstacao);
    fecha(linhaAmpl);
    if (fArqTexto.isOpen()) {
        fTexto.flush();
        fArqTexto.close();
    }
    // Reset last: the library call above depends on it being engaged.
    fTrava.reset();
}
