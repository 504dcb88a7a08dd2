// The window messages of the wave propagation model that the framework's
// common list does not hold.
#pragma once

namespace MensagemMPO {
inline constexpr int ErroVerificacao = 1050;  // a failed check of a wave model (status block, lParam control)
inline constexpr int CorrenteUniforme = 1066; // the u field of the currents holds a single value
inline constexpr int Texto = 1068;            // progress text (status block)
inline constexpr int Executando = 1055;       // a row step's progress (status block, execution time)
inline constexpr int InicioCorrida = 1067;    // a grid run starts: wParam row steps, lParam 1 offshore
} // namespace MensagemMPO
