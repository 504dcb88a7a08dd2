#include "TemposResultado.h"

#include "CampoArmazenado.h"
#include "ConstrutorForm.h"
#include "ConsultaVinculada.h"
#include "DelphiFormat.h"
#include "EstadosExecucao.h"
#include "GradeTempos.h"
#include "PartialFile.h"
#include "StudyFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <cmath>
#include <limits>

namespace {

// A run storing more result times than a list shows.
QString demais()
{
    return Format(traduz(QT_TRANSLATE_NOOP("Corvane",
                                           "O modelo guarda mais de %d tempos de resultado: a lista dos "
                                           "tempos não os mostra.")),
                  {kMaxTemposListados});
}

} // namespace

TemposResultado LeTemposResultado(const TemposResultadoEntrada& e)
{
    TemposResultado r;
    if (e.estado == kEstadoNaoExecutado || e.estado == kEstadoVerificado || e.registroNovo || e.intEspacial <= 0 ||
        e.dt <= 0)
        return r;
    r.listou = true;
    // Steps between two results, at most what an int holds: an interval of
    // 2^32 steps made 0 and a division by it.
    const auto passos = [&](double intervalo) {
        const double n = intervalo / e.dt;
        return n < std::numeric_limits<int>::max() ? std::max<int>(1, static_cast<int>(Round(n)))
                                                   : std::numeric_limits<int>::max();
    };
    r.passo = passos(e.intEspacial);
    r.passoTemp = passos(e.intTemporal);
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
            // Beyond the whole seconds a file name can hold no result is stored.
            if (!(std::fabs(t) < 9.2e18) || !e.existeResultado(t))
                break;
            if (r.tempos.size() == static_cast<std::size_t>(kMaxTemposListados)) {
                r.problema = TextoListaInterrompida(demais());
                break;
            }
            if (const QString p = e.problemaResultado ? e.problemaResultado(t) : QString(); !p.isEmpty()) {
                r.problema = TextoListaInterrompida(p);
                break;
            }
            r.tempos.push_back(t);
        }
        // Times are kept to the millisecond; a step that no longer moves the
        // time (below a millisecond, or lost in the time's rounding) ends the
        // list instead of repeating one time for ever, as does a time whose
        // milliseconds no 64-bit integer holds.
        if (!(std::fabs((t + e.dt) * 1000.0) < 9.2e18))
            break;
        const double seguinte = static_cast<double>(Round((t + e.dt) * 1000.0)) / 1000.0;
        if (seguinte <= t)
            break;
        t = seguinte;
    }
    return r;
}

std::size_t NosMalhaResultado(int malid)
{
    return static_cast<std::size_t>(
        ValorVinculado(QStringLiteral("SELECT COUNT(*) FROM [NO] WHERE MALID=?1"), {malid}).toLongLong());
}

std::size_t SecoesMalhaResultado(int m1did)
{
    return static_cast<std::size_t>(
        ValorVinculado(QStringLiteral("SELECT COUNT(*) FROM SECAO1D WHERE M1DID=?1"), {m1did}).toLongLong());
}

std::function<QString(double t)> ProblemaCampo(const QString& pasta, const QString& prefixo, std::size_t linhas,
                                               ItensCampo itens)
{
    if (linhas == 0)
        return {};
    return [pasta, prefixo, linhas, itens](double t) {
        return ProblemaCampoArmazenado(QDir(pasta).filePath(NomeArquivoResultado(prefixo, t)), linhas, itens);
    };
}

std::function<QString(double t)> ProblemaCampoNos(const QString& pasta, const QString& prefixo, std::size_t numNos)
{
    return ProblemaCampo(pasta, prefixo, numNos, ItensCampo::NosMalha);
}

CamposPorPassos ContaCamposPorPassos(const QString& pasta, const QString& prefixo, double t0, double tf, double passo,
                                     long long k, std::size_t linhas, ItensCampo itens)
{
    CamposPorPassos r;
    if (!(passo > 0) || k < 1)
        return r;
    const QDir dir(pasta);
    double t = t0;
    for (long long i = 0; t <= tf; ++i) {
        if (i % k == 0) {
            // Beyond the whole seconds a file name can hold no result is stored.
            if (!(std::fabs(t) < 9.2e18))
                break;
            const QString arquivo = dir.filePath(NomeArquivoResultado(prefixo, t));
            if (!QFileInfo::exists(arquivo))
                break;
            if (r.n == kMaxTemposListados) {
                r.problema = TextoListaInterrompida(demais());
                break;
            }
            if (linhas > 0) {
                if (const QString p = ProblemaCampoArmazenado(arquivo, linhas, itens); !p.isEmpty()) {
                    r.problema = TextoListaInterrompida(p);
                    break;
                }
            }
            ++r.n;
        }
        const double seguinte = t + passo;
        if (seguinte <= t) // a step lost in the time's rounding ends the walk
            break;
        t = seguinte;
    }
    return r;
}

QSet<QString> ArquivosResultado(const QString& pasta, const QString& prefixo)
{
    QSet<QString> nomes;
    for (const QString& n : QDir(pasta).entryList({prefixo + QLatin1Char('*')}, QDir::Files))
        if (!corvane::isPartialFileName(n)) // a write a killed run left unfinished
            nomes.insert(n);
    return nomes;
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
