/*
 * Walks the release steps of a run, works out which of them should have left a cloud or
 * concentration file, and counts these while the files can be taken. The file system is reached
 * through the two callbacks, for which ArquivosDaPasta and ProblemaArquivoML supply the folder's
 * names and the reading test.
 */
#include "InventarioML.h"

#include "CampoArmazenado.h"
#include "ClientDataSet.h"
#include "EstadosDriftan.h"
#include "StudyFolders.h"

#include <QDir>

#include <cmath>

namespace {
// The platform's rounding to the nearest integer, halves to even.
long long arredonda(double v)
{
    return static_cast<long long>(std::nearbyint(v));
}
} // namespace

TContagemResultados InventariaResultados(const TEntradaInventario& e, const std::function<bool(const QString&)>& existe,
                                         const std::function<QString(const QString&)>& problema)
{
    TContagemResultados c;
    if (!TemResultados(e.estado) || e.inserindo || e.vazio || !(e.intNuvem > 0) || !e.temHidro)
        return c;
    // A zero or non-finite step would spoil the divisions below.
    if (e.dt == 0 || !std::isfinite(e.dt))
        return c;
    // Everything is turned into whole steps. With t0=0, dt=60, tf=3600 and a cloud interval of
    // 600, n is 60 and kN is 10, so 7 cloud files are expected.
    const long long n = arredonda((e.tf - e.t0) / e.dt);
    long long kN = arredonda(e.intNuvem / e.dt);
    long long kC = arredonda(e.intConc / e.dt);
    const long long oN = arredonda((e.inicioNuvem - e.t0) / e.dt);
    const long long oC = arredonda((e.inicioConc - e.t0) / e.dt);
    // An interval under half a step rounds to 0, which the remainder below cannot divide by; it
    // becomes every step.
    if (kN == 0)
        kN = 1;
    if (kC == 0)
        kC = 1;
    for (long long k = 0; k <= n; ++k) {
        const double t = e.t0 + static_cast<double>(k) * e.dt;
        // The time test is needed as well: before the start k - oN is negative, yet -10 % 10 is
        // also 0.
        const bool nuvem = (k - oN) % kN == 0 && t >= e.inicioNuvem;
        const bool conc = e.calculaConc && (k - oC) % kC == 0 && t >= e.inicioConc;
        // A file present but not to be taken ends the counts, named.
        const auto toma = [&](const QString& nome) {
            if (!existe(nome))
                return false;
            c.problema = problema ? problema(nome) : QString();
            return c.problema.isEmpty();
        };
        if (nuvem) {
            if (!toma(NomeArquivoResultado(QStringLiteral("NUV"), t)))
                break;
            ++c.nuvens;
        }
        // Tested after the cloud, so a missing concentration file still leaves the cloud of that
        // time counted.
        if (conc) {
            if (!toma(NomeArquivoResultado(QStringLiteral("CON"), t)))
                break;
            ++c.concentracoes;
        }
    }
    return c;
}

std::function<QString(const QString&)> ProblemaArquivoML(const QString& pasta)
{
    return [pasta](const QString& nome) -> QString {
        const QString arquivo = QDir(pasta).filePath(nome);
        try {
            // The row count is dropped; only a throw matters.
            corvane::ClientDataSet::storedRowCount(arquivo);
            return QString();
        } catch (const std::exception& ex) {
            return TextoListaInterrompida(TextoCampoIlegivel(arquivo, QString::fromUtf8(ex.what())));
        }
    };
}

QSet<QString> ArquivosDaPasta(const QString& pasta)
{
    QSet<QString> nomes;
    const QDir d(pasta);
    if (pasta.isEmpty() || !d.exists())
        return nomes;
    for (const QString& n : d.entryList(QDir::Files | QDir::Hidden | QDir::System))
        nomes.insert(n);
    return nomes;
}
