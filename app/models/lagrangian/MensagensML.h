// The names a particle run gives to messages of the models' common list that
// only this model sends.
#pragma once

#include "ModelMessages.h"

namespace MensagemML {
// A cloud file was written (status block).
inline constexpr int NuvemGravada = ModelMessage::ResultadoLagrangeano;
// The near-field stage starts.
inline constexpr int InicioCampoProximo = ModelMessage::InicioCampoProximo;
// The depth-averaged current is not readable (status block).
inline constexpr int VelocidadeMediaIlegivel = ModelMessage::ErroVerificacao;
} // namespace MensagemML
