/*
 * Pairs run-state codes with their texts in a table built once, which TextoEstadoDriftan searches
 * and translates at each call.
 */
#include "EstadosDriftan.h"

#include "ConstrutorForm.h"
#include "EstadosExecucao.h"

std::span<const TEstadoDriftan> EstadosDriftan()
{
    // Only the pointer is kept, so each code's characters must outlive the table and end in a
    // null.
    const auto e = [](QLatin1String codigo) { return TEstadoDriftan{codigo.data(), TextoOriginalEstado(codigo)}; };
    static const TEstadoDriftan estados[] = {
        e(kEstadoRodouSemErros), e(kEstadoRodouParcialmente), e(kEstadoVerificado),   e(kEstadoNaoExecutado),
        e(kEstadoCancelado),     e(kEstadoExecutando),        e(kEstadoInterrompido), e(kEstadoDebug),
    };
    return estados;
}

QString TextoEstadoDriftan(const QString& codigo)
{
    for (const TEstadoDriftan& e : EstadosDriftan())
        if (codigo == QLatin1String(e.codigo))
            return traduz(e.texto);
    return {};
}
