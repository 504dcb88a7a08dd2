/*
 * Finds which result times a transport run left on disk by setting up the shared reader with a
 * file test and a node-count check, then turns its answer into a start, an interval and a count
 * for the list.
 */
#include "TemposResultadoTransporte.h"

#include "EstadosExecucao.h"
#include "ResultDataSource.h"
#include "ResultLayouts.h"
#include "StudyFolders.h"
#include "TemposResultado.h"

#include <QDir>
#include <QFileInfo>

TTemposResultado TemposResultadoTransporte(const QString& pasta, double tempoInicial, double tempoFinal,
                                           double intResultEsp, double passoTempo, std::size_t numNos)
{
    TemposResultadoEntrada e;
    // The state is fixed here, not read from the model: the files found decide the list.
    e.estado = kEstadoRodouSemErros;
    e.tempoInicial = tempoInicial;
    e.tempoFinal = tempoFinal;
    e.dt = passoTempo > 0 ? passoTempo : intResultEsp;
    e.intEspacial = intResultEsp;
    const QDir dir(pasta);
    // Captures dir by reference, which holds because the reader runs before this function returns.
    e.existeResultado = [&dir](double t) {
        return QFileInfo::exists(dir.filePath(NomeArquivoResultado(PrefixoResultado::Concentracao, t)));
    };
    e.problemaResultado = ProblemaCampoNos(pasta, PrefixoResultado::Concentracao, numNos);
    const TemposResultado lidos = LeTemposResultado(e);
    TTemposResultado r;
    r.inicial = tempoInicial;
    // The real spacing of the files, not the requested one: 100 s asked with a 30 s step rounds to
    // 3 steps, so 90 s.
    r.intervalo = lidos.passo * e.dt;
    r.numTempos = static_cast<int>(lidos.tempos.size());
    r.problema = lidos.problema;
    return r;
}

void PreencheTemposResultado(TResultDataSource& fonte, const TTemposResultado& tempos)
{
    fonte.TimeSeries(tempos.inicial, tempos.intervalo, tempos.numTempos);
}
