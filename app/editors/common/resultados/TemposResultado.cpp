#include "TemposResultado.h"

#include "DelphiFormat.h"
#include "EstadosExecucao.h"

#include <QDir>
#include <QStringList>

TemposResultado LeTemposResultado(const TemposResultadoEntrada& e)
{
    TemposResultado r;
    if (e.estado == kEstadoNaoExecutado || e.estado == kEstadoVerificado || e.registroNovo || e.intEspacial <= 0 ||
        e.dt <= 0)
        return r;
    r.listou = true;
    r.passo = std::max<qint64>(1, Round(e.intEspacial / e.dt));
    r.passoTemp = std::max<qint64>(1, Round(e.intTemporal / e.dt));
    if (e.estado == kEstadoRodouSemErros) {
        r.tUltimo = e.tempoFinal;
    } else if (const auto ultimo = e.ultimoTempoEstacao ? e.ultimoTempoEstacao() : std::nullopt) {
        r.tUltimo = std::min(*ultimo, e.tempoFinal);
    } else {
        r.tUltimo = e.tempoInicial;
    }
    double t = e.tempoInicial;
    for (qint64 k = 0; t <= e.tempoFinal + 1e-7; ++k) {
        if (k % r.passo == 0) {
            if (!e.existeResultado(t))
                break;
            r.tempos.push_back(t);
        }
        // Times are kept to the millisecond; a step that no longer moves the
        // time (below a millisecond, or lost in the time's rounding) ends the
        // list instead of repeating one time for ever.
        const double seguinte = static_cast<double>(Round((t + e.dt) * 1000.0)) / 1000.0;
        if (seguinte <= t)
            break;
        t = seguinte;
    }
    return r;
}

QSet<QString> ArquivosResultado(const QString& pasta, const QString& prefixo)
{
    const QStringList nomes = QDir(pasta).entryList({prefixo + QLatin1Char('*')}, QDir::Files);
    return QSet<QString>(nomes.begin(), nomes.end());
}

QStringList TemposEstacao(double t0, double tUltimo, double dt, int passoTemp)
{
    QStringList lista;
    if (dt <= 0)
        return lista;
    double t = t0;
    for (qint64 k = 1;; ++k) {
        const double seguinte = t + dt;
        if (seguinte > tUltimo || seguinte <= t) // a step lost in the time's rounding ends the list
            break;
        t = seguinte;
        if (k % passoTemp == 0)
            lista << FormatFloat(QStringLiteral("#0.000"), t);
    }
    return lista;
}
