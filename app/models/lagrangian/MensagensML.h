// The messages of a particle run that only this model sends.
#pragma once

namespace MensagemML {
inline constexpr int NuvemGravada = 1042;            // a cloud file was written (status block)
inline constexpr int InicioCampoProximo = 1049;      // the near-field stage starts
inline constexpr int VelocidadeMediaIlegivel = 1050; // the depth-averaged current is not readable (status block)
} // namespace MensagemML
