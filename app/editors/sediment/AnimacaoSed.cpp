/*
 * Plain arithmetic and naming for animation frames; row selection and image counter derive the
 * same step from pulados and must stay in agreement.
 */
#include "AnimacaoSed.h"

#include "SharedRoutines.h"

#include <cmath>

std::vector<int> LinhasAnimacaoSed(int primeira, int ultima, int pulados)
{
    std::vector<int> linhas;
    // At least 1, or the loop below would not end.
    const int passo = std::max(pulados, 0) + 1;
    for (int l = std::max(primeira, 0); l <= ultima; l += passo)
        linhas.push_back(l);
    return linhas;
}

QString NomeQuadroSed(const QString& tempo)
{
    QString t = tempo;
    const qsizetype ponto = t.indexOf(QLatin1Char('.'));
    if (ponto >= 0)
        t[ponto] = QLatin1Char('_');
    return QStringLiteral("GIF") + t + QStringLiteral(".GIF");
}

int AlturaQuadroPixelsSed(double alturaCm, double pixelsPorPolegada, double resolucao)
{
    // At 100 % and 96 pixels per inch, 10 cm gives 377.95 and so 378.
    return static_cast<int>(std::nearbyint(alturaCm / 2.54 * pixelsPorPolegada * std::nearbyint(resolucao) * 0.01));
}

QString ContadorQuadroSed(int linha, int primeira, int pulados, double inicial)
{
    const int passo = std::max(pulados, 0) + 1;
    // The division is between integers: row 8 from 2 with 2 skipped is 6 / 3, plus inicial 1 makes
    // 3.
    return FormataReal(QStringLiteral("#0"), (linha - primeira) / passo + inicial);
}

int MaximoMedidorAnimacaoSed(int primeira, int ultima, bool junta)
{
    return junta ? 2 * (ultima - primeira) + 3 : ultima - primeira + 2;
}
