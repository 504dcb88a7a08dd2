// Time-step control of the hydrodynamic run: the recovery from a hard engine
// step (back two steps, a shorter step, a wider and tighter solver), the
// change of the step in force with the re-gridding of the stored levels, the
// solver tuning after good steps, the automatic and the requested increases,
// and the questions on the Courant numbers at the first progress report.
#include "ExecutaHidro.h"
#include "GeracaoOndasAcoplada.h"
#include "LinhaDaConexao.h"
#include "QualidadeAcoplada.h"
#include "RegradeNiveis.h"
#include "TFronteiraAbertaMH.h"
#include "THidro.h"
#include "TMalha.h"
#include "TParamAlagaSeca.h"
#include "TrataErroSolver.h"

#include <QString>

#include <algorithm>
#include <cmath>

namespace {

QString PerguntaCourantMedio(int limite)
{
    return QStringLiteral(
               "Com o passo de tempo escolhido, o número de Courant médio é maior que %1, é provável que o modelo "
               "fique mais estável e rápido se o Otimiza GMRES tiver nos Termos de Pré-Condicionamento: Padrão = "
               "Min[60, Max(20, 2×Courant Máximo)] e Mínimo = 3 × Courant Médio. Recomenda-se tentar outros "
               "valores, especialmente  para o valor Mínimo. Continua?")
        .arg(limite);
}

} // namespace

void THidro::TrataErroPasso(int32_t& codigo, int32_t incTermos, int32_t maxTermos, const QString& rotulo,
                            QString& msgExec)
{
    msgExec.clear();
    const NosSecosModelo secos{fDryNode.data(), static_cast<int32_t>(fDryNode.size()), pas->fMetodoAlagaSeca};
    TrataErroSolver(*this, codigo, incTermos, maxTermos, rotulo, msgExec, &secos);
    if (codigo == 0)
        return;
    // Back to where the model stood after the step before the previous one:
    // the failed step and the one before it are discarded.
    fTempo -= 2 * fpassoTempoExec;
    fGRHS = fEUV2;
    fEUV1 = fEUV3;
    fEUV2 = feuv4;
    fEUV3 = feuv5;
}

void THidro::AplicaPassoTempo()
{
    EstadoLacoHidro& L = *fLaco;
    const double dt = fpassoTempoExec;
    double novo = fPassosTempo[static_cast<size_t>(findPassoTempo)];
    double a = novo / dt;
    // No increase within 50 steps of the last change: back to the step in force.
    if (a > 1 && (fTempo - L.tempoMudancaPasso) / dt <= 50) {
        while (findPassoTempo > 0 && fPassosTempo[static_cast<size_t>(findPassoTempo)] > dt)
            SetindPassoTempo(findPassoTempo - 1);
        novo = dt;
        a = 1;
    }
    if (a != 1) {
        // What the engine keeps per step, rescaled: RDTSED and the outer
        // basin's ratio are both this step over a fixed quantity.
        L.razaoPassoSed *= a;
        L.razaoBaciaExterna *= a;
        for (double& v : L.auxElem)
            v *= a;
        const double f = RecuoNovaGrade(fTempo - TempoInicialModelo(), fMDCPassoTempo, novo);
        RegradeNiveis(dt, novo, f, fEUV3, fEUV2, fEUV1, fGRHS);
        fTempo = std::nearbyint((fTempo - f) * 1000.0) / 1000.0;
        fFA->MudaPassoTempo(fTempo + novo, novo);
        L.tempoMudancaPasso = fTempo + novo;
    }
    // Positive from the first application on; before the first progress
    // report no wall time per step is known yet.
    L.razaoDesempenho = fDesempenho > 0 ? dt / fDesempenho : dt;
}

// A step whose largest Courant number jumps is treated as failed, except
// in the first two steps after a change of the step.
void THidro::VerificaSaltoCourant()
{
    EstadoLacoHidro& L = *fLaco;
    if (L.codigo == 0 && fCourantMaximo > 1.8 * L.CourantMaxAnterior &&
        fTempo > L.tempoMudancaPasso + 2 * fpassoTempoExec) {
        L.codigo = 4;
        fCourantMaximo = L.CourantMaxAnterior;
    }
}

bool THidro::LacoCaminhoErro()
{
    EstadoLacoHidro& L = *fLaco;
    // An error right after an increase: one index down, and no higher again.
    if (L.razaoDesempenho > 0 && findPassoTempoAnt < findPassoTempo) {
        SetindPassoTempo(std::max(findPassoTempo - 1, 0));
        L.indPassoLimite = findPassoTempo;
    }
    fmsgExec.clear();
    TrataErroPasso(L.codigo, 3, 300, L.rotulo, fmsgExec);
    if (fPassosTempo[static_cast<size_t>(findPassoTempo)] != fpassoTempoExec || L.codigo != 0)
        AplicaPassoTempo();
    return executando();
}

