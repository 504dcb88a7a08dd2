/*
 * Overlays a time interval of one model's station series with the rows of another model's series,
 * station by station. The SQL builders give every model kind the same result column names, so one
 * reader can serve them all. CombinaEstacoes runs all the request checks first, then pairs each
 * marked station with its secondary one, builds both file names and hands them to CombinaSerie,
 * which edits the main series in memory and saves it under another name. Times are in seconds in
 * the request and in milliseconds in the series.
 */
#include "CombinaEstacoes.h"

#include "ArquivosEstacao.h"
#include "ClientDataSet.h"
#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "u_str.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace corvane::convert {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("Corvane", text);
}

// Ends in an open AND, so whoever uses it must append a condition on MT2TIPOMODELO and the
// ordering. The constant 0 columns stand in for fields that the hydrodynamic statement reads from
// its table, keeping the aliases alike.
const char* const kSqlTransporte =
    "SELECT MT2TITULO AS TITULO,MT2ID AS ID,MT2IntTempoResultEsp AS INTTEMPORESULTESP,MT2IntTempoResultTemp AS "
    "INTTEMPORESULTTEMP,MT2TempoInicialSimulacaoTransp AS TEMPOINICIAL,MT2TempoFinalSimulacaoTransp AS "
    "TEMPOFINAL,MT2DIRETORIO AS DIRETORIO, MT2IntTempoSimulacaoTransp AS PASSOTEMPO, MALID, 0 AS "
    "TEMONDA,MT2TIPOMODELO AS TIPOMODELO, 0 AS NUMPONTOSVERTICAL FROM MODELOTRANSPORTE2DH WHERE ESTID=:ESTID AND ";

int indiceTempo(ClientDataSet& ds)
{
    const int c = ds.fieldIndex(QStringLiteral("TEMPO"));
    if (c < 0)
        throw ComponentError(tr("Os arquivos das estações possuem colunas diferentes."));
    return c;
}

} // namespace

QString SqlModelos(TipoModeloCombinacao tipo)
{
    switch (tipo) {
    case TipoModeloCombinacao::Hidrodinamico:
        return QStringLiteral(
            "SELECT MDHTITULORODADAMH AS TITULO,MDHID AS ID,MDHINTTEMPORESULTESP AS INTTEMPORESULTESP, "
            "MDHINTTEMPORESULTTEMP AS INTTEMPORESULTTEMP,MDHTEMPOINICIALSIMULACAO AS "
            "TEMPOINICIAL,MDHTEMPOFINALSIMULACAO AS TEMPOFINAL,MDHDIRETORIO AS DIRETORIO, MDHPASSOTEMPOSIMULACAO as "
            "PASSOTEMPO, MALID,MDHINCLUIEFEITOONDAS as TEMONDA,0 AS TIPOMODELO, MDHNUMPONTOSVERTICAL AS "
            "NUMPONTOSVERTICAL FROM MODELOHIDRODINAMICO MH WHERE ESTID=:ESTID ORDER BY MDHTITULORODADAMH");
    case TipoModeloCombinacao::QualidadeAgua:
        // The three transport kinds share one table and are split by type without overlap: 0 is
        // Eulerian, 20 is cohesive sediment, and the other positive types are water quality.
        return QString::fromLatin1(kSqlTransporte) +
               QStringLiteral("\nMT2TIPOMODELO<>20 AND MT2TIPOMODELO>0\nORDER BY MT2TITULO");
    case TipoModeloCombinacao::TransporteEuleriano:
        return QString::fromLatin1(kSqlTransporte) + QStringLiteral("\nMT2TIPOMODELO=0\nORDER BY MT2TITULO");
    case TipoModeloCombinacao::SedimentosCoesivos:
        return QString::fromLatin1(kSqlTransporte) + QStringLiteral("\nMT2TIPOMODELO=20\nORDER BY MT2TITULO");
    case TipoModeloCombinacao::SedimentosNaoCoesivos:
        return QStringLiteral(
            "SELECT MSDTITULO AS TITULO,MSDID AS ID,MSDINTTEMPORESULTESP AS INTTEMPORESULTESP,MSDINTTEMPORESULTTEMP "
            "AS INTTEMPORESULTTEMP,MSDTEMPOINICIAL AS TEMPOINICIAL,MSDTEMPOFINAL AS TEMPOFINAL,MSDDIRETORIO AS "
            "DIRETORIO, MSDPASSOTEMPO AS PASSOTEMPO, MALID,0 AS TEMONDA, 0 AS TIPOMODELO, 0 AS NUMPONTOSVERTICAL "
            "FROM MODELOSEDIMENTO WHERE ESTID=:ESTID ORDER BY MSDTITULO");
    }
    return {};
}

