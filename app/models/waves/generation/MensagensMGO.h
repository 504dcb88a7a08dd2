// Messages of a wave-generation model beyond the framework's list.
#pragma once

namespace MensagemMGO {
inline constexpr int Erro = 1050;           // a failed check (status block, lParam control)
inline constexpr int InicioExecucao = 1058; // the run starts
inline constexpr int InicioPasso = 1070;    // a step starts, alone (status block, lParam 1)
inline constexpr int FimPasso = 1074;       // a step's file is written (status block)
inline constexpr int FimExecucao = 1056;    // the run ended, alone (status block)
} // namespace MensagemMGO
