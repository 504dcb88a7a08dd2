// The start of a 1D hydrodynamic run: the state arrays, the wetted geometry
// at the start levels, the velocities of the boundaries and the start results.
#include "CampoArmazenado.h"
#include "Estacoes.h"
#include "TKelvra1D.h"

#include "ModelEngines.h"
#include "ResultLayouts.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// A wetted area below this is dry: no velocity can come from a discharge.
constexpr double kAreaMinima = 1e-6;

} // namespace

// The stored results of the start time give the levels and velocities; one
// spatial interval earlier, the values one and two steps before the start lie
// on the line between the two stored results.
void TKelvra1D::RecuperaCondicaoInicial(bool Continua, double tempoInicio)
{
    const auto n = static_cast<std::size_t>(fMalha->NumSecoes());
    for (auto* v : {&fE1, &fu, &fEA, &fUA, &fEF, &fUF, &fVAZFIL})
        v->assign(n, 0.0);
    // In a new run fu may still hold discharges here (fTipoValor 1); ajustaVelocidades divides
    // them by the wetted areas once confereEstado has computed those.
    if (!Continua) {
        fE1 = fCondIni->fElevacao;
        fu = fCondIni->fValor;
    } else {
        leResultado(tempoInicio, fE1, fu, &fVAZFIL);
    }
    fEF = fE1;
    fUA = fu;
    fUF = fu;
    const double I = fIntResultEspacial[0], dt = fpassoTempoExec;
    // The interpolation needs a stored result one interval back, so a new run, a zero interval or
    // a start less than one interval after the model's initial time ends here; 1e-5 absorbs
    // rounding.
    if (!Continua || I <= 0 || tempoInicio - I < TempoInicialModelo() - 1e-5)
        return;
    std::vector<double> Ep(n, 0.0), Up(n, 0.0);
    leResultado(tempoInicio - I, Ep, Up, nullptr);
    // With I = 600, dt = 60, Ep = 1.0 and fE1 = 1.6, fEA becomes 1.54 (one step back) and fEF 1.48
    // (two steps back).
    for (std::size_t j = 0; j < n; ++j) {
        fEA[j] = Ep[j] + (fE1[j] - Ep[j]) / I * (I - dt);
        fEF[j] = Ep[j] + (fE1[j] - Ep[j]) / I * (I - 2 * dt);
        fUA[j] = Up[j] + (fu[j] - Up[j]) / I * (I - dt);
        fUF[j] = Up[j] + (fu[j] - Up[j]) / I * (I - 2 * dt);
    }
}

void TKelvra1D::leResultado(double tempo, std::vector<double>& E, std::vector<double>& U, std::vector<double>* Q) const
{
    const QString arquivo = ArquivoResultado(fPrefixoArq[0], tempo);
    corvane::ClientDataSet ds(arquivo);
    ds.open();
    // Rows are matched to sections by position alone, so the row count is checked against the
    // network before the loop.
    ExigeLinhasCampo(arquivo, ds.rowCount(), E.size(), ItensCampo::Secoes);
    const int cE = ds.fieldIndex(QStringLiteral("ELEVACAO")), cU = ds.fieldIndex(QStringLiteral("VELOCIDADE")),
              cQ = ds.fieldIndex(QStringLiteral("VAZAO"));
    if (cE < 0 || cU < 0 || cQ < 0)
        throw std::runtime_error(QStringLiteral("O arquivo %1 não é um resultado 1D.").arg(arquivo).toStdString());
    for (std::size_t j = 0; j < E.size(); ++j) {
        E[j] = ds.floatAt(j, cE);
        U[j] = ds.floatAt(j, cU);
        if (Q)
            (*Q)[j] = ds.floatAt(j, cQ);
    }
    ds.close();
}

// A discharge becomes a velocity only over a wetted area.
double TKelvra1D::divideArea(double valor, double area)
{
    TestaCondicao1D(std::fabs(area) < kAreaMinima, 0, 200,
                    QStringLiteral("Verifique a condição inicial. Área hidraulica igual a 0."));
    return valor / area;
}

