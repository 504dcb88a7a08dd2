#include "EstadosDriftan.h"

#include "ConstrutorForm.h"

#include <QCoreApplication>

std::span<const TEstadoDriftan> EstadosDriftan()
{
    static const TEstadoDriftan estados[] = {
        {"OK", QT_TRANSLATE_NOOP("Corvane", "Rodou sem Erros")},
        {"RP", QT_TRANSLATE_NOOP("Corvane", "Rodou Parcialmente")},
        {"VE", QT_TRANSLATE_NOOP("Corvane", "Não Executado & Verificado")},
        {"NT", QT_TRANSLATE_NOOP("Corvane", "Não Executado")},
        {"CA", QT_TRANSLATE_NOOP("Corvane", "Cancelado pelo usuário")},
        {"EX", QT_TRANSLATE_NOOP("Corvane", "Executando")},
        {"TA", QT_TRANSLATE_NOOP("Corvane", "Execução interrompida")},
        {"DE", QT_TRANSLATE_NOOP("Corvane", "Debug")},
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