QString SqlEstacoes(TipoModeloCombinacao tipo)
{
    switch (tipo) {
    case TipoModeloCombinacao::Hidrodinamico:
        return QStringLiteral(
            "SELECT ESTID,ESTNOME AS NOMEESTACAO, NONUMERO, ESTELEMENTO AS ELEMENTO,ESTCOORDENADAX AS COORDX, "
            "ESTCOORDENADAY AS COORDY, ESTNUMERO AS NUMERO FROM ESTACAO WHERE MDHID=:ID ORDER BY ESTNOME");
    case TipoModeloCombinacao::SedimentosNaoCoesivos:
        return QStringLiteral(
            "SELECT EMSID AS ESTID,EMSNOME AS NOMEESTACAO, NONUMERO, EMSELEMENTO AS ELEMENTO,EMSCOORDENADAX AS "
            "COORDX, EMSCOORDENADAY AS COORDY, EMSNUMERO AS NUMERO FROM ESTACAOMODSED WHERE MSDID=:ID ORDER BY "
            "EMSNOME");
    // The three transport kinds keep their stations in one table, keyed by MT2ID. The aliases
    // match those of the other two statements.
    default:
        return QStringLiteral(
            "SELECT ESTID,ESTNOME AS NOMEESTACAO, NONUMERO, ESTELEMENTO AS ELEMENTO,ESTCOORDENADAX AS COORDX, "
            "ESTCOORDENADAY AS COORDY, ESTNUMERO AS NUMERO FROM ESTACAOMODTRANSP2DH WHERE MT2ID=:ID ORDER BY "
            "ESTNOME");
    }
}

QString PrefixoEstacoes(TipoModeloCombinacao tipo)
{
    switch (tipo) {
    case TipoModeloCombinacao::Hidrodinamico:
        return kPrefixoEstacoesHidro2D;
    case TipoModeloCombinacao::SedimentosNaoCoesivos:
        return kPrefixoEstacoesSedimento;
    default:
        return kPrefixoEstacoesTransporte;
    }
}

QStringList TemposDeSaida(const ModeloCombinacao& modelo)
{
    // Written as a negation so that NaN is refused too; a zero or negative interval would keep the
    // loop below from ever passing the final time.
    if (!(modelo.intTempoResultTemp > 0))
        throw ComponentError(tr("O intervalo de tempo temporal do modelo secundário deve ser maior que 0."));
    QStringList tempos;
    // Counted in steps from the start, so that no sum of intervals drifts.
    for (qint64 i = 0;; ++i) {
        const double t = modelo.tempoInicial + static_cast<double>(i) * modelo.intTempoResultTemp;
        // The tolerance keeps a last step that rounding pushes just past the end: 3 * 0.1 is
        // slightly more than 0.3 and is still listed. A start of 0, an interval of 600 and an end
        // of 1800 give 0, 600, 1200 and 1800.
        if (!(t <= modelo.tempoFinal + 1e-7))
            break;
        tempos << FormatFloat(QStringLiteral("#0.000"), t);
    }
    return tempos;
}

int EstacaoCorrespondente(const EstacaoCombinacao& principal, const std::vector<EstacaoCombinacao>& secundarias)
{
    for (std::size_t i = 0; i < secundarias.size(); ++i) {
        const EstacaoCombinacao& s = secundarias[i];
        // Coordinates are compared exactly, with no tolerance. List order decides between
        // candidates: an earlier station that matches by coordinates wins over a later one that
        // matches by node.
        if (s.no == principal.no || (s.x == principal.x && s.y == principal.y))
            return static_cast<int>(i);
    }
    return -1;
}

