/*
 * Reads the radiation series of one MTLID through the TInfTemporal base and converts it on
 * reading, so the stored values stay in W/m² and callers of getValor receive cal/(cm²·h). Verifica
 * tests the interval, the time covered and the size of the values before a run; its limit of 150
 * is compared with the stored unit, not the converted one.
 */
#include "TRadiacaoSolar.h"

#include "ControlesDriftan.h"
#include "ModeloParticulas.h"
#include "TADOQueryZv.h"
#include "TdmKqz.h"

TRadiacaoSolar::TRadiacaoSolar(int mtlid, double intTempoRadSolar)
    : TInfTemporal(2, {0.0}, intTempoRadSolar,
                   QStringLiteral("SELECT ERSRADIACAOSOLAR FROM EMISSARIORADSOLAR WHERE MTLID=%1 ORDER BY "
                                  "ERSPASSOTEMPO")
                       .arg(mtlid),
                   1)
{
}

void TRadiacaoSolar::getValor(double tempo, double& Valor, int indice) const
{
    TInfTemporal::getValor(tempo, Valor, indice);
    // One cal/(cm²·h) is about 11.626 W/m²: a stored 116.26 is returned as 10.
    Valor /= 11.626;
}

void TRadiacaoSolar::Verifica(ModeloParticulas& ml) const
{
    if (tipo != 2)
        return;
    ml.TestaCondicao(!(intTempo > 0), kControlesDriftan(53), 321,
                     QStringLiteral("O intervalo de tempo da radiação solar deve ser maior que 0."), ModelMessage::Erro,
                     mbYes);
    // The series must cover the whole run: 24 values every 3600 s reach 86400 s, so a run of 90000
    // s is reported.
    ml.TestaCondicao(NumMaxInf * intTempo < ml.TempoFinalModelo() - ml.TempoInicialModelo(), kControlesDriftan(51), 321,
                     QStringLiteral("O modelo de campo próximo não possui informações de radiação solar suficientes."),
                     ModelMessage::Erro, mbYes);
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT MAX(ERSRADIACAOSOLAR) FROM EMISSARIORADSOLAR WHERE MTLID=:MTLID "));
    q.SetParam(QStringLiteral("MTLID"), ml.mtlid(), ftInteger);
    q.Open();
    // MAX over no rows is NULL, taken here as 0.
    const double maior = q.Fields(0).IsNull() ? 0 : q.Fields(0).AsFloat();
    ml.TestaCondicao(maior < 150, kControlesDriftan(51), 1321,
                     QStringLiteral("Recomenda-se checar os dados de Radiação Solar, os valores não parecem estar em "
                                    "W/m², continua como está?"),
                     ModelMessage::Erro, mbYes);
}
