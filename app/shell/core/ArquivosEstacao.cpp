/*
 * Builds series file names: prefix E1D with number 42 gives E1D00042.CDS, and boom 7 gives
 * RECOLHA7.CDS.
 */
#include "ArquivosEstacao.h"

QString NomeArquivoSerieEstacao(const QString& prefixo, int numero)
{
    QString n = QString::number(numero);
    if (n.size() < 5)
        n = QString(5 - n.size(), QLatin1Char('0')) + n;
    return prefixo + n + QStringLiteral(".CDS");
}

QString NomeArquivoRecolha(int barreira)
{
    return QStringLiteral("RECOLHA%1.CDS").arg(barreira);
}