void VerificaCombinacao(const PedidoCombinacao& p)
{
    if (!p.principal)
        throw ComponentError(tr("Selecione um modelo principal."));
    if (!p.secundario)
        throw ComponentError(tr("Selecione um modelo secundário."));
    if (p.marcadas.empty())
        throw ComponentError(tr("Selecione uma estação do modelo principal."));
    if (p.tempoInicial.trimmed().isEmpty())
        throw ComponentError(tr("O tempo inícial é de preenchimento obrigatório."));
    if (p.tempoFinal.trimmed().isEmpty())
        throw ComponentError(tr("O tempo final é de preenchimento obrigatório."));
    if (p.principal->id == p.secundario->id)
        throw ComponentError(tr("Os modelos selecionados são iguais."));
    // Rows are replaced by position, so both series must advance by the same step. Once the two
    // intervals are known to be equal, testing the secondary one for a positive value covers both.
    if (p.principal->intTempoResultTemp != p.secundario->intTempoResultTemp)
        throw ComponentError(tr("O intervalo de tempo temporal dos modelos são diferentes."));
    if (!(p.secundario->intTempoResultTemp > 0))
        throw ComponentError(tr("O intervalo de tempo temporal do modelo secundário deve ser maior que 0."));
    // The values are dropped here; parsing now lets a conversion error surface before any merged
    // file is written.
    StrToReal(p.tempoInicial);
    StrToReal(p.tempoFinal);
    // Node numbers can only be compared between stations of the same mesh.
    if (p.principal->malId != p.secundario->malId)
        throw ComponentError(tr("Esses modelos não podem ser combinados pois as malhas são diferentes."));
    for (const EstacaoCombinacao& e : p.marcadas)
        if (EstacaoCorrespondente(e, p.secundarias) < 0)
            throw ComponentError(Format(
                tr("Não foi encontrado no modelo secundário uma estação na mesma posição que a estação %s"), {e.nome}));
}

void CombinaSerie(const QString& principal, const QString& secundario, const QString& combinado, double tIni,
                  double tFin, const std::function<void(double tempo)>& passo)
{
    ClientDataSet m, s;
    m.loadFromFile(principal);
    s.loadFromFile(secundario);
    // A secondary file without every column of the main one is refused
    // before the merged file exists.
    if (s.fieldCount() < m.fieldCount())
        throw ComponentError(tr("Os arquivos das estações possuem colunas diferentes."));
    const int tm = indiceTempo(m), ts = indiceTempo(s);
    std::size_t linha = 0;
    // Finds the first main row at or after tIni. When the whole main series ends earlier, linha
    // equals the row count and every merged row is appended.
    while (linha < m.rowCount() && m.floatAt(linha, tm) < tIni)
        ++linha;
    // Stops at the first secondary row past tFin, so TEMPO must ascend in the file. With rows at
    // 0, 1000, 2000 and 3000 in both files and an interval of 1000 to 2000, main rows 1 and 2 are
    // replaced, while rows 0 and 3 stay.
    for (std::size_t r = 0; r < s.rowCount() && s.floatAt(r, ts) <= tFin; ++r) {
        const double tempo = s.floatAt(r, ts);
        if (tempo < tIni)
            continue;
        if (passo)
            passo(tempo);
        // A secondary series that runs on past the end of the main one lengthens the result.
        if (linha >= m.rowCount())
            m.appendRows(1);
        // Columns are copied by index, not by name, TEMPO's column included, so both files need
        // the same column order. Extra columns at the end of the secondary file are ignored.
        for (int c = 0; c < m.fieldCount(); ++c)
            m.setValueAt(linha, c, s.valueAt(r, c));
        ++linha;
    }
    QFile::remove(combinado);
    m.saveToFile(combinado);
}

void CombinaEstacoes(const PedidoCombinacao& p, const std::function<void(const QString&)>& passo)
{
    VerificaCombinacao(p);
    // The request holds seconds while the TEMPO column holds milliseconds: "600" becomes 600000.
    const double tIni = StrToReal(p.tempoInicial) * 1000, tFin = StrToReal(p.tempoFinal) * 1000;
    for (const EstacaoCombinacao& e : p.marcadas) {
        const QString principal = QDir(p.pastaPrincipal).filePath(NomeArquivoSerieEstacao(p.prefixo, e.numero));
        if (!QFileInfo::exists(principal))
            throw ComponentError(Format(tr("O arquivo %s não foi encontrado"), {principal}));
        // The index is used without a test for -1 because VerificaCombinacao has already refused
        // any marked station that has no counterpart. The secondary file is named by that
        // station's own number, which may differ from the main one's.
        const EstacaoCombinacao& s = p.secundarias[static_cast<std::size_t>(EstacaoCorrespondente(e, p.secundarias))];
        const QString secundario = QDir(p.pastaSecundaria).filePath(NomeArquivoSerieEstacao(p.prefixo, s.numero));
        if (!QFileInfo::exists(secundario))
            throw ComponentError(Format(tr("O arquivo %s não foi encontrado"), {secundario}));
        CombinaSerie(principal, secundario, principal + QLatin1Char('_'), tIni, tFin, [&](double tempo) {
            if (passo)
                passo(Format(tr("Combinando a estação %s - tempo: %s"),
                             {e.nome, FormatFloat(QStringLiteral("#0.0000"), tempo, FormatoPrograma())}));
        });
    }
}

} // namespace corvane::convert
