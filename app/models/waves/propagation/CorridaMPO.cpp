/*
 * Holds the steps a propagation run is assembled from, around one grid geometry that the
 * constructor fixes before anything else. Node and station coordinates, the position in the
 * amplitude file and the turning of stresses all derive from that geometry. The library calls have
 * an order: ArgumentosInref, then ChamaInref, then ArgumentosInwave, which copies a unit index
 * that INREF delivers. AbreTexto must likewise come before LinhaTexto. Failures are reported
 * through the model's status messages, and most of them also clear its running flag, while the
 * return values tell the caller to stop.
 */
#include "CorridaMPO.h"

#include "ControlesPropagacao.h"

#include "Caminhos.h"
#include "CamposResultadoMPO.h"
#include "DelphiFormat.h"
#include "Estacoes.h"
#include "MensagensMPO.h"
#include "ModelEngines.h"
#include "ProgramLog.h"
#include "SharedRoutines.h"
#include "TSwelkin.h"
#include "TdmKqz.h"

#include <cmath>

const QString kPerguntaUrsell = QStringLiteral(
    "Essa grade contém trechos com águas rasas incompatíveis com o modelo de Stokes, devido a número de "
    "Ursel<0.5. Recomenda-se usar modelo Linear ou Stokes ajustado. Continua?");

TGradeCorrida GradeDaCorrida(const TSwelkin& m, bool modeloAoLargo)
{
    TGradeCorrida g;
    g.MR = modeloAoLargo ? m.fMRLargo : m.fMR;
    g.NR = modeloAoLargo ? m.fNRLargo : m.fNR;
    g.ND = modeloAoLargo ? m.fNDLargo : m.fND;
    // MR nodes bound MR - 1 intervals, so a length of 1000 with 101 nodes gives a step of 10; both
    // node counts must be above 1.
    g.dx = (modeloAoLargo ? m.fLTCLargo : m.fLTC) / (g.MR - 1);
    g.dy = (modeloAoLargo ? m.fLIOLargo : m.fLIO) / (g.NR - 1);
    g.X0 = modeloAoLargo ? m.fOrigemXGrande : m.fOrigemX;
    g.Y0 = modeloAoLargo ? m.fOrigemYGrande : m.fOrigemY;
    // Each of the NR - 1 intervals is split into ND parts and the closing node is added: NR = 101
    // and ND = 4 give 401 points.
    g.NPTS = (g.NR - 1) * g.ND + 1;
    g.alfa = m.AnguloGrade() * M_PI / 180;
    // The factors are taken at the negative angle, so s is -sin(alfa) and s2 is -sin(2 alfa);
    // Globais relies on these signs.
    g.c = std::cos(-g.alfa);
    g.s = std::sin(-g.alfa);
    g.s2 = std::sin(-2 * g.alfa);
    return g;
}

TCorridaBaseMPO::TCorridaBaseMPO(TSwelkin& modelo, TArgsExecucaoMPO& args)
    : m(modelo), fArgs(args), g(GradeDaCorrida(modelo, args.modeloAoLargo))
{
    NumFreqs = m.fOnda ? m.fOnda->GetNumFreqs() : 0;
    // The offshore run restarts the shared time, which the run of the model's own grid later adds
    // to its own in Progresso.
    if (fArgs.modeloAoLargo && fArgs.tempoModeloLargo)
        *fArgs.tempoModeloLargo = 0;
}

bool TCorridaBaseMPO::ComTexto() const
{
    return Acoplado() && m.fTipoTransferenciaValores == 2 && GradePropria();
}

QString TCorridaBaseMPO::NomeModelo() const
{
    return fArgs.modeloAoLargo ? QStringLiteral("Modelo de Propagação de Ondas ao Largo")
                               : QStringLiteral("Modelo de Propagação de Ondas");
}

bool TCorridaBaseMPO::ComEntradaAmplitudes() const
{
    // Input 2 reads another model's amplitudes for either grid; input 3 reads those of this
    // model's offshore grid, so the offshore run itself cannot use it.
    return m.fiinput == 2 || (m.fiinput == 3 && GradePropria());
}