void THidro::LacoAjustaSolver()
{
    EstadoLacoHidro& L = *fLaco;
    TParamGMRES& p = fParamGMRES;
    const int32_t it = fNumIteracoes;
    if (it >= 30) {
        p.numTermosExec += 3;
        p.numTermosMin += 2;
        return;
    }
    if (it > 18) {
        p.numTermosExec += 1;
        return;
    }
    if (it <= 16 && (p.numTermosExec > p.numTermosMin || findPassoTempo == L.indPassoLimite)) {
        p.numTermosExec = std::max(p.numTermosExec - 1, p.numTermosMin);
        if (p.numTermosMin == p.numTermosExec && it <= 6)
            L.indPassoLimite = std::min(L.indPassoLimite + 1, L.indPassoTeto);
    }
    if (it <= 8 && p.numTermosExec == p.numTermosMinLimite) {
        SetindPassoTempo(std::min(findPassoTempo + 1, L.indPassoLimite));
        AplicaPassoTempo();
    }
    if (it < 14) {
        p.tolConvExec = std::min(10 * p.tolConvExec, p.tolConvergencia);
        if (it < 13)
            p.numTermosMin = std::max(p.numTermosMin - 1, p.numTermosMinLimite);
    }
}

bool THidro::LacoAumentoNoResultado()
{
    EstadoLacoHidro& L = *fLaco;
    if (!L.otimizaAtivo && findPassoTempo < L.indPassoLimite && fNumIteracoes < 14) {
        L.tempoPassoCalculado = fTempo;
        SetindPassoTempo(std::min(findPassoTempo + 1, L.indPassoTeto));
        AplicaPassoTempo();
    }
    return std::abs(fTempo - L.tempoPassoCalculado) < 0.001;
}

void THidro::LacoPedidoJanela()
{
    EstadoLacoHidro& L = *fLaco;
    TParamGMRES& p = fParamGMRES;
    if (p.mudancaPassoTempo == 0)
        return;
    L.tempoPassoCalculado = fTempo;
    const int32_t ultimo = static_cast<int32_t>(fPassosTempo.size()) - 1;
    if (p.mudancaPassoTempo > 0)
        SetindPassoTempo(std::min(findPassoTempo + 1, ultimo));
    else
        SetindPassoTempo(std::max(findPassoTempo - 1, 0));
    L.indPassoLimite = std::max(findPassoTempo, L.indPassoLimite);
    L.indPassoTeto = L.indPassoLimite;
    p.mudancaPassoTempo = 0;
    AplicaPassoTempo();
    EnviaStatus(ModelMessage::Progresso, static_cast<double>(ftickCountAnterior - ftempoInicioExec), fmsgExec, 0, 0,
                mbYes, -1, true);
}

void THidro::LacoPerguntasCourant()
{
    EstadoLacoHidro& L = *fLaco;
    const auto pergunta = [this](const QString& texto) {
        Setexecutando(EnviaStatus(ModelMessage::Pergunta, 0, texto, 0, 0, mbYes, -1, true));
    };
    // A flow at rest has no ratio of Courant numbers to judge.
    if (fCourantMedio > 0 && fCourantMaximo / fCourantMedio > 8 && fParamGMRES.tolConvExec > 1e-5)
        pergunta(
            QStringLiteral("Neste modelo, a razão entre números de Courant Max/Med > 8. Recomenda-se adotar no "
                           "solver GMRES uma tolerância de convergência mais exigente, por exemplo, 1.0E-05. "
                           "Continua?"));
    if (executando() && fCourantMedio > 5)
        pergunta(PerguntaCourantMedio(5));
    if (executando() && fCourantMedio > 3 && L.otimizaAtivo && fSolver != 1)
        pergunta(PerguntaCourantMedio(3));
}

// The coupled models take this model's start and final times (stored in
// their rows) when they differ and a final time is set; the tide amplitudes
// are checked last.
void THidro::AjustaTemposAcoplados()
{
    AjustaTemposSedimentos();
    if (fMQA) {
        const TModelo& q = fMQA->modelo();
        const bool difere =
            q.TempoInicialModelo() != TempoInicialModelo() || q.TempoFinalModelo() != TempoFinalModelo();
        if (difere && TempoFinalModelo() > 0)
            NaLinhaDaConexaoDoProjeto(
                [this] { fMQA->AlteraTempoInicialeFinal(TempoInicialModelo(), TempoFinalModelo()); });
    }
    // The coupled wave-generation model stores its new times itself, on the
    // project connection's thread.
    if (fIncluiEfeitoOndas == 1 && (fTipoEfeitoOndas & 1) && fMGO) {
        const TModelo& g = fMGO->modelo();
        const bool difere =
            g.TempoInicialModelo() != TempoInicialModelo() || g.TempoFinalModelo() != TempoFinalModelo();
        if (difere && TempoFinalModelo() > 0)
            fMGO->AlteraTempoInicialeFinal(TempoInicialModelo(), TempoFinalModelo());
    }
    VerificaAmplitudesMare();
}
