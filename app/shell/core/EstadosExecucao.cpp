/*
 * Keeps one static table that pairs each run-state code with its untranslated caption. The caption
 * lookup walks the same span that callers get, so one new row serves both.
 */
#include "EstadosExecucao.h"

#include <QCoreApplication>

std::span<const TEstadoExecucao> EstadosExecucao()
{
    // Static storage keeps the returned span valid after the call. QT_TRANSLATE_NOOP only marks
    // the captions for the translation tools, so whoever shows one has to translate it.
    static const TEstadoExecucao estados[] = {
        {kEstadoNaoExecutado, QT_TRANSLATE_NOOP("Corvane", "Não Executado")},
        {kEstadoVerificado, QT_TRANSLATE_NOOP("Corvane", "Não Executado & Verificado")},
        {kEstadoExecutando, QT_TRANSLATE_NOOP("Corvane", "Executando")},
        {kEstadoRodouSemErros, QT_TRANSLATE_NOOP("Corvane", "Rodou sem Erros")},
        {kEstadoRodouParcialmente, QT_TRANSLATE_NOOP("Corvane", "Rodou Parcialmente")},
        {kEstadoParciaisAceitos, QT_TRANSLATE_NOOP("Corvane", "Resultados parciais aceitos")},
        {kEstadoInterrompido, QT_TRANSLATE_NOOP("Corvane", "Execução interrompida")},
        {kEstadoCancelado, QT_TRANSLATE_NOOP("Corvane", "Cancelado pelo usuário")},
        {kEstadoDebug, QT_TRANSLATE_NOOP("Corvane", "Debug")},
    };
    return estados;
}

const char* TextoOriginalEstado(const QString& codigo)
{
    for (const TEstadoExecucao& e : EstadosExecucao())
        if (codigo == e.codigo)
            return e.texto;
    return nullptr;
}
