/*
 * Supplies the bed-level change of a stored cohesive-sediment run, per node at a requested time or
 * as one station's whole series. For the nodes, a request is mapped to an interval between stored
 * results, and the values at its two ends are kept in memory, so requests that advance in time
 * read each file about once. The cached interval index and the two flags beside it must change
 * together with the arrays they describe. The station series uses no cache and finds its folder
 * through the database.
 */
#include "TResultMSCoesivo.h"

#include "DatabaseError.h"
#include "ResultLayouts.h"
#include "StudyFolders.h"
#include "TADOQueryZv.h"
#include "TdmKqz.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace {

const QString kSqlModelo = QStringLiteral(
    "SELECT MT2DIRETORIO,MT2TempoInicialSimulacaoTransp,MT2IntTempoResultEsp,MT2TEMPOFINALSIMULACAOTRANSP FROM "
    "MODELOTRANSPORTE2DH MS WHERE MT2ID = :MT2ID");

// Fifteen significant digits keep long times readable; the default of six would show 1234567 as
// 1.23457e+06.
QString erroLeitura(double t)
{
    return QStringLiteral("Não foi possivel ler o arquivo de sedimentos coesivos do tempo %1.").arg(t, 0, 'g', 15);
}

} // namespace

TResultMSCoesivo::TResultMSCoesivo(int32_t mt2id) : fMt2id(mt2id > 0 ? mt2id : 0)
{
    if (fMt2id > 0)
        fLeitor = std::make_unique<TSedimentacaoCoesiva>(fMt2id, false, 0, 0);
    // A reader without nodes is dropped, which makes temModelo() false and every request yield
    // zeros.
    if (fLeitor && fLeitor->NumNos() <= 0)
        fLeitor.reset();
    if (fLeitor) {
        tempoIncialMSC = fLeitor->TempoInicialModelo();
        tempoFinalMSC = fLeitor->TempoFinalModelo();
        tempoResultEspMSC = fLeitor->IntResultEspacial();
    }
}

TResultMSCoesivo::TResultMSCoesivo(int32_t mt2id, const std::optional<TLinhaFonte>& linha)
    : fMt2id(mt2id > 0 && linha ? mt2id : 0)
{
    // A positive fMt2id implies that linha has a value, so the dereference is reached only with a
    // row.
    if (fMt2id > 0 && linha->numNos > 0) {
        fLeitor = std::make_unique<TSedimentacaoCoesiva>(linha, false, 0, 0);
        tempoIncialMSC = linha->tempoInicial;
        tempoFinalMSC = linha->tempoFinal;
        tempoResultEspMSC = linha->intResultEspacial;
    }
}

TResultMSCoesivo::~TResultMSCoesivo() = default;

// The missing file is told apart first because noTempo tolerates it at the upper end, whereas a
// file that exists but fails to read raises an error at either end.
bool TResultMSCoesivo::leTempo(double t, TValores& v)
{
    const QString nome = NomeArquivoResultado(PrefixoResultado::Concentracao, t);
    if (!QFileInfo::exists(QDir(fLeitor->DiretorioResultados()).filePath(nome)))
        return false;
    v.resize(1);
    v[0].resize(static_cast<std::size_t>(fLeitor->NumNos()));
    QString msg;
    // Counted before the read, so a failed attempt counts too.
    ++fArquivosLidos;
    if (!fLeitor->LeArquivoResultado(tblResult, t, v, msg))
        throw corvane::ComponentError(msg);
    return true;
}

void TResultMSCoesivo::noTempo(double tempo, std::vector<double>& altSed)
{
    // The negated comparison also sends a NaN time to the zeros, before it could reach the
    // conversion to an integer.
    if (!temModelo() || !(tempo >= tempoIncialMSC)) {
        std::fill(altSed.begin(), altSed.end(), 0.0);
        return;
    }
    const double delta = tempoResultEspMSC;
    // With start 0, interval 3600 and tempo 9000, v is 2.5, so k is 2, b is 7200 and the time lies
    // between two results.
    const double v = (tempo - tempoIncialMSC) / delta;
    const double inteiro = std::floor(v);
    const auto k = static_cast<int64_t>(inteiro);
    const double b = inteiro * delta + tempoIncialMSC;
    const bool entre = v - inteiro > 0;

    if (k != fIntervalo) {
        // Reuse needs fSuperiorLido: if the upper values were merely held, the file at the new
        // lower end has to be read, and its absence raises the error.
        if (fIntervalo >= 0 && k == fIntervalo + 1 && fSuperiorLido) {
            // The next interval: its lower values are the previous upper ones.
            fInferior.swap(fSuperior);
        } else {
            // Forgets the interval before reading, so an exception cannot leave the old index
            // paired with overwritten values; k is never negative, so the next request reads
            // again.
            fIntervalo = -1;
            if (!leTempo(b, fInferior))
                throw corvane::ComponentError(erroLeitura(b));
        }
        fIntervalo = k;
        fTemSuperior = false;
        fSuperiorLido = false;
    }
    // The upper file is read only when a time inside the interval needs it; a request exactly at a
    // stored time uses the lower values alone.
    if (entre && !fTemSuperior) {
        // Past the last stored result the change is held constant.
        fSuperiorLido = leTempo(b + delta, fSuperior);
        if (!fSuperiorLido)
            fSuperior = fInferior;
        fTemSuperior = true;
    }

    const std::vector<double>& lo = fInferior[0];
    altSed.resize(lo.size());
    if (!entre) {
        std::copy(lo.begin(), lo.end(), altSed.begin());
        return;
    }
    const std::vector<double>& hi = fSuperior[0];
    // Fraction of the interval elapsed: 9000 with b = 7200 gives 0.5, and a node going from 0.10
    // to 0.14 yields 0.12.
    const double s = (tempo - b) / delta;
    for (std::size_t i = 0; i < lo.size(); ++i)
        altSed[i] = lo[i] + (hi[i] - lo[i]) * s;
}

QString NomeArquivoEstacaoMSC(int32_t estacao)
{
    // Pads with zeros to five digits, so station 12 gives EST00012.CDS; longer numbers are not
    // cut.
    return QStringLiteral("EST%1.CDS").arg(estacao, 5, 10, QLatin1Char('0'));
}

void LeSerieHCORREstacao(int32_t mt2id, int32_t estacao, std::vector<double>& serie)
{
    QString pasta;
    {
        // The inner block releases the query before the station file is opened. A model without a
        // row returns here with serie untouched.
        TADOQueryZv q(&ProjectConnection(), kSqlModelo);
        q.SetParam(QStringLiteral("MT2ID"), mt2id);
        q.Open();
        if (q.Eof())
            return;
        pasta = DiretorioResultados(q.Fields(0).AsString());
    }
    const QString arquivo = QDir(pasta).filePath(NomeArquivoEstacaoMSC(estacao));
    if (!QFileInfo::exists(arquivo))
        return;
    corvane::ClientDataSet ds;
    try {
        ds.loadFromFile(arquivo);
    } catch (const std::exception&) {
        throw corvane::ComponentError(QStringLiteral("Não consegui abrir o arquivo %1.").arg(arquivo));
    }
    const int c = ds.fieldIndex(QStringLiteral("HCORR"));
    if (c < 0)
        throw corvane::ComponentError(QStringLiteral("O arquivo %1 não tem a coluna HCORR.").arg(arquivo));
    // Resized only after the load and the column check succeeded, so the failures above leave the
    // caller's series as it was.
    serie.resize(ds.rowCount());
    for (std::size_t i = 0; i < serie.size(); ++i)
        serie[i] = ds.floatAt(i, c);
}
