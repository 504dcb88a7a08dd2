// The names a wave-generation model gives to messages of the models' common
// list.
#pragma once

#include "ModelMessages.h"

namespace MensagemMGO {
inline constexpr int Erro = ModelMessage::ErroVerificacao;              // a failed check (status block, lParam control)
inline constexpr int InicioExecucao = ModelMessage::InicioGeracaoOndas; // the run starts
inline constexpr int InicioPasso = ModelMessage::ProgressoGeraOndas;    // a step starts, alone (status block, lParam 1)
inline constexpr int FimPasso = ModelMessage::ResultadoGeraOndas;       // a step's file is written (status block)
inline constexpr int FimExecucao = ModelMessage::FimExecucaoOndas;      // the run ended, alone (status block)
} // namespace MensagemMGO
