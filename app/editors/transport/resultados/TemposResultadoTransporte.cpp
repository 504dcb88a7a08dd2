#include "TemposResultadoTransporte.h"

#include "ResultDataSource.h"
#include "ResultLayouts.h"
#include "StudyFolders.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

TTemposResultado TemposResultado(const QString& pasta, double tempoInicial, double tempoFinal, double intResultEsp,
                                 double passoTempo)
{
    TTemposResultado r;
    r.inicial = tempoInicial;
    if (passoTempo > 0) {
        const double k = std::max(1.0, std::nearbyint(intResultEsp / passoTempo));
        r.intervalo = k * passoTempo;
    } else {
        r.intervalo = intResultEsp;
    }
    if (!(r.intervalo > 0))
        return r;
    const QDir dir(pasta);
    // A little over the final time, so that a final file is not lost to rounding.
    const double limite = tempoFinal + 1e-6 * r.intervalo;
    for (;;) {
        const double t = tempoInicial + r.numTempos * r.intervalo;
        if (t > limite || !QFileInfo::exists(dir.filePath(NomeArquivoResultado(PrefixoResultado::Concentracao, t))))
            break;
        ++r.numTempos;
    }
    return r;
}

void PreencheTemposResultado(TResultDataSource& fonte, const TTemposResultado& tempos)
{
    fonte.TimeSeries(tempos.inicial, tempos.intervalo, tempos.numTempos);
}
