/*
 * Converts a run's end between seconds and what a dialog shows, a number in the list's unit or a
 * date. ValoresDaLista gathers the values, MostraContinuacao writes them into the controls, and
 * TempoFinalContinuacao reads the end back. Filling and reading need the same unit and start date,
 * or the end comes back as another time.
 */
#include "BlocoContinuacao.h"

#include "DataPrograma.h"
#include "DelphiFormat.h"
#include "EstadoModelo.h"
#include "ResultDataSource.h"

#include <QLocale>

#include <cmath>

double SegundosDaUnidade(int unidade)
{
    switch (unidade) {
    case 1:
        return 3600.0;
    case 2:
        return 86400.0;
    default:
        return 1.0;
    }
}

void MostraContinuacao(const TBlocoContinuacao& b, const TValoresContinuacao& v)
{
    // Emptied first, so filling the block again does not pile up items.
    b.recomeco->clear();
    if (v.continua) {
        // value(i) gives an invalid QVariant past the end, so dadosGuardados may be shorter than
        // guardados.
        for (qsizetype i = 0; i < v.guardados.size(); ++i)
            b.recomeco->addItem(v.guardados[i], v.dadosGuardados.value(i));
        b.recomeco->setCurrentIndex(b.recomeco->count() - 1);
    } else {
        b.recomeco->addItem(v.inicial, v.dadoInicial);
        b.recomeco->setCurrentIndex(0);
    }
    b.continua->setChecked(v.continua);
    const bool data = v.unidade == kUnidadeData;
    b.dataFinal->setDateTime(v.inicio.addMSecs(static_cast<qint64>(std::llround(v.tempoFinal * 1000))));
    // The text is in the unit: 5400 s in hours is passed as 1.5.
    if (v.textoFinal)
        b.tempoFinal->setText(v.textoFinal(v.tempoFinal / SegundosDaUnidade(v.unidade)));
    b.dataFinal->setVisible(data);
    b.tempoFinal->setVisible(!data);
}

double TempoFinalContinuacao(const TBlocoContinuacao& b, int unidade, const QDateTime& inicio,
                             const std::function<double(const QString&)>& numero)
{
    if (unidade == kUnidadeData)
        return std::round(static_cast<double>(inicio.msecsTo(b.dataFinal->dateTime())) / 1000.0);
    return numero(b.tempoFinal->text()) * SegundosDaUnidade(unidade);
}

TValoresContinuacao ValoresDaLista(const TResultDataSource& lista, const QString& estado, int unidade, double t0,
                                   double tf, const QDateTime& inicio)
{
    const int n = lista.RecordCount();
    TValoresContinuacao v;
    v.continua = PodeContinuarExecucao(estado, n);
    // When the run may not continue the loop never starts, and both lists stay empty.
    for (int i = 0; v.continua && i < n; ++i) {
        v.guardados << lista.GetValue(i, unidade).toString();
        v.dadosGuardados << lista.TempoSegundos(i);
    }
    // A date drops the fraction of t0: 59.6 s is shown as 60 s after inicio.
    v.inicial = unidade == kUnidadeData ? TextoDataPrograma(inicio.addSecs(qint64(std::llround(t0))), true)
                                        : FormatFloat(QStringLiteral("#0.0000"), t0 / SegundosDaUnidade(unidade));
    v.dadoInicial = t0;
    v.unidade = unidade;
    v.inicio = inicio;
    v.tempoFinal = tf;
    v.textoFinal = [](double t) { return FormatFloat(QStringLiteral("0.####"), t); };
    return v;
}
