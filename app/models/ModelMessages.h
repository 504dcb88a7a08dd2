// The messages by which a running model reports to the window that started
// it, the status record most of them carry, and the routines that copy that
// record into and out of a block.
//
// A block is shared: the message carries it, and it is freed once, when the
// last window or model that holds it lets go. A question's sender keeps its
// own reference and reads the answer from the block after the send returns.
#pragma once

#include "MessageDlg.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

// Message numbers of the models and their windows: the one list, every
// number a run, a window or a list-building thread sends. A number may carry
// two meanings for two different receivers; both names are listed.
namespace ModelMessage {
inline constexpr int FimExecucao = 1025;            // end of run (status block)
inline constexpr int Erro = 1026;                   // error: build or run stops (status block, lParam control)
inline constexpr int ResultadosParciais = 1027;     // run stopped with partial results (status block)
inline constexpr int Aviso = 1028;                  // warning, the check goes on (status block, lParam control)
inline constexpr int TemposGuardadosMH = 1029;      // stored output times kept (wParam count, lParam kind)
inline constexpr int ResultadoEspacial = 1030;      // spatial result written (status block)
inline constexpr int ResultadosDisponiveis = 1031;  // results available
inline constexpr int InicioExecucao = 1032;         // run started
inline constexpr int Progresso = 1033;              // progress (status block)
inline constexpr int FimVerificacao = 1034;         // verification or build ended (wParam, lParam flags)
inline constexpr int Pergunta = 1035;               // Yes/No question (status block, answer in tempo)
inline constexpr int GravandoAngulos = 1036;        // engine base (boundary normal angles) being generated
inline constexpr int InicioVerificacao = 1037;      // verification started
inline constexpr int LendoInformacoes = 1038;       // reading inputs
inline constexpr int ProgressoRepassado = 1039;     // relayed progress, or a coupled sediment model's (status block)
inline constexpr int ProgressoTransporte = 1040;    // progress or spatial result of a coupled transport model
inline constexpr int TemposGuardados = 1041;        // stored output times kept, transport and wave models
inline constexpr int ResultadoLagrangeano = 1042;   // Lagrangian result written (status block)
inline constexpr int ListaQualidadeMudou = 1042;    // to the hydrodynamic window: its water-quality list changed
inline constexpr int LocalizaNo = 1044;             // locate a node of the boundary grid (wParam node)
inline constexpr int EstadoAcoplado = 1045;         // run state of a coupled model changed (text block)
inline constexpr int ResultadoEstacoes = 1046;      // station rows written (status block)
inline constexpr int ResultadoEspacial1D = 1047;    // 1D spatial result written (status block)
inline constexpr int TemposGuardados1D = 1048;      // stored output times kept, 1D hydrodynamic model
inline constexpr int InicioCampoProximo = 1049;     // the near-field stage starts
inline constexpr int ErroVerificacao = 1050;        // a check, or a read of another model's results, failed: as Erro
inline constexpr int ListaSedimentoMudou = 1051;    // to the hydrodynamic window: its sediment list changed
inline constexpr int VersaoNova = 1052;             // a newer program version is available
inline constexpr int EstadoFinal = 1053;            // run state for a coupled window (text block)
inline constexpr int ProgressoPropagacao = 1055;    // wave-propagation progress (status block)
inline constexpr int FimExecucaoOndas = 1056;       // wave-generation end of run (status block)
inline constexpr int InicioGeracaoOndas = 1058;     // wave-generation run started
inline constexpr int Fecha = 1062;                  // a coupled window closes itself
inline constexpr int DimensaoGradeOndas = 1063;     // wave grid dimension changed (lParam value)
inline constexpr int CorrenteUniforme = 1066;       // the current field holds a single value
inline constexpr int InicioPropagacao = 1067;       // wave-propagation run started (wParam steps, lParam 1 offshore)
inline constexpr int TextoStatus = 1068;            // status text (status block)
inline constexpr int ListaTempos = 1069;            // list of stored output times (list block)
inline constexpr int ProgressoGeraOndas = 1070;     // wave-generation progress (status block)
inline constexpr int ListaNosMalha = 1071;          // list of node or section numbers (list block)
inline constexpr int ListaSedCoesivoMudou = 1072;   // to the hydrodynamic window: its cohesive-sediment list changed
inline constexpr int AngulosGravados = 1073;        // engine base (boundary normal angles) generated
inline constexpr int ResultadoGeraOndas = 1074;     // wave-generation step result (status block)
inline constexpr int ListaNos = 1075;               // show boundary nodes (node block, lParam kind)
inline constexpr int Recua = 1076;                  // a coupled window was shown (wParam its window)
inline constexpr int VemParaFrente = 1077;          // come to the front
inline constexpr int AbreAcoplamento1D = 1079;      // open the 1D transport coupling
inline constexpr int MostraEsperaVersao = 1080;     // show the update-waiting window
inline constexpr int FechaEsperaVersao = 1081;      // close the update-waiting window
inline constexpr int ResultadoEspacialMS = 1082;    // sediment progress or spatial result (status block)
inline constexpr int PerguntaValorInicial1D = 1083; // 1D initial condition question (answer block)
inline constexpr int PerguntaOndas = 1084;          // wave-propagation question (status block)

// Solver tuning of a running hydrodynamic model (wParam 1 up, 0 down).
inline constexpr int AjusteTolConvergencia = 32769;
inline constexpr int AjusteTolPermanencia = 32770;
inline constexpr int AjusteNumTermos = 32771;
inline constexpr int AjustePassoTempo = 32772;
} // namespace ModelMessage

// The status record of a model; a status block holds exactly one. The text is
// owned by the record.
struct TStatusModelo {
    int32_t codigoErro = 0;
    double passoTempo = 0;
    double tempo = 0; // for a question, the answer on return: 1.0 Yes, 0.0 No
    double tempoInicial = 0;
    double tempoExecucao = 0; // elapsed run time, ms
    double desempenho = 0;    // wall-clock seconds per step
    double CourantMedio = 0;
    double CourantMaximo = 0;
    double tempoRestante = 0;
    double tolConv = 0;
    double tolConvDada = 0;
    double tolPerm = 0;
    double tolPermDada = 0;
    double passoTempoExecucao = 0;
    int32_t NumPartRessuspensas = 0;
    int32_t NumPartLancadas = 0;
    int32_t NumPartExistentes = 0;
    int32_t numTermos = 0;
    int32_t numTermosMin = 0;
    int32_t numIteracoes = 0;
    QString msg;
    uint8_t DefaultBtnConf = 0; // a TMsgDlgBtn: default button of a question
};

using TBlocoStatus = std::shared_ptr<TStatusModelo>;
// The node list of message 1075, a copy owned by the block.
using TBlocoNos = std::shared_ptr<std::vector<int>>;

// A new block with every field of `status` except codigoErro, tempoInicial and
// the three particle counts (left 0): the copy a window relays by posting.
void GravaStatusModelo(const TStatusModelo& status, TBlocoStatus& bloco);

// Copies the same fields out of the block into `status` (the others keep their
// values); with `libera` the caller's reference to the block is dropped.
void LeStatusModelo(TBlocoStatus& bloco, TStatusModelo& status, bool libera);

// Whether a message number is a question whose sender reads the answer.
inline bool EhPergunta(int msgId)
{
    return msgId == ModelMessage::Pergunta || msgId == ModelMessage::PerguntaOndas;
}