void TKelvra1D::preparaEstado()
{
    const auto n = static_cast<std::size_t>(fMalha->NumSecoes());
    for (auto* v : {&QL, &QLF, &tmf, &qf, &fAHF, &fRH, &fPerimetro})
        v->assign(n, 0.0);
    fVazaoLat->Recupera(fTempo);
    fFrontMontante->Recupera(fTempo);
    fFrontAberta->Recupera(fTempo, nullptr, nullptr);
}

// Computes the wetted areas and perimeters from fE1. It has to run again whenever fE1 changes, or
// fAHF and fPerimetro describe the old levels.
void TKelvra1D::confereEstado()
{
    const TSecoes& s = fMalha->secao();
    const auto& engine = modelEngines().pradun;
    engine.AREAHID(s.NumSecoes(), s.numPontos(), s.fPerfilInic.data(), s.fPerfil.data(), s.fDistancia.data(),
                   s.fProfundidade.data(), fE1.data(), fAHF.data());
    engine.PERIMHID(s.NumSecoes(), s.numPontos(), s.fPerfilInic.data(), s.fPerfil.data(), s.fDistancia.data(),
                    s.fProfundidade.data(), fE1.data(), fPerimetro.data());
}

// Velocities from the upstream discharges and the initial discharges, the
// discharge kept at the open-boundary sections under their imposed levels.
void TKelvra1D::ajustaVelocidades()
{
    // True when the initial condition gave discharges, so that fu does not hold velocities yet.
    const bool novaEmVazao = !fContinua && fCondIni->fTipoValor == 1 && fTempo == fTempoInicialSimulacao;
    const auto& pos = fFrontMontante->pos();
    for (int i = 0; i < fFrontMontante->numInf(); ++i) {
        const int s = pos[i];
        if (s < 0)
            continue;
        tmf[s] = fFrontMontante->Talude()[i];
        fu[s] = divideArea(fFrontMontante->Vazao()[i], fAHF[s]);
        // Turned back into a discharge because the loop below divides every section: 12 over an
        // area of 4 gives 3, then 12, then 3 again.
        if (novaEmVazao)
            fu[s] *= fAHF[s];
        fUA[s] = fUF[s] = fu[s];
    }
    const std::size_t n = fu.size();
    for (std::size_t j = 0; j < n; ++j) {
        if (novaEmVazao) {
            fu[j] = divideArea(fu[j], fAHF[j]);
            fUA[j] = fUF[j] = fu[j];
        }
        fRH[j] = fPerimetro[j] == 0 ? 0.0 : fAHF[j] / fPerimetro[j];
        // Taken before the boundary levels are imposed; this is the discharge that the
        // open-boundary sections keep.
        fVAZFIL[j] = fAHF[j] * fu[j];
    }
    const TFrontAbertaPradun& fa = *fFrontAberta;
    for (int i = 0; i < fa.ns1; ++i) {
        // is1 counts sections from 1; an entry of 0 or less has no section and is skipped.
        const int s = fa.is1[i] - 1;
        if (s >= 0)
            fEF[s] = fEA[s] = fE1[s] = fa.elev[i];
    }
    // The areas must follow the imposed levels before the velocities do: a discharge of 6 over an
    // area that grows from 3 to 4 takes the velocity from 2 to 1.5.
    confereEstado();
    for (int i = 0; i < fa.ns1 && !fContinua; ++i) {
        const int s = fa.is1[i] - 1;
        if (s < 0)
            continue;
        fu[s] = divideArea(fVAZFIL[s], fAHF[s]);
        fUA[s] = fUF[s] = fu[s];
    }
    const TSecoes& sec = fMalha->secao();
    for (int k = 0; k < fVazaoLat->numInf(); ++k) {
        const int s = fVazaoLat->pos()[k];
        if (s < 0)
            continue;
        const double dx = sec.GetDx(s);
        TestaCondicao1D(dx <= 0, 0, 200,
                        QStringLiteral("Verifique a vazão lateral. A seção %1 não tem comprimento.").arg(sec.fNome[s]));
        // An inflow of 5 over a length of 100 gives -0.1. QL starts equal to QLF; with inflows of
        // tipo 2, passo moves QLF into QL before it loads the new values.
        QLF[s] = -2 * fVazaoLat->Vazao()[k] / dx;
        QL[s] = QLF[s];
    }
}

