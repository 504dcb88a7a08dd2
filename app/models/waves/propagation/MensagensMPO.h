// The names the wave propagation model gives to messages of the models'
// common list.
#pragma once

#include "ModelMessages.h"

namespace MensagemMPO {
// A failed check of a wave model (status block, lParam control).
inline constexpr int ErroVerificacao = ModelMessage::ErroVerificacao;
// The u field of the currents holds a single value.
inline constexpr int CorrenteUniforme = ModelMessage::CorrenteUniforme;
// Progress text (status block).
inline constexpr int Texto = ModelMessage::TextoStatus;
// A row step's progress (status block, execution time).
inline constexpr int Executando = ModelMessage::ProgressoPropagacao;
// A grid run starts: wParam row steps, lParam 1 offshore.
inline constexpr int InicioCorrida = ModelMessage::InicioPropagacao;
} // namespace MensagemMPO