bool TCorridaBaseMPO::AbreAmplitudes()
{
    if (!ComEntradaAmplitudes())
        return true;
    QString arquivo;
    double delta = 0, Lx = 0, Ly = 0;
    if (m.fiinput == 2) {
        arquivo = JuntaCaminhoMPO(JuntaCaminhoMPO(m.fDiretorioEstudo, QStringLiteral("Resultados")),
                                  m.fDiretorioModeloAcoplado.trimmed());
        // These are fields of the model and stay changed after the run; g was already built and
        // keeps its own origin.
        m.fOrigemXGrande = m.fPosicaoXOrigemModeloAcoplado;
        m.fOrigemYGrande = m.fPosicaoYOrigemModeloAcoplado;
        delta = m.fdyrModeloAcoplado;
        Lx = m.fLTCModeloAcoplado;
        Ly = m.fLIOModeloAcoplado;
    } else {
        arquivo = m.fDiretorioResultados;
        // Spacing of the amplitude points along the row: a width of 1000 with 101 rows and 5
        // subdivisions gives 1000 / 100 / 5 = 2.
        delta = m.fLIOLargo / (m.fNRLargo - 1) / m.fNDLargo;
        Lx = m.fLTCLargo;
        Ly = m.fLIOLargo;
    }
    arquivo = JuntaCaminhoMPO(arquivo, ArquivoResultadoMPO::LinhaAmplitude);
    // The start of the feeding grid's last row is its origin moved by Lx along the grid's X axis,
    // using this run's angle for both grids. L is the distance from there to this grid's origin:
    // with angle 0, feeding origin (0, 0), Lx = 500 and this origin at (500, 200), L is 200.
    const double xi = m.fOrigemXGrande + Lx * std::cos(g.alfa);
    const double yi = m.fOrigemYGrande + Lx * std::sin(g.alfa);
    const double L = std::hypot(g.X0 - xi, g.Y0 - yi);
    if (!fAmplitudes.Abre(arquivo, delta, Ly, L)) {
        m.EnviaStatus(ModelMessage::Erro, 0, QStringLiteral("Não foi encontrado o arquivo de amplitudes."), 1, 0,
                      TMsgDlgBtn(0), -1, true);
        return false;
    }
    fTemAmplitudes = true;
    return true;
}

void TCorridaBaseMPO::FaltaDeAmplitudes()
{
    m.EnviaStatus(ModelMessage::Erro, 0, QStringLiteral("O arquivo de amplitudes não cobre a grade deste modelo."), 1,
                  0, TMsgDlgBtn(0), -1, true);
    // Only the flag is cleared here; the caller has to leave its loop.
    m.fExecutando = false;
}

namespace {

void registraFora(const QString& oque, const std::vector<int>& fora)
{
    if (fora.empty())
        return;
    QStringList n;
    for (int i : fora)
        n << QString::number(i);
    corvane::addToProgramLog(QStringLiteral("Pontos fora da grade do modelo de propagação de ondas (%1): %2")
                                 .arg(oque, n.join(QStringLiteral(", "))));
}

} // namespace

void TCorridaBaseMPO::CoordenadasNos()
{
    const size_t n = fArgs.NumNos();
    xgNo.resize(n);
    ygNo.resize(n);
    noDentro.resize(n);
    std::vector<int> fora;
    for (size_t i = 0; i < n; ++i) {
        g.Coordenadas((*fArgs.xc)[i], (*fArgs.yc)[i], xgNo[i], ygNo[i]);
        noDentro[i] = g.Dentro(xgNo[i], ygNo[i]);
        // Nodes are logged by position counted from 1, stations further down by their own id.
        if (!noDentro[i])
            fora.push_back(static_cast<int>(i) + 1);
    }
    registraFora(QStringLiteral("nós acoplados"), fora);
}

void TCorridaBaseMPO::CoordenadasEstacoes()
{
    // A model without stations gets empty arrays, so loops over them do nothing.
    const int n = m.fEstacao ? m.fEstacao->qtd : 0;
    xgEst.resize(n);
    ygEst.resize(n);
    estDentro.resize(n);
    std::vector<int> fora;
    for (int i = 0; i < n; ++i) {
        g.Coordenadas(m.fEstacao->coordX[i], m.fEstacao->coordY[i], xgEst[i], ygEst[i]);
        estDentro[i] = g.Dentro(xgEst[i], ygEst[i]);
        if (!estDentro[i])
            fora.push_back(m.fEstacao->id[i]);
    }
    registraFora(QStringLiteral("estações"), fora);
}

