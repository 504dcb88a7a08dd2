/*
 * Checks what the curve dialog asks, computes a tide curve and writes it to a file. The curve of a
 * section is built from the curves of the mesh's stations, each computed by CurvaEstacao1D with
 * the same request, then weighed at the midpoint of the banks. The elevation, hour and day arrays
 * are filled by the curve functions and then handed to GravaCurva1D, so a curve must be computed
 * before it is written.
 */
#include "CurvaMare1D.h"

#include "ConstrutorForm.h"
#include "ConsultaVinculada.h"
#include "DatabaseError.h"
#include "DateTimeDays.h"
#include "DelphiFormat.h"
#include "ShellState.h"
#include "SqliteStatement.h"
#include "TdmKqz.h"
#include "TideCurves.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>

#include <cmath>

TRecusaCurva1D ChecaPedidoCurva1D(const TPedidoCurva1D& p, bool comArquivo, const QString& arquivo, bool comSecao,
                                  const std::function<bool(const QString&)>& sobrescreve)
{
    using C = TRecusaCurva1D;
    // Equal times pass this check; only a start later than the end is refused.
    if (p.tempoInicial > p.tempoFinal)
        return {traduz(QT_TRANSLATE_NOOP("Corvane", "O tempo inicial deve ser menor que o tempo final.")),
                C::TempoInicial};
    // A step of zero or less never reaches the end time.
    if (!(p.incremento > 0))
        return {traduz(QT_TRANSLATE_NOOP("Corvane", "O incremento deve ser maior que 0.")), C::Incremento};
    if (comArquivo) {
        const QString nome = arquivo.trimmed();
        if (nome.isEmpty())
            return {traduz(QT_TRANSLATE_NOOP("Corvane", "O nome do arquivo é de preenchimento obrigatório.")),
                    C::Arquivo};
        const QFileInfo info(nome);
        // The question comes before the folder check. That loses nothing, since an existing file
        // is already in an existing folder, and the check below matters only for a new file.
        if (info.exists() &&
            !sobrescreve(
                Format(traduz(QT_TRANSLATE_NOOP("Corvane", "O arquivo %s já existe. Deseja sobrescreve-lo?")), {nome})))
            return {QString(), C::Arquivo, true};
        if (!info.absoluteDir().exists())
            return {Format(traduz(QT_TRANSLATE_NOOP("Corvane", "O caminho %s não existe.")), {info.absolutePath()}),
                    C::Arquivo};
    }
    // An empty date box still holds the slashes of its mask, so they are removed before the test:
    // "  /  /    " becomes blank and is refused.
    if (p.datada && QString(p.dataInicial).remove(QLatin1Char('/')).trimmed().isEmpty())
        return {traduz(QT_TRANSLATE_NOOP("Corvane", "A data inicial é de preechimento obrigatório.")), C::Data};
    if (comSecao && p.se1id == 0)
        return {traduz(QT_TRANSLATE_NOOP("Corvane", "Selecione uma seção da fronteira aberta.")), C::Secao};
    return {};
}

void CurvaEstacao1D(int edmid, const TPedidoCurva1D& p, double lat, TRealArray& elev, TRealArray& horas,
                    TIntArray& dias)
{
    CalculaCurvaMare(edmid, p.datada, p.formulacaoAntiga, false, p.tempoInicial, p.tempoFinal, p.incremento, lat,
                     p.dataInicial, elev, horas, dias, nullptr);
}

void CurvaSecao1D(int m1did, const TPedidoCurva1D& p, double lat, TRealArray& elev, TRealArray& horas, TIntArray& dias)
{
    // Midpoint of the two banks: 10.0 and 30.0 give 20.0. The mesh id in the condition makes a
    // section of another mesh return no value, which is refused below like a section not chosen.
    const QVariant xc = ValorVinculado(
        QStringLiteral("SELECT (SE1MARGEMDIRX + SE1MARGEMESQX) / 2 FROM SECAO1D WHERE SE1ID=?1 AND M1DID=?2"),
        {p.se1id, m1did});
    const QVariant yc = ValorVinculado(
        QStringLiteral("SELECT (SE1MARGEMDIRY + SE1MARGEMESQY) / 2 FROM SECAO1D WHERE SE1ID=?1 AND M1DID=?2"),
        {p.se1id, m1did});
    if (!xc.isValid() || xc.isNull())
        throw corvane::ComponentError(traduz(QT_TRANSLATE_NOOP("Corvane", "Selecione uma seção da fronteira aberta.")));
    std::vector<TCurvaEstacao> estacoes;
    corvane::SqliteStatement q(ProjectConnection().handle(),
                               QStringLiteral("SELECT EDMID, EDMCOORDENADAX, EDMCOORDENADAY FROM ESTACOESDEMARE "
                                              "WHERE M1DID=?1 ORDER BY EDMNOME"));
    q.bind(1, m1did);
    while (q.step()) {
        TCurvaEstacao e;
        e.x = q.value(1).toDouble();
        e.y = q.value(2).toDouble();
        // Each pass overwrites the three arrays, so the elevations are copied into the station's
        // entry at once. The hours and days need no copy: the request, and so the time range and
        // step, is the same for every station.
        CurvaEstacao1D(q.value(0).toInt(), p, lat, elev, horas, dias);
        e.elev = elev;
        estacoes.push_back(std::move(e));
    }
    if (estacoes.empty())
        throw corvane::ComponentError(traduz(QT_TRANSLATE_NOOP("Corvane", "A malha não tem estações de maré.")));
    // The weight 1 / (d + offset)^power has no value at a station on the
    // point with no offset: the point takes that station's curve.
    if (!(p.distanciaMinima > 0))
        for (const TCurvaEstacao& e : estacoes)
            if (e.x == xc.toDouble() && e.y == yc.toDouble()) {
                elev = e.elev;
                return;
            }
    // With power 1 and offset 100, a station on the point weighs 1/100 and one 100 away weighs
    // 1/200, half as much. This replaces the last station's curve left in `elev` by the loop.
    elev = CurvaMareNoPonto(estacoes, p.distanciaMinima, p.potencia, xc.toDouble(), yc.toDouble());
}

QString GravaCurva1D(const TPedidoCurva1D& p, const QString& arquivo, TRealArray& elev, TRealArray& horas,
                     const TIntArray& dias)
{
    // Stays 0 for a curve without dates, whose date text is then never parsed.
    double dataInicial = 0;
    if (p.datada)
        dataInicial = corvane::daysFromDateTime(QDateTime(DataCurta(p.dataInicial), QTime(0, 0)));
    // The file name decides both the place and the format: a name means text, an empty one means
    // the scratch table.
    const bool texto = !arquivo.isEmpty();
    const QString destino = texto ? arquivo : QDir(DiretorioRascunho()).filePath(QStringLiteral("result.CDS"));
    GravaCurvaMare(destino, p.unidadeTempo, dataInicial, elev, horas, dias, p.datada, texto, p.nivelMedio);
    return destino;
}
