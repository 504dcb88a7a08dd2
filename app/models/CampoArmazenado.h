// A stored field read back from a result file (a restart, an initial
// condition taken from a result, the input of a coupled model, a result time
// a window lists) is taken only when it holds one row per item of its model:
// the mesh's nodes, the sections, the stations. A file cut short by a killed
// run, or made for another mesh, is never padded or truncated.
#pragma once

#include <QString>

#include <cstddef>

// What each row of a stored field stands for, named in the messages.
enum class ItensCampo { NosMalha, Secoes, Estacoes };

// Empty when the data file `arquivo` holds exactly `linhas` rows; otherwise
// the message that names the file and the counts (or why it cannot be read).
QString ProblemaCampoArmazenado(const QString& arquivo, std::size_t linhas, ItensCampo itens);

// The same check on a count already read (`lidas` rows in `arquivo`).
QString ProblemaLinhasCampo(const QString& arquivo, std::size_t lidas, std::size_t linhas, ItensCampo itens);

// The message of a stored field that cannot be read (`motivo`: the reader's).
QString TextoCampoIlegivel(const QString& arquivo, const QString& motivo);

// Throws corvane::ComponentError with the message when the rows do not match.
void ExigeLinhasCampo(const QString& arquivo, std::size_t lidas, std::size_t linhas, ItensCampo itens);

// The message of a window's list of result times that stops at a file that
// is not whole: the file's problem, then that the later times are not listed.
QString TextoListaInterrompida(const QString& problema);