void TCorridaBaseMPO::AbreTexto()
{
    // The limits must describe only the lines of this file, so they restart before the first one.
    fArgs.limites->Reinicia();
    fArqTexto.setFileName(fArgs.nomeArquivoInterpSurfer);
    // A file that cannot be opened raises an exception instead of sending a status message, so the
    // caller must be ready to catch it.
    if (!fArqTexto.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        throw std::runtime_error(("cannot write " + fArgs.nomeArquivoInterpSurfer).toStdString());
    fTexto.setDevice(&fArqTexto);
    fTexto << CabecalhoArquivoInterpolacaoMPO() << '\n';
}

void TCorridaBaseMPO::LinhaTexto(double X, double Y, double sxx, double sxy, double syy, double dX, double dY,
                                 double ubm, double wmsl, double alt, bool todos)
{
    const double v[] = {X, Y, sxx, sxy, syy, dX, dY, ubm, wmsl, alt};
    for (int i = 0; i < 10; ++i) {
        if (i)
            fTexto << '\t';
        // QString::number writes a decimal point whatever the system locale.
        fTexto << QString::number(v[i], 'g', 15);
    }
    fTexto << '\n';
    TLimitesMPO& l = *fArgs.limites;
    l.Inclui(TLimitesMPO::Sxx, sxx);
    l.Inclui(TLimitesMPO::Sxy, sxy);
    l.Inclui(TLimitesMPO::Syy, syy);
    l.Inclui(TLimitesMPO::DirX, dX);
    l.Inclui(TLimitesMPO::DirY, dY);
    l.Inclui(TLimitesMPO::Ubm, ubm);
    if (!todos)
        return;
    l.Inclui(TLimitesMPO::Nivel, wmsl);
    l.Inclui(TLimitesMPO::Altura, alt);
}

// Rotates the stress tensor, with t, u and v as its grid xx, yy and xy components. The sum sxx +
// syy stays equal to t + u. At a grid angle of 90 degrees c is 0, s is -1 and s2 is 0, so sxx = u,
// syy = t and sxy = -v.
void TCorridaBaseMPO::Globais(double t, double u, double v, double& sxx, double& syy, double& sxy) const
{
    const double c2 = g.c * g.c, sn2 = g.s * g.s;
    sxx = t * c2 + u * sn2 + v * g.s2;
    syy = t * sn2 + u * c2 - v * g.s2;
    sxy = (u - t) * 0.5 * g.s2 + v * (c2 - sn2);
}

void TCorridaBaseMPO::Progresso(int j, int k)
{
    // Steps between reports are only counted, which spares the clock reading and the message. The
    // count restarts at 1 after a report, so it reaches 10 at step 20 after the one at step 10.
    if (k % 10 != 0 && k != 1) {
        ++m.fNpassos;
        return;
    }
    const uint32_t agora = TSwelkin::Tick();
    const double e = (agora - m.ftickCountAnterior) * 0.001;
    m.ftickCountAnterior = agora;
    // Smoothed seconds per step, with 0.8 of the weight on the latest stretch: an earlier 0.5 and
    // 10 steps in 2 s give 0.1 + 0.16 = 0.26. The first step has no past value and takes its time
    // as it is.
    m.fDesempenho = (k == 1 && j == 1) ? e : m.fDesempenho * 0.2 + e / std::max(m.fNpassos, 1) * 0.8;
    double tempo = static_cast<double>(m.ftickCountAnterior - m.ftempoInicioExec);
    if (fArgs.modeloAoLargo) {
        if (fArgs.tempoModeloLargo)
            *fArgs.tempoModeloLargo = tempo;
    } else if (fArgs.tempoModeloLargo) {
        // The total shown continues from the offshore run: 4000 ms there and 1500 ms here are
        // reported as 5500.
        tempo += *fArgs.tempoModeloLargo;
    }
    m.EnviaStatus(MensagemMPO::Executando, tempo,
                  Format(QStringLiteral("Executando o %s"), {NomeModelo()}) + QLatin1Char(' ') + m.fTitulo, 0, 0,
                  TMsgDlgBtn(0), -1, true);
    m.fNpassos = 1;
}

bool TCorridaBaseMPO::Pergunta(const QString& texto)
{
    const bool sim = m.EnviaStatus(ModelMessage::Pergunta, 0, texto, 24, 0, TMsgDlgBtn(0), -1, true);
    // A negative answer clears the running flag, so the caller can test either the flag or the
    // return value.
    m.Setexecutando(sim);
    return sim;
}

void TCorridaBaseMPO::Falha(const QString& log, const QString& motivo)
{
    // The log is written and saved before the message goes out, so the details are stored by the
    // time the receiver reacts; dmKqz may be null, and then nothing is saved.
    corvane::addToProgramLog(log);
    if (dmKqz)
        dmKqz->SalvaLog();
    m.fExecutando = false;
    m.EnviaStatus(ModelMessage::ResultadosParciais, 0, motivo, 0, 0, TMsgDlgBtn(0), -1, true);
}

const corvane::SwelkinBinding& swelkin()
{
    return modelEngines().swelkin;
}

void TCorridaBaseMPO::ArgumentosInref(const double* depth, double* dconv, double* dconv2)
{
    irow.assign(g.MR, 0);
    // The current arrays must cover MR x NR values because their raw pointers are passed on. They
    // only grow: existing values stay and the added ones are zero.
    if (m.fUR.size() < static_cast<size_t>(g.MR) * g.NR)
        m.fUR.resize(static_cast<size_t>(g.MR) * g.NR, 0.0);
    if (m.fVR.size() < static_cast<size_t>(g.MR) * g.NR)
        m.fVR.resize(static_cast<size_t>(g.MR) * g.NR, 0.0);
    // The argument list holds addresses, so these values live in members rather than locals.
    // Resizing irow, the depths or the current arrays afterwards would leave its pointers
    // dangling.
    dx = g.dx;
    dy = g.dy;
    fDT = m.fDT;
    inref = SwelkinInrefArgs{.dryDepth = &dryDepth,
                             .dx = &dx,
                             .dy = &dy,
                             .fDT = &fDT,
                             .MR = g.MR,
                             .NR = g.NR,
                             .fICUR = m.fICUR,
                             .fIBC = m.fIBC,
                             .ND = g.ND,
                             .status = &statusInref,
                             .maxSubRows = &maxSubRows,
                             .iu = &iu,
                             .fIff = m.fIff.data(),
                             .irow = irow.data(),
                             .dconv = dconv,
                             .dconv2 = dconv2,
                             .depth = depth,
                             .fUR = m.fUR.data(),
                             .fVR = m.fVR.data()};
}

void TCorridaBaseMPO::ArgumentosInwave(const double* dconv)
{
    // The wave object must exist by now; it is used without a null test. iu is copied by value, so
    // a list filled before INREF ran would carry the old index. The status address is the one
    // INREF uses.
    const TOndas& o = *m.fOnda;
    inwave = SwelkinInwaveArgs{.fThet0 = &m.fThet0,
                               .MR = g.MR,
                               .NR = g.NR,
                               .fiinput = m.fiinput,
                               .fioutput = m.fioutput,
                               .fiwave = m.fiwave,
                               .iu = iu,
                               .fNSeed = m.fNSeed,
                               .NumFreqs = NumFreqs,
                               ._ncompwave = o._ncompwave,
                               .status = &statusInref,
                               .nwavs = o.nwavs.data(),
                               .dconv = dconv,
                               .freqs = o.freqs.data(),
                               .tide = o.tide.data(),
                               .edens = o.edens.data(),
                               .amp = o.amp.data(),
                               .dir = o.dir.data()};
}

bool TCorridaBaseMPO::ChamaInref()
{
    statusInref = 0;
    inref.callWith(swelkin().INREF);
    if (statusInref == SWELKIN_ROWS_TOO_CLOSE) {
        // TestaCondicao may raise after reporting; the exception ends here because the status test
        // below already stops the run in an orderly way.
        try {
            m.TestaCondicao(true, kControlesSwelkin(1), 1, QStringLiteral("Subdivisão na direção X é muito fina."),
                            ModelMessage::Erro, TMsgDlgBtn(0));
        } catch (const std::exception&) {
        }
    }
    // Covers the other positive statuses too, which stop the run without a message from here.
    if (statusInref > 0) {
        m.fExecutando = false;
        return false;
    }
    return true;
}
