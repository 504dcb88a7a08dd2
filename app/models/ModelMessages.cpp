#include "ModelMessages.h"

#include "ListThreads.h"

// The list-building threads of the shell send the same two numbers.
static_assert(ModelMessage::ListaTempos == WM_LISTA_TEMPOS);
static_assert(ModelMessage::ListaNosMalha == WM_LISTA_NOS);

namespace {

// The fields a relay copies: everything but the error code, the start time
// and the particle counts.
void copyRelayedFields(const TStatusModelo& from, TStatusModelo& to)
{
    to.passoTempo = from.passoTempo;
    to.tempo = from.tempo;
    to.tempoExecucao = from.tempoExecucao;
    to.desempenho = from.desempenho;
    to.CourantMedio = from.CourantMedio;
    to.CourantMaximo = from.CourantMaximo;
    to.tempoRestante = from.tempoRestante;
    to.tolConv = from.tolConv;
    to.tolConvDada = from.tolConvDada;
    to.tolPerm = from.tolPerm;
    to.tolPermDada = from.tolPermDada;
    to.passoTempoExecucao = from.passoTempoExecucao;
    to.numTermos = from.numTermos;
    to.numTermosMin = from.numTermosMin;
    to.numIteracoes = from.numIteracoes;
    to.msg = from.msg;
    to.DefaultBtnConf = from.DefaultBtnConf;
}

} // namespace

void GravaStatusModelo(const TStatusModelo& status, TBlocoStatus& bloco)
{
    bloco = std::make_shared<TStatusModelo>();
    copyRelayedFields(status, *bloco);
}

void LeStatusModelo(TBlocoStatus& bloco, TStatusModelo& status, bool libera)
{
    if (bloco)
        copyRelayedFields(*bloco, status);
    if (libera)
        bloco.reset();
}
