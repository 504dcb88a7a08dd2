/*
 * Maps a transport model kind to what its window needs: class name, title, running label, help
 * context and folder prefix. The functions are stateless and independent, and each falls back to a
 * default for a kind it does not test for.
 */
#include "TiposModeloTransporte.h"

#include "ConstrutorForm.h"

const char* ClasseJanelaTransporte(int tipo)
{
    return TipoEm(tipo, {0, 20}) ? "TfrmModelotransporte2dh" : "TfrmModeloEuleriano";
}

QString TituloJanelaTransporte(int tipo)
{
    // QT_TRANSLATE_NOOP only marks the literals for extraction; the chosen one is translated by
    // traduz below, at call time.
    const char* texto = tipo == 0 ? QT_TRANSLATE_NOOP("Corvane", "ME - Modelos de Transporte Euleriano")
                        : tipo == 20
                            ? QT_TRANSLATE_NOOP("Corvane", "MSC - Modelos de Transporte Sedimentos Coesivos ou SST")
                            : QT_TRANSLATE_NOOP("Corvane", "MQA - Modelos de Qualidade de Água");
    return QStringLiteral("Corvane 12 ") + traduz(texto);
}

QString RotuloExecutandoTransporte(int tipo)
{
    if (tipo == 20)
        return traduz(QT_TRANSLATE_NOOP("Corvane", "Executando Modelo de Transporte de Sedimentos Coesivos"));
    if (TipoQualidade(tipo))
        return traduz(QT_TRANSLATE_NOOP("Corvane", "Executando Modelo de Qualidade de Água"));
    // Reached by kind 0 and by any number outside 1 to 10 and 20.
    return traduz(QT_TRANSLATE_NOOP("Corvane", "Executando Modelo de Transporte Euleriano"));
}

int ContextoAjudaTransporte(int tipo)
{
    return tipo == 20 ? 6 : 4;
}

QString PrefixoDiretorio(int tipo)
{
    if (tipo == 0)
        return QStringLiteral("MTE");
    if (tipo == 20)
        return QStringLiteral("MSC");
    return QStringLiteral("MQA");
}
