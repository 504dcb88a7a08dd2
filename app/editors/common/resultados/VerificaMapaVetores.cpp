/*
 * Converts both ends of the chosen range to seconds, then throws the translated message of the
 * first limit it breaks.
 */
#include "VerificaMapaVetores.h"

#include "ConstrutorForm.h"
#include "DelphiFormat.h"
#include "TemposModelo.h"

#include <QCoreApplication>

#include <cmath>
#include <stdexcept>

void VerificaMapaVetores(int unidade, const QString& inicial, const QString& final_, const QDateTime& dataInicial,
                         double intervaloHoras)
{
    const double t0 = ConverteTempoSegundos(unidade, inicial, dataInicial).toDouble();
    const double t1 = ConverteTempoSegundos(unidade, final_, dataInicial).toDouble();
    // 10800 is three hours in seconds; a range of exactly three intervals passes.
    if (intervaloHoras * 10800 > t1 - t0)
        throw std::runtime_error(
            traduz("O Tempo Final tem que ser maior que 3 vezes o intervalo de tempo.").toStdString());
    // From day 0.9 to 31.4 counts as 31 and passes; to 31.6 counts as 32.
    if (static_cast<double>(Round(t1 / 86400)) - std::trunc(t0 / 86400) > 31)
        throw std::runtime_error(traduz("Selecione no máximo um intervalo de 31 dias.").toStdString());
}
