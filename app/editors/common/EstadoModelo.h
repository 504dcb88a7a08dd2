// Run states of a model as its window shows and moves them: the state texts,
// the edit lock of the input pages, the runs a program left behind, and (for
// the hydrodynamic model) the invalidation of a verified model when its inputs
// change.
#pragma once

#include <QString>
#include <QStringList>

class TADOConnectionZV;

// The text shown for a run-state code ("" for an unknown code).
QString TextoEstadoExecucao(const QString& codigo);

// Whether a run may continue from the stored results: some output time is
// stored and the model holds results of a run of its own (neither not run
// nor only verified, whose results are gone).
bool PodeContinuarExecucao(const QString& estado, int temposGuardados);

// Whether the record's input pages can be edited: a model not run yet,
// verified or marked for debugging and not running, or a model being inserted,
// or no model at all.
bool PodeEditar(const QString& estado, bool executando, bool inserindo, bool vazio);

// The level items of the profile chart for n vertical points: "Superfície",
// "1", ..., "n-1".
QStringList ItensNivelGrafico(int n);

// The velocity-profile mode a number of vertical points implies.
QString PerfilPorPontosVerticais(int n);

// A verified model whose inputs outside its record changed becomes "NT" and
// so do the models built on it. Applied to the stored row at once, so that a
// window closed without a post does not leave it verified. Returns whether
// the model was verified.
bool InvalidaVerificacaoGravada(TADOConnectionZV& conn, int mdhid, int mgoid);

// Ctrl+Shift+D: marks the model and the models its run carries "DE"
// (ModelosCarregados: each coupled model while its switch is on, every 1D
// model coupled once).
void MarcaDebug(TADOConnectionZV& conn, int mdhid);

// The window shows: every model of `tabela` left "EX" (in its state column
// `coluna`) by a program that ended during its run becomes "TA"; nothing is
// marked while another instance of the program runs a model in the base
// (ExecucoesNaBase). The names come from the model's descriptor, never from
// the user.
void MarcaExecucoesInterrompidas(TADOConnectionZV& conn, const char* tabela, const char* coluna);
// The same for the hydrodynamic models.
void MarcaExecucoesInterrompidas(TADOConnectionZV& conn);
// The same, except the models (key column `chave`) whose run still goes on
// in this process (ExecucoesVivas, and the runs it recorded in the base): a
// coupled run keeps its "EX".
void MarcaExecucoesInterrompidas(TADOConnectionZV& conn, const char* tabela, const char* coluna, const char* chave);
