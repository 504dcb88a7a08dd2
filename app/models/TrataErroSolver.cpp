/*
 * Sorts the error code of an engine step into three outcomes: ask the user (10), compute again or
 * let the step stand (9, 8, 4), or stop the run (the default branch). The recoverable codes leave
 * the switch and reach a common tail that adjusts the solver, while the default branch returns
 * before it. State passes through the model: its step index, running flag, last error time and
 * GMRES parameters are read and changed here. Two helpers supply the texts, one for fatal codes
 * and one for dry areas.
 */
#include "TrataErroSolver.h"

#include "DelphiFormat.h"
#include "ProgramLog.h"
#include "SharedRoutines.h"
#include "TModelo.h"

#include <algorithm>

namespace {

void Registra(const QString& linha)
{
    corvane::addToProgramLog(linha);
}

} // namespace

QString TextoErroSolver(int32_t codigo)
{
    switch (codigo) {
    case 1:
    case 2:
    case 3:
        return QStringLiteral("Profundidade negativa no meio poroso. Caso %1.").arg(codigo);
    case 6:
        return QStringLiteral("Não tem espaço suficiente para o solver iterativo.");
    case 7:
        return QStringLiteral("Erro no pré-condicionador.");
    case 11:
        return QStringLiteral("Não é possível fazer ao mesmo tempo o precondicionamento direito e esquerdo.");
    default:
        return QString();
    }
}

namespace {

QString MensagemAreasSecas(const NosSecosModelo* secos, const QString& rotulo)
{
    // Without dry data the method counts as 0, which gives the plain porous layer text.
    const int32_t metodo = secos ? secos->fMetodoAlagaSeca : 0;
    if (metodo == 2)
        return QStringLiteral("Executando %1 com áreas secas - filme superficial.").arg(rotulo);
    if (metodo == 3)
        return QStringLiteral("Executando %1 com áreas secas - meio poroso-rugoso.").arg(rotulo);
    return QStringLiteral("Executando %1 com áreas secas - meio poroso.").arg(rotulo);
}

} // namespace

void TrataErroSolver(TModelo& modelo, int32_t& codigo, int32_t incTermos, int32_t maxTermos, const QString& rotulo,
                     QString& msgExec, const NosSecosModelo* secos)
{
    TParamGMRES& p = modelo.fParamGMRES;
    const int32_t ind = modelo.findPassoTempo;
    // Counts down from the index read on entry and stops at 0, so from index 1 a descent of 2
    // gives 0.
    const auto desce = [&](int32_t k) { modelo.SetindPassoTempo(std::max(ind - k, 0)); };
    msgExec.clear();

    switch (codigo) {
    case 10:
        modelo.Setexecutando(modelo.EnviaStatus(
            ModelMessage::Pergunta, 0, QStringLiteral("GMRES entrando em colapso. Continua?"), 0, 0, mbYes, -1, true));
        // The running flag already holds the user's answer here, so a refusal leaves the step
        // index alone.
        if (modelo.executando() && modelo.fCourantMaximo > 1)
            desce(1);
        msgExec = QStringLiteral("Executando %1 com áreas secas - filme superficial.").arg(rotulo);
        break;
    case 9:
        // A second error 9 at the same model time goes one step lower.
        if (modelo.fTempo == modelo.fTempoUltimoErro && modelo.fCourantMaximo > 1)
            desce(1);
        Registra(FormataPonto(QStringLiteral("Tempo: %12.4f - %s O solver iteragiu muitas vezes. "),
                              {modelo.fTempo, modelo.TipoModelo()}));
        if (modelo.fNumIteracoes > 3)
            p.numTermosMin += incTermos;
        // Stored after the comparison at the top of this case; set earlier, a first error would
        // look like a repeat and lower the step.
        modelo.fTempoUltimoErro = modelo.fTempo;
        msgExec = QStringLiteral("Executando %1").arg(rotulo);
        break;
    case 8:
    case 4:
        if (codigo == 8) {
            if (secos && secos->fDryNode) {
                const QString tempo = FormatFloat(QStringLiteral("#0.00"), modelo.fTempo);
                for (int32_t i = 0; i < secos->numNos; ++i)
                    if (secos->fDryNode[i] == 1)
                        Registra(QStringLiteral("Tempo: %1 - Nó seco em %2").arg(tempo).arg(i + 1));
            }
            msgExec = MensagemAreasSecas(secos, rotulo);
        }
        if (modelo.fNumIteracoes > 3)
            p.numTermosMin += incTermos;
        // At the smallest step, or with a slow flow, the step stands.
        if (ind == 0 || modelo.fCourantMaximo < 1)
            codigo = 0;
        else
            desce(2);
        break;
    default: {
        // The flag is cleared even for a code with no text, which then stops the run without a
        // message.
        modelo.Setexecutando(false);
        const QString texto = TextoErroSolver(codigo);
        if (!texto.isEmpty())
            modelo.EnviaStatus(ModelMessage::Erro, 0, texto, 0, 0, mbYes, -1, true);
        return;
    }
    }

    // A hard step with many iterations widens the solver and tightens it.
    if (codigo == 0 || modelo.fNumIteracoes <= 3)
        return;
    // Each pass divides the tolerance by ten down to a floor of 1e-8: 1e-5 becomes 1e-6, and 1e-8
    // stays.
    if (modelo.fNumIteracoes > 5)
        p.tolConvExec = std::max(0.1 * p.tolConvExec, 1e-8);
    const int32_t m = p.numTermosMin;
    // Moves the minimum halfway towards the enlarged current count, and the max keeps it from
    // shrinking. With m = 20, numTermosExec = 30 and incTermos = 10 it becomes 20 + 10 = 30; the
    // next test then raises numTermosExec to 40, or to maxTermos if that is lower.
    p.numTermosMin = std::max(m, m + static_cast<int32_t>((p.numTermosExec + incTermos - m) * 0.5));
    if (p.numTermosExec >= p.numTermosMin)
        p.numTermosExec = std::min(p.numTermosExec + incTermos, maxTermos);
    else
        p.numTermosExec = p.numTermosMin;
}
