/*
 * Packs the run's counters, times and text into one status block and hands it to the model's
 * window, posted or sent.
 */
#include "ModeloParticulas.h"

#include "TStatusML.h"
#include "WindowMessages.h"

#include <memory>

bool ModeloParticulas::EnviaStatus(int msgId, double tempoExecucao, const QString& msg, std::intptr_t lParam,
                                   double tempoInicial, TMsgDlgBtn, double, bool sincrono)
{
    // Shared ownership lets a posted block outlive this call.
    auto bloco = std::make_shared<TStatusML>();
    bloco->tempoInicial = tempoInicial;
    bloco->passoTempo = passoTempoModelo();
    bloco->tempo = fTempo;
    bloco->tempoExecucao = tempoExecucao;
    bloco->desempenho = fDesempenho;
    bloco->NumPartRessuspensas = fNumPartRessuspensas;
    bloco->NumPartLancadas = fNumPartLancadas;
    bloco->NumPartExistentes = fNumPartExistentes;
    bloco->msg = msg.isEmpty() ? fmsgErro : msg;
    anotaMensagem(msgId);
    if (!sincrono) {
        if (fwindowHnd)
            corvane::postMessage(fwindowHnd, msgId, bloco, 0, lParam);
        return true;
    }
    if (fwindowHnd)
        corvane::sendMessage(fwindowHnd, msgId, bloco, 0, lParam);
    // A question is answered through the block itself: the receiver writes tempo, and 1.0 means
    // yes. A posted question returns true without an answer.
    if (msgId == ModelMessage::Pergunta)
        return bloco->tempo == 1.0;
    return true;
}