void TKelvra1D::gravaInicio()
{
    if (fIntResultEspacial[0] > 0)
        GravaResultadoEspacial(fTempo, fUF, fVAZFIL, fAHF, fRH, fEF);
    if (fIntResultTemporal > 0)
        GravaResultadoEstacao(fTempo, fEF, fUF);
    EnviaStatus(Mensagem1D::ResultadoEspacial, 0, QString(), 0, 0, mbYes, -1, true);
    if (!facoplado2D)
        EnviaMensagem(ModelMessage::ResultadosDisponiveis, 0, 0);
}

void TKelvra1D::Inicializa()
{
    if (!fTrava)
        fTrava = TravaMotor::Adquire("Pradun");
    TestaCondicao1D(!fTrava, 0, 1, QStringLiteral("O motor Pradun está em uso por outra execução."));

    fTempo = fTempoInicialSimulacao;
    const TSecoes& sec = fMalha->secao();
    tblResult.close();
    CriaArquivoResultado(tblResult, CamposHidro1D());
    tblResult.appendRows(static_cast<std::size_t>(sec.NumSecoes()));
    // The names are written once; GravaResultadoEspacial refills only columns 1 to 5 for each
    // saved time.
    for (int j = 0; j < sec.NumSecoes(); ++j)
        tblResult.setStringAt(j, 0, sec.fNome[j]);
    tblPerfil.close();
    DefineCamposEstacao1D(tblPerfil, *this);
    tblPerfil.createDataSet();
    tblPerfil.appendRows(1);

    PreparaDiretorioResultados(fContinua, fTempoInicialSimulacao, ModelMessage::TemposGuardados1D);
    fEstacoes->SincronizaArquivos(*this, fContinua, fTempoInicialSimulacao, kPrefixoEstacoesHidro1D,
                                  DefineCamposEstacao1D);
    // The order matters: areas need the levels, and velocities need both the areas and the
    // boundary discharges that preparaEstado loads.
    RecuperaCondicaoInicial(fContinua, fTempoInicialSimulacao);
    preparaEstado();
    confereEstado();
    ajustaVelocidades();
    // A recorded error leaves before the start results are written, and Executa then runs no step.
    if (codErro() > 0)
        return;
    if (!fContinua)
        gravaInicio();
    if (!facoplado2D)
        EnviaMensagem(ModelMessage::InicioExecucao, 0, 0);

    TParamGMRES& p = fParamGMRES;
    // The run can only tighten the tolerances: 1e-6 becomes 1e-8, while 1e-12 stays. The number of
    // terms is raised to at least 30.
    p.tolConvExec = std::min(p.tolConvergencia, 1e-8);
    p.tolPermExec = std::min(p.tolPermanencia, 1e-10);
    p.numTermosExec = std::max(p.numTermos, 30);
    p.numTermosMinLimite = p.numTermosMin;
    flprint = 0;
    // The arguments hold raw pointers into the state vectors and copies of the tolerances, so both
    // must be ready here; resizing a vector afterwards could leave the engine a dangling pointer.
    montaArgumentos();
    ftempoInicioExec = ftickCountAnterior = TickCount();
    fNpassos = 0;
    // fTempo is the time a step arrives at: start 0 and step 60 give 60, and passo recognises the
    // first step by that difference.
    fTempo = fTempoInicialSimulacao + fpassoTempoExec;
    Setexecutando(true);
}
