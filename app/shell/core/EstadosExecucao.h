// The run states of a model row: the two-letter codes the model tables store
// in their state column, and their captions. Code and caption are stored and
// shown as they stand; every comparison and every write names the constant.
#pragma once

#include <QLatin1String>
#include <QString>

#include <span>

inline constexpr QLatin1String kEstadoNaoExecutado("NT");
inline constexpr QLatin1String kEstadoVerificado("VE");
inline constexpr QLatin1String kEstadoExecutando("EX");
inline constexpr QLatin1String kEstadoRodouSemErros("OK");
inline constexpr QLatin1String kEstadoRodouParcialmente("RP");
inline constexpr QLatin1String kEstadoParciaisAceitos("AC");
inline constexpr QLatin1String kEstadoInterrompido("TA");
inline constexpr QLatin1String kEstadoCancelado("CA");
inline constexpr QLatin1String kEstadoDebug("DE");

// One run state: its code and its caption (untranslated, in the program's
// translation context "Corvane").
struct TEstadoExecucao {
    QLatin1String codigo;
    const char* texto;
};

// Every run state with its caption, in the order the codes are listed above.
std::span<const TEstadoExecucao> EstadosExecucao();

// The caption of `codigo` (untranslated), or null for an unknown code.
const char* TextoOriginalEstado(const QString& codigo);

// Whether a model in `codigo` holds results of a run of its own: neither not
// run nor only verified.
inline bool EstadoTemResultados(const QString& codigo)
{
    return codigo != kEstadoNaoExecutado && codigo != kEstadoVerificado;
}

// Whether a model in `codigo` (a stored state) has a run of its own that ended, whole or
// partial, accepted or not: its results stand on the mesh under it, which is
// not edited before they are reset. A run in progress ("EX") is left out:
// its results are still being written, and resetting them would delete the
// files under the running engine.
inline bool EstadoRodadaTerminada(const QString& codigo)
{
    return TextoOriginalEstado(codigo) != nullptr && EstadoTemResultados(codigo) && codigo != kEstadoExecutando;
}

// Whether another model may read the results of a model in `codigo`: a run
// that ended without errors, or partial results the user accepted.
inline bool EstadoComResultadosAceitos(const QString& codigo)
{
    return codigo == kEstadoRodouSemErros || codigo == kEstadoParciaisAceitos;
}
