/*
 * Interpolates stored fields in time, holding two neighbouring ones in fT0 and fT1. NoTempo finds
 * the interval, moves or reloads the pair, then blends; subclasses supply the file reading through
 * leArquivo.
 */
#include "LeitorFundoTempo.h"

#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "StudyFolders.h"
#include "TResultModelo.h"

#include <algorithm>
#include <cmath>
#include <utility>

QString PastaResultadosModelo(const QString& base, const QString& diretorioModelo)
{
    if (base.trimmed().isEmpty())
        return DiretorioResultados(diretorioModelo);
    return DiretorioResultadosFonte(base, diretorioModelo) + QLatin1Char('/');
}

TLeitorFundoTempo::TLeitorFundoTempo(bool ativo, double inicio, double intervalo, QString mensagemFalta)
    : fAtivo(ativo), fInicio(inicio), fIntervalo(intervalo), fMensagemFalta(std::move(mensagemFalta))
{
}

bool TLeitorFundoTempo::le(double tempo, std::vector<double>& v)
{
    ++fLidos;
    return leArquivo(tempo, v);
}

void TLeitorFundoTempo::NoTempo(double tempo, std::vector<double>& dz)
{
    if (!fAtivo || tempo < fInicio) {
        std::fill(dz.begin(), dz.end(), 0.0);
        return;
    }
    // Times are whole milliseconds: a time within a microsecond of a stored
    // time is that stored time.
    const double v = fIntervalo > 0 ? (tempo - fInicio) / fIntervalo : 0.0;
    // With start 0 and interval 600, time 1500 gives v = 2.5, k = 2, b = 1200 and a weight f of
    // 0.5.
    int64_t k = static_cast<int64_t>(std::floor(v + 1e-9));
    const double b = fInicio + static_cast<double>(k) * fIntervalo;
    const bool entre = fIntervalo > 0 && tempo - b > 1e-6;

    if (k != fK0) {
        // Advancing one interval reuses fT1 only if it came from a file. A copy of fT0 held past
        // the last field must not pass for the next one, so that file is tried again.
        if (fK0 >= 0 && k == fK0 + 1 && fT1Pronto && fT1Lido) {
            std::swap(fT0, fT1);
        } else if (!le(b, fT0)) {
            // Forgets the pair, so the next call reads again instead of trusting fT0.
            fK0 = -1;
            fT1Pronto = false;
            throw corvane::ComponentError(Format(fMensagemFalta, {b}));
        }
        fK0 = k;
        fT1Pronto = false;
    }
    if (!entre) {
        dz = fT0;
        return;
    }
    if (!fT1Pronto) {
        fT1Lido = le(b + fIntervalo, fT1);
        if (!fT1Lido)
            fT1 = fT0; // past the last stored time the last field holds
        fT1Pronto = true;
    }
    const double f = (tempo - b) / fIntervalo;
    dz.resize(fT0.size());
    // Nodes beyond the end of a shorter fT1 keep their fT0 value.
    for (std::size_t i = 0; i < fT0.size(); ++i)
        dz[i] = fT0[i] + (i < fT1.size() ? fT1[i] - fT0[i] : 0.0) * f;
}
