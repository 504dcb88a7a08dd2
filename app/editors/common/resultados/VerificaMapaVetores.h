// The accept checks of the vector time-series dialog dlgMapaVetores
// ("Saída de séries temporais de vetores pelo Surfer").
#pragma once

#include <QDateTime>
#include <QString>

// The start and end texts of the dialog's time combos, read in the result
// list's display unit (0 seconds, 1 hours, 2 days, 3 date) from the model's
// start date, and the interval of the values in hours ("Int. Tempo (h)").
// Raises "O Tempo Final tem que ser maior que 3 vezes o intervalo de tempo."
// when the range is shorter than three intervals, and "Selecione no máximo
// um intervalo de 31 dias." when it spans more than 31 days (the end day
// rounded, the start day truncated).
void VerificaMapaVetores(int unidade, const QString& inicial, const QString& final_, const QDateTime& dataInicial,
                         double intervaloHoras);
