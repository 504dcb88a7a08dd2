/*
 * Reads the HCORR values of a cohesive sediment run back from its stored results, either as one
 * field per output time or as the series of one station. The class queries the model row once, at
 * construction, and hands the start time and output interval to its base; leArquivo then needs
 * only the folder kept in fPath. The station function is independent of the class and queries the
 * folder on each call.
 */
#include "TResultMSCoesivo.h"

#include "ClientDataSet.h"
#include "Estacoes.h"
#include "ResultLayouts.h"
#include "StudyFolders.h"
#include "TADOQueryZv.h"
#include "TdmKqz.h"

#include <QFileInfo>

TResultMSCoesivo::Linha TResultMSCoesivo::leLinha(int32_t mt2id)
{
    Linha l;
    // Without a positive id or a matching row the path stays empty, which makes the constructor
    // pass false as the base's first argument.
    if (mt2id <= 0)
        return l;
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT MS.MT2DIRETORIO,MS.MT2TempoInicialSimulacaoTransp,MS.MT2IntTempoResultEsp,"
                                 "E.ESTDIRETORIOBASE FROM MODELOTRANSPORTE2DH MS LEFT JOIN ESTUDO E ON "
                                 "MS.ESTID = E.ESTID WHERE MS.MT2ID = :MT2ID"));
    q.SetParam(QStringLiteral("MT2ID"), mt2id, ftInteger);
    q.Open();
    if (q.Eof())
        return l;
    l.path = PastaResultadosModelo(q.Fields(3).AsString(), q.Fields(0).AsString());
    l.inicio = q.Fields(1).AsFloat();
    l.intervalo = q.Fields(2).AsFloat();
    return l;
}

// Delegating lets a single query feed both the base and fPath. The base is initialised before
// fPath, so its condition has to test l.path.
TResultMSCoesivo::TResultMSCoesivo(int32_t mt2id) : TResultMSCoesivo(mt2id, leLinha(mt2id))
{
}

TResultMSCoesivo::TResultMSCoesivo(int32_t mt2id, const Linha& l)
    : TLeitorFundoTempo(mt2id > 0 && !l.path.isEmpty(), l.inicio, l.intervalo,
                        QStringLiteral("Não foi possivel ler o arquivo de sedimentos coesivos do tempo %g.")),
      fPath(l.path)
{
}

// HCORR is the second column of a cohesive model's CON file.
bool TResultMSCoesivo::leArquivo(double tempo, std::vector<double>& v)
{
    const QString arquivo = fPath + NomeArquivoResultado(PrefixoResultado::Concentracao, tempo);
    if (!QFileInfo::exists(arquivo))
        return false;
    corvane::ClientDataSet d;
    d.loadFromFile(arquivo);
    const int coluna = d.fieldIndex(QStringLiteral("HCORR"));
    // Without a column of that name the second one is read (index 1); a file with a single column
    // gives zeros.
    const int c = coluna >= 0 ? coluna : 1;
    v.resize(d.rowCount());
    for (std::size_t i = 0; i < d.rowCount(); ++i)
        v[i] = c < d.fieldCount() ? d.floatAt(i, c) : 0.0;
    return true;
}

// On each early return `serie` keeps what the caller passed in, so an old series is not cleared.
// Unlike leArquivo, a missing HCORR column has no fallback by position.
void LeSerieHCORREstacao(int32_t mt2id, int32_t numero, std::vector<double>& serie)
{
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT MS.MT2DIRETORIO,E.ESTDIRETORIOBASE FROM MODELOTRANSPORTE2DH MS LEFT JOIN "
                                 "ESTUDO E ON MS.ESTID = E.ESTID WHERE MS.MT2ID = :MT2ID"));
    q.SetParam(QStringLiteral("MT2ID"), mt2id, ftInteger);
    q.Open();
    if (q.Eof())
        return;
    const QString arquivo = PastaResultadosModelo(q.Fields(1).AsString(), q.Fields(0).AsString()) +
                            NomeArquivoSerieEstacao(kPrefixoEstacoesTransporte, numero);
    if (!QFileInfo::exists(arquivo))
        return;
    corvane::ClientDataSet d;
    d.loadFromFile(arquivo);
    const int c = d.fieldIndex(QStringLiteral("HCORR"));
    if (c < 0)
        return;
    serie.resize(d.rowCount());
    for (std::size_t i = 0; i < d.rowCount(); ++i)
        serie[i] = d.floatAt(i, c);
}
